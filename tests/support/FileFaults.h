// Test helper: real file-system faults, made for root too: the immutable flag, a read-only bind mount,
// a small file system of its own and a way to fill it. Each is undone when it goes.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orvane::test {

// Moves this process into a mount namespace of its own: what the tests mount no other process sees,
// and it goes with the process however the process ends. Done once; true when the process has one
// (it needs the right to mount). Call it before any thread starts, so that every thread shares it.
inline bool PrivateMounts() {
    static const bool entered = [] {
        if (::unshare(CLONE_NEWNS) != 0) return false;
        // Mounts made here must not travel back to the namespace the process came from.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return entered;
}

// Makes a directory (nothing can be created, removed or renamed in it) or a file unwritable, for root
// too: the immutable flag where the file system has it, else (not root) permission bits.
class Unwritable {
public:
    explicit Unwritable(std::string path) : m_path(std::move(path)) {
        if (SetImmutable(true)) {
            m_immutable = true;
            return;
        }
        struct stat st {};
        if (::geteuid() != 0 && ::stat(m_path.c_str(), &st) == 0 &&
            ::chmod(m_path.c_str(), st.st_mode & 07555) == 0) {
            m_mode = st.st_mode & 07777;
            m_chmodded = true;
        }
    }
    ~Unwritable() { Undo(); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool Works() const { return m_immutable || m_chmodded; }
    void Undo() {
        if (m_immutable) (void)SetImmutable(false);
        if (m_chmodded) (void)::chmod(m_path.c_str(), m_mode);
        m_immutable = m_chmodded = false;
    }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    bool m_immutable = false, m_chmodded = false;
    mode_t m_mode = 0;
};

// A mount on a directory, taken off when it goes; only in the process's private mount namespace.
class Mount {
public:
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount() { Undo(); }

    bool Works() const { return m_works; }
    void Undo() {
        if (m_mounted) (void)::umount2(m_dir.c_str(), MNT_DETACH);
        m_mounted = m_works = false;
    }

    // The directory bound read-only onto itself: a read-only file system.
    static Mount ReadOnly(std::string dir) {
        Mount m(std::move(dir));
        if (!PrivateMounts() || ::mount(m.m_dir.c_str(), m.m_dir.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return m;
        m.m_mounted = true;
        m.m_works =
            ::mount(nullptr, m.m_dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        return m;
    }
    // A file system of its own on the (empty) directory, holding at most `bytes`.
    static Mount Small(std::string dir, std::size_t bytes) {
        Mount m(std::move(dir));
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        m.m_works = m.m_mounted =
            PrivateMounts() && ::mount("orvane-test", m.m_dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
        return m;
    }

    Mount(Mount&& other) noexcept
        : m_dir(std::move(other.m_dir)), m_mounted(other.m_mounted), m_works(other.m_works) {
        other.m_mounted = other.m_works = false;
    }

private:
    explicit Mount(std::string dir) : m_dir(std::move(dir)) {}

    std::string m_dir;
    bool m_mounted = false, m_works = false;
};

// Writes the file until the file system it is on has no room left; true when it ended full. Stops at
// `atMost` bytes, so that a small file system that could not be made never fills a real disk.
inline bool FillUp(const std::string& path, std::size_t atMost) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string chunk(64 * 1024, 'f');
    int error = 0;
    for (std::size_t written = 0; written <= atMost;) {
        const ssize_t n = ::write(fd, chunk.data(), chunk.size());
        if (n >= 0) {
            written += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    ::close(fd);
    return error == ENOSPC;
}

// The user whose permission bits bind them, for tests that root would pass whatever the bits say.
inline constexpr uid_t kOrdinaryUser = 65534;

// Runs body as an ordinary user and gives its result (0 to 99): as root in a child process that
// becomes that user, else here. Nothing when the child could not become the user or did not end.
inline std::optional<int> AsOrdinaryUser(const std::function<int()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) >= 100)
        return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace orvane::test
