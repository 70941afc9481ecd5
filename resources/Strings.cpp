// The string table, sorted by number, and its look-ups by binary search.
#include "resources/Strings.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "resources/CommandRegistry.h"

namespace orvane {
namespace {

// The strings that are no command's. The commands' strings are the command registry's prompts and
// tips (see CommandStrings).
constexpr StringEntry kStrings[] = {
    {IDS_MAINFRAME, "Orvane"},
    {IDS_HTMLTYPE, "\nUntitled\nORhtml Document\nHTML Files (*.htm)\n.htm\nORhtml.Document\nORhtml Document"},
    {IDS_APP_TITLE, "Orvane"},
    {IDS_IDLEMESSAGE, kCopyrightLine},
    {IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
    {IDS_INDICATOR_CAPS, "CAP"},
    {IDS_INDICATOR_NUM, "NUM"},
    {IDS_INDICATOR_SCRL, "SCRL"},
    {IDS_SC_SIZE, "Change the window size"},
    {IDS_SC_MOVE, "Change the window position"},
    {IDS_SC_MINIMIZE, "Reduce the window to an icon"},
    {IDS_SC_MAXIMIZE, "Enlarge the window to full size"},
    {IDS_SC_NEXTWINDOW, "Switch to the next document window"},
    {IDS_SC_PREVWINDOW, "Switch to the previous document window"},
    {IDS_SC_CLOSE, "Close the active window and prompts to save the documents"},
    {IDS_SC_RESTORE, "Restore the window to normal size"},
    {IDS_SC_TASKLIST, "Activate Task List"},
    {IDS_MDICHILD, "Activate this window"},
    {IDS_INVALID_FILENAME, "Invalid filename."},
    {IDS_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {IDS_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {IDS_ASK_TO_SAVE, "Save Changes to %1?"},
    {IDS_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {IDS_FILE_TOO_LARGE, "The file is too large to open."},
    {IDS_BAD_FORMAT, "Unexpected file format."},
    {IDS_FILE_NOT_FOUND,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {IDS_DISK_FULL, "Destination disk drive is full."},
    {IDS_FILE_SHARING_READ, "Unable to read from %1, it is opened by someone else."},
    {IDS_FILE_SHARING_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {IDS_GENERIC_READ, "An unexpected error occured while reading %1."},
    {IDS_GENERIC_WRITE, "An unexpected error occured while writing %1."},
    {IDS_OPENFILE, "File Open"},
    {IDS_SAVEFILE, "File Save As"},
    {IDS_ALLFILTER, "All Files (*.*)"},
    {IDS_ENCODING_UTF8, "UTF-8"},
    {IDS_ENCODING_8BIT, "8-bit text (shown as Latin-1)"},
    {IDS_PREVIEW_NO_BROWSER,
     "No web browser could be started to show %1.\n"
     "Set a default web browser in your desktop's settings, then try again."},
    {IDS_FIND_NOT_FOUND, "Cannot find \"%1\""},
    {IDS_FIND_WRAPPED_TO_START, "Continued from the start of the document"},
    {IDS_FIND_WRAPPED_TO_END, "Continued from the end of the document"},
    {IDS_FIND_INVALID_PATTERN, "The regular expression is not valid: %1"},
    {IDS_REPLACED_ONE, "Replaced 1 occurrence"},
    {IDS_REPLACED_MANY, "Replaced %1 occurrences"},
    {IDS_LINE_ENDINGS_CRLF, "Line endings: CRLF"},
    {IDS_LINE_ENDINGS_LF, "Line endings: LF"},
    {IDS_LINE_ENDINGS_MIXED, "Line endings: mixed"},
    {IDS_DISK_CHANGED_RELOAD, "%1 has been changed by another program.\nReload it from the disk?"},
    {IDS_DISK_CHANGED_OVERWRITE,
     "%1 has been changed by another program since it was opened.\n"
     "Overwrite it with the text shown here?"},
    {IDS_DISK_DELETED,
     "%1 has been deleted or moved by another program.\n"
     "The text stays open here; saving it makes the file again."},
    {IDS_BUTTON_RELOAD, "&Reload"},
    {IDS_BUTTON_KEEP, "&Keep This Text"},
    {IDS_BUTTON_OVERWRITE, "&Overwrite"},
    {IDS_BUTTON_SAVE_AS, "Save &As..."},
    {IDS_BUTTON_CANCEL, "Cancel"},
    {IDS_READ_ONLY, "Read-only"},
    {IDS_READ_ONLY_STATUS, "%1 is read-only: save changes to it under another name with Save As"},
    {IDS_NO_NEW_FILES, "Unable to create %1, its folder does not allow new files."},
    {IDS_CARET_POSITION, "Ln %1, Col %2"},
    {IDS_NO_MATCHING_TAG, "No matching tag"},
    {IDS_NO_ELEMENT_TO_SELECT, "No element to select"},
    {IDS_NO_ELEMENT_TO_CLOSE, "No element left open to close"},
    {IDS_SESSION_FILES_MISSING, "These files of the last session could not be opened again:\n%1"},
    {IDS_LIVE_PREVIEW_TITLE, "Live Preview"},
    {IDS_LIVE_PREVIEW_NO_ENGINE,
     "The live preview cannot be shown: its browser engine (Qt WebEngine) could not be loaded.\n"
     "Install the program's preview package, then try again.\n\n%1"},
    {IDS_CHECK_NO_PROBLEMS, "No problems found"},
    {IDS_CHECK_PROBLEMS, "Problems found: %1 error(s), %2 warning(s)"},
    {IDS_CHECK_RUNNING, "Checking the document..."},
    {IDS_PROBLEMS_TITLE, "Problems"},
    {IDS_PROBLEM_ERROR, "Error"},
    {IDS_PROBLEM_WARNING, "Warning"},
    {IDS_PROBLEM_LINE, "Line"},
    {IDS_PROBLEM_COLUMN, "Column"},
    {IDS_PROBLEM_KIND, "Kind"},
    {IDS_PROBLEM_MESSAGE, "Message"},
    {IDS_PROBLEM_AT, "Ln %1, Col %2: %3"},
    {IDS_PROBLEM_WRAPPED_FIRST, "Past the last problem, back to the first: Ln %1, Col %2: %3"},
    {IDS_PROBLEM_WRAPPED_LAST, "Before the first problem, on to the last: Ln %1, Col %2: %3"},
    {IDS_CHECK_DOCTYPE_EQUALS,
     "malformed <!DOCTYPE>: \"=\" after PUBLIC (checked as if it were a space, by the rules Tidy applies to "
     "this public identifier)"},
    {IDS_RECOVERY_TITLE, "Recover Unsaved Changes"},
    {IDS_RECOVERY_INTRO,
     "Orvane ended without closing these documents, and kept their unsaved changes. Recover opens the "
     "selected ones with their changes, not yet saved; Discard throws the changes away; Later keeps "
     "them for the next start."},
    {IDS_RECOVERY_DOCUMENT, "Document"},
    {IDS_RECOVERY_LAST_EDITED, "Last edited"},
    {IDS_RECOVERY_CHANGES, "Changes"},
    {IDS_RECOVERY_NOTE, "Note"},
    {IDS_RECOVERY_RECOVER, "&Recover"},
    {IDS_RECOVERY_DISCARD, "&Discard"},
    {IDS_RECOVERY_LATER, "&Later"},
    {IDS_RECOVERY_UNTITLED, "Untitled"},
    {IDS_RECOVERY_ONE_EDIT, "1 edit"},
    {IDS_RECOVERY_EDITS, "%1 edits"},
    {IDS_RECOVERY_ADDED, "%1 added"},
    {IDS_RECOVERY_REMOVED, "%1 removed"},
    {IDS_RECOVERY_BYTES, "%1 bytes"},
    {IDS_RECOVERY_KB, "%1 KB"},
    {IDS_RECOVERY_MB, "%1 MB"},
    {IDS_RECOVERY_INTO_FILE, "Opens in its file, not yet saved."},
    {IDS_RECOVERY_INTO_NEW, "Opens as a new untitled document."},
    {IDS_RECOVERY_FILE_CHANGED, "The file has changed since: opens as a new untitled document."},
    {IDS_RECOVERY_FILE_GONE, "The file is gone: opens as a new untitled document."},
    {IDS_RECOVERY_DAMAGED, "Some of the last changes could not be read."},
    {IDS_RECOVERY_UNREADABLE, "The kept changes cannot be read."},
    {IDS_RECOVERY_TOO_LARGE, "The kept changes are larger than %1 and are not read."},
    {IDS_RECOVERY_BASE_CHANGED,
     "The file has changed since, and the changes apply to its earlier content only: they cannot be "
     "recovered."},
    {IDS_RECOVERY_BASE_GONE,
     "The file is gone, and the changes apply to its content: they cannot be recovered."},
    {IDS_RECOVERY_ASK_DISCARD,
     "Discard the unsaved changes of the selected documents?\nThey are lost for good."},
    {IDS_RECOVERY_FAILED, "The unsaved changes of %1 could not be recovered."},
    {IDS_RECOVERY_OFF,
     "Unsaved changes cannot be kept for recovery for now:\n%1\nEditing goes on, and recovery resumes as "
     "soon as its files can be written again."},
    {IDS_RECOVERY_RESUMED, "Unsaved changes are kept for recovery again."},
    {IDS_RECOVERY_EDITED_ELSEWHERE,
     "%1 is being edited in another Orvane (process %2). Changes saved there and here will overwrite "
     "each other."},
    {IDS_RECOVERY_ONE_BYTE, "1 byte"},
};

// adjacent_find stops at the first neighbouring pair whose numbers do not rise, so reaching the
// end proves the order. Testing with >= rather than > also catches a number used twice: 62207
// followed by 62207 fails just as 62208 followed by 62207 does. An empty or one-entry list passes.
constexpr bool IsStrictlyIncreasing(std::span<const StringEntry> entries) {
    return std::ranges::adjacent_find(entries, [](const StringEntry& a, const StringEntry& b) {
               return a.id >= b.id;
           }) == entries.end();
}
// Checked while compiling, so a string added out of number order stops the build instead of making
// look-ups miss. It covers the fixed strings only; the commands' entries join them at run time.
static_assert(IsStrictlyIncreasing(kStrings), "the binary search needs the table sorted by number");

// The whole table: the strings above and a string for each command with a prompt, which is that
// prompt, and, for a toolbar command, "\n" and its tooltip. Commands whose menu items have no prompt
// have no string at all.
class CommandStrings {
public:
    // Turns the registry's rows into entries and merges them with the fixed strings. The rows must
    // already come in ascending id order, since nothing here sorts them and both the merge and the
    // later binary search depend on it.
    CommandStrings() {
        const auto rows = CommandRegistry();
        // Reserved in full, so that no joined text moves once an entry points at it.
        m_joined.reserve(rows.size());
        // Only a staging list: the merge copies its entries, which are a number and a pointer, so
        // it may grow freely and be dropped at the end of the constructor.
        std::vector<StringEntry> commands;
        for (const CommandInfo& row : rows) {
            // A row without a prompt is skipped even if it has a tip, because the tip is stored
            // only behind a prompt.
            if (!row.prompt) continue;
            // Without a tip the entry points straight at the registry's own text, which therefore
            // has to live as long as this table.
            const char* text = row.prompt;
            // Prompt "P" and tip "T" become "P\nT", the form CommandPrompt and CommandTip take
            // apart again. The pointer is taken from the string stored in the vector, not from the
            // temporary. Were the vector to reallocate, short texts held inside their string
            // objects would move and leave earlier entries dangling; one join per row at most
            // keeps it within the reserved size.
            if (row.tip) text = m_joined.emplace_back(std::string(row.prompt) + '\n' + row.tip).c_str();
            commands.push_back({row.id, text});
        }
        // Merges two sorted lists by id into one sorted list in a single pass: a command numbered
        // 57600 would land between 57346 and 59137. Equal numbers would both be kept, the fixed
        // string first, and a look-up would then find only that one, so commands must not reuse a
        // number of the fixed strings.
        std::ranges::merge(kStrings, commands, std::back_inserter(m_table), {}, &StringEntry::id,
                           &StringEntry::id);
    }
    // The view points into this object and is valid only while it lives; the table does not change
    // after construction.
    std::span<const StringEntry> Table() const { return m_table; }

private:
    // Owns the joined texts that entries of m_table point into. The table of a copied object would
    // still point at the original's strings, so the single instance is used where it was built.
    std::vector<std::string> m_joined;
    std::vector<StringEntry> m_table;
};

// The table is built on the first call, and the language makes that initialization happen once
// even when threads race for it. Being static, it keeps the returned span and the texts' pointers
// valid until the program's static objects are destroyed.
std::span<const StringEntry> Table() {
    static const CommandStrings strings;
    return strings.Table();
}

}  // namespace

std::span<const StringEntry> StringTable() {
    return Table();
}

// lower_bound gives the first entry whose number is not below id, which for an unused number is
// the next higher one: among the fixed strings 62209 leads to 62240. Hence the comparison for
// equality, made only after the test for end(), which must not be dereferenced.
const char* FindString(unsigned id) {
    const auto table = Table();
    const auto it = std::ranges::lower_bound(table, id, {}, &StringEntry::id);
    return it != table.end() && it->id == id ? it->text : nullptr;
}

// A string_view must not be made from a null pointer, so a missing string becomes an empty view
// here. Callers that have to tell a missing string from an empty one need FindString.
std::string_view LoadString(unsigned id) {
    const char* text = FindString(id);
    return text ? std::string_view(text) : std::string_view();
}

// The document string begins with "\n", so field 0 is empty and "Untitled" is field 1. The result
// is a view into the table's text, not a copy, and is not null-terminated at the field's end.
std::string_view DocumentStringField(std::size_t index) {
    std::string_view rest = LoadString(IDS_HTMLTYPE);
    // Each pass drops one field and the newline after it. For index 4, four passes leave
    // ".htm\nORhtml.Document\n..." and the cut below returns ".htm".
    for (; index > 0; --index) {
        const auto newline = rest.find('\n');
        // The string has six newlines, so index 6 is the last field; index 7 or more runs out of
        // them and ends here, however large it is.
        if (newline == std::string_view::npos) return {};
        rest.remove_prefix(newline + 1);
    }
    // The last field has no newline after it; find then returns npos, and substr takes everything
    // that is left.
    return rest.substr(0, rest.find('\n'));
}

// Looks in the merged table, so numbers of fixed strings work as well: IDS_MDICHILD gives
// "Activate this window". With no newline in the string, the whole of it is the prompt.
std::string_view CommandPrompt(std::uint16_t command) {
    const std::string_view s = LoadString(command);
    return s.substr(0, s.find('\n'));
}

std::string_view CommandTip(std::uint16_t command) {
    const std::string_view s = LoadString(command);
    const auto newline = s.find('\n');
    // The test for npos is needed because npos + 1 wraps round to 0, which would return the whole
    // prompt as the tooltip of a command that has none.
    return newline == std::string_view::npos ? std::string_view{} : s.substr(newline + 1);
}

}  // namespace orvane
