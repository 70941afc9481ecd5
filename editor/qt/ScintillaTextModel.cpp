// The text model over a QScintilla edit control.
#include "editor/qt/ScintillaTextModel.h"

#include <Qsci/qsciscintillabase.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <limits>

#include "editor/RegexLiteral.h"

using namespace orvane;
using SB = QsciScintillaBase;

namespace {

constexpr std::size_t kLoadSlack = std::size_t{1} << 20;

// Backwards, a regular expression is looked for in windows before the bound that grow by this
// factor from this size, so that the search costs what lies between the bound and the match.
constexpr std::size_t kFirstWindow = 256;
constexpr std::size_t kWindowGrowth = 4;

// The bytes of the longest character Scintilla reads as one, UTF-8's, beyond its first.
constexpr std::size_t kWidestCharacter = 3;

int SearchFlags(const orvane::RangeSearch& search) {
    int flags = search.matchCase ? SB::SCFIND_MATCHCASE : 0;
    if (search.regularExpression)
        flags |= SB::SCFIND_REGEXP | SB::SCFIND_POSIX;
    else if (search.wholeWord)
        flags |= SB::SCFIND_WHOLEWORD;
    return flags;
}

}  // namespace

ScintillaTextModel::ScintillaTextModel(QsciScintillaBase& control) : m_control(control) {
    m_savePointLeft = QObject::connect(&m_control, &QsciScintillaBase::SCN_SAVEPOINTLEFT, &m_control,
                                       [this] { m_changedSinceSave = true; });
    // Every change of the bytes but a load's, each as it happens: the control reports insertions
    // and deletions apart, an undone or redone one among them.
    m_modified = QObject::connect(
        &m_control, &QsciScintillaBase::SCN_MODIFIED, &m_control,
        [this](int position, int type, const char* text, int length, int, int, int, int, int, int) {
            if (m_loading || length <= 0) return;
            const auto start = static_cast<std::size_t>(position);
            const auto size = static_cast<std::size_t>(length);
            if (type & SB::SC_MOD_INSERTTEXT)
                NotifyEdited(start, 0, std::string_view(text, size));
            else if (type & SB::SC_MOD_DELETETEXT)
                NotifyEdited(start, size, {});
        });
}

ScintillaTextModel::~ScintillaTextModel() {
    QObject::disconnect(m_savePointLeft);
    QObject::disconnect(m_modified);
}

long ScintillaTextModel::Send(unsigned msg, unsigned long wParam, long lParam) const {
    return m_control.SendScintilla(msg, wParam, lParam);
}

long ScintillaTextModel::Send(unsigned msg, unsigned long wParam, const char* text) const {
    return m_control.SendScintilla(msg, wParam, text);
}

Selection ScintillaTextModel::GetSelection() const {
    const std::size_t lowest = LowestPosition();
    return {std::max(static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONSTART)), lowest),
            std::max(static_cast<std::size_t>(Send(SB::SCI_GETSELECTIONEND)), lowest)};
}

void ScintillaTextModel::ReplaceSelection(std::string_view text) {
    const Selection sel = GetSelection();
    // One undo step for the replacement, as the user sees one action. The explicit length keeps
    // NUL bytes in the text.
    Send(SB::SCI_BEGINUNDOACTION);
    Send(SB::SCI_SETTARGETRANGE, sel.start, static_cast<long>(sel.end));
    Send(SB::SCI_REPLACETARGET, text.size(), text.data());
    Send(SB::SCI_ENDUNDOACTION);
    Send(SB::SCI_GOTOPOS, sel.start + text.size());
}

void ScintillaTextModel::SetSelection(std::size_t from, std::size_t to, bool noScroll) {
    const auto length = static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
    const std::size_t lowest = LowestPosition();
    from = std::clamp(from, lowest, length);
    to = std::clamp(to, lowest, length);
    // An empty selection first, then the caret: neither scrolls, both notify the change as any
    // other, and no stretch between the old caret and the new anchor is ever selected (which
    // would copy it to the X primary selection and repaint it). The caret is at `to`.
    Send(SB::SCI_SETEMPTYSELECTION, from);
    if (to != from) Send(SB::SCI_SETCURRENTPOS, to);
    Send(SB::SCI_CHOOSECARETX);
    if (!noScroll) Send(SB::SCI_SCROLLCARET);
}

bool ScintillaTextModel::IsModified() const {
    return m_changedSinceSave || Send(SB::SCI_GETMODIFY) != 0;
}

// Scintilla closes its gap and hands out its buffer, which stays put until the next change.
std::string_view ScintillaTextModel::TextView() const {
    const auto length = static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
    const auto* bytes = reinterpret_cast<const char*>(Send(SB::SCI_GETCHARACTERPOINTER));
    return std::string_view(bytes, length);
}

void ScintillaTextModel::LoadText(std::string_view bytes) {
    BeginLoad(bytes.size());
    AppendLoad(bytes);
    EndLoad();
}

void ScintillaTextModel::BeginLoad(std::size_t expectedSize) {
    // Wrapping while the text arrives would lay out the whole document before the first paint;
    // with wrap off it is laid out afterwards, in the background. Undo collection off keeps a
    // second copy of the file out of the undo history.
    m_loading = true;
    m_wrapMode = Send(SB::SCI_GETWRAPMODE);
    Send(SB::SCI_SETWRAPMODE, SB::SC_WRAP_NONE);
    Send(SB::SCI_SETUNDOCOLLECTION, 0);
    Send(SB::SCI_CLEARALL);
    // Room to spare: a buffer allocated to the byte would be copied whole on the first insertion.
    Send(SB::SCI_ALLOCATE, expectedSize + kLoadSlack);
    m_loadedLineEndings = {};
}

void ScintillaTextModel::AppendLoad(std::string_view piece) {
    m_loadedLineEndings.Feed(piece);
    Send(SB::SCI_APPENDTEXT, piece.size(), piece.data());
}

void ScintillaTextModel::EndLoad() {
    m_lineEndings = m_loadedLineEndings.Kind();
    ApplyEolMode();
    Send(SB::SCI_SETUNDOCOLLECTION, 1);
    Send(SB::SCI_EMPTYUNDOBUFFER);
    m_changedSinceSave = false;
    Send(SB::SCI_SETSAVEPOINT);
    Send(SB::SCI_SETEMPTYSELECTION, LowestPosition());
    Send(SB::SCI_SCROLLCARET);
    Send(SB::SCI_SETWRAPMODE, static_cast<unsigned long>(m_wrapMode));
    m_loading = false;
    NotifyLoaded();
}

void ScintillaTextModel::LoadNewText(LineEndings kind) {
    LoadText({});
    m_lineEndings = kind;
    ApplyEolMode();
}

void ScintillaTextModel::ApplyEolMode() {
    Send(SB::SCI_SETEOLMODE, m_lineEndings == LineEndings::Lf ? SB::SC_EOL_LF : SB::SC_EOL_CRLF);
}

void ScintillaTextModel::SetEncoding(TextEncoding encoding) {
    Send(SB::SCI_SETCODEPAGE, encoding == TextEncoding::Utf8 ? SB::SC_CP_UTF8 : 0);
}

TextEncoding ScintillaTextModel::Encoding() const {
    return Send(SB::SCI_GETCODEPAGE) == SB::SC_CP_UTF8 ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

// Cleared first: the control tells of the save point reached while it is being set.
void ScintillaTextModel::SetSavePoint() {
    m_changedSinceSave = false;
    Send(SB::SCI_SETSAVEPOINT);
}

bool ScintillaTextModel::CanUndo() const {
    return Send(SB::SCI_CANUNDO) != 0;
}
void ScintillaTextModel::Undo() {
    Send(SB::SCI_UNDO);
}
bool ScintillaTextModel::CanRedo() const {
    return Send(SB::SCI_CANREDO) != 0;
}
void ScintillaTextModel::Redo() {
    Send(SB::SCI_REDO);
}
// Scintilla only knows whether the text may change; Paste also needs text on the clipboard.
bool ScintillaTextModel::CanPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && Send(SB::SCI_CANPASTE) != 0;
}
void ScintillaTextModel::Cut() {
    Send(SB::SCI_CUT);
}
void ScintillaTextModel::Copy() const {
    Send(SB::SCI_COPY);
}
void ScintillaTextModel::Paste() {
    // The control may not have moved its selection after the mark yet.
    const Selection sel = GetSelection();
    Send(SB::SCI_SETSEL, sel.start, static_cast<long>(sel.end));
    Send(SB::SCI_PASTE);
}

std::size_t ScintillaTextModel::Length() const {
    return static_cast<std::size_t>(Send(SB::SCI_GETLENGTH));
}

// Scintilla takes a position beyond its end as the end itself, as long as it is no negative
// number: capped so, a position costs no message to clamp.
unsigned long ScintillaTextModel::Position(std::size_t pos) {
    return static_cast<unsigned long>(std::min<std::size_t>(pos, std::numeric_limits<long>::max()));
}

std::size_t ScintillaTextModel::LineCount() const {
    return static_cast<std::size_t>(Send(SB::SCI_GETLINECOUNT));
}

std::size_t ScintillaTextModel::LineFromPosition(std::size_t pos) const {
    return static_cast<std::size_t>(Send(SB::SCI_LINEFROMPOSITION, Position(pos)));
}

std::size_t ScintillaTextModel::PositionFromLine(std::size_t line) const {
    if (line >= LineCount()) return Length();
    return static_cast<std::size_t>(Send(SB::SCI_POSITIONFROMLINE, line));
}

std::size_t ScintillaTextModel::PositionAfter(std::size_t pos) const {
    return static_cast<std::size_t>(Send(SB::SCI_POSITIONAFTER, Position(pos)));
}

std::size_t ScintillaTextModel::PositionBefore(std::size_t pos) const {
    return static_cast<std::size_t>(Send(SB::SCI_POSITIONBEFORE, Position(pos)));
}

std::size_t ScintillaTextModel::CaretPosition() const {
    return static_cast<std::size_t>(Send(SB::SCI_GETCURRENTPOS));
}

std::string_view ScintillaTextModel::RangeView(std::size_t start, std::size_t end) const {
    const std::size_t length = Length();
    start = std::min(start, length);
    end = std::clamp(end, start, length);
    const auto* bytes =
        reinterpret_cast<const char*>(Send(SB::SCI_GETRANGEPOINTER, start, static_cast<long>(end - start)));
    return std::string_view(bytes, end - start);
}

bool ScintillaTextModel::Search(const orvane::RangeSearch& search, std::size_t from, std::size_t to,
                                orvane::RangeMatch& match) const {
    Send(SB::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(SearchFlags(search)));
    Send(SB::SCI_SETTARGETRANGE, from, static_cast<long>(to));
    const long pos = Send(SB::SCI_SEARCHINTARGET, search.pattern.size(), search.pattern.data());
    if (pos >= 0) {
        match.start = static_cast<std::size_t>(pos);
        match.end = static_cast<std::size_t>(Send(SB::SCI_GETTARGETEND));
        return true;
    }
    // A pattern that does not compile looks like one that finds nothing, but for the reason
    // the engine leaves behind.
    if (search.regularExpression) {
        const long length = Send(SB::SCI_GETREGEXERROR);
        if (length > 0) {
            std::string reason(static_cast<std::size_t>(length) + 1, '\0');
            m_control.SendScintilla(SB::SCI_GETREGEXERROR, 0ul, static_cast<void*>(reason.data()));
            reason.resize(static_cast<std::size_t>(length));
            match.error = reason;
            Send(SB::SCI_SETSTATUS, SB::SC_STATUS_OK);
        }
    }
    return false;
}

bool ScintillaTextModel::SearchBackwards(const orvane::RangeSearch& search, std::size_t bound, std::size_t to,
                                         orvane::RangeMatch& match) const {
    orvane::RangeMatch candidate;
    if (!Search(search, bound, to, candidate)) {
        match.error = candidate.error;
        return false;
    }
    // Scintilla finds the line that holds the nearest match, but within a line it stops looking
    // for later matches after a thousand: the last match in that line is found here, by forward
    // searches in ever larger windows before the bound, until a window reaches the candidate.
    // (A forward search cannot start inside a character, where a byte pattern may have found it.)
    const long line = Send(SB::SCI_LINEFROMPOSITION, candidate.start);
    const std::size_t end = std::min(
        bound, static_cast<std::size_t>(Send(SB::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))));
    for (std::size_t window = kFirstWindow;; window *= kWindowGrowth) {
        std::size_t from = end > window ? PositionAfter(PositionBefore(end - window)) : 0;
        const bool last = from <= candidate.start;
        if (last) from = candidate.start;
        bool found = false;
        for (std::size_t pos = from; pos <= end;) {
            orvane::RangeMatch next;
            if (!Search(search, pos, end, next)) break;
            match = next;
            found = true;
            const std::size_t after = PositionAfter(next.start);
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

std::string ScintillaTextModel::Group(unsigned group, const orvane::RangeMatch& match) const {
    if (group == 0) return std::string(RangeView(match.start, match.end));
    // A group's text, as the last search left it; empty when the group took no part.
    const long length = Send(SB::SCI_GETTAG, group);
    std::string tag(static_cast<std::size_t>(length) + 1, '\0');
    m_control.SendScintilla(SB::SCI_GETTAG, static_cast<unsigned long>(group),
                            static_cast<void*>(tag.data()));
    tag.resize(static_cast<std::size_t>(length));
    return tag;
}

orvane::SplitText ScintillaTextModel::Parts() const {
    const auto gap = static_cast<std::size_t>(Send(SB::SCI_GETGAPPOSITION));
    return {RangeView(0, gap), RangeView(gap, Length())};
}

orvane::RangeMatch ScintillaTextModel::Find(const orvane::RangeSearch& search) const {
    orvane::RangeMatch match;
    if (search.pattern.empty()) return match;
    // Plain text is scanned where it lies, on both sides of the gap, by the control's own rules:
    // Scintilla's search reads the text a character at a time through its accessors.
    if (!search.regularExpression) return orvane::FindPlainInParts(Parts(), Encoding(), search);
    const std::size_t from = Position(search.from), to = Position(search.to);
    const std::string literal = orvane::RequiredLiteral(search.pattern);
    if (!literal.empty()) {
        match.found = SearchLinesWith(literal, search, from, to, match);
        // Where no line holds the literal, Scintilla has not seen the expression: an empty range
        // tells whether it compiles (one that holds a literal matches no empty text).
        if (!match.found && match.error.empty()) {
            orvane::RangeMatch probe;
            Search(search, from, from, probe);
            match.error = probe.error;
        }
    } else if (from <= to) {
        match.found = Search(search, from, to, match);
    } else {
        match.found = SearchBackwards(search, from, to, match);
    }
    // The groups straight away, before another search replaces them.
    if (match.found && from <= to)
        for (unsigned group = 0; group < 10; ++group)
            if (search.groups & (1u << group)) {
                match.groups.resize(std::max<std::size_t>(match.groups.size(), group + 1));
                match.groups[group] = Group(group, match);
            }
    return match;
}

bool ScintillaTextModel::SearchLinesWith(const std::string& literal, const orvane::RangeSearch& search,
                                         std::size_t from, std::size_t to, orvane::RangeMatch& match) const {
    orvane::RangeSearch scan;
    scan.pattern = literal;
    scan.matchCase = search.matchCase;
    const orvane::SplitText parts = Parts();
    const bool forwards = from <= to;
    bool first = true;
    for (std::size_t pos = from;; first = false) {
        // The nearest line that holds the literal, searched as Scintilla searches each line of
        // a range: from `from` on the first line, to `to` on the last. Scintilla moves the ends of
        // a range out of the characters they lie in, forwards, so the scan reaches as far as a
        // character goes beyond the upper end (a line too many is only searched in vain);
        // backwards, each later upper end is the start of a line.
        scan.from = forwards || !first ? pos : pos + kWidestCharacter;
        scan.to = forwards ? to + kWidestCharacter : to;
        const orvane::RangeMatch run = orvane::FindPlainInParts(parts, TextEncoding::Latin1, scan);
        if (!run.found) return false;
        const auto line = static_cast<unsigned long>(LineFromPosition(run.start));
        const std::size_t lineStart = PositionFromLine(line);
        const auto lineEnd = static_cast<std::size_t>(Send(SB::SCI_GETLINEENDPOSITION, line));
        // The part of the line in the range; the scan's reach may have found a line after it.
        const std::size_t low = std::max(forwards ? pos : to, lineStart);
        const std::size_t high = std::min(forwards ? to : pos, lineEnd);
        if (forwards) {
            if (low > high) return false;
            if (Search(search, low, high, match)) return true;
            if (line + 1 >= LineCount()) return false;
            pos = PositionFromLine(line + 1);
            if (pos > to) return false;
        } else {
            if (low <= high && SearchBackwards(search, high, low, match)) return true;
            if (lineStart <= to) return false;
            pos = std::min(pos, lineStart);
        }
    }
}

void ScintillaTextModel::ReplaceRange(std::size_t start, std::size_t end, std::string_view text) {
    Send(SB::SCI_SETTARGETRANGE, start, static_cast<long>(end));
    Send(SB::SCI_REPLACETARGET, text.size(), text.data());
}

// QScintilla shows annotations, and while they show Scintilla lays out a wrapped line in full on
// every change to it: on a long line each of many replacements would cost the whole line. Nothing
// here uses annotations; hidden, the changed lines are wrapped again in the background.
void ScintillaTextModel::BeginUndoGroup() {
    m_annotations = Send(SB::SCI_ANNOTATIONGETVISIBLE);
    Send(SB::SCI_ANNOTATIONSETVISIBLE, SB::ANNOTATION_HIDDEN);
    Send(SB::SCI_BEGINUNDOACTION);
}

void ScintillaTextModel::EndUndoGroup() {
    Send(SB::SCI_ENDUNDOACTION);
    Send(SB::SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(m_annotations));
}

void ScintillaTextModel::SelectAndShow(std::size_t from, std::size_t to) {
    // The caret goes to `to`; `from` is kept in view too where the window allows. Scintilla
    // scrolls by display lines, so a match deep inside a wrapped line shows.
    const std::size_t lowest = LowestPosition();
    from = std::max(from, lowest);
    to = std::max(to, lowest);
    Send(SB::SCI_SETSEL, from, static_cast<long>(to));
    Send(SB::SCI_SCROLLRANGE, to, static_cast<long>(from));
}

bool ScintillaTextModel::LineOnScreen(std::size_t line) const {
    const long shown = Send(SB::SCI_VISIBLEFROMDOCLINE, line);
    const long first = Send(SB::SCI_GETFIRSTVISIBLELINE);
    return shown >= first && shown < first + Send(SB::SCI_LINESONSCREEN);
}

// Scintilla counts the screen's lines; the text's line is the one whose screen lines include the top.
std::size_t ScintillaTextModel::TopLine() const {
    return static_cast<std::size_t>(
        Send(SB::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(Send(SB::SCI_GETFIRSTVISIBLELINE))));
}

void ScintillaTextModel::ScrollLineToTop(std::size_t line) {
    Send(SB::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(Send(SB::SCI_VISIBLEFROMDOCLINE, line)));
}
