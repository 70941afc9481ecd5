// Find and replace over a text model; positions are byte offsets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/TextModel.h"

namespace orvane {

// What to look for: bytes in the document's encoding, and how to match them.
struct SearchQuery {
    std::string pattern;
    bool matchCase = false;
    bool wholeWord = false;  // plain text only: a regular expression has \< and \> for that
    bool regularExpression = false;
    bool wrapAround = true;
    bool backwards = false;  // towards the start of the document
};

struct TextRange {
    std::size_t start = 0, end = 0;
    bool operator==(const TextRange&) const = default;
};

enum class FindOutcome {
    Found,    // between the selection and the end (the start, backwards) of the document
    Wrapped,  // only after continuing from the other end of the document
    NotFound,
    InvalidPattern,  // the regular expression does not compile; error says why
};

struct FindResult {
    FindOutcome outcome = FindOutcome::NotFound;
    TextRange match;
    std::string error;
};

struct ReplaceResult {
    bool replaced = false;  // the selection was a match and has been replaced
    FindResult next;        // the search that followed, whose match is selected when found
};

struct ReplaceAllResult {
    std::size_t count = 0;
    std::string error;  // a regular expression that does not compile: nothing was replaced
    bool invalidPattern = false;
};

// Searches the text of a model, which it does not own, with the model's own search (see
// TextModel::Find): the edit control's regular expressions, ( ) for groups and \1..\9 in
// replacements. Matches never span lines with regular expressions. An empty match (of "^" or
// "x*") is never found twice in a row: a search from an empty selection that is such a match goes
// on from the next character. Each search is one call of the model.
class TextSearch {
public:
    explicit TextSearch(TextModel& text) : m_text(text) {}

    // The next match after the selection (the previous one before it, backwards), continuing from
    // the other end when wrapping is on. A match found is selected and scrolled into view; the
    // selection stays as it is otherwise.
    FindResult FindNext(const SearchQuery& query);

    // When the selection is a match of the query (the match a forward search from its start finds),
    // replaces it and then looks for the next match after the replacement, forwards, whatever the
    // query's direction; otherwise only looks for the next match.
    ReplaceResult Replace(const SearchQuery& query, std::string_view replacement);

    // Replaces every match in the document as one undo step, and says how many. The matches are
    // those of the text as it stands before the first replacement; the bytes between them are left
    // alone. With a regular expression, \0..\9 in the replacement stand for the match and its
    // groups, and \a \b \f \n \r \t \v \\ for those characters. The selection moves with the text
    // around it; the view is not scrolled.
    ReplaceAllResult ReplaceAll(const SearchQuery& query, std::string_view replacement);

private:
    struct Replacement;
    TextRange SelectionRange() const;

    // One search in [from, to] (backwards when to < from), with the texts of `groups` (bit n for
    // group n): sets the error of an invalid pattern.
    bool Search(const SearchQuery& query, std::size_t from, std::size_t to, RangeMatch& match,
                unsigned groups = 0);
    // The last match lying wholly in [0, bound].
    bool SearchBackwards(const SearchQuery& query, std::size_t bound, RangeMatch& match);
    bool SearchForwards(const SearchQuery& query, std::size_t from, RangeMatch& match, unsigned groups = 0);
    // A search from the selection in the query's direction, not selecting anything.
    FindResult FindFrom(const SearchQuery& query, TextRange selection, bool skipEmptyAtStart);
    void Show(TextRange match);

    TextModel& m_text;
    std::string m_error;
};

}  // namespace orvane
