// The matching-tag highlight: an indicator over the two names, drawn as a box like a matched brace.
#include "editor/qt/TagHighlight.h"

#include <Qsci/qsciscintilla.h>

#include "editor/TagMatching.h"
#include "editor/TextModel.h"

namespace orvane {
namespace {

using SB = QsciScintillaBase;

// Scintilla colours are 0xBBGGRR: a soft blue box under the text, its edge a little stronger.
constexpr long kBoxColour = 0xE0A040;
constexpr long kFillAlpha = 50;
constexpr long kOutlineAlpha = 140;

}  // namespace

TagHighlight::TagHighlight(QsciScintilla& edit, const TextModel& text)
    : QObject(&edit),
      m_edit(edit),
      m_text(text),
      m_indicator(edit.indicatorDefine(QsciScintilla::StraightBoxIndicator)) {
    const auto indicator = static_cast<unsigned long>(m_indicator);
    m_edit.SendScintilla(SB::SCI_INDICSETFORE, indicator, kBoxColour);
    m_edit.SendScintilla(SB::SCI_INDICSETALPHA, indicator, kFillAlpha);
    m_edit.SendScintilla(SB::SCI_INDICSETOUTLINEALPHA, indicator, kOutlineAlpha);
    m_edit.SendScintilla(SB::SCI_INDICSETUNDER, indicator, 1l);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TagHighlight::UpdateNow);
    // An edit tells of itself twice: when the text changes, then with the control's next update
    // (content and caret). Every later caret move is the user's own, and is looked at at once.
    connect(&m_edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (m_edited && (updated & SB::SC_UPDATE_CONTENT)) {
            m_edited = false;
            Schedule(kAfterEditMs);
        } else if (updated & SB::SC_UPDATE_SELECTION) {
            Schedule(0);
        }
    });
    connect(&m_edit, &QsciScintilla::textChanged, this, [this] {
        m_edited = true;
        Clear();
        Schedule(kAfterEditMs);
    });
}

void TagHighlight::Schedule(int delayMs) {
    m_timer.start(delayMs);
}

void TagHighlight::Clear() {
    if (!m_marked) return;
    m_marked = false;
    m_edit.SendScintilla(SB::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(m_indicator));
    m_edit.SendScintilla(SB::SCI_INDICATORCLEARRANGE, 0ul, m_edit.SendScintilla(SB::SCI_GETLENGTH));
}

void TagHighlight::UpdateNow() {
    m_timer.stop();
    const TagAtPosition at = FindTagAt(m_text, m_text.CaretPosition(), TagPlace::Name);
    if (!at.matched) {
        Clear();
        return;
    }
    if (m_marked && m_tagName == at.tag.nameStart && m_matchName == at.match.nameStart) return;
    Clear();
    m_edit.SendScintilla(SB::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(m_indicator));
    for (const HtmlTag& tag : {at.tag, at.match})
        m_edit.SendScintilla(SB::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(tag.nameStart),
                             static_cast<long>(tag.nameEnd - tag.nameStart));
    m_marked = true;
    m_tagName = at.tag.nameStart;
    m_matchName = at.match.nameStart;
}

}  // namespace orvane
