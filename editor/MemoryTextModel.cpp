// A text model held in memory.
#include "editor/MemoryTextModel.h"

#include <algorithm>

#include "editor/TextDifference.h"
#include "editor/TextFinder.h"
#include "editor/TextPositions.h"

namespace {

// Where a position ends up when start..end is replaced by `length` bytes: as in the edit control,
// one inside the replaced bytes goes to their start.
std::size_t Moved(std::size_t pos, std::size_t start, std::size_t end, std::size_t length) {
    if (pos <= start) return pos;
    // A position exactly at the end of the replaced bytes also goes to their start, so it lands
    // before the new text.
    if (pos <= end) return start;
    // With 3..5 replaced by 4 bytes, position 9 becomes 9 - 2 + 4 = 11.
    return pos - (end - start) + length;
}

}  // namespace

// The text is in place before the body runs, because SetSelection clamps to its size. Passing true
// keeps the scroll count at 0.
MemoryTextModel::MemoryTextModel(std::string text, Selection sel) : m_text(std::move(text)) {
    SetSelection(sel.start, sel.end, true);
}

// A replacement may have moved the byte-order mark to the front since the selection was set.
Selection MemoryTextModel::GetSelection() const {
    const std::size_t lowest = LowestPosition();
    return {std::max(std::min(m_anchor, m_caret), lowest), std::max(std::max(m_anchor, m_caret), lowest)};
}

// Must run before the text changes, since it copies the text and the selection as they are. Inside
// a group the first edit sets m_grouped, so later ones return early; outside, m_grouped stays
// false and every edit gets its own step. The redo steps go in either case.
void MemoryTextModel::KeepForUndo() {
    m_redo.clear();
    if (m_grouped) return;
    m_undo.push_back({m_text, m_anchor, m_caret});
    m_grouped = m_grouping;
}

void MemoryTextModel::ReplaceSelection(std::string_view text) {
    const Selection sel = GetSelection();
    KeepForUndo();
    m_text.replace(sel.start, sel.end - sel.start, text);
    NotifyEdited(sel.start, sel.end - sel.start, text);
    // The caret ends after the new text, and unlike ReplaceRange this counts as a scroll.
    m_anchor = m_caret = sel.start + text.size();
    m_modified = true;
    ++m_scrolls;
}

// The order of the two ends is kept: from 12 to 4 in ten bytes, with a lowest position of 0, gives
// anchor 10 and caret 4, which GetSelection reports as 4..10.
void MemoryTextModel::SetSelection(std::size_t from, std::size_t to, bool noScroll) {
    const std::size_t lowest = LowestPosition();
    m_anchor = std::clamp(from, lowest, m_text.size());
    m_caret = std::clamp(to, lowest, m_text.size());
    m_lastNoScroll = noScroll;
    if (!noScroll) ++m_scrolls;
}

void MemoryTextModel::LoadText(std::string_view bytes) {
    m_text.assign(bytes);
    m_lineEndings = orvane::LineEndingsOf(m_text);
    m_anchor = m_caret = LowestPosition();
    // The snapshots belong to the text just replaced, so a load can't be undone.
    m_undo.clear();
    m_redo.clear();
    m_modified = false;
    NotifyLoaded();
}

void MemoryTextModel::LoadNewText(orvane::LineEndings kind) {
    LoadText({});
    // Must follow LoadText, which sets the line endings from the empty text.
    m_lineEndings = kind;
}

void MemoryTextModel::Undo() {
    if (m_undo.empty()) return;
    Step(m_undo, m_redo);
}

void MemoryTextModel::Redo() {
    if (m_redo.empty()) return;
    Step(m_redo, m_undo);
}

// The text goes back to the last snapshot of `from`, and the text as it was goes onto `to`.
void MemoryTextModel::Step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    // The current text is moved out before m_text is refilled. The two stacks must be different
    // vectors, as from.back() is still read after this push.
    to.push_back({std::move(m_text), m_anchor, m_caret});
    m_text = std::move(from.back().text);
    // Told as one replacement of the bytes that differ.
    const std::string_view before = to.back().text, after = m_text;
    // Going from "abcd" to "abXYd" gives head 2 and tail 1, so listeners are told that one byte at
    // 2 became "XY".
    const auto [head, tail] = orvane::CommonEndsOf(before, after);
    // Equal sizes with a head as long as the whole text mean nothing differs, and no edit is told.
    if (before.size() != after.size() || head != before.size())
        NotifyEdited(head, before.size() - head - tail, after.substr(head, after.size() - head - tail));
    m_anchor = from.back().anchor;
    m_caret = from.back().caret;
    from.pop_back();
    m_modified = true;
}

void MemoryTextModel::Cut() {
    // Without a selection the clipboard keeps what it has and no undo step is made.
    if (m_anchor == m_caret) return;
    Copy();
    ReplaceSelection({});
}

void MemoryTextModel::Copy() const {
    const Selection sel = GetSelection();
    if (sel.start != sel.end) Clipboard() = m_text.substr(sel.start, sel.end - sel.start);
}

void MemoryTextModel::Paste() {
    // Replacing with an empty clipboard would delete the selection.
    if (CanPaste()) ReplaceSelection(Clipboard());
}

std::string& MemoryTextModel::Clipboard() {
    static std::string clipboard;
    return clipboard;
}

std::size_t MemoryTextModel::LineCount() const {
    return orvane::CountLines(m_text);
}

std::size_t MemoryTextModel::LineFromPosition(std::size_t pos) const {
    return orvane::LineOfPosition(m_text, pos);
}

std::size_t MemoryTextModel::PositionFromLine(std::size_t line) const {
    return orvane::StartOfLine(m_text, line);
}

std::size_t MemoryTextModel::PositionAfter(std::size_t pos) const {
    return orvane::CaretStepAfter(m_text, pos, m_encoding);
}

std::size_t MemoryTextModel::PositionBefore(std::size_t pos) const {
    return orvane::CaretStepBefore(m_text, pos, m_encoding);
}

std::string_view MemoryTextModel::RangeView(std::size_t start, std::size_t end) const {
    start = std::min(start, m_text.size());
    // Clamped against the start already limited, so a reversed range such as 8..3 becomes empty at
    // 8 instead of a negative length.
    end = std::clamp(end, start, m_text.size());
    return std::string_view(m_text).substr(start, end - start);
}

orvane::RangeMatch MemoryTextModel::Find(const orvane::RangeSearch& search) const {
    return orvane::FindInText(m_text, m_encoding, search);
}

void MemoryTextModel::ReplaceRange(std::size_t start, std::size_t end, std::string_view text) {
    start = std::min(start, m_text.size());
    end = std::clamp(end, start, m_text.size());
    KeepForUndo();
    m_text.replace(start, end - start, text);
    NotifyEdited(start, end - start, text);
    // Uses the clamped bounds from before the edit, so the selection follows the text around it
    // instead of jumping to the replacement.
    m_anchor = Moved(m_anchor, start, end, text.size());
    m_caret = Moved(m_caret, start, end, text.size());
    m_modified = true;
}

// No snapshot is taken here: the group's first edit takes it, so a group without edits leaves no
// undo step.
void MemoryTextModel::BeginUndoGroup() {
    m_grouping = true;
    m_grouped = false;
}
