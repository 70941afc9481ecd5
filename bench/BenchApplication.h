// The QApplication of the benchmarks: watches event deliveries to time paints, exposures and idle work.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <functional>

namespace orvane::bench {

// When the paints of a widget (or the exposures of its window) were delivered.
struct DeliveryRecord {
    int count = 0;
    std::int64_t firstEndNs = 0;  // end of the first delivery
    std::int64_t lastEndNs = 0;   // end of the latest delivery
    int countSinceMark = 0;       // deliveries since the last Mark()
    std::int64_t firstEndSinceMarkNs = 0;
};

// Every event passes through notify(); this one notes, for the widgets and classes it is told to
// watch, when their Paint events had been handled (the pixels are in the backing store then), when
// their windows were exposed, and how long QScintilla's idle work (wrapping and styling in the
// background) holds the event loop. With ORVANE_BENCH_TRACE set, every delivery over 0.3 ms is
// written to stderr (type, receiver, duration, paint rectangle).
class BenchApplication : public QApplication {
public:
    BenchApplication(int& argc, char** argv);

    // Paint deliveries of this widget, or of any widget whose class (metaObject) has this name.
    void WatchPaints(const QObject* widget);
    // Starts counting this widget's paints afresh in countSinceMark / firstEndSinceMarkNs.
    void MarkPaints(const QObject* widget);
    void WatchPaintsOfClass(const QByteArray& className);
    const DeliveryRecord& Paints(const QObject* widget) const;
    const DeliveryRecord& PaintsOfClass() const { return m_classPaints; }
    // Paints of the watched class that began after its window had been exposed.
    const DeliveryRecord& ExposedPaintsOfClass() const { return m_classExposedPaints; }
    // Exposures (isExposed() true) of the window of a top-level widget of the watched class; the
    // times are those of the start of the Expose delivery.
    const DeliveryRecord& ExposuresOfClass() const { return m_classExposures; }
    // The ends of those Expose deliveries: the whole window, children included, painted and flushed.
    const DeliveryRecord& ExposuresHandledOfClass() const { return m_classExposuresHandled; }

    // QScintilla's idle ticks: the 0 ms timer that wraps and styles in the background.
    std::int64_t LastIdleTickEndNs() const { return m_lastIdleEndNs; }
    std::int64_t IdleTicks() const { return m_idleTicks; }
    std::int64_t IdleTotalNs() const { return m_idleTotalNs; }
    std::int64_t LongestIdleTickNs() const { return m_longestIdleNs; }
    // The longest single top-level event delivery: how long the program could not answer a key.
    std::int64_t LongestDeliveryNs() const { return m_longestDeliveryNs; }
    void ResetIdleFigures();

    // Runs the event loop until done() holds or timeoutMs passed; true when done() held. With
    // pollMs > 0 a timer wakes the loop that often, for conditions no event announces.
    bool ProcessUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 0);
    // Runs the event loop until QScintilla's idle work has been quiet for quietMs; false on timeout.
    bool WaitForIdleWork(int quietMs, int timeoutMs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool IsWatchedClass(const QObject* object) const;
    bool IsWatchedClassWindow(const QObject* object) const;
    static bool IsScintillaIdleTimer(const QObject* object);
    static void Note(DeliveryRecord& record, std::int64_t endNs);

    QHash<const QObject*, DeliveryRecord> m_paints;
    QByteArray m_className;
    DeliveryRecord m_classPaints, m_classExposedPaints, m_classExposures, m_classExposuresHandled;
    int m_depth = 0;
    std::int64_t m_lastIdleEndNs = 0, m_idleTicks = 0, m_idleTotalNs = 0, m_longestIdleNs = 0;
    std::int64_t m_longestDeliveryNs = 0;
};

}  // namespace orvane::bench
