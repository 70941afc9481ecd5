// The program's dialog runner: template, widgets, the OK sequence and its messages.
#include "dialogs/qt/QtDialogRunner.h"

#include <QtDebug>

#include "dialogs/AttributeDlg.h"
#include "dialogs/qt/DialogWindow.h"
#include "dialogs/qt/MessageBox.h"
#include "resources/DialogTemplates.h"

using namespace orvane;

QtDialogRunner::QtDialogRunner(QWidget* owner, std::function<TextEncoding()> encoding,
                               TemplateLookup templates)
    : m_owner(owner), m_encoding(std::move(encoding)), m_templates(std::move(templates)) {
    if (!m_templates) m_templates = &FindDialogTemplate;
}

bool QtDialogRunner::RunModal(CAttributeDlg& dlg) {
    const DialogTemplate* tmpl = m_templates(dlg.TemplateId());
    if (!tmpl) {
        qCritical("dialog template %d is missing", dlg.TemplateId());
        return false;
    }
    DialogWindow window(*tmpl, m_encoding ? m_encoding() : TextEncoding::Utf8, m_owner.data());
    dlg.ShowFields(window);
    window.SetOkHandler([&] {
        const OkResult result = dlg.OnOK(window);
        switch (result.outcome) {
            case OkOutcome::Closed:
                return true;
            case OkOutcome::Refused:
                // The framework's validation message, then back to the text that was refused.
                window.Refuse(result.message, result.control);
                return false;
            case OkOutcome::Failed:
                ShowMessageBox(&window, result.message, MessageIcon::None);
                // Not every desktop gives the activation back to the dialog when its box closes.
                window.activateWindow();
                return false;
        }
        return false;
    });
    return window.exec() == QDialog::Accepted;
}
