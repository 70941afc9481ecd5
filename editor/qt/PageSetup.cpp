// The session's page set-up and its dialog.
#include "editor/qt/PageSetup.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace orvane {

void PageSetup::RunDialog(QWidget* parent) {
    QPrinter printer;
    ApplyTo(printer);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) m_layout = printer.pageLayout();
}

void PageSetup::ApplyTo(QPrinter& printer) const {
    if (m_layout) printer.setPageLayout(*m_layout);
}

}  // namespace orvane
