// Realistic HTML for the benchmarks.
#include "bench/HtmlGenerator.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace orvane::bench {
namespace {

// Builds an HTML document in one string: a fixed head, then randomly chosen body blocks until the
// requested size is reached, then the closing tags. The writer appends straight to that string and
// draws every choice from one seeded generator, so adding, removing or reordering a draw changes
// the text that follows it. Changing these word tables alters the output for a given seed too.
constexpr std::array<std::string_view, 40> kWords = {
    "the",     "editor", "markup", "page",  "document", "with",    "and",     "for",     "table",  "of",
    "content", "link",   "image",  "text",  "is",       "a",       "heading", "section", "list",   "item",
    "browser", "server", "to",     "from",  "HTML",     "version", "style",   "font",    "colour", "anchor",
    "frame",   "form",   "input",  "quick", "brown",    "fox",     "jumps",   "over",    "lazy",   "dog"};
constexpr std::array<std::string_view, 8> kEntities = {"&amp;",  "&lt;",   "&gt;",    "&nbsp;",
                                                       "&copy;", "&quot;", "&#8212;", "&eacute;"};

class Writer {
public:
    // Keeps a reference to out, so the string must outlive the writer.
    Writer(std::string& out, unsigned seed) : m_out(out), m_random(seed) {}

    // Both ends are inclusive, hence the size() - 1 where a table is indexed.
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    // Words (and now and then an entity or, with tags, an inline tag) until nearly `length` bytes.
    std::string Words(std::size_t length, bool tags = true) {
        std::string text;
        while (true) {
            std::string word;
            // Kinds 0 to 2 each come up once in 20 draws. Starting at 3 leaves plain words only,
            // as text inside an attribute needs.
            const int kind = tags ? Pick(0, 19) : Pick(3, 19);
            if (kind == 0)
                word = kEntities[static_cast<std::size_t>(Pick(0, kEntities.size() - 1))];
            else if (kind == 1)
                word = "<B>" + std::string(kWords[static_cast<std::size_t>(Pick(0, kWords.size() - 1))]) +
                       "</B>";
            else if (kind == 2)
                word = "<I>" + std::string(kWords[static_cast<std::size_t>(Pick(0, kWords.size() - 1))]) +
                       "</I>";
            else
                word = kWords[static_cast<std::size_t>(Pick(0, kWords.size() - 1))];
            // The first word that does not fit ends the text, so it can stop short or stay empty.
            // With length 8, "the" and "link" make exactly 8 bytes, but "document" as first word
            // needs 9 and gives an empty string.
            if (text.size() + word.size() + 1 > length) break;
            if (!text.empty()) text += ' ';
            text += word;
        }
        return text;
    }

    // One line of about 60 to 100 bytes: open, words (at least minWords bytes of them), close.
    void Line(const std::string& open, const std::string& close, std::size_t minWords = 8, bool tags = true) {
        const auto target = static_cast<std::size_t>(Pick(60, 100));
        // The 2 is for the CRLF. With <P> and </P> fixed is 9, so a target of 80 leaves up to 71
        // bytes of words. The comparison below keeps the unsigned subtraction from wrapping when
        // the tags alone exceed the target.
        const std::size_t fixed = open.size() + close.size() + 2;
        m_out += open;
        m_out += Words(std::max(target > fixed ? target - fixed : 0, minWords), tags);
        m_out += close;
        m_out += "\r\n";
    }

    void Raw(std::string_view line) {
        m_out += line;
        m_out += "\r\n";
    }

    // One line of a body, sometimes a few (a table row, a list, a long comment).
    void BodyLines() {
        // The limits below are cumulative percentages of draws, not of bytes: 0 to 24 is a
        // paragraph, 25 to 34 a link, and 80 to 99 plain text.
        const int n = Pick(0, 99);
        const std::string id = std::to_string(Pick(1, 9999));
        if (n < 25) {
            Line("<P>", "</P>");
        } else if (n < 35) {
            Line("<A HREF=\"http://www.example.org/docs/page" + id + ".htm\">", "</A><BR>");
        } else if (n < 42) {
            // The words land inside the quoted ALT value, so tags and entities are turned off; an
            // entity such as &quot; or a tag never appears there.
            Line("<IMG SRC=\"images/pic" + id + ".gif\" WIDTH=" + std::to_string(Pick(16, 640)) +
                     " HEIGHT=" + std::to_string(Pick(16, 480)) + " ALT=\"",
                 "\">", 30, false);
        } else if (n < 48) {
            Line("<!-- ", " -->");
        } else if (n < 50) {
            // The comment opens here and closes only after the loop, so it spans three to six
            // lines.
            Raw("<!-- " + Words(static_cast<std::size_t>(Pick(50, 90))));
            for (int i = Pick(1, 4); i > 0; --i) Line("   ", "");
            Raw("   " + Words(static_cast<std::size_t>(Pick(40, 80))) + " -->");
        } else if (n < 60) {
            Raw("<TABLE BORDER=1 CELLPADDING=4 WIDTH=\"100%\"><CAPTION>" + Words(40) + "</CAPTION>");
            for (int row = Pick(1, 4); row > 0; --row) {
                const int cells = Pick(1, 3);
                for (int cell = 0; cell < cells; ++cell) {
                    const std::string align = Pick(0, 1) ? "LEFT" : "RIGHT";
                    Line(std::string(cell == 0 ? "<TR>" : "") + "<TD ALIGN=" + align + " VALIGN=TOP>",
                         "</TD>");
                }
                // Every row has at least one cell, so the text ends with that cell's CRLF;
                // inserting 2 bytes before the end puts </TR> on the same line.
                m_out.insert(m_out.size() - 2, "</TR>");
            }
            Raw("</TABLE><P ALIGN=CENTER>" + Words(static_cast<std::size_t>(Pick(30, 70))) + "</P>");
        } else if (n < 70) {
            const bool ordered = Pick(0, 1);
            Line(ordered ? "<OL TYPE=\"1\"><LI>" : "<UL><LI>", "");
            // The opening line holds one item and the closing line another, so a list has three to
            // seven items.
            for (int item = Pick(1, 5); item > 0; --item) Line("<LI>", "");
            Line("<LI>", ordered ? "</OL>" : "</UL>");
        } else if (n < 75) {
            // Drawn once and used in both tags, so the heading closes at the level it opened.
            const std::string level = std::to_string(Pick(1, 4));
            Line("<H" + level + "><A NAME=\"s" + id + "\">", "</A></H" + level + ">");
        } else if (n < 80) {
            // Six decimal digits are also six valid hex digits, so the range always yields a
            // full-length colour.
            Line("<FONT SIZE=\"+1\" COLOR=\"#" + std::to_string(Pick(100000, 999999)) + "\">", "</FONT>");
        } else {
            Line("", "");
        }
    }

private:
    std::string& m_out;
    std::mt19937 m_random;
};

}  // namespace

std::string GenerateHtml(std::size_t bytes, unsigned seed) {
    std::string out;
    // The extra room is for the last block, which may run past the requested size.
    out.reserve(bytes + 4096);
    Writer w(out, seed);
    w.Raw("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");
    w.Raw("<HTML>");
    w.Raw("<HEAD>");
    w.Raw("<TITLE>A large generated document for the benchmarks</TITLE>");
    w.Raw("<META NAME=\"keywords\" CONTENT=\"benchmark, markup, generated\">");
    w.Raw("</HEAD>");
    w.Raw("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000EE\">");
    // These closing tags take 18 bytes, so for 1000 bytes blocks are added while the text is
    // shorter than 982. The last block is kept whole, which makes the result at least the
    // requested size; a very small request still gets the full head and closing tags.
    const std::string_view end = "</BODY>\r\n</HTML>\r\n";
    while (out.size() + end.size() < bytes) w.BodyLines();
    out += end;
    return out;
}

}  // namespace orvane::bench
