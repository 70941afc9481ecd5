// The offer of kept unsaved changes.
#include "app/qt/RecoveryDlg.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/qt/UiText.h"
#include "dialogs/qt/MessageBox.h"

namespace orvane {

// Shows one list item for each entry of m_rows and lets the user act on the selected ones. Item i
// of the list stands for m_rows[i]; Act and UpdateButtons look rows up that way, so the two must
// change together. The constructor makes the widgets and connections before Fill builds the items.
// A click on Recover or a confirmed Discard leads to Act, which runs the action on the rows, keeps
// the others in m_rows, and then either accepts or fills the list again.
RecoveryDlg::RecoveryDlg(std::vector<RecoveryRow> rows, Action recover, Action discard, QWidget* owner)
    : QDialog(owner, kDialogFrame),
      m_rows(std::move(rows)),
      m_recoverAction(std::move(recover)),
      m_discardAction(std::move(discard)) {
    setWindowTitle(Str(IDS_RECOVERY_TITLE));
    setObjectName("RecoveryDlg");
    auto* intro = new QLabel(Str(IDS_RECOVERY_INTRO), this);
    intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName("RecoveryList");
    m_list->setColumnCount(kColumns);
    m_list->setHeaderLabels({Str(IDS_RECOVERY_DOCUMENT), Str(IDS_RECOVERY_LAST_EDITED),
                             Str(IDS_RECOVERY_CHANGES), Str(IDS_RECOVERY_NOTE)});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setStretchLastSection(true);

    m_recover = new QPushButton(Str(IDS_RECOVERY_RECOVER), this);
    m_discard = new QPushButton(Str(IDS_RECOVERY_DISCARD), this);
    m_later = new QPushButton(Str(IDS_RECOVERY_LATER), this);
    m_recover->setDefault(true);
    connect(m_recover, &QPushButton::clicked, this, [this] { Act(m_recoverAction); });
    connect(m_discard, &QPushButton::clicked, this, &RecoveryDlg::OnDiscard);
    connect(m_later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &RecoveryDlg::UpdateButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_recover);
    buttons->addWidget(m_discard);
    buttons->addWidget(m_later);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    // Needs both buttons to exist, since Fill ends in UpdateButtons, and must come before the
    // columns are measured, since their widths follow the items' texts.
    Fill();
    // Every column as wide as its texts, as far as the screen allows: the note says why.
    int width = 0;
    for (int column = 0; column < kColumns; ++column) {
        m_list->resizeColumnToContents(column);
        width += m_list->header()->sectionSize(column);
    }
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    const QRect screen = (owner ? owner->screen() : this->screen())->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With an em of 10 and a screen 1920 wide the bounds are 500 and 1728: columns of
    // 600 give 640, columns of 1900 give 1728. On a screen 400 wide both bounds are 500.
    resize(std::clamp(width + 4 * em, 50 * em, std::max(50 * em, screen.width() * 9 / 10)), 22 * em);
    m_recover->setFocus();
}

void RecoveryDlg::Fill() {
    m_list->clear();
    for (const RecoveryRow& row : m_rows) {
        // Made with the list as parent, the item is appended, which keeps the items in the order
        // of m_rows. Sorting the list would break that match.
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(kDocument, QFile::decodeName(QByteArray::fromStdString(row.name)));
        item->setText(kLastEdited, Utf8Text(row.lastEdited));
        item->setText(kChanges, Utf8Text(row.changes));
        item->setText(kNote, Utf8Text(row.note));
        item->setToolTip(kNote, Utf8Text(row.note));
        if (!row.header.untitled)
            item->setToolTip(kDocument, QFile::decodeName(QByteArray::fromStdString(row.header.path)));
    }
    // Also selects rows the user had left out before: with A, B and C listed and only A recovered,
    // B and C come back both selected.
    m_list->selectAll();
    // Called directly because selecting need not report a change, as with an empty list.
    UpdateButtons();
}

// Each selected row is acted on in turn; those done with leave the list.
void RecoveryDlg::Act(const Action& action) {
    std::vector<RecoveryRow> kept;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const RecoveryRow& row = m_rows[static_cast<std::size_t>(i)];
        // Recover is told from Discard by the address of the member, so Act must be given
        // m_recoverAction itself; a copy would skip the test for rows with nowhere to go.
        const bool acts = m_list->topLevelItem(i)->isSelected() &&
                          (&action != &m_recoverAction || row.into != RecoverInto::Nothing);
        // A row whose action returns false is kept, so it can be tried again.
        if (!acts || !action(row)) kept.push_back(row);
    }
    // Replaced only after the loop, which still reads the old rows by index.
    m_rows = std::move(kept);
    if (m_rows.empty()) {
        accept();
        return;
    }
    Fill();
}

void RecoveryDlg::OnDiscard() {
    const std::array<std::string_view, 2> captions = {LoadString(IDS_RECOVERY_DISCARD),
                                                      LoadString(IDS_BUTTON_CANCEL)};
    // The answer is an index into captions: only 0, Discard, goes on, and any other answer leaves
    // the rows alone.
    if (ShowChoiceBox(this, LoadString(IDS_RECOVERY_ASK_DISCARD), MessageIcon::Warning, captions, 1, 1) == 0)
        Act(m_discardAction);
}

// Recover needs a selected row it can recover; Discard any selected row.
void RecoveryDlg::UpdateButtons() {
    bool any = false, recoverable = false;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (!m_list->topLevelItem(i)->isSelected()) continue;
        any = true;
        recoverable = recoverable || m_rows[static_cast<std::size_t>(i)].into != RecoverInto::Nothing;
    }
    m_recover->setEnabled(recoverable);
    m_discard->setEnabled(any);
}

}  // namespace orvane
