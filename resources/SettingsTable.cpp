// The list of the program's added settings.
#include "resources/SettingsTable.h"

namespace orvane::settings {
namespace {

// Gathers the address of each setting declared in the header, not a copy, and hands the list out
// as a span; a setting left out here is missing from All().
constexpr const SettingDeclaration* kAll[] = {
    &kLineNumbers,     &kTabbedWindows,     &kReopenLastSession, &kCloseTags,
    &kWrapSelection,   &kCompleteAsYouType, &kTabWidth,          &kInsertSpaces,
    &kKeepIndentation, &kNewLineEnding,     &kNewSkeleton,       &kPreviewFollowsCaret,
    &kCheckAsYouType,  &kKeepRecovery,
};

}  // namespace

std::span<const SettingDeclaration* const> All() {
    return kAll;
}

}  // namespace orvane::settings
