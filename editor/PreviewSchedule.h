// When the live preview is updated: a while after the typing pauses, one update at a time.
#pragma once

namespace orvane {

// The plain logic of the updates; its owner keeps the timer and starts the updates. A change
// (re)starts the pause; when the pause ends an update starts, unless one is in flight, in which
// case the next starts the moment it finishes. So the page shown is never older than the last
// change by more than the pause and two updates.
class PreviewSchedule {
public:
    // The pause after the last change, in milliseconds.
    static constexpr int kPause = 50;

    // The text changed: the owner (re)starts its timer of kPause.
    void Changed() { m_changed = true; }
    // The pause ended: true when an update must start now.
    bool PauseEnded() { return TryStart(); }
    // An update that is wanted at once (the preview shown, another document active): true when it
    // must start now; else it follows the one in flight.
    bool Wanted() {
        m_changed = true;
        return TryStart();
    }
    // The update in flight is shown: true when another must start now, for changes made meanwhile
    // whose pause has already ended.
    bool Finished() {
        m_inFlight = false;
        return m_due && TryStart();
    }
    // Forgets what is in flight and what is due: the preview was hidden or its surface replaced.
    void Reset() { *this = PreviewSchedule(); }

    bool InFlight() const { return m_inFlight; }

private:
    bool TryStart() {
        if (!m_changed) return false;
        if (m_inFlight) {
            m_due = true;
            return false;
        }
        m_changed = m_due = false;
        m_inFlight = true;
        return true;
    }

    bool m_changed = false;   // the text changed since the last update started
    bool m_due = false;       // its pause ended while an update was in flight
    bool m_inFlight = false;  // an update has started and is not shown yet
};

}  // namespace orvane
