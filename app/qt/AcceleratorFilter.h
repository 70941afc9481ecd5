// The accelerator table at work: keys for the main window are looked up before shortcuts and mnemonics.
#pragma once

#include <QObject>
#include <optional>

#include "app/qt/BoxKeyRedirect.h"
#include "app/qt/MdiKeys.h"

class QKeyEvent;
class CMainFrame;

namespace orvane {

struct KeyChord {
    std::uint16_t key;
    std::uint8_t modifiers;
};

// The virtual key and modifiers of a Qt key event; nothing for keys the table cannot hold.
std::optional<KeyChord> KeyChordOf(const QKeyEvent& event);

// Installed on the application. A key in the table, typed into the main window or one of its
// document views while no menu or modal window is open, is consumed: it runs its command when the
// command is enabled and does nothing otherwise. Keys for any other window pass untouched. Before
// the table, keys typed ahead for a box that has just opened go to that box, and the frame's own
// keys (document windows, menu bar) are taken by its members.
class AcceleratorFilter : public QObject {
public:
    explicit AcceleratorFilter(CMainFrame& frame, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainFrame& m_frame;
    BoxKeyRedirect m_boxKeys;
    MdiKeys m_mdiKeys;
};

}  // namespace orvane
