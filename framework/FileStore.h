// Reading and writing whole document files: the failures a user can be told about, and the interface.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

enum class FileError {
    None,
    NotFound,     // no such file, or a directory on the way is missing
    ReadDenied,   // not allowed to read it
    WriteDenied,  // not allowed to write it, or a read-only file system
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

// The largest document file that can be opened, in bytes.
inline constexpr std::size_t kMaxDocumentSize = std::size_t{1} << 30;

class FileStore {
public:
    virtual ~FileStore() = default;
    // Streams the whole file into sink: Begin, Append for each piece, then End, or Abort on a failure.
    virtual FileError Read(const std::string& path, ByteSink& sink) = 0;
    // Replaces the file with bytes so that a failure leaves the old file whole.
    virtual FileError Write(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace orvane
