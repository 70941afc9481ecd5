// Tests of document files on disk: bytes kept exactly, failures named, and a failed save leaving the old file
// whole.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/PosixFileStore.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// A string literal with its NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// Line breaks of three kinds, NUL bytes, bytes that are not UTF-8, and no line break at the end.
const std::string kFixture = Bytes(
    "<HTML>\r\nCRLF line\r\nbare CR\rbare LF\nNUL\0here\0\0\xff\xfe bad \xc3( UTF-8 \x80\r\n\r\nno final "
    "newline");

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a directory: a save must leave no temporary file behind.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// Records what a read delivers.
class RecordingSink : public ByteSink {
public:
    std::string bytes;
    std::size_t announced = 0;
    int begins = 0, pieces = 0, ends = 0, aborts = 0;

    void Begin(std::size_t size) override {
        ++begins;
        announced = size;
    }
    void Append(std::string_view piece) override {
        ++pieces;
        bytes.append(piece);
    }
    void End() override { ++ends; }
    void Abort() override { ++aborts; }
};

class PosixFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orvane-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path Path(const std::string& name) const { return m_dir / name; }

    PosixFileStore m_store;
    fs::path m_dir;
};

TEST_F(PosixFileStoreTest, WriteThenReadKeepsEveryByte) {
    const fs::path file = Path("page.htm");
    ASSERT_EQ(m_store.Write(file, kFixture), FileError::None);
    EXPECT_EQ(Slurp(file), kFixture) << "the file on disk differs from what was written";

    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_EQ(sink.bytes, kFixture);
    EXPECT_EQ(sink.announced, kFixture.size());
    EXPECT_EQ(sink.begins, 1);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(sink.aborts, 0);
    EXPECT_EQ(Names(m_dir), (std::set<std::string>{"page.htm"})) << "a temporary file was left behind";
}

TEST_F(PosixFileStoreTest, ReadsAFileWrittenByAnotherProgramExactly) {
    const fs::path file = Path("other.htm");
    Spit(file, kFixture);
    RecordingSink sink;
    ASSERT_EQ(m_store.Read(file, sink), FileError::None);
    EXPECT_EQ(sink.bytes, kFixture);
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
    while (big.size() < (9u << 20) + 3) big += kFixture;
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

TEST_F(PosixFileStoreTest, UnreadableFileReadsAsReadDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permission bits";
    const fs::path file = Path("secret.htm");
    Spit(file, "text");
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    RecordingSink sink;
    EXPECT_EQ(m_store.Read(file, sink), FileError::ReadDenied);
}

// A directory in which nothing can be created or renamed, for root too: the immutable flag where the
// file system has it, else (not root) permission bits.
class UnwritableDirectory {
public:
    explicit UnwritableDirectory(const fs::path& dir) : m_dir(dir) {
        Fd fd{::open(dir.c_str(), O_RDONLY | O_DIRECTORY)};
        int flags = 0;
        if (fd.fd >= 0 && ::ioctl(fd.fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(fd.fd, FS_IOC_SETFLAGS, &flags) == 0) {
                m_immutable = true;
                return;
            }
        }
        if (::geteuid() != 0 && ::chmod(dir.c_str(), 0555) == 0) m_chmodded = true;
    }
    ~UnwritableDirectory() {
        if (m_immutable) {
            Fd fd{::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY)};
            int flags = 0;
            if (fd.fd >= 0 && ::ioctl(fd.fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                (void)::ioctl(fd.fd, FS_IOC_SETFLAGS, &flags);
            }
        }
        if (m_chmodded) (void)::chmod(m_dir.c_str(), 0755);
    }
    bool Works() const { return m_immutable || m_chmodded; }

private:
    struct Fd {
        int fd;
        ~Fd() {
            if (fd >= 0) ::close(fd);
        }
    };
    fs::path m_dir;
    bool m_immutable = false, m_chmodded = false;
};

// The old file is whole, nothing was added beside it, and the failure has its kind.
void ExpectFailedSaveKeptOldFile(FileError got, FileError want, const fs::path& file, const std::string& old,
                                 const fs::path& dir, const std::set<std::string>& namesBefore) {
    EXPECT_EQ(got, want);
    EXPECT_EQ(Slurp(file), old) << "a failed save changed the old file";
    EXPECT_EQ(Names(dir), namesBefore) << "a failed save left something in the directory";
}

TEST_F(PosixFileStoreTest, SaveIntoAnUnwritableDirectoryFailsAsWriteDeniedAndKeepsTheOldFile) {
    const fs::path dir = Path("locked");
    fs::create_directory(dir);
    const fs::path file = dir / "page.htm";
    Spit(file, kFixture);
    const auto before = Names(dir);
    UnwritableDirectory lock(dir);
    if (!lock.Works()) GTEST_SKIP() << "no way here to make a directory unwritable for root";
    ExpectFailedSaveKeptOldFile(m_store.Write(file, "new text"), FileError::WriteDenied, file, kFixture, dir,
                                before);
}

TEST_F(PosixFileStoreTest, SaveUnderAFileInPlaceOfADirectoryFailsAsNotFound) {
    const fs::path notADir = Path("page.htm");
    Spit(notADir, kFixture);
    const auto before = Names(m_dir);
    ExpectFailedSaveKeptOldFile(m_store.Write(notADir / "inner.htm", "new text"), FileError::NotFound,
                                notADir, kFixture, m_dir, before);
}

// A write that stops half-way (here: over the process's file size limit, which binds root too)
// must not touch the old file.
TEST_F(PosixFileStoreTest, SaveThatFailsHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path file = Path("page.htm");
    Spit(file, kFixture);
    const auto before = Names(m_dir);
    const std::string big(64 * 1024, 'x');

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileError error = m_store.Write(file, big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ExpectFailedSaveKeptOldFile(error, FileError::DiskFull, file, kFixture, m_dir, before);
}

// The old file is replaced, not rewritten in place: a reader that has it open still sees the old bytes.
TEST_F(PosixFileStoreTest, SaveReplacesTheFileInsteadOfRewritingIt) {
    const fs::path file = Path("page.htm");
    Spit(file, kFixture);
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    ASSERT_EQ(m_store.Write(file, "short"), FileError::None);
    const std::string seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, kFixture);
    EXPECT_EQ(Slurp(file), "short");
}

TEST_F(PosixFileStoreTest, SaveOverADirectoryOrWithAnEmptyNameIsABadName) {
    fs::create_directory(Path("sub"));
    EXPECT_EQ(m_store.Write(Path("sub"), "x"), FileError::BadName);
    EXPECT_TRUE(fs::is_directory(Path("sub")));
    EXPECT_EQ(m_store.Write("", "x"), FileError::BadName);
    EXPECT_EQ(m_store.Write(m_dir.string() + "/", "x"), FileError::BadName);
}

TEST_F(PosixFileStoreTest, SaveKeepsTheModeOfAnExistingFile) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0751}, mode_t{0444}}) {
        const fs::path file = Path("mode.htm");
        Spit(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_EQ(m_store.Write(file, kFixture), FileError::None);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        ::chmod(file.c_str(), 0644);
    }
}

TEST_F(PosixFileStoreTest, NewFileGetsTheUsualModeForTheUmask) {
    const mode_t old = ::umask(027);
    const FileError error = m_store.Write(Path("new.htm"), kFixture);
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
    ASSERT_EQ(m_store.Write(file, kFixture), FileError::None);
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

    ASSERT_EQ(m_store.Write(Path(c.linkPath), kFixture), FileError::None);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path(c.linkPath)))) << "the link was replaced by a file";
    if (fs::is_symlink(fs::symlink_status(Path(c.linkPath)))) {
        EXPECT_EQ(fs::read_symlink(Path(c.linkPath)).string(), c.linkTarget);
    }
    EXPECT_EQ(Slurp(Path(c.realPath)), kFixture);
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
