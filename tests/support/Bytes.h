// Test helper: byte strings written as literals, their NUL bytes included.
#pragma once

#include <cstddef>
#include <string>

namespace orvane::test {

// A string literal's bytes, every NUL in it included (its closing NUL is not one of them), as a
// std::string or, for the Qt side, Bytes<QByteArray>("...").
template <class String = std::string, std::size_t N>
String Bytes(const char (&literal)[N]) {
    return String(literal, N - 1);
}

}  // namespace orvane::test
