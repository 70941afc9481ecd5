// Tests of completion over a memory model: the context the text before the caret gives, the names
// offered for it and their case, what accepting one inserts, and the characters that open the list.
// In each fixture "|" marks the caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "editor/Completion.h"
#include "editor/MemoryTextModel.h"

namespace orvane {
namespace {

// A memory model of `marked` without its "|", the caret where it was.
MemoryTextModel Marked(std::string marked) {
    // The caret is the offset of the first "|", so a fixture needs exactly one: without it find
    // gives npos and erase throws. "<p>x <di|</p>" becomes "<p>x <di</p>" with the caret at 8.
    const std::size_t caret = marked.find('|');
    marked.erase(caret, 1);
    return MemoryTextModel(marked, Selection{caret, caret});
}

// Offsets in the returned context hold for the marked string too, as long as they lie before the
// "|". The model is a local that ends with this call, so callers work from the context alone.
CompletionContext ContextOf(const std::string& marked) {
    const MemoryTextModel text = Marked(marked);
    return FindCompletionContext(text, text.CaretPosition());
}

// Order and duplicates are kept, since tests below compare whole lists, look at the front and
// count repeats.
std::vector<std::string> NamesOf(const std::vector<CompletionCandidate>& candidates) {
    std::vector<std::string> names;
    for (const CompletionCandidate& candidate : candidates) names.push_back(candidate.name);
    return names;
}

// Each row's test is named after its case.
constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// The enumerator's value is the index, so the words must stand in the order in which
// CompletionKind declares its kinds, and a new kind needs its entry here.
const char* KindName(CompletionKind kind) {
    const char* const names[] = {"none",           "element name",    "closing name",
                                 "attribute name", "attribute value", "character reference"};
    return names[static_cast<int>(kind)];
}

// The defaults let a row stop at its last field that matters: rows of kind None give no prefix,
// element or attribute, because the test does not compare them.
struct ContextCase {
    const char* name;
    std::string marked;
    CompletionKind kind;
    std::string prefix = {};
    std::string element = {};    // attribute kinds
    std::string attribute = {};  // attribute values
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContextCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const ContextCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionContextAt : public ::testing::TestWithParam<ContextCase> {};

TEST_P(CompletionContextAt, IsFoundFromTheTextBeforeTheCaret) {
    const ContextCase& c = GetParam();
    const CompletionContext context = ContextOf(c.marked);
    // Comparing the words instead of the enumerators makes a failure print "closing name" and not
    // a number.
    EXPECT_STREQ(KindName(context.kind), KindName(c.kind));
    // With no completion here, the other fields carry no meaning and are left unchecked.
    if (c.kind == CompletionKind::None) return;
    EXPECT_EQ(context.prefix, c.prefix);
    // The prefix ends at the caret, so its start is the caret less its length: in "<p>x <di|</p>"
    // that is 8 - 2 = 6. An empty prefix starts at the caret itself, as 1 in "<|".
    EXPECT_EQ(context.prefixStart, c.marked.find('|') - c.prefix.size());
    EXPECT_EQ(context.element, c.element);
    EXPECT_EQ(context.attribute, c.attribute);
}

using K = CompletionKind;
// The rows fix these rules. The prefix keeps the case typed, while element and attribute come back
// in lower case: "<INPUT TY|" gives "TY" and "input". A ">" inside quotes does not end the tag. In
// a list of keywords the prefix begins after the last blank, so "noopener nore" gives "nore". A
// value completes when its attribute has a set of keywords, as type has; free text such as alt
// gives None. Text after the caret does not count: "<input|type" is still the element name
// "input".
INSTANTIATE_TEST_SUITE_P(
    Contexts, CompletionContextAt,
    ::testing::Values(
        ContextCase{"AfterLt", "<|", K::ElementName, ""},
        ContextCase{"ElementBegun", "<p>x <di|</p>", K::ElementName, "di"},
        ContextCase{"ElementUpperCase", "<BODY><TA|", K::ElementName, "TA"},
        ContextCase{"AfterLtSlash", "<p>x</|", K::ClosingName, ""},
        ContextCase{"ClosingBegun", "<ul></u|", K::ClosingName, "u"},
        ContextCase{"AfterBlankInStartTag", "<input |", K::AttributeName, "", "input"},
        ContextCase{"AttributeBegun", "<input ty|>", K::AttributeName, "ty", "input"},
        ContextCase{"AttributeUpperCase", "<INPUT TY|", K::AttributeName, "TY", "input"},
        ContextCase{"AfterAValue", "<a href=\"x\" |", K::AttributeName, "", "a"},
        ContextCase{"AfterAGtInQuotes", "<a title=\"x>y\" hr|", K::AttributeName, "hr", "a"},
        ContextCase{"CustomElement", "<my-card |", K::AttributeName, "", "my-card"},
        ContextCase{"InQuotesOfEnumerated", "<input type=\"|\">", K::AttributeValue, "", "input", "type"},
        ContextCase{"KeywordBegun", "<INPUT TYPE='ch|", K::AttributeValue, "ch", "input", "type"},
        ContextCase{"SecondKeywordOfAList", "<a rel=\"noopener nore|", K::AttributeValue, "nore", "a", "rel"},
        ContextCase{"GlobalEnumerated", "<p dir=\"|", K::AttributeValue, "", "p", "dir"},
        ContextCase{"AfterAmp", "<p>Tom &|", K::CharacterReference, ""},
        ContextCase{"ReferenceBegun", "Tom &am|", K::CharacterReference, "am"},
        ContextCase{"ReferenceAfterATextLt", "a < b &am|", K::CharacterReference, "am"},
        ContextCase{"ReferenceAfterATag", "<p class=\"x\">&nb|", K::CharacterReference, "nb"},
        ContextCase{"AfterAnEndedComment", "<!-- c --> <di|", K::ElementName, "di"},
        ContextCase{"AfterAnEndedScript", "<script>a<b</script><p|", K::ElementName, "p"},
        ContextCase{"ReferenceInTextarea", "<textarea>&l|", K::CharacterReference, "l"},
        ContextCase{"InComment", "<!-- <di|", K::None},
        ContextCase{"ReferenceInComment", "<!-- Tom &am|", K::None},
        ContextCase{"InScriptText", "<script>if (a <b|", K::None},
        ContextCase{"ReferenceInScriptText", "<SCRIPT type=\"module\">x &am|", K::None},
        ContextCase{"InStyleText", "<style>p &|", K::None},
        ContextCase{"TagInTextarea", "<textarea><b|", K::None},
        ContextCase{"InFreeValue", "<input value=\"te|", K::None},
        ContextCase{"InFreeValueAfterBlank", "<img alt=\"a |", K::None},
        ContextCase{"ReferenceInAValue", "<a href=\"?a=1&am|", K::None},
        ContextCase{"UnquotedValue", "<input type=te|", K::None},
        ContextCase{"AfterTheName", "<input|type", K::ElementName, "input"},
        ContextCase{"SelfClosing", "<br/|", K::None}, ContextCase{"EndTagPastItsName", "</div |", K::None},
        ContextCase{"Doctype", "<!DOCTYPE ht|", K::None}, ContextCase{"PlainText", "<p>some te|", K::None},
        ContextCase{"NumericReference", "&#38|", K::None}),
    CaseName);

// The context is read from a few KB before the caret: at the end of a large document it is found
// as at the start of a small one.
TEST(CompletionContext, IsFoundAtTheEndOfALargeText) {
    // The paragraph is 39 bytes, so the loop stops after 51283 copies, at 2000037 bytes. Each copy
    // closes its own tag and quotes, so nothing before the last tag is left open.
    std::string text;
    while (text.size() < 2'000'000) text += "<p class=\"x\">Some text &amp; more</p>\r\n";
    // The value's quote stays open, which puts the end of the text inside an enumerated value with
    // "ra" typed.
    text += "<input type=\"ra";
    const MemoryTextModel model(text, Selection{text.size(), text.size()});
    const CompletionContext context = FindCompletionContext(model, text.size());
    EXPECT_EQ(context.kind, CompletionKind::AttributeValue);
    EXPECT_EQ(context.prefixStart, text.size() - 2);
    // The whole list is compared, so a further name or another order fails as well.
    const std::vector<std::string> expected = {"radio", "range"};
    EXPECT_EQ(NamesOf(CompletionCandidates(context, TextEncoding::Utf8)), expected);
}

// Both lists are samples: a name that is offered but stands in neither of them does not fail the
// row.
struct CandidatesCase {
    const char* name;
    std::string marked;
    std::vector<std::string> offered;     // among the names, in this order
    std::vector<std::string> notOffered;  // none of these
};

void PrintTo(const CandidatesCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionCandidatesFor : public ::testing::TestWithParam<CandidatesCase> {};

TEST_P(CompletionCandidatesFor, AreTheNamesThatFitInTheCaseTyped) {
    const CandidatesCase& c = GetParam();
    const std::vector<std::string> names =
        NamesOf(CompletionCandidates(ContextOf(c.marked), TextEncoding::Utf8));
    // The iterator moves on through the list, so each search starts where the last name was found.
    // That checks the order while letting other names stand between. Once a name is missing it
    // rests at the end, and the names after it in the row are reported too.
    auto at = names.begin();
    for (const std::string& name : c.offered) {
        at = std::find(at, names.end(), name);
        EXPECT_NE(at, names.end()) << name << " is not offered, or not in order";
    }
    // These are sought in the whole list and with exact case, so a row can rule out "DIV" while
    // "div" is offered.
    for (const std::string& name : c.notOffered)
        EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name << " is offered";
}

// For element and attribute names the typed letters set the case: "DI" offers "DIV", but "Di" and
// an empty prefix offer lower case. Keywords are matched in either case yet offered in their own,
// so "RE" finds "reset", and the list types "A" and "a" stay two names. References are matched by
// exact case, since "amp;" and "AMP;" are different names, and they include their semicolon. An
// element that is not known, such as my-card, gets the global attributes.
INSTANTIATE_TEST_SUITE_P(
    Candidates, CompletionCandidatesFor,
    ::testing::Values(
        CandidatesCase{"ElementsLowerCase", "<|", {"a", "blockquote", "div", "h1", "section", "wbr"}, {"A"}},
        CandidatesCase{
            "ElementsOfAPrefix", "<d|", {"data", "details", "dialog", "div", "dl"}, {"a", "span", "DIV"}},
        CandidatesCase{"ElementsUpperCase", "<DI|", {"DIALOG", "DIV"}, {"div", "DL"}},
        CandidatesCase{"ElementsMixedCaseTyped", "<Di|", {"dialog", "div"}, {"DIV"}},
        CandidatesCase{"ClosingNames", "</s|", {"section", "span"}, {"div"}},
        CandidatesCase{"InputsOwnAndGlobal",
                       "<input |",
                       {"accept", "class", "id", "onclick", "type", "value"},
                       {"href", "colspan"}},
        CandidatesCase{"AttributesOfAPrefix", "<a h|", {"hidden", "href", "hreflang"}, {"id", "type"}},
        CandidatesCase{"AttributesUpperCase", "<A H|", {"HIDDEN", "HREF"}, {"href"}},
        CandidatesCase{"GlobalOnlyOnACustomElement", "<my-card |", {"class", "slot"}, {"href", "type"}},
        CandidatesCase{"InputTypes",
                       "<input type=\"|",
                       {"button", "checkbox", "date", "datetime-local", "radio", "text"},
                       {"submitt"}},
        CandidatesCase{"KeywordsKeepTheirCase", "<ol type=\"|", {"1", "A", "a", "I", "i"}, {}},
        CandidatesCase{"KeywordsOfAPrefixAnyCase", "<button TYPE=\"RE|", {"reset"}, {"RESET", "submit"}},
        CandidatesCase{"ReferencesOfAPrefix", "&am|", {"amacr;", "amalg;", "amp;"}, {"AMP;", "am"}},
        CandidatesCase{"ReferencesWithTheirCase", "&AM|", {"AMP;"}, {"amp;"}}),
    CaseName);

// The last argument names the open element. With nothing typed it leads the list as given, even
// though li is the innermost tag in this text: the argument decides, not the tags.
TEST(CompletionCandidates, PutTheElementLeftOpenFirstAfterLtSlash) {
    const CompletionContext any = ContextOf("<ul><li>x</|");
    EXPECT_EQ(NamesOf(CompletionCandidates(any, TextEncoding::Utf8, "ul")).front(), "ul");
    const CompletionContext begun = ContextOf("<UL><LI>x</L|");
    const std::vector<std::string> names = NamesOf(CompletionCandidates(begun, TextEncoding::Utf8, "li"));
    // The open element takes the case of the typed "L", like the other names.
    EXPECT_EQ(names.front(), "LI");
    // It is moved to the front, not added there a second time.
    EXPECT_EQ(std::count(names.begin(), names.end(), "LI"), 1);
    // "ul" does not begin with "L", so it is not put first and the list keeps its usual order,
    // which starts with LABEL.
    EXPECT_EQ(NamesOf(CompletionCandidates(begun, TextEncoding::Utf8, "ul")).front(), "LABEL");
}

// The reference is written with its semicolon, as candidates are named; shown holds bytes in the
// row's encoding, not always UTF-8.
struct ShownCase {
    const char* name;
    std::string reference;
    TextEncoding encoding;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ReferenceShown, IsItsCharacterAsTheTextsEncodingHoldsIt) {
    const ShownCase& c = GetParam();
    // The semicolon is cut off to leave the caret at the end of the bare name: "amp;" is looked up
    // as "&amp|".
    const CompletionContext context = ContextOf("&" + c.reference.substr(0, c.reference.size() - 1) + "|");
    const std::vector<CompletionCandidate> candidates = CompletionCandidates(context, c.encoding);
    // Longer names can begin with the same letters, so the candidate is picked by its full name
    // and not by its place.
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const auto& candidate) { return candidate.name == c.reference; });
    // This must stop the test, because the next line dereferences the iterator.
    ASSERT_NE(found, candidates.end());
    EXPECT_EQ(found->shown, c.shown);
}

// A character the encoding can hold is shown as its own bytes: nbsp is the single byte A0 in
// Latin-1. One it cannot hold is shown by number, so the arrow is E2 86 92 in UTF-8 but "U+2192"
// in Latin-1. A tab is shown by number even in UTF-8. References of two characters are judged one
// by one, and a number is set apart by a blank: "<" fits Latin-1 and U+20D2 does not, which gives
// "< U+20D2".
INSTANTIATE_TEST_SUITE_P(
    References, ReferenceShown,
    ::testing::Values(ShownCase{"AmpUtf8", "amp;", TextEncoding::Utf8, "&"},
                      ShownCase{"ArrowUtf8", "rarr;", TextEncoding::Utf8, "\xE2\x86\x92"},
                      ShownCase{"ArrowLatin1", "rarr;", TextEncoding::Latin1, "U+2192"},
                      ShownCase{"NbspLatin1", "nbsp;", TextEncoding::Latin1, "\xA0"},
                      ShownCase{"EacuteLatin1", "eacute;", TextEncoding::Latin1, "\xE9"},
                      ShownCase{"TabShowsItsNumber", "Tab;", TextEncoding::Utf8, "U+0009"},
                      ShownCase{"TwoCharacters", "nvlt;", TextEncoding::Utf8, "<\xE2\x83\x92"},
                      ShownCase{"TwoCharactersLatin1", "nvlt;", TextEncoding::Latin1, "< U+20D2"},
                      ShownCase{"TwoNumbers", "race;", TextEncoding::Latin1, "U+223D U+0331"}),
    CaseName);

struct InsertionCase {
    const char* name;
    std::string marked;
    std::string chosen;
    std::string result;  // marked; empty: nothing is inserted
};

void PrintTo(const InsertionCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionAccepted : public ::testing::TestWithParam<InsertionCase> {};

TEST_P(CompletionAccepted, InsertsTheRestOfTheName) {
    const InsertionCase& c = GetParam();
    // Not const, because the insertion is carried out on this model to see what it makes of the
    // text.
    MemoryTextModel text = Marked(c.marked);
    const std::optional<CompletionInsertion> insertion =
        CompleteWith(FindCompletionContext(text, text.CaretPosition()), c.chosen);
    // An empty result stands for a refusal, so the test ends here, before the insertion is
    // dereferenced.
    if (c.result.empty()) {
        EXPECT_FALSE(insertion.has_value());
        return;
    }
    ASSERT_TRUE(insertion.has_value());
    // What was typed is never replaced; the bytes are just the rest of the name, added at the
    // caret. For "<di|" and "div" that is "v".
    EXPECT_EQ(insertion->position, text.CaretPosition());
    text.ReplaceRange(insertion->position, insertion->position, insertion->bytes);
    // The new caret counts in the text after the insertion, so it is set after the bytes are in.
    // In "<input ty|>" the caret is at 9 and five bytes go in, yet it lands on 13, between the
    // quotes, and not on 14.
    text.SetSelection(insertion->caret, insertion->caret, false);
    std::string result = text.GetText();
    // Putting the "|" back lets one comparison check both the text and the caret.
    result.insert(text.CaretPosition(), "|");
    EXPECT_EQ(result, c.result);
}

// The case follows what was typed and not the name chosen: "<d|" with "DIV" gives "<div". Keywords
// and references keep theirs, so "&am|" cannot become "AMP;" and is refused. A name is also
// refused when it does not begin with the prefix, does not belong to the element, or the caret is
// where nothing completes.
INSTANTIATE_TEST_SUITE_P(
    Insertions, CompletionAccepted,
    ::testing::Values(InsertionCase{"Element", "<p><di|</p>", "div", "<p><div|</p>"},
                      InsertionCase{"ElementUpperCase", "<DI|", "div", "<DIV|"},
                      InsertionCase{"ElementChosenInAnotherCase", "<d|", "DIV", "<div|"},
                      InsertionCase{"ElementWithNothingTyped", "<|", "section", "<section|"},
                      InsertionCase{"ClosingName", "<ul></u|", "ul", "<ul></ul|"},
                      InsertionCase{"AttributeGetsItsQuotes", "<input ty|>", "type", "<input type=\"|\">"},
                      InsertionCase{"AttributeAfterABlank", "<a |", "href", "<a href=\"|\""},
                      InsertionCase{"AttributeUpperCase", "<INPUT T|", "type", "<INPUT TYPE=\"|\""},
                      InsertionCase{"Keyword", "<input type=\"ch|\">", "checkbox",
                                    "<input type=\"checkbox|\">"},
                      InsertionCase{"KeywordKeepsItsCase", "<ol type=\"|\">", "A", "<ol type=\"A|\">"},
                      InsertionCase{"Reference", "Tom &am|", "amp;", "Tom &amp;|"},
                      InsertionCase{"ReferenceOfAnotherCase", "&am|", "AMP;", ""},
                      InsertionCase{"NotACandidate", "<di|", "span", ""},
                      InsertionCase{"AttributeOfAnotherElement", "<input |", "href", ""},
                      InsertionCase{"NothingHere", "<!-- <di|", "div", ""}),
    CaseName);

// The typed character is already in the marked text, just before the caret, so the context is the
// one that holds after the keystroke.
struct OpensCase {
    const char* name;
    char typed;
    std::string marked;  // the text after the character was typed
    bool opens;
};

void PrintTo(const OpensCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionOpens : public ::testing::TestWithParam<OpensCase> {};

TEST_P(CompletionOpens, OnTheCharactersThatBeginANameWhereOneFits) {
    const OpensCase& c = GetParam();
    EXPECT_EQ(OpensCompletion(c.typed, ContextOf(c.marked)), c.opens);
}

// The character and the context must both agree. "/" opens the list after "<" but not in "<br /",
// and a blank opens it for attribute names but not between the keywords of rel. A letter does not
// open it, even in "<d|", where element names would fit.
INSTANTIATE_TEST_SUITE_P(
    Characters, CompletionOpens,
    ::testing::Values(
        OpensCase{"Lt", '<', "x <|", true}, OpensCase{"LtInComment", '<', "<!-- <|", false},
        OpensCase{"Slash", '/', "<p>x</|", true}, OpensCase{"SlashInATag", '/', "<br /|", false},
        OpensCase{"BlankInATag", ' ', "<p |", true}, OpensCase{"BlankInText", ' ', "<p>x |", false},
        OpensCase{"BlankInAKeywordList", ' ', "<a rel=\"noopener |", false},
        OpensCase{"Amp", '&', "<p>&|", true}, OpensCase{"AmpInAValue", '&', "<a href=\"?a&|", false},
        OpensCase{"ALetter", 'd', "<d|", false}),
    CaseName);

}  // namespace
}  // namespace orvane
