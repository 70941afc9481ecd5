// Find and replace over a text model.
#include "editor/TextSearch.h"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

RangeSearch MakeSearch(const SearchQuery& query, std::size_t from, std::size_t to, unsigned groups) {
    RangeSearch search;
    search.pattern = query.pattern;
    search.matchCase = query.matchCase;
    search.wholeWord = query.wholeWord;
    search.regularExpression = query.regularExpression;
    search.from = from;
    search.to = to;
    search.groups = groups;
    return search;
}

bool Shown(FindOutcome outcome) {
    return outcome == FindOutcome::Found || outcome == FindOutcome::Wrapped;
}

}  // namespace

// A replacement of a regular expression, parsed once: literal bytes and group references, by the
// rules of Scintilla's own substitution.
struct TextSearch::Replacement {
    struct Piece {
        int group = -1;  // 0..9, or -1 for the literal text
        std::string text;
    };
    std::vector<Piece> pieces;
    unsigned groups = 0;  // bit n: group n is referred to

    explicit Replacement(std::string_view replacement) {
        auto literal = [&](char c) {
            if (pieces.empty() || pieces.back().group >= 0) pieces.push_back({});
            pieces.back().text.push_back(c);
        };
        for (std::size_t j = 0; j < replacement.size(); ++j) {
            if (replacement[j] != '\\' || j + 1 == replacement.size()) {
                literal(replacement[j]);
                continue;
            }
            const char next = replacement[j + 1];
            if (next >= '0' && next <= '9') {
                pieces.push_back({next - '0', {}});
                groups |= 1u << (next - '0');
                ++j;
                continue;
            }
            static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                   {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'\\', '\\'}};
            const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                              [next](const char(&e)[2]) { return e[0] == next; });
            if (escape != std::end(kEscapes)) {
                literal(escape[0][1]);
                ++j;
            } else {
                // Any other escaped character stands for itself, the backslash included.
                literal('\\');
            }
        }
    }

    // The text for one match, whose groups were asked for.
    std::string For(const RangeMatch& match) const {
        std::string text;
        for (const Piece& piece : pieces)
            text += piece.group < 0 ? piece.text : match.groups[static_cast<std::size_t>(piece.group)];
        return text;
    }
};

TextRange TextSearch::SelectionRange() const {
    const Selection sel = m_text.GetSelection();
    return {sel.start, sel.end};
}

bool TextSearch::Search(const SearchQuery& query, std::size_t from, std::size_t to, RangeMatch& match,
                        unsigned groups) {
    match = m_text.Find(MakeSearch(query, from, to, groups));
    if (!match.error.empty()) m_error = match.error;
    return match.found;
}

bool TextSearch::SearchForwards(const SearchQuery& query, std::size_t from, RangeMatch& match,
                                unsigned groups) {
    return Search(query, from, m_text.Length(), match, groups);
}

bool TextSearch::SearchBackwards(const SearchQuery& query, std::size_t bound, RangeMatch& match) {
    return Search(query, bound, 0, match);
}

FindResult TextSearch::FindFrom(const SearchQuery& query, TextRange selection, bool skipEmptyAtStart) {
    FindResult result;
    m_error.clear();
    if (query.pattern.empty()) return result;
    const bool empty = selection.start == selection.end;
    auto isSelection = [&](const RangeMatch& match) {
        return match.start == selection.start && match.end == selection.end;
    };
    RangeMatch match;
    bool found;
    if (query.backwards) {
        found = SearchBackwards(query, selection.start, match);
        // The selection itself, an empty match: the search goes on from the character before it.
        if (found && skipEmptyAtStart && empty && isSelection(match)) {
            const std::size_t before = m_text.PositionBefore(selection.start);
            found = before < selection.start && SearchBackwards(query, before, match);
        }
    } else {
        found = SearchForwards(query, selection.end, match);
        if (found && skipEmptyAtStart && empty && isSelection(match)) {
            const std::size_t after = m_text.PositionAfter(selection.end);
            found = after > selection.end && SearchForwards(query, after, match);
        }
    }
    if (!m_error.empty()) {
        result.outcome = FindOutcome::InvalidPattern;
        result.error = m_error;
        return result;
    }
    if (!found && query.wrapAround) {
        found = query.backwards ? SearchBackwards(query, m_text.Length(), match)
                                : SearchForwards(query, 0, match);
        if (found) result.outcome = FindOutcome::Wrapped;
    } else if (found) {
        result.outcome = FindOutcome::Found;
    }
    if (found) result.match = {match.start, match.end};
    return result;
}

void TextSearch::Show(TextRange match) {
    // The caret goes to the end of the match; the start is kept in view too where the window allows.
    m_text.SelectAndShow(match.start, match.end);
}

FindResult TextSearch::FindNext(const SearchQuery& query) {
    FindResult result = FindFrom(query, SelectionRange(), true);
    if (Shown(result.outcome)) Show(result.match);
    return result;
}

ReplaceResult TextSearch::Replace(const SearchQuery& query, std::string_view replacement) {
    SearchQuery forwards = query;
    forwards.backwards = false;
    ReplaceResult result;
    const TextRange selection = SelectionRange();
    const Replacement parsed(replacement);
    const unsigned groups = forwards.regularExpression ? parsed.groups : 0;
    m_error.clear();
    RangeMatch match;
    if (!forwards.pattern.empty() && SearchForwards(forwards, selection.start, match, groups) &&
        match.start == selection.start && match.end == selection.end) {
        const std::string text = forwards.regularExpression ? parsed.For(match) : std::string(replacement);
        m_text.ReplaceRange(match.start, match.end, text);
        result.replaced = true;
        // After an empty match the search goes on from the character after it, as Replace All's
        // does; after any other, right after the replacement.
        const std::size_t end = match.start + text.size();
        const std::size_t from = match.start == match.end ? m_text.PositionAfter(end) : end;
        m_text.SetSelection(from, from, true);
        result.next = FindFrom(forwards, {from, from}, false);
    } else if (!m_error.empty()) {
        result.next.outcome = FindOutcome::InvalidPattern;
        result.next.error = m_error;
        return result;
    } else {
        result.next = FindFrom(forwards, selection, true);
    }
    if (Shown(result.next.outcome)) Show(result.next.match);
    return result;
}

ReplaceAllResult TextSearch::ReplaceAll(const SearchQuery& query, std::string_view replacement) {
    ReplaceAllResult result;
    m_error.clear();
    if (query.pattern.empty()) return result;
    // First every match of the text as it stands, then the replacements, so that no replacement
    // changes what a later match is (a "^" or "\<" right after it, say). A plain replacement is
    // the same text for every match; a regular expression's is made from each match's groups.
    const Replacement parsed(replacement);
    const unsigned groups = query.regularExpression ? parsed.groups : 0;
    std::vector<TextRange> matches;
    std::vector<std::string> texts;
    const std::size_t length = m_text.Length();
    RangeMatch match;
    for (std::size_t pos = 0; pos <= length && Search(query, pos, length, match, groups);) {
        matches.push_back({match.start, match.end});
        if (query.regularExpression) texts.push_back(parsed.For(match));
        if (match.end > match.start) {
            pos = match.end;
        } else {
            const std::size_t after = m_text.PositionAfter(match.end);
            if (after <= match.end) break;
            pos = after;
        }
    }
    if (!m_error.empty()) {
        result.invalidPattern = true;
        result.error = m_error;
        return result;
    }
    if (matches.empty()) return result;

    m_text.BeginUndoGroup();
    // Where the text so far has moved the matches still to come.
    long shift = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const std::string_view text = query.regularExpression ? std::string_view(texts[i]) : replacement;
        const auto start = static_cast<std::size_t>(static_cast<long>(matches[i].start) + shift);
        const std::size_t size = matches[i].end - matches[i].start;
        m_text.ReplaceRange(start, start + size, text);
        shift += static_cast<long>(text.size()) - static_cast<long>(size);
    }
    m_text.EndUndoGroup();
    // The selection has moved with the text around it and the view stays where it is: a jump to
    // the last replacement would have the whole text restyled before the next paint.
    result.count = matches.size();
    return result;
}

}  // namespace orvane
