// Tests of desktop entries: which entries are web browsers, the Exec line as a program's arguments,
// and finding an entry by its id in the data directories.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/ApplicationDirectories.h"
#include "framework/DesktopEntry.h"
#include "tests/support/ScratchDir.h"

namespace orvane {
namespace {

using Args = std::vector<std::string>;

// kUrl and kPath name the same file in two forms. The blank is %20 in the URL and a plain space in
// the path, so an expected argument shows which of the two was put in.
constexpr char kUrl[] = "file:///w/my%20site/a.htm";
constexpr char kPath[] = "/w/my site/a.htm";

// A failed parse is reported with its text, and the test goes on with an entry that has only an
// empty main group. The argument of value_or is evaluated on success too, so this helper depends
// on the bare "[Desktop Entry]" header being accepted by Parse.
DesktopEntry Entry(const std::string& text) {
    std::optional<DesktopEntry> entry = DesktopEntry::Parse(text);
    EXPECT_TRUE(entry.has_value()) << text;
    return entry.value_or(*DesktopEntry::Parse("[Desktop Entry]\n"));
}

struct BrowserCase {
    const char* what;
    const char* text;
    bool browser;
};

// The category must match as a whole item of the semicolon list, and the type, the Hidden key and
// the group can each still rule the entry out. The MIME types an entry opens do not make it a
// browser.
TEST(DesktopEntry, OnlyAnApplicationInTheWebBrowserCategoryIsABrowser) {
    const BrowserCase cases[] = {
        {"a browser", "[Desktop Entry]\nType=Application\nCategories=Network;WebBrowser;\nExec=b %u\n", true},
        {"the last category, no final semicolon",
         "[Desktop Entry]\nType=Application\nCategories=Network;WebBrowser\n", true},
        {"blanks around the equals sign",
         "[Desktop Entry]\r\nType = Application\r\nCategories = WebBrowser;\r\n", true},
        {"an HTML editor that opens text/html and https",
         "[Desktop Entry]\nType=Application\nCategories=Development;WebDevelopment;TextEditor;\n"
         "MimeType=text/html;x-scheme-handler/https;\n",
         false},
        {"a category that only contains the word",
         "[Desktop Entry]\nType=Application\nCategories=WebBrowserTools;\n", false},
        {"a link, not an application", "[Desktop Entry]\nType=Link\nCategories=WebBrowser;\n", false},
        {"a hidden (deleted) entry",
         "[Desktop Entry]\nType=Application\nCategories=WebBrowser;\nHidden=true\n", false},
        {"the category in another group only",
         "[Desktop Entry]\nType=Application\nCategories=Office;\n[Desktop Action "
         "new]\nCategories=WebBrowser;\n",
         false},
    };
    // EXPECT rather than ASSERT, so that one wrong case does not hide the ones after it.
    for (const BrowserCase& c : cases) EXPECT_EQ(Entry(c.text).IsWebBrowser(), c.browser) << c.what;
}

TEST(DesktopEntry, TextWithoutTheMainGroupIsNoEntry) {
    // Here the key comes before any group header. In the next line there is a group, but not the
    // main one.
    EXPECT_FALSE(DesktopEntry::Parse("Exec=x\n").has_value());
    EXPECT_FALSE(DesktopEntry::Parse("[Desktop Action new]\nExec=x\n").has_value());
    EXPECT_EQ(Entry("# a comment\n[Desktop Entry]\nName=A\nName=B\n").Value("Name"), "A")
        << "the first of a repeated key";
}

// exec is put after "Exec=" without change. args is the whole expected list, with the program
// itself first.
struct ExecCase {
    const char* exec;  // as written in the file
    Args args;
};

// %u and %U take the URL, %f and %F the path. A line with none of these gets the path as an added
// last argument. A code inside a word stays in that word, as in --url=%u, and the codes that give
// nothing leave no empty argument behind, while a written "" is kept as one.
TEST(DesktopEntry, TheExecLineBecomesTheProgramAndItsArguments) {
    // The literals pass through C++ escaping before the entry sees them. "\\\\$HOME" is \\$HOME in
    // the file, \$HOME once the string escapes are undone, and $HOME once the quoting is.
    const ExecCase cases[] = {
        {"browser %u", {"browser", kUrl}},
        {"browser %U", {"browser", kUrl}},
        {"/opt/b/browser --new-window %f", {"/opt/b/browser", "--new-window", kPath}},
        {"browser %F", {"browser", kPath}},
        {"browser", {"browser", kPath}},
        {"browser --private-window", {"browser", "--private-window", kPath}},
        {"\"/opt/my browser/run\" \"--profile=a b\" %u", {"/opt/my browser/run", "--profile=a b", kUrl}},
        {"browser --url=%u", {"browser", "--url=" + std::string(kUrl)}},
        {"browser \"\" %u", {"browser", "", kUrl}},
        {"browser   \t%u  ", {"browser", kUrl}},
        {"browser 100%% %u", {"browser", "100%", kUrl}},
        {"browser %i %c %u", {"browser", "--icon", "web-icon", "Web", kUrl}},
        {"browser %k %u", {"browser", "/apps/web.desktop", kUrl}},
        {"browser %d %D %n %N %v %m %u", {"browser", kUrl}},
        // The string escapes first, then the quoting: \\\\ in the file is one backslash in the argument.
        {"browser \"a\\\\\\\\b\" \"\\\\$HOME\" \"say \\\\\"hi\\\\\"\" %u",
         {"browser", "a\\b", "$HOME", "say \"hi\"", kUrl}},
        // Nothing in the line is a shell's: no variables, no command substitution, no separators.
        {"browser $HOME `id`;x %u", {"browser", "$HOME", "`id`;x", kUrl}},
    };
    for (const ExecCase& c : cases) {
        // Name and Icon are there for the %c and %i cases. %i becomes two arguments, --icon and
        // the icon's name.
        const DesktopEntry entry =
            Entry(std::string("[Desktop Entry]\nName=Web\nIcon=web-icon\nExec=") + c.exec + "\n");
        EXPECT_EQ(entry.Command(kUrl, kPath, "/apps/web.desktop"), c.args) << c.exec;
    }
}

// An unclosed quote, an empty value and a missing key all give an empty list, which is how Command
// says that there is nothing to run.
TEST(DesktopEntry, ABrokenOrMissingExecLineIsNoCommand) {
    for (const char* text :
         {"[Desktop Entry]\nExec=\"browser %u\n", "[Desktop Entry]\nExec=\n", "[Desktop Entry]\n"})
        EXPECT_EQ(Entry(text).Command(kUrl, kPath, "/e.desktop"), Args{}) << text;
}

TEST(DesktopEntry, AUrlWithQuotesBlanksOrASemicolonIsOneArgument) {
    // A URL that holds quotes, blanks or a semicolon is one argument, exactly as given.
    const std::string url = "file:///w/a%22b;%20c.htm";
    // The URL goes in still encoded: its %22 and %20 are not turned back into a quote and a blank.
    EXPECT_EQ(Entry("[Desktop Entry]\nExec=browser %u\n").Command(url, "/w/a\"b; c.htm", "/e.desktop"),
              (Args{"browser", url}));
    // The path holds a real quote, blank and semicolon. None of them may split the argument or
    // open a quoted part, as they would if the path were put into the line before it was split.
    EXPECT_EQ(Entry("[Desktop Entry]\nExec=browser %f\n").Command(url, "/w/a\"b; c.htm", "/e.desktop"),
              (Args{"browser", "/w/a\"b; c.htm"}));
}

// The parent folders are made first because an output stream does not create them. The stream is a
// temporary, closed at the end of its statement, so the text is in the file when the function
// returns.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(ApplicationDirectories, FindsAnEntryInTheFirstDirectoryThatHasIt) {
    test::ScratchDir dir("orvane-apps");
    // With an empty path the files below would be written relative to the working directory.
    ASSERT_FALSE(dir.Path().empty());
    const std::string home = (dir.Path() / "home").string(), system = (dir.Path() / "system").string();
    Write(dir.Path() / "home/applications/web.desktop", "[Desktop Entry]\nName=Own\n");
    Write(dir.Path() / "system/applications/web.desktop", "[Desktop Entry]\nName=System\n");
    Write(dir.Path() / "system/applications/other.desktop", "[Desktop Entry]\nName=Other\n");
    Write(dir.Path() / "system/applications/kde4/konqueror.desktop", "[Desktop Entry]\nName=Konqueror\n");
    Write(dir.Path() / "system/applications/broken.desktop", "Name=Broken\n");
    // The order of the list is the order of the search, so home goes before system.
    const ApplicationDirectories directories({home, system});

    EXPECT_EQ(directories.Find("web.desktop"), home + "/applications/web.desktop");
    EXPECT_EQ(directories.Load("web.desktop")->entry.Value("Name"), "Own");
    EXPECT_EQ(directories.Load("other.desktop")->entry.Value("Name"), "Other");
    EXPECT_EQ(directories.Find("kde4-konqueror.desktop"), system + "/applications/kde4/konqueror.desktop")
        << "a dash of the id may be a subfolder";
    EXPECT_FALSE(directories.Load("missing.desktop").has_value());
    // The file is there, but its text has no main group, so it gives no entry.
    EXPECT_FALSE(directories.Load("broken.desktop").has_value());
    // Seen from home/applications this path leads to a file that exists, so the empty answer must
    // come from the form of the id and not from a missing file.
    EXPECT_EQ(directories.Find("../applications/web.desktop"), "") << "an id is a name, not a path";
    EXPECT_EQ(directories.Find(""), "");
}

}  // namespace
}  // namespace orvane
