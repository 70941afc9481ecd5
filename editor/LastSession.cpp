// The last session in the profile, and the position of each of its documents.
#include "editor/LastSession.h"

#include <algorithm>
#include <string_view>

#include "editor/FileMessages.h"
#include "editor/TextModel.h"
#include "framework/Profile.h"
#include "resources/ProfileKeys.h"
#include "resources/Strings.h"

namespace orvane {
namespace {

// Paths are longer than ordinary settings; a path longer than this is no file the system can open.
constexpr std::size_t kPathMax = 4096;

std::string Key(std::string_view prefix, std::size_t number) {
    return std::string(prefix) + std::to_string(number);
}

// The sign is tested before the cast, since -1 would turn into a huge std::size_t.
std::size_t ReadCount(const Profile& profile, std::string_view key) {
    const int value = profile.GetInt(kLastSessionSection, key, 0);
    return value > 0 ? static_cast<std::size_t>(value) : 0;
}

// A path a profile line holds and gives back unchanged.
bool Storable(std::string_view path) {
    // The length 3 is given because a plain literal would end at its "\0", and paths holding a
    // zero byte would pass.
    return !path.empty() && path.size() <= kPathMax &&
           path.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

LastSession ReadLastSession(const Profile& profile) {
    LastSession session;
    // 0 stands for no stored number and matches none below, since those start at 1.
    const std::size_t activeStored = ReadCount(profile, kSessionActiveKey);
    std::size_t activeNumber = 0;  // from 1 among the documents read; 0 for none
    for (std::size_t number = 1;; ++number) {
        std::string path = profile.GetString(kLastSessionSection, Key(kSessionFileKey, number), "", kPathMax);
        if (path.empty()) break;
        const bool listed =
            std::ranges::any_of(session.documents, [&](const SessionDocument& d) { return d.path == path; });
        if (listed) continue;
        // Skipped repeats make stored numbers and places differ, so the active number is
        // translated here, before the document is added. With files a, a, b stored and 3 active, b
        // gets activeNumber 2 and so index 1. Were 2 active, the repeat is skipped, activeNumber
        // stays 0 and the last document is taken.
        if (number == activeStored) activeNumber = session.documents.size() + 1;
        session.documents.push_back({std::move(path), ReadCount(profile, Key(kSessionCaretKey, number)),
                                     ReadCount(profile, Key(kSessionTopKey, number))});
    }
    if (activeNumber)
        session.active = activeNumber - 1;
    else if (!session.documents.empty())
        session.active = session.documents.size() - 1;
    return session;
}

bool WriteLastSession(Profile& profile, const LastSession& session) {
    std::vector<ProfileEntry> entries;
    // Views into session.documents, which stays unchanged during the call.
    std::vector<std::string_view> written;
    std::size_t activeNumber = 0;
    for (std::size_t i = 0; i < session.documents.size(); ++i) {
        const SessionDocument& document = session.documents[i];
        if (!Storable(document.path) || std::ranges::find(written, document.path) != written.end()) continue;
        written.push_back(document.path);
        // Counts the documents written, not their indexes, because ReadLastSession stops at the
        // first gap. With an untitled document, a and b, and active 2, b gets number 2.
        const std::size_t number = written.size();
        if (i == session.active) activeNumber = number;
        entries.push_back({Key(kSessionFileKey, number), document.path});
        entries.push_back({Key(kSessionCaretKey, number), std::to_string(document.caret)});
        entries.push_back({Key(kSessionTopKey, number), std::to_string(document.topLine)});
    }
    // When the active document was left out there is no such key, and reading picks the last
    // document.
    if (activeNumber) entries.push_back({std::string(kSessionActiveKey), std::to_string(activeNumber)});
    return profile.ReplaceSection(kLastSessionSection, entries);
}

SessionDocument SessionDocumentOf(std::string path, const TextModel& text) {
    return {std::move(path), text.CaretPosition(), text.TopLine()};
}

void RestoreSessionPosition(TextModel& text, const SessionDocument& document) {
    const std::size_t length = text.Length();
    std::size_t caret = std::min(document.caret, length);
    // Inside a character or between CR and LF, the caret goes to the end of that character.
    if (caret > 0 && caret < length) caret = text.PositionAfter(text.PositionBefore(caret));
    text.SetSelection(caret, caret, true);
    // Comes after the selection, so the stored top line has the last word on the scroll position.
    // With 20 lines left, a stored 500 becomes 19; the subtraction relies on LineCount being at
    // least 1.
    text.ScrollLineToTop(std::min(document.topLine, text.LineCount() - 1));
}

// An empty span still gives a message, so the caller decides whether there is anything to tell.
std::string SessionFilesMissingMessage(std::span<const std::string> paths) {
    std::string list;
    for (const std::string& path : paths) {
        if (!list.empty()) list += '\n';
        list += path;
    }
    return FormatMessage1(LoadString(IDS_SESSION_FILES_MISSING), list);
}

}  // namespace orvane
