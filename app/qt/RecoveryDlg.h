// The start-up offer of unsaved changes kept from an earlier run: Recover, Discard or Later.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "editor/RecoveryOffer.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace orvane {

// Built on the caller's stack over its owner (the main window) and run with exec(). Holds the rows
// still offered; the actions given do the work. Every row is selected at first. Recover and
// Discard act on the selected rows, and each row they succeed with leaves the list; the dialog
// closes once the list is empty, or on Later (Escape, the close box), which keeps the rest for the
// next start. Discard asks first, once.
class RecoveryDlg : public QDialog {
    Q_OBJECT
public:
    // Acts on one row: true when it is done with and leaves the list.
    using Action = std::function<bool(const RecoveryRow& row)>;

    RecoveryDlg(std::vector<RecoveryRow> rows, Action recover, Action discard, QWidget* owner);

    // The rows still offered, in the order of the list.
    const std::vector<RecoveryRow>& Rows() const { return m_rows; }
    QTreeWidget* List() const { return m_list; }
    QPushButton* RecoverButton() const { return m_recover; }
    QPushButton* DiscardButton() const { return m_discard; }
    QPushButton* LaterButton() const { return m_later; }

    // The columns of the list.
    enum Column { kDocument, kLastEdited, kChanges, kNote, kColumns };

private:
    void Fill();
    void Act(const Action& action);
    void OnDiscard();
    void UpdateButtons();

    std::vector<RecoveryRow> m_rows;
    Action m_recoverAction, m_discardAction;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_recover = nullptr;
    QPushButton* m_discard = nullptr;
    QPushButton* m_later = nullptr;
};

}  // namespace orvane
