// Reading and writing whole document files: the failures a user can be told about, and the interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

enum class FileError {
    None,
    NotFound,     // no such file, or a directory on the way is missing
    ReadDenied,   // not allowed to read it
    WriteDenied,  // not allowed to write it, or a read-only file system
    NoNewFiles,   // a new file cannot be made there: its directory admits no new file
    DiskFull,     // no space left, or over quota
    TooLarge,     // larger than a document can hold
    BadName,      // a name that cannot be a file name
    Other,        // any other failure
};

// Receives a file's bytes in pieces as they are read.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Begin(std::size_t size) = 0;
    virtual void Append(std::string_view piece) = 0;
    virtual void End() = 0;
    virtual void Abort() = 0;  // the read failed after Begin: drop what was appended
};

// Which file is at a path and in what state, as far as a store can tell without reading it. A file
// replaced by renaming another over it (as editors and version control save) is another inode.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // modification time, nanoseconds since the epoch
    // Status change time, nanoseconds: the system sets it on every write, and no program can set it
    // back as it can the modification time, so a rewrite that kept the size and the time shows here.
    std::int64_t changed = 0;
    bool writable = true;  // the user may write the file itself
};

// The same file, unchanged as far as its identity tells (whether it may be written is no change).
inline bool SameVersion(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}

// The largest document file that can be opened, in bytes.
inline constexpr std::size_t kMaxDocumentSize = std::size_t{1} << 30;

class FileStore {
public:
    virtual ~FileStore() = default;
    // Streams the whole file into sink: Begin, Append for each piece, then End, or Abort on a failure.
    virtual FileError Read(const std::string& path, ByteSink& sink) = 0;
    // Replaces the file with bytes so that a failure leaves the old file whole.
    virtual FileError Write(const std::string& path, std::string_view bytes) = 0;
    // What the file at path is now, without reading it: NotFound when there is none.
    virtual FileError Identify(const std::string& path, FileIdentity& identity) = 0;
};

}  // namespace orvane
