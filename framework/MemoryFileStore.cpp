// Document files held in memory, with the failures a disk can have, for code that must touch no file.
#include "framework/MemoryFileStore.h"

#include <algorithm>

namespace orvane {

// Serves reads and writes from maps keyed by path, and returns a planted fault in place of the
// normal result. Each successful write gives the path a new identity, so SameVersion sees a change
// even when the bytes are equal.
std::string MemoryFileStore::Text(const std::string& path) const {
    const auto it = files.find(path);
    return it == files.end() ? std::string() : it->second;
}

FileError MemoryFileStore::Read(const std::string& path, ByteSink& sink) {
    const auto file = files.find(path);
    const auto fault = readFaults.find(path);
    // At least one byte per piece, or the loop below would never advance. Ten bytes in pieces of 4
    // arrive as 4, 4 and 2.
    const std::size_t piece = std::max<std::size_t>(pieceSize, 1);
    if (fault != readFaults.end()) {
        // A fault is looked at before the file's existence, so it also applies to a path that
        // holds no file.
        if (!fault->second.afterFirstPiece) return fault->second.error;
        const std::string_view bytes = file == files.end() ? std::string_view() : file->second;
        sink.Begin(bytes.size());
        if (!bytes.empty()) sink.Append(bytes.substr(0, piece));
        sink.Abort();
        return fault->second.error;
    }
    if (file == files.end()) return FileError::NotFound;
    const std::string_view bytes = file->second;
    sink.Begin(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += piece) sink.Append(bytes.substr(at, piece));
    sink.End();
    return FileError::None;
}

FileError MemoryFileStore::Write(const std::string& path, std::string_view bytes) {
    // Recorded before the fault check, so failed attempts are listed too, though they leave the
    // old bytes and identity in place.
    writes.push_back(path);
    if (const auto fault = writeFaults.find(path); fault != writeFaults.end()) return fault->second;
    files[path] = std::string(bytes);
    identities[path] = NewIdentity(bytes.size());
    return FileError::None;
}

FileError MemoryFileStore::Identify(const std::string& path, FileIdentity& identity) {
    const auto file = files.find(path);
    if (file == files.end()) return FileError::NotFound;
    auto known = identities.find(path);
    // A file with no identity yet gets one on first sight, and it is stored so that repeated calls
    // agree.
    if (known == identities.end()) known = identities.emplace(path, NewIdentity(file->second.size())).first;
    identity = known->second;
    return FileError::None;
}

FileIdentity MemoryFileStore::NewIdentity(std::size_t size) {
    ++m_clock;
    return {1, ++m_lastInode, size, m_clock, m_clock, true};
}

}  // namespace orvane
