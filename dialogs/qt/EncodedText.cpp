// Dialog texts between QString and document bytes.
#include "dialogs/qt/EncodedText.h"

#include <QList>

namespace orvane {

std::string EncodeText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return text.toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t c : text.toUcs4()) bytes.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return bytes;
}

QString DecodeText(std::string_view bytes, TextEncoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes.data(), size);
    return QString::fromLatin1(bytes.data(), size);
}

}  // namespace orvane
