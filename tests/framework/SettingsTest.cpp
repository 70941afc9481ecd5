// The typed settings layer: defaults, ranges, writing only what changed, every other line kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MemoryFileStore.h"
#include "framework/ProfileFile.h"
#include "framework/Settings.h"

namespace orvane {
namespace {

// The numbers are the default and then, where given, the lowest and highest value allowed. A Bool
// needs no range.
constexpr SettingDeclaration kFlag{"Flag", SettingType::Bool, 0};
constexpr SettingDeclaration kOnFlag{"OnFlag", SettingType::Bool, 1};
// The default 8 is neither end of the range 1 to 16, so falling back to it cannot be mistaken for
// holding a value to its nearest limit.
constexpr SettingDeclaration kWidth{"Width", SettingType::Int, 8, 1, 16};
constexpr SettingDeclaration kMode{"Mode", SettingType::Choice, 0, 0, 2};
constexpr const SettingDeclaration* kAll[] = {&kFlag, &kOnFlag, &kWidth, &kMode};

const std::string kPath = "/home/u/.config/orvane.ini";

struct SettingsTest : ::testing::Test {
    // Has to stay above profile, which is built from it; members are made in the order they are
    // declared.
    MemoryFileStore files;
    ProfileFile profile{files, kPath};
};

TEST_F(SettingsTest, StoredValuesReadBackAndBadOnesGiveTheDefault) {
    struct Case {
        const char* stored;
        const SettingDeclaration* setting;
        int expected;
    };
    // A stored number out of range gives the default and is not moved to the nearest limit: "17"
    // gives 8, not 16. A Bool takes another number as on, so "7" gives 1, while "yes" is no number
    // and leaves the default.
    const Case cases[] = {
        {"", &kWidth, 8},   {"4", &kWidth, 4},    {" 16", &kWidth, 16}, {"0", &kWidth, 8}, {"17", &kWidth, 8},
        {"-3", &kWidth, 8}, {"4x", &kWidth, 8},   {"abc", &kWidth, 8},  {"1", &kFlag, 1},  {"7", &kFlag, 1},
        {"0", &kOnFlag, 0}, {"yes", &kOnFlag, 1}, {"2", &kMode, 2},     {"3", &kMode, 0},
    };
    for (const Case& c : cases) {
        files.Write(kPath,
                    std::string("[Settings]\r\n") + std::string(c.setting->key) + "=" + c.stored + "\r\n");
        // Made anew for each case, after the file is written, so that it reads the text of this
        // case.
        const Settings settings(&profile, kAll);
        EXPECT_EQ(settings.Value(*c.setting), c.expected) << c.setting->key << "=" << c.stored;
    }
}

TEST_F(SettingsTest, AChangeIsStoredAtOnceWithEveryOtherLineKept) {
    // Holds what the settings do not know: a comment, another section, an undeclared key and a
    // line with no equals sign.
    const std::string before =
        "; my notes\r\n[Recent File List]\r\nFile1=/a.html\r\n\r\n[Settings]\r\nAutoInsertTags=1\r\nOdd "
        "line\r\n";
    files.Write(kPath, before);
    Settings settings(&profile, kAll);
    std::vector<std::string> told;
    settings.AddObserver([&](const SettingDeclaration& s) { told.emplace_back(s.key); });

    EXPECT_TRUE(settings.SetValue(kWidth, 4));
    EXPECT_TRUE(settings.SetValue(kWidth, 4));  // no change: nothing told, nothing written again
    EXPECT_TRUE(settings.SetValue(kFlag, 5));   // held to 1
    EXPECT_TRUE(settings.SetValue(kMode, 9));   // held to 2

    EXPECT_EQ(told, (std::vector<std::string>{"Width", "Flag", "Mode"}));
    const std::string after = files.Text(kPath);
    // Compared only up to the odd line, 10 characters before the end, since new keys may be put on
    // either side of it.
    EXPECT_EQ(after.substr(0, before.size() - std::string("Odd line\r\n").size()),
              before.substr(0, before.size() - std::string("Odd line\r\n").size()));
    EXPECT_NE(after.find("Odd line\r\n"), std::string::npos);
    EXPECT_NE(after.find("Width=4\r\n"), std::string::npos);
    EXPECT_NE(after.find("Flag=1\r\n"), std::string::npos);
    EXPECT_NE(after.find("Mode=2\r\n"), std::string::npos);
    EXPECT_EQ(after.find("OnFlag"), std::string::npos);  // never changed, never written

    // A second object on the same profile shows that the values came from the file and not from
    // the first object's memory.
    const Settings again(&profile, kAll);
    EXPECT_EQ(again.Value(kWidth), 4);
    EXPECT_TRUE(again.IsOn(kFlag));
    EXPECT_EQ(again.Value(kMode), 2);
    EXPECT_TRUE(again.IsOn(kOnFlag));
}

TEST_F(SettingsTest, WithoutAProfileOrWhenStoringFailsTheValueStillHolds) {
    // With no profile there is nowhere to store, and that counts as success: SetValue returns true
    // and the value lives in this object.
    Settings none(nullptr, kAll);
    EXPECT_EQ(none.Value(kWidth), 8);
    EXPECT_TRUE(none.SetValue(kWidth, 3));
    EXPECT_EQ(none.Value(kWidth), 3);
    EXPECT_EQ(SettingValue(nullptr, kWidth), 8);
    EXPECT_EQ(SettingValue(&none, kWidth), 3);

    files.writeFaults[kPath] = FileError::DiskFull;
    Settings settings(&profile, kAll);
    // False says only that storing failed. The new value stays in force, as the next line checks.
    EXPECT_FALSE(settings.SetValue(kFlag, 1));
    EXPECT_TRUE(settings.IsOn(kFlag));
}

TEST_F(SettingsTest, AnObserverRemovedIsNoLongerTold) {
    Settings settings(nullptr, kAll);
    int count = 0;
    const int id = settings.AddObserver([&](const SettingDeclaration&) { ++count; });
    settings.SetValue(kFlag, 1);
    settings.RemoveObserver(id);
    // A real change from 1 to 0, so an observer still registered would raise the count to 2.
    settings.SetValue(kFlag, 0);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace orvane
