// The edit control: its configuration, and what it makes of keys, typed and pasted text and clicks.
#include "editor/qt/EditControl.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/SearchText.h"
#include "editor/Utf8.h"
#include "framework/TextEncoding.h"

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

// The code points of a text (a surrogate pair is one).
std::u32string CodePoints(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

QByteArray AsReferences(std::u32string_view characters) {
    return QByteArray::fromStdString(EncodeLatin1(characters, UnheldCharacter::Reference));
}

}  // namespace

EditControl::EditControl(QWidget* parent) : QsciScintilla(parent) {
    // Keys that move the caret (Ctrl+Home, Home, Up on the first line) land before the mark; the
    // control tells of every such move once it has made it.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { KeepSelectionAfterMark(); });
}

std::size_t EditControl::LowestPosition() const {
    char start[3];
    for (unsigned long i = 0; i < sizeof start; ++i)
        start[i] = static_cast<char>(SendScintilla(SCI_GETCHARAT, i));
    return LeadingMarkLength(std::string_view(start, sizeof start),
                             isUtf8() ? TextEncoding::Utf8 : TextEncoding::Latin1);
}

void EditControl::KeepSelectionAfterMark() {
    const auto lowest = static_cast<long>(LowestPosition());
    if (lowest == 0) return;
    const long anchor = SendScintilla(SCI_GETANCHOR), caret = SendScintilla(SCI_GETCURRENTPOS);
    if (anchor >= lowest && caret >= lowest) return;
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(std::max(anchor, lowest)), std::max(caret, lowest));
}

void EditControl::KeepMarkFirst(const std::function<void()>& action) {
    if (LowestPosition() == 0) {
        action();
        return;
    }
    const long before = SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_BEGINUNDOACTION);
    action();
    if (LowestPosition() == 0) {
        const long after = SendScintilla(SCI_GETLENGTH);
        const std::string_view mark = kUtf8ByteOrderMark;
        const auto size = static_cast<unsigned long>(mark.size());
        // Text went in before the mark (a drop, a middle-button paste): the first mark is the
        // one that stood in front. Otherwise the mark was deleted with the text after it.
        SendScintilla(SCI_SETSEARCHFLAGS, 0ul);
        SendScintilla(SCI_SETTARGETRANGE, 0ul, after);
        const long found = after >= before ? SendScintilla(SCI_SEARCHINTARGET, size, mark.data()) : -1;
        if (found > 0)
            SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(found), static_cast<long>(size));
        SendScintilla(SCI_SETTARGETRANGE, 0ul, 0l);
        SendScintilla(SCI_REPLACETARGET, size, mark.data());
    }
    SendScintilla(SCI_ENDUNDOACTION);
    KeepSelectionAfterMark();
}

void EditControl::InsertTyped(const QByteArray& bytes) {
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_REPLACESEL, 0ul, bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
}

void EditControl::keyPressEvent(QKeyEvent* event) {
    KeepSelectionAfterMark();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Backspace && LowestPosition() > 0) {
        // At the start of the text after the mark there is nothing to delete.
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        if (caret == SendScintilla(SCI_GETANCHOR) && caret == static_cast<long>(LowestPosition())) {
            event->accept();
            return;
        }
        // Only a deletion that starts near the mark can reach it; elsewhere the key stays out of an
        // undo group of its own, so that a run of deletions is still one step.
        if (SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)) <= 1)
            KeepMarkFirst([&] { QsciScintilla::keyPressEvent(event); });
        else
            QsciScintilla::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool chord = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (chord && !text.isEmpty()) {
        // The control's bindings still see the chord; only its text is dropped.
        QKeyEvent untyped(event->type(), event->key(), modifiers, event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                          event->isAutoRepeat(), event->count());
        QsciScintilla::keyPressEvent(&untyped);
        event->setAccepted(untyped.isAccepted());
        KeepSelectionAfterMark();
        return;
    }
    if (!isUtf8() && !text.isEmpty() && text.front().isPrint() && !isReadOnly()) {
        const std::u32string characters = CodePoints(text);
        if (!EncodingHolds(TextEncoding::Latin1, characters)) {
            InsertTyped(AsReferences(characters));
            event->accept();
            return;
        }
    }
    QsciScintilla::keyPressEvent(event);
    KeepSelectionAfterMark();
}

void EditControl::inputMethodEvent(QInputMethodEvent* event) {
    KeepSelectionAfterMark();
    const std::u32string characters = CodePoints(event->commitString());
    if (isUtf8() || characters.empty() || !event->preeditString().isEmpty() ||
        EncodingHolds(TextEncoding::Latin1, characters)) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    // The composition ends (its tentative text goes), then the committed text goes in.
    QInputMethodEvent ended(QString(), event->attributes());
    QsciScintilla::inputMethodEvent(&ended);
    InsertTyped(AsReferences(characters));
    event->accept();
}

// Every mouse event of the text area: a click or a drag may put the caret before the mark, and
// the middle button pastes where it is pressed.
bool EditControl::viewportEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        bool handled = false;
        KeepMarkFirst([&] { handled = QsciScintilla::viewportEvent(event); });
        return handled;
    }
    const bool handled = QsciScintilla::viewportEvent(event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick)
        KeepSelectionAfterMark();
    return handled;
}

void EditControl::dropEvent(QDropEvent* event) {
    KeepMarkFirst([&] { QsciScintilla::dropEvent(event); });
}

QByteArray EditControl::fromMimeData(const QMimeData* source, bool& rectangular) const {
    QByteArray bytes = QsciScintilla::fromMimeData(source, rectangular);
    if (isUtf8()) return bytes;
    const std::u32string characters = CodePoints(source->text());
    return EncodingHolds(TextEncoding::Latin1, characters) ? bytes : AsReferences(characters);
}

QsciScintilla* CreateEditControl(QWidget* parent) {
    auto* edit = new EditControl(parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    edit->setUtf8(true);
    edit->SendScintilla(QsciScintillaBase::SCI_SETEOLMODE, QsciScintillaBase::SC_EOL_CRLF);
    // Pasted text takes the document's line breaks, as typed text does.
    edit->SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
    edit->setLexer(CreateLexer(edit, font));
    edit->setFolding(QsciScintilla::NoFoldStyle);
    // Nothing shows or reads fold levels: without them the lexer does less, and restyling after an
    // edit that changes how tags nest stops where the styles agree again instead of running on to
    // the end to number the levels afresh.
    edit->SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, "fold", "0");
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
    // Nothing here shows annotations. Shown (QScintilla's default), every change of many lines
    // lays each of them out at once to add an annotation's height of nothing: undoing the
    // replacement of a whole large document did that for every line before it returned.
    edit->SendScintilla(QsciScintillaBase::SCI_ANNOTATIONSETVISIBLE, QsciScintillaBase::ANNOTATION_HIDDEN);
    // Styling the rest of the document in the background goes in short slices; styling "after
    // the visible part" would re-lex everything after an edit in one go and freeze the window.
    edit->SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING, QsciScintillaBase::SC_IDLESTYLING_ALL);

    UnbindKeys(*edit);
    return edit;
}

}  // namespace orvane
