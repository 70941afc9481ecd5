// Latin-1 bytes of a text, with the two ways of writing a character Latin-1 cannot hold.
#include "framework/TextEncoding.h"

#include <string>

namespace orvane {

std::string EncodeLatin1(std::u32string_view characters, UnheldCharacter unheld) {
    std::string bytes;
    bytes.reserve(characters.size());
    for (char32_t c : characters) {
        if (c <= 0xFF)
            bytes.push_back(static_cast<char>(c));
        else if (unheld == UnheldCharacter::Question)
            bytes.push_back('?');
        else
            bytes.append("&#").append(std::to_string(static_cast<unsigned long>(c))).push_back(';');
    }
    return bytes;
}

}  // namespace orvane
