// Tests of document files on disk: bytes kept exactly, failures named, and a failed save leaving the old file
// whole.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/PosixFileStore.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::AwkwardBytes;
using test::FillUp;
using test::Mount;
using test::RecordingSink;
using test::ScratchDir;
using test::Slurp;
using test::Spit;
using test::Unwritable;

// The names in a directory: a save must leave no temporary file behind.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

class PosixFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    fs::path Path(const std::string& name) const { return m_dir / name; }

    PosixFileStore m_store;
    ScratchDir m_scratch{"orvane-store"};
    fs::path m_dir = m_scratch.Path();
};

TEST_F(PosixFileStoreTest, WriteThenReadKeepsEveryByte) {
    const fs::path file = Path("page.htm");
    ASSERT_EQ(m_store.Write(file, AwkwardBytes()), FileError::None);
    EXPECT_EQ(Slurp(file), AwkwardBytes()) << "the file on disk differs from what was written";

    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_EQ(sink.bytes, AwkwardBytes());
    EXPECT_EQ(sink.announced, AwkwardBytes().size());
    EXPECT_EQ(sink.begins, 1);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(sink.aborts, 0);
    EXPECT_EQ(Names(m_dir), (std::set<std::string>{"page.htm"})) << "a temporary file was left behind";
}

TEST_F(PosixFileStoreTest, ReadsAFileWrittenByAnotherProgramExactly) {
    const fs::path file = Path("other.htm");
    Spit(file, AwkwardBytes());
    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_EQ(sink.bytes, AwkwardBytes());
}

TEST_F(PosixFileStoreTest, EmptyFileReadsAsEmptyText) {
    const fs::path file = Path("empty.htm");
    Spit(file, "");
    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_EQ(sink.bytes, "");
    EXPECT_EQ(sink.begins, 1);
    EXPECT_EQ(sink.ends, 1);
}

// A file larger than one read arrives in several pieces that join to the exact bytes.
TEST_F(PosixFileStoreTest, LargeFileArrivesInPiecesThatJoinExactly) {
    std::string big;
    big.reserve(9u << 20);
    while (big.size() < (9u << 20) + 3) big += AwkwardBytes();
    const fs::path file = Path("big.htm");
    Spit(file, big);
    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_GT(sink.pieces, 1);
    EXPECT_EQ(sink.announced, big.size());
    EXPECT_TRUE(sink.bytes == big) << "joined pieces differ from the file";
}

struct ReadCase {
    const char* name;
    const char* path;  // relative to the test directory; "" for an empty path
    FileError error;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadFailure : public PosixFileStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFailure, IsNamedAndDeliversNothing) {
    // page.htm is a file, sub/ a directory.
    Spit(Path("page.htm"), "text");
    fs::create_directory(Path("sub"));
    const std::string path = *GetParam().path ? Path(GetParam().path).string() : std::string();
    RecordingSink sink;
    EXPECT_EQ(m_store.Read(path, sink), GetParam().error);
    EXPECT_EQ(sink.bytes, "");
    EXPECT_EQ(sink.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Store, ReadFailure,
    ::testing::Values(ReadCase{"MissingFile", "missing.htm", FileError::NotFound},
                      ReadCase{"MissingDirectoryOnTheWay", "nodir/missing.htm", FileError::NotFound},
                      ReadCase{"FileInPlaceOfADirectory", "page.htm/inner.htm", FileError::NotFound},
                      ReadCase{"Directory", "sub", FileError::BadName},
                      ReadCase{"EmptyPath", "", FileError::BadName}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Stops a read once it has been told the size: no test reads a gigabyte to see it accepted.
class StopAtBegin : public RecordingSink {
public:
    struct Stopped {};
    void Begin(std::size_t size) override {
        RecordingSink::Begin(size);
        throw Stopped{};
    }
};

struct SizeCase {
    const char* name;
    std::uint64_t size;
    bool accepted;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadSizeLimit : public PosixFileStoreTest, public ::testing::WithParamInterface<SizeCase> {};

// Sparse files take no disk space; one too large is refused from its size, before any read.
TEST_P(ReadSizeLimit, RefusesFilesOverTheLargestDocumentBeforeReading) {
    const SizeCase& c = GetParam();
    const fs::path file = Path("sparse.htm");
    Spit(file, "");
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(c.size)), 0);
    StopAtBegin sink;
    FileError error = FileError::None;
    bool stopped = false;
    try {
        error = m_store.Read(file, sink);
    } catch (const StopAtBegin::Stopped&) {
        stopped = true;
    }
    if (c.accepted) {
        EXPECT_TRUE(stopped) << "refused with error " << static_cast<int>(error);
        EXPECT_EQ(sink.announced, c.size);
    } else {
        EXPECT_EQ(error, FileError::TooLarge);
        EXPECT_EQ(sink.begins, 0) << "a file too large to open was started";
    }
}

INSTANTIATE_TEST_SUITE_P(Store, ReadSizeLimit,
                         ::testing::Values(SizeCase{"JustUnder", kMaxDocumentSize - 1, true},
                                           SizeCase{"Exactly", kMaxDocumentSize, true},
                                           SizeCase{"JustOver", std::uint64_t{kMaxDocumentSize} + 1, false},
                                           // Over 4 GiB: a size cut to 32 bits would look small.
                                           SizeCase{"OverFourGiB", (std::uint64_t{1} << 32) + 1, false}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

// The old file is whole, nothing was added beside it, and the failure has its kind.
void ExpectFailedSaveKeptOldFile(FileError got, FileError want, const fs::path& file, const std::string& old,
                                 const fs::path& dir, const std::set<std::string>& namesBefore) {
    EXPECT_EQ(got, want);
    EXPECT_EQ(Slurp(file), old) << "a failed save changed the old file";
    EXPECT_EQ(Names(dir), namesBefore) << "a failed save left something in the directory";
}

// A directory that admits no new file: a new file (refused as the directory's fault, not a file's),
// or a file that may not be written either, is refused and nothing changes.
TEST_F(PosixFileStoreTest,
       SaveIntoAnUnwritableDirectoryOfAnUnwritableFileFailsAsWriteDeniedAndKeepsTheOldFile) {
    const fs::path dir = Path("locked");
    fs::create_directory(dir);
    const fs::path file = dir / "page.htm";
    Spit(file, AwkwardBytes());
    const auto before = Names(dir);
    Unwritable dirLock(dir), fileLock(file);
    if (!dirLock.Works() || !fileLock.Works())
        GTEST_SKIP() << "no way here to make files unwritable for root";
    ExpectFailedSaveKeptOldFile(m_store.Write(file, "new text"), FileError::WriteDenied, file, AwkwardBytes(),
                                dir, before);
    EXPECT_EQ(m_store.Write(dir / "new.htm", "new text"), FileError::NoNewFiles);
    EXPECT_EQ(Names(dir), before);
}

TEST_F(PosixFileStoreTest, SaveOnAReadOnlyFileSystemFailsAsWriteDeniedAndKeepsTheOldFile) {
    const fs::path dir = Path("readonly");
    fs::create_directory(dir);
    const fs::path file = dir / "page.htm";
    Spit(file, AwkwardBytes());
    const auto before = Names(dir);
    const Mount readOnly = Mount::ReadOnly(dir);
    if (!readOnly.Works()) GTEST_SKIP() << "no right here to mount a read-only file system";
    ExpectFailedSaveKeptOldFile(m_store.Write(file, "new text"), FileError::WriteDenied, file, AwkwardBytes(),
                                dir, before);
    EXPECT_EQ(m_store.Write(dir / "new.htm", "new text"), FileError::WriteDenied);
}

TEST_F(PosixFileStoreTest, SaveUnderAFileInPlaceOfADirectoryFailsAsNotFound) {
    const fs::path notADir = Path("page.htm");
    Spit(notADir, AwkwardBytes());
    const auto before = Names(m_dir);
    ExpectFailedSaveKeptOldFile(m_store.Write(notADir / "inner.htm", "new text"), FileError::NotFound,
                                notADir, AwkwardBytes(), m_dir, before);
}

// Saves with the process's file size limit (which binds root too) at limit bytes; SIGXFSZ ignored so
// that going over it fails the write instead of ending the process.
FileError SaveUnderFileSizeLimit(FileStore& store, const fs::path& file, std::string_view bytes,
                                 rlim_t limit) {
    struct rlimit saved {};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return FileError::Other;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = limit;
    FileError error = FileError::Other;
    if (::setrlimit(RLIMIT_FSIZE, &small) == 0) {
        error = store.Write(file, bytes);
        ::setrlimit(RLIMIT_FSIZE, &saved);
    }
    std::signal(SIGXFSZ, oldHandler);
    return error;
}

// A write that stops half-way (here: over the file size limit) must not touch the old file.
TEST_F(PosixFileStoreTest, SaveThatFailsHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path file = Path("page.htm");
    Spit(file, AwkwardBytes());
    const auto before = Names(m_dir);
    const std::string big(64 * 1024, 'x');
    ExpectFailedSaveKeptOldFile(SaveUnderFileSizeLimit(m_store, file, big, 4096), FileError::DiskFull, file,
                                AwkwardBytes(), m_dir, before);
}

// Rewriting in place, the space for the new bytes is taken before any old byte is overwritten: when
// it cannot be had, the file is as it was.
TEST_F(PosixFileStoreTest, SaveInPlaceThatCannotHaveItsSpaceKeepsTheOldFile) {
    const fs::path dir = Path("locked");
    fs::create_directory(dir);
    const fs::path file = dir / "page.htm";
    Spit(file, AwkwardBytes());
    const auto before = Names(dir);
    Unwritable lock(dir);
    if (!lock.Works()) GTEST_SKIP() << "no way here to make a directory unwritable for root";
    const std::string big(64 * 1024, 'x');
    ExpectFailedSaveKeptOldFile(SaveUnderFileSizeLimit(m_store, file, big, 4096), FileError::DiskFull, file,
                                AwkwardBytes(), dir, before);
}

struct FullCase {
    const char* name;
    bool inPlace;          // the directory admits no new file, so the file is rewritten where it is
    std::ptrdiff_t grows;  // the new text's length against the old one's
    FileError error;
};

void PrintTo(const FullCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveOnAFullFileSystem : public PosixFileStoreTest, public ::testing::WithParamInterface<FullCase> {};

// A file system with no room left, its own small one: a replacing save needs room for the whole new
// file beside the old one, and fails before the old file changes; a save in place needs room only for
// what the file grows by.
TEST_P(SaveOnAFullFileSystem, FailsAsDiskFullAndKeepsTheOldFileOrSavesWhatFits) {
    const FullCase& c = GetParam();
    const fs::path dir = Path("small");
    fs::create_directory(dir);
    constexpr std::size_t kRoom = 256 * 1024;
    const Mount small = Mount::Small(dir, kRoom);
    if (!small.Works()) GTEST_SKIP() << "no right here to mount a file system of its own";
    std::string old;
    while (old.size() < 16 * 1024) old += AwkwardBytes();
    const fs::path file = dir / "page.htm";
    Spit(file, old);
    ASSERT_TRUE(FillUp(dir / "filler", kRoom)) << "the file system did not fill up";
    const auto before = Names(dir);
    std::optional<Unwritable> lock;
    if (c.inPlace) {
        lock.emplace(dir);
        if (!lock->Works()) GTEST_SKIP() << "no way here to make a directory unwritable for root";
    }
    const std::string fresh = c.grows >= 0 ? old + std::string(static_cast<std::size_t>(c.grows), 'n')
                                           : old.substr(0, old.size() + c.grows);

    const FileError error = m_store.Write(file, fresh);
    lock.reset();
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(Slurp(file) == (error == FileError::None ? fresh : old)) << "the file holds a mix or a part";
    EXPECT_EQ(Names(dir), before) << "the save left something in the directory";
}

INSTANTIATE_TEST_SUITE_P(Store, SaveOnAFullFileSystem,
                         ::testing::Values(FullCase{"LongerReplaced", false, 64 * 1024, FileError::DiskFull},
                                           FullCase{"ShorterReplaced", false, -4096, FileError::DiskFull},
                                           FullCase{"LongerInPlace", true, 64 * 1024, FileError::DiskFull},
                                           FullCase{"ShorterInPlace", true, -4096, FileError::None}),
                         [](const ::testing::TestParamInfo<FullCase>& info) {
                             return std::string(info.param.name);
                         });

// The old file is replaced, not rewritten in place: a reader that has it open still sees the old bytes.
TEST_F(PosixFileStoreTest, SaveReplacesTheFileInsteadOfRewritingIt) {
    const fs::path file = Path("page.htm");
    Spit(file, AwkwardBytes());
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    ASSERT_EQ(m_store.Write(file, "short"), FileError::None);
    const std::string seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, AwkwardBytes());
    EXPECT_EQ(Slurp(file), "short");
}

TEST_F(PosixFileStoreTest, SaveOverADirectoryOrWithAnEmptyNameIsABadName) {
    fs::create_directory(Path("sub"));
    EXPECT_EQ(m_store.Write(Path("sub"), "x"), FileError::BadName);
    EXPECT_TRUE(fs::is_directory(Path("sub")));
    EXPECT_EQ(m_store.Write("", "x"), FileError::BadName);
    EXPECT_EQ(m_store.Write(m_dir.string() + "/", "x"), FileError::BadName);
}

// A device, a pipe or a socket under the document's name is no document: it is refused and stays
// what it was, and nothing is left beside it. (A rename would have put a file in its place, and
// reported a save.)
TEST_F(PosixFileStoreTest, SaveOverADeviceAPipeOrASocketIsABadNameAndLeavesItInPlace) {
    struct Case {
        const char* name;
        mode_t type;
        std::function<bool(const fs::path&)> make;  // false: not possible here
    };
    const Case cases[] = {
        {"pipe", S_IFIFO, [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"null device", S_IFCHR,
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
        {"socket", S_IFSOCK,
         [](const fs::path& p) {
             const std::string name = p.string();
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (name.size() >= sizeof address.sun_path) return false;
             std::copy(name.begin(), name.end(), address.sun_path);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             const bool bound =
                 fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (fd >= 0) ::close(fd);
             return bound;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path node = Path(c.name);
        if (!c.make(node)) {
            std::cout << "  (no " << c.name << " can be made here)\n";
            continue;
        }
        // Reached directly, and through a symbolic link that a save follows.
        const fs::path link = Path(std::string(c.name) + " link.htm");
        fs::create_symlink(node.filename(), link);
        const auto before = Names(m_dir);
        for (const fs::path& path : {node, link}) {
            EXPECT_EQ(m_store.Write(path, "text"), FileError::BadName) << path;
            struct stat st {};
            ASSERT_EQ(::lstat(node.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, c.type) << "the " << c.name << " was replaced";
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_EQ(Names(m_dir), before) << "the save left something in the directory";
        }
    }
}

TEST_F(PosixFileStoreTest, SaveKeepsTheModeOfAnExistingFile) {
    // Set-user-ID, set-group-ID and sticky bits too: changing the owner or writing can clear them.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0751}, mode_t{0444}, mode_t{0604},
                              mode_t{04755}, mode_t{02755}, mode_t{06711}, mode_t{01777}}) {
        // Only root may write a read-only file.
        if ((mode & 0200) == 0 && ::geteuid() != 0) continue;
        const fs::path file = Path("mode.htm");
        Spit(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_EQ(m_store.Write(file, AwkwardBytes()), FileError::None);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        ::chmod(file.c_str(), 0644);
    }
}

struct ContentCase {
    const char* name;
    std::string old, fresh;
};

void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

const ContentCase kContents[] = {
    {"Shorter", AwkwardBytes(), "short"},
    {"Longer", "old", AwkwardBytes() + AwkwardBytes()},
    {"ToEmpty", AwkwardBytes(), ""},
    {"FromEmpty", "", AwkwardBytes()},
};

// A save over an old file: replaced beside it, or (the directory admitting no new file) rewritten in
// place. Either way the file holds exactly the new bytes and keeps its mode, and nothing is left
// beside it.
class SaveOverOldFile : public PosixFileStoreTest,
                        public ::testing::WithParamInterface<std::tuple<ContentCase, bool>> {};

TEST_P(SaveOverOldFile, LeavesExactlyTheNewBytes) {
    const auto& [c, inPlace] = GetParam();
    const fs::path dir = Path("dir");
    fs::create_directory(dir);
    const fs::path file = dir / "page.htm";
    Spit(file, c.old);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    const ino_t inode = StatOf(file).st_ino;
    const auto before = Names(dir);
    std::optional<Unwritable> lock;
    if (inPlace) {
        lock.emplace(dir);
        if (!lock->Works()) GTEST_SKIP() << "no way here to make a directory unwritable for root";
    }

    ASSERT_EQ(m_store.Write(file, c.fresh), FileError::None);
    EXPECT_TRUE(Slurp(file) == c.fresh) << "the file holds other bytes than were saved";
    EXPECT_EQ(StatOf(file).st_size, static_cast<off_t>(c.fresh.size()));
    EXPECT_EQ(StatOf(file).st_mode & 07777, mode_t{0604});
    EXPECT_EQ(Names(dir), before) << "a temporary file was left behind";
    if (inPlace) {
        EXPECT_EQ(StatOf(file).st_ino, inode) << "the file was not rewritten in place";
    } else {
        EXPECT_NE(StatOf(file).st_ino, inode) << "the file was not replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(Store, SaveOverOldFile,
                         ::testing::Combine(::testing::ValuesIn(kContents), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ContentCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "InPlace" : "Replaced");
                         });

// Reads and saves of a user without root's rights, whose permission bits bind them. As root, the call
// runs in a child process as this user, and the files are made theirs.
using test::kOrdinaryUser;

std::optional<FileError> StoreAsOrdinaryUser(const std::function<FileError()>& save) {
    const std::optional<int> result = test::AsOrdinaryUser([&] { return static_cast<int>(save()); });
    if (!result) return std::nullopt;
    return static_cast<FileError>(*result);
}

void GiveToOrdinaryUser(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kOrdinaryUser, kOrdinaryUser), 0) << path;
    }
}

// As an ordinary user: root reads files whatever their permission bits say.
TEST_F(PosixFileStoreTest, UnreadableFileReadsAsReadDenied) {
    // The user must be able to pass through the test directory.
    ASSERT_EQ(::chmod(m_dir.c_str(), 0711), 0);
    const fs::path file = Path("secret.htm");
    Spit(file, "text");
    GiveToOrdinaryUser(file);
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    const std::optional<FileError> error = StoreAsOrdinaryUser([&] {
        RecordingSink sink;
        const FileError read = m_store.Read(file, sink);
        return sink.bytes.empty() ? read : FileError::None;
    });
    ASSERT_TRUE(error.has_value()) << "the read could not be run as an ordinary user";
    EXPECT_EQ(*error, FileError::ReadDenied);
}

struct UserCase {
    const char* name;
    mode_t dirMode;
    mode_t fileMode;  // 0: no file yet
    FileError error;
};

void PrintTo(const UserCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveAsUser : public PosixFileStoreTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(SaveAsUser, WritesWhatTheUserMayWriteAndKeepsTheMode) {
    const UserCase& c = GetParam();
    // The child must be able to pass through the test directory.
    ASSERT_EQ(::chmod(m_dir.c_str(), 0711), 0);
    const fs::path dir = Path("user");
    fs::create_directory(dir);
    GiveToOrdinaryUser(dir);
    const fs::path file = dir / "page.htm";
    ino_t inode = 0;
    if (c.fileMode != 0) {
        Spit(file, AwkwardBytes());
        GiveToOrdinaryUser(file);
        ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        inode = StatOf(file).st_ino;
    }
    const auto before = Names(dir);
    ASSERT_EQ(::chmod(dir.c_str(), c.dirMode), 0);

    const std::optional<FileError> error =
        StoreAsOrdinaryUser([&] { return m_store.Write(file, "new text"); });
    ::chmod(dir.c_str(), 0755);
    ASSERT_TRUE(error.has_value()) << "the save could not be run as an ordinary user";
    EXPECT_EQ(*error, c.error);
    EXPECT_EQ(Names(dir), before) << "the save left something in the directory";
    if (c.fileMode == 0) return;
    EXPECT_EQ(Slurp(file), *error == FileError::None ? "new text" : AwkwardBytes());
    EXPECT_EQ(StatOf(file).st_mode & 07777, c.fileMode) << std::oct << c.fileMode;
    if ((c.dirMode & 0200) == 0) {
        EXPECT_EQ(StatOf(file).st_ino, inode) << "the file in a locked directory was not rewritten in place";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, SaveAsUser,
    ::testing::Values(UserCase{"WritableFileInALockedDirectory", 0555, 0644, FileError::None},
                      UserCase{"ReadOnlyFileInALockedDirectory", 0555, 0444, FileError::WriteDenied},
                      UserCase{"NewFileInALockedDirectory", 0555, 0, FileError::NoNewFiles},
                      UserCase{"SetUserIdFile", 0755, 04755, FileError::None},
                      UserCase{"SetUserIdFileInALockedDirectory", 0555, 04755, FileError::None}),
    [](const ::testing::TestParamInfo<UserCase>& info) { return std::string(info.param.name); });

TEST_F(PosixFileStoreTest, NewFileGetsTheUsualModeForTheUmask) {
    const mode_t old = ::umask(027);
    const FileError error = m_store.Write(Path("new.htm"), AwkwardBytes());
    ::umask(old);
    ASSERT_EQ(error, FileError::None);
    struct stat st {};
    ASSERT_EQ(::stat(Path("new.htm").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t{0640});
}

TEST_F(PosixFileStoreTest, SaveAsRootKeepsTheOwnerOfAnExistingFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    const fs::path file = Path("owned.htm");
    Spit(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
    ASSERT_EQ(m_store.Write(file, AwkwardBytes()), FileError::None);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
}

struct LinkCase {
    const char* name;
    const char* linkPath;    // where the link is
    const char* linkTarget;  // what it says
    const char* realPath;    // the file it leads to
    bool realExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveThroughLink : public PosixFileStoreTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLink, KeepsTheLinkAndWritesTheFileItLeadsTo) {
    const LinkCase& c = GetParam();
    fs::create_directory(Path("a"));
    fs::create_directory(Path("b"));
    if (c.realExists) Spit(Path(c.realPath), "old");
    fs::create_symlink(c.linkTarget, Path(c.linkPath));

    ASSERT_EQ(m_store.Write(Path(c.linkPath), AwkwardBytes()), FileError::None);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path(c.linkPath)))) << "the link was replaced by a file";
    if (fs::is_symlink(fs::symlink_status(Path(c.linkPath)))) {
        EXPECT_EQ(fs::read_symlink(Path(c.linkPath)).string(), c.linkTarget);
    }
    EXPECT_EQ(Slurp(Path(c.realPath)), AwkwardBytes());
    for (const char* dir : {"a", "b"})
        for (const std::string& name : Names(Path(dir)))
            EXPECT_EQ(name.find(".orvane-save"), std::string::npos) << "temporary left in " << dir;
}

INSTANTIATE_TEST_SUITE_P(
    Store, SaveThroughLink,
    ::testing::Values(LinkCase{"SameDirectory", "a/link.htm", "real.htm", "a/real.htm", true},
                      LinkCase{"OtherDirectory", "a/link.htm", "../b/real.htm", "b/real.htm", true},
                      // A link made before its file: saving creates the file and keeps the link.
                      LinkCase{"ToAFileNotYetThere", "a/link.htm", "../b/new.htm", "b/new.htm", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
