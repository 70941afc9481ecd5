// Tests of the profile: reading and writing one setting in a profile text with every other byte kept,
// integers read as the old programs read them, and the profile file on disk.
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "framework/MemoryFileStore.h"
#include "framework/MemoryProfile.h"
#include "framework/PosixFileStore.h"
#include "framework/Profile.h"
#include "framework/ProfileFile.h"
#include "framework/ProfilePath.h"
#include "framework/ProfileText.h"
#include "tests/support/Bytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using std::nullopt;
using test::Bytes;
using test::ProcessStatusKb;
using test::ScratchDir;
using test::Slurp;
using test::Spit;

// A profile as users leave them: a comment and a key before any section, CRLF lines with one LF line
// among them, blanks around names and values, a commented-out key, junk, NUL bytes, bytes that are not
// UTF-8, a second section of the same name, and no line end at the very end.
const std::string kFixture = Bytes(
    "; Orvane settings\r\n"
    "Stray=before any section\r\n"
    "[Recent File List]\r\n"
    "File1=/home/me/www/index.htm\r\n"
    "\r\n"
    "  [ settings ]   ; the program's own\r\n"
    "  AutoInsertTags = 7  \r\n"
    "; WindowPosition=1,2\r\n"
    "junk line without equals \xff\xfe\r\n"
    "NUL\0Key=a\0b\r\n"
    "Other=\"quoted\"\r\n"
    "\r\n"
    "\r\n"
    "[Settings]\r\n"
    "WindowPosition=shadowed by the first section\r\n"
    "[Unknown]\r\n"
    "x=\xc3( not UTF-8\n"
    "last=no final newline");

// The fixture with one piece of it replaced; the piece must be there exactly once.
std::string FixtureWith(std::string_view from, std::string_view to) {
    const std::size_t at = kFixture.find(from);
    EXPECT_NE(at, std::string::npos) << "not in the fixture: " << from;
    EXPECT_EQ(kFixture.find(from, at + 1), std::string::npos) << "twice in the fixture: " << from;
    std::string text = kFixture;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Printable(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (c < 0x20 || c >= 0x7f)
            out += "\\x" + std::string{"0123456789abcdef"[c >> 4]} + "0123456789abcdef"[c & 15];
        else
            out += static_cast<char>(c);
    }
    return out;
}

// ---- Reading ----

struct FindCase {
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

TEST(ProfileText, FindsTheValueOfTheFirstMatchingSectionAndKey) {
    const FindCase cases[] = {
        {kFixture, "Settings", "AutoInsertTags", "7"},
        {kFixture, "SETTINGS", "autoINSERTtags", "7"},
        {kFixture, " settings\t", " AutoInsertTags ", "7"},
        {kFixture, "Settings", "Other", "quoted"},
        {kFixture, "recent file list", "file1", "/home/me/www/index.htm"},
        {kFixture, "Settings", Bytes("NUL\0Key"), Bytes("a\0b")},
        {kFixture, "Unknown", "x", "\xc3( not UTF-8"},
        {kFixture, "Unknown", "last", "no final newline"},
        // Commented out in the first section; the second section of that name does not count.
        {kFixture, "Settings", "WindowPosition", nullopt},
        {kFixture, "Settings", "junk line without equals \xff\xfe", nullopt},
        {kFixture, "Settings", "Stray", nullopt},
        {kFixture, "Missing", "x", nullopt},
        {kFixture, "", "Stray", nullopt},
        {"", "S", "k", nullopt},
        {"[S]\nk=1\nK=2\n", "S", "k", "1"},
        {"[S]\nk=1\n[s]\nk=2\nj=3\n", "s", "j", nullopt},
        {"k=0\n[S]\n", "S", "k", nullopt},
        {"[S\nk=1\n", "S", "k", nullopt},
        {"[S]\n[k=3\n", "S", "[k", nullopt},
        {"\t[S]junk\nk=1", "S", "k", "1"},
        {"[S]\n;k=1\n  ; k=2\nk=3\n", "S", "k", "3"},
        {"[S]\r\nk=  v v \t\r\n", "S", "k", "v v"},
        {"[S]\nk=1\r", "S", "k", "1"},
        {"[S]\nk=a=b\n", "S", "k", "a=b"},
        {"[S]\n k = \n", "S", "k", ""},
        {"[S]\nk=\"\"\n", "S", "k", ""},
        {"[S]\nk=\" a \"\n", "S", "k", " a "},
        {"[S]\nk=\"\n", "S", "k", "\""},
        {"[S]\nk=\"a\" b\n", "S", "k", "\"a\" b"},
        {"[S]\n=v\n", "S", "", nullopt},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.expected)
            << "[" << c.section << "] " << c.key << " in:\n"
            << Printable(c.text);
}

TEST(Profile, MissingFileSectionOrKeyGivesTheFallback) {
    const char* texts[] = {"", "[Other]\nAutoInsertTags=1\n", "[Settings]\nWindowPosition=1\n",
                           "AutoInsertTags=1\n[Settings]\n"};
    for (const char* text : texts) {
        const MemoryProfile profile(text);
        EXPECT_EQ(profile.GetString("Settings", "AutoInsertTags", "fallback"), "fallback") << text;
        EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", 5), 5) << text;
        EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", -1), -1) << text;
    }
    // A key that is there but empty is a value: it reads as 0, not as the fallback.
    EXPECT_EQ(MemoryProfile("[Settings]\nAutoInsertTags=\n").GetInt("Settings", "AutoInsertTags", 5), 0);
}

// The value or the fallback is cut, as a buffer of maxLength + 1 bytes held it.
TEST(Profile, ReadsIntoABoundedText) {
    struct Case {
        std::size_t valueLength;  // 0: no key, the fallback is read
        std::size_t fallbackLength;
        std::size_t maxLength;
        std::size_t expectedLength;
    };
    const Case cases[] = {
        {255, 0, kProfileTextMax, 255},
        {256, 0, kProfileTextMax, 255},
        {1000, 0, kProfileTextMax, 255},
        {1000, 0, 4096, 1000},
        {67, 0, 67, 67},
        {68, 0, 67, 67},
        {10, 0, 0, 0},
        {0, 300, kProfileTextMax, 255},
        {0, 3, kProfileTextMax, 3},
    };
    for (const Case& c : cases) {
        std::string value;
        for (std::size_t i = 0; i < c.valueLength; ++i) value += static_cast<char>('a' + i % 26);
        const std::string fallback(c.fallbackLength, 'f');
        const MemoryProfile profile(c.valueLength ? "[S]\nk=" + value + "\n" : "[S]\n");
        const std::string read = c.maxLength == kProfileTextMax
                                     ? profile.GetString("S", "k", fallback)
                                     : profile.GetString("S", "k", fallback, c.maxLength);
        const std::string& whole = c.valueLength ? value : fallback;
        EXPECT_EQ(read, whole.substr(0, c.expectedLength))
            << "value " << c.valueLength << ", fallback " << c.fallbackLength << ", bound " << c.maxLength;
    }
}

// ---- Integers ----

TEST(ParseProfileInt, ReadsTheLeadingDecimalNumberAndNeverWrapsToZero) {
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"0", 0},
        {"007", 7},
        {"12abc", 12},
        {"  -3", -3},
        {"\t 42", 42},
        {"3 4", 3},
        {"1,2,3,4,5,6,7,8,9", 1},
        {"", 0},
        {"-", 0},
        {"+5", 0},
        {"--3", 0},
        {"- 3", 0},
        {"abc", 0},
        {"0x10", 0},
        {"\n7", 0},
        {Bytes("\0"
               "7"),
         0},
        {Bytes("\x01\xff\xfe"
               "9"),
         0},
        {Bytes("5\0"
               "9"),
         5},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"4294967296", INT_MAX},
        {"18446744073709551616", INT_MAX},
        {"99999999999999999999999999999999999999", INT_MAX},
        {"-2147483647", -INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", -INT_MAX},
        {"-99999999999999999999999999999999999999", -INT_MAX},
        {std::string(300, '0') + "1", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.expected) << Printable(c.text);
}

// The whole value counts, however long, and it is read after the quotes come off.
TEST(Profile, IntegerSettingsReadStoredTextAsTheOldProgramsDid) {
    struct Case {
        std::string stored;
        int expected;
    };
    const Case cases[] = {
        {"1", 1},
        {"7", 7},
        {" 0 ", 0},
        {"\"5\"", 5},
        {"on", 0},
        {"1,2,3,4,5,6,7,8,9", 1},
        {"12abc", 12},
        {"-", 0},
        {"  -3", -3},
        {"99999999999", INT_MAX},
        {std::string(300, '0') + "7", 7},
    };
    for (const Case& c : cases) {
        const MemoryProfile profile("[Settings]\r\nAutoInsertTags=" + c.stored + "\r\n");
        EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", -1), c.expected) << Printable(c.stored);
    }
}

TEST(Profile, WritesIntegersInDecimal) {
    const int values[] = {0, 1, -1, 7, INT_MAX, INT_MIN, INT_MIN + 1};
    for (int value : values) {
        MemoryProfile profile;
        ASSERT_TRUE(profile.WriteInt("Settings", "AutoInsertTags", value));
        EXPECT_EQ(profile.Text(), "[Settings]\nAutoInsertTags=" + std::to_string(value) + "\n");
        EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", 99), value);
    }
}

// ---- Writing ----

struct SetCase {
    std::string section;
    std::string key;
    std::optional<std::string> value;
    std::string expected;
};

TEST(ProfileText, WritingOneKeyKeepsEveryOtherByte) {
    const SetCase cases[] = {
        {"Settings", "AutoInsertTags", "1",
         FixtureWith("  AutoInsertTags = 7  \r\n", "  AutoInsertTags = 1\r\n")},
        {"SETTINGS", "autoinserttags", "0",
         FixtureWith("  AutoInsertTags = 7  \r\n", "  AutoInsertTags = 0\r\n")},
        {"Settings", "Other", "plain", FixtureWith("Other=\"quoted\"\r\n", "Other=plain\r\n")},
        // A new key goes after the section's last key, before the blank lines that end it.
        {"Settings", "WindowPosition", "0,1,-1,-1,-1,-1,10,20,630,470",
         FixtureWith("Other=\"quoted\"\r\n\r\n",
                     "Other=\"quoted\"\r\nWindowPosition=0,1,-1,-1,-1,-1,10,20,630,470\r\n\r\n")},
        {"Recent File List", "File2", "/tmp/a b.htm",
         FixtureWith("index.htm\r\n\r\n", "index.htm\r\nFile2=/tmp/a b.htm\r\n\r\n")},
        {"Unknown", "last", "x", FixtureWith("last=no final newline", "last=x")},
        {"Unknown", "new", "v", kFixture + "\r\nnew=v\r\n"},
        {"Fresh", "k", "v", kFixture + "\r\n\r\n[Fresh]\r\nk=v\r\n"},
        {"Settings", "AutoInsertTags", nullopt, FixtureWith("  AutoInsertTags = 7  \r\n", "")},
        {"Unknown", "last", nullopt, FixtureWith("\nlast=no final newline", "\n")},
        {"Settings", "WindowPosition", nullopt, kFixture},
        {"Settings", "Stray", nullopt, kFixture},
        {"Fresh", "k", nullopt, kFixture},
    };
    for (const SetCase& c : cases) {
        const std::optional<std::string> written = SetProfileValue(kFixture, c.section, c.key, c.value);
        ASSERT_TRUE(written) << c.key;
        EXPECT_EQ(Printable(*written), Printable(c.expected)) << "[" << c.section << "] " << c.key;
        if (c.value) {
            EXPECT_EQ(FindProfileValue(*written, c.section, c.key), c.value) << c.key;
        }
    }
}

// Line ends of new lines follow the text's first line; lines that end without a line end are ended.
TEST(ProfileText, NewLinesFitTheText) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", "[S]\nk=v\n"},
        {"a=b", "a=b\n\n[S]\nk=v\n"},
        {"a=b\n", "a=b\n\n[S]\nk=v\n"},
        {"[T]\n\n", "[T]\n\n[S]\nk=v\n"},
        {"x\r\ny\n", "x\r\ny\n\r\n[S]\r\nk=v\r\n"},
        {"x\ny\r\n", "x\ny\r\n\n[S]\nk=v\n"},
        {"\r\n", "\r\n[S]\r\nk=v\r\n"},
        {"[S]", "[S]\nk=v\n"},
        {"[S]\n", "[S]\nk=v\n"},
        {"[S]\r\nk=1\r\n", "[S]\r\nk=v\r\n"},
        {"[S]\nk = old  \n", "[S]\nk = v\n"},
        {"[S]\nk=\t\n", "[S]\nk=\tv\n"},
        {"[S]\nk=1\r", "[S]\nk=v\r"},
        {"[S]\nj=1\r", "[S]\nj=1\r\nk=v\n"},
        {"[S]\nj=1", "[S]\nj=1\nk=v\n"},
        {"[S]\nk=1\n[S]\nk=2\n", "[S]\nk=v\n[S]\nk=2\n"},
        {"[S]\n[S]\nk=2\n", "[S]\nk=v\n[S]\nk=2\n"},
        {"[S]\n; about S\n\n[T]\n", "[S]\nk=v\n; about S\n\n[T]\n"},
        {"[S]\nj=1\n; note\n\n[T]\nk=0\n", "[S]\nj=1\nk=v\n; note\n\n[T]\nk=0\n"},
        {"k=0\n[S]\nj=1\n", "k=0\n[S]\nj=1\nk=v\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetProfileValue(c.text, "S", "k", "v").value_or("<refused>"), c.expected)
            << Printable(c.text);
}

// Removing a key removes every line of it in the section, so no shadowed line comes back as the value.
TEST(ProfileText, RemovingAKeyLeavesNoValueBehind) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"[S]\nk=1\nj=2\n", "[S]\nj=2\n"},
        {"[S]\r\nj=2\r\nk=1", "[S]\r\nj=2\r\n"},
        {"[S]\nk=1\nj=2\nK=3\n", "[S]\nj=2\n"},
        {"[S]\nk=1\n[S]\nk=2\n", "[S]\n[S]\nk=2\n"},
        {"[T]\nk=1\n", "[T]\nk=1\n"},
        {"k=1\n[S]\n", "k=1\n[S]\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        MemoryProfile profile(c.text);
        EXPECT_TRUE(profile.WriteString("S", "k", nullopt)) << Printable(c.text);
        EXPECT_EQ(profile.Text(), c.expected) << Printable(c.text);
        EXPECT_EQ(profile.GetString("S", "k", "gone"), "gone") << Printable(c.text);
    }
}

// A section written as a whole: its old keys go, every other line and section stays, and reading it
// gives exactly the new keys.
TEST(ProfileText, ReplacingASectionLeavesOnlyItsNewKeys) {
    struct Case {
        std::string text;
        std::vector<ProfileEntry> entries;
        std::string expected;
    };
    const Case cases[] = {
        {"", {{"a", "1"}, {"b", " 2"}}, "[S]\na=1\nb=\" 2\"\n"},
        {"[T]\r\nk=1\r\n", {{"a", "1"}}, "[T]\r\nk=1\r\n\r\n[S]\r\na=1\r\n"},
        {"[S]\nold=1\n; mine\nb=0\n\n[T]\nk=1\n",
         {{"a", "1"}, {"b", "2"}},
         "[S]\na=1\nb=2\n; mine\n\n[T]\nk=1\n"},
        {"[s]\nA=1\nB=2\n[S]\nc=3\n", {}, "[s]\n[S]\nc=3\n"},
        {"[S]\n=x\nk=1\n", {{"k", "1"}}, "[S]\n=x\nk=1\n"},
    };
    for (const Case& c : cases) {
        MemoryProfile profile(c.text);
        EXPECT_TRUE(profile.ReplaceSection("S", c.entries)) << Printable(c.text);
        EXPECT_EQ(Printable(profile.Text()), Printable(c.expected)) << Printable(c.text);
    }
    // A value no line can hold refuses the whole, and changes nothing.
    MemoryProfile profile("[S]\nk=1\n");
    const std::vector<ProfileEntry> bad = {{"a", "1"}, {"b", "two\nlines"}};
    EXPECT_FALSE(profile.ReplaceSection("S", bad));
    EXPECT_EQ(profile.Text(), "[S]\nk=1\n");
}

// Values the reader would trim or unquote go out in quotes and come back exactly.
TEST(Profile, AnyValueWithoutLineBreaksReadsBackExactly) {
    const std::string values[] = {
        "",    " ",   "\t",   " a",  "a ", "\ta\t", "\"",    "\"\"",         "\"a\"",        "\" a \"",
        "a\"", "\"a", "a\"b", "x=y", ";x", "[x]",   "a ; b", "\xff\xfe\x80", "C:\\w\\i.htm", "  \"  ",
    };
    for (const std::string& value : values) {
        for (const char* start : {"", "[S]\r\nk=old\r\nj=1\r\n"}) {
            MemoryProfile profile(start);
            ASSERT_TRUE(profile.WriteString("S", "k", value)) << Printable(value);
            EXPECT_EQ(profile.GetString("S", "k", "missing"), value) << Printable(profile.Text());
            EXPECT_EQ(profile.GetString("S", "j", "missing"), *start ? "1" : "missing");
        }
    }
    MemoryProfile profile;
    ASSERT_TRUE(profile.WriteString("S", "k", " a"));
    EXPECT_EQ(profile.Text(), "[S]\nk=\" a\"\n");
    ASSERT_TRUE(profile.WriteString("S", "k", "\"q\""));
    EXPECT_EQ(profile.Text(), "[S]\nk=\"\"q\"\"\n");
    ASSERT_TRUE(profile.WriteString("S", "k", "in\"side"));
    EXPECT_EQ(profile.Text(), "[S]\nk=in\"side\n");
}

// Names and values that a profile line cannot hold are refused and the text stays as it was.
TEST(Profile, RefusesWhatALineCannotHold) {
    struct Case {
        std::string section;
        std::string key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"S", "", "v"},         {"S", " \t ", "v"},        {"S", "a=b", "v"},         {"S", "=", nullopt},
        {"S", "[a", "v"},       {"S", " [a", "v"},         {"S", ";a", "v"},          {"S", "\t;a", nullopt},
        {"S", "a\nb", "v"},     {"S", "a\rb", "v"},        {"S", Bytes("a\0b"), "v"}, {"S", "k", "a\nb"},
        {"S", "k", "a\rb"},     {"S", "k", Bytes("a\0b")}, {"S", "k", "\r\n"},        {"", "k", "v"},
        {"  ", "k", "v"},       {"a]b", "k", "v"},         {"[S]", "k", "v"},         {"a\nb", "k", "v"},
        {"a\rb", "k", nullopt}, {Bytes("a\0b"), "k", "v"},
    };
    const std::string start = "[S]\nk=old\n";
    for (const Case& c : cases) {
        const std::string what = "[" + Printable(c.section) + "] " + Printable(c.key) + " = " +
                                 (c.value ? Printable(*c.value) : "(remove)");
        EXPECT_EQ(SetProfileValue(start, c.section, c.key, c.value), nullopt) << what;
        MemoryProfile profile(start);
        EXPECT_FALSE(profile.WriteString(c.section, c.key, c.value)) << what;
        EXPECT_EQ(profile.Text(), start) << what;
    }
}

// ---- A runaway file ----

// The address space in use now, from the kernel's own account.
std::size_t AddressSpaceInUse() {
    const long kb = ProcessStatusKb("VmSize");
    return kb < 0 ? 0 : std::size_t(kb) * 1024;
}

// A corrupt or runaway profile of millions of lines is read and written in the memory of the text and
// of the one copy a write makes, with nothing kept for each line: the program reads every setting of
// such a file at start-up, and memory for every line of a file of a billion line breaks ended it.
TEST(ProfileText, AFileOfMillionsOfLinesTakesNoMemoryForEachLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than the limit here allows";
#endif
    constexpr std::size_t kSize = std::size_t{32} << 20;
    const std::string line = "AutoInsertTags=1\n";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> found;  // AutoInsertTags in Settings
        std::string set, removed;          // the text with it set to 0, and without it
    };
    const std::string breaks(kSize, '\n');
    std::string keys = "[Settings]\n";
    while (keys.size() + line.size() <= kSize) keys += line;
    const std::string firstValueSet = "[Settings]\nAutoInsertTags=0";
    const Case cases[] = {
        {"line breaks", breaks, nullopt, breaks + "[Settings]\nAutoInsertTags=0\n", breaks},
        {"one key again and again", keys, "1", firstValueSet + keys.substr(firstValueSet.size()),
         "[Settings]\n"},
    };
    for (const Case& c : cases) {
        // In a child, so that the limit binds nothing else: room for the results, none for a record of
        // each of the millions of lines.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlim_t room = AddressSpaceInUse() + 3 * kSize + (std::size_t{64} << 20);
            const rlimit limit{room, room};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
            try {
                const bool right =
                    FindProfileValue(c.text, "Settings", "AutoInsertTags") == c.found &&
                    SetProfileValue(c.text, "Settings", "AutoInsertTags", "0") == c.set &&
                    SetProfileValue(c.text, "Settings", "AutoInsertTags", nullopt) == c.removed;
                ::_exit(right ? 0 : 1);
            } catch (const std::bad_alloc&) {
                ::_exit(2);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        const char* const outcomes[] = {"right", "a wrong result", "out of memory", "no limit could be set"};
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.name << ": " << outcomes[std::min(WEXITSTATUS(status), 3)];
    }
}

// ---- The profile file on disk ----

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_dir / "locked.ini", fs::perms::owner_all, ignored);
    }

    PosixFileStore m_store;
    ScratchDir m_scratch{"orvane-profile"};
    fs::path m_dir = m_scratch.Path();
};

TEST_F(ProfileFileTest, MissingFileGivesDefaultsAndAWriteCreatesItWithItsDirectory) {
    const fs::path path = m_dir / "config" / "deeper" / "orvane.ini";
    ProfileFile profile(m_store, path.string());
    EXPECT_EQ(profile.GetString("Settings", "WindowPosition", ""), "");
    EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", 0), 0);

    // Removing what is not there is no reason to make a file.
    EXPECT_TRUE(profile.WriteString("Settings", "WindowPosition", nullopt));
    EXPECT_FALSE(fs::exists(path.parent_path()));

    ASSERT_TRUE(profile.WriteInt("Settings", "AutoInsertTags", 1));
    EXPECT_EQ(Slurp(path), "[Settings]\nAutoInsertTags=1\n");
    EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", 0), 1);
}

TEST_F(ProfileFileTest, AWriteKeepsEveryOtherByteOfTheFile) {
    const fs::path path = m_dir / "orvane.ini";
    Spit(path, kFixture);
    ProfileFile profile(m_store, path.string());
    EXPECT_EQ(profile.GetInt("settings", "autoinserttags", 0), 7);
    ASSERT_TRUE(profile.WriteInt("Settings", "AutoInsertTags", 1));
    EXPECT_EQ(Printable(Slurp(path)),
              Printable(FixtureWith("  AutoInsertTags = 7  \r\n", "  AutoInsertTags = 1\r\n")));
    // The same value again changes nothing.
    ASSERT_TRUE(profile.WriteInt("Settings", "AutoInsertTags", 1));
    EXPECT_EQ(Printable(Slurp(path)),
              Printable(FixtureWith("  AutoInsertTags = 7  \r\n", "  AutoInsertTags = 1\r\n")));
}

TEST_F(ProfileFileTest, ASectionIsReplacedInOneWriteThatKeepsTheRest) {
    const fs::path path = m_dir / "orvane.ini";
    Spit(path, "[Settings]\r\nAutoInsertTags=1\r\n[List]\r\nFile1=a\r\nFile2=b\r\n");
    ProfileFile profile(m_store, path.string());
    const std::vector<ProfileEntry> entries = {{"File1", "c"}};
    ASSERT_TRUE(profile.ReplaceSection("List", entries));
    EXPECT_EQ(Slurp(path), "[Settings]\r\nAutoInsertTags=1\r\n[List]\r\nFile1=c\r\n");
}

// Another program (or the user) may change the file while this one runs: nothing of theirs is lost.
TEST_F(ProfileFileTest, ReadsAndWritesTheFileAsItIsNow) {
    const fs::path path = m_dir / "orvane.ini";
    ProfileFile profile(m_store, path.string());
    ASSERT_TRUE(profile.WriteString("Settings", "WindowPosition", "1"));
    Spit(path, "[Settings]\nWindowPosition=2\nAutoInsertTags=1\n");
    EXPECT_EQ(profile.GetString("Settings", "WindowPosition", ""), "2");
    ASSERT_TRUE(profile.WriteString("Settings", "WindowPosition", "3"));
    EXPECT_EQ(Slurp(path), "[Settings]\nWindowPosition=3\nAutoInsertTags=1\n");
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNotWrittenOver) {
    // A directory where the file should be: it exists and cannot be read, even by root.
    const fs::path path = m_dir / "orvane.ini";
    fs::create_directory(path);
    Spit(path / "inside", "kept");
    ProfileFile profile(m_store, path.string());
    EXPECT_EQ(profile.GetString("Settings", "WindowPosition", "none"), "none");
    EXPECT_FALSE(profile.WriteString("Settings", "WindowPosition", "1"));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Slurp(path / "inside"), "kept");
}

// A file its user may write but not read: as an ordinary user, since root reads whatever the bits say.
TEST_F(ProfileFileTest, AFileWithoutReadPermissionIsNotWrittenOver) {
    const fs::path path = m_dir / "locked.ini";
    Spit(path, kFixture);
    ASSERT_EQ(::chmod(m_dir.c_str(), 0711), 0);  // the user passes through, and makes nothing in it
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), test::kOrdinaryUser, test::kOrdinaryUser), 0);
    }
    fs::permissions(path, fs::perms::owner_write);
    const std::optional<int> result = test::AsOrdinaryUser([&] {
        if (std::ifstream(path).is_open()) return 3;
        ProfileFile profile(m_store, path.string());
        if (profile.GetInt("Settings", "AutoInsertTags", 0) != 0) return 1;
        return profile.WriteInt("Settings", "AutoInsertTags", 1) ? 2 : 0;
    });
    ASSERT_TRUE(result.has_value()) << "the profile could not be used as an ordinary user";
    if (*result == 3) GTEST_SKIP() << "permission bits do not stop this user from reading";
    EXPECT_NE(*result, 1) << "a file that cannot be read gave its setting";
    EXPECT_NE(*result, 2) << "a file that cannot be read was written";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Slurp(path), kFixture);
}

TEST(ProfileFile, OnlyAMissingFileMayBeWrittenAfresh) {
    struct Case {
        FileError readError;
        FileError writeError;
        int expectedAutoInsert;  // read with fallback 5
        bool expectedWritten;
        int expectedWrites;
    };
    const Case cases[] = {
        {FileError::None, FileError::None, 1, true, 1},
        {FileError::NotFound, FileError::None, 5, true, 1},
        {FileError::ReadDenied, FileError::None, 5, false, 0},
        {FileError::TooLarge, FileError::None, 5, false, 0},
        {FileError::BadName, FileError::None, 5, false, 0},
        {FileError::Other, FileError::None, 5, false, 0},
        {FileError::None, FileError::DiskFull, 1, false, 1},
        {FileError::NotFound, FileError::WriteDenied, 5, false, 1},
    };
    for (const Case& c : cases) {
        // A missing file fails before anything is read; any other failure comes after the whole
        // file was delivered.
        MemoryFileStore store;
        store.files["orvane.ini"] = "[Settings]\nAutoInsertTags=1\n";
        if (c.readError != FileError::None)
            store.readFaults["orvane.ini"] = {c.readError, c.readError != FileError::NotFound};
        if (c.writeError != FileError::None) store.writeFaults["orvane.ini"] = c.writeError;
        ProfileFile profile(store, "orvane.ini");
        EXPECT_EQ(profile.GetInt("Settings", "AutoInsertTags", 5), c.expectedAutoInsert)
            << "a failed read must not give what it read before failing";
        EXPECT_EQ(profile.WriteString("Settings", "WindowPosition", "1"), c.expectedWritten)
            << static_cast<int>(c.readError) << "/" << static_cast<int>(c.writeError);
        EXPECT_EQ(store.writes.size(), std::size_t(c.expectedWrites)) << static_cast<int>(c.readError);
    }
}

// Sets or unsets the variables for one test and puts back what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::string> names) : m_names(std::move(names)) {
        for (const std::string& name : m_names) {
            const char* value = std::getenv(name.c_str());
            m_saved.push_back(value ? std::optional<std::string>(value) : nullopt);
        }
    }
    ~ScopedEnvironment() {
        for (std::size_t i = 0; i < m_names.size(); ++i) Set(m_names[i], m_saved[i]);
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::optional<std::string>> m_saved;
};

TEST(DefaultProfilePath, FollowsTheEnvironment) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const std::string userHome = std::string(entry->pw_dir) + "/.config/orvane.ini";

    struct Case {
        std::optional<std::string> ini, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/t.ini", "/xdg", "/home/u", "/tmp/t.ini"},
        {"relative.ini", nullopt, nullopt, "relative.ini"},
        {"", "/xdg", "/home/u", "/xdg/orvane.ini"},
        {nullopt, "/xdg/", "/home/u", "/xdg/orvane.ini"},
        {nullopt, "relative/dir", "/home/u", "/home/u/.config/orvane.ini"},
        {nullopt, "", "/home/u", "/home/u/.config/orvane.ini"},
        {nullopt, nullopt, "/home/u", "/home/u/.config/orvane.ini"},
        {nullopt, nullopt, "/home/u/", "/home/u/.config/orvane.ini"},
        {nullopt, nullopt, nullopt, userHome},
        {nullopt, nullopt, "", userHome},
        {nullopt, nullopt, "relative", userHome},
    };
    const ScopedEnvironment restore({"ORVANE_INI", "XDG_CONFIG_HOME", "HOME"});
    for (const Case& c : cases) {
        ScopedEnvironment::Set("ORVANE_INI", c.ini);
        ScopedEnvironment::Set("XDG_CONFIG_HOME", c.xdg);
        ScopedEnvironment::Set("HOME", c.home);
        EXPECT_EQ(DefaultProfilePath(), c.expected)
            << "ORVANE_INI=" << c.ini.value_or("(unset)") << " XDG_CONFIG_HOME=" << c.xdg.value_or("(unset)")
            << " HOME=" << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace orvane
