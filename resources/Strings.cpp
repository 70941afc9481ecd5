// The string table, sorted by number, and its look-ups by binary search.
#include "resources/Strings.h"

#include <algorithm>

#include "resources/CommandIds.h"

namespace orvane {
namespace {

// A command's string is its status-bar prompt; a toolbar command's adds "\n" and its tooltip.
// Commands whose menu items have no prompt have no string at all.
constexpr StringEntry kStrings[] = {
    {IDS_MAINFRAME, "Orvane"},
    {IDS_HTMLTYPE, "\nUntitled\nORhtml Document\nHTML Files (*.htm)\n.htm\nORhtml.Document\nORhtml Document"},
    {ID_CENTER, "Define a centered area\nCenter"},
    {ID_CODE, "Define source code style"},
    {ID_PREFORMATTED, "Define preformatted (as is) text"},
    {ID_EMPHASIS, "Define emphasized text\nEmphasis"},
    {ID_STRONG, "Define strong (bold-like) text\nStrong"},
    {ID_FONT_SIZE, "Set a modified font size for an area"},
    {ID_BODY, "Create BODY section of the document"},
    {ID_HEAD, "Insert document header tags"},
    {ID_COMMENT, "Insert a comment into the document"},
    {ID_META, "Insert a META specification (inside HEAD tags)"},
    {ID_ORDERED_LIST, "Create a numbered list"},
    {ID_UNORDERED_LIST, "Create an unnumbered list"},
    {ID_LIST_ITEM, "Indent a list item (inside OL or UL tags)"},
    {ID_VARIABLE, "Define math variable style"},
    {ID_DEFINITION_LIST, "Create a definition list"},
    {ID_DEFINITION_TITLE, "Insert a list item title (inside DL tags)"},
    {ID_DEFINITION_ITEM, "Insert a list item description (inside DL tags)"},
    {ID_BASE_FONT, "Set the basic font size for the document"},
    {ID_PARAGRAPH, "Begin a new paragraph\nParagraph"},
    {ID_LINE_BREAK, "Insert a forced line break"},
    {ID_BANNER, "Insert a banner (does not move in document)"},
    {ID_FOOTNOTE, "Define a footnote"},
    {ID_TAB, "Create or use a tab"},
    {ID_ADDRESS, "Define address style"},
    {ID_BLOCK_QUOTE, "Define a block quoting style"},
    {ID_BLINK, "Define blinking text style"},
    {ID_ADMONISHMENT, "Define a warning text style"},
    {ID_MARQUEE, "Define a scrolling text area"},
    {ID_BASE_URL, "Define the document base URL (inside HEAD tags)"},
    {ID_TITLE, "Insert a title (inside HEAD tags)"},
    {ID_RULE, "Insert a horizontal rule (bar)"},
    {ID_NO_BREAK, "Set lines to not automatically break"},
    {ID_WORD_BREAK, "Set word breaking"},
    {ID_IMAGE, "Insert an image\nImage"},
    {ID_LINK, "Create a hyperlink\nURL Link"},
    {ID_ANCHOR, "Create an in-document anchor"},
    {ID_DOC_TYPE, "Set the document type specification"},
    {ID_MAP, "Define a map (for USEMAP)"},
    {ID_AREA, "Define an area on a map (inside MAP tags)"},
    {ID_SOUND, "Define a background sound/music to play"},
    {ID_INPUT, "Insert a form input (inside FORM tags)"},
    {ID_FORM, "Define a submittable form"},
    {ID_FIGURE, "Define a figure image"},
    {ID_TABLE_CAPTION, "Insert a title for a table (inside TABLE tags)"},
    {ID_CREDIT, "Define an information credit style"},
    {ID_SELECT, "Define a selection list (inside FORM tags)"},
    {ID_OPTION, "Insert an option (inside SELECT tags)"},
    {ID_TEXTAREA, "Insert multiline text box (inside FORM tags)"},
    {ID_CLEAR, "Insert a clear area (inside a tag itself)"},
    {ID_ALIGN, "Insert an alignment (inside a tag itself)"},
    {ID_INSERT_STANDARD_TAGS, "Insert the standard HTML tags (<HEAD>...<BODY>...)"},
    {ID_IDENT, "Create an SGML identifier (inside a tag itself)"},
    {ID_TABLE, "Create a table"},
    {ID_DINGBAT, "Define a dingbat (inside a tag itself)"},
    {ID_TABLE_ELEMENT, "Insert a table element (inside TABLE tags)"},
    {ID_DIGEST, "Create a message digest (in a tag itself)"},
    {ID_EDIT_FIND_PREVIOUS, "Find the previous occurrence of the text"},
    {ID_EDIT_GOTO_LINE, "Move to a line of the active HTML document"},
    {ID_VIEW_PREVIEW, "Show the active HTML document in the web browser"},
    {IDS_APP_TITLE, "Orvane"},
    {IDS_IDLEMESSAGE, kCopyrightLine},
    {IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
    {ID_FILE_NEW, "Create a new HTML decument\nNew"},
    {ID_FILE_OPEN, "Open an existing HTML document\nOpen"},
    {ID_FILE_CLOSE, "Close the active HTML document"},
    {ID_FILE_SAVE, "Save the active HTML document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active HTML document with a new name"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
    {ID_FILE_PRINT, "Print the active HTML document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages"},
    {ID_FILE_MRU_FILE1, "Open this HTML document"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Find the next occurrence of the text"},
    {ID_EDIT_REPLACE, "Replace specific text with different text"},
    {ID_EDIT_UNDO, "Undo the last action"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
    {ID_APP_ABOUT, "Display information about Orvane"},
    {ID_APP_EXIT, "Quit Orvane"},
    {IDS_INDICATOR_CAPS, "CAP"},
    {IDS_INDICATOR_NUM, "NUM"},
    {IDS_INDICATOR_SCRL, "SCRL"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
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
};

constexpr bool IsStrictlyIncreasing(std::span<const StringEntry> entries) {
    return std::ranges::adjacent_find(entries, [](const StringEntry& a, const StringEntry& b) {
               return a.id >= b.id;
           }) == entries.end();
}
static_assert(IsStrictlyIncreasing(kStrings), "the binary search needs the table sorted by number");

}  // namespace

std::span<const StringEntry> StringTable() {
    return kStrings;
}

const char* FindString(unsigned id) {
    const auto it = std::ranges::lower_bound(kStrings, id, {}, &StringEntry::id);
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}

std::string_view LoadString(unsigned id) {
    const char* text = FindString(id);
    return text ? std::string_view(text) : std::string_view();
}

std::string_view DocumentStringField(std::size_t index) {
    std::string_view rest = LoadString(IDS_HTMLTYPE);
    for (; index > 0; --index) {
        const auto newline = rest.find('\n');
        if (newline == std::string_view::npos) return {};
        rest.remove_prefix(newline + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

std::string_view CommandPrompt(std::uint16_t command) {
    const std::string_view s = LoadString(command);
    return s.substr(0, s.find('\n'));
}

std::string_view CommandTip(std::uint16_t command) {
    const std::string_view s = LoadString(command);
    const auto newline = s.find('\n');
    return newline == std::string_view::npos ? std::string_view{} : s.substr(newline + 1);
}

}  // namespace orvane
