// Document files on a POSIX file system.
#include "framework/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace orvane {
namespace {

constexpr std::size_t kReadPiece = std::size_t{4} << 20;

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Writes the whole buffer, going on after interrupted or short writes.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A symbolic link is saved through: the file it points at is replaced (or made), the link stays.
std::string ResolveTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) break;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : DirectoryOf(target) + "/" + link;
    }
    return target;
}

// Writes bytes to a new temporary file (fd, named temp), flushes it and renames it over target, so
// that the old file is whole until the new one is complete on disk. old is the target's status,
// or null when there is no target yet.
FileError WriteReplacing(const std::string& target, int fd, const std::string& temp, const struct stat* old,
                         std::string_view bytes) {
    Fd file{fd};
    auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return FileErrorFromErrno(error, true);
    };
    // mkostemp makes the file 0600; it gets the old file's mode, or the usual mode of a new file.
    mode_t mode = 0666;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // The owner first and the mode last: changing the owner, and writing without the right to
    // keep them, both clear the set-user-ID and set-group-ID bits.
    if (old && ::getuid() == 0) (void)::fchown(file.fd, old->st_uid, old->st_gid);
    if (!WriteAll(file.fd, bytes)) return fail(errno);
    if (::fchmod(file.fd, mode) != 0) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    file.fd = -1;
    if (::close(fd) != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);

    Fd dir{::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) (void)::fsync(dir.fd);
    return FileError::None;
}

// Overwrites the existing regular file target with bytes, for when no file can be made beside it.
// A crash half-way leaves a mix of old and new bytes, so everything that can fail before the first
// byte changes is done first: the space for the new length is reserved, and a failure to get it
// leaves the file as it was.
FileError WriteInPlace(const std::string& target, std::string_view bytes) {
    // Never O_TRUNC. Read access as well, where allowed, lets the C library reserve space on file
    // systems that cannot do it themselves.
    Fd file{::open(target.c_str(), O_RDWR | O_CLOEXEC)};
    if (file.fd < 0 && errno == EACCES) file.fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (file.fd < 0) return FileErrorFromErrno(errno, true);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return FileErrorFromErrno(errno, true);
    if (!S_ISREG(st.st_mode)) return FileError::WriteDenied;

    const auto length = static_cast<off_t>(bytes.size());
    if (length > 0) {
        int error;
        do error = ::posix_fallocate(file.fd, 0, length);
        while (error == EINTR);
        // Where the file system cannot reserve space (or, write-only, the library cannot do it
        // for it), the write goes ahead unreserved.
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL && error != EBADF) {
            // A reservation that stopped part-way may have lengthened the file: cut it back to
            // its old length, which leaves every old byte as it was.
            struct stat now {};
            if (::fstat(file.fd, &now) == 0 && now.st_size > st.st_size)
                (void)::ftruncate(file.fd, st.st_size);
            return FileErrorFromErrno(error, true);
        }
    }
    if (!WriteAll(file.fd, bytes)) return FileErrorFromErrno(errno, true);
    if (::ftruncate(file.fd, length) != 0) return FileErrorFromErrno(errno, true);
    // Writing clears the set-user-ID and set-group-ID bits of a user without the right to keep
    // them; the owner may set them again.
    if ((st.st_mode & (S_ISUID | S_ISGID)) != 0) (void)::fchmod(file.fd, st.st_mode & 07777);
    if (::fsync(file.fd) != 0) return FileErrorFromErrno(errno, true);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return FileErrorFromErrno(errno, true);
    return FileError::None;
}

}  // namespace

FileError FileErrorFromErrno(int error, bool writing) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileError::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return writing ? FileError::WriteDenied : FileError::ReadDenied;
        case ENOSPC:
        case EDQUOT:
            return FileError::DiskFull;
        case EFBIG:
            return writing ? FileError::DiskFull : FileError::TooLarge;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
        case EILSEQ:
            return FileError::BadName;
        default:
            return FileError::Other;
    }
}

FileError PosixFileStore::Read(const std::string& path, ByteSink& sink) {
    if (path.empty()) return FileError::BadName;
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return FileErrorFromErrno(errno, false);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return FileErrorFromErrno(errno, false);
    if (S_ISDIR(st.st_mode)) return FileError::BadName;
    if (static_cast<std::uint64_t>(st.st_size) > kMaxDocumentSize) return FileError::TooLarge;

    sink.Begin(static_cast<std::size_t>(st.st_size));
    // A small file (the profile, read once for each setting) in one read into a buffer its size,
    // a large one in pieces: no buffer bigger than the file is allocated and cleared for nothing.
    const std::size_t pieceSize =
        std::clamp(static_cast<std::size_t>(st.st_size) + 1, std::size_t{4096}, kReadPiece);
    const std::unique_ptr<char[]> piece(new char[pieceSize]);
    std::size_t total = 0;
    for (;;) {
        ssize_t n;
        do n = ::read(file.fd, piece.get(), pieceSize);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            const int error = errno;
            sink.Abort();
            return FileErrorFromErrno(error, false);
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        if (total > kMaxDocumentSize) {
            sink.Abort();
            return FileError::TooLarge;
        }
        sink.Append(std::string_view(piece.get(), static_cast<std::size_t>(n)));
    }
    sink.End();
    return FileError::None;
}

FileError PosixFileStore::Write(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return FileError::BadName;
    const std::string target = ResolveTarget(path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        // Only a regular file is replaced. A directory, a device, a pipe or a socket of that name is
        // no document, and a rename would put a file in its place: saved as /dev/null, the system's
        // own null device.
        if (!S_ISREG(st.st_mode)) return FileError::BadName;
        // Replacing by rename would also replace a file the user may not write: refuse as a
        // write in place would.
        if (::access(target.c_str(), W_OK) != 0) return FileErrorFromErrno(errno, true);
    }

    std::string temp = DirectoryOf(target) + "/.orvane-save-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // The user may be allowed to change a file in a directory they cannot create files in (a
        // shared directory, a file handed to them): then the file itself is rewritten. A new file,
        // or a read-only file system (EROFS, not this error), stays refused.
        if ((error == EACCES || error == EPERM) && exists && S_ISREG(st.st_mode))
            return WriteInPlace(target, bytes);
        // No file is at fault when there is none yet: it is the directory that admits no new one.
        if ((error == EACCES || error == EPERM) && !exists) return FileError::NoNewFiles;
        return FileErrorFromErrno(error, true);
    }
    return WriteReplacing(target, fd, temp, exists ? &st : nullptr, bytes);
}

FileError PosixFileStore::Identify(const std::string& path, FileIdentity& identity) {
    if (path.empty()) return FileError::BadName;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FileErrorFromErrno(errno, false);
    if (!S_ISREG(st.st_mode)) return FileError::BadName;
    auto nanoseconds = [](const struct timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = static_cast<std::uint64_t>(st.st_size);
    identity.modified = nanoseconds(st.st_mtim);
    identity.changed = nanoseconds(st.st_ctim);
    // As a save decides: a file the user may not write is refused, even where a rename could
    // replace it.
    identity.writable = ::access(path.c_str(), W_OK) == 0;
    return FileError::None;
}

}  // namespace orvane
