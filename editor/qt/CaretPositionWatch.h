// Follows the caret of a document window's edit control and tells when its line or column changes.
#pragma once

#include <QObject>

#include "editor/CaretPosition.h"

class QsciScintilla;
class TextModel;

namespace orvane {

class Settings;

// Keeps the caret's place (line and column, see CaretPositionTracker) up to date as the caret
// moves and the text changes, with the tab width the settings give, and emits moved() when it
// changes. The document window owns it; the edit control, the text model over it and the
// settings, when there are any, outlive it.
class CaretPositionWatch : public QObject {
    Q_OBJECT
public:
    CaretPositionWatch(QsciScintilla& edit, const TextModel& text, const Settings* settings);
    ~CaretPositionWatch() override;

    CaretPlace Place() const { return m_place; }

signals:
    void moved();

private:
    void Update();

    const Settings* m_settings;
    int m_observer = 0;
    CaretPositionTracker m_tracker;
    CaretPlace m_place;
};

}  // namespace orvane
