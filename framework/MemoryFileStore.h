// Document files held in memory, with the failures a disk can have, for code that must touch no file.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FileStore.h"

namespace orvane {

// How a read fails: with this error, either before the sink hears anything or after it has had
// Begin and the file's first piece (then it is aborted).
struct ReadFault {
    FileError error = FileError::Other;
    bool afterFirstPiece = false;
};

// Holds files as byte strings by path. Everything is plain state that its owner sets and reads: the
// files, the size of the pieces reads deliver, the reads and writes that fail, and the paths written.
class MemoryFileStore : public FileStore {
public:
    std::map<std::string, std::string> files;
    // Reads deliver a file in pieces of this many bytes; small pieces split line ends and characters.
    std::size_t pieceSize = 64 * 1024;
    // By path: a read of it fails so, whether or not the file is there.
    std::map<std::string, ReadFault> readFaults;
    // By path: a write of it fails with this error and leaves the file as it was.
    std::map<std::string, FileError> writeFaults;
    // The path of every write asked for, in order, the failed ones too.
    std::vector<std::string> writes;
    // By path: the identity Identify gives. A file without one gets one when it is first asked
    // about; each write replaces the file, as a save by rename does: a new inode, a later time.
    std::map<std::string, FileIdentity> identities;

    // The file's bytes; empty when there is no such file.
    std::string Text(const std::string& path) const;

    FileError Read(const std::string& path, ByteSink& sink) override;
    FileError Write(const std::string& path, std::string_view bytes) override;
    FileError Identify(const std::string& path, FileIdentity& identity) override;

private:
    FileIdentity NewIdentity(std::size_t size);

    std::uint64_t m_lastInode = 0;
    std::int64_t m_clock = 0;
};

}  // namespace orvane
