// The typed settings layer over the [Settings] section of a profile.
#include "framework/Settings.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <string>

#include "framework/NumberText.h"
#include "framework/Profile.h"

namespace orvane {
namespace {

constexpr std::string_view kSection = "Settings";

// Turns the stored text into a value the setting may hold. Text that cannot be used gives the
// declared default and is never clamped: with a range of 1 to 7, a stored 9 reads as the default,
// while SetValue given 9 keeps 7.
int ReadValue(const Profile& profile, const SettingDeclaration& setting) {
    const std::string text = profile.GetString(kSection, setting.key, "");
    if (setting.type == SettingType::Bool) {
        // Any number but 0 is on, however large.
        const NumberTextResult number = ReadNumberText(text, LONG_MIN, LONG_MAX);
        if (number.error == NumberTextError::NotANumber) return setting.defaultValue;
        return number.error == NumberTextError::OutOfRange || number.value != 0 ? 1 : 0;
    }
    const NumberTextResult number = ReadNumberText(text, setting.minimum, setting.maximum);
    return number.error == NumberTextError::None ? static_cast<int>(number.value) : setting.defaultValue;
}

}  // namespace

Settings::Settings(Profile* profile, std::span<const SettingDeclaration* const> declarations)
    : m_profile(profile), m_declarations(declarations), m_values(declarations.size()) {
    // m_values already has one slot per declaration here, which Reload fills by index.
    Reload();
}

// Replaces the held values without telling the observers; only SetValue does that.
void Settings::Reload() {
    for (std::size_t i = 0; i < m_declarations.size(); ++i)
        m_values[i] = m_profile ? ReadValue(*m_profile, *m_declarations[i]) : m_declarations[i]->defaultValue;
}

// Matches by address, so a copy of a declaration with the same key is not found. The result for a
// miss is the size of the list, which Value answers with the default and SetValue with false.
std::size_t Settings::IndexOf(const SettingDeclaration& setting) const {
    for (std::size_t i = 0; i < m_declarations.size(); ++i)
        if (m_declarations[i] == &setting) return i;
    assert(!"a setting that was not declared");
    return m_declarations.size();
}

int Settings::Value(const SettingDeclaration& setting) const {
    const std::size_t i = IndexOf(setting);
    return i < m_values.size() ? m_values[i] : setting.defaultValue;
}

int Settings::HeldToRange(const SettingDeclaration& setting, int value) {
    if (setting.type == SettingType::Bool) return value != 0 ? 1 : 0;
    return std::clamp(value, setting.minimum, setting.maximum);
}

bool Settings::SetValue(const SettingDeclaration& setting, int value) {
    const std::size_t i = IndexOf(setting);
    if (i >= m_values.size()) return false;
    value = HeldToRange(setting, value);
    // Compared after the clamp, so a request that ends at the current value writes nothing and
    // tells nobody.
    if (m_values[i] == value) return true;
    // Set before the write and the observers: an observer that calls Value sees the new value,
    // even when the write fails.
    m_values[i] = value;
    const bool stored = !m_profile || m_profile->WriteInt(kSection, setting.key, value);
    // A copy: an observer may add or remove observers.
    const auto observers = m_observers;
    // An observer removed during this loop is still called this time; one added waits for the next
    // change.
    for (const auto& [id, observer] : observers) observer(setting);
    return stored;
}

int Settings::AddObserver(Observer observer) const {
    m_observers.emplace_back(m_nextObserver, std::move(observer));
    return m_nextObserver++;
}

void Settings::RemoveObserver(int id) const {
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

int SettingValue(const Settings* settings, const SettingDeclaration& setting) {
    return settings ? settings->Value(setting) : setting.defaultValue;
}

}  // namespace orvane
