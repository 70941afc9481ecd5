// The program's added settings, each declared once: its key in [Settings], type, default and range.
#pragma once

#include <span>

#include "framework/Settings.h"

namespace orvane::settings {

// Settings that only show things are on or off as a user of a desktop editor expects; every
// setting that changes what a key or command puts into the text is off by default.
inline constexpr SettingDeclaration kLineNumbers{"LineNumbers", SettingType::Bool, 1};
inline constexpr SettingDeclaration kTabbedWindows{"TabbedWindows", SettingType::Bool, 0};
inline constexpr SettingDeclaration kReopenLastSession{"ReopenLastSession", SettingType::Bool, 0};
inline constexpr SettingDeclaration kCloseTags{"CloseTags", SettingType::Bool, 0};
inline constexpr SettingDeclaration kWrapSelection{"WrapSelection", SettingType::Bool, 0};
inline constexpr SettingDeclaration kCompleteAsYouType{"CompleteAsYouType", SettingType::Bool, 0};
inline constexpr SettingDeclaration kTabWidth{"TabWidth", SettingType::Int, 8, 1, 16};
inline constexpr SettingDeclaration kInsertSpaces{"InsertSpaces", SettingType::Bool, 0};
inline constexpr SettingDeclaration kKeepIndentation{"KeepIndentation", SettingType::Bool, 0};
// The live preview scrolls to the element at the caret as the caret moves, not only when asked.
inline constexpr SettingDeclaration kPreviewFollowsCaret{"PreviewFollowsCaret", SettingType::Bool, 0};
// The active document is checked again whenever typing pauses.
inline constexpr SettingDeclaration kCheckAsYouType{"CheckAsYouType", SettingType::Bool, 0};
// Unsaved changes are kept in a recovery journal, offered back after the program was killed or
// crashed. On by default: without it a crash loses typed work.
inline constexpr SettingDeclaration kKeepRecovery{"KeepRecovery", SettingType::Bool, 1};

// The line breaks of new documents.
enum NewLineEnding : int { kNewLineCrLf = 0, kNewLineLf = 1 };
inline constexpr SettingDeclaration kNewLineEnding{"NewLineEnding", SettingType::Choice, kNewLineCrLf, 0, 1};

// The skeleton Auto Insert Tags puts into new documents.
enum NewSkeleton : int { kSkeletonStandard = 0, kSkeletonHtml5 = 1 };
inline constexpr SettingDeclaration kNewSkeleton{"Skeleton", SettingType::Choice, kSkeletonStandard, 0, 1};

// Every declaration above, in the order the Options dialog shows them.
std::span<const SettingDeclaration* const> All();

}  // namespace orvane::settings
