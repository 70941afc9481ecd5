// One pass over a dialog's fields, showing them in their controls or reading them back with checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/NumberText.h"

class DialogControls;

// Built for one pass by the dialog framework; a dialog's DoDataExchange calls one member per field,
// in its exchange order. Reading stops at the first refused field: later calls do nothing, and the
// refusal's message and control number are kept for the framework to show.
class DataExchange {
public:
    enum class Direction { Show, Read };
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    DataExchange(DialogControls& controls, Direction direction);

    bool IsReading() const { return m_direction == Direction::Read; }

    void Text(int id, std::string& value, std::size_t maxLength = kNoLimit);
    void Number(int id, std::uint16_t& value, long min = 0, long max = 65535);
    void SignedNumber(int id, std::int16_t& value, long min = -32768, long max = 32767);
    void Flag(int id, int& value);
    void Radio(int firstId, int& value);

    bool Refused() const { return m_refusedControl != 0; }
    int RefusedControl() const { return m_refusedControl; }
    const std::string& Message() const { return m_message; }

private:
    bool Active() const { return !Refused(); }
    bool ReadNumber(int id, long& value, long min, long max);
    void Refuse(int id, std::string message);

    DialogControls& m_controls;
    Direction m_direction;
    int m_refusedControl = 0;
    std::string m_message;
};

namespace orvane {

// The standard validation messages.
std::string NotANumberMessage(long min, long max);
std::string OutOfRangeMessage(long min, long max);
std::string TooLongMessage(std::size_t maxLength);
// The message for a number text refused with `error` (not None) for the range [min, max].
std::string NumberRefusalMessage(NumberTextError error, long min, long max);

}  // namespace orvane
