// Tests of what a document knows of its file: the content hash, and the comparison with the file on disk
// after another program changed, deleted, replaced or only touched it, in memory and on a real disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/ContentHash.h"
#include "framework/LoadedFile.h"
#include "framework/MemoryFileStore.h"
#include "framework/PosixFileStore.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"
#include "tests/support/Pieces.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::AwkwardBytes;
using test::ScratchDir;
using test::Slurp;
using test::Spit;

// Feeding a text in pieces must give the value that Of gives for the whole, wherever the cuts
// fall, so that a file hashed as it is read can be compared with a text hashed in one go.
TEST(ContentHash, IsTheSameHoweverTheBytesAreCut) {
    const std::string bytes = AwkwardBytes() + AwkwardBytes();
    const std::uint64_t whole = ContentHash::Of(bytes);
    for (const test::Cut& cut : test::WaysToCut(bytes)) {
        ContentHash hash;
        for (std::string_view piece : cut.pieces) hash.Feed(piece);
        EXPECT_EQ(hash.Value(), whole) << cut.name;
    }
    // Pieces of sizes that fall across the 8-byte words every way.
    for (std::size_t size : {3, 7, 9, 13}) {
        ContentHash hash;
        // substr stops at the end of the text, so the last piece may be shorter than the others.
        for (std::size_t at = 0; at < bytes.size(); at += size)
            hash.Feed(std::string_view(bytes).substr(at, size));
        EXPECT_EQ(hash.Value(), whole) << "pieces of " << size;
    }
}

TEST(ContentHash, TellsApartTextsThatDifferByOneByteOrItsPlace) {
    const std::string bytes = AwkwardBytes();
    const std::uint64_t base = ContentHash::Of(bytes);
    // The first byte, one inside the first word, the middle and the last. The last byte may lie in
    // a final word that is not full, which a hash working in words has to treat apart.
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
        std::string changed = bytes;
        // Flipping the lowest bit is sure to change the byte and leaves the length as it was.
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(ContentHash::Of(changed), base) << "byte " << at;
    }
    EXPECT_NE(ContentHash::Of("ab"), ContentHash::Of("ba"));
    // A last word filled up with zeros would look the same with and without this NUL, so the
    // length has to count as well. The next line asks the same of an empty text.
    EXPECT_NE(ContentHash::Of(bytes + '\0'), base) << "a NUL added at the end";
    EXPECT_NE(ContentHash::Of(""), ContentHash::Of(std::string(1, '\0')));
}

constexpr const char* kPath = "/docs/page.htm";

// What another program did to the file, in memory: the store's state as it would then be.
struct MemoryCase {
    // Also used as the name of the generated test, so it may hold only letters and digits.
    const char* name;
    // Runs after the file's identity and hash were taken and before the first comparison.
    std::function<void(MemoryFileStore&)> act;
    DiskChange change;
};

// GoogleTest finds this function through the namespace of the type and prints the case's name in
// its messages instead of the bytes of the struct.
void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoryCompare : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryCompare, SeesWhatAnotherProgramDid) {
    MemoryFileStore store;
    store.files[kPath] = AwkwardBytes();
    FileIdentity identity;
    ASSERT_EQ(store.Identify(kPath, identity), FileError::None);
    LoadedFile file;
    // The identity and the hash must describe the same bytes, so both are taken before the other
    // program acts.
    file.Set(identity, ContentHash::Of(AwkwardBytes()));
    GetParam().act(store);
    EXPECT_EQ(file.Compare(store, kPath), GetParam().change);
    // The same answer again, without the file being read once more: a read now would fail.
    store.readFaults[kPath] = {FileError::Other, false};
    // The fault covers the deleted case too: in this store a read fault goes before a missing
    // file, so even there a read would give Other and not NotFound.
    EXPECT_EQ(file.Compare(store, kPath), GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(
    Store, MemoryCompare,
    ::testing::Values(MemoryCase{"Untouched", [](MemoryFileStore&) {}, DiskChange::None},
                      MemoryCase{"ReplacedWithOtherBytes",
                                 [](MemoryFileStore& s) { s.Write(kPath, "other text"); },
                                 DiskChange::Changed},
                      MemoryCase{"ReplacedWithTheSameBytes",
                                 [](MemoryFileStore& s) { s.Write(kPath, AwkwardBytes()); },
                                 DiskChange::None},
                      MemoryCase{"Deleted",
                                 [](MemoryFileStore& s) {
                                     // Bytes and identities are kept in separate maps, and a
                                     // deleted file must be gone from both.
                                     s.files.erase(kPath);
                                     s.identities.erase(kPath);
                                 },
                                 DiskChange::Deleted},
                      MemoryCase{"RewrittenKeepingSizeAndTime",
                                 [](MemoryFileStore& s) {
                                     // The bytes are edited in the map itself and not through
                                     // Write, so the size stays the same and the identity has to
                                     // be moved on by hand. Its changed field is the only part
                                     // this case touches.
                                     std::string& bytes = s.files[kPath];
                                     bytes[0] = static_cast<char>(bytes[0] ^ 1);
                                     ++s.identities[kPath].changed;
                                 },
                                 DiskChange::Changed}),
    [](const ::testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

TEST(LoadedFile, TakesTheSameBytesUnderANewIdentityAsTheLoadedOnes) {
    MemoryFileStore store;
    store.files[kPath] = "text";
    FileIdentity identity;
    ASSERT_EQ(store.Identify(kPath, identity), FileError::None);
    LoadedFile file;
    file.Set(identity, ContentHash::Of("text"));
    store.Write(kPath, "text");
    // An ASSERT, because the steps below mean something only if the rewritten file was first
    // accepted as unchanged.
    ASSERT_EQ(file.Compare(store, kPath), DiskChange::None);
    // Then changed again: measured against the bytes loaded, not against the last version seen.
    store.Write(kPath, "other");
    EXPECT_EQ(file.Compare(store, kPath), DiskChange::Changed);
    store.Write(kPath, "text");
    // Changed is not a lasting state: once the loaded bytes are back on disk, the answer is None
    // again.
    EXPECT_EQ(file.Compare(store, kPath), DiskChange::None);
}

// Without a call to Set there is nothing to compare with. The path is missing from the store as
// well, and still the answer is None and not Deleted.
TEST(LoadedFile, KnowsNothingOfAFileItWasNotGiven) {
    MemoryFileStore store;
    LoadedFile file;
    EXPECT_FALSE(file.Known());
    EXPECT_EQ(file.Compare(store, kPath), DiskChange::None);
}

// The same on a real disk, with the ways programs really change files.
struct DiskCase {
    const char* name;
    // A false result fails the test; it does not skip it.
    std::function<bool(const fs::path& file)> act;  // false: could not be done
    DiskChange change;
};

void PrintTo(const DiskCase& c, std::ostream* os) {
    *os << c.name;
}

// The file's modification time put back as it was.
bool KeepTime(const fs::path& file, const std::function<void()>& change) {
    struct stat before {};
    if (::stat(file.c_str(), &before) != 0) return false;
    change();
    // utimensat takes the access time first and the modification time second.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

class DiskCompare : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskCompare, SeesWhatAnotherProgramDid) {
    ScratchDir dir("orvane-loaded");
    ASSERT_FALSE(dir.Path().empty());
    const fs::path file = dir.Path() / "page.htm";
    PosixFileStore store;
    ASSERT_EQ(store.Write(file, AwkwardBytes()), FileError::None);
    FileIdentity identity;
    ASSERT_EQ(store.Identify(file, identity), FileError::None);
    EXPECT_TRUE(identity.writable);
    // Makes sure that the identity describes the file just written before anything is compared
    // with it.
    EXPECT_EQ(identity.size, AwkwardBytes().size());
    LoadedFile loaded;
    loaded.Set(identity, ContentHash::Of(AwkwardBytes()));
    ASSERT_TRUE(GetParam().act(file)) << "the change could not be made";
    EXPECT_EQ(loaded.Compare(store, file), GetParam().change);
}

// The loaded text with one bit changed: other bytes of the same length, so the size cannot give
// the change away.
std::string Flipped() {
    std::string bytes = AwkwardBytes();
    bytes[0] = static_cast<char>(bytes[0] ^ 1);
    return bytes;
}

// The cases part what the system says of a file from what the file holds. TouchedOnly sets new
// times on the same bytes and must give None, while the two that keep size and time have other
// bytes and must give Changed.
INSTANTIATE_TEST_SUITE_P(
    Disk, DiskCompare,
    ::testing::Values(
        DiskCase{"Untouched", [](const fs::path&) { return true; }, DiskChange::None},
        DiskCase{"RewrittenInPlace",
                 [](const fs::path& f) {
                     Spit(f, "another program's text\n");
                     return true;
                 },
                 DiskChange::Changed},
        DiskCase{"ReplacedByRename",
                 [](const fs::path& f) {
                     // The new file is made in the same directory, since a rename cannot cross
                     // from one file system to another.
                     const fs::path temp = f.parent_path() / ".page.htm.new";
                     Spit(temp, "another program's text\n");
                     return std::rename(temp.c_str(), f.c_str()) == 0;
                 },
                 DiskChange::Changed},
        DiskCase{"Deleted", [](const fs::path& f) { return fs::remove(f); }, DiskChange::Deleted},
        DiskCase{"RewrittenKeepingSizeAndTime",
                 [](const fs::path& f) { return KeepTime(f, [&] { Spit(f, Flipped()); }); },
                 DiskChange::Changed},
        DiskCase{"ReplacedByRenameKeepingSizeAndTime",
                 [](const fs::path& f) {
                     const fs::path temp = f.parent_path() / ".page.htm.new";
                     Spit(temp, Flipped());
                     // The old file's time has to be read now, as the rename below takes that file
                     // away.
                     struct stat old {};
                     if (::stat(f.c_str(), &old) != 0) return false;
                     // With UTIME_NOW the seconds beside it are ignored: the access time becomes
                     // the present, and the modification time is the old file's.
                     const struct timespec times[2] = {{0, UTIME_NOW}, old.st_mtim};
                     // The time is set while the file still has its temporary name, so page.htm
                     // goes from the old file to the finished new one in a single step.
                     return ::utimensat(AT_FDCWD, temp.c_str(), times, 0) == 0 &&
                            std::rename(temp.c_str(), f.c_str()) == 0;
                 },
                 DiskChange::Changed},
        DiskCase{"TouchedOnly",
                 [](const fs::path& f) { return ::utimensat(AT_FDCWD, f.c_str(), nullptr, 0) == 0; },
                 DiskChange::None},
        DiskCase{"WrittenBackAsItWas",
                 [](const fs::path& f) {
                     Spit(f, "for a moment");
                     Spit(f, AwkwardBytes());
                     // Shows that the loaded bytes are really back, so that None is the right
                     // answer although the file was written twice.
                     return Slurp(f) == AwkwardBytes();
                 },
                 DiskChange::None}),
    [](const ::testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });

TEST(PosixIdentify, SaysWhetherTheFileMayBeWritten) {
    ScratchDir dir("orvane-identify");
    ASSERT_FALSE(dir.Path().empty());
    const fs::path file = dir.Path() / "page.htm";
    Spit(file, "text");
    PosixFileStore store;
    FileIdentity identity;
    ASSERT_EQ(store.Identify(file, identity), FileError::None);
    // Without this first answer, the false one below could not be put down to the lock.
    EXPECT_TRUE(identity.writable);
    // Declared after the scratch directory, so it is destroyed before it.
    test::Unwritable lock(file);
    if (!lock.Works()) GTEST_SKIP() << "no way here to make a file unwritable for root";
    // The same identity is filled again, so Identify must also set writable back to false and not
    // only ever to true.
    ASSERT_EQ(store.Identify(file, identity), FileError::None);
    EXPECT_FALSE(identity.writable);
}

TEST(PosixIdentify, NamesAMissingFileOrADirectory) {
    ScratchDir dir("orvane-identify");
    ASSERT_FALSE(dir.Path().empty());
    PosixFileStore store;
    FileIdentity identity;
    EXPECT_EQ(store.Identify(dir.Path() / "none.htm", identity), FileError::NotFound);
    EXPECT_EQ(store.Identify(dir.Path(), identity), FileError::BadName);
    // The system reports an empty path as a file that does not exist. The store has to tell it
    // apart from a missing file.
    EXPECT_EQ(store.Identify("", identity), FileError::BadName);
}

}  // namespace
}  // namespace orvane
