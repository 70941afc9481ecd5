// Completion of HTML names at the caret, over the text before it and the vocabulary's tables.
#include "editor/Completion.h"

#include <algorithm>
#include <cstdio>

#include "editor/HtmlNames.h"
#include "editor/TextModel.h"
#include "resources/HtmlVocabulary.h"

namespace orvane {
namespace {

// Works out from the bytes before a position which kind of HTML name is being typed, and lists the
// vocabulary names that begin with it. FindCompletionContext takes a bounded window of the text,
// ContextAtEnd rules out comments and the text of some elements and then judges by the last "<",
// and InStartTag or ReferenceAt settles what is left. CompletionCandidates turns the context into
// names; CompleteWith builds the same kind of list again to find the accepted name and returns its
// missing bytes. Nothing is kept between calls: the context carries the result from one step to
// the next.
constexpr std::size_t npos = std::string_view::npos;
// Longer than any reference name, so that a long word after "&" is not taken for one.
constexpr std::size_t kLongestReference = 40;

bool IsAlnum(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}
bool IsQuote(char c) {
    return c == '"' || c == '\'';
}
// Element and attribute names as they are written (custom elements have "-", namespaced ones ":").
bool IsNameChar(char c) {
    return IsAlnum(c) || c == '-' || c == '_' || c == ':' || c == '.';
}
bool AllNameChars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsNameChar);
}
// The characters of the standard's keywords ("text/plain", "x-ua-compatible", "_blank").
bool IsKeywordChar(char c) {
    return IsNameChar(c) || c == '/';
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

// A prefix whose letters are all upper case (and that has one) asks for upper-case names.
bool AsksUpperCase(std::string_view prefix) {
    bool letter = false;
    for (char c : prefix) {
        if (c >= 'a' && c <= 'z') return false;
        if (c >= 'A' && c <= 'Z') letter = true;
    }
    // Digits and punctuation do not count: "H1" asks for upper case, while an empty prefix or "1"
    // leaves the names as they are.
    return letter;
}
std::string InCase(std::string_view name, bool upper) {
    std::string text(name);
    if (upper) std::transform(text.begin(), text.end(), text.begin(), AsciiUpper);
    return text;
}

CompletionContext Context(CompletionKind kind, std::string_view before, std::size_t prefixStart) {
    CompletionContext context;
    context.kind = kind;
    context.prefixStart = prefixStart;
    // The prefix runs to the end of `before` and is copied, so the context does not depend on the
    // view. prefixStart may equal the size, which gives an empty prefix.
    context.prefix = std::string(before.substr(prefixStart));
    return context;
}

// A comment begun and not yet ended ("<!-->" and "<!--->" end where they begin).
bool InComment(std::string_view before) {
    const std::size_t open = before.rfind("<!--");
    if (open == npos) return false;
    const std::size_t close = before.rfind("-->");
    // The closing "-->" may share its dashes with the opening: in "<!-->" the opening is at 0 and
    // "-->" at 2, and 2 < 2 is false, so the comment counts as ended.
    return close == npos || close < open + 2;
}

// Inside the text of an element whose start tag has ended and whose end tag has not come.
bool InElementText(std::string_view lower, std::string_view name) {
    const std::string open = "<" + std::string(name);
    std::size_t at = lower.size();
    // Goes back from the end to the nearest real start tag. Each pass searches strictly before the
    // last hit, and a hit at 0 ends the loop before at - 1 could wrap round.
    while (at > 0 && (at = lower.rfind(open, at - 1)) != npos) {
        const std::size_t next = at + open.size();
        // The name must end here, or "<titlebar" would be taken for "<title".
        if (next < lower.size() && (IsHtmlSpace(lower[next]) || lower[next] == '/' || lower[next] == '>')) {
            const std::size_t close = lower.rfind("</" + std::string(name));
            // The nearest start tag decides. Without the search for ">", a caret still inside the
            // start tag would count as being in the element's text, and no attributes would be
            // offered there.
            return (close == npos || close < at) && lower.find('>', next) != npos;
        }
    }
    return false;
}

// After "&" and the letters and digits of a name begun.
CompletionContext ReferenceAt(std::string_view before) {
    std::size_t start = before.size();
    while (start > 0 && IsAlnum(before[start - 1]) && before.size() - start < kLongestReference) --start;
    // A word that is too long stops the loop in its middle, where no "&" stands before it. "&#"
    // fails here too, since "#" is not a letter or digit; a bare "&" passes with an empty prefix.
    if (start == 0 || before[start - 1] != '&') return {};
    if (start < before.size() && !IsAsciiLetter(before[start])) return {};
    return Context(CompletionKind::CharacterReference, before, start);
}

// The context inside a start tag whose element's name ends at `nameEnd`: which part of the tag the
// end of `before` lies in. Nothing when a ">" outside the quotes ended the tag before it.
std::optional<CompletionContext> InStartTag(std::string_view before, std::size_t nameEnd,
                                            std::string element) {
    enum class State { Other, BeforeAttribute, InName, BeforeValue, InQuoted, InUnquoted };
    // Starts in Other because a blank must come before the first attribute. In `<input type="te`
    // the blank at 6 gives BeforeAttribute, "t" at 7 InName, "=" at 11 sets the attribute to
    // "type", and the quote at 12 gives InQuoted with valueStart 13.
    State state = State::Other;
    std::size_t nameStart = 0, valueStart = 0;
    std::string_view attribute;  // the name a value after "=" belongs to
    char quote = 0;
    for (std::size_t i = nameEnd; i < before.size(); ++i) {
        const char c = before[i];
        // Quoted text is handled before the test for ">", so a ">" inside a value does not end the
        // tag.
        if (state == State::InQuoted) {
            if (c == quote) state = State::Other;
            continue;
        }
        // No value means that the tag is over, and the caller then tries the text after it for a
        // reference. An empty context means that the caret is still in the tag with nothing to
        // offer, and the caller stops there.
        if (c == '>') return std::nullopt;
        switch (state) {
            case State::Other:
                if (IsHtmlSpace(c)) state = State::BeforeAttribute;
                break;
            case State::BeforeAttribute:
                if (IsHtmlSpace(c)) break;
                // Allows blanks before the "=", as in `type = "text"`: the name was kept when
                // InName ended at the blank.
                if (c == '=' && !attribute.empty()) {
                    state = State::BeforeValue;
                    break;
                }
                attribute = {};
                if (c == '/' || c == '=' || IsQuote(c)) {
                    state = State::Other;
                } else {
                    state = State::InName;
                    nameStart = i;
                }
                break;
            case State::InName:
                if (IsHtmlSpace(c) || c == '=') {
                    attribute = before.substr(nameStart, i - nameStart);
                    state = c == '=' ? State::BeforeValue : State::BeforeAttribute;
                } else if (c == '/' || IsQuote(c)) {
                    state = State::Other;
                }
                break;
            case State::BeforeValue:
                if (IsQuote(c)) {
                    quote = c;
                    valueStart = i + 1;
                    state = State::InQuoted;
                } else if (!IsHtmlSpace(c)) {
                    state = State::InUnquoted;
                }
                break;
            case State::InUnquoted:
                if (IsHtmlSpace(c)) {
                    state = State::BeforeAttribute;
                    // The value is complete, so an "=" after the blank must not be tied to the old
                    // name.
                    attribute = {};
                }
                break;
            case State::InQuoted:
                break;
        }
    }
    CompletionContext context;
    // After a blank nothing of a name is typed yet, so the prefix is empty and each attribute of
    // the element fits.
    if (state == State::BeforeAttribute) {
        context = Context(CompletionKind::AttributeName, before, before.size());
    } else if (state == State::InName && AllNameChars(before.substr(nameStart))) {
        context = Context(CompletionKind::AttributeName, before, nameStart);
    } else if (state == State::InQuoted) {
        const std::string name = LowerCase(attribute);
        const HtmlAttribute* found = FindHtmlAttribute(FindHtmlElement(element), name);
        if (!found || found->keywords.empty()) return CompletionContext{};
        // Lists of keywords ("noopener noreferrer"): the keyword begun after the last blank.
        std::size_t start = before.size();
        while (start > valueStart && !IsHtmlSpace(before[start - 1])) --start;
        const std::string_view typed = before.substr(start);
        // A typed part with a character that keywords do not use, such as ";", can match none of
        // them.
        if (!std::all_of(typed.begin(), typed.end(), IsKeywordChar)) return CompletionContext{};
        context = Context(CompletionKind::AttributeValue, before, start);
        context.attribute = name;
    } else {
        return CompletionContext{};
    }
    context.element = std::move(element);
    return context;
}

// The context of the end of `before`, positions counted in it.
CompletionContext ContextAtEnd(std::string_view before) {
    if (InComment(before)) return {};
    // InElementText compares with lower-case names, so it needs this copy to find "<SCRIPT>". The
    // contexts are cut from `before` itself, because the case of the prefix decides the case of
    // the names offered.
    const std::string lower = LowerCase(before);
    // Comes before the search for "<", since a "<" in script code or a style sheet begins no tag.
    if (InElementText(lower, "script") || InElementText(lower, "style")) return {};
    // Their text has references but no tags.
    if (InElementText(lower, "textarea") || InElementText(lower, "title")) return ReferenceAt(before);

    const std::size_t lt = before.rfind('<');
    if (lt == npos) return ReferenceAt(before);
    const std::size_t nameStart = lt + 1;
    const std::string_view afterLt = before.substr(nameStart);
    if (afterLt.empty() || (IsAsciiLetter(afterLt[0]) && AllNameChars(afterLt)))
        return Context(CompletionKind::ElementName, before, nameStart);
    if (afterLt[0] == '/') {
        const std::string_view name = afterLt.substr(1);
        if (name.empty() || (IsAsciiLetter(name[0]) && AllNameChars(name)))
            return Context(CompletionKind::ClosingName, before, nameStart + 1);
        // Past its name, an end tag offers nothing until its ">"; after that the caret is in text
        // again, where a reference may begin.
        return afterLt.find('>') == npos ? CompletionContext{} : ReferenceAt(before);
    }
    if (afterLt[0] == '!' || afterLt[0] == '?')
        return afterLt.find('>') == npos ? CompletionContext{} : ReferenceAt(before);
    if (!IsAsciiLetter(afterLt[0])) return ReferenceAt(before);  // a "<" of the text, as in "a < b"

    // Stops before the end of the text: had the name reached the end, the test for an element name
    // above would have returned.
    std::size_t nameEnd = nameStart;
    while (nameEnd < before.size() && IsNameChar(before[nameEnd])) ++nameEnd;
    std::optional<CompletionContext> context =
        InStartTag(before, nameEnd, LowerCase(before.substr(nameStart, nameEnd - nameStart)));
    // A tag that ended: the caret is in the text after it.
    return context ? std::move(*context) : ReferenceAt(before);
}

// One character of a reference's UTF-8 text: its code point and its bytes.
struct ReferenceCharacter {
    unsigned point;
    std::string_view bytes;
};

std::vector<ReferenceCharacter> Characters(std::string_view utf8) {
    std::vector<ReferenceCharacter> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t nominal = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps a character cut off at the end of the text from being read past it.
        const std::size_t length = std::min(nominal, utf8.size() - i);
        // The mask keeps the lead byte's payload bits, and each following byte adds six more. For
        // C3 A9 the nominal length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        unsigned point = nominal == 1 ? lead : lead & (0x7F >> nominal);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        characters.push_back({point, utf8.substr(i, length)});
        i += length;
    }
    return characters;
}

// A reference's characters as the list can show them in the text's encoding: each character
// itself, or "U+" and its number for one the encoding cannot hold or that shows nothing (a tab,
// a line feed).
std::string Shown(std::string_view utf8, TextEncoding encoding) {
    std::string shown;
    bool afterNumber = false;
    for (const auto& [point, bytes] : Characters(utf8)) {
        const bool number = point < 0x20 || (encoding != TextEncoding::Utf8 && point > 0xFF);
        // A number stands apart from what is next to it.
        if (!shown.empty() && (number || afterNumber)) shown += ' ';
        afterNumber = number;
        if (number) {
            // Room enough: a point decoded from at most four bytes has 21 bits, so the text is at
            // most "U+" and six digits.
            char text[16];
            std::snprintf(text, sizeof text, "U+%04X", point);
            shown += text;
        } else if (encoding == TextEncoding::Utf8) {
            shown += bytes;
        } else {
            // The test above has sent points over 0xFF to the number form, so this one fits a
            // single byte.
            shown += static_cast<char>(point);
        }
    }
    return shown;
}

std::vector<CompletionCandidate> Names(std::vector<std::string_view> names, std::string_view prefix) {
    std::sort(names.begin(), names.end());
    // An attribute can be both the element's own and a global one. unique drops only equal
    // neighbours, so the names must be sorted first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    const bool upper = AsksUpperCase(prefix);
    std::vector<CompletionCandidate> candidates;
    for (std::string_view name : names)
        if (StartsWithInAnyCase(name, prefix)) candidates.push_back({InCase(name, upper), {}});
    return candidates;
}

std::vector<CompletionCandidate> ElementNames(std::string_view prefix, std::string_view first) {
    std::vector<std::string_view> names;
    // `first` is left out here and put in front below, so that it is not listed twice. The
    // comparison is by exact case, so it has to be spelled as in the vocabulary.
    for (const HtmlElement& element : HtmlElements())
        if (element.name != first) names.push_back(element.name);
    std::vector<CompletionCandidate> candidates = Names(std::move(names), prefix);
    if (!first.empty() && StartsWithInAnyCase(first, prefix))
        candidates.insert(candidates.begin(), {InCase(first, AsksUpperCase(prefix)), {}});
    return candidates;
}

std::vector<CompletionCandidate> AttributeNames(const CompletionContext& context) {
    std::vector<std::string_view> names;
    // An element the vocabulary does not know still gets the global attributes.
    if (const HtmlElement* element = FindHtmlElement(context.element))
        for (const HtmlAttribute& attribute : element->attributes) names.push_back(attribute.name);
    for (const HtmlAttribute& attribute : HtmlGlobalAttributes()) names.push_back(attribute.name);
    return Names(std::move(names), context.prefix);
}

std::vector<CompletionCandidate> Keywords(const CompletionContext& context) {
    const HtmlAttribute* attribute = FindHtmlAttribute(FindHtmlElement(context.element), context.attribute);
    if (!attribute) return {};
    std::vector<CompletionCandidate> candidates;
    for (std::string_view keyword : attribute->keywords)
        if (StartsWithInAnyCase(keyword, context.prefix)) candidates.push_back({std::string(keyword), {}});
    // Sorts without regard to case, though the keywords keep their own; those that differ only in
    // case stay in the table's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return LowerCase(a.name) < LowerCase(b.name); });
    return candidates;
}

std::vector<CompletionCandidate> References(std::string_view prefix, TextEncoding encoding) {
    const auto references = HtmlReferences();
    // Needs the table sorted by name, byte by byte. The names that begin with the prefix then lie
    // together from this row on, and the loop ends at the first that does not. An empty prefix
    // takes the whole table.
    auto it = std::lower_bound(references.begin(), references.end(), prefix,
                               [](const HtmlReference& row, std::string_view key) { return row.name < key; });
    std::vector<CompletionCandidate> candidates;
    for (; it != references.end() && it->name.substr(0, prefix.size()) == prefix; ++it)
        candidates.push_back({std::string(it->name), Shown(it->characters, encoding)});
    return candidates;
}

}  // namespace

CompletionContext FindCompletionContext(const TextModel& text, std::size_t position) {
    position = std::min(position, text.Length());
    const std::size_t from = position > kCompletionLookBack ? position - kCompletionLookBack : 0;
    CompletionContext context = ContextAtEnd(text.RangeView(from, position));
    // Turns the position in the window into one in the text: with the caret at 10000 the window
    // starts at 5904, so a prefix found at 4090 starts at 9994.
    context.prefixStart += from;
    return context;
}

std::vector<CompletionCandidate> CompletionCandidates(const CompletionContext& context, TextEncoding encoding,
                                                      std::string_view innermostOpen) {
    switch (context.kind) {
        case CompletionKind::ElementName:
            return ElementNames(context.prefix, {});
        case CompletionKind::ClosingName:
            return ElementNames(context.prefix, innermostOpen);
        case CompletionKind::AttributeName:
            return AttributeNames(context);
        case CompletionKind::AttributeValue:
            return Keywords(context);
        case CompletionKind::CharacterReference:
            return References(context.prefix, encoding);
        case CompletionKind::None:
            break;
    }
    return {};
}

std::optional<CompletionInsertion> CompleteWith(const CompletionContext& context, std::string_view name) {
    const bool exactCase = context.kind == CompletionKind::CharacterReference;
    // The encoding changes only what is shown beside a name, not the names, so a fixed one will
    // do.
    for (const CompletionCandidate& candidate : CompletionCandidates(context, TextEncoding::Utf8)) {
        // Reference names can differ in case alone, as "Eacute" and "eacute" do, so they must
        // match exactly.
        if (exactCase ? candidate.name != name : !SameNameInAnyCase(candidate.name, name)) continue;
        CompletionInsertion insertion;
        insertion.position = context.prefixStart + context.prefix.size();
        // Each candidate begins with the prefix in some case, so the cut is in range. The typed
        // part stays as it is: "Di" completed with "div" gets "v" and reads "Div".
        insertion.bytes = candidate.name.substr(context.prefix.size());
        insertion.caret = insertion.position + insertion.bytes.size();
        if (context.kind == CompletionKind::AttributeName) {
            insertion.bytes += "=\"\"";
            // Steps over the "=" and the first quote. With the prefix "hr" ending at 12, "href"
            // inserts `ef=""` and the caret goes to 12 + 2 + 2 = 16, between the quotes.
            insertion.caret += 2;
        }
        return insertion;
    }
    return std::nullopt;
}

bool OpensCompletion(char typed, const CompletionContext& context) {
    // A character that has just opened a context leaves nothing typed after it. The kinds below
    // then tell a blank in a tag from one inside a quoted value, which does not open the list.
    if (!context.prefix.empty()) return false;
    switch (typed) {
        case '<':
            return context.kind == CompletionKind::ElementName;
        case '/':
            return context.kind == CompletionKind::ClosingName;
        case ' ':
            return context.kind == CompletionKind::AttributeName;
        case '&':
            return context.kind == CompletionKind::CharacterReference;
        default:
            return false;
    }
}

}  // namespace orvane
