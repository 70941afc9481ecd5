// Dialog texts between the widgets' QString and the document's bytes in its encoding.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "framework/TextEncoding.h"

namespace orvane {

// The bytes of `text` in `encoding`. In Latin-1 each character outside it (a surrogate pair counts
// as one character) becomes what `unheld` says: one '?' unless asked otherwise.
std::string EncodeText(const QString& text, TextEncoding encoding,
                       UnheldCharacter unheld = UnheldCharacter::Question);

// The characters that `bytes` stand for in `encoding`.
QString DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace orvane
