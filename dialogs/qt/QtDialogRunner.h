// Runs an attribute dialog as a modal window built from its template.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "dialogs/DialogRunner.h"
#include "framework/DialogTemplate.h"
#include "framework/TextEncoding.h"

namespace orvane {

// The program's dialog runner. It does not own the owner window (the main frame), which it centres
// each dialog over; `encoding` names, at each run, the encoding of the active document. Templates
// come from the program's table unless `templates` names another source (tests use their own).
class QtDialogRunner : public DialogRunner {
public:
    using TemplateLookup = std::function<const orvane::DialogTemplate*(int templateId)>;

    QtDialogRunner(QWidget* owner, std::function<TextEncoding()> encoding, TemplateLookup templates = {});

    bool RunModal(CAttributeDlg& dlg) override;

private:
    QPointer<QWidget> m_owner;
    std::function<TextEncoding()> m_encoding;
    TemplateLookup m_templates;
};

}  // namespace orvane
