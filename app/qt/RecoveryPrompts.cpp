// The start-up offer of kept changes, and the messages about the journals' health.
#include "app/qt/RecoveryPrompts.h"

#include <QApplication>

#include "app/qt/DocManager.h"
#include "app/qt/MainFrame.h"
#include "app/qt/RecoveryDlg.h"
#include "app/qt/Trace.h"
#include "app/qt/UiText.h"
#include "dialogs/qt/MessageBox.h"
#include "editor/FileMessages.h"
#include "editor/RecoveryOffer.h"
#include "framework/RecoveryStore.h"

namespace orvane {

void RecoveryPrompts::Attach(recovery::RecoveryStore& store, CMainFrame& frame, DocManager& documents) {
    m_store = &store;
    m_frame = &frame;
    m_documents = &documents;
    // Called on the writer thread: this object lives until the store and its thread have ended.
    store.SetHealthHandler([this](bool working, FileError why) {
        QMetaObject::invokeMethod(
            this, [this, working, why] { HealthChanged(working, why); }, Qt::QueuedConnection);
    });
}

void RecoveryPrompts::Detach() {
    if (m_store) m_store->SetHealthHandler({});
    m_frame = nullptr;
    m_documents = nullptr;
}

void RecoveryPrompts::OfferKeptChanges() {
    if (m_offered || !m_store || !m_frame || !m_documents) return;
    m_offered = true;
    std::vector<RecoveryRow> rows = RecoveryOfferRows(m_store->List(), m_documents->Files());
    if (rows.empty()) return;
    Trace(QString("recovery offer %1").arg(rows.size()));
    for (const RecoveryRow& row : rows)
        Trace("recovery row " + Utf8Text(row.name) + ": " + Utf8Text(row.note));
    DocManager* documents = m_documents;
    recovery::RecoveryStore* store = m_store;
    RecoveryDlg dialog(
        std::move(rows),
        [documents](const RecoveryRow& row) { return documents->OpenRecovered(row) != nullptr; },
        [store](const RecoveryRow& row) { return store->RemoveJournal(row.journal); }, m_frame);
    dialog.exec();
}

// One message box when writing stops, until it works again; then a line in the message pane.
void RecoveryPrompts::HealthChanged(bool working, FileError why) {
    if (!m_frame || !m_store) return;
    if (working) {
        if (!m_saidOff) return;
        m_saidOff = false;
        m_frame->ShowMessage(Str(IDS_RECOVERY_RESUMED));
        return;
    }
    if (m_saidOff) return;
    m_saidOff = true;
    const std::string text =
        FormatMessage1(LoadString(IDS_RECOVERY_OFF), FileErrorMessage(why, true, m_store->Directory()));
    Trace("message " + Utf8Text(text.substr(0, text.find('\n'))));
    ShowMessageBox(m_frame, text, MessageIcon::Warning);
}

}  // namespace orvane
