// Edit > Go to Line.
#include "app/qt/GoToLineCommand.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <string>

#include "app/qt/MainFrame.h"
#include "dialogs/qt/DialogWindow.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/DataExchange.h"
#include "framework/NumberText.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"

using namespace orvane;
using SB = QsciScintillaBase;

bool GoToLineCommand::QueryCommand(CommandId id, CommandState& state) const {
    if (id != ID_EDIT_GOTO_LINE) return false;
    state.enabled = m_frame.ActiveDocumentWindow() != nullptr;
    return true;
}

bool GoToLineCommand::ExecuteCommand(CommandId id) {
    if (id != ID_EDIT_GOTO_LINE) return false;
    OnGoToLine();
    return true;
}

void GoToLineCommand::OnGoToLine() {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    const DialogTemplate* tmpl = FindDialogTemplate(kTemplate);
    if (!window || !tmpl) return;
    QsciScintilla& edit = window->EditControl();
    const long lines = edit.SendScintilla(SB::SCI_GETLINECOUNT);
    const long caretLine =
        edit.SendScintilla(SB::SCI_LINEFROMPOSITION, edit.SendScintilla(SB::SCI_GETCURRENTPOS));

    // Only digits, signs and blanks make a line number, so the dialog's encoding does not matter.
    DialogWindow dialog(*tmpl, TextEncoding::Utf8, &m_frame);
    if (auto* label = qobject_cast<QLabel*>(dialog.Control(kLabel)))
        label->setText(
            QString::fromStdString(FormatMessage1(FindItem(*tmpl, kLabel)->text, std::to_string(lines))));
    dialog.SetText(kLineNumber, std::to_string(caretLine + 1));
    long chosen = 0;
    dialog.SetOkHandler([&] {
        const NumberTextResult read = ReadNumberText(dialog.GetText(kLineNumber), 1, lines);
        if (read.error == NumberTextError::None) {
            chosen = read.value;
            return true;
        }
        // The program's validation message, then back to the refused text, as in every dialog.
        ShowMessageBox(&dialog, NumberRefusalMessage(read.error, 1, lines), MessageIcon::Warning);
        dialog.activateWindow();
        dialog.FocusControl(kLineNumber);
        return false;
    });
    if (dialog.exec() != QDialog::Accepted) return;
    MoveToLine(*window, chosen - 1);
}

void GoToLineCommand::MoveToLine(DocumentWindow& window, long line) {
    QsciScintilla& edit = window.EditControl();
    const auto start = static_cast<std::size_t>(edit.SendScintilla(SB::SCI_POSITIONFROMLINE, line));
    window.View().GetTextModel().SetSelection(start, start, true);
    // A line off the screen goes to the top of it. Scrolling the caret into view would aim at where
    // the line is now; lines above it that the control has not yet wrapped (it wraps a large text in
    // the background) would grow as they wrap and push it off the screen again, while the top line
    // stays where it is.
    const long shown = edit.SendScintilla(SB::SCI_VISIBLEFROMDOCLINE, line);
    const long first = edit.SendScintilla(SB::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = edit.SendScintilla(SB::SCI_LINESONSCREEN);
    if (shown < first || shown >= first + onScreen) edit.SendScintilla(SB::SCI_SETFIRSTVISIBLELINE, shown);
}
