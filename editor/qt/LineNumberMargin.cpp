// The line-number margin: shown or hidden with its setting, as wide as the line count's digits.
#include "editor/qt/LineNumberMargin.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>

#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {
namespace {

constexpr int kMargin = 0;
// Room on either side of the numbers, in pixels.
constexpr int kPadding = 10;

int DigitsOf(long count) {
    int digits = 1;
    for (; count >= 10; count /= 10) ++digits;
    return digits;
}

}  // namespace

LineNumberMargin::LineNumberMargin(QsciScintilla& edit, const Settings* settings)
    : m_edit(edit), m_settings(settings) {
    m_edit.setMarginType(kMargin, QsciScintilla::NumberMargin);
    m_edit.setMarginsBackgroundColor(QColor("#f3f3f3"));
    m_edit.setMarginsForegroundColor(QColor("#8a8a8a"));
    // Only a change in the number of lines can change the margin's width.
    connect(&m_edit, &QsciScintilla::linesChanged, this, &LineNumberMargin::FollowLineCount);
    if (m_settings)
        m_observer = m_settings->AddObserver([this](const SettingDeclaration& setting) {
            if (&setting == &settings::kLineNumbers) Apply();
        });
    Apply();
}

LineNumberMargin::~LineNumberMargin() {
    if (m_settings) m_settings->RemoveObserver(m_observer);
}

void LineNumberMargin::Apply() {
    m_shown = SettingIsOn(m_settings, settings::kLineNumbers);
    m_digits = 0;
    if (m_shown)
        FollowLineCount();
    else
        m_edit.setMarginWidth(kMargin, 0);
}

void LineNumberMargin::FollowLineCount() {
    if (!m_shown) return;
    const int digits = DigitsOf(m_edit.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    if (digits == m_digits) return;
    m_digits = digits;
    const QByteArray nines(digits, '9');
    const long width = m_edit.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                            QsciScintillaBase::STYLE_LINENUMBER, nines.constData());
    m_edit.setMarginWidth(kMargin, static_cast<int>(width) + kPadding);
}

}  // namespace orvane
