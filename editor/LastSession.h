// The documents open when a run ends, kept in the profile so that the next start can reopen them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class TextModel;

namespace orvane {

class Profile;

// One document of a session: its file, the caret's position (a byte offset) and the line at the top
// of its window (a line of the text, counted from 0, whatever wrapping shows of it).
struct SessionDocument {
    std::string path;
    std::size_t caret = 0;
    std::size_t topLine = 0;

    bool operator==(const SessionDocument&) const = default;
};

// The documents in window order, and which of them was active.
struct LastSession {
    std::vector<SessionDocument> documents;
    std::size_t active = 0;  // an index into documents

    bool operator==(const LastSession&) const = default;
};

// The session kept in the profile: File1, File2, ... up to the first number with no file, each
// file once (at its first place); a missing or negative caret or top line reads as 0, and an active
// number that names no document as the last one.
LastSession ReadLastSession(const Profile& profile);

// Replaces the session kept in the profile with this one, so that reading it gives exactly these
// documents: documents without a file (untitled ones), files listed before and files whose name no
// profile line can hold are left out, and the keys of a longer session kept before are removed.
// A key that already holds its value is not written again. False when the profile refused a key.
bool WriteLastSession(Profile& profile, const LastSession& session);

// What a session keeps of a document: its file, its caret and the first line on its screen.
SessionDocument SessionDocumentOf(std::string path, const TextModel& text);

// Puts a reopened document's caret and first line back, each held to the text as it is now (a file
// may have shrunk since), the caret on the start of a character and nothing selected.
void RestoreSessionPosition(TextModel& text, const SessionDocument& document);

// The one message that names every file of the session that could not be reopened, one a line.
std::string SessionFilesMissingMessage(std::span<const std::string> paths);

}  // namespace orvane
