// The benchmarks' QApplication: timing of event deliveries.
#include "bench/BenchApplication.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "bench/BenchClock.h"

namespace orvane::bench {

// Times event deliveries by wrapping QApplication::notify: the clock is read before and after the
// base call, and the readings go to the records of watched widgets, of one watched class and of
// QScintilla's idle timer. A watch must be set before the paints of interest, since earlier ones
// are not recovered. The waiting methods run the event loop until a condition holds, which can
// read these same records.
BenchApplication::BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void BenchApplication::WatchPaints(const QObject* widget) {
    if (!m_paints.contains(widget)) m_paints.insert(widget, DeliveryRecord{});
}

void BenchApplication::MarkPaints(const QObject* widget) {
    WatchPaints(widget);
    DeliveryRecord& record = m_paints[widget];
    // The totals and the first-ever paint time stay; only the since-mark pair restarts.
    record.countSinceMark = 0;
    record.firstEndSinceMarkNs = 0;
}

void BenchApplication::WatchPaintsOfClass(const QByteArray& className) {
    m_className = className;
}

const DeliveryRecord& BenchApplication::Paints(const QObject* widget) const {
    static const DeliveryRecord none;
    const auto it = m_paints.constFind(widget);
    // The reference can point into the hash, so do not keep it while another widget is added: an
    // insertion may move the records.
    return it == m_paints.constEnd() ? none : *it;
}

void BenchApplication::ResetIdleFigures() {
    // m_lastIdleEndNs is left alone because WaitForIdleWork measures quiet from it.
    m_idleTicks = 0;
    m_idleTotalNs = 0;
    m_longestIdleNs = 0;
    m_longestDeliveryNs = 0;
}

void BenchApplication::Note(DeliveryRecord& record, std::int64_t endNs) {
    // Each count is tested before it grows, so only 0 sets a first time. After three paints and a
    // mark, the next paint makes count 4 with firstEndNs unchanged, and countSinceMark 1 with a
    // new firstEndSinceMarkNs.
    if (record.count++ == 0) record.firstEndNs = endNs;
    if (record.countSinceMark++ == 0) record.firstEndSinceMarkNs = endNs;
    record.lastEndNs = endNs;
}

bool BenchApplication::IsWatchedClass(const QObject* object) const {
    return !m_className.isEmpty() && object->metaObject()->className() == m_className;
}

bool BenchApplication::IsWatchedClassWindow(const QObject* object) const {
    if (m_className.isEmpty() || !object->isWindowType()) return false;
    // Expose events go to the QWindow, not the widget, so the class is found through the top-level
    // widget that has this window.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == object && IsWatchedClass(top)) return true;
    return false;
}

// QScintilla runs its background work from a 0 ms QTimer owned by its (parentless) Scintilla object.
bool BenchApplication::IsScintillaIdleTimer(const QObject* object) {
    const auto* timer = qobject_cast<const QTimer*>(object);
    return timer && timer->parent() &&
           qstrcmp(timer->parent()->metaObject()->className(), "QsciScintillaQt") == 0;
}

bool BenchApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const std::int64_t start = NowNs();
    // Taken before the delivery, so a paint nested in the first Expose counts as exposed, while
    // one already running when the window is exposed does not.
    const bool exposedBefore = type == QEvent::Paint && m_classExposures.count > 0;
    // The window is exposed before its Expose event is delivered, and it paints inside that
    // delivery: note the exposure at its start.
    const bool exposure = type == QEvent::Expose && IsWatchedClassWindow(receiver) &&
                          static_cast<QWindow*>(receiver)->isExposed();
    if (exposure) Note(m_classExposures, start);
    // Asked before the delivery: a timer may delete itself, or its owner, while it is handled.
    const bool idleTick = type == QEvent::Timer && IsScintillaIdleTimer(receiver);
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    const std::int64_t end = NowNs();

    // A nested delivery is already inside the outer one's time, so only depth 0 competes.
    if (m_depth == 0 && end - start > m_longestDeliveryNs) m_longestDeliveryNs = end - start;
    if (exposure) Note(m_classExposuresHandled, end);
    static const bool trace = qEnvironmentVariableIsSet("ORVANE_BENCH_TRACE");
    if (trace && end - start > 300000) {
        QRect rect;
        if (type == QEvent::Paint) rect = static_cast<QPaintEvent*>(event)->rect();
        // Times are relative to the start of the first delivery printed. An inner delivery prints
        // before the one enclosing it, so the outer line can show a negative time.
        static const std::int64_t origin = start;
        std::fprintf(stderr, "%10.3f %*sdelivery %d to %s (%s): %.3f ms %d,%d %dx%d\n", Ms(start - origin),
                     m_depth * 2, "", int(type), receiver->metaObject()->className(),
                     qPrintable(receiver->objectName()), Ms(end - start), rect.x(), rect.y(), rect.width(),
                     rect.height());
    }
    switch (type) {
        case QEvent::Paint: {
            const auto it = m_paints.find(receiver);
            if (it != m_paints.end()) Note(*it, end);
            if (IsWatchedClass(receiver)) {
                Note(m_classPaints, end);
                if (exposedBefore) Note(m_classExposedPaints, end);
            }
            break;
        }
        case QEvent::Timer:
            if (idleTick) {
                ++m_idleTicks;
                m_idleTotalNs += end - start;
                if (end - start > m_longestIdleNs) m_longestIdleNs = end - start;
                m_lastIdleEndNs = end;
            }
            break;
        default:
            break;
    }
    return result;
}

bool BenchApplication::ProcessUntil(const std::function<bool()>& done, int timeoutMs, int pollMs) {
    if (done()) return true;
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] { timedOut = true; });
    deadline.start(timeoutMs);
    QTimer poll;
    // Nothing is connected to this timer; its events merely end the wait in processEvents so that
    // done() is tested again.
    if (pollMs > 0) poll.start(pollMs);
    while (!done()) {
        // done() is tested first, so a condition met in the same pass as the deadline still counts
        // as success.
        if (timedOut) return false;
        processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool BenchApplication::WaitForIdleWork(int quietMs, int timeoutMs) {
    // Quiet counts from now at the earliest: a timer started just now may not have fired yet.
    const std::int64_t quietNs = std::int64_t{quietMs} * 1000000;
    const std::int64_t since = NowNs();
    // The poll interval is never 0, which would turn polling off: quietMs 200 polls every 51 ms,
    // quietMs 2 every 1 ms.
    return ProcessUntil([&] { return NowNs() - std::max(m_lastIdleEndNs, since) >= quietNs; }, timeoutMs,
                        quietMs / 4 + 1);
}

}  // namespace orvane::bench
