// The line-ending kind of a document, found from its loaded text, and the line breaks inserted into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Crlf: every line break is "\r\n", or the text has none (a new document among them); Enter and
// inserted texts write "\r\n". Lf: the text has line breaks and every one is "\n"; Enter and
// inserted texts write "\n", so that the file keeps one kind. Mixed: anything else (a lone "\r"
// among them); "\r\n" is written, as in a new document.
enum class LineEndings : std::uint8_t { Crlf, Lf, Mixed };

// Follows the line breaks of one text through any number of pieces; a "\r\n" pair may be split
// across two pieces.
class LineEndingScanner {
public:
    void Feed(std::string_view piece);
    LineEndings Kind() const;

private:
    std::size_t m_crlf = 0, m_lf = 0, m_cr = 0;
    bool m_pendingCr = false;  // the last piece ended with "\r"
};

// The line-ending kind of a whole text.
LineEndings LineEndingsOf(std::string_view text);

// A text to insert, with its line breaks as the document writes them: in an Lf document each
// "\r\n" becomes "\n"; otherwise the text is unchanged.
std::string WithLineEndings(std::string_view text, LineEndings kind);

}  // namespace orvane
