// Files dropped on the main window, anywhere on it, open as documents.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QMimeData;

namespace orvane {

// The local files a drag carries, in its order, as file-system paths; empty when it carries
// anything else (text, or a link to something that is not a local file).
std::vector<std::string> DroppedFiles(const QMimeData& data);

// An application-wide event filter: a drag of local files over any widget of `window` (document
// windows and their edit controls included, which would otherwise take the names as text) is
// accepted, and a drop opens each file with `open`, in order, once the drop itself has finished.
// While a modal window is open the main window takes no drop.
class FileDropTarget : public QObject {
public:
    FileDropTarget(QWidget& window, std::function<void(const std::string& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOnWindow(QObject* watched) const;

    QPointer<QWidget> m_window;
    std::function<void(const std::string&)> m_open;
};

}  // namespace orvane
