// A document window: builds the edit control, its text model, the view and the document.
#include "editor/DocumentWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QCloseEvent>

#include "editor/EditControl.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/ScintillaPrinting.h"
#include "editor/ScintillaTextModel.h"

DocumentWindow::DocumentWindow(DocumentHost& host, DialogRunner& dialogs, QWidget* parent)
    : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_edit = orvane::CreateEditControl(this);
    setWidget(m_edit);
    m_text = std::make_unique<ScintillaTextModel>(*m_edit);
    m_printing = std::make_unique<ScintillaPrinting>(*m_edit, this);
    m_view = std::make_unique<CQuenView>(*m_text, dialogs);
    m_view->SetPrinting(m_printing.get());
    m_doc = std::make_unique<CQuenDoc>(host);
    m_doc->SetView(m_view.get());

    auto changed = [this] { emit commandStateChanged(); };
    connect(m_edit, &QsciScintilla::selectionChanged, this, changed);
    connect(m_edit, &QsciScintilla::modificationChanged, this, changed);
    connect(m_edit, &QsciScintilla::textChanged, this, changed);
}

DocumentWindow::~DocumentWindow() {
    // The view and the text model refer to the edit control: end them before the widget goes.
    m_doc.reset();
    m_view.reset();
    m_printing.reset();
    m_text.reset();
}

void DocumentWindow::UpdateTitle() { setWindowTitle(QString::fromStdString(m_doc->GetTitle())); }

void DocumentWindow::CloseNow() {
    m_closing = true;
    close();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    // The document manager asks about unsaved changes and closes the window itself when it may.
    event->ignore();
    emit closeRequested(this);
}
