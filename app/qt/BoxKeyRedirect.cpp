// Keys typed ahead for a box that has not yet taken the keyboard.
#include "app/qt/BoxKeyRedirect.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

namespace orvane {

bool BoxKeyRedirect::IsBox(const QWidget& widget) const {
    const QWidget* owner = widget.parentWidget();
    return widget.isWindow() && widget.windowType() == Qt::Dialog && owner && owner->window() == &m_main &&
           !widget.testAttribute(Qt::WA_ShowWithoutActivating);
}

void BoxKeyRedirect::Observe(QObject* watched, QEvent* event) {
    // Every event of the application passes here: the object is looked at only for the events
    // that matter (some receivers, such as the browser engine's, are objects whose type the
    // sanitizers cannot check).
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Hide &&
        type != QEvent::MouseButtonPress)
        return;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return;
    switch (event->type()) {
        case QEvent::Show:
            if (IsBox(*widget) && QApplication::activeWindow() == &m_main) m_box = widget;
            break;
        case QEvent::WindowActivate:
            // The box has the keyboard now, or the user has come back to the main window.
            if (widget == m_box || widget == &m_main) m_box = nullptr;
            break;
        case QEvent::Hide:
            if (widget == m_box) m_box = nullptr;
            break;
        case QEvent::MouseButtonPress:
            if (m_box && widget->window() == &m_main) m_box = nullptr;
            break;
        default:
            break;
    }
}

bool BoxKeyRedirect::Redirect(QKeyEvent& key) {
    if (!m_box) return false;
    // Accepted, the override keeps the key from the main window's shortcuts and mnemonics.
    key.accept();
    if (key.type() == QEvent::ShortcutOverride) return true;
    QWidget* target = m_box->focusWidget() ? m_box->focusWidget() : m_box.data();
    const std::unique_ptr<QKeyEvent> copy(key.clone());
    QCoreApplication::sendEvent(target, copy.get());
    return true;
}

}  // namespace orvane
