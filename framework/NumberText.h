// What a number typed into a dialog edit may be, and how it is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvane {

enum class NumberTextError { None, NotANumber, OutOfRange };

struct NumberTextResult {
    NumberTextError error = NumberTextError::None;
    long value = 0;
};

// A number text is: optional blanks (spaces or tabs), an optional sign "+" or "-", one or more
// decimal digits, optional blanks. Nothing else: an empty edit, a lone sign, "1e3", "0x10" or "1,000"
// is not a number. Leading zeros are plain decimal ("0010" is ten). The value must lie within
// [min, max], both bounds allowed; a value beyond them, however many digits it has, is out of range.
NumberTextResult ReadNumberText(std::string_view text, long min, long max);

}  // namespace orvane
