// The typed settings layer: each setting declared once (profile key, type, default, range) and read
// and written through one object.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

class Profile;

enum class SettingType : std::uint8_t {
    Bool,    // 0 or 1; any non-zero number stored reads as 1
    Int,     // a number from minimum to maximum
    Choice,  // one of the numbered choices minimum..maximum
};

// One setting. Declarations are constants with static storage; a setting is known by its address.
struct SettingDeclaration {
    std::string_view key;  // the key in the [Settings] section of the profile
    SettingType type;
    int defaultValue;
    int minimum = 0;
    int maximum = 1;
};

// The values of the declared settings, kept in the [Settings] section of a profile: read from it
// when made (and on Reload), each written back at once when it changes, with every other line of
// the profile kept. A stored value outside its range, or no stored value, gives the default. A
// setting that was never changed is never written, so a profile holds only what the user chose.
// Does not own the profile or the declarations, which outlive it. Observers are told after every
// change, so that every open window can apply it at once.
class Settings {
public:
    // profile may be null: every setting then has its default and nothing is stored.
    Settings(Profile* profile, std::span<const SettingDeclaration* const> declarations);

    // Reads every declared setting from the profile again.
    void Reload();

    int Value(const SettingDeclaration& setting) const;
    bool IsOn(const SettingDeclaration& setting) const { return Value(setting) != 0; }
    // Holds value to the setting's range, stores it when it differs from the current one and tells
    // the observers. False when the profile could not store it (the value is still in use).
    bool SetValue(const SettingDeclaration& setting, int value);

    std::span<const SettingDeclaration* const> Declarations() const { return m_declarations; }

    using Observer = std::function<void(const SettingDeclaration&)>;
    // Returns a number that RemoveObserver takes. Observing changes nothing of the values, so a
    // window given the settings to read can observe them too.
    int AddObserver(Observer observer) const;
    void RemoveObserver(int id) const;

    // The value a setting has with no profile behind it.
    static int HeldToRange(const SettingDeclaration& setting, int value);

private:
    std::size_t IndexOf(const SettingDeclaration& setting) const;

    Profile* m_profile;
    std::span<const SettingDeclaration* const> m_declarations;
    std::vector<int> m_values;
    mutable std::vector<std::pair<int, Observer>> m_observers;
    mutable int m_nextObserver = 1;
};

// The setting's value in settings, or its default when there are none (a view or window made
// without the program's settings, as in tests).
int SettingValue(const Settings* settings, const SettingDeclaration& setting);
inline bool SettingIsOn(const Settings* settings, const SettingDeclaration& setting) {
    return SettingValue(settings, setting) != 0;
}

}  // namespace orvane
