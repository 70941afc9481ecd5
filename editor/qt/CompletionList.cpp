// The completion list of an edit control, over Scintilla's autocompletion messages.
#include "editor/qt/CompletionList.h"

#include <Qsci/qsciscintillabase.h>

#include <QChildEvent>
#include <QGuiApplication>
#include <QListView>
#include <QStyledItemDelegate>

#include "editor/TagMatching.h"
#include "editor/TextModel.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {
namespace {

// The list's items are separated by line feeds, which no item holds (a reference standing for a
// line feed shows "U+000A"), so that an item can show a reference's character after a blank.
constexpr char kItemSeparator = '\n';
// Scintilla reads what follows this in an item as an image number; no item holds it either.
constexpr char kTypeSeparator = '\t';
constexpr int kVisibleItems = 10;

// The characters after which the list may open by itself; any other one costs a typed key nothing.
bool MayOpen(int typed) {
    return typed == '<' || typed == '/' || typed == ' ' || typed == '&';
}

// The items' sizes for a list of thousands of names: each item's width is its text's advance plus
// the padding the style gives the first item, and every row is as high as the first. The style's
// own size hint lays out every item's text in full, which for every character reference takes
// longer than a key may.
class NameItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (m_padding < 0) {
            const QSize first = QStyledItemDelegate::sizeHint(option, index);
            m_height = first.height();
            m_padding = first.width() - option.fontMetrics.horizontalAdvance(text);
        }
        return QSize(m_padding + option.fontMetrics.horizontalAdvance(text), m_height);
    }

private:
    mutable int m_padding = -1, m_height = 0;
};

}  // namespace

CompletionList::CompletionList(QsciScintillaBase& control, TextModel& text, const Settings* settings)
    : m_control(control), m_text(text), m_settings(settings) {
    m_control.installEventFilter(this);
    connect(&m_control, &QsciScintillaBase::SCN_CHARADDED, this, &CompletionList::OnCharAdded);
    connect(&m_control, &QsciScintillaBase::SCN_AUTOCCHARDELETED, this, &CompletionList::OnCharDeleted);
    connect(&m_control, qOverload<const char*, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char* item, int, int, int) { OnChosen(item); });
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event) {
    // The control makes a new list widget, its child, each time it shows the list, and sets its font
    // before it fills it: the widget is tuned then (it is not yet whole when it is added).
    if (watched == &m_control && event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) child->installEventFilter(this);
    } else if (watched != &m_control && event->type() == QEvent::FontChange) {
        if (auto* list = qobject_cast<QListView*>(watched)) {
            list->setUniformItemSizes(true);
            list->setItemDelegate(new NameItemDelegate(list));
        }
        watched->removeEventFilter(this);
    }
    return false;
}

bool CompletionList::Show() {
    return ShowFor(FindCompletionContext(m_text, m_text.CaretPosition()));
}

bool CompletionList::IsShown() const {
    return m_control.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

bool CompletionList::OnScreen(std::size_t position) const {
    using Sci = QsciScintillaBase;
    const auto at = static_cast<unsigned long>(position);
    const QPoint point(static_cast<int>(m_control.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0ul, at)),
                       static_cast<int>(m_control.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0ul, at)));
    return QGuiApplication::screenAt(m_control.viewport()->mapToGlobal(point)) != nullptr;
}

std::string CompletionList::InnermostOpenElement(const CompletionContext& context) const {
    if (context.kind != CompletionKind::ClosingName) return {};
    // Where the end tag's "</" begins: the elements open there, before the tag being typed.
    if (context.prefixStart < 2) return {};
    return orvane::InnermostOpenElement(m_text, context.prefixStart - 2);
}

bool CompletionList::ShowFor(const CompletionContext& context) {
    const std::vector<CompletionCandidate> candidates =
        CompletionCandidates(context, m_text.Encoding(), InnermostOpenElement(context));
    // The list opens where the typed part begins, which the control asks the screen about: a
    // point on no screen (the window dragged partly off it) would bring the control down.
    m_control.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    if (candidates.empty() || !OnScreen(context.prefixStart)) {
        Close();
        return false;
    }
    std::string items;
    for (const CompletionCandidate& candidate : candidates) {
        if (!items.empty()) items += kItemSeparator;
        items += candidate.name;
        if (!candidate.shown.empty()) items += ' ' + candidate.shown;
    }
    using Sci = QsciScintillaBase;
    m_control.SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>(kItemSeparator));
    m_control.SendScintilla(Sci::SCI_AUTOCSETTYPESEPARATOR, static_cast<unsigned long>(kTypeSeparator));
    // References differ by case ("&AMP;" and "&amp;"); element and attribute names do not.
    m_control.SendScintilla(Sci::SCI_AUTOCSETIGNORECASE,
                            static_cast<unsigned long>(context.kind != CompletionKind::CharacterReference));
    // The list is in the logic's order (the element left open comes first after "</").
    m_control.SendScintilla(Sci::SCI_AUTOCSETORDER, static_cast<unsigned long>(Sci::SC_ORDER_CUSTOM));
    m_control.SendScintilla(Sci::SCI_AUTOCSETCANCELATSTART, 0ul);
    m_control.SendScintilla(Sci::SCI_AUTOCSETCHOOSESINGLE, 0ul);
    m_control.SendScintilla(Sci::SCI_AUTOCSETMAXHEIGHT, static_cast<unsigned long>(kVisibleItems));
    m_shownKind = context.kind;
    m_shownStart = context.prefixStart;
    m_control.SendScintilla(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(context.prefix.size()),
                            items.c_str());
    return true;
}

void CompletionList::Close() {
    if (IsShown()) m_control.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    m_shownKind = CompletionKind::None;
}

void CompletionList::OnCharAdded(int typed) {
    const bool shown = IsShown();
    const bool asYouType = MayOpen(typed) && SettingIsOn(m_settings, settings::kCompleteAsYouType);
    if (!shown && !asYouType) return;
    const CompletionContext context = FindCompletionContext(m_text, m_text.CaretPosition());
    // The name typed on: the list narrows to the names that still fit.
    if (shown && context.kind == m_shownKind && context.prefixStart == m_shownStart) {
        ShowFor(context);
    } else if (asYouType && OpensCompletion(static_cast<char>(typed), context) &&
               !(context.kind == CompletionKind::ClosingName &&
                 SettingIsOn(m_settings, settings::kCloseTags))) {
        // With Close Tags on, a typed "</" is closed at once: no list over the end tag just made.
        ShowFor(context);
    } else {
        Close();
    }
}

void CompletionList::OnCharDeleted() {
    const CompletionContext context = FindCompletionContext(m_text, m_text.CaretPosition());
    if (context.kind == m_shownKind && context.prefixStart == m_shownStart)
        ShowFor(context);
    else
        Close();
}

void CompletionList::OnChosen(const char* item) {
    // Scintilla would put the item's whole text in place of the typed part: the rest of the name
    // goes in instead, through the text model, in the case of what is typed now.
    m_control.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    m_shownKind = CompletionKind::None;
    std::string_view name(item ? item : "");
    name = name.substr(0, name.find(' '));
    const std::size_t caret = m_text.CaretPosition();
    const std::optional<CompletionInsertion> insertion =
        CompleteWith(FindCompletionContext(m_text, caret), name);
    if (!insertion || insertion->position != caret) return;
    m_text.ReplaceRange(insertion->position, insertion->position, insertion->bytes);
    m_text.SetSelection(insertion->caret, insertion->caret, false);
}

}  // namespace orvane
