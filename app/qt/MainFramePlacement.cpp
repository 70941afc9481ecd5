// The main window's placement: read from and written to the profile, taken from and given to the
// window. The normal rectangle is the client area in screen coordinates (Qt's geometry), right and
// bottom exclusive, so what is written at a close is what the next start applies. It is held to
// a screen's available area as it is applied; the stored text stays as it was read.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/qt/MainFrame.h"
#include "framework/Profile.h"
#include "framework/WindowRect.h"
#include "resources/ProfileKeys.h"

using namespace orvane;

namespace {

std::int16_t Coordinate(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

WindowRect RectOf(const QRect& r) {
    return WindowRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect QRectOf(const WindowRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The available areas of the screens, the primary screen's first.
std::vector<WindowRect> AvailableAreas() {
    std::vector<WindowRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(RectOf(primary->availableGeometry()));
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(RectOf(screen->availableGeometry()));
    return areas;
}

// What the window manager's frame adds around the window: nothing known before it is first shown.
FrameMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return FrameMargins{client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The client rectangle held, with the frame, on the available area of the screen it mostly lies on.
QRect HeldOnScreen(const QRect& client, const FrameMargins& frame) {
    const std::vector<WindowRect> areas = AvailableAreas();
    if (areas.empty()) return client;
    const WindowRect rect = RectOf(client);
    return QRectOf(HoldToArea(rect, areas[AreaFor(rect, areas)], frame));
}

}  // namespace

bool CMainFrame::ReadWindowPlacement(WindowPlacement& placement) const {
    const std::string text = m_profile.GetString(kSettingsSection, kWindowPositionKey, "");
    if (text.empty()) return false;
    const std::optional<WindowPlacement> read = ParseWindowPlacement(text);
    if (!read) return false;
    placement = *read;
    return true;
}

void CMainFrame::WriteWindowPlacement(const WindowPlacement& placement) {
    m_profile.WriteString(kSettingsSection, kWindowPositionKey, FormatWindowPlacement(placement));
}

void CMainFrame::RestoreWindowPlacement(std::uint16_t showCmd) {
    WindowPlacement placement;
    if (!ReadWindowPlacement(placement)) {
        // The system's choice of place; a size like a new window's on any desktop, not the few
        // pixels the empty frame asks for.
        if (!testAttribute(Qt::WA_Resized))
            if (const QScreen* screen = this->screen()) resize(screen->availableGeometry().size() * 3 / 4);
        m_placedByWindowManager =
            !testAttribute(Qt::WA_Moved) || ShowStateOf(showCmd) == WindowShowState::Maximized;
        ShowInState(ShowStateOf(showCmd), false);
        return;
    }
    placement.showCmd = StartShowCommand(placement.showCmd, showCmd);
    SetWindowPlacement(placement);
}

bool CMainFrame::GetWindowPlacement(WindowPlacement& placement) const {
    if (!testAttribute(Qt::WA_WState_Created)) return false;
    const Qt::WindowStates state = windowState();
    QRect normal = (state & kNotNormal) ? normalGeometry() : geometry();
    if (!normal.isValid()) normal = geometry();
    placement = WindowPlacement{};
    placement.length = kPlacementLength;
    if (state & Qt::WindowMinimized) {
        placement.showCmd = SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized) placement.flags = WPF_RESTORETOMAXIMIZED;
    } else if (state & Qt::WindowMaximized) {
        placement.showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement.showCmd = SW_SHOWNORMAL;
    }
    // The desktop keeps no icon positions and places maximized windows itself: both stay unset.
    placement.minX = placement.minY = placement.maxX = placement.maxY = -1;
    placement.left = Coordinate(normal.left());
    placement.top = Coordinate(normal.top());
    placement.right = Coordinate(normal.left() + normal.width());
    placement.bottom = Coordinate(normal.top() + normal.height());
    return true;
}

void CMainFrame::SetWindowPlacement(const WindowPlacement& placement) {
    // Held to the available area of the screen it mostly lies on, position and size: a rectangle
    // stored on another desktop (another screen, another scale) would otherwise leave the window,
    // its status bar and the dialogs centred on it partly off every screen. One that lies on a
    // screen is applied as read.
    const QRect stored(placement.left, placement.top, placement.right - placement.left,
                       placement.bottom - placement.top);
    const QRect held = HeldOnScreen(stored, FrameOf(*this));
    setGeometry(held);
    // Where a maximized window goes is the window manager's to say.
    m_placedByWindowManager = ShowStateOf(placement.showCmd) == WindowShowState::Maximized;
    // The frame is known only once the window is shown: a window that had to be moved is held
    // again then, frame and all.
    m_holdWithFrame = held != stored && ShowStateOf(placement.showCmd) == WindowShowState::Normal;
    ShowInState(ShowStateOf(placement.showCmd), placement.flags & WPF_RESTORETOMAXIMIZED);
}

void CMainFrame::ShowInState(WindowShowState state, bool restoreMaximized) {
    switch (state) {
        case WindowShowState::Normal:
            setWindowState(Qt::WindowNoState);
            break;
        case WindowShowState::Maximized:
            setWindowState(Qt::WindowMaximized);
            break;
        case WindowShowState::Minimized:
            // Restoring a window minimized with the restore-to-maximized flag maximizes it.
            setWindowState(restoreMaximized ? Qt::WindowMinimized | Qt::WindowMaximized
                                            : Qt::WindowMinimized);
            break;
    }
    show();
}

void CMainFrame::UpdateWindow() {
    if (!isVisible() || isMinimized()) return;
    QWindow* window = windowHandle();
    if (!window || window->isExposed() || !(m_placedByWindowManager || m_holdWithFrame)) {
        HoldFrameOnScreen();
        repaint();
        return;
    }
    // The window's first exposure paints all of it.
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        50);
    HoldFrameOnScreen();
    if (!window->isExposed()) repaint();
}

void CMainFrame::HoldFrameOnScreen() {
    if (!m_holdWithFrame) return;
    if (windowState() & kNotNormal) {
        m_holdWithFrame = false;
        return;
    }
    const FrameMargins frame = FrameOf(*this);
    const QRect held = HeldOnScreen(geometry(), frame);
    if (held != geometry()) setGeometry(held);
    // A frame the window manager has not given yet (a slow one, or none at all) leaves the hold to
    // the window's next move.
    if (frame.left || frame.top || frame.right || frame.bottom) m_holdWithFrame = false;
}

void CMainFrame::OnClose(QCloseEvent* event) {
    // Written on every request, before any question about unsaved documents: a close the user
    // then cancels has still stored the placement.
    WindowPlacement placement;
    if (GetWindowPlacement(placement)) {
        placement.flags = 0;
        const Qt::WindowStates state = windowState();
        if ((state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized))
            placement.flags = WPF_RESTORETOMAXIMIZED;
        WriteWindowPlacement(placement);
    }
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}
