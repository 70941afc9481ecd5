// Dialog texts between QString and document bytes.
#include "dialogs/qt/EncodedText.h"

#include <QList>

namespace orvane {

std::string EncodeText(const QString& text, TextEncoding encoding, UnheldCharacter unheld) {
    if (encoding == TextEncoding::Utf8) return text.toStdString();
    // UCS-4 joins each surrogate pair into one character, so a character beyond the 16-bit range
    // is replaced once, not twice.
    const QList<uint> characters = text.toUcs4();
    return EncodeLatin1(std::u32string(characters.begin(), characters.end()), unheld);
}

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    // The size is passed along because a string_view need not end in a null.
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), size);
    return QString::fromLatin1(bytes.data(), size);
}

}  // namespace orvane
