// The steps that append one attribute to the text of a tag a dialog builds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Each step appends the attribute with its leading blank, or nothing when its field leaves the
// attribute out. Values are copied as they are: nothing is trimmed or escaped.

// ` NAME="value"`; nothing when the value is empty.
void AppendQuoted(std::string& tag, std::string_view name, std::string_view value);
// ` NAME=number` in decimal, then `unit` ("%", "en"); nothing when the number is 0.
void AppendNumber(std::string& tag, std::string_view name, std::uint16_t number, std::string_view unit = {});
// ` NAME=word` without quotes; nothing when there is no word (a radio index with no word to write).
void AppendWord(std::string& tag, std::string_view name, std::string_view word);

}  // namespace orvane
