// Completion of HTML names at the caret: what the text before it asks for, the names that fit, and
// what accepting one of them inserts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TextEncoding.h"

class TextModel;

namespace orvane {

enum class CompletionKind {
    None,                // nothing to complete here
    ElementName,         // after "<"
    ClosingName,         // after "</"
    AttributeName,       // inside a start tag, after a blank
    AttributeValue,      // inside the quotes of an attribute whose value is one of its keywords
    CharacterReference,  // after "&" in text
};

// What the text before a position asks to complete. Plain data, found afresh for each key.
struct CompletionContext {
    CompletionKind kind = CompletionKind::None;
    std::size_t prefixStart = 0;  // where the typed part begins; it ends at the position asked about
    std::string prefix;           // the typed part, as typed
    std::string element;          // the start tag's element, in lower case (attribute kinds)
    std::string attribute;        // the attribute whose value is typed, in lower case
};

struct CompletionCandidate {
    std::string name;   // the whole name, in the case it is inserted in
    std::string shown;  // shown after the name: a reference's characters in the text's encoding
};

struct CompletionInsertion {
    std::size_t position = 0;  // where the bytes go: the position asked about
    std::string bytes;
    std::size_t caret = 0;  // where the caret goes afterwards
};

// How far back from the caret the context is looked for: a tag or a reference begun further back
// is not seen.
inline constexpr std::size_t kCompletionLookBack = 4096;

// The context at `position`, from at most kCompletionLookBack bytes before it. Nothing is offered
// inside a comment, in the text of a script or style element, in an attribute value other than an
// enumerated one's, or in an end tag past its name.
CompletionContext FindCompletionContext(const TextModel& text, std::size_t position);

// The names that complete the context's prefix, in the order a list shows them. Element and
// attribute names follow the case of the prefix (all its letters upper case: upper case, else lower
// case); keywords keep the standard's case; references are matched with their case.
// `innermostOpen`, after "</": the element left open at the caret, offered first (empty: none known).
std::vector<CompletionCandidate> CompletionCandidates(const CompletionContext& context, TextEncoding encoding,
                                                      std::string_view innermostOpen = {});

// What accepting `name` in the context inserts: the rest of the name after the prefix, in the
// prefix's case, and for an attribute `=""` with the caret between the quotes. Nothing when the
// name is not one of the context's candidates.
std::optional<CompletionInsertion> CompleteWith(const CompletionContext& context, std::string_view name);

// Whether a character just typed, with the context it leaves, opens the list by itself while
// "Complete as I type" is on: "<", "/" after "<", a blank inside a start tag, "&" in text.
bool OpensCompletion(char typed, const CompletionContext& context);

}  // namespace orvane
