// What a document knows of the file its text came from, and how that file stands now.
#include "framework/LoadedFile.h"

#include "framework/ContentHash.h"

namespace orvane {
namespace {

// Hashes a file's bytes as they are read, keeping none of them.
class HashSink : public ByteSink {
public:
    ContentHash hash;
    void Begin(std::size_t) override {}
    void Append(std::string_view piece) override { hash.Feed(piece); }
    void End() override {}
    void Abort() override {}
};

}  // namespace

void LoadedFile::Set(const FileIdentity& identity, std::uint64_t hash) {
    m_known = true;
    m_loaded = m_current = identity;
    m_hash = hash;
    m_currentDiffers = false;
}

DiskChange LoadedFile::Compare(FileStore& files, const std::string& path) {
    if (!m_known) return DiskChange::None;
    FileIdentity now;
    const FileError error = files.Identify(path, now);
    if (error == FileError::NotFound) return DiskChange::Deleted;
    if (error != FileError::None) return DiskChange::None;
    if (SameVersion(now, m_loaded)) {
        m_loaded.writable = now.writable;
        m_current = now;
        m_currentDiffers = false;
        return DiskChange::None;
    }
    if (!SameVersion(now, m_current)) {
        // Identified before the read: a change during the read shows as another identity next time.
        HashSink sink;
        if (files.Read(path, sink) != FileError::None) return DiskChange::None;
        m_currentDiffers = sink.hash.Value() != m_hash;
    }
    m_current = now;
    if (m_currentDiffers) return DiskChange::Changed;
    m_loaded = now;
    return DiskChange::None;
}

}  // namespace orvane
