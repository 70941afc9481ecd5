// The fixed snippets, with the primitive that decides where the caret lands: the fifty-five of the
// classic vocabulary, then the HTML5 ones.
#include "editor/Snippets.h"

#include <algorithm>
#include <array>

#include "resources/CommandIds.h"

namespace orvane {
namespace {

using P = Primitive;

constexpr Snippet kSnippets[] = {
    {ID_HEAD, P::Block, "<HEAD>\r\n\r\n</HEAD>", 0},
    {ID_TITLE, P::Tag, "<TITLE></TITLE>", 0},
    {ID_HEADING1, P::Heading, "<H1></H1>", 1},
    {ID_HEADING2, P::Heading, "<H2></H2>", 2},
    {ID_HEADING3, P::Heading, "<H3></H3>", 3},
    {ID_HEADING4, P::Heading, "<H4></H4>", 4},
    {ID_HEADING5, P::Heading, "<H5></H5>", 5},
    {ID_HEADING6, P::Heading, "<H6></H6>", 6},
    {ID_LINE_BREAK, P::Text, "<BR>\r\n", 0},
    {ID_LIST_ITEM, P::Text, "<LI>", 0},
    {ID_DEFINITION_LIST, P::Block, "<DL>\r\n\r\n</DL>", 0},
    {ID_DEFINITION_TITLE, P::Text, "<DT>", 0},
    {ID_DEFINITION_ITEM, P::Text, "<DD>", 0},
    {ID_TABLE_CAPTION, P::Tag, "<CAPTION></CAPTION>", 0},
    {ID_COMMENT, P::Comment, "<!-   ->", 0},
    {ID_BANNER, P::Block, "<BANNER>\r\n\r\n</BANNER>", 0},
    {ID_DIVISION, P::Tag, "<DIV></DIV>", 0},
    {ID_FOOTNOTE, P::Tag, "<FN></FN>", 0},
    {ID_NO_BREAK, P::Tag, "<NOBR></NOBR>", 0},
    {ID_WORD_BREAK, P::Tag, "<WOBR></WOBR>", 0},
    {ID_BOLD, P::Tag, "<B></B>", 0},
    {ID_ITALIC, P::Tag, "<I></I>", 0},
    {ID_STRIKE_THROUGH, P::Tag, "<S></S>", 0},
    {ID_TELETYPE, P::Tag, "<TT></TT>", 0},
    {ID_UNDERLINE, P::Tag, "<U></U>", 0},
    {ID_BIG, P::Tag, "<BIG></BIG>", 0},
    {ID_SMALL, P::Tag, "<SMALL></SMALL>", 0},
    {ID_SUBSCRIPT, P::Tag, "<SUB></SUB>", 0},
    {ID_SUPERSCRIPT, P::Tag, "<SUP></SUP>", 0},
    {ID_ADDRESS, P::Tag, "<ADDRESS></ADDRESS>", 0},
    {ID_BLINK, P::Tag, "<BLINK></BLINK>", 0},
    {ID_BLOCK_QUOTE, P::Tag, "<BQ></BQ>", 0},
    {ID_CENTER, P::Block, "<CENTER>\r\n\r\n</CENTER>", 0},
    {ID_CITATION, P::Tag, "<CITE></CITE>", 0},
    {ID_CODE, P::Tag, "<CODE></CODE>", 0},
    {ID_CREDIT, P::Tag, "<CREDIT></CREDIT>", 0},
    {ID_EMPHASIS, P::Tag, "<EM></EM>", 0},
    {ID_KEYBOARD, P::Tag, "<KBD></KBD>", 0},
    {ID_PREFORMATTED, P::Tag, "<PRE></PRE>", 0},
    {ID_SAMPLE, P::Tag, "<SAMP></SAMP>", 0},
    {ID_STRONG, P::Tag, "<STRONG></STRONG>", 0},
    {ID_VARIABLE, P::Tag, "<VAR></VAR>", 0},
    {ID_ABBREVIATION, P::Tag, "<ABBREV></ABBREV>", 0},
    {ID_ACRONYM, P::Tag, "<ACRONYM></ACRONYM>", 0},
    {ID_ADMONISHMENT, P::Tag, "<NOTE></NOTE>", 0},
    {ID_AUTHOR, P::Tag, "<AU></AU>", 0},
    {ID_DEFINITION, P::Tag, "<DFN></DFN>", 0},
    {ID_DELETED, P::Tag, "<DEL></DEL>", 0},
    {ID_DIRECTORY, P::Block, "<DIR>\r\n\r\n</DIR>", 0},
    {ID_INSERTED, P::Tag, "<INS></INS>", 0},
    {ID_MENU, P::Block, "<MENU>\r\n\r\n</MENU>", 0},
    {ID_PERSON, P::Tag, "<PERSON></PERSON>", 0},
    {ID_SHORT_QUOTE, P::Tag, "<Q></Q>", 0},
    {ID_LISTING, P::Block, "<LISTING>\r\n\r\n</LISTING>", 0},
    {ID_XMP, P::Tag, "<XMP></XMP>", 0},
    // The HTML5 vocabulary, in lower case. Sectioning elements and other containers are blocks, with
    // the caret on their empty line; phrase elements put it inside; head elements end with a line
    // break and leave the caret on the next line, as the head dialogs do.
    {ID_HTML5_HEADER, P::Block, "<header>\r\n\r\n</header>", 0},
    {ID_HTML5_NAV, P::Block, "<nav>\r\n\r\n</nav>", 0},
    {ID_HTML5_MAIN, P::Block, "<main>\r\n\r\n</main>", 0},
    {ID_HTML5_ARTICLE, P::Block, "<article>\r\n\r\n</article>", 0},
    {ID_HTML5_SECTION, P::Block, "<section>\r\n\r\n</section>", 0},
    {ID_HTML5_ASIDE, P::Block, "<aside>\r\n\r\n</aside>", 0},
    {ID_HTML5_FOOTER, P::Block, "<footer>\r\n\r\n</footer>", 0},
    // The caret on the empty line where the figure's content or the details' body goes; the caption
    // and the summary wait on their own lines.
    {ID_HTML5_FIGURE, P::Block, "<figure>\r\n\r\n<figcaption></figcaption>\r\n</figure>", 0},
    {ID_HTML5_DETAILS, P::Block, "<details><summary></summary>\r\n\r\n</details>", 0},
    {ID_HTML5_MARK, P::Tag, "<mark></mark>", 0},
    {ID_HTML5_TIME, P::Tag, "<time datetime=\"\"></time>", 0},
    // The caret at the start of the source line, the first address to fill in.
    {ID_HTML5_PICTURE, P::Block,
     "<picture>\r\n<source srcset=\"\" type=\"image/webp\">\r\n<img src=\"\" alt=\"\">\r\n</picture>", 0},
    {ID_HTML5_VIDEO, P::Tag, "<video src=\"\" controls></video>", 0},
    {ID_HTML5_AUDIO, P::Tag, "<audio src=\"\" controls></audio>", 0},
    {ID_HTML5_TEMPLATE, P::Block, "<template>\r\n\r\n</template>", 0},
    {ID_HTML5_DIALOG, P::Block, "<dialog>\r\n\r\n</dialog>", 0},
    {ID_HTML5_META_CHARSET, P::Text, "<meta charset=\"utf-8\">\r\n", 0},
    {ID_HTML5_META_VIEWPORT, P::Text,
     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n", 0},
    {ID_HTML5_STYLESHEET, P::Text, "<link rel=\"stylesheet\" href=\"\">\r\n", 0},
    {ID_HTML5_SCRIPT, P::Text, "<script src=\"\"></script>\r\n", 0},
};

}  // namespace

std::span<const Snippet> SnippetTable() {
    return kSnippets;
}

const Snippet* FindSnippet(std::uint16_t command) {
    const auto* it = std::find_if(std::begin(kSnippets), std::end(kSnippets),
                                  [command](const Snippet& s) { return s.command == command; });
    return it == std::end(kSnippets) ? nullptr : it;
}

}  // namespace orvane
