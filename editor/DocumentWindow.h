// A document window: the MDI child that holds one document, its view and the view's edit control.
#pragma once

#include <QMdiSubWindow>
#include <memory>

#include "framework/CommandTarget.h"

class QsciScintilla;
class CQuenDoc;
class CQuenView;
class DialogRunner;
class DocumentHost;
class ScintillaPrinting;
class ScintillaTextModel;

// Owns the edit control (as its widget), the text model over it, the view and the document. The
// document manager creates it and the MDI area deletes it when it closes.
class DocumentWindow : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    DocumentWindow(DocumentHost& host, DialogRunner& dialogs, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    CQuenDoc& Document() const { return *m_doc; }
    CQuenView& View() const { return *m_view; }
    QsciScintilla& EditControl() const { return *m_edit; }
    ScintillaPrinting& Printing() const { return *m_printing; }

    // Shows the document's title as the window title.
    void UpdateTitle();
    // Closes the window without asking anything (the caller has asked already).
    void CloseNow();

signals:
    // The user asked to close it (close box, system menu, File > Close); the manager decides.
    void closeRequested(DocumentWindow* window);
    // Something changed that can change the state of commands (text, selection, modified flag).
    void commandStateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QsciScintilla* m_edit;
    std::unique_ptr<ScintillaTextModel> m_text;
    std::unique_ptr<ScintillaPrinting> m_printing;
    std::unique_ptr<CQuenView> m_view;
    std::unique_ptr<CQuenDoc> m_doc;
    bool m_closing = false;
};
