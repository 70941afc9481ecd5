// What the program says about recovery: the start-up offer of kept changes, and whether the
// journals can be written.
#pragma once

#include <QObject>
#include <QPointer>

#include "framework/FileStore.h"

class CMainFrame;

namespace orvane {

class DocManager;
namespace recovery {
class RecoveryStore;
}

// Owned by the application object and made before its recovery store, so that it outlives it: the
// store's writer thread posts the store's health here (SetHealthHandler), and the reports are
// taken on the GUI thread. The main frame and the document manager are given once they exist;
// reports that come before or after them are dropped.
class RecoveryPrompts : public QObject {
    Q_OBJECT
public:
    RecoveryPrompts() = default;
    // Takes the store's health reports from now on; Detach stops them.
    void Attach(recovery::RecoveryStore& store, CMainFrame& frame, DocManager& documents);
    void Detach();

    // Lists the journals left by runs that did not end normally and, where there are any, offers
    // them in one dialog. Once per run, once start-up has finished.
    void OfferKeptChanges();

private:
    void HealthChanged(bool working, FileError why);

    recovery::RecoveryStore* m_store = nullptr;
    QPointer<CMainFrame> m_frame;
    QPointer<DocManager> m_documents;
    bool m_offered = false;
    bool m_saidOff = false;  // the message that recovery is off has been shown, and not taken back
};

}  // namespace orvane
