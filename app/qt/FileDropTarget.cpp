// Files dropped on the main window.
#include "app/qt/FileDropTarget.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace orvane {

std::vector<std::string> DroppedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    if (!data.hasUrls()) return paths;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) return {};
        paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

FileDropTarget::FileDropTarget(QWidget& window, std::function<void(const std::string&)> open)
    : QObject(&window), m_window(&window), m_open(std::move(open)) {
    window.setAcceptDrops(true);
}

bool FileDropTarget::IsOnWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && m_window && widget->window() == m_window;
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    if (!IsOnWindow(watched) || QApplication::activeModalWidget()) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> paths =
        drop->mimeData() ? DroppedFiles(*drop->mimeData()) : std::vector<std::string>();
    if (paths.empty()) return false;
    // The files are only read: a copy, unless the source offers no copy.
    if (drop->possibleActions() & Qt::CopyAction) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
    } else {
        drop->acceptProposedAction();
    }
    if (type == QEvent::Drop) {
        // Opening may ask questions and show messages: not while the drag source waits for its answer.
        QTimer::singleShot(0, this, [this, paths] {
            for (const std::string& path : paths) m_open(path);
        });
    }
    return true;
}

}  // namespace orvane
