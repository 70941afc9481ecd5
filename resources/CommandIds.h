// Every command of the program, its number and its row: the tag commands, the added ones and the
// framework's standard ones.
#pragma once

#include "framework/CommandId.h"
#include "resources/CommandInfo.h"

namespace orvane {

// The Font menu's empty-caption item between the two groups; nothing handles it.
inline constexpr CommandId ID_FONT_SEPARATOR = 1;

// Tag commands, all handled by the edit view.
inline constexpr CommandId ID_CENTER = 32774;
inline constexpr CommandId ID_CODE = 32775;
// The row of this command stops after its route, so its key and text columns keep their defaults.
// The same goes for other rows here that give only number, origin and route.
inline constexpr CommandId ID_CITATION = 32776;
inline constexpr CommandId ID_DEFINITION = 32777;
inline constexpr CommandId ID_PREFORMATTED = 32778;
inline constexpr CommandId ID_EMPHASIS = 32779;
inline constexpr CommandId ID_STRONG = 32780;
// The numbers jump here from 32780 to 32802. The unused ones between still lie inside the tag
// range, so IsTagCommand() answers true for 32781 although no row exists for it. A new tag command
// can take such a number without moving the range's ends, as long as its row goes in at the sorted
// place.
inline constexpr CommandId ID_FONT_SIZE = 32802;
inline constexpr CommandId ID_BIG = 32803;
inline constexpr CommandId ID_SMALL = 32804;
inline constexpr CommandId ID_SUBSCRIPT = 32805;
inline constexpr CommandId ID_SUPERSCRIPT = 32806;
inline constexpr CommandId ID_BODY = 32807;
inline constexpr CommandId ID_HEAD = 32808;
inline constexpr CommandId ID_COMMENT = 32809;
inline constexpr CommandId ID_META = 32810;
inline constexpr CommandId ID_ORDERED_LIST = 32814;
inline constexpr CommandId ID_UNORDERED_LIST = 32815;
inline constexpr CommandId ID_LIST_ITEM = 32816;
inline constexpr CommandId ID_KEYBOARD = 32817;
inline constexpr CommandId ID_SAMPLE = 32818;
inline constexpr CommandId ID_SHORT_QUOTE = 32819;
inline constexpr CommandId ID_VARIABLE = 32820;
inline constexpr CommandId ID_ACRONYM = 32821;
inline constexpr CommandId ID_AUTHOR = 32822;
// Alt+Insert and Alt+Delete run this command and the next one. The plain Insert and Delete keys
// have no row, so FindAccelerator() returns 0 for them.
inline constexpr CommandId ID_INSERTED = 32823;
inline constexpr CommandId ID_DELETED = 32824;
inline constexpr CommandId ID_PERSON = 32825;
inline constexpr CommandId ID_ABBREVIATION = 32826;
inline constexpr CommandId ID_BOLD = 32827;
inline constexpr CommandId ID_ITALIC = 32828;
inline constexpr CommandId ID_TELETYPE = 32829;
inline constexpr CommandId ID_UNDERLINE = 32830;
inline constexpr CommandId ID_STRIKE_THROUGH = 32831;
inline constexpr CommandId ID_DEFINITION_LIST = 32833;
inline constexpr CommandId ID_DEFINITION_TITLE = 32834;
inline constexpr CommandId ID_DEFINITION_ITEM = 32835;
inline constexpr CommandId ID_BASE_FONT = 32836;
// The six headings have consecutive numbers and the digits as keys: ID_HEADING3 is 32843 and its
// row holds Ctrl('3'), that is key 0x33 with modifiers 2. They also open the accelerator table,
// ahead of commands with lower numbers, because that table keeps its own order.
inline constexpr CommandId ID_HEADING1 = 32841;
inline constexpr CommandId ID_HEADING2 = 32842;
inline constexpr CommandId ID_HEADING3 = 32843;
inline constexpr CommandId ID_HEADING4 = 32844;
inline constexpr CommandId ID_HEADING5 = 32845;
inline constexpr CommandId ID_HEADING6 = 32846;
inline constexpr CommandId ID_PARAGRAPH = 32848;
inline constexpr CommandId ID_LINE_BREAK = 32851;
inline constexpr CommandId ID_BANNER = 32852;
inline constexpr CommandId ID_DIVISION = 32853;
inline constexpr CommandId ID_FOOTNOTE = 32855;
inline constexpr CommandId ID_TAB = 32856;
// Inside the tag range but routed to no one: IsTagCommand() is true for it, while its row names
// RouteLink::None. The range test alone therefore does not tell whether a command has a handler;
// the row's route does.
inline constexpr CommandId ID_SPOT = 32857;
inline constexpr CommandId ID_ADDRESS = 32863;
// Shares its letter with ID_SHORT_QUOTE: Alt+Q is {0x51, 4} and Alt+Shift+Q is {0x51, 5}. Only the
// exact comparison of the modifiers keeps them apart.
inline constexpr CommandId ID_BLOCK_QUOTE = 32864;
inline constexpr CommandId ID_BLINK = 32865;
inline constexpr CommandId ID_ADMONISHMENT = 32866;
inline constexpr CommandId ID_MARQUEE = 32867;
inline constexpr CommandId ID_BASE_URL = 32868;
inline constexpr CommandId ID_TITLE = 32869;
// Its key is Alt+H; Ctrl+H is Replace.
inline constexpr CommandId ID_RULE = 32870;
inline constexpr CommandId ID_NO_BREAK = 32871;
inline constexpr CommandId ID_WORD_BREAK = 32872;
inline constexpr CommandId ID_IMAGE = 32873;
inline constexpr CommandId ID_LINK = 32874;
inline constexpr CommandId ID_ANCHOR = 32875;
inline constexpr CommandId ID_DOC_TYPE = 32876;
inline constexpr CommandId ID_MAP = 32877;
inline constexpr CommandId ID_AREA = 32878;
inline constexpr CommandId ID_SOUND = 32880;
inline constexpr CommandId ID_INPUT = 32881;
inline constexpr CommandId ID_FORM = 32882;
inline constexpr CommandId ID_DIRECTORY = 32883;
inline constexpr CommandId ID_MENU = 32884;
inline constexpr CommandId ID_LISTING = 32885;
inline constexpr CommandId ID_XMP = 32886;
inline constexpr CommandId ID_FIGURE = 32887;
inline constexpr CommandId ID_TABLE_CAPTION = 32888;
inline constexpr CommandId ID_CREDIT = 32889;
inline constexpr CommandId ID_SELECT = 32890;
inline constexpr CommandId ID_OPTION = 32891;
// Like ID_SPOT, a number of the tag range whose row is routed to RouteLink::None. Unlike that one,
// it has a description text.
inline constexpr CommandId ID_TEXTAREA = 32892;
inline constexpr CommandId ID_CLEAR = 32893;
inline constexpr CommandId ID_ALIGN = 32894;
inline constexpr CommandId ID_INSERT_STANDARD_TAGS = 32895;
inline constexpr CommandId ID_IDENT = 32896;
inline constexpr CommandId ID_TABLE = 32897;
inline constexpr CommandId ID_DINGBAT = 32904;
inline constexpr CommandId ID_TABLE_ELEMENT = 32905;
// A number inside the tag range, so IsTagCommand() accepts it along with the commands named after
// tags. Its row gives no key and no text.
inline constexpr CommandId ID_AUTO_INSERT_TAGS = 32907;
// The highest number of this block, and the one ID_LAST_TAG_COMMAND repeats as a literal. A tag
// command numbered above it would not be recognized by IsTagCommand() until that bound is raised
// too, and raising it to 32960 or more would take in the editing commands that follow.
inline constexpr CommandId ID_DIGEST = 32909;

// Finding backwards, going to a line, the preview in a browser.
inline constexpr CommandId ID_EDIT_FIND_PREVIOUS = 32960;
// Routed to the main frame, as are Find Previous and the browser preview, and not to the view that
// takes the tag commands. The numbers from 32960 to 32974 lie between the two tag ranges, so
// IsTagCommand() is false for them.
inline constexpr CommandId ID_EDIT_GOTO_LINE = 32961;
// F12 alone opens the browser; with Ctrl it is ID_VIEW_LIVE_PREVIEW and with Ctrl+Shift
// ID_VIEW_PREVIEW_CARET. The three rows differ in modifiers only: 0, 2 and 3.
inline constexpr CommandId ID_VIEW_PREVIEW = 32962;

// The authoring additions: line numbers, tabbed windows, the options; the matching tag, closing
// tags and completion.
inline constexpr CommandId ID_VIEW_LINE_NUMBERS = 32963;
// This command, the line numbers and the options are routed to the application rather than to a
// window, and have no key.
inline constexpr CommandId ID_VIEW_TABBED_WINDOWS = 32964;
inline constexpr CommandId ID_VIEW_OPTIONS = 32965;
// Routed to the view like a tag command, yet outside both tag ranges: code that picks out tag
// commands with IsTagCommand() passes over it. The same holds for ID_EDIT_SELECT_ELEMENT and
// ID_EDIT_CLOSE_TAG.
inline constexpr CommandId ID_EDIT_MATCHING_TAG = 32966;
inline constexpr CommandId ID_EDIT_SELECT_ELEMENT = 32967;
inline constexpr CommandId ID_EDIT_CLOSE_TAG = 32968;
// The one row routed to the document window, where its neighbours about tags go to the view. Its
// key, Ctrl+Space, is {0x20, 2}.
inline constexpr CommandId ID_EDIT_COMPLETE = 32969;

// The live preview beside the documents, and checking a document's markup.
inline constexpr CommandId ID_VIEW_LIVE_PREVIEW = 32970;
inline constexpr CommandId ID_VIEW_PREVIEW_CARET = 32971;
inline constexpr CommandId ID_DOC_CHECK = 32972;
inline constexpr CommandId ID_DOC_NEXT_PROBLEM = 32973;
// Shift+F8, the reverse of F8 for the next problem. The numbers 32975 to 32979 after it are free
// and belong to neither tag range, so a command that inserts no tag can be added there.
inline constexpr CommandId ID_DOC_PREVIOUS_PROBLEM = 32974;

// The HTML5 vocabulary of the Structure menu: tag commands like the ones above, in a range of
// their own.
inline constexpr CommandId ID_HTML5_HEADER = 32980;
inline constexpr CommandId ID_HTML5_NAV = 32981;
inline constexpr CommandId ID_HTML5_MAIN = 32982;
inline constexpr CommandId ID_HTML5_ARTICLE = 32983;
inline constexpr CommandId ID_HTML5_SECTION = 32984;
inline constexpr CommandId ID_HTML5_ASIDE = 32985;
inline constexpr CommandId ID_HTML5_FOOTER = 32986;
// Not the same command as ID_FIGURE (32887), which belongs to the specified tag commands. Both
// have a row and both count as tag commands, so the number decides which one runs.
inline constexpr CommandId ID_HTML5_FIGURE = 32987;
inline constexpr CommandId ID_HTML5_DETAILS = 32988;
inline constexpr CommandId ID_HTML5_MARK = 32989;
inline constexpr CommandId ID_HTML5_TIME = 32990;
inline constexpr CommandId ID_HTML5_PICTURE = 32991;
inline constexpr CommandId ID_HTML5_VIDEO = 32992;
inline constexpr CommandId ID_HTML5_AUDIO = 32993;
inline constexpr CommandId ID_HTML5_TEMPLATE = 32994;
inline constexpr CommandId ID_HTML5_DIALOG = 32995;
// A separate command from ID_META (32810), as is the viewport one after it; each has its own row
// and description.
inline constexpr CommandId ID_HTML5_META_CHARSET = 32996;
inline constexpr CommandId ID_HTML5_META_VIEWPORT = 32997;
inline constexpr CommandId ID_HTML5_STYLESHEET = 32998;
inline constexpr CommandId ID_HTML5_SCRIPT = 32999;
// The end of the range: ID_LAST_HTML5_COMMAND names this constant. A command added as 33001 needs
// that bound moved to it, or IsTagCommand() will refuse it.
inline constexpr CommandId ID_HTML5_SKELETON = 33000;

// Both ends belong to the range. These two are plain numbers equal to ID_CENTER and ID_DIGEST, so
// they do not follow if those constants change; the HTML5 bounds below refer to their commands by
// name and do.
inline constexpr CommandId ID_FIRST_TAG_COMMAND = 32774;
inline constexpr CommandId ID_LAST_TAG_COMMAND = 32909;
inline constexpr CommandId ID_FIRST_HTML5_COMMAND = ID_HTML5_HEADER;
inline constexpr CommandId ID_LAST_HTML5_COMMAND = ID_HTML5_SKELETON;

// The framework's standard commands.
inline constexpr CommandId ID_FILE_NEW = 57600;
inline constexpr CommandId ID_FILE_OPEN = 57601;
// Close and Save As are routed to the document, New and Open to the application, which can take
// them with no document open.
inline constexpr CommandId ID_FILE_CLOSE = 57602;
inline constexpr CommandId ID_FILE_SAVE = 57603;
inline constexpr CommandId ID_FILE_SAVE_AS = 57604;
inline constexpr CommandId ID_FILE_PRINT_SETUP = 57606;
inline constexpr CommandId ID_FILE_PRINT = 57607;
inline constexpr CommandId ID_FILE_PRINT_PREVIEW = 57608;
inline constexpr CommandId ID_FILE_MRU_FILE1 = 57616;  // the recent-file entries follow it
// The range 57616 to 57631 leaves room for 16 recent files. Only the first number has a row in the
// registry; 57617 and those after it have none, so looking for their text or key there finds
// nothing.
inline constexpr CommandId ID_FILE_MRU_LAST = 57631;
inline constexpr CommandId ID_EDIT_COPY = 57634;
inline constexpr CommandId ID_EDIT_CUT = 57635;
// Its number is a standard one but its row is marked as added, like those of Find Next, Replace
// and Redo. The origin column, not the number, tells the specified commands from the added ones.
inline constexpr CommandId ID_EDIT_FIND = 57636;
inline constexpr CommandId ID_EDIT_PASTE = 57637;
inline constexpr CommandId ID_EDIT_REPEAT = 57640;  // Find Next
inline constexpr CommandId ID_EDIT_REPLACE = 57641;
inline constexpr CommandId ID_EDIT_UNDO = 57643;
// The only row with a second key: Ctrl+Y comes first and Ctrl+Shift+Z stands in the last column.
// The column before it is filled with nullptr because the values are given by position.
// FindAccelerator() checks both keys.
inline constexpr CommandId ID_EDIT_REDO = 57644;
inline constexpr CommandId ID_WINDOW_ARRANGE = 57649;
inline constexpr CommandId ID_WINDOW_CASCADE = 57650;
inline constexpr CommandId ID_WINDOW_TILE_HORZ = 57651;
inline constexpr CommandId ID_APP_ABOUT = 57664;
inline constexpr CommandId ID_APP_EXIT = 57665;
// The toolbar and status bar numbers are the highest that have a row, so their rows close the
// table.
inline constexpr CommandId ID_VIEW_TOOLBAR = 59392;
inline constexpr CommandId ID_VIEW_STATUS_BAR = 59393;

// The document windows listed at the end of the Window menu.
inline constexpr CommandId ID_FIRST_MDI_CHILD = 0xFF00;

// True for a number in either range, ends included, whether or not a command uses it. For example
// 32774 and 32990 pass, 32962 fails because it lies between the ranges, and 57603 fails because it
// is above both. Use a row's route to learn who handles a command.
inline constexpr bool IsTagCommand(CommandId id) {
    return (id >= ID_FIRST_TAG_COMMAND && id <= ID_LAST_TAG_COMMAND) ||
           (id >= ID_FIRST_HTML5_COMMAND && id <= ID_LAST_HTML5_COMMAND);
}

// The rows of the command registry (CommandRegistry() and FindCommand() read them), one per command
// of the menus, the toolbar and the keys, sorted by number. A command is added here: its number
// above, its row below.
namespace registry {

// Short names for the columns of the rows.
inline constexpr auto kSpecified = CommandOrigin::Specified;
// The origin does not limit the look-up of keys: FindAccelerator() goes through the rows of both
// kinds, while AcceleratorTable() lists only the commands named in its own order.
inline constexpr auto kAdded = CommandOrigin::Added;

// The route column names the link of the command chain that a command belongs to. Most rows name
// the view, as the tag commands do.
inline constexpr auto kView = RouteLink::View;
inline constexpr auto kDocument = RouteLink::Document;
inline constexpr auto kDocumentWindow = RouteLink::DocumentWindow;
inline constexpr auto kFrame = RouteLink::MainFrame;
inline constexpr auto kApp = RouteLink::Application;
// Three rows use this: the Font menu's separator, ID_SPOT and ID_TEXTAREA. They stay in the table
// so that their numbers, and the text of the last, can still be looked up.
inline constexpr auto kNobody = RouteLink::None;

// Fills the key column of a row that has a text but no key. The columns are given by position, so
// leaving it out would put the text where the key belongs. FindAccelerator() cannot return a
// command through it, since it turns key 0 away first.
inline constexpr CommandKey kNoKey{};
// Letters must be given in upper case to this and the helpers below. Lower-case codes overlap the
// function keys: 's' is 0x73, the value of VK_F4, so a row with Alt('s') would answer to Alt+F4
// and not to Alt+S.
constexpr CommandKey Key(std::uint16_t key) {
    return {key, MOD_NONE};
}
// For example, Shift(VK_F2) is {0x71, 1}, the key of ID_FORM, while F2 alone, {0x71, 0}, is
// ID_LINK.
constexpr CommandKey Shift(std::uint16_t key) {
    return {key, MOD_SHIFT};
}
// Before giving a new row a Ctrl key, check that no other row has it: FindAccelerator() returns
// the first match, so of two rows with the same key the one with the lower number would win and
// the other would never be reached by it.
constexpr CommandKey Ctrl(std::uint16_t key) {
    return {key, MOD_CONTROL};
}
// The flags are joined to 2 | 1 = 3, so CtrlShift('S') is {0x53, 3} and does not match Ctrl+S,
// {0x53, 2}.
constexpr CommandKey CtrlShift(std::uint16_t key) {
    return {key, MOD_CONTROL | MOD_SHIFT};
}
// An Alt key given to a row takes the keystroke before a menu mnemonic with the same letter can
// see it, so a new one here can close off a menu.
constexpr CommandKey Alt(std::uint16_t key) {
    return {key, MOD_ALT};
}
// The modifiers come to 4 | 1 = 5. ID_BLOCK_QUOTE is the one row that uses it.
constexpr CommandKey AltShift(std::uint16_t key) {
    return {key, MOD_ALT | MOD_SHIFT};
}

// New, Open and Strong have no key although their captions name Ctrl+N, Ctrl+O and Alt+S: Alt+S
// must reach the Structure menu's mnemonic. The added keys are the usual ones of a Linux desktop's
// text editors where the specified keys leave them free (F3, Find Next elsewhere, is Anchor here).
inline constexpr CommandInfo kRows[] = {
    // The empty-caption item that parts the Font menu's two groups: nothing handles it.
    {ID_FONT_SEPARATOR, kSpecified, kNobody},
    {ID_CENTER, kSpecified, kView, Alt('C'), "Define a centered area", "Center"},
    {ID_CODE, kSpecified, kView, kNoKey, "Define source code style"},
    {ID_CITATION, kSpecified, kView},
    {ID_DEFINITION, kSpecified, kView},
    {ID_PREFORMATTED, kSpecified, kView, kNoKey, "Define preformatted (as is) text"},
    {ID_EMPHASIS, kSpecified, kView, Alt('E'), "Define emphasized text", "Emphasis"},
    {ID_STRONG, kSpecified, kView, kNoKey, "Define strong (bold-like) text", "Strong"},
    {ID_FONT_SIZE, kSpecified, kView, Alt('F'), "Set a modified font size for an area"},
    {ID_BIG, kSpecified, kView},
    {ID_SMALL, kSpecified, kView},
    {ID_SUBSCRIPT, kSpecified, kView},
    {ID_SUPERSCRIPT, kSpecified, kView},
    {ID_BODY, kSpecified, kView, kNoKey, "Create BODY section of the document"},
    {ID_HEAD, kSpecified, kView, kNoKey, "Insert document header tags"},
    {ID_COMMENT, kSpecified, kView, Key(VK_F4), "Insert a comment into the document"},
    {ID_META, kSpecified, kView, kNoKey, "Insert a META specification (inside HEAD tags)"},
    {ID_ORDERED_LIST, kSpecified, kView, kNoKey, "Create a numbered list"},
    {ID_UNORDERED_LIST, kSpecified, kView, kNoKey, "Create an unnumbered list"},
    {ID_LIST_ITEM, kSpecified, kView, Alt('L'), "Indent a list item (inside OL or UL tags)"},
    {ID_KEYBOARD, kSpecified, kView},
    {ID_SAMPLE, kSpecified, kView},
    {ID_SHORT_QUOTE, kSpecified, kView, Alt('Q')},
    {ID_VARIABLE, kSpecified, kView, kNoKey, "Define math variable style"},
    {ID_ACRONYM, kSpecified, kView},
    {ID_AUTHOR, kSpecified, kView},
    {ID_INSERTED, kSpecified, kView, Alt(VK_INSERT)},
    {ID_DELETED, kSpecified, kView, Alt(VK_DELETE)},
    {ID_PERSON, kSpecified, kView},
    {ID_ABBREVIATION, kSpecified, kView},
    {ID_BOLD, kSpecified, kView, Alt('B')},
    {ID_ITALIC, kSpecified, kView, Alt('I')},
    {ID_TELETYPE, kSpecified, kView},
    {ID_UNDERLINE, kSpecified, kView, Alt('U')},
    {ID_STRIKE_THROUGH, kSpecified, kView},
    {ID_DEFINITION_LIST, kSpecified, kView, kNoKey, "Create a definition list"},
    {ID_DEFINITION_TITLE, kSpecified, kView, kNoKey, "Insert a list item title (inside DL tags)"},
    {ID_DEFINITION_ITEM, kSpecified, kView, kNoKey, "Insert a list item description (inside DL tags)"},
    {ID_BASE_FONT, kSpecified, kView, kNoKey, "Set the basic font size for the document"},
    {ID_HEADING1, kSpecified, kView, Ctrl('1')},
    {ID_HEADING2, kSpecified, kView, Ctrl('2')},
    {ID_HEADING3, kSpecified, kView, Ctrl('3')},
    {ID_HEADING4, kSpecified, kView, Ctrl('4')},
    {ID_HEADING5, kSpecified, kView, Ctrl('5')},
    {ID_HEADING6, kSpecified, kView, Ctrl('6')},
    {ID_PARAGRAPH, kSpecified, kView, Alt('P'), "Begin a new paragraph", "Paragraph"},
    {ID_LINE_BREAK, kSpecified, kView, Ctrl(VK_RETURN), "Insert a forced line break"},
    {ID_BANNER, kSpecified, kView, kNoKey, "Insert a banner (does not move in document)"},
    {ID_DIVISION, kSpecified, kView},
    {ID_FOOTNOTE, kSpecified, kView, kNoKey, "Define a footnote"},
    {ID_TAB, kSpecified, kView, Alt('T'), "Create or use a tab"},
    {ID_SPOT, kSpecified, kNobody},
    {ID_ADDRESS, kSpecified, kView, Alt('A'), "Define address style"},
    {ID_BLOCK_QUOTE, kSpecified, kView, AltShift('Q'), "Define a block quoting style"},
    {ID_BLINK, kSpecified, kView, kNoKey, "Define blinking text style"},
    {ID_ADMONISHMENT, kSpecified, kView, kNoKey, "Define a warning text style"},
    {ID_MARQUEE, kSpecified, kView, Alt('M'), "Define a scrolling text area"},
    {ID_BASE_URL, kSpecified, kView, kNoKey, "Define the document base URL (inside HEAD tags)"},
    {ID_TITLE, kSpecified, kView, kNoKey, "Insert a title (inside HEAD tags)"},
    {ID_RULE, kSpecified, kView, Alt('H'), "Insert a horizontal rule (bar)"},
    {ID_NO_BREAK, kSpecified, kView, kNoKey, "Set lines to not automatically break"},
    {ID_WORD_BREAK, kSpecified, kView, kNoKey, "Set word breaking"},
    {ID_IMAGE, kSpecified, kView, Key(VK_F5), "Insert an image", "Image"},
    {ID_LINK, kSpecified, kView, Key(VK_F2), "Create a hyperlink", "URL Link"},
    {ID_ANCHOR, kSpecified, kView, Key(VK_F3), "Create an in-document anchor"},
    {ID_DOC_TYPE, kSpecified, kView, kNoKey, "Set the document type specification"},
    {ID_MAP, kSpecified, kView, kNoKey, "Define a map (for USEMAP)"},
    {ID_AREA, kSpecified, kView, kNoKey, "Define an area on a map (inside MAP tags)"},
    {ID_SOUND, kSpecified, kView, kNoKey, "Define a background sound/music to play"},
    {ID_INPUT, kSpecified, kView, kNoKey, "Insert a form input (inside FORM tags)"},
    {ID_FORM, kSpecified, kView, Shift(VK_F2), "Define a submittable form"},
    {ID_DIRECTORY, kSpecified, kView},
    {ID_MENU, kSpecified, kView},
    {ID_LISTING, kSpecified, kView},
    {ID_XMP, kSpecified, kView},
    {ID_FIGURE, kSpecified, kView, kNoKey, "Define a figure image"},
    {ID_TABLE_CAPTION, kSpecified, kView, kNoKey, "Insert a title for a table (inside TABLE tags)"},
    {ID_CREDIT, kSpecified, kView, kNoKey, "Define an information credit style"},
    {ID_SELECT, kSpecified, kView, kNoKey, "Define a selection list (inside FORM tags)"},
    {ID_OPTION, kSpecified, kView, kNoKey, "Insert an option (inside SELECT tags)"},
    {ID_TEXTAREA, kSpecified, kNobody, kNoKey, "Insert multiline text box (inside FORM tags)"},
    {ID_CLEAR, kSpecified, kView, kNoKey, "Insert a clear area (inside a tag itself)"},
    {ID_ALIGN, kSpecified, kView, kNoKey, "Insert an alignment (inside a tag itself)"},
    {ID_INSERT_STANDARD_TAGS, kSpecified, kView, Shift(VK_F1),
     "Insert the standard HTML tags (<HEAD>...<BODY>...)"},
    {ID_IDENT, kSpecified, kView, kNoKey, "Create an SGML identifier (inside a tag itself)"},
    {ID_TABLE, kSpecified, kView, Key(VK_F6), "Create a table"},
    {ID_DINGBAT, kSpecified, kView, kNoKey, "Define a dingbat (inside a tag itself)"},
    {ID_TABLE_ELEMENT, kSpecified, kView, Key(VK_F7), "Insert a table element (inside TABLE tags)"},
    {ID_AUTO_INSERT_TAGS, kSpecified, kView},
    {ID_DIGEST, kSpecified, kView, kNoKey, "Create a message digest (in a tag itself)"},
    {ID_EDIT_FIND_PREVIOUS, kAdded, kFrame, CtrlShift('G'), "Find the previous occurrence of the text"},
    {ID_EDIT_GOTO_LINE, kAdded, kFrame, Ctrl('I'), "Move to a line of the active HTML document"},
    {ID_VIEW_PREVIEW, kAdded, kFrame, Key(VK_F12), "Show the active HTML document in the web browser"},
    {ID_VIEW_LINE_NUMBERS, kAdded, kApp, kNoKey, "Show or hide the line numbers"},
    {ID_VIEW_TABBED_WINDOWS, kAdded, kApp, kNoKey, "Show the document windows as tabs"},
    {ID_VIEW_OPTIONS, kAdded, kApp, kNoKey, "Change the settings of the editor"},
    {ID_EDIT_MATCHING_TAG, kAdded, kView, Ctrl('M'), "Move to the matching start or end tag"},
    {ID_EDIT_SELECT_ELEMENT, kAdded, kView, CtrlShift('M'), "Select the whole element at the caret"},
    {ID_EDIT_CLOSE_TAG, kAdded, kView, Ctrl('E'), "Close the innermost element left open at the caret"},
    {ID_EDIT_COMPLETE, kAdded, kDocumentWindow, Ctrl(VK_SPACE),
     "List the names that complete the text at the caret"},
    {ID_VIEW_LIVE_PREVIEW, kAdded, kFrame, Ctrl(VK_F12),
     "Show the active HTML document rendered beside it as it is typed"},
    {ID_VIEW_PREVIEW_CARET, kAdded, kFrame, CtrlShift(VK_F12),
     "Scroll the live preview to the element at the caret"},
    {ID_DOC_CHECK, kAdded, kFrame, Key(VK_F9), "List the problems of the active HTML document's markup"},
    {ID_DOC_NEXT_PROBLEM, kAdded, kFrame, Key(VK_F8), "Move to the next problem of the markup"},
    {ID_DOC_PREVIOUS_PROBLEM, kAdded, kFrame, Shift(VK_F8), "Move to the previous problem of the markup"},
    {ID_HTML5_HEADER, kAdded, kView, kNoKey, "Define the header of a page or section"},
    {ID_HTML5_NAV, kAdded, kView, kNoKey, "Define a block of navigation links"},
    {ID_HTML5_MAIN, kAdded, kView, kNoKey, "Define the main content of the page"},
    {ID_HTML5_ARTICLE, kAdded, kView, kNoKey, "Define a self-contained article"},
    {ID_HTML5_SECTION, kAdded, kView, kNoKey, "Define a section of the document"},
    {ID_HTML5_ASIDE, kAdded, kView, kNoKey, "Define content aside from the main text"},
    {ID_HTML5_FOOTER, kAdded, kView, kNoKey, "Define the footer of a page or section"},
    {ID_HTML5_FIGURE, kAdded, kView, kNoKey, "Insert a figure with its caption"},
    {ID_HTML5_DETAILS, kAdded, kView, kNoKey, "Insert a disclosure widget with its summary"},
    {ID_HTML5_MARK, kAdded, kView, kNoKey, "Define highlighted text"},
    {ID_HTML5_TIME, kAdded, kView, kNoKey, "Define a date or time"},
    {ID_HTML5_PICTURE, kAdded, kView, kNoKey, "Insert a picture with its sources"},
    {ID_HTML5_VIDEO, kAdded, kView, kNoKey, "Insert a video with its controls"},
    {ID_HTML5_AUDIO, kAdded, kView, kNoKey, "Insert a sound with its controls"},
    {ID_HTML5_TEMPLATE, kAdded, kView, kNoKey, "Define a template of content"},
    {ID_HTML5_DIALOG, kAdded, kView, kNoKey, "Define a dialog box"},
    {ID_HTML5_META_CHARSET, kAdded, kView, kNoKey, "Declare the document's character encoding"},
    {ID_HTML5_META_VIEWPORT, kAdded, kView, kNoKey, "Declare the viewport for small screens"},
    {ID_HTML5_STYLESHEET, kAdded, kView, kNoKey, "Link a style sheet"},
    {ID_HTML5_SCRIPT, kAdded, kView, kNoKey, "Load a script"},
    {ID_HTML5_SKELETON, kAdded, kView, kNoKey, "Insert the HTML5 skeleton (<!DOCTYPE html>...<body>)"},
    {ID_FILE_NEW, kSpecified, kApp, kNoKey, "Create a new HTML decument", "New"},
    {ID_FILE_OPEN, kSpecified, kApp, kNoKey, "Open an existing HTML document", "Open"},
    {ID_FILE_CLOSE, kSpecified, kDocument, kNoKey, "Close the active HTML document"},
    // The view enables Save while its text is modified; the document saves.
    {ID_FILE_SAVE, kSpecified, kView, Ctrl('S'), "Save the active HTML document", "Save"},
    {ID_FILE_SAVE_AS, kSpecified, kDocument, CtrlShift('S'), "Save the active HTML document with a new name"},
    {ID_FILE_PRINT_SETUP, kSpecified, kApp, kNoKey, "Change the printer and printing options"},
    {ID_FILE_PRINT, kSpecified, kView, kNoKey, "Print the active HTML document", "Print"},
    {ID_FILE_PRINT_PREVIEW, kSpecified, kView, kNoKey, "Display full pages"},
    // The "Recent File" place; the entries after it are the list's, made as it fills.
    {ID_FILE_MRU_FILE1, kSpecified, kApp, kNoKey, "Open this HTML document"},
    {ID_EDIT_COPY, kSpecified, kView, Ctrl('C'), "Copy the selection and put it on the Clipboard", "Copy"},
    {ID_EDIT_CUT, kSpecified, kView, Ctrl('X'), "Cut the selection and put it on the Clipboard", "Cut"},
    {ID_EDIT_FIND, kAdded, kFrame, Ctrl('F'), "Find the specified text"},
    {ID_EDIT_PASTE, kSpecified, kView, Ctrl('V'), "Insert Clipboard contents", "Paste"},
    {ID_EDIT_REPEAT, kAdded, kFrame, Ctrl('G'), "Find the next occurrence of the text"},
    {ID_EDIT_REPLACE, kAdded, kFrame, Ctrl('H'), "Replace specific text with different text"},
    {ID_EDIT_UNDO, kSpecified, kView, Ctrl('Z'), "Undo the last action"},
    {ID_EDIT_REDO, kAdded, kView, Ctrl('Y'), "Redo the previously undone action", nullptr, CtrlShift('Z')},
    {ID_WINDOW_ARRANGE, kSpecified, kFrame, kNoKey, "Arrange icons at the bottom of the window"},
    {ID_WINDOW_CASCADE, kSpecified, kFrame, kNoKey, "Arrange windows so they overlap"},
    {ID_WINDOW_TILE_HORZ, kSpecified, kFrame, kNoKey, "Arrange windows as non-overlapping tiles"},
    {ID_APP_ABOUT, kSpecified, kApp, kNoKey, "Display information about Orvane"},
    {ID_APP_EXIT, kSpecified, kApp, kNoKey, "Quit Orvane"},
    {ID_VIEW_TOOLBAR, kSpecified, kFrame, kNoKey, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, kSpecified, kFrame, kNoKey, "Show or hide the status bar"},
};

}  // namespace registry

}  // namespace orvane
