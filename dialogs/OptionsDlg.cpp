// The Options dialog.
#include "dialogs/OptionsDlg.h"

#include <cstdint>

#include "dialogs/DialogRunner.h"
#include "framework/Settings.h"
#include "resources/SettingsTable.h"

namespace orvane {
namespace {

// Each setting the dialog shows and the control that holds it; the setting's type names the kind
// of control: a check box for a switch, an edit for a number, a radio group for a choice.
struct OptionRow {
    const SettingDeclaration* setting;
    int control;
};

constexpr OptionRow kRows[] = {
    {&settings::kLineNumbers, OptionsIds::kLineNumbers},
    {&settings::kTabbedWindows, OptionsIds::kTabbedWindows},
    {&settings::kReopenLastSession, OptionsIds::kReopenLastSession},
    {&settings::kCloseTags, OptionsIds::kCloseTags},
    {&settings::kWrapSelection, OptionsIds::kWrapSelection},
    {&settings::kCompleteAsYouType, OptionsIds::kCompleteAsYouType},
    {&settings::kTabWidth, OptionsIds::kTabWidth},
    {&settings::kInsertSpaces, OptionsIds::kInsertSpaces},
    {&settings::kKeepIndentation, OptionsIds::kKeepIndentation},
    {&settings::kNewLineEnding, OptionsIds::kLineEnding},
    {&settings::kNewSkeleton, OptionsIds::kSkeleton},
    {&settings::kPreviewFollowsCaret, OptionsIds::kPreviewFollowsCaret},
    {&settings::kCheckAsYouType, OptionsIds::kCheckAsYouType},
    {&settings::kKeepRecovery, OptionsIds::kKeepRecovery},
};

}  // namespace

OptionsDlg::OptionsDlg(const Settings& settings) {
    m_fields.reserve(std::size(kRows));
    for (const OptionRow& row : kRows) m_fields.push_back(settings.Value(*row.setting));
}

void OptionsDlg::DoDataExchange(DataExchange& dx) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const SettingDeclaration& setting = *kRows[i].setting;
        int& field = m_fields[i];
        switch (setting.type) {
            case SettingType::Bool:
                dx.Flag(kRows[i].control, field);
                break;
            case SettingType::Int: {
                // The numbers of a setting's range are small and not negative.
                auto number = static_cast<std::uint16_t>(field);
                dx.Number(kRows[i].control, number, setting.minimum, setting.maximum);
                field = number;
                break;
            }
            case SettingType::Choice: {
                // The buttons of the group stand for the choices from the first one on.
                int index = field - setting.minimum;
                dx.Radio(kRows[i].control, index);
                field = index < 0 ? -1 : index + setting.minimum;
                break;
            }
        }
    }
}

BuildResult OptionsDlg::CheckAndBuild() const {
    return std::string();
}

bool OptionsDlg::Apply(Settings& settings) const {
    bool stored = true;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const SettingDeclaration& setting = *kRows[i].setting;
        if (setting.type == SettingType::Choice && m_fields[i] < 0) continue;
        // An unchanged value is neither written nor told to anyone.
        stored = settings.SetValue(setting, m_fields[i]) && stored;
    }
    return stored;
}

bool RunOptionsDialog(DialogRunner& dialogs, Settings& settings) {
    OptionsDlg dlg(settings);
    if (!dialogs.RunModal(dlg)) return false;
    dlg.Apply(settings);
    return true;
}

}  // namespace orvane
