// The markup check's commands and the dock that lists the active document's problems.
#include "app/qt/ProblemList.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QMdiArea>
#include <QTreeView>

#include "app/qt/MainFrame.h"
#include "app/qt/ProblemTable.h"
#include "app/qt/UiText.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "editor/qt/ProblemMarkers.h"

namespace orvane {

// Ties the markup check of the active document window to a dock listing its problems. The first
// check builds the dock; after that Follow runs when an MDI window is activated, points the table
// at that window's ProblemMarkers and renews the connections to it. Results arrive in Checked,
// which reloads the rows, while the next and previous commands and an activated row meet in GoTo.
// Before the first check m_table and m_view are null, so code that can run earlier must test for
// that.
ProblemList::~ProblemList() {
    // The dock belongs to the frame, which may outlive this by a moment.
    QObject::disconnect(m_checked);
    QObject::disconnect(m_moved);
    // The context object of this connection is the table, which lives as long as the dock, so it
    // would not end with this object, and its lambda would then read m_table through a dead
    // pointer.
    QObject::disconnect(m_gone);
    QObject::disconnect(m_activated);
}

void ProblemList::MakeDock() {
    m_dock = new QDockWidget(Str(IDS_PROBLEMS_TITLE), &m_frame);
    m_dock->setObjectName("ProblemList");
    m_dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_table = new ProblemTable(m_dock);
    m_view = new QTreeView(m_dock);
    m_view->setObjectName("ProblemView");
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setModel(m_table);
    // Widths from the font rather than from the rows: measuring thousands of rows would hold up
    // the list each time a check's result comes in.
    QHeaderView* header = m_view->header();
    header->setStretchLastSection(true);
    const QFontMetrics metrics = m_view->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    auto widest = [&metrics](std::initializer_list<QString> texts) {
        int width = 0;
        for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // Room for seven digits: at 8 pixels a digit that is 56 plus 16 of padding, so 72, unless the
    // heading is wider.
    const QString digits = QStringLiteral("0000000");
    header->resizeSection(ProblemTable::kLine, padding + widest({digits, Str(IDS_PROBLEM_LINE)}));
    header->resizeSection(ProblemTable::kColumn, padding + widest({digits, Str(IDS_PROBLEM_COLUMN)}));
    header->resizeSection(
        ProblemTable::kKind,
        padding + widest({Str(IDS_PROBLEM_KIND), Str(IDS_PROBLEM_ERROR), Str(IDS_PROBLEM_WARNING)}));
    m_dock->setWidget(m_view);
    m_frame.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_activated = connect(m_view, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (!m_window || !index.isValid()) return;
        GoTo(*m_window, static_cast<std::size_t>(index.row()), IDS_PROBLEM_AT);
        m_window->FocusText();
    });
    connect(&m_frame.MdiArea(), &QMdiArea::subWindowActivated, this, &ProblemList::Follow);
}

// The list shows the active window's problems and follows their changes.
void ProblemList::Follow() {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    // Activating the window already shown keeps its rows, as a reset would lose the selected one.
    // With no source the call goes on, even if both windows are null.
    if (window == m_window && m_table->Source()) return;
    // Otherwise a check ending in the window left behind would still reach Checked, which would
    // report the new window's counts as its result.
    QObject::disconnect(m_checked);
    QObject::disconnect(m_moved);
    QObject::disconnect(m_gone);
    m_window = window;
    if (!window) {
        m_table->SetSource(nullptr);
        return;
    }
    ProblemMarkers& problems = window->Problems();
    m_table->SetSource(&problems);
    m_checked = connect(&problems, &ProblemMarkers::checked, this, &ProblemList::Checked);
    m_moved = connect(&problems, &ProblemMarkers::problemsMoved, m_table, &ProblemTable::PlacesMoved);
    // A window that closes takes its rows with it, before the next window is activated.
    m_gone = connect(&problems, &QObject::destroyed, m_table, [this] { m_table->SetSource(nullptr); });
}

void ProblemList::Checked(bool asked) {
    m_table->Reload();
    // Next and Previous Problem are greyed by whether the list is empty, which this result may
    // have changed.
    m_frame.ScheduleCommandUpdate();
    if (!asked || !m_window) return;
    const ProblemMarkers& problems = m_window->Problems();
    const std::size_t errors = problems.ErrorCount();
    // Whatever is not an error counts as a warning, as in the table's kind column: 5 problems with
    // 2 errors leave 3 warnings.
    const std::size_t warnings = problems.Problems().size() - errors;
    m_frame.ShowMessage(problems.Problems().empty() ? Str(IDS_CHECK_NO_PROBLEMS)
                                                    : Str(IDS_CHECK_PROBLEMS).arg(errors).arg(warnings));
}

void ProblemList::OnDocCheck() {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window) return;
    if (!m_dock) MakeDock();
    // Connects the window before Check starts, so that its result finds Checked listening; the
    // running message also comes first, or it could overwrite the outcome.
    Follow();
    m_dock->show();
    m_frame.ShowMessage(Str(IDS_CHECK_RUNNING));
    window->Problems().Check();
}

void ProblemList::OnNextProblem() {
    Move(true);
}

void ProblemList::OnPreviousProblem() {
    Move(false);
}

// Steps from the caret through the window's own problems, not from the list's current row, so it
// works before the dock is made.
void ProblemList::Move(bool forward) {
    DocumentWindow* window = m_frame.ActiveDocumentWindow();
    if (!window) return;
    const ProblemMarkers& problems = window->Problems();
    const std::size_t caret = window->View().GetTextModel().CaretPosition();
    const auto step = forward ? problems.Next(caret) : problems.Previous(caret);
    if (!step) return;
    const unsigned message = !step->wrapped ? IDS_PROBLEM_AT
                             : forward      ? IDS_PROBLEM_WRAPPED_FIRST
                                            : IDS_PROBLEM_WRAPPED_LAST;
    GoTo(*window, step->index, message);
}

void ProblemList::GoTo(DocumentWindow& window, std::size_t index, unsigned message) {
    const MarkupProblem& problem = window.Problems().GoTo(index);
    // The list follows only if it shows this window. Setting the current row does not emit
    // activated, so this does not come back here.
    if (m_view && m_window == &window) {
        m_view->setCurrentIndex(m_table->index(static_cast<int>(index), 0));
        m_view->scrollTo(m_view->currentIndex());
    }
    // The problem's text goes in last: each arg fills the lowest-numbered place left, so a "%1"
    // within that text would otherwise take the line or column.
    m_frame.ShowMessage(Str(message).arg(problem.line).arg(problem.column).arg(Utf8Text(problem.message)));
}

void ProblemList::OnUpdateProblemMove(CommandState& state) const {
    const DocumentWindow* window = m_frame.ActiveDocumentWindow();
    state.enabled = window && !window->Problems().Problems().empty();
}

}  // namespace orvane
