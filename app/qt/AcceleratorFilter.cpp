// The accelerator filter.
#include "app/qt/AcceleratorFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/qt/MainFrame.h"
#include "resources/Accelerators.h"

namespace orvane {

// Turns Qt key events into virtual-key chords and runs the commands the accelerator table gives
// them. A key is offered to the box redirect first, then to the document-window keys, and only
// then to the table, so a stage that takes it hides it from the later ones.
std::optional<KeyChord> KeyChordOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers qtMods = event.modifiers();
    std::uint16_t vk = 0;
    // Letters are consecutive in Qt, so Key_C, two past Key_A, gives 'A' + 2 = 'C'. Keypad digits
    // match no branch and end as nullopt.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        vk = static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(qtMods & Qt::KeypadModifier))
        vk = static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F9)
        vk = static_cast<std::uint16_t>(VK_F1 + (key - Qt::Key_F1));
    else if (key == Qt::Key_F12)
        vk = VK_F12;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        vk = VK_RETURN;
    else if (key == Qt::Key_Space)
        vk = VK_SPACE;
    else if (key == Qt::Key_Insert)
        vk = VK_INSERT;
    else if (key == Qt::Key_Delete)
        vk = VK_DELETE;
    else
        return std::nullopt;
    // Other modifiers, such as Meta, are dropped and do not prevent a match.
    std::uint8_t mods = MOD_NONE;
    if (qtMods & Qt::ShiftModifier) mods |= MOD_SHIFT;
    if (qtMods & Qt::ControlModifier) mods |= MOD_CONTROL;
    if (qtMods & Qt::AltModifier) mods |= MOD_ALT;
    return KeyChord{vk, mods};
}

AcceleratorFilter::AcceleratorFilter(CMainFrame& frame, QObject* parent)
    : QObject(parent), m_frame(frame), m_boxKeys(frame), m_mdiKeys(frame) {}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
    // Comes before every return, so that the record of the waiting box stays current.
    m_boxKeys.Observe(watched, event);
    const QEvent::Type type = event->type();
    const bool isKey =
        type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
    auto* widget = isKey ? qobject_cast<QWidget*>(watched) : nullptr;
    if (isKey && widget && widget->window() == &m_frame &&
        m_boxKeys.Redirect(*static_cast<QKeyEvent*>(event)))
        return true;
    if (m_mdiKeys.Filter(watched, event)) return true;
    // Key releases were offered to the two stages above, but never reach the table.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    if (!widget || widget->window() != &m_frame) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;

    const auto chord = KeyChordOf(*static_cast<QKeyEvent*>(event));
    if (!chord) return false;
    const CommandId command = FindAccelerator(chord->key, chord->modifiers);
    if (command == 0) return false;

    // Accepting the override keeps the key from Qt's shortcuts and the menu bar's mnemonics; the
    // key press that follows runs the command.
    event->accept();
    // One keystroke can arrive as an override and then a press; running on both would run the
    // command twice.
    if (type == QEvent::KeyPress) m_frame.RunCommand(command);
    return true;
}

}  // namespace orvane
