// The string table: window titles, status-bar prompts and idle text, indicator texts, document string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane {

inline constexpr unsigned IDS_MAINFRAME = 2;        // main window title, "Orvane"
inline constexpr unsigned IDS_HTMLTYPE = 3;         // the document string
inline constexpr unsigned IDS_APP_TITLE = 57344;    // "Orvane"
inline constexpr unsigned IDS_IDLEMESSAGE = 57345;  // idle text of the message pane
inline constexpr unsigned IDS_HELPMODEMESSAGE = 57346;
inline constexpr unsigned IDS_INDICATOR_CAPS = 59137;
inline constexpr unsigned IDS_INDICATOR_NUM = 59138;
inline constexpr unsigned IDS_INDICATOR_SCRL = 59139;

// Prompts of the document windows' system-menu commands and of the listed windows.
inline constexpr unsigned IDS_SC_SIZE = 0xEF00;
inline constexpr unsigned IDS_SC_MOVE = 0xEF01;
inline constexpr unsigned IDS_SC_MINIMIZE = 0xEF02;
inline constexpr unsigned IDS_SC_MAXIMIZE = 0xEF03;
inline constexpr unsigned IDS_SC_NEXTWINDOW = 0xEF04;
inline constexpr unsigned IDS_SC_PREVWINDOW = 0xEF05;
inline constexpr unsigned IDS_SC_CLOSE = 0xEF06;
inline constexpr unsigned IDS_SC_RESTORE = 0xEF12;
inline constexpr unsigned IDS_SC_TASKLIST = 0xEF13;
inline constexpr unsigned IDS_MDICHILD = 0xEF1F;  // "Activate this window"

// The file messages of the document manager; "%1" stands for the file name or document title.
inline constexpr unsigned IDS_INVALID_FILENAME = 61700;
inline constexpr unsigned IDS_FAILED_TO_OPEN_DOC = 61701;
inline constexpr unsigned IDS_FAILED_TO_SAVE_DOC = 61702;
inline constexpr unsigned IDS_ASK_TO_SAVE = 61703;
inline constexpr unsigned IDS_FAILED_TO_CREATE_DOC = 61704;
inline constexpr unsigned IDS_FILE_TOO_LARGE = 61705;
inline constexpr unsigned IDS_BAD_FORMAT = 61706;
inline constexpr unsigned IDS_FILE_NOT_FOUND = 61707;
inline constexpr unsigned IDS_DISK_FULL = 61708;
inline constexpr unsigned IDS_FILE_SHARING_READ = 61709;   // opened by someone else
inline constexpr unsigned IDS_FILE_SHARING_WRITE = 61710;  // read-only or opened by someone else
inline constexpr unsigned IDS_GENERIC_READ = 61711;
inline constexpr unsigned IDS_GENERIC_WRITE = 61712;

// The document manager's file dialogs: their titles and the filter offered after the document's own.
inline constexpr unsigned IDS_OPENFILE = 61740;   // "File Open"
inline constexpr unsigned IDS_SAVEFILE = 61741;   // "File Save As"
inline constexpr unsigned IDS_ALLFILTER = 61742;  // "All Files (*.*)"

// Texts of the additions beyond the specified program: the encoding a document window's tooltip
// names, and the message of a preview no browser could show ("%1" the document's title).
inline constexpr unsigned IDS_ENCODING_UTF8 = 62200;
inline constexpr unsigned IDS_ENCODING_8BIT = 62201;
inline constexpr unsigned IDS_PREVIEW_NO_BROWSER = 62202;
// What a search reports in its dialog or in the message pane: "%1" the text looked for, the reason
// a regular expression was refused, or the number of replacements.
inline constexpr unsigned IDS_FIND_NOT_FOUND = 62203;
inline constexpr unsigned IDS_FIND_WRAPPED_TO_START = 62204;
inline constexpr unsigned IDS_FIND_WRAPPED_TO_END = 62205;
inline constexpr unsigned IDS_FIND_INVALID_PATTERN = 62206;
inline constexpr unsigned IDS_REPLACED_ONE = 62207;
inline constexpr unsigned IDS_REPLACED_MANY = 62208;
// The line-ending kind a document window's tooltip names.
inline constexpr unsigned IDS_LINE_ENDINGS_CRLF = 62240;
inline constexpr unsigned IDS_LINE_ENDINGS_LF = 62241;
inline constexpr unsigned IDS_LINE_ENDINGS_MIXED = 62242;
// What a document says of its file when another program changed it, deleted it or made it
// read-only ("%1" the file's path, or the document's title in the message pane), the buttons of
// those questions, and a save into a directory that admits no new file.
inline constexpr unsigned IDS_DISK_CHANGED_RELOAD = 62260;
inline constexpr unsigned IDS_DISK_CHANGED_OVERWRITE = 62261;
inline constexpr unsigned IDS_DISK_DELETED = 62262;
inline constexpr unsigned IDS_BUTTON_RELOAD = 62263;
inline constexpr unsigned IDS_BUTTON_KEEP = 62264;
inline constexpr unsigned IDS_BUTTON_OVERWRITE = 62265;
inline constexpr unsigned IDS_BUTTON_SAVE_AS = 62266;
inline constexpr unsigned IDS_BUTTON_CANCEL = 62267;
inline constexpr unsigned IDS_READ_ONLY = 62268;
inline constexpr unsigned IDS_READ_ONLY_STATUS = 62269;
inline constexpr unsigned IDS_NO_NEW_FILES = 62270;
// The caret's place in the status bar: "%1" its line, "%2" its column, both from 1.
inline constexpr unsigned IDS_CARET_POSITION = 62290;
// What the tag commands say in the message pane when they find nothing to do.
inline constexpr unsigned IDS_NO_MATCHING_TAG = 62300;
inline constexpr unsigned IDS_NO_ELEMENT_TO_SELECT = 62301;
inline constexpr unsigned IDS_NO_ELEMENT_TO_CLOSE = 62302;
// The files of the last session that could not be reopened at start-up ("%1" their paths, one a line).
inline constexpr unsigned IDS_SESSION_FILES_MISSING = 62340;
// The live preview: its pane's title, and why it cannot be shown ("%1" what the loader said).
inline constexpr unsigned IDS_LIVE_PREVIEW_TITLE = 62360;
inline constexpr unsigned IDS_LIVE_PREVIEW_NO_ENGINE = 62361;
// The markup check: the outcome in the message pane ("%1" errors, "%2" warnings), the problem list's
// title, kinds and column headers, the message of a problem moved to ("%1" line, "%2" column, "%3"
// the problem's text), and the words for going round the list.
inline constexpr unsigned IDS_CHECK_NO_PROBLEMS = 62380;
inline constexpr unsigned IDS_CHECK_PROBLEMS = 62381;
inline constexpr unsigned IDS_CHECK_RUNNING = 62382;
inline constexpr unsigned IDS_PROBLEMS_TITLE = 62383;
inline constexpr unsigned IDS_PROBLEM_ERROR = 62384;
inline constexpr unsigned IDS_PROBLEM_WARNING = 62385;
inline constexpr unsigned IDS_PROBLEM_LINE = 62386;
inline constexpr unsigned IDS_PROBLEM_COLUMN = 62387;
inline constexpr unsigned IDS_PROBLEM_KIND = 62388;
inline constexpr unsigned IDS_PROBLEM_MESSAGE = 62389;
inline constexpr unsigned IDS_PROBLEM_AT = 62390;
inline constexpr unsigned IDS_PROBLEM_WRAPPED_FIRST = 62391;
inline constexpr unsigned IDS_PROBLEM_WRAPPED_LAST = 62392;
// The check's own report on a declaration written "<!DOCTYPE HTML PUBLIC=".
inline constexpr unsigned IDS_CHECK_DOCTYPE_EQUALS = 62393;
// The offer of unsaved changes kept from an earlier run: the dialog's title, words, columns and
// buttons; a row's words ("%1" a count or a size); what Recover does with a row and why ("%1" the
// size limit); the question before Discard; a recovery that failed ("%1" the document's name).
inline constexpr unsigned IDS_RECOVERY_TITLE = 62400;
inline constexpr unsigned IDS_RECOVERY_INTRO = 62401;
inline constexpr unsigned IDS_RECOVERY_DOCUMENT = 62402;
inline constexpr unsigned IDS_RECOVERY_LAST_EDITED = 62403;
inline constexpr unsigned IDS_RECOVERY_CHANGES = 62404;
inline constexpr unsigned IDS_RECOVERY_NOTE = 62405;
inline constexpr unsigned IDS_RECOVERY_RECOVER = 62406;
inline constexpr unsigned IDS_RECOVERY_DISCARD = 62407;
inline constexpr unsigned IDS_RECOVERY_LATER = 62408;
inline constexpr unsigned IDS_RECOVERY_UNTITLED = 62409;
inline constexpr unsigned IDS_RECOVERY_ONE_EDIT = 62410;
inline constexpr unsigned IDS_RECOVERY_EDITS = 62411;
inline constexpr unsigned IDS_RECOVERY_ADDED = 62412;
inline constexpr unsigned IDS_RECOVERY_REMOVED = 62413;
inline constexpr unsigned IDS_RECOVERY_BYTES = 62414;
inline constexpr unsigned IDS_RECOVERY_KB = 62415;
inline constexpr unsigned IDS_RECOVERY_MB = 62416;
inline constexpr unsigned IDS_RECOVERY_INTO_FILE = 62417;
inline constexpr unsigned IDS_RECOVERY_INTO_NEW = 62418;
inline constexpr unsigned IDS_RECOVERY_FILE_CHANGED = 62419;
inline constexpr unsigned IDS_RECOVERY_FILE_GONE = 62420;
inline constexpr unsigned IDS_RECOVERY_DAMAGED = 62421;
inline constexpr unsigned IDS_RECOVERY_UNREADABLE = 62422;
inline constexpr unsigned IDS_RECOVERY_TOO_LARGE = 62423;
inline constexpr unsigned IDS_RECOVERY_BASE_CHANGED = 62424;
inline constexpr unsigned IDS_RECOVERY_BASE_GONE = 62425;
inline constexpr unsigned IDS_RECOVERY_ASK_DISCARD = 62426;
inline constexpr unsigned IDS_RECOVERY_FAILED = 62427;
// Recovery's journals cannot be written for now ("%1" why, as a file message words it), and can
// again; a file opened that another running Orvane edits ("%1" the file, "%2" its process id).
inline constexpr unsigned IDS_RECOVERY_OFF = 62428;
inline constexpr unsigned IDS_RECOVERY_RESUMED = 62429;
inline constexpr unsigned IDS_RECOVERY_EDITED_ELSEWHERE = 62430;
// A size of one byte, in a row's words.
inline constexpr unsigned IDS_RECOVERY_ONE_BYTE = 62431;

// The copyright line: the message pane's idle text, and a line of both information boxes.
inline constexpr char kCopyrightLine[] = "Copyright (C) 2026 The Orvane developers";

struct StringEntry {
    unsigned id;
    const char* text;
};

// The whole table, sorted by number with no number twice; the commands' strings are made from the
// command registry's prompts and tips.
std::span<const StringEntry> StringTable();

// The text of a string, or nullptr when the table has none with that number.
const char* FindString(unsigned id);

// The text of a string; empty when the table has none with that number.
std::string_view LoadString(unsigned id);

// Field index (0-based) of the document string, whose fields are parted by "\n": 1 the base of
// untitled documents' names, 3 the file filter, 4 the default extension. Empty past the last field.
std::string_view DocumentStringField(std::size_t index);

// The status-bar prompt of a command: the part of its string before any "\n"; empty when it has
// none (the message pane then shows no text while the item is highlighted).
std::string_view CommandPrompt(std::uint16_t command);

// The tooltip of a command: the part of its string after "\n"; empty when it has none.
std::string_view CommandTip(std::uint16_t command);

}  // namespace orvane
