// The main window: MDI frame with the menu bar, the toolbar, the status bar and the command route.
#pragma once

#include <QMainWindow>
#include <array>
#include <span>

#include "app/qt/BrowserPreview.h"
#include "app/qt/GoToLineCommand.h"
#include "app/qt/LivePreview.h"
#include "app/qt/MenuBuilder.h"
#include "app/qt/ProblemList.h"
#include "app/qt/SearchCommands.h"
#include "framework/CommandRouter.h"
#include "framework/CommandTarget.h"
#include "framework/WindowPlacement.h"

class QLabel;
class QMdiArea;
class QToolBar;
class QTimer;
namespace orvane {
class DocumentWindow;
}

namespace orvane {
class FileStore;
class Profile;
class RecentFileList;
class UrlOpener;

// The keyboard lock indicators of the status bar, left to right after the message pane.
enum class Indicator { Caps, Num, Scroll };
}  // namespace orvane

// Owns its bars, the two built menu bars and the MDI area (Qt parent ownership), and the objects
// that do the work of the commands added after the specified menu items. The application object,
// the last link of every route, the profile, the file store the documents are saved through and
// the URL opener outlive it.
class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    CMainFrame(CommandTarget& application, orvane::Profile& profile, orvane::FileStore& files,
               orvane::UrlOpener& urls);
    ~CMainFrame() override;

    // Builds the toolbar and the status bar: 0 when the window may be created, -1 to refuse.
    int OnCreate();

    QMdiArea& MdiArea() const { return *m_mdi; }
    QToolBar& ToolBar() const { return *m_toolBar; }
    QStatusBar& StatusBar() const { return *m_statusBar; }
    // The status bar's first pane: prompts, messages and the idle text.
    QLabel& MessagePane() const { return *m_messagePane; }
    QLabel& IndicatorPane(orvane::Indicator which) const {
        return *m_indicatorPanes[static_cast<int>(which)];
    }
    // The pane between the message pane and the indicators: the active document's caret line and
    // column, empty while no document window is active.
    QLabel& CaretPane() const { return *m_caretPane; }

    // The active document window, or null.
    orvane::DocumentWindow* ActiveDocumentWindow() const;
    // The route of this moment: active view, document, document window, this frame, the application.
    orvane::CommandRouter Route();
    // Runs a command from a menu, a key or a button: only when it is enabled.
    bool RunCommand(orvane::CommandId id);

    // Shows the document menus (menu 3) while a document window is open, else the menus with no
    // document open (menu 2).
    void UpdateMenuBar();
    // Pulls the state of every toolbar button (and the open menu's items) from the route.
    void UpdateCommandUI();
    // Asks for an update of the toolbar once control returns to the event loop.
    void ScheduleCommandUpdate();
    // Shows a command's outcome in the message pane until the next prompt: a menu that has just
    // closed does not bring the idle text back over it.
    void ShowMessage(const QString& text);
    // Reads the keyboard lock state into the indicator panes.
    void UpdateIndicators();

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    void OnViewToolbar();
    void OnViewStatusBar();
    void OnUpdateViewToolbar(CommandState& state) const;
    void OnUpdateViewStatusBar(CommandState& state) const;
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    // Cascade, Tile and Arrange Icons: greyed while the document windows show as tabs.
    void OnUpdateWindowLayout(CommandState& state) const;
    // The commands added after the specified menu items: each hands its work to a member below.
    void OnEditFind();
    void OnEditRepeat();
    void OnEditFindPrevious();
    void OnEditReplace();
    void OnEditGoToLine();
    void OnViewPreview();
    void OnDocCheck();
    void OnNextProblem();
    void OnPreviousProblem();
    void OnUpdateProblemMove(CommandState& state) const;
    // The markup check's commands and its list of problems.
    orvane::ProblemList& Problems() { return m_problems; }
    void OnViewLivePreview();
    void OnUpdateViewLivePreview(CommandState& state) const;
    void OnViewPreviewCaret();
    void OnUpdateViewPreviewCaret(CommandState& state) const;
    // The live preview's pane, for the tests and the benchmarks.
    orvane::LivePreview& LivePreviewPane() { return m_livePreview; }
    // The added commands work on the active document: enabled while a document window is active.
    void OnUpdateDocumentCommand(CommandState& state) const;

    // The placement stored in the profile: true, with the record filled, when ten numbers are stored.
    bool ReadWindowPlacement(orvane::WindowPlacement& placement) const;
    void WriteWindowPlacement(const orvane::WindowPlacement& placement);
    // Shows the window, at its stored placement when one is stored; a start-up show command other
    // than normal replaces the stored state.
    void RestoreWindowPlacement(std::uint16_t showCmd);
    // The window's placement now: its state and its normal rectangle (the client area in screen
    // coordinates, as Qt's geometry gives it). False when the window has never been shown.
    bool GetWindowPlacement(orvane::WindowPlacement& placement) const;
    // Gives the window the record's normal rectangle, held to a screen's available area, and
    // shows it in the record's state.
    void SetWindowPlacement(const orvane::WindowPlacement& placement);
    // Paints the shown window at once. On X11 a window paints once the window system has exposed
    // it; only a window whose place was left to the window manager (no stored placement, or
    // maximized) or whose stored rectangle had to be held to the screen waits for that, a few
    // seconds at most, since only then does it learn where it is and what frame it has, and what
    // start-up shows over it must know.
    void UpdateWindow();
    // A close request: the placement is written first, then the documents are asked about.
    void OnClose(QCloseEvent* event);

    // The list the File menus show at their "Recent File" place; it outlives this window.
    void SetRecentFileList(const orvane::RecentFileList* list) { m_recentFiles = list; }

    // Called when the window is asked to close; true when it may close.
    std::function<bool()> onCloseRequest;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static std::span<const orvane::CommandMapEntry<CMainFrame>> CommandMap();
    void UpdateActions(const QList<QAction*>& actions);
    void FillWindowList(QMenu* menu);
    void FillRecentFiles(orvane::BuiltMenus& menus);
    void ShowIdleText();
    void SetMessageText(const QString& text);
    void ConnectMenus(const orvane::BuiltMenus& menus);
    // Shows the window in this state; a minimized one restoring maximized when asked.
    void ShowInState(orvane::WindowShowState state, bool restoreMaximized);
    // Holds the shown window on its screen again with the frame the window manager gave it, when
    // its stored rectangle had to be held to the screen: once the window is exposed, and on its
    // moves until the frame is known.
    void HoldFrameOnScreen();
    // Follows the caret of the active document window (or of none) in the caret pane.
    void WatchActiveCaret();
    void ShowCaretPlace();

    CommandTarget& m_application;
    orvane::Profile& m_profile;
    const orvane::RecentFileList* m_recentFiles = nullptr;
    QMdiArea* m_mdi;
    QToolBar* m_toolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_messagePane = nullptr;
    std::array<QLabel*, 3> m_indicatorPanes = {};  // by Indicator
    QLabel* m_caretPane = nullptr;
    QMetaObject::Connection m_caretWatch;
    QTimer* m_indicatorTimer = nullptr;
    QTimer* m_idleTimer = nullptr;
    orvane::BuiltMenus m_noDocumentMenus;  // menu 2
    orvane::BuiltMenus m_documentMenus;    // menu 3, built when the first document window opens
    bool m_showingDocumentMenus = false;
    bool m_updateScheduled = false;
    QList<QAction*> m_windowListActions;
    bool m_placedByWindowManager = false;
    bool m_holdWithFrame = false;
    // The added commands' work: Find and Replace, Go to Line, Preview in Browser, Live Preview.
    orvane::SearchCommands m_search;
    orvane::GoToLineCommand m_goToLine;
    orvane::BrowserPreview m_preview;
    orvane::ProblemList m_problems;
    orvane::LivePreview m_livePreview;
};
