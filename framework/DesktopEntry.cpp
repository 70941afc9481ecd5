// Desktop entries: the [Desktop Entry] group's keys, and the Exec line as a program's arguments.
#include "framework/DesktopEntry.h"

#include <algorithm>

namespace orvane {
namespace {

// Turns the text of a desktop entry into key and value pairs, then answers questions from them.
// Parse stores values as written; escapes are undone only when a value is asked for, since List
// must split at ";" while "\;" is still marked. Command applies the Exec quoting to the text left
// after that first unescaping, and feeds it to an ExecLine, which gathers the characters into
// arguments. A missing key reads as an empty string, the same as a key with an empty value.
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The string escapes of a value; any other backslash stays, for the Exec line's own quoting.
std::string Unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                out += '\\';
                out += value[i];
        }
    }
    return out;
}

// Newline counts because Value turns a written \n into a real one before the Exec line is split.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The arguments of one Exec line as they are built, character by character.
class ExecLine {
public:
    void Add(char c) {
        m_current += c;
        m_started = true;
    }
    void Add(std::string_view text) {
        // An empty expansion starts no argument: a bare %c in an entry without a Name vanishes
        // instead of passing "".
        if (text.empty()) return;
        m_current += text;
        m_started = true;
    }
    // An argument of its own, which ends any being built.
    void AddWhole(std::string_view text) {
        End();
        m_args.emplace_back(text);
    }
    // Called at each quote mark, so that "" on the Exec line still yields an argument, an empty
    // one.
    void StartEmpty() { m_started = true; }
    bool Building() const { return m_started; }
    void End() {
        if (m_started) m_args.push_back(std::move(m_current));
        // A moved-from string has no specified content, so it is cleared before the next argument
        // is built in it.
        m_current.clear();
        m_started = false;
    }
    std::vector<std::string> Take() {
        // The last argument usually has no blank after it to end it.
        End();
        return std::move(m_args);
    }

private:
    std::vector<std::string> m_args;
    std::string m_current;
    // Kept apart from m_current being empty, which cannot tell an empty quoted argument from no
    // argument at all.
    bool m_started = false;
};

}  // namespace

std::optional<DesktopEntry> DesktopEntry::Parse(std::string_view text) {
    DesktopEntry entry;
    bool found = false, inside = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a newline the rest of the text was the last line, and emptying the view ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Only the first such group counts; the keys of any later group are not the entry's.
            if (found && inside) break;
            inside = line == "[Desktop Entry]";
            found = found || inside;
            continue;
        }
        const auto equals = line.find('=');
        // Keys before the main group and lines without "=" are skipped, not treated as errors.
        if (!inside || equals == std::string_view::npos) continue;
        const std::string key(Trimmed(line.substr(0, equals)));
        const auto known = std::find_if(entry.m_keys.begin(), entry.m_keys.end(),
                                        [&key](const auto& pair) { return pair.first == key; });
        // The first of several equal keys wins. The value is copied into a string here, so the
        // entry does not depend on the caller's text afterwards.
        if (known == entry.m_keys.end()) entry.m_keys.emplace_back(key, Trimmed(line.substr(equals + 1)));
    }
    if (!found) return std::nullopt;
    return entry;
}

std::string DesktopEntry::Value(std::string_view key) const {
    for (const auto& [name, value] : m_keys)
        if (name == key) return Unescaped(value);
    return {};
}

std::vector<std::string> DesktopEntry::List(std::string_view key) const {
    std::vector<std::string> items;
    for (const auto& [name, value] : m_keys) {
        if (name != key) continue;
        std::string item;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Only "\;" is resolved while splitting; other escapes wait for Unescaped on the
            // finished item. So "a\;b;c;" gives "a;b" and "c".
            if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == ';') {
                item += value[++i];
            } else if (value[i] == ';') {
                items.push_back(Unescaped(item));
                item.clear();
            } else {
                item += value[i];
            }
        }
        // A closing ";" leaves nothing behind it and adds no item, while an empty item between two
        // separators, as in "a;;b", is kept.
        if (!item.empty()) items.push_back(Unescaped(item));
        break;
    }
    return items;
}

bool DesktopEntry::IsWebBrowser() const {
    const std::vector<std::string> categories = List("Categories");
    return Value("Type") == "Application" && !Flag("Hidden") &&
           std::find(categories.begin(), categories.end(), "WebBrowser") != categories.end();
}

std::vector<std::string> DesktopEntry::Command(std::string_view url, std::string_view path,
                                               std::string_view entryPath) const {
    const std::string exec = Value("Exec");
    ExecLine line;
    bool quoted = false, namesFile = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Second layer of escapes, within quotes only. A file's "\\$x" in quotes comes out of
        // Value as "\$x", and here becomes $x without the quotes.
        if (quoted && c == '\\' && i + 1 < exec.size() &&
            std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
            line.Add(exec[++i]);
        } else if (c == '"') {
            // Quotes only switch the mode and do not end an argument, so a"b c"d is the single
            // argument ab cd.
            quoted = !quoted;
            line.StartEmpty();
        } else if (!quoted && IsBlank(c)) {
            line.End();
        } else if (c != '%') {
            // Percent codes are handled inside quotes as well, since the quoted flag is not asked
            // about from here on. A "%" that ends the line adds nothing.
            line.Add(c);
        } else if (i + 1 < exec.size()) {
            const char code = exec[++i];
            // True when the code is a whole argument by itself. An opening quote has already
            // started one, so a quoted "%i" is not alone.
            const bool alone = !line.Building() && (i + 1 == exec.size() || IsBlank(exec[i + 1]));
            switch (code) {
                case '%':
                    line.Add('%');
                    break;
                case 'u':
                case 'U':
                    line.Add(url);
                    // Set even when the URL is empty, so the path is not appended as well.
                    namesFile = true;
                    break;
                case 'f':
                case 'F':
                    line.Add(path);
                    namesFile = true;
                    break;
                case 'c':
                    line.Add(Value("Name"));
                    break;
                case 'k':
                    line.Add(entryPath);
                    break;
                case 'i':
                    // The icon needs two arguments of its own and cannot be joined to other text.
                    // With Icon=web, "app %i %u" gives app, --icon, web and the URL; "x%i" gives
                    // just x.
                    if (alone && !Value("Icon").empty()) {
                        line.AddWhole("--icon");
                        line.AddWhole(Value("Icon"));
                    }
                    break;
                default:
                    break;  // the deprecated codes, and any unknown one, stand for nothing
            }
        }
    }
    if (quoted) return {};
    std::vector<std::string> args = line.Take();
    // Without a program there is nothing to hand the path to, so an empty list stays empty.
    if (!args.empty() && !namesFile) args.emplace_back(path);
    return args;
}

}  // namespace orvane
