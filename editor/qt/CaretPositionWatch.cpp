// The caret's place, followed through the edit control's notifications.
#include "editor/qt/CaretPositionWatch.h"

#include <Qsci/qsciscintilla.h>

#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {

CaretPositionWatch::CaretPositionWatch(QsciScintilla& edit, const TextModel& text, const Settings* settings)
    : m_settings(settings), m_tracker(text) {
    m_tracker.SetTabWidth(SettingValue(m_settings, settings::kTabWidth));
    connect(&edit, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                // The type is a set of flags; modifications that neither insert nor delete text
                // leave the tracker alone.
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    m_tracker.TextChanged(static_cast<std::size_t>(position));
            });
    // Told once the control has done a move or an edit, before it paints it.
    connect(&edit, &QsciScintillaBase::SCN_UPDATEUI, this, &CaretPositionWatch::Update);
    if (m_settings)
        m_observer = m_settings->AddObserver([this](const SettingDeclaration& setting) {
            // Settings are told apart by address, so this relies on the observer being passed the
            // declared object itself.
            if (&setting != &settings::kTabWidth) return;
            m_tracker.SetTabWidth(m_settings->Value(settings::kTabWidth));
            Update();
        });
    Update();
}

CaretPositionWatch::~CaretPositionWatch() {
    // The observer's lambda holds this, and the settings live longer, so it must be removed here.
    if (m_settings) m_settings->RemoveObserver(m_observer);
}

void CaretPositionWatch::Update() {
    const CaretPlace place = m_tracker.Current();
    // Notifications that leave line and column unchanged end here. The new place is stored before
    // the signal, so a slot that calls Place() reads the new value.
    if (place == m_place) return;
    m_place = place;
    emit moved();
}

}  // namespace orvane
