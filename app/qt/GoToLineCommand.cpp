// Edit > Go to Line.
#include "app/qt/GoToLineCommand.h"

#include <QLabel>
#include <string>

#include "app/qt/MainFrame.h"
#include "dialogs/qt/DialogWindow.h"
#include "editor/FileMessages.h"
#include "editor/LineNavigation.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/DataExchange.h"
#include "framework/NumberText.h"
#include "resources/DialogTemplates.h"

using namespace orvane;

void GoToLineCommand::OnGoToLine() {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    const DialogTemplate* tmpl = FindDialogTemplate(kTemplate);
    if (!window || !tmpl) return;
    TextModel& text = window->View().GetTextModel();
    const auto lines = static_cast<long>(text.LineCount());

    // Only digits, signs and blanks make a line number, so the dialog's encoding does not matter.
    DialogWindow dialog(*tmpl, TextEncoding::Utf8, &m_frame);
    if (auto* label = qobject_cast<QLabel*>(dialog.Control(kLabel)))
        label->setText(
            QString::fromStdString(FormatMessage1(FindItem(*tmpl, kLabel)->text, std::to_string(lines))));
    dialog.SetText(kLineNumber, std::to_string(CaretLineNumber(text)));
    long chosen = 0;
    dialog.SetOkHandler([&] {
        const NumberTextResult read = ReadNumberText(dialog.GetText(kLineNumber), 1, lines);
        if (read.error == NumberTextError::None) {
            chosen = read.value;
            return true;
        }
        // The program's validation message, then back to the refused text, as in every dialog.
        dialog.Refuse(NumberRefusalMessage(read.error, 1, lines), kLineNumber);
        return false;
    });
    if (dialog.exec() != QDialog::Accepted) return;
    GoToLineNumber(text, static_cast<std::size_t>(chosen));
}
