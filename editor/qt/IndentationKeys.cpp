// Tab width, spaces for Tab and kept indentation, applied to an edit control.
#include "editor/qt/IndentationKeys.h"

#include <Qsci/qsciscintilla.h>

#include "editor/Indentation.h"
#include "editor/TextModel.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {

IndentationKeys::IndentationKeys(QsciScintilla& edit, const TextModel& text, const Settings* settings)
    : m_edit(edit), m_text(text), m_settings(settings) {
    // Tab puts a tab (or spaces) at the caret wherever it stands, as in a plain edit control; in a
    // line's leading blanks the control would otherwise rewrite all of them to the next indent.
    m_edit.setTabIndents(false);
    connect(&m_edit, &QsciScintillaBase::SCN_CHARADDED, this, &IndentationKeys::CharacterAdded);
    if (m_settings)
        m_observer = m_settings->AddObserver([this](const SettingDeclaration& setting) {
            if (&setting == &settings::kTabWidth || &setting == &settings::kInsertSpaces ||
                &setting == &settings::kKeepIndentation)
                Apply();
        });
    Apply();
}

IndentationKeys::~IndentationKeys() {
    if (m_settings) m_settings->RemoveObserver(m_observer);
}

void IndentationKeys::Apply() {
    m_edit.setTabWidth(SettingValue(m_settings, settings::kTabWidth));
    m_edit.setIndentationsUseTabs(!SettingIsOn(m_settings, settings::kInsertSpaces));
    m_keepIndentation = SettingIsOn(m_settings, settings::kKeepIndentation);
}

void IndentationKeys::CharacterAdded(int character) {
    if (!m_keepIndentation) return;
    // A typed line break is told character by character: act on its last one.
    const bool crOnly =
        m_edit.SendScintilla(QsciScintillaBase::SCI_GETEOLMODE) == QsciScintillaBase::SC_EOL_CR;
    if (character != (crOnly ? '\r' : '\n')) return;
    const std::string_view blanks = IndentationToRepeat(m_text, m_text.CaretPosition());
    if (blanks.empty()) return;
    // The blanks are the model's own bytes, which the insertion moves: take them first. Added
    // without an undo group of its own, the insertion joins the typing's undo step.
    const QByteArray bytes(blanks.data(), static_cast<qsizetype>(blanks.size()));
    m_edit.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()),
                         bytes.constData());
}

}  // namespace orvane
