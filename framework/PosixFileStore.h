// Document files on a POSIX file system: streamed reads, replacing writes.
#pragma once

#include "framework/FileStore.h"

namespace orvane {

// Stateless. A write goes to a temporary file beside the target, is flushed to disk and then
// renamed over the target, so that a crash or a failure at any point leaves the old file whole.
// Where the directory admits no new file but the file itself may be written, the file is
// rewritten in place, with its space reserved first so that a full disk changes nothing.
class PosixFileStore : public FileStore {
public:
    FileError Read(const std::string& path, ByteSink& sink) override;
    FileError Write(const std::string& path, std::string_view bytes) override;
    FileError Identify(const std::string& path, FileIdentity& identity) override;
};

// The user-facing kind of a failed system call's errno.
FileError FileErrorFromErrno(int error, bool writing);

}  // namespace orvane
