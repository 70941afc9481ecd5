// Document files on a POSIX file system.
#include "framework/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace orvane {
namespace {

constexpr std::size_t kReadPiece = std::size_t{4} << 20;

struct Fd {
    int fd = -1;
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

}  // namespace

FileError FileErrorFromErrno(int error, bool writing) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return FileError::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return writing ? FileError::WriteDenied : FileError::ReadDenied;
        case ENOSPC:
        case EDQUOT: return FileError::DiskFull;
        case EFBIG: return writing ? FileError::DiskFull : FileError::TooLarge;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
        case EILSEQ: return FileError::BadName;
        default: return FileError::Other;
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
    std::string piece(kReadPiece, '\0');
    std::size_t total = 0;
    for (;;) {
        ssize_t n;
        do n = ::read(file.fd, piece.data(), piece.size());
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
        sink.Append(std::string_view(piece.data(), static_cast<std::size_t>(n)));
    }
    sink.End();
    return FileError::None;
}

FileError PosixFileStore::Write(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return FileError::BadName;
    const std::string target = ResolveTarget(path);

    struct stat st {};
    mode_t mode = 0666;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode)) return FileError::BadName;
        // Replacing by rename would also replace a file the user may not write: refuse as a
        // write in place would.
        if (::access(target.c_str(), W_OK) != 0) return FileErrorFromErrno(errno, true);
        mode = st.st_mode & 07777;
    }

    std::string temp = DirectoryOf(target) + "/.orvane-save-XXXXXX";
    Fd file{::mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) return FileErrorFromErrno(errno, true);

    auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return FileErrorFromErrno(error, true);
    };
    // mkostemp makes the file 0600; give it the old file's mode, or the usual mode of a new file.
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(file.fd, mode) != 0) return fail(errno);
    if (exists && ::getuid() == 0) (void)::fchown(file.fd, st.st_uid, st.st_gid);
    if (!WriteAll(file.fd, bytes)) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    if (::close(file.fd) != 0) {
        file.fd = -1;
        return fail(errno);
    }
    file.fd = -1;
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);

    Fd dir{::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) (void)::fsync(dir.fd);
    return FileError::None;
}

}  // namespace orvane
