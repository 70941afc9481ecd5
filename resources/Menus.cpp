// The two menu bars as flat entry lists: menu 2 without a document window, menu 3 with one.
#include "resources/Menus.h"

#include "resources/CommandIds.h"

namespace orvane {
namespace {

// The entry does not hold its contents: whatever follows it in the flat list, up to the matching
// End, belongs to it. A popup sends no command of its own, so the command is 0. The caption's "&"
// marks the access key, as is usual in Windows menus, so "HTML&5" is reached with 5.
constexpr MenuEntry Popup(const char* caption) {
    return {MenuKind::Popup, 0, caption, false};
}
// The tab character in a caption separates the label from the shortcut text, which Windows sets in
// a column of its own. That text is only shown and binds no key, so a shortcut changed here must
// also be changed where the keys are bound. The same command may carry different captions:
// ID_FILE_NEW shows "Ctrl+N" in the main frame menu and no shortcut in the document menu.
constexpr MenuEntry Item(CommandId command, const char* caption) {
    return {MenuKind::Item, command, caption, false};
}
// The place where the framework lists the recent files: greyed until it does.
constexpr MenuEntry RecentFile() {
    // This is the one entry built with the last field true, the greyed state. The command number
    // is what marks the place, so the number has to stay even if the caption changes. In both bars
    // it stands between two separators, after the print commands and before Exit.
    return {MenuKind::Item, ID_FILE_MRU_FILE1, "Recent File", true};
}
// A separator has neither command nor caption and opens no level, so it may stand at any depth
// without affecting the balance check.
constexpr MenuEntry Separator() {
    return {MenuKind::Separator, 0, "", false};
}
// An End closes the latest popup still open and is not itself an item on the menu. Two in a row
// close two levels, as after the last item of the "Definition" popup, where the second one closes
// "&Lists".
constexpr MenuEntry End() {
    return {MenuKind::End, 0, "", false};
}

// The indentation shows the nesting of the popups.
// clang-format off
constexpr MenuEntry kMainFrameMenu[] = {
    Popup("&File"),
        Item(ID_FILE_NEW, "&New\tCtrl+N"),
        Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
        Separator(),
        Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."),
        Separator(),
        RecentFile(),
        Separator(),
        Item(ID_APP_EXIT, "E&xit"),
    End(),
    Popup("&View"),
        Item(ID_VIEW_TOOLBAR, "&Toolbar"),
        Item(ID_VIEW_STATUS_BAR, "&Status Bar"),
        Separator(),
        Item(ID_VIEW_OPTIONS, "&Options..."),
    End(),
    Popup("&Help"),
        Item(ID_APP_ABOUT, "&About Orvane..."),
    End(),
};

// Nesting is deepest where "&Structure" opens "&Lists" and that opens "Definition", three levels;
// "&Structure" itself stays open until after the "HTML&5" popup. The captions "HTML 3.0" and
// "Microsoft IE" occur twice, under "&Structure" and under "St&yle", so a caption alone does not
// identify a popup. In "&Edit" and "HTML&5" each item marks a different letter, for example F for
// the footer and G for the figure; a new item there needs a letter not yet taken, or Windows will
// no longer choose it at one key press.
constexpr MenuEntry kHtmlTypeMenu[] = {
    Popup("&File"),
        Item(ID_FILE_NEW, "&New"),
        Item(ID_FILE_OPEN, "&Open..."),
        Item(ID_FILE_CLOSE, "&Close"),
        Item(ID_FILE_SAVE, "&Save\tCtrl+S"),
        Item(ID_FILE_SAVE_AS, "Save &As...\tCtrl+Shft+S"),
        Separator(),
        Item(ID_FILE_PRINT, "&Print..."),
        Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
        Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."),
        Separator(),
        RecentFile(),
        Separator(),
        Item(ID_APP_EXIT, "E&xit"),
    End(),
    Popup("&Edit"),
        Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"),
        Separator(),
        Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"),
        Item(ID_EDIT_COPY, "&Copy\tCtrl+C"),
        Item(ID_EDIT_PASTE, "&Paste\tCtrl+V"),
        Separator(),
        Item(ID_EDIT_FIND, "&Find...\tCtrl+F"),
        Item(ID_EDIT_REPEAT, "Find &Next\tCtrl+G"),
        Item(ID_EDIT_FIND_PREVIOUS, "Find Pre&vious\tCtrl+Shft+G"),
        Item(ID_EDIT_REPLACE, "&Replace...\tCtrl+H"),
        Separator(),
        Item(ID_EDIT_GOTO_LINE, "&Go to Line...\tCtrl+I"),
        Separator(),
        Item(ID_EDIT_MATCHING_TAG, "Go to &Matching Tag\tCtrl+M"),
        Item(ID_EDIT_SELECT_ELEMENT, "Select E&lement\tCtrl+Shft+M"),
        Item(ID_EDIT_CLOSE_TAG, "Cl&ose Tag\tCtrl+E"),
        Item(ID_EDIT_COMPLETE, "Complete &Word\tCtrl+Space"),
        Separator(),
        Item(ID_EDIT_REDO, "R&edo\tCtrl+Y"),
    End(),
    Popup("&Document"),
        Item(ID_DOC_TYPE, "Type Specification..."),
        Separator(),
        Item(ID_INSERT_STANDARD_TAGS, "Insert Standard Tags...\tShft+F1"),
        Item(ID_AUTO_INSERT_TAGS, "Auto Insert Tags in New Documents"),
        Separator(),
        Popup("Head"),
            Item(ID_HEAD, "Head"),
            Item(ID_TITLE, "Title"),
            Item(ID_BASE_URL, "Base URL..."),
            Item(ID_META, "Meta..."),
        End(),
        Item(ID_BODY, "Body..."),
        Separator(),
        Popup("Tag Inlines"),
            Item(ID_CLEAR, "Clear..."),
            Item(ID_ALIGN, "Align..."),
            Separator(),
            Item(ID_DINGBAT, "Dingbat..."),
            Separator(),
            Item(ID_IDENT, "ID/Lang/Class..."),
            Item(ID_DIGEST, "Message Digest..."),
        End(),
    End(),
    Popup("&Structure"),
        Popup("Headings"),
            Item(ID_HEADING1, "1\tCtrl+1"),
            Item(ID_HEADING2, "2\tCtrl+2"),
            Item(ID_HEADING3, "3\tCtrl+3"),
            Item(ID_HEADING4, "4\tCtrl+4"),
            Item(ID_HEADING5, "5\tCtrl+5"),
            Item(ID_HEADING6, "6\tCtrl+6"),
        End(),
        Item(ID_PARAGRAPH, "Paragraph...\tAlt+P"),
        Separator(),
        Item(ID_LINE_BREAK, "Line Break\tCtrl+Enter"),
        Item(ID_RULE, "Horizontal Rule...\tAlt+H"),
        Separator(),
        Item(ID_LINK, "URL Link...\tF2"),
        Item(ID_ANCHOR, "Anchor...\tF3"),
        Separator(),
        Item(ID_IMAGE, "Image...\tF5"),
        Item(ID_MAP, "Map..."),
        Item(ID_AREA, "Area..."),
        Separator(),
        Popup("&Lists"),
            Item(ID_ORDERED_LIST, "Ordered..."),
            Item(ID_UNORDERED_LIST, "Unordered"),
            Separator(),
            Item(ID_LIST_ITEM, "List Item\tAlt+L"),
            Separator(),
            Popup("Definition"),
                Item(ID_DEFINITION_LIST, "Definition..."),
                Separator(),
                Item(ID_DEFINITION_TITLE, "Title..."),
                Item(ID_DEFINITION_ITEM, "Item..."),
            End(),
        End(),
        Separator(),
        Popup("Table"),
            Item(ID_TABLE, "Table...\tF6"),
            Item(ID_TABLE_ELEMENT, "Element...\tF7"),
            Separator(),
            Item(ID_TABLE_CAPTION, "Caption"),
        End(),
        Separator(),
        Popup("Form"),
            Item(ID_FORM, "Form...\tShft+F2"),
            Item(ID_INPUT, "Input..."),
            Separator(),
            Item(ID_SELECT, "Select..."),
            Item(ID_OPTION, "Option..."),
            Separator(),
            Item(ID_TEXTAREA, "Textarea..."),
        End(),
        Item(ID_FIGURE, "Figure..."),
        Separator(),
        Item(ID_COMMENT, "Comment\tF4"),
        Separator(),
        Popup("HTML 3.0"),
            Item(ID_BANNER, "Banner"),
            Item(ID_DIVISION, "Division"),
            Item(ID_FOOTNOTE, "Footnote"),
            Item(ID_SPOT, "Spot"),
            Item(ID_TAB, "Tab\tAlt+T"),
            Separator(),
            Item(ID_NO_BREAK, "No Break"),
            Item(ID_WORD_BREAK, "Word Break"),
        End(),
        Popup("Microsoft IE"),
            Item(ID_SOUND, "Background Sound"),
            Item(ID_MARQUEE, "Marquee...\tAlt+M"),
        End(),
        Separator(),
        Popup("HTML&5"),
            Item(ID_HTML5_HEADER, "&Header"),
            Item(ID_HTML5_NAV, "&Navigation"),
            Item(ID_HTML5_MAIN, "&Main"),
            Item(ID_HTML5_ARTICLE, "&Article"),
            Item(ID_HTML5_SECTION, "&Section"),
            Item(ID_HTML5_ASIDE, "As&ide"),
            Item(ID_HTML5_FOOTER, "&Footer"),
            Separator(),
            Item(ID_HTML5_FIGURE, "Fi&gure with Caption"),
            Item(ID_HTML5_DETAILS, "&Details with Summary"),
            Item(ID_HTML5_MARK, "Mar&k"),
            Item(ID_HTML5_TIME, "&Time"),
            Separator(),
            Item(ID_HTML5_PICTURE, "&Picture"),
            Item(ID_HTML5_VIDEO, "&Video"),
            Item(ID_HTML5_AUDIO, "A&udio"),
            Item(ID_HTML5_TEMPLATE, "T&emplate"),
            Item(ID_HTML5_DIALOG, "Dia&log"),
            Separator(),
            Item(ID_HTML5_META_CHARSET, "Meta &Charset"),
            Item(ID_HTML5_META_VIEWPORT, "Meta Vie&wport"),
            Item(ID_HTML5_STYLESHEET, "St&yle Sheet Link"),
            Item(ID_HTML5_SCRIPT, "Sc&ript"),
            Separator(),
            Item(ID_HTML5_SKELETON, "HTML5 Skelet&on"),
        End(),
    End(),
    Popup("&Font"),
        Item(ID_BOLD, "Bold\tAlt+B"),
        Item(ID_ITALIC, "Italic\tAlt+I"),
        Item(ID_STRIKE_THROUGH, "Strike Through"),
        Item(ID_TELETYPE, "Teletype"),
        Item(ID_UNDERLINE, "Underline\tAlt+U"),
        Separator(),
        Item(ID_BASE_FONT, "Base Font Size..."),
        Item(ID_FONT_SIZE, "Font Size...\tAlt+F"),
        // An item, not a separator: it parts the two groups and is never chosen, as nothing handles it.
        Item(ID_FONT_SEPARATOR, ""),
        Item(ID_BIG, "Big"),
        Item(ID_SMALL, "Small"),
        Item(ID_SUBSCRIPT, "Subscript"),
        Item(ID_SUPERSCRIPT, "Superscript"),
    End(),
    Popup("St&yle"),
        Item(ID_ADDRESS, "Address\tAlt+A"),
        Item(ID_BLINK, "Blink"),
        Item(ID_BLOCK_QUOTE, "Block Quote\tAlt+Shft+Q"),
        Item(ID_CENTER, "Center\tAlt+C"),
        Item(ID_CITATION, "Citiation"),
        Item(ID_CODE, "Code"),
        Item(ID_CREDIT, "Credit"),
        Item(ID_EMPHASIS, "Emphasis\tAlt+E"),
        Item(ID_KEYBOARD, "Keyboard"),
        Item(ID_PREFORMATTED, "Preformatted"),
        Item(ID_SAMPLE, "Sample"),
        Item(ID_STRONG, "Strong\tAlt+S"),
        Item(ID_VARIABLE, "Variable"),
        Separator(),
        Popup("HTML 3.0"),
            Item(ID_ABBREVIATION, "Abbreviation"),
            Item(ID_ACRONYM, "Acronym"),
            Item(ID_ADMONISHMENT, "Admonishment"),
            Item(ID_AUTHOR, "Author"),
            Item(ID_DEFINITION, "Definition"),
            Item(ID_DELETED, "Deleted\tAlt+Del"),
            Item(ID_DIRECTORY, "Directory"),
            Item(ID_INSERTED, "Inserted\tAlt+Ins"),
            Item(ID_MENU, "Menu"),
            Item(ID_PERSON, "Person"),
            Item(ID_SHORT_QUOTE, "Short Quote\tAlt+Q"),
        End(),
        Popup("Microsoft IE"),
            Item(ID_LISTING, "Listing"),
            Item(ID_XMP, "Xmp"),
        End(),
    End(),
    Popup("&View"),
        Item(ID_VIEW_TOOLBAR, "&Toolbar"),
        Item(ID_VIEW_STATUS_BAR, "&Status Bar"),
        Separator(),
        Item(ID_VIEW_PREVIEW, "Preview in &Browser\tF12"),
        Separator(),
        Item(ID_VIEW_LINE_NUMBERS, "Line &Numbers"),
        Item(ID_VIEW_TABBED_WINDOWS, "Tabbed &Windows"),
        Separator(),
        Item(ID_VIEW_OPTIONS, "&Options..."),
    End(),
    Popup("&Window"),
        Item(ID_WINDOW_CASCADE, "&Cascade"),
        Item(ID_WINDOW_TILE_HORZ, "&Tile"),
        Item(ID_WINDOW_ARRANGE, "&Arrange Icons"),
    End(),
    Popup("&Help"),
        Item(ID_APP_ABOUT, "&About Orvane..."),
    End(),
};
// clang-format on

// Every Popup has its End and no End comes without a Popup: the menu builder relies on it.
constexpr bool IsBalanced(std::span<const MenuEntry> entries) {
    // The number of popups open at this point in the list. It starts at 0 because the top level of
    // the bar is not itself a popup.
    int depth = 0;
    // One pass in list order is enough; items and separators match neither test below and leave
    // the depth as it is.
    for (const MenuEntry& e : entries) {
        // For "&Structure", "&Lists" and "Definition" in turn the depth goes to 1, 2 and 3.
        if (e.kind == MenuKind::Popup) ++depth;
        // The && evaluates the decrement only for an End, so other kinds do not lower the depth.
        // Stopping at the first negative value matters for the order: an End followed by a Popup
        // goes to -1 and then back to 0, and the final test alone would accept it.
        if (e.kind == MenuKind::End && --depth < 0) return false;
    }
    // A popup left open ends the walk at 1 or more and gives false, while an empty list gives
    // true. Only the count is checked: an End moved to another place can still balance, and then
    // items land in a different popup than the indentation shows, so move an End together with its
    // popup.
    return depth == 0;
}
// The check runs while compiling, which is why the entry builders and the arrays are constexpr. A
// forgotten End stops the build here instead of producing a wrongly nested menu at run time.
static_assert(IsBalanced(kMainFrameMenu));
// Each bar needs its own assertion; a further menu array is not checked until it gets one too.
static_assert(IsBalanced(kHtmlTypeMenu));

}  // namespace

// An unknown number gives an empty span, not an error, so a caller can tell it by its size. The
// two known ones return a view of a static array, which stays valid for the whole run and is not
// the caller's to free.
std::span<const MenuEntry> FindMenu(int menuId) {
    // The arrays differ in length, so each case converts its own to a span that carries the length
    // along. A new menu needs a case here besides its array, or its number falls through to the
    // empty result.
    switch (menuId) {
        case IDR_MAINFRAME:
            return kMainFrameMenu;
        case IDR_HTMLTYPE:
            return kHtmlTypeMenu;
        default:
            return {};
    }
}

}  // namespace orvane
