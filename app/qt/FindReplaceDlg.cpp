// The Find and Replace dialogs.
#include "app/qt/FindReplaceDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "app/qt/BoxTemplate.h"

using namespace orvane;

// The constructor dereferences this result in its initializer list, before its body can test
// anything, so a caller must check it for null first.
const orvane::DialogTemplate* CFindReplaceDlg::TemplateOf(Kind kind) {
    return orvane::CheckedTemplate(kind == Kind::Find ? kFindTemplate : kReplaceTemplate);
}

CFindReplaceDlg::CFindReplaceDlg(Kind kind, QWidget* owner)
    : orvane::DialogWindow(*TemplateOf(kind), TextEncoding::Utf8, owner), m_kind(kind) {
    setObjectName(kind == Kind::Find ? "FindDialog" : "ReplaceDialog");
    // The document stays at the user's hands while the dialog is open.
    setModal(false);
    // Returning false keeps the dialog open, so Find Next can be pressed again and again.
    SetOkHandler([this] {
        emit findNextRequested();
        return false;
    });
    // The Find dialog has no such button: the cast then gives null and the connection is left out.
    if (auto* button = qobject_cast<QAbstractButton*>(Control(kReplace)))
        connect(button, &QAbstractButton::clicked, this, &CFindReplaceDlg::replaceRequested);
    if (auto* button = qobject_cast<QAbstractButton*>(Control(kReplaceAll)))
        connect(button, &QAbstractButton::clicked, this, &CFindReplaceDlg::replaceAllRequested);
    // Whole words are a plain-text option: a regular expression says \< and \> itself.
    auto* regex = qobject_cast<QAbstractButton*>(Control(kRegularExpression));
    // Whole Word is only greyed, so its tick stays for when Regular Expression is turned off
    // again.
    connect(regex, &QAbstractButton::toggled, this,
            [this](bool on) { Control(kWholeWord)->setEnabled(!on); });
    // Unlike textEdited, textChanged also reports text set by the program, so SetFindWhat updates
    // the buttons too.
    connect(qobject_cast<QLineEdit*>(Control(kFindWhat)), &QLineEdit::textChanged, this,
            &CFindReplaceDlg::UpdateButtons);
    UpdateButtons();
}

QString CFindReplaceDlg::FieldText(int id) const {
    const auto* edit = qobject_cast<const QLineEdit*>(Control(id));
    return edit ? edit->text() : QString();
}

void CFindReplaceDlg::ShowSettings(const SearchSettings& settings) {
    SetFindWhat(settings.findWhat);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(kReplaceWith))) edit->setText(settings.replaceWith);
    SetCheck(kWholeWord, settings.wholeWord);
    SetCheck(kMatchCase, settings.matchCase);
    SetCheck(kRegularExpression, settings.regularExpression);
    SetCheck(kWrapAround, settings.wrapAround);
    // The radio index counts from kUp: 0 is up, 1 is down. ReadSettings relies on the same order.
    if (Control(kUp)) SetRadio(kUp, settings.up ? 0 : 1);
}

SearchSettings CFindReplaceDlg::ReadSettings(SearchSettings base) const {
    base.findWhat = FieldText(kFindWhat);
    // Without this test FieldText would give an empty string for the absent field and wipe the
    // replacement text in base.
    if (Control(kReplaceWith)) base.replaceWith = FieldText(kReplaceWith);
    base.wholeWord = GetCheck(kWholeWord) != 0;
    base.matchCase = GetCheck(kMatchCase) != 0;
    base.regularExpression = GetCheck(kRegularExpression) != 0;
    base.wrapAround = GetCheck(kWrapAround) != 0;
    if (Control(kUp)) base.up = GetRadio(kUp) == 0;
    return base;
}

void CFindReplaceDlg::SetFindWhat(const QString& text) {
    qobject_cast<QLineEdit*>(Control(kFindWhat))->setText(text);
}

// The static_cast checks nothing: each template must have kStatus, and as a label.
void CFindReplaceDlg::SetStatus(const QString& text) {
    static_cast<QLabel*>(Control(kStatus))->setText(text);
}

QString CFindReplaceDlg::Status() const {
    return static_cast<const QLabel*>(Control(kStatus))->text();
}

void CFindReplaceDlg::SetDocumentAvailable(bool available) {
    m_documentAvailable = available;
    UpdateButtons();
}

// Nothing is trimmed: a single space counts as something to find. Buttons this dialog lacks are
// skipped.
void CFindReplaceDlg::UpdateButtons() {
    const bool enabled = m_documentAvailable && !FieldText(kFindWhat).isEmpty();
    for (int id : {orvane::kIdOk, kReplace, kReplaceAll})
        if (QWidget* button = Control(id)) button->setEnabled(enabled);
}
