// Moving dialog fields to and from their controls, with the framework's checks.
#include "framework/DataExchange.h"

#include <algorithm>

#include "framework/DialogControls.h"
#include "framework/NumberText.h"

namespace orvane {

// Moves values between a dialog's fields and its controls, one call for each field, in the
// direction given at construction. Writing hands the value to the control; reading takes it back,
// and numbers go through ReadNumber, which checks both form and range. A value that fails is
// reported through Refuse, which keeps the control's id and a message worded by the free functions
// here. Each field method asks Active() first and does nothing when it is false.
std::string NotANumberMessage(long min, long max) {
    return "This is not a whole number.\nPlease enter a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ".";
}

std::string OutOfRangeMessage(long min, long max) {
    return "This number is out of range.\nPlease enter a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ".";
}

std::string TooLongMessage(std::size_t maxLength) {
    return "This text is too long.\nPlease enter no more than " + std::to_string(maxLength) +
           (maxLength == 1 ? " character." : " characters.");
}

// Every error but NotANumber gets the range message, so call this only with a real error.
std::string NumberRefusalMessage(NumberTextError error, long min, long max) {
    return error == NumberTextError::NotANumber ? NotANumberMessage(min, max) : OutOfRangeMessage(min, max);
}

}  // namespace orvane

using namespace orvane;

DataExchange::DataExchange(DialogControls& controls, Direction direction)
    : m_controls(controls), m_direction(direction) {}

void DataExchange::Refuse(int id, std::string message) {
    m_refusedControl = id;
    m_message = std::move(message);
}

void DataExchange::Text(int id, std::string& value, std::size_t maxLength) {
    if (!Active()) return;
    if (!IsReading()) {
        m_controls.SetText(id, value);
        return;
    }
    // The field takes the text before the length check, so it holds the long text even when that
    // is refused.
    value = m_controls.GetText(id);
    if (value.size() > maxLength) Refuse(id, TooLongMessage(maxLength));
}

// `value` is written only on success; a refused number leaves the caller's field as it was.
bool DataExchange::ReadNumber(int id, long& value, long min, long max) {
    const NumberTextResult result = ReadNumberText(m_controls.GetText(id), min, max);
    if (result.error == NumberTextError::None) {
        value = result.value;
        return true;
    }
    Refuse(id, NumberRefusalMessage(result.error, min, max));
    return false;
}

void DataExchange::Number(int id, std::uint16_t& value, long min, long max) {
    if (!Active()) return;
    if (!IsReading()) {
        m_controls.SetText(id, std::to_string(value));
        return;
    }
    long read = 0;
    // The limits are narrowed to what 16 bits hold, so the cast cannot wrap: with a max of 70000,
    // typing 70000 is refused rather than stored as 4464. The message names the narrowed limits
    // too.
    if (ReadNumber(id, read, std::max(min, 0L), std::min(max, 65535L)))
        value = static_cast<std::uint16_t>(read);
}

void DataExchange::SignedNumber(int id, std::int16_t& value, long min, long max) {
    if (!Active()) return;
    if (!IsReading()) {
        m_controls.SetText(id, std::to_string(value));
        return;
    }
    long read = 0;
    // Narrowed likewise to the signed range, -32768 to 32767.
    if (ReadNumber(id, read, std::max(min, -32768L), std::min(max, 32767L)))
        value = static_cast<std::int16_t>(read);
}

void DataExchange::Flag(int id, int& value) {
    if (!Active()) return;
    if (!IsReading())
        m_controls.SetCheck(id, value == 1 ? 1 : 0);
    else
        value = m_controls.GetCheck(id) ? 1 : 0;
}

void DataExchange::Radio(int firstId, int& value) {
    if (!Active()) return;
    if (!IsReading())
        m_controls.SetRadio(firstId, value);
    else
        value = m_controls.GetRadio(firstId);
}
