// Fuzz target: the profile file's text rules. Any bytes read without harm; a setting written reads
// back as written and writing it again changes nothing; every other setting keeps its value and
// every line that is not the setting's own is kept byte for byte; the file on disk and the profile
// in memory agree.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/MemoryFileStore.h"
#include "framework/MemoryProfile.h"
#include "framework/ProfileFile.h"
#include "framework/ProfileText.h"
#include "fuzz/FuzzSupport.h"

using namespace orvane;

namespace {

// A name without its surrounding blanks, in ASCII lower case: how sections and keys are compared.
std::string Folded(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The text's lines, each with its line end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// What a line names, roughly: the text between '[' and ']' for a header, the text before '=' for
// anything else. Only used to pick names to ask for and lines to look after, so it need not agree
// with the profile's own reading in every detail.
struct LineName {
    bool header = false;
    std::string_view name;
};

LineName NameOf(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        return {true, line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)};
    }
    return {false, line.substr(0, line.find('='))};
}

struct Setting {
    std::string section, key;
};

// Every section and key name the text holds, each key under the header before it, at most 12.
std::vector<Setting> SettingsIn(std::string_view text) {
    std::vector<Setting> settings;
    std::string section;
    for (const std::string_view line : LinesOf(text)) {
        const LineName named = NameOf(line);
        if (named.header)
            section = std::string(named.name);
        else if (named.name.size() < line.size())
            settings.push_back({section, std::string(named.name)});
        if (settings.size() == 12) break;
    }
    return settings;
}

// Whether every line of `before` except lines of key `key` is in `after`, in the same order and
// byte for byte; a last line without a line end may have got one.
bool KeepsOtherLines(std::string_view before, std::string_view after, std::string_view key) {
    const std::vector<std::string_view> old = LinesOf(before), now = LinesOf(after);
    const std::string folded = Folded(key);
    std::size_t at = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const LineName named = NameOf(old[i]);
        if (!named.header && named.name.size() < old[i].size() && Folded(named.name) == folded) continue;
        const bool last = i + 1 == old.size();
        while (at < now.size() && now[at] != old[i] && !(last && now[at].substr(0, old[i].size()) == old[i]))
            ++at;
        if (at == now.size()) return false;
        ++at;
    }
    return true;
}

// No stored value can hold a line break, so this fallback comes back only for a missing setting.
constexpr std::string_view kMissing = "\n";

std::optional<std::string> Read(std::string_view text, const Setting& s) {
    MemoryProfile profile{std::string(text)};
    const std::string value = profile.GetString(s.section, s.key, kMissing, std::string::npos);
    if (value == kMissing) return std::nullopt;
    FUZZ_CHECK(FindProfileValue(text, s.section, s.key) == value);
    return value;
}

// One write, to the memory profile and the file alike, with everything it must keep.
void CheckWrite(MemoryProfile& memory, ProfileFile& file, MemoryFileStore& store, const Setting& setting,
                std::optional<std::string_view> value) {
    const std::string before = memory.Text();
    const bool written = memory.WriteString(setting.section, setting.key, value);
    FUZZ_CHECK(file.WriteString(setting.section, setting.key, value) == written);
    FUZZ_CHECK(store.Text(file.Path()) == memory.Text());
    const std::string& after = memory.Text();
    if (!written) {
        FUZZ_CHECK(after == before);
        return;
    }

    // The setting reads back as written, from memory and from the file.
    const std::optional<std::string> read = Read(after, setting);
    FUZZ_CHECK(read == (value ? std::optional<std::string>(*value) : std::nullopt));
    FUZZ_CHECK(file.GetString(setting.section, setting.key, kMissing, std::string::npos) ==
               (value ? std::string(*value) : std::string(kMissing)));
    // Writing it again changes nothing.
    FUZZ_CHECK(SetProfileValue(after, setting.section, setting.key, value) == after);

    // Every other setting keeps its value, and every other line is kept.
    for (const Setting& other : SettingsIn(before)) {
        if (Folded(other.section) == Folded(setting.section) && Folded(other.key) == Folded(setting.key))
            continue;
        FUZZ_CHECK(Read(after, other) == Read(before, other));
    }
    FUZZ_CHECK(KeepsOtherLines(before, after, setting.key));
}

}  // namespace

// Input: pieces split at kPieceSeparator: the file's text, then writes of three pieces each:
// section, key and value, where a value starting with '\x02' removes the key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> pieces =
        fuzz::SplitPieces(fuzz::AsText(data, size), fuzz::kPieceSeparator);
    const std::string_view text = pieces.front();

    // Reading any text, into any bound, never goes past the bound and gives a prefix of the value.
    for (const Setting& setting : SettingsIn(text)) {
        const std::optional<std::string> value = Read(text, setting);
        MemoryProfile profile{std::string(text)};
        for (const std::size_t bound : {std::size_t{0}, std::size_t{1}, std::size_t{5}, kProfileTextMax}) {
            const std::string cut = profile.GetString(setting.section, setting.key, "fallback", bound);
            const std::string whole = value.value_or("fallback");
            FUZZ_CHECK(cut == whole.substr(0, bound));
        }
        (void)profile.GetInt(setting.section, setting.key, 7);
    }

    // Read back in small pieces, so that pieces split lines and line ends.
    MemoryFileStore store;
    store.pieceSize = 7;
    if (!text.empty()) store.files["orvane.ini"] = std::string(text);
    ProfileFile file(store, "orvane.ini");
    MemoryProfile memory{std::string(text)};

    // Read, write back, read: what was read stays, and the text is kept.
    for (const Setting& setting : SettingsIn(text))
        if (const std::optional<std::string> value = Read(memory.Text(), setting))
            CheckWrite(memory, file, store, setting, *value);

    for (std::size_t i = 1; i + 1 < pieces.size(); i += 3) {
        const Setting setting{std::string(pieces[i]), std::string(pieces[i + 1])};
        const std::string_view value = i + 2 < pieces.size() ? pieces[i + 2] : std::string_view();
        if (!value.empty() && value.front() == '\x02')
            CheckWrite(memory, file, store, setting, std::nullopt);
        else
            CheckWrite(memory, file, store, setting, value);
    }

    // Every int written reads back as itself: the number is the last piece's first bytes.
    if (pieces.size() > 2) {
        int number = 0;
        std::memcpy(&number, pieces.back().data(), std::min(pieces.back().size(), sizeof number));
        if (memory.WriteInt(pieces[1], pieces[2], number))
            FUZZ_CHECK(memory.GetInt(pieces[1], pieces[2], number ^ 1) == number);
    }
    return 0;
}
