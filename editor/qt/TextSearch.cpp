// Find and replace on the edit control.
#include "editor/qt/TextSearch.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <vector>

using SB = QsciScintillaBase;

namespace orvane {
namespace {

// Backwards, a regular expression is looked for in windows before the bound that grow by this
// factor from this size, so that the search costs what lies between the bound and the match.
constexpr std::size_t kFirstWindow = 256;
constexpr std::size_t kWindowGrowth = 4;

int SearchFlags(const SearchQuery& query) {
    int flags = query.matchCase ? SB::SCFIND_MATCHCASE : 0;
    if (query.regularExpression)
        flags |= SB::SCFIND_REGEXP | SB::SCFIND_POSIX;
    else if (query.wholeWord)
        flags |= SB::SCFIND_WHOLEWORD;
    return flags;
}

// A replacement of a regular expression, parsed once: literal bytes and group references, by the
// rules of Scintilla's own substitution.
struct ReplacementPiece {
    int group = -1;  // 0..9, or -1 for the literal text
    std::string text;
};

std::vector<ReplacementPiece> ParseReplacement(std::string_view replacement) {
    std::vector<ReplacementPiece> pieces;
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
    return pieces;
}

}  // namespace

long TextSearch::Send(unsigned msg, unsigned long wParam, long lParam) const {
    return m_control.SendScintilla(msg, wParam, lParam);
}

long TextSearch::Send(unsigned msg, unsigned long wParam, const char* text) const {
    return m_control.SendScintilla(msg, static_cast<uintptr_t>(wParam), text);
}

std::size_t TextSearch::Length() const {
    return static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
}
// A CRLF pair and a character of several bytes count as one step.
std::size_t TextSearch::After(std::size_t pos) const {
    return static_cast<std::size_t>(Send(SB::SCI_POSITIONAFTER, pos));
}
std::size_t TextSearch::Before(std::size_t pos) const {
    return static_cast<std::size_t>(Send(SB::SCI_POSITIONBEFORE, pos));
}

TextRange TextSearch::SelectionRange() const {
    return {static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONSTART)),
            static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONEND))};
}

bool TextSearch::Search(const SearchQuery& query, std::size_t from, std::size_t to, TextRange& match) {
    Send(SB::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(SearchFlags(query)));
    Send(SB::SCI_SETTARGETRANGE, from, static_cast<long>(to));
    const long pos = Send(SB::SCI_SEARCHINTARGET, query.pattern.size(), query.pattern.data());
    if (pos >= 0) {
        match = {static_cast<std::size_t>(pos), static_cast<std::size_t>(Send(SB::SCI_GETTARGETEND))};
        return true;
    }
    // A pattern that does not compile looks like one that finds nothing, but for the reason
    // the engine leaves behind.
    if (query.regularExpression) {
        const long length = Send(SB::SCI_GETREGEXERROR);
        if (length > 0) {
            std::string reason(static_cast<std::size_t>(length) + 1, '\0');
            m_control.SendScintilla(SB::SCI_GETREGEXERROR, 0ul, static_cast<void*>(reason.data()));
            reason.resize(static_cast<std::size_t>(length));
            m_error = reason;
            Send(SB::SCI_SETSTATUS, SB::SC_STATUS_OK);
        }
    }
    return false;
}

bool TextSearch::SearchForwards(const SearchQuery& query, std::size_t from, TextRange& match) {
    return Search(query, from, Length(), match);
}

bool TextSearch::SearchBackwards(const SearchQuery& query, std::size_t bound, TextRange& match) {
    TextRange candidate;
    if (!Search(query, bound, 0, candidate)) return false;
    if (!query.regularExpression) {
        match = candidate;
        return true;
    }
    // Scintilla finds the line that holds the nearest match, but within a line it stops looking
    // for later matches after a thousand: the last match in that line is found here, by forward
    // searches in ever larger windows before the bound, until a window reaches the candidate.
    // (A forward search cannot start inside a character, where a byte pattern may have found it.)
    const long line = Send(SB::SCI_LINEFROMPOSITION, candidate.start);
    const std::size_t end = std::min(
        bound, static_cast<std::size_t>(Send(SB::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))));
    for (std::size_t window = kFirstWindow;; window *= kWindowGrowth) {
        std::size_t from = end > window ? After(Before(end - window)) : 0;
        const bool last = from <= candidate.start;
        if (last) from = candidate.start;
        bool found = false;
        for (std::size_t pos = from; pos <= end;) {
            TextRange next;
            if (!Search(query, pos, end, next)) break;
            match = next;
            found = true;
            const std::size_t after = After(next.start);
            if (after <= next.start) break;
            pos = after;
        }
        if (found) return true;
        if (last) {
            match = candidate;
            return true;
        }
    }
}

FindResult TextSearch::FindFrom(const SearchQuery& query, TextRange selection, bool skipEmptyAtStart) {
    FindResult result;
    m_error.clear();
    if (query.pattern.empty()) return result;
    const bool empty = selection.start == selection.end;
    TextRange match;
    bool found;
    if (query.backwards) {
        found = SearchBackwards(query, selection.start, match);
        // The selection itself, an empty match: the search goes on from the character before it.
        if (found && skipEmptyAtStart && empty && match == selection) {
            const std::size_t before = Before(selection.start);
            found = before < selection.start && SearchBackwards(query, before, match);
        }
    } else {
        found = SearchForwards(query, selection.end, match);
        if (found && skipEmptyAtStart && empty && match == selection) {
            const std::size_t after = After(selection.end);
            found = after > selection.end && SearchForwards(query, after, match);
        }
    }
    if (!m_error.empty()) {
        result.outcome = FindOutcome::InvalidPattern;
        result.error = m_error;
        return result;
    }
    if (!found && query.wrapAround) {
        found = query.backwards ? SearchBackwards(query, Length(), match) : SearchForwards(query, 0, match);
        if (found) result.outcome = FindOutcome::Wrapped;
    } else if (found) {
        result.outcome = FindOutcome::Found;
    }
    if (found) result.match = match;
    return result;
}

void TextSearch::Show(TextRange match) {
    // The caret goes to the end of the match; the start is kept in view too where the window
    // allows. Scintilla scrolls by display lines, so a match deep inside a wrapped line shows.
    Send(SB::SCI_SETSEL, match.start, static_cast<long>(match.end));
    Send(SB::SCI_SCROLLRANGE, match.end, static_cast<long>(match.start));
}

FindResult TextSearch::FindNext(const SearchQuery& query) {
    FindResult result = FindFrom(query, SelectionRange(), true);
    if (result.outcome == FindOutcome::Found || result.outcome == FindOutcome::Wrapped) Show(result.match);
    return result;
}

std::string TextSearch::Substitute(const SearchQuery& query, std::string_view replacement,
                                   TextRange match) const {
    if (!query.regularExpression) return std::string(replacement);
    std::string text;
    for (const ReplacementPiece& piece : ParseReplacement(replacement)) {
        if (piece.group < 0) {
            text += piece.text;
        } else if (piece.group == 0) {
            const auto* bytes = reinterpret_cast<const char*>(
                Send(SB::SCI_GETRANGEPOINTER, match.start, static_cast<long>(match.end - match.start)));
            text.append(bytes, match.end - match.start);
        } else {
            // A group's text, as the last search left it; empty when the group took no part.
            const long length = Send(SB::SCI_GETTAG, static_cast<unsigned long>(piece.group));
            std::string tag(static_cast<std::size_t>(length) + 1, '\0');
            m_control.SendScintilla(SB::SCI_GETTAG, static_cast<unsigned long>(piece.group),
                                    static_cast<void*>(tag.data()));
            text.append(tag.data(), static_cast<std::size_t>(length));
        }
    }
    return text;
}

ReplaceResult TextSearch::Replace(const SearchQuery& query, std::string_view replacement) {
    SearchQuery forwards = query;
    forwards.backwards = false;
    ReplaceResult result;
    const TextRange selection = SelectionRange();
    m_error.clear();
    TextRange match;
    if (!forwards.pattern.empty() && SearchForwards(forwards, selection.start, match) && match == selection) {
        const std::string text = Substitute(forwards, replacement, match);
        Send(SB::SCI_SETTARGETRANGE, match.start, static_cast<long>(match.end));
        Send(SB::SCI_REPLACETARGET, text.size(), text.data());
        result.replaced = true;
        // After an empty match the search goes on from the character after it, as Replace All's
        // does; after any other, right after the replacement.
        const std::size_t end = match.start + text.size();
        const std::size_t from = match.start == match.end ? After(end) : end;
        Send(SB::SCI_SETEMPTYSELECTION, from);
        result.next = FindFrom(forwards, {from, from}, false);
    } else if (!m_error.empty()) {
        result.next.outcome = FindOutcome::InvalidPattern;
        result.next.error = m_error;
        return result;
    } else {
        result.next = FindFrom(forwards, selection, true);
    }
    if (result.next.outcome == FindOutcome::Found || result.next.outcome == FindOutcome::Wrapped)
        Show(result.next.match);
    return result;
}

ReplaceAllResult TextSearch::ReplaceAll(const SearchQuery& query, std::string_view replacement) {
    ReplaceAllResult result;
    m_error.clear();
    if (query.pattern.empty()) return result;
    // First every match of the text as it stands, then the replacements, so that no replacement
    // changes what a later match is (a "^" or "\<" right after it, say). A plain replacement is
    // the same text for every match; a regular expression's is made from each match's groups.
    std::vector<TextRange> matches;
    std::vector<std::string> texts;
    const std::size_t length = Length();
    TextRange match;
    for (std::size_t pos = 0; pos <= length && Search(query, pos, length, match);) {
        matches.push_back(match);
        if (query.regularExpression) texts.push_back(Substitute(query, replacement, match));
        if (match.end > match.start) {
            pos = match.end;
        } else {
            const std::size_t after = After(match.end);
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

    // QScintilla shows annotations, and while they show Scintilla lays out a wrapped line in full
    // on every change to it: on a long line each replacement would cost the whole line. Nothing
    // here uses annotations; hidden, the changed lines are wrapped again in the background.
    const long annotations = Send(SB::SCI_ANNOTATIONGETVISIBLE);
    Send(SB::SCI_ANNOTATIONSETVISIBLE, SB::ANNOTATION_HIDDEN);
    Send(SB::SCI_BEGINUNDOACTION);
    // Where the text so far has moved the matches still to come.
    long shift = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const std::string_view text = query.regularExpression ? std::string_view(texts[i]) : replacement;
        const auto start = static_cast<std::size_t>(static_cast<long>(matches[i].start) + shift);
        const std::size_t size = matches[i].end - matches[i].start;
        Send(SB::SCI_SETTARGETRANGE, start, static_cast<long>(start + size));
        Send(SB::SCI_REPLACETARGET, text.size(), text.data());
        shift += static_cast<long>(text.size()) - static_cast<long>(size);
    }
    Send(SB::SCI_ENDUNDOACTION);
    Send(SB::SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(annotations));
    // The selection has moved with the text around it and the view stays where it is: a jump to
    // the last replacement would have the whole text restyled before the next paint.
    result.count = matches.size();
    return result;
}

}  // namespace orvane
