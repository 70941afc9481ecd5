// The encoding a document is shown in, which is also the encoding of the text typed into its dialogs.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Utf8: typed text becomes its UTF-8 bytes. Latin1: typed text becomes one byte per character;
// a character Latin-1 cannot hold becomes what UnheldCharacter says.
enum class TextEncoding { Utf8, Latin1 };

// What a character above U+00FF becomes in Latin-1 text: one '?' (what a search or a replacement
// looks for and writes), or its numeric character reference in decimal ("&#8364;"), which a
// browser shows as the character itself: the form for text that goes into a page.
enum class UnheldCharacter { Question, Reference };

// The Latin-1 bytes of a text given as code points.
std::string EncodeLatin1(std::u32string_view characters, UnheldCharacter unheld);

}  // namespace orvane
