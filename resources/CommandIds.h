// Every command number of the program, defined once: the tag commands and the framework's standard ones.
#pragma once

#include "framework/CommandId.h"

namespace orvane {

// The Font menu's empty-caption item between the two groups; nothing handles it.
inline constexpr CommandId ID_FONT_SEPARATOR = 1;

// Tag commands, all handled by the edit view.
inline constexpr CommandId ID_CENTER = 32774;
inline constexpr CommandId ID_CODE = 32775;
inline constexpr CommandId ID_CITATION = 32776;
inline constexpr CommandId ID_DEFINITION = 32777;
inline constexpr CommandId ID_PREFORMATTED = 32778;
inline constexpr CommandId ID_EMPHASIS = 32779;
inline constexpr CommandId ID_STRONG = 32780;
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
inline constexpr CommandId ID_SPOT = 32857;
inline constexpr CommandId ID_ADDRESS = 32863;
inline constexpr CommandId ID_BLOCK_QUOTE = 32864;
inline constexpr CommandId ID_BLINK = 32865;
inline constexpr CommandId ID_ADMONISHMENT = 32866;
inline constexpr CommandId ID_MARQUEE = 32867;
inline constexpr CommandId ID_BASE_URL = 32868;
inline constexpr CommandId ID_TITLE = 32869;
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
inline constexpr CommandId ID_TEXTAREA = 32892;
inline constexpr CommandId ID_CLEAR = 32893;
inline constexpr CommandId ID_ALIGN = 32894;
inline constexpr CommandId ID_INSERT_STANDARD_TAGS = 32895;
inline constexpr CommandId ID_IDENT = 32896;
inline constexpr CommandId ID_TABLE = 32897;
inline constexpr CommandId ID_DINGBAT = 32904;
inline constexpr CommandId ID_TABLE_ELEMENT = 32905;
inline constexpr CommandId ID_AUTO_INSERT_TAGS = 32907;
inline constexpr CommandId ID_DIGEST = 32909;

// Finding backwards, going to a line, the preview in a browser.
inline constexpr CommandId ID_EDIT_FIND_PREVIOUS = 32960;
inline constexpr CommandId ID_EDIT_GOTO_LINE = 32961;
inline constexpr CommandId ID_VIEW_PREVIEW = 32962;

inline constexpr CommandId ID_FIRST_TAG_COMMAND = 32774;
inline constexpr CommandId ID_LAST_TAG_COMMAND = 32909;

// The framework's standard commands.
inline constexpr CommandId ID_FILE_NEW = 57600;
inline constexpr CommandId ID_FILE_OPEN = 57601;
inline constexpr CommandId ID_FILE_CLOSE = 57602;
inline constexpr CommandId ID_FILE_SAVE = 57603;
inline constexpr CommandId ID_FILE_SAVE_AS = 57604;
inline constexpr CommandId ID_FILE_PRINT_SETUP = 57606;
inline constexpr CommandId ID_FILE_PRINT = 57607;
inline constexpr CommandId ID_FILE_PRINT_PREVIEW = 57608;
inline constexpr CommandId ID_FILE_MRU_FILE1 = 57616;  // the recent-file entries follow it
inline constexpr CommandId ID_FILE_MRU_LAST = 57631;
inline constexpr CommandId ID_EDIT_COPY = 57634;
inline constexpr CommandId ID_EDIT_CUT = 57635;
inline constexpr CommandId ID_EDIT_FIND = 57636;
inline constexpr CommandId ID_EDIT_PASTE = 57637;
inline constexpr CommandId ID_EDIT_REPEAT = 57640;  // Find Next
inline constexpr CommandId ID_EDIT_REPLACE = 57641;
inline constexpr CommandId ID_EDIT_UNDO = 57643;
inline constexpr CommandId ID_WINDOW_ARRANGE = 57649;
inline constexpr CommandId ID_WINDOW_CASCADE = 57650;
inline constexpr CommandId ID_WINDOW_TILE_HORZ = 57651;
inline constexpr CommandId ID_APP_ABOUT = 57664;
inline constexpr CommandId ID_APP_EXIT = 57665;
inline constexpr CommandId ID_VIEW_TOOLBAR = 59392;
inline constexpr CommandId ID_VIEW_STATUS_BAR = 59393;

// The document windows listed at the end of the Window menu.
inline constexpr CommandId ID_FIRST_MDI_CHILD = 0xFF00;

inline constexpr bool IsTagCommand(CommandId id) {
    return id >= ID_FIRST_TAG_COMMAND && id <= ID_LAST_TAG_COMMAND;
}

}  // namespace orvane
