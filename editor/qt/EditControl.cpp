// Configuration of the edit control.
#include "editor/qt/EditControl.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>

namespace orvane {
namespace {

struct StyleColour {
    int style;
    const char* colour;
    bool italic;
};

// Calm colours on white: tags, attribute names, values, comments and entities each distinct.
constexpr StyleColour kHtmlColours[] = {
    {QsciLexerHTML::Default, "#1a1a1a", false},
    {QsciLexerHTML::Tag, "#1f4f99", false},
    {QsciLexerHTML::UnknownTag, "#1f4f99", false},
    {QsciLexerHTML::XMLTagEnd, "#1f4f99", false},
    {QsciLexerHTML::Attribute, "#8a4b0f", false},
    {QsciLexerHTML::UnknownAttribute, "#8a4b0f", false},
    {QsciLexerHTML::OtherInTag, "#555555", false},
    {QsciLexerHTML::HTMLNumber, "#2e7d32", false},
    {QsciLexerHTML::HTMLValue, "#2e7d32", false},
    {QsciLexerHTML::HTMLDoubleQuotedString, "#2e7d32", false},
    {QsciLexerHTML::HTMLSingleQuotedString, "#2e7d32", false},
    {QsciLexerHTML::HTMLComment, "#7b8087", true},
    {QsciLexerHTML::Entity, "#a3367a", false},
    // Declarations ("<!DOCTYPE ...>") and "<!- ... ->" remarks: one muted violet, strings green.
    {QsciLexerHTML::SGMLDefault, "#6b4f8a", false},
    {QsciLexerHTML::SGMLCommand, "#6b4f8a", false},
    {QsciLexerHTML::SGMLParameter, "#6b4f8a", false},
    {QsciLexerHTML::SGMLDoubleQuotedString, "#2e7d32", false},
    {QsciLexerHTML::SGMLSingleQuotedString, "#2e7d32", false},
    {QsciLexerHTML::SGMLError, "#6b4f8a", false},
    {QsciLexerHTML::SGMLSpecial, "#6b4f8a", false},
    {QsciLexerHTML::SGMLEntity, "#a3367a", false},
    {QsciLexerHTML::SGMLComment, "#7b8087", true},
    {QsciLexerHTML::SGMLParameterComment, "#7b8087", true},
    {QsciLexerHTML::SGMLBlockDefault, "#6b4f8a", false},
};

// Scintilla bindings that a plain edit control does not have: line transposition, case changes,
// paragraph and word-part moves, zoom, overtype. They would surprise a user typing markup.
constexpr int kUnboundKeys[] = {
    Qt::CTRL | Qt::Key_T,
    Qt::CTRL | Qt::Key_L,
    Qt::CTRL | Qt::Key_D,
    Qt::CTRL | Qt::Key_U,
    Qt::CTRL | Qt::SHIFT | Qt::Key_U,
    Qt::CTRL | Qt::SHIFT | Qt::Key_L,
    Qt::CTRL | Qt::SHIFT | Qt::Key_T,
    Qt::CTRL | Qt::Key_BracketLeft,
    Qt::CTRL | Qt::Key_BracketRight,
    Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft,
    Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight,
    Qt::CTRL | Qt::Key_Slash,
    Qt::CTRL | Qt::Key_Backslash,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Slash,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Backslash,
    Qt::CTRL | Qt::Key_Plus,
    Qt::CTRL | Qt::Key_Minus,
    Qt::CTRL | Qt::Key_Equal,
    Qt::Key_Insert,
    Qt::ALT | Qt::Key_Home,
    Qt::ALT | Qt::Key_End,
    Qt::ALT | Qt::SHIFT | Qt::Key_Home,
    Qt::ALT | Qt::SHIFT | Qt::Key_End,
};

void UnbindKeys(QsciScintilla& edit) {
    QsciCommandSet* commands = edit.standardCommands();
    for (int key : kUnboundKeys) {
        for (QsciCommand* command : commands->commands()) {
            if (command->key() == key) command->setKey(0);
            if (command->alternateKey() == key) command->setAlternateKey(0);
        }
    }
}

QsciLexerHTML* CreateLexer(QsciScintilla* edit, const QFont& font) {
    auto* lexer = new QsciLexerHTML(edit);
    lexer->setDefaultFont(font);
    lexer->setDefaultPaper(Qt::white);
    lexer->setDefaultColor(QColor("#1a1a1a"));
    for (int style = 0; style <= 127; ++style) {
        lexer->setFont(font, style);
        lexer->setPaper(Qt::white, style);
    }
    for (const auto& entry : kHtmlColours) {
        lexer->setColor(QColor(entry.colour), entry.style);
        QFont styled = font;
        styled.setItalic(entry.italic);
        lexer->setFont(styled, entry.style);
    }
    lexer->setFoldCompact(false);
    return lexer;
}

}  // namespace

QsciScintilla* CreateEditControl(QWidget* parent) {
    auto* edit = new QsciScintilla(parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    edit->setUtf8(true);
    edit->SendScintilla(QsciScintillaBase::SCI_SETEOLMODE, QsciScintillaBase::SC_EOL_CRLF);
    // Pasted text takes the document's line breaks, as typed text does.
    edit->SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
    edit->setLexer(CreateLexer(edit, font));
    edit->setFolding(QsciScintilla::NoFoldStyle);
    // A plain edit area: no line-number, symbol or fold margins.
    for (int margin = 0; margin < 3; ++margin) edit->setMarginWidth(margin, 0);
    edit->setCaretLineVisible(false);
    edit->setCaretForegroundColor(Qt::black);
    edit->setSelectionBackgroundColor(QColor("#b5d5ff"));
    // Selected text keeps its highlighting colours.
    edit->resetSelectionForegroundColor();
    edit->setIndentationGuides(false);
    edit->setAutoIndent(false);
    edit->setTabWidth(8);
    edit->setIndentationsUseTabs(true);
    edit->setBraceMatching(QsciScintilla::NoBraceMatch);
    edit->setAutoCompletionSource(QsciScintilla::AcsNone);

    // Long lines wrap at the window's edge; there is never a horizontal scroll bar.
    edit->setWrapMode(QsciScintilla::WrapWord);
    edit->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 0);
    edit->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 0);
    edit->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
    // Styling the rest of the document in the background goes in short slices; styling "after
    // the visible part" would re-lex everything after an edit in one go and freeze the window.
    edit->SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING, QsciScintillaBase::SC_IDLESTYLING_ALL);

    UnbindKeys(*edit);
    return edit;
}

}  // namespace orvane
