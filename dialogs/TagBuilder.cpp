// The attribute steps of the dialogs' text building.
#include "dialogs/TagBuilder.h"

namespace orvane {

namespace {

// Callers test for an absent value before calling this, so a tag never ends up with a name and
// equals sign but no value.
void AppendName(std::string& tag, std::string_view name) {
    tag += ' ';
    tag += name;
    tag += '=';
}

}  // namespace

void AppendQuoted(std::string& tag, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    AppendName(tag, name);
    tag += '"';
    tag += value;
    tag += '"';
}

void AppendNumber(std::string& tag, std::string_view name, std::uint16_t number, std::string_view unit) {
    // The unit goes with the number: WIDTH, 50 and "%" give WIDTH=50%, but 0 writes nothing.
    if (number == 0) return;
    AppendName(tag, name);
    tag += std::to_string(number);
    tag += unit;
}

void AppendWord(std::string& tag, std::string_view name, std::string_view word) {
    if (word.empty()) return;
    AppendName(tag, name);
    tag += word;
}

}  // namespace orvane
