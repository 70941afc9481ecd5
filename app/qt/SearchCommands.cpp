// Edit > Find, Find Next, Find Previous and Replace, over the active document.
#include "app/qt/SearchCommands.h"

#include <QList>
#include <QMdiArea>
#include <optional>
#include <string>

#include "app/qt/MainFrame.h"
#include "app/qt/Trace.h"
#include "app/qt/UiText.h"
#include "dialogs/qt/EncodedText.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/SearchText.h"
#include "editor/TextModel.h"
#include "editor/TextSearch.h"
#include "editor/qt/DocumentWindow.h"

using namespace orvane;
using Kind = CFindReplaceDlg::Kind;

namespace {

// The bytes to look for, or none when the text has a character the document's encoding cannot
// hold (see EncodingHolds).
std::optional<std::string> FindBytes(const QString& text, TextEncoding encoding) {
    // UCS-4 joins surrogate pairs, so a character such as U+1F600, two QChars long, is tested as
    // one character and not as two halves.
    const QList<uint> ucs4 = text.toUcs4();
    const std::u32string characters(ucs4.begin(), ucs4.end());
    // With no bytes to look for, the callers make no search and report their result as it was
    // constructed.
    if (!EncodingHolds(encoding, characters)) return std::nullopt;
    return EncodeText(text, encoding);
}

TextModel& TextOf(const DocumentWindow& window) {
    return window.View().GetTextModel();
}

// The direction is passed in and settings.up is not read here, because Find Next, Find Previous
// and Replace each set their own, whatever the Find dialog last said.
SearchQuery MakeQuery(const SearchSettings& settings, std::string pattern, bool up) {
    SearchQuery query;
    query.pattern = std::move(pattern);
    query.matchCase = settings.matchCase;
    query.wholeWord = settings.wholeWord;
    query.regularExpression = settings.regularExpression;
    query.wrapAround = settings.wrapAround;
    query.backwards = up;
    return query;
}

QString CannotFind(const QString& text) {
    return Str(IDS_FIND_NOT_FOUND).arg(text);
}

QString InvalidPattern(const std::string& reason) {
    return Str(IDS_FIND_INVALID_PATTERN).arg(QString::fromStdString(reason));
}

// Zero does not come here: OnReplaceAll reports it as text not found.
QString Replaced(std::size_t count) {
    return count == 1 ? Str(IDS_REPLACED_ONE) : Str(IDS_REPLACED_MANY).arg(count);
}

}  // namespace

// A QPointer is null once its dialog has been deleted, and deleting null does nothing, so it does
// not matter whether a dialog was made or has already gone.
SearchCommands::~SearchCommands() {
    // The dialogs' handlers refer to this object, which goes before the frame deletes its children.
    delete m_find.data();
    delete m_replace.data();
}

CFindReplaceDlg* SearchCommands::Dialog(Kind kind) const {
    return kind == Kind::Find ? m_find : m_replace;
}

// OpenDialog hides one dialog before it shows the other, so the order of the two here decides
// nothing.
CFindReplaceDlg* SearchCommands::VisibleDialog() const {
    for (CFindReplaceDlg* dialog : {m_find.data(), m_replace.data()})
        if (dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Returns the dialog already made, if there is one, so its signals are connected once. Each
// connection has the dialog as its context and ends with it, while the handlers also use this
// object, which is why the destructor deletes the dialogs.
CFindReplaceDlg& SearchCommands::MakeDialog(Kind kind) {
    QPointer<CFindReplaceDlg>& slot = kind == Kind::Find ? m_find : m_replace;
    if (slot) return *slot;
    auto* dialog = new CFindReplaceDlg(kind, &m_frame);
    slot = dialog;
    QObject::connect(dialog, &CFindReplaceDlg::findNextRequested, dialog,
                     [this, dialog] { OnFindNext(*dialog); });
    QObject::connect(dialog, &CFindReplaceDlg::replaceRequested, dialog,
                     [this, dialog] { OnReplace(*dialog); });
    QObject::connect(dialog, &CFindReplaceDlg::replaceAllRequested, dialog,
                     [this, dialog] { OnReplaceAll(*dialog); });
    // What was typed is remembered also when the dialog is closed without a search.
    QObject::connect(dialog, &QDialog::rejected, dialog,
                     [this, dialog] { m_settings = dialog->ReadSettings(m_settings); });
    // This follows later changes of the active window only; OpenDialog sets the state the dialog
    // starts with.
    QObject::connect(&m_frame.MdiArea(), &QMdiArea::subWindowActivated, dialog, [this, dialog] {
        dialog->SetDocumentAvailable(m_frame.ActiveDocumentWindow() != nullptr);
    });
    return *dialog;
}

QString SearchCommands::SelectedText(const DocumentWindow& window) const {
    const std::optional<std::string_view> selected = SelectedSearchBytes(TextOf(window));
    if (!selected) return {};
    // What would not come back from the box as the same bytes (a leading byte order mark, which
    // the conversion drops) gives no text either.
    const QString shown = DecodeText(*selected, window.Encoding());
    // In UTF-8, for example, the bytes EF BB BF 61 are shown as "a", which encodes to 61 alone;
    // the two differ, so the result is empty and OpenDialog keeps the earlier search text.
    return EncodeText(shown, window.Encoding()) == *selected ? shown : QString();
}

void SearchCommands::OpenDialog(Kind kind) {
    // Tested before anything changes, so a kind without a template leaves the settings and the
    // other dialog as they were.
    if (!CFindReplaceDlg::TemplateOf(kind)) return;
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    const Kind other = kind == Kind::Find ? Kind::Replace : Kind::Find;
    if (CFindReplaceDlg* shown = Dialog(other); shown && shown->isVisible()) {
        // Hiding a dialog does not emit rejected, so what was typed in it has to be read here to
        // reach the dialog about to open.
        m_settings = shown->ReadSettings(m_settings);
        shown->hide();
    }
    CFindReplaceDlg& dialog = MakeDialog(kind);
    // A visible dialog may hold text not yet searched for, which is kept. A hidden one may be
    // older than m_settings, as the other dialog can have been used since, so its fields are not
    // read.
    SearchSettings settings = dialog.isVisible() ? dialog.ReadSettings(m_settings) : m_settings;
    if (window) {
        const QString selected = SelectedText(*window);
        // Only the local copy takes the selection; m_settings gets it when the dialog is next
        // read.
        if (!selected.isEmpty()) settings.findWhat = selected;
    }
    dialog.ShowSettings(settings);
    // Clears the outcome of an earlier search, which would otherwise still show.
    dialog.SetStatus(QString());
    dialog.SetDocumentAvailable(window != nullptr);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.FocusControl(CFindReplaceDlg::kFindWhat);
    Trace(QString("dialog %1 shown").arg(dialog.windowTitle()));
}

// An empty text means a plain match. The direction comes from the caller, as m_settings.up need
// not be the one searched in: a search downwards that wraps goes on from the start, one upwards
// from the end. The text named in the message is m_settings.findWhat, so the settings must still
// be those of the search.
QString SearchCommands::Describe(const FindResult& result, bool up) const {
    switch (result.outcome) {
        case FindOutcome::Found:
            return QString();
        case FindOutcome::Wrapped:
            return Str(up ? IDS_FIND_WRAPPED_TO_END : IDS_FIND_WRAPPED_TO_START);
        case FindOutcome::NotFound:
            return CannotFind(m_settings.findWhat);
        case FindOutcome::InvalidPattern:
            return InvalidPattern(result.error);
    }
    return QString();
}

void SearchCommands::Report(CFindReplaceDlg* dialog, const QString& text) {
    Trace("search " + (text.isEmpty() ? QString("found") : text));
    if (dialog) {
        dialog->SetStatus(text);
        return;
    }
    // The pane has no empty state here: a plain match puts the idle text back, which also removes
    // an earlier "not found".
    m_frame.ShowMessage(text.isEmpty() ? Str(IDS_IDLEMESSAGE) : text);
}

void SearchCommands::FindAgain(bool up) {
    CFindReplaceDlg* dialog = VisibleDialog();
    // Read before the test for an empty text, so that words typed in an open dialog but not yet
    // searched for are used.
    if (dialog) m_settings = dialog->ReadSettings(m_settings);
    // Comes before the test for a window, so the Find dialog opens even with no document. The
    // direction asked for is not stored, and m_settings.up stays as it was.
    if (m_settings.findWhat.isEmpty()) {
        OpenDialog(Kind::Find);
        return;
    }
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window) return;
    FindResult result;
    if (std::optional<std::string> pattern = FindBytes(m_settings.findWhat, window->Encoding()))
        result = TextSearch(TextOf(*window)).FindNext(MakeQuery(m_settings, std::move(*pattern), up));
    Report(dialog, Describe(result, up));
}

void SearchCommands::OnFindNext(CFindReplaceDlg& dialog) {
    m_settings = dialog.ReadSettings(m_settings);
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window || m_settings.findWhat.isEmpty()) return;
    // The Replace dialog has no direction: it searches downwards.
    const bool up = dialog.GetKind() == Kind::Find && m_settings.up;
    FindResult result;
    if (std::optional<std::string> pattern = FindBytes(m_settings.findWhat, window->Encoding()))
        result = TextSearch(TextOf(*window)).FindNext(MakeQuery(m_settings, std::move(*pattern), up));
    Report(&dialog, Describe(result, up));
}

void SearchCommands::OnReplace(CFindReplaceDlg& dialog) {
    m_settings = dialog.ReadSettings(m_settings);
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    // The settings have been taken over by now, so they are remembered even when there is nothing
    // to search.
    if (!window || m_settings.findWhat.isEmpty()) return;
    // The pattern and the replacement are both encoded for this document, since the model is
    // searched and changed as bytes.
    const TextEncoding encoding = window->Encoding();
    ReplaceResult result;
    if (std::optional<std::string> pattern = FindBytes(m_settings.findWhat, encoding))
        result = TextSearch(TextOf(*window))
                     .Replace(MakeQuery(m_settings, std::move(*pattern), false),
                              EncodeText(m_settings.replaceWith, encoding));
    // The status tells of the search for the next match, not of the replacement itself.
    Report(&dialog, Describe(result.next, false));
}

void SearchCommands::OnReplaceAll(CFindReplaceDlg& dialog) {
    m_settings = dialog.ReadSettings(m_settings);
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window || m_settings.findWhat.isEmpty()) return;
    const TextEncoding encoding = window->Encoding();
    // A change of the whole document starts from a journal that is on the disk.
    window->Document().FlushRecovery();
    ReplaceAllResult result;
    if (std::optional<std::string> pattern = FindBytes(m_settings.findWhat, encoding))
        result = TextSearch(TextOf(*window))
                     .ReplaceAll(MakeQuery(m_settings, std::move(*pattern), false),
                                 EncodeText(m_settings.replaceWith, encoding));
    // An invalid pattern is told apart first; judged by its count alone, it could be reported as
    // text not found.
    if (result.invalidPattern)
        Report(&dialog, InvalidPattern(result.error));
    else
        Report(&dialog, result.count == 0 ? CannotFind(m_settings.findWhat) : Replaced(result.count));
}
