// The main window's own keys: next, previous and close document window, and the menu bar.
#include "app/qt/MdiKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>

#include "app/qt/MainFrame.h"
#include "app/qt/Trace.h"
#include "editor/qt/DocumentWindow.h"

namespace orvane {
namespace {

enum class FrameKey { None, NextWindow, PreviousWindow, CloseWindow, MenuBar };

struct FrameKeyRow {
    int key;
    Qt::KeyboardModifiers modifiers;  // matched exactly
    FrameKey what;
};
const FrameKeyRow kFrameKeys[] = {
    {Qt::Key_F6, Qt::ControlModifier, FrameKey::NextWindow},
    {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, FrameKey::PreviousWindow},
    {Qt::Key_F4, Qt::ControlModifier, FrameKey::CloseWindow},
    {Qt::Key_F10, Qt::NoModifier, FrameKey::MenuBar},
};

FrameKey FrameKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    for (const FrameKeyRow& row : kFrameKeys)
        if (row.key == event.key() && row.modifiers == mods) return row.what;
    return FrameKey::None;
}

// Alt down with no other modifier: Ctrl+Alt or Shift+Alt is the start of a chord, never the menu bar.
bool IsLoneAlt(const QKeyEvent& event) {
    return event.key() == Qt::Key_Alt && (event.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == 0;
}

}  // namespace

MdiKeys::MdiKeys(CMainFrame& frame) : m_frame(frame) {}

bool MdiKeys::Filter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (m_showingAlt) return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel ||
        (type == QEvent::WindowDeactivate && watched == &m_frame)) {
        m_altAlone = false;
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_frame) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_altAlone = false;
        return false;
    }
    auto& key = *static_cast<QKeyEvent*>(event);

    if (key.key() == Qt::Key_Alt) {
        // Qt's menu bar looks for a lone Alt itself, but gives it up when the mouse moves meanwhile,
        // which a hand resting on the mouse does: the bar is kept from seeing this one, and is
        // shown one of ours when it was alone.
        if (type == QEvent::ShortcutOverride) {
            key.accept();
            return true;
        }
        if (type == QEvent::KeyPress) {
            if (!key.isAutoRepeat()) m_altAlone = IsLoneAlt(key);
            return false;
        }
        const bool alone = m_altAlone;
        m_altAlone = false;
        if (!alone) return false;
        ToggleMenuBar();
        return true;
    }
    if (type == QEvent::KeyPress) m_altAlone = false;

    const FrameKey frameKey = FrameKeyOf(key);
    if (frameKey == FrameKey::None) return false;
    // Accepting the override keeps the key from Qt's shortcuts (a document window's own Ctrl+F4);
    // the key press that follows does the work.
    key.accept();
    if (type != QEvent::KeyPress) return true;
    QMdiArea& area = m_frame.MdiArea();
    switch (frameKey) {
        case FrameKey::NextWindow:
            area.activateNextSubWindow();
            break;
        case FrameKey::PreviousWindow:
            area.activatePreviousSubWindow();
            break;
        case FrameKey::CloseWindow:
            if (DocumentWindow* window = m_frame.ActiveDocumentWindow()) window->close();
            break;
        case FrameKey::MenuBar:
            // Held down, F10 would take the keyboard on and off the bar with each repeat.
            if (!key.isAutoRepeat()) ToggleMenuBar();
            break;
        case FrameKey::None:
            break;
    }
    return true;
}

// The menu bar enters its keyboard mode (the first menu highlighted, the focus on the bar) or leaves
// it when it sees Alt pressed and released: that is what it is shown. A press as the window system
// reports it carries the modifiers from before the key, none; Qt's event adds the Alt itself.
void MdiKeys::ToggleMenuBar() {
    QMenuBar* bar = m_frame.menuBar();
    if (!bar->isVisible() || bar->actions().isEmpty()) return;
    m_showingAlt = true;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_frame, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar, &release);
    m_showingAlt = false;
    Trace(QString("menu bar %1").arg(bar->activeAction() ? "keyboard" : "left"));
}

}  // namespace orvane
