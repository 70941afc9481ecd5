// What a document knows of the file its text came from, and how that file stands now.
#pragma once

#include <cstdint>
#include <string>

#include "framework/FileStore.h"

namespace orvane {

// How the file on disk stands against the bytes the text came from.
enum class DiskChange {
    None,     // the same bytes (or nothing can be told: the file cannot be looked at)
    Changed,  // other bytes: another program wrote or replaced the file
    Deleted,  // no file there any more
};

// Held by a document, one for the file it stands for: the identity and a hash of the bytes last
// loaded from it or saved to it, and of the last other version found there, so that a file is read
// again only when its identity has changed since it was last looked at.
class LoadedFile {
public:
    // The text came from, or was just written to, this file holding bytes of this hash.
    void Set(const FileIdentity& identity, std::uint64_t hash);
    // The document stands for no file.
    void Clear() { *this = LoadedFile(); }
    bool Known() const { return m_known; }
    // The file as its bytes were loaded or saved, and their hash.
    const FileIdentity& Loaded() const { return m_loaded; }
    std::uint64_t Hash() const { return m_hash; }
    // The file as it was last found: its writable flag is the latest one seen.
    const FileIdentity& Current() const { return m_current; }

    // Looks at the file at path. Where its identity is still the one loaded, it holds the same bytes;
    // where it is not, the file is read and hashed: the same bytes (touched, or written back as they
    // were) are no change, and their identity is taken as the loaded one.
    DiskChange Compare(FileStore& files, const std::string& path);

private:
    bool m_known = false;
    FileIdentity m_loaded;
    std::uint64_t m_hash = 0;
    // The file as last found, and whether its bytes differ from the loaded ones.
    FileIdentity m_current;
    bool m_currentDiffers = false;
};

}  // namespace orvane
