// The main window: bars, menu bars, command route and the status-bar prompts.
#include "app/qt/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

#include "app/qt/LockIndicators.h"
#include "app/qt/MdiLayout.h"
#include "app/qt/SystemMenuPrompts.h"
#include "app/qt/Trace.h"
#include "app/qt/UiText.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/qt/CaretPositionWatch.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/RecentFileList.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Strings.h"
#include "resources/Toolbar.h"
#include "resources/qt/ResourceIcon.h"

using namespace orvane;

namespace {

// The lock indicators in pane order: each pane's text from the string table, shown while its lock is on.
struct IndicatorRow {
    // Also the index of the pane in m_indicatorPanes, for OnCreate and UpdateIndicators alike.
    Indicator which;
    unsigned text;
    // Points to the flag in LockState that this row shows, so one loop can serve all three locks.
    bool LockState::*on;
};
// OnCreate adds the panes in this order, so it is their order in the status bar from left to
// right.
constexpr IndicatorRow kIndicators[] = {
    {Indicator::Caps, IDS_INDICATOR_CAPS, &LockState::caps},
    {Indicator::Num, IDS_INDICATOR_NUM, &LockState::num},
    {Indicator::Scroll, IDS_INDICATOR_SCRL, &LockState::scroll},
};

// Lays out minimized document windows in a row along the bottom of the area.
void ArrangeMinimized(QMdiArea& area) {
    // The left edge of the next window. Three minimized windows 160 wide land at 0, 160 and 320;
    // the row does not wrap at the area's right edge.
    int x = 0;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // Subtracting the window's own height puts its lower edge on the bottom of the viewport.
        window->move(x, area.viewport()->height() - size.height());
        x += size.width();
    }
}

}  // namespace

// The members that take *this are constructed before the body runs, when m_mdi is not yet set:
// their constructors may keep the reference but must not ask the frame for its windows. The tool
// bar and status bar come later still, in OnCreate, which is why methods that can run before it
// test those pointers.
CMainFrame::CMainFrame(CommandTarget& application, Profile& profile, FileStore& files, UrlOpener& urls)
    : m_application(application),
      m_profile(profile),
      m_search(*this),
      m_goToLine(*this),
      m_preview(*this, files, urls),
      m_problems(*this),
      m_livePreview(*this, urls) {
    setObjectName("CMainFrame");
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);
    setWindowTitle(Str(IDS_MAINFRAME));
    setWindowIcon(ResourceIcon(QString::fromUtf8(IconResource(IDI_MAINFRAME))));

    // Started when a menu hides and stopped when one opens. The 50 ms bridge the gap between two
    // menus, so the idle text does not flash up in the message pane.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(50);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        // A popup still open at this moment keeps its own prompt.
        if (!QApplication::activePopupWidget()) ShowIdleText();
    });

    // The document menus, the larger by far, are built when the first document window opens.
    m_noDocumentMenus = BuildMenus(FindMenu(IDR_MAINFRAME), this);
    ConnectMenus(m_noDocumentMenus);
    // The bar is still empty, which lets this first call past the early return in UpdateMenuBar.
    UpdateMenuBar();

    // Paste follows the clipboard, even when it changes in another program.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::ScheduleCommandUpdate);
    // The menus change at once, while the tool bar states and the title wait for the scheduled
    // update, which takes in several activations in one pass.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] {
        UpdateMenuBar();
        ScheduleCommandUpdate();
    });
    // A document window's system menu is shown only while its window is active.
    connect(m_mdi, &QMdiArea::subWindowActivated, new SystemMenuPrompts(*this), &SystemMenuPrompts::Watch);
}

CMainFrame::~CMainFrame() {
    // The MDI area outlives this object by a moment (Qt deletes children in ~QWidget) and may
    // still report window changes then: nothing of this frame may answer them.
    m_mdi->disconnect(this);
    // The clipboard belongs to the application and outlives the frame. QObject would cut the
    // connection only in its own destructor, after this class's members are gone.
    QApplication::clipboard()->disconnect(this);
}

// Makes the tool bar, the status bar with its panes and the lock timer, then brings them all up to
// date. Returns 0, or -1 when a tool bar image cannot be loaded.
int CMainFrame::OnCreate() {
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("ToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolbarEntry& entry : ToolbarEntries()) {
        // Command 0 marks a separator in the table.
        if (entry.command == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const QIcon icon = ResourceIcon(QString::fromUtf8(ToolbarImagePath(entry.image)));
        // Leaves before the tool bar is added to the frame and before the status bar, its panes
        // and the lock timer exist.
        if (icon.isNull()) return -1;
        // The action's text is the tip: Qt shows it as the tool tip when no other is set, and the
        // button itself shows the icon.
        auto* action = new CommandAction(Utf8Text(CommandTip(entry.command)), entry.command, m_toolBar);
        action->setIcon(icon);
        m_toolBar->addAction(action);
        action->setStatusTip(Utf8Text(CommandPrompt(entry.command)));
        // The slot runs long after this loop, so it captures a copy of the id and not the entry.
        const CommandId id = entry.command;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName("StatusBar");
    m_statusBar->setSizeGripEnabled(true);
    auto newPane = [this] {
        auto* pane = new QLabel(this);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setContentsMargins(4, 0, 4, 0);
        return pane;
    };
    // The message pane stretches over all the width the indicators leave.
    m_messagePane = newPane();
    m_messagePane->setMinimumWidth(0);
    m_statusBar->addWidget(m_messagePane, 1);
    // The caret's place comes first after the message pane, as in desktop editors. It is as wide as
    // its text (digits are of one width): held wider, it would make the window's least width grow.
    m_caretPane = newPane();
    m_caretPane->setObjectName("CaretPane");
    m_statusBar->addPermanentWidget(m_caretPane);
    for (const IndicatorRow& row : kIndicators) {
        QLabel* pane = newPane();
        pane->setAlignment(Qt::AlignCenter);
        // The width is held because the pane is emptied while its lock is off, and its neighbours
        // would otherwise shift. A text 30 pixels wide gives 46, which covers the 4-pixel margins
        // on both sides and the frame.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(Str(row.text)) + 16);
        m_statusBar->addPermanentWidget(pane);
        m_indicatorPanes[static_cast<int>(row.which)] = pane;
    }
    setStatusBar(m_statusBar);
    ShowIdleText();
    // Connected only now because the slot writes to m_caretPane without a null test. The direct
    // call after it covers a window that is already active.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::WatchActiveCaret);
    WatchActiveCaret();

    // The lock state is polled four times a second, since QueryLockState answers only when asked.
    m_indicatorTimer = new QTimer(this);
    m_indicatorTimer->setInterval(250);
    connect(m_indicatorTimer, &QTimer::timeout, this, &CMainFrame::UpdateIndicators);
    m_indicatorTimer->start();
    UpdateIndicators();
    UpdateCommandUI();
    return 0;
}

// Call this once for each set of built menus: a second call on the same set would connect every
// item twice and run its command twice.
void CMainFrame::ConnectMenus(const BuiltMenus& built) {
    for (CommandAction* action : built.items) {
        const CommandId id = action->Command();
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    // Item states are pulled from the route just before a menu opens.
    std::function<void(QMenu*)> hook = [&](QMenu* menu) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            m_idleTimer->stop();
            Trace("menu " + menu->title());
            // The list is made anew at each opening, so it shows the windows and titles of that
            // moment.
            if (menu == m_documentMenus.windowMenu) FillWindowList(menu);
            // The menu that is opening belongs to the set whose recent-file place it contains;
            // other menus are left alone.
            for (BuiltMenus* bar : {&m_noDocumentMenus, &m_documentMenus})
                if (bar->recentFiles && menu->actions().contains(bar->recentFiles)) FillRecentFiles(*bar);
            // This must come after the filling: it also sets the states of the entries just added,
            // and it reads the held-greyed mark that FillRecentFiles sets.
            UpdateActions(menu->actions());
        });
        // Moving from one menu to the next hides one and shows the other: the idle text comes
        // back only when no menu opens again shortly after.
        connect(menu, &QMenu::aboutToHide, this, [this] { m_idleTimer->start(); });
        for (QAction* action : menu->actions())
            if (action->menu()) hook(action->menu());
    };
    // The lambda refers to itself through a reference to this local variable, which is sound
    // because it is called only while this function runs. The connections it makes capture the
    // menu pointer by value.
    for (QMenu* menu : built.menus) hook(menu);
}

// currentSubWindow still names the document while a dialog or another program has the focus, when
// activeSubWindow would give null. The result is null with no window open.
DocumentWindow* CMainFrame::ActiveDocumentWindow() const {
    return qobject_cast<DocumentWindow*>(m_mdi->currentSubWindow());
}

// The targets run from the innermost, the view, out to the application. The router is built for
// each use and not kept, because the window it points into may close.
CommandRouter CMainFrame::Route() {
    DocumentWindow* window = ActiveDocumentWindow();
    if (!window) return CommandRouter(nullptr, nullptr, nullptr, this, &m_application);
    return CommandRouter(&window->View(), &window->Document(), window, this, &m_application);
}

// Returns false when the command was greyed. The update is scheduled either way, since a click on
// a checkable item has already flipped its tick and the real state must be put back.
bool CMainFrame::RunCommand(CommandId id) {
    const bool ran = Route().Execute(id);
    Trace(QString("command %1 %2").arg(id).arg(ran ? "ran" : "greyed"));
    ScheduleCommandUpdate();
    return ran;
}

void CMainFrame::UpdateMenuBar() {
    const bool wantDocumentMenus = !m_mdi->subWindowList().isEmpty();
    QMenuBar* bar = menuBar();
    // An empty bar is always filled. Otherwise the first document window changes the menus, a
    // second one changes nothing, and closing the last one brings the short set back.
    if (bar->actions().size() && wantDocumentMenus == m_showingDocumentMenus) return;
    if (wantDocumentMenus && m_documentMenus.menus.isEmpty()) {
        m_documentMenus = BuildMenus(FindMenu(IDR_HTMLTYPE), this);
        ConnectMenus(m_documentMenus);
    }
    // This takes the menus off the bar without deleting them: both sets belong to the frame and
    // are used again.
    bar->clear();
    for (QMenu* menu : wantDocumentMenus ? m_documentMenus.menus : m_noDocumentMenus.menus)
        bar->addMenu(menu);
    m_showingDocumentMenus = wantDocumentMenus;
}

void CMainFrame::UpdateActions(const QList<QAction*>& actions) {
    CommandRouter route = Route();
    for (QAction* action : actions) {
        auto* item = qobject_cast<CommandAction*>(action);
        // Plain actions, such as the window list's entries and submenu titles, carry no command
        // and keep the state they have.
        if (!item || item->isSeparator()) continue;
        const CommandState state = route.Query(item->Command());
        // An item held greyed stays so whatever the route answers; the recent-file place uses this
        // when there are no files.
        action->setEnabled(state.enabled && !item->HeldGreyed());
        // Qt ignores setChecked on an action that is not checkable, so the item becomes checkable
        // the first time its state is on. It stays checkable, and later updates can clear the
        // tick.
        if (state.checked) action->setCheckable(true);
        if (action->isCheckable()) action->setChecked(state.checked);
    }
}

void CMainFrame::UpdateCommandUI() {
    // Cleared first, so that a request made during this update schedules another pass and is not
    // lost.
    m_updateScheduled = false;
    UpdateMenuBar();
    // The tool bar is null until OnCreate, and a clipboard change can bring an update before that.
    if (m_toolBar) UpdateActions(m_toolBar->actions());
    // A menu already open had its states set when it opened; this follows changes made since.
    if (QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) UpdateActions(open->actions());
    DocumentWindow* window = ActiveDocumentWindow();
    // A maximized document window's title is added by the MDI area itself, in brackets; a tab's
    // is not.
    QString title = Str(IDS_MAINFRAME);
    // With "page.htm" in a normal window the title ends in " - page.htm"; with no document window
    // it is the program's title alone.
    if (window && (!window->isMaximized() || m_mdi->viewMode() == QMdiArea::TabbedView))
        title += " - " + QString::fromStdString(window->Document().GetTitle());
    if (windowTitle() != title) setWindowTitle(title);
}

// Many requests in one event end in a single update. The zero timer runs it from the event loop,
// after the current handler has returned, and drops it if the frame is destroyed first.
void CMainFrame::ScheduleCommandUpdate() {
    if (m_updateScheduled) return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandUI);
}

// The former window's connection goes first, so only the active window's caret writes to the pane.
// With no document window the pane is emptied.
void CMainFrame::WatchActiveCaret() {
    disconnect(m_caretWatch);
    if (DocumentWindow* window = ActiveDocumentWindow())
        m_caretWatch =
            connect(&window->CaretPosition(), &CaretPositionWatch::moved, this, &CMainFrame::ShowCaretPlace);
    ShowCaretPlace();
}

void CMainFrame::ShowCaretPlace() {
    const DocumentWindow* window = ActiveDocumentWindow();
    QString text;
    if (window) {
        const CaretPlace place = window->CaretPosition().Place();
        // The first arg fills the lowest-numbered marker in the string, so its text must number
        // the line before the column.
        text = Str(IDS_CARET_POSITION).arg(place.line).arg(place.column);
    }
    if (m_caretPane->text() != text) m_caretPane->setText(text);
}

void CMainFrame::UpdateIndicators() {
    const std::optional<LockState> state = QueryLockState();
    for (const IndicatorRow& row : kIndicators) {
        QLabel* pane = m_indicatorPanes[static_cast<int>(row.which)];
        if (!pane) continue;
        // When the display server gives no state, all the panes are emptied as if the locks were
        // off.
        const QString text = state && (*state).*row.on ? Str(row.text) : QString();
        // The timer calls this every 250 ms; only a real change is drawn and traced.
        if (pane->text() == text) continue;
        pane->setText(text);
        // Numbered from 1 in pane order after the message pane.
        Trace(QString("indicator %1 %2")
                  .arg(static_cast<int>(row.which) + 1)
                  .arg(text.isEmpty() ? "off" : text));
    }
}

// Takes away the separator and entries of the last opening, then appends fresh ones at the end of
// the menu. With no windows open not even the separator is added.
void CMainFrame::FillWindowList(QMenu* menu) {
    for (QAction* action : m_windowListActions) {
        menu->removeAction(action);
        action->deleteLater();
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty()) return;
    menu->setToolTipsVisible(true);
    m_windowListActions.push_back(menu->addSeparator());
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        QString caption = window->windowTitle();
        // A single "&" would be taken as a mnemonic mark: "A & B.htm" becomes "A && B.htm", which
        // shows as it was typed.
        caption.replace("&", "&&");
        // The first nine windows get their digit as mnemonic; from the tenth on the caption stands
        // alone. The caption is put in last, so a "%1" inside a title is not replaced.
        if (number <= 9) caption = QString("&%1 %2").arg(number).arg(caption);
        QAction* action = menu->addAction(caption);
        action->setStatusTip(Str(IDS_MDICHILD));
        // The file and its encoding, where a maximized window has no title bar to show them.
        if (auto* document = qobject_cast<DocumentWindow*>(window))
            action->setToolTip(document->ToolTipText());
        // Only the active window carries a mark: a checkable entry would show an empty box.
        action->setCheckable(window == m_mdi->currentSubWindow());
        // This follows setCheckable, because setChecked does nothing on an action that is not
        // checkable.
        action->setChecked(action->isCheckable());
        // The entry holds a bare pointer to its window; rebuilding the list at each opening drops
        // the entries of windows closed since.
        connect(action, &QAction::triggered, this, [this, window] { m_mdi->setActiveSubWindow(window); });
        m_windowListActions.push_back(action);
        ++number;
    }
}

// The place shows the newest file; the others follow it. With no files it is the greyed "Recent File".
void CMainFrame::FillRecentFiles(BuiltMenus& bar) {
    CommandAction* place = bar.recentFiles;
    QMenu* menu = qobject_cast<QMenu*>(place->parent());
    for (QAction* action : bar.recentFileEntries) {
        if (menu) menu->removeAction(action);
        action->deleteLater();
    }
    bar.recentFileEntries.clear();
    // A missing list counts as an empty one.
    const std::size_t count = m_recentFiles ? m_recentFiles->Entries().size() : 0;
    if (count == 0) {
        // The place may still show the name of a file from an earlier opening, so its own caption
        // is put back.
        place->setText(bar.recentFilesCaption);
        place->SetHeldGreyed(true);
        return;
    }
    // The list works with paths as file-system bytes, so the home folder is encoded for it and
    // each caption is decoded on the way back.
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    auto caption = [&](std::size_t i) {
        return QFile::decodeName(QByteArray::fromStdString(m_recentFiles->MenuCaption(i, home)));
    };
    place->setText(caption(0));
    place->SetHeldGreyed(false);
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    const qsizetype at = actions.indexOf(place);
    // The action after the place is a fixed mark: each file is inserted before it, so files 2, 3
    // and 4 end up in that order below the place. When the place is last, null makes insertAction
    // append.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    for (std::size_t i = 1; i < count; ++i) {
        // The offset is the file's index in the list: with three files, the two added entries get
        // ID_FILE_MRU_FILE1 + 1 and + 2.
        const auto id = static_cast<CommandId>(ID_FILE_MRU_FILE1 + i);
        auto* action = new CommandAction(caption(i), id, menu);
        action->setStatusTip(place->statusTip());
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        if (menu) menu->insertAction(before, action);
        bar.recentFileEntries.push_back(action);
    }
}

// Does nothing before OnCreate has made the pane, and neither draws nor traces a text already
// shown.
void CMainFrame::SetMessageText(const QString& text) {
    if (!m_messagePane || m_messagePane->text() == text) return;
    m_messagePane->setText(text);
    Trace("status " + text);
}

void CMainFrame::ShowIdleText() {
    SetMessageText(Str(IDS_IDLEMESSAGE));
}

void CMainFrame::ShowMessage(const QString& text) {
    // A menu that has just closed may have started the timer, which would replace this message
    // with the idle text 50 ms later.
    m_idleTimer->stop();
    SetMessageText(text);
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // An empty prompt inside an open menu shows an empty pane; elsewhere the idle text.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty() && !QApplication::activePopupWidget())
            ShowIdleText();
        else
            SetMessageText(tip);
        // The event ends here: QMainWindow would show the tip as a temporary message of the status
        // bar, over the message pane.
        return true;
    }
    // The move is corrected first and then still handed to the base class.
    if (event->type() == QEvent::Move) HoldFrameOnScreen();
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    OnClose(event);
}

std::span<const CommandMapEntry<CMainFrame>> CMainFrame::CommandMap() {
    // The table is static because the span returned only points to it. Each row gives a command's
    // id, its handler and the method that sets its state; QueryCommand and ExecuteCommand both use
    // it, so a new command needs just one row.
    static constexpr CommandMapEntry<CMainFrame> kMap[] = {
        {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolbar, &CMainFrame::OnUpdateViewToolbar},
        {ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
        {ID_WINDOW_CASCADE, &CMainFrame::OnWindowCascade, &CMainFrame::OnUpdateWindowLayout},
        {ID_WINDOW_TILE_HORZ, &CMainFrame::OnWindowTile, &CMainFrame::OnUpdateWindowLayout},
        {ID_WINDOW_ARRANGE, &CMainFrame::OnWindowArrange, &CMainFrame::OnUpdateWindowLayout},
        // The commands added after the specified items.
        {ID_EDIT_FIND, &CMainFrame::OnEditFind, &CMainFrame::OnUpdateDocumentCommand},
        {ID_EDIT_REPEAT, &CMainFrame::OnEditRepeat, &CMainFrame::OnUpdateDocumentCommand},
        {ID_EDIT_FIND_PREVIOUS, &CMainFrame::OnEditFindPrevious, &CMainFrame::OnUpdateDocumentCommand},
        {ID_EDIT_REPLACE, &CMainFrame::OnEditReplace, &CMainFrame::OnUpdateDocumentCommand},
        {ID_EDIT_GOTO_LINE, &CMainFrame::OnEditGoToLine, &CMainFrame::OnUpdateDocumentCommand},
        {ID_VIEW_PREVIEW, &CMainFrame::OnViewPreview, &CMainFrame::OnUpdateDocumentCommand},
        {ID_DOC_CHECK, &CMainFrame::OnDocCheck, &CMainFrame::OnUpdateDocumentCommand},
        {ID_DOC_NEXT_PROBLEM, &CMainFrame::OnNextProblem, &CMainFrame::OnUpdateProblemMove},
        {ID_DOC_PREVIOUS_PROBLEM, &CMainFrame::OnPreviousProblem, &CMainFrame::OnUpdateProblemMove},
        {ID_VIEW_LIVE_PREVIEW, &CMainFrame::OnViewLivePreview, &CMainFrame::OnUpdateViewLivePreview},
        {ID_VIEW_PREVIEW_CARET, &CMainFrame::OnViewPreviewCaret, &CMainFrame::OnUpdateViewPreviewCaret},
    };
    return kMap;
}

bool CMainFrame::QueryCommand(CommandId id, CommandState& state) const {
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool CMainFrame::ExecuteCommand(CommandId id) {
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void CMainFrame::OnViewToolbar() {
    // isVisibleTo tells whether the bar itself was hidden, whatever the state of the frame;
    // isVisible would also be false while the frame is hidden.
    m_toolBar->setVisible(!m_toolBar->isVisibleTo(this));
}
void CMainFrame::OnViewStatusBar() {
    m_statusBar->setVisible(!m_statusBar->isVisibleTo(this));
}
void CMainFrame::OnUpdateViewToolbar(CommandState& state) const {
    // The state may be asked for before OnCreate has made the bar, which then counts as not shown.
    state.checked = m_toolBar && m_toolBar->isVisibleTo(this);
}
void CMainFrame::OnUpdateViewStatusBar(CommandState& state) const {
    state.checked = m_statusBar && m_statusBar->isVisibleTo(this);
}
void CMainFrame::OnWindowCascade() {
    CascadeWindows(*m_mdi);
}
void CMainFrame::OnWindowTile() {
    m_mdi->tileSubWindows();
}
void CMainFrame::OnWindowArrange() {
    ArrangeMinimized(*m_mdi);
}
// Tabs have no places to lay out: each fills the area.
void CMainFrame::OnUpdateWindowLayout(CommandState& state) const {
    state.enabled = m_mdi->viewMode() != QMdiArea::TabbedView;
}
void CMainFrame::OnEditFind() {
    m_search.OpenDialog(CFindReplaceDlg::Kind::Find);
}
void CMainFrame::OnEditRepeat() {
    // The argument is the direction: false searches onward, true backward, as Find Previous does.
    m_search.FindAgain(false);
}
void CMainFrame::OnEditFindPrevious() {
    m_search.FindAgain(true);
}
void CMainFrame::OnEditReplace() {
    m_search.OpenDialog(CFindReplaceDlg::Kind::Replace);
}
void CMainFrame::OnEditGoToLine() {
    m_goToLine.OnGoToLine();
}
void CMainFrame::OnViewPreview() {
    m_preview.OnViewPreview();
}
void CMainFrame::OnDocCheck() {
    m_problems.OnDocCheck();
}
void CMainFrame::OnNextProblem() {
    m_problems.OnNextProblem();
}
void CMainFrame::OnPreviousProblem() {
    m_problems.OnPreviousProblem();
}
void CMainFrame::OnUpdateProblemMove(CommandState& state) const {
    m_problems.OnUpdateProblemMove(state);
}
void CMainFrame::OnViewLivePreview() {
    m_livePreview.OnViewLivePreview();
}
void CMainFrame::OnUpdateViewLivePreview(CommandState& state) const {
    m_livePreview.OnUpdateViewLivePreview(state);
}
void CMainFrame::OnViewPreviewCaret() {
    m_livePreview.OnViewPreviewCaret();
}
void CMainFrame::OnUpdateViewPreviewCaret(CommandState& state) const {
    m_livePreview.OnUpdateViewPreviewCaret(state);
}
void CMainFrame::OnUpdateDocumentCommand(CommandState& state) const {
    // Shared by the commands that work on the active document, so they grey together when no
    // document window is there.
    state.enabled = ActiveDocumentWindow() != nullptr;
}
