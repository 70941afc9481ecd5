// An application's desktop entry: the keys of its main group, what it is, and its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// A value type parsed from the text of a ".desktop" file; it owns the keys of the file's
// [Desktop Entry] group (localized keys such as Name[de] are kept under their full names).
class DesktopEntry {
public:
    // The entry in `text`, or nothing when the text has no [Desktop Entry] group.
    static std::optional<DesktopEntry> Parse(std::string_view text);

    // The value of `key` with the string escapes (\s \n \t \r \\) undone; empty when absent.
    std::string Value(std::string_view key) const;
    // The items of a list value such as Categories ("a;b;"), "\;" kept as ";".
    std::vector<std::string> List(std::string_view key) const;
    bool Flag(std::string_view key) const { return Value(key) == "true"; }

    // An application (not a link, not hidden) whose categories name it a web browser.
    bool IsWebBrowser() const;

    // The Exec line split into the program and its arguments, for opening one file given both as
    // `url` and as a local `path`: %u and %U become the URL, %f and %F the path, %i the icon option,
    // %c the name, %k `entryPath`, %% a percent sign; the deprecated codes are dropped. A line that
    // names no file is given the path as its last argument, so that the browser opens the file
    // rather than its home page. Empty when there is no Exec line or its quoting is broken.
    std::vector<std::string> Command(std::string_view url, std::string_view path,
                                     std::string_view entryPath) const;

private:
    std::vector<std::pair<std::string, std::string>> m_keys;  // in file order, values as written
};

}  // namespace orvane
