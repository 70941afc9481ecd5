// What Find, Replace and Go to Line ask of a text model, on the same tables over both models (the
// real edit control and the model in memory): lines, caret steps, the caret and range views,
// replacing a range and grouping edits into one undo step, and searches in a range in both
// directions, plain and with the edit control's regular expressions.
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/TextModel.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/qt/BothModels.h"

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr int kNone = -1;
constexpr const char* kRefused = "Back-references are not supported";  // by the memory model

// LF, CRLF and CR each end a line; the break belongs to the line it ends, and a break at the very
// end starts one more line.
struct LinesCase {
    const char* name;
    std::string text;
    std::vector<int> starts;  // where each line starts
};

const LinesCase kLines[] = {
    {"empty", "", {0}},
    {"one line", "<P>", {0}},
    {"CRLF at the end", "a\r\n", {0, 3}},
    {"each kind of break", "a\rb\nc\r\nd", {0, 2, 4, 7}},
    {"CR then CRLF", "\r\r\n", {0, 1, 3}},
    {"LF then CR", "\n\r", {0, 1, 2}},
    {"empty lines", "\r\n\r\nx\n\n", {0, 2, 4, 6, 7}},
    {"NUL bytes", std::string("\0\r\n\0", 4), {0, 3}},
};

// One step of the caret: a CRLF pair and, in UTF-8, a well-formed character are one step, every
// other byte one; a noncharacter counts as its bytes.
struct StepCase {
    const char* name;
    std::string text;
    bool utf8;
    int pos, after, before;
};

const StepCase kSteps[] = {
    {"ASCII", "abc", true, 1, 2, 0},
    {"over a CRLF pair", "a\r\nb", true, 1, 3, 0},
    {"back over a CRLF pair", "a\r\nb", true, 3, 4, 1},
    {"between CR and LF", "a\r\nb", true, 2, 3, 1},
    {"a lone CR", "a\rb", true, 1, 2, 0},
    {"a two-byte character", "x\xc3\xa9y", true, 1, 3, 0},
    {"back over a two-byte character", "x\xc3\xa9y", true, 3, 4, 1},
    {"the same bytes in 8-bit text", "x\xc3\xa9y", false, 2, 3, 1},
    {"three bytes", "\xe2\x82\xac", true, 0, 3, 0},
    {"four bytes", "\xf0\x9f\x98\x80!", true, 4, 5, 0},
    {"invalid bytes", "\xff\xfe", true, 1, 2, 0},
    {"a character cut short", "\xe2\x82!", true, 0, 1, 0},
    {"a noncharacter", "\xef\xbf\xbe", true, 1, 2, 0},
    {"an overlong form", "\xc0\x80", true, 0, 1, 0},
    {"a stray continuation byte", "a\x80", true, 2, 2, 1},
    {"beyond the end", "ab", true, 9, 2, 2},
};

// Replacing a range of "0123456789" moves the selection with the text around it; a position
// inside the replaced bytes goes to their start.
struct ReplaceCase {
    const char* name;
    int anchor, caret;
    int start, end;
    std::string replacement, after;
    int newAnchor, newCaret;
};

const ReplaceCase kReplaces[] = {
    {"selection before", 1, 2, 5, 7, "xyz", "01234xyz789", 1, 2},
    {"selection after", 9, 8, 2, 4, "x", "01x456789", 8, 7},
    {"caret at the start", 2, 2, 2, 4, "abc", "01abc456789", 2, 2},
    {"caret at the end", 4, 4, 2, 4, "abc", "01abc456789", 2, 2},
    {"selection around", 1, 6, 2, 4, "", "01456789", 1, 4},
    {"an insertion at the caret", 3, 3, 3, 3, "ab", "012ab3456789", 3, 3},
    {"an insertion before the caret", 4, 4, 3, 3, "ab", "012ab3456789", 6, 6},
    {"NUL bytes in", 0, 0, 9, 10, std::string("\0\0", 2), std::string("012345678\0\0", 11), 0, 0},
    {"up to the end", 0, 0, 8, 10, "!", "01234567!", 0, 0},
};

// One search in a range. Options: c match case, w whole word, r regular expression. An end of
// kNone: nothing found; an error: the expression does not compile.
enum class Runs { OnBoth, OnScintilla, OnMemory };  // the models agree on all but two points

struct FindCase {
    const char* name;
    std::string doc;
    int from, to;
    std::string pattern;
    const char* options;
    int start, end;
    std::string group1 = {};
    const char* error = "";
    bool utf8 = true;
    Runs runs = Runs::OnBoth;
};

const FindCase kFinds[] = {
    // Ranges, plain text.
    {"forwards, the first match in the range", "ab ab ab", 1, 8, "ab", "", 3, 5},
    {"forwards, a match must end in the range", "ab ab", 1, 4, "ab", "", kNone, kNone},
    {"backwards, the last match in the range", "ab ab ab", 8, 3, "ab", "", 6, 8},
    {"backwards, a match must end by the start", "ab ab ab", 7, 0, "ab", "", 3, 5},
    {"backwards, a match must start after the bound", "ab ab ab", 8, 4, "ab", "", 6, 8},
    {"positions beyond the end", "ab ab", 99, 2, "ab", "", 3, 5},
    {"an empty pattern finds nothing", "ab", 0, 2, "", "", kNone, kNone},
    // Plain text and characters.
    {"plain text starts at a character", "\xc3\xa9", 0, 2, "\xa9", "c", kNone, kNone},
    {"8-bit text has no characters of several bytes", "\xc3\xa9", 0, 2, "\xa9", "c", 1, 2, {}, "", false},
    {"with match case a match may end inside a character", "\xc3\xa9", 0, 2, "\xc3", "c", 0, 1},
    {"without, a match ends on a character boundary", "\xc3\xa9", 0, 2, "\xc3", "", kNone, kNone},
    {"without match case only ASCII letters fold", "\xc3\x89", 0, 2, "\xc3\xa9", "", kNone, kNone},
    {"the LF of a CRLF pair", "a\r\nb", 0, 4, "\n", "c", 2, 3},
    {"backwards over characters", "\xc3\xa9x\xc3\xa9", 5, 0, "\xc3\xa9", "", 3, 5},
    // Whole words: a word, or a run of punctuation, between other classes.
    {"whole word: punctuation between letters", "a.b", 0, 3, ".", "w", 1, 2},
    {"whole word: part of a run of punctuation", "a..b", 0, 4, ".", "w", kNone, kNone},
    {"whole word: the whole run", "a..b", 0, 4, "..", "w", 1, 3},
    {"whole word: a letter beyond ASCII continues a word", "caf\xc3\xa9 cafe", 0, 10, "caf", "w", kNone,
     kNone},
    {"whole word: after a blank", "x\xc3\xa9 \xc3\xa9", 0, 6, "\xc3\xa9", "w", 4, 6},
    // Regular expressions: the edit control's syntax.
    {"groups", "name=value", 0, 10, "(\\w+)=(\\w+)", "r", 0, 10, "name"},
    {"greedy, giving back", "axbxb", 0, 5, "a.*b", "r", 0, 5},
    {"lazy *?", "axbxb", 0, 5, "a.*?b", "r", 0, 3},
    {"lazy +?", "xxxy", 0, 4, "x+?x", "r", 0, 2},
    {"lazy with nothing after it takes all", "xxx", 0, 3, "x+?", "r", 0, 3},
    {"a greedy group takes all", "aaa", 0, 3, "(a*)(a*)", "r", 0, 3, "aaa"},
    {"a lazy group takes nothing", "aaa", 0, 3, "(a*?)(a*)", "r", 0, 3, ""},
    {"a group the expression does not have", "ab", 0, 2, "b", "r", 1, 2, ""},
    {"optional", "colour", 0, 6, "colou?r", "r", 0, 6},
    {"a range", "xxbcaz", 0, 6, "[a-c]+", "r", 2, 5},
    {"a negated range", "abcd", 0, 4, "[^a-c]", "r", 3, 4},
    {"] first in a set", "x]", 0, 2, "[]a]", "r", 1, 2},
    {"- first in a set", "x-", 0, 2, "[-a]", "r", 1, 2},
    {"- last in a set", "x-", 0, 2, "[a-]", "r", 1, 2},
    {"a class in a set", "ab12", 0, 4, "[\\d]+", "r", 2, 4},
    {"a set folds case", "xb", 0, 2, "[A-C]", "r", 1, 2},
    {"letters fold case", "xaB", 0, 3, "Ab", "r", 1, 3},
    {"an escaped letter does not", "xa", 0, 2, "\\A", "r", kNone, kNone},
    {"an escaped letter matches itself", "xA", 0, 2, "\\A", "r", 1, 2},
    {"a hexadecimal byte", "zA", 0, 2, "\\x41", "rc", 1, 2},
    {"\\x without two digits", "ax4g", 0, 4, "\\x4g", "r", 1, 4},
    {"a tab", "a\tb", 0, 3, "\\t", "r", 1, 2},
    {"an escaped dot", "axb.", 0, 4, "\\.", "r", 3, 4},
    {"blanks and the rest", "ab \t cd", 0, 7, "\\S\\s+\\S", "r", 1, 6},
    {"not a word byte", "ab, cd", 0, 6, "\\W+", "r", 2, 4},
    {"not a digit", "12a3", 0, 4, "\\D", "r", 2, 3},
    {"^ inside stands for itself", "a^b", 0, 3, "a^b", "r", 0, 3},
    {"$ inside stands for itself", "a$b", 0, 3, "a$b", "r", 0, 3},
    {"^ only where a line starts", "ab\nab", 1, 5, "^a", "r", 3, 4},
    {"$ only where a line ends", "ab\nab", 3, 4, "a$", "r", kNone, kNone},
    {"$ at a line end", "ab\nab", 0, 5, "b$", "r", 1, 2},
    {"a word start", "ab cd", 0, 5, "\\<c", "r", 3, 4},
    {"a word end", "ab cd", 0, 5, "b\\>", "r", 1, 2},
    {"no word start inside a word", "ab cd", 0, 5, "\\<b", "r", kNone, kNone},
    {"no match across a line break", "ab\r\ncd", 0, 6, "b.*c", "r", kNone, kNone},
    {"a match widened to a whole character", "\xc3\xa9x", 0, 3, "\\xc3", "r", 0, 2},
    // Expressions that do not compile, and why.
    {"a repeated group", "aa", 0, 2, "(a)*", "r", kNone, kNone, {}, "Illegal closure"},
    {"a repeated line start", "aa", 0, 2, "^*", "r", kNone, kNone, {}, "Illegal closure"},
    {"an empty group", "aa", 0, 2, "()", "r", kNone, kNone, {}, "Null pattern inside ()"},
    {"an empty word", "aa", 0, 2, "\\<\\>", "r", kNone, kNone, {}, "Null pattern inside \\<\\>"},
    {"ten groups", "aa", 0, 2, "(a)(a)(a)(a)(a)(a)(a)(a)(a)(a)", "r", kNone, kNone, {}, "Too many () pairs"},
    // Where the models differ. Back-references in the expression: the edit control's engine
    // matches them; the memory model's, which never backtracks, refuses them. A ? after a set or a
    // class: the control's engine takes as many bytes as it can, as for *; the memory model's at
    // most one.
    {"a back-reference", "xaa", 0, 3, "(a)\\1", "r", 1, 3, "a", "", true, Runs::OnScintilla},
    {"a back-reference", "xaa", 0, 3, "(a)\\1", "r", kNone, kNone, {}, kRefused, true, Runs::OnMemory},
    {"? after a set", "abc", 0, 3, "[ab]?c", "r", 0, 3, {}, "", true, Runs::OnScintilla},
    {"? after a set", "abc", 0, 3, "[ab]?c", "r", 1, 3, {}, "", true, Runs::OnMemory},
    {"? after a class", "12x", 0, 3, "\\d?x", "r", 0, 3, {}, "", true, Runs::OnScintilla},
    {"? after a class", "12x", 0, 3, "\\d?x", "r", 1, 3, {}, "", true, Runs::OnMemory},
};

// Edits, undo, redo and saves, one letter each: e inserts "x" at the start, u undoes, r redoes,
// s marks the text saved, l loads "abc" again. Every change sets the modified flag, an undo or redo
// that brings the saved text back included; only a save or a load clears it.
struct HistoryCase {
    const char* name;
    const char* steps;
    const char* text;
    bool modified;
    bool canUndo, canRedo;
};

const HistoryCase kHistories[] = {
    {"an edit", "e", "xabc", true, true, false},
    {"undone back to the loaded text", "eu", "abc", true, false, true},
    {"redone", "eur", "xabc", true, true, false},
    {"undone back to the saved text", "eseu", "xabc", true, true, true},
    {"undone to before the saved text", "esu", "abc", true, false, true},
    {"redone back to the saved text", "esur", "xabc", true, true, false},
    {"saved after an undo", "eus", "abc", false, false, true},
    {"a new edit after an undo", "eeue", "xxabc", true, true, false},
    {"loaded again", "eul", "abc", false, false, false},
    {"undo and redo with nothing to take", "ur", "abc", false, false, false},
};

}  // namespace

class TextModelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BothModels> m_models;

    TextModel& Load(const std::string& bytes, bool utf8 = true) {
        TextModel& text = m_models->OfRow();
        text.SetEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1);
        text.LoadText(bytes);
        return text;
    }
    template <typename Case, std::size_t N>
    static const Case& Row(const Case (&cases)[N]) {
        QFETCH(int, index);
        return cases[index];
    }

    // The style bytes of the text before pos, from SCI_GETSTYLEDTEXT (its range is laid out as
    // Scintilla's Sci_TextRange, which QScintilla's headers do not give).
    static std::string StylesBefore(QsciScintilla& edit, std::size_t pos) {
        struct TextRange {
            long cpMin, cpMax;
            char* text;
        };
        std::vector<char> cells(2 * pos + 2);
        TextRange range{0, static_cast<long>(pos), cells.data()};
        edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0ul, static_cast<void*>(&range));
        std::string styles(pos, '\0');
        for (std::size_t i = 0; i < pos; ++i) styles[i] = cells[2 * i + 1];
        return styles;
    }

private slots:
    void init() { m_models = std::make_unique<BothModels>(); }
    void cleanup() { m_models.reset(); }

    // Every position is checked against the line starts of the case.
    void lines_data() { AddCaseRows(kLines); }
    void lines() {
        const LinesCase& c = Row(kLines);
        TextModel& model = Load(c.text);
        const auto size = int(c.text.size());
        const auto count = int(c.starts.size());
        QCOMPARE(int(model.Length()), size);
        QCOMPARE(int(model.LineCount()), count);
        for (int line = 0; line < count; ++line)
            QCOMPARE(int(model.PositionFromLine(std::size_t(line))), c.starts[std::size_t(line)]);
        QCOMPARE(int(model.PositionFromLine(std::size_t(count))), size);
        for (int pos = 0; pos <= size + 2; ++pos) {
            const int clamped = std::min(pos, size);
            const auto line =
                int(std::count_if(c.starts.begin(), c.starts.end(), [&](int s) { return s <= clamped; }));
            QCOMPARE(int(model.LineFromPosition(std::size_t(pos))), line - 1);
        }
    }

    void caretSteps_data() { AddCaseRows(kSteps); }
    void caretSteps() {
        const StepCase& c = Row(kSteps);
        TextModel& model = Load(c.text, c.utf8);
        QCOMPARE(int(model.PositionAfter(std::size_t(c.pos))), c.after);
        QCOMPARE(int(model.PositionBefore(std::size_t(c.pos))), c.before);
    }

    // The caret is the end the selection was made to; a range view reads bytes in place, clamped.
    void caretAndRangeView_data() { OneRowPerModel(); }
    void caretAndRangeView() {
        TextModel& model = Load(std::string("ab\0cdef", 7));
        model.SetSelection(5, 2, true);
        QCOMPARE(int(model.GetSelection().start), 2);
        QCOMPARE(int(model.GetSelection().end), 5);
        QCOMPARE(int(model.CaretPosition()), 2);
        model.SetSelection(2, 5, true);
        QCOMPARE(int(model.CaretPosition()), 5);
        model.SetSelection(3, 99, true);
        QCOMPARE(int(model.CaretPosition()), 7);
        QCOMPARE(model.RangeView(1, 4), std::string_view("b\0c", 3));
        QCOMPARE(model.RangeView(5, 99), std::string_view("ef"));
        QCOMPARE(model.RangeView(9, 12), std::string_view());
        QVERIFY(!model.IsModified());
    }

    // One undo step takes a replacement back.
    void replaceRange_data() { AddCaseRows(kReplaces); }
    void replaceRange() {
        const ReplaceCase& c = Row(kReplaces);
        TextModel& model = Load("0123456789");
        model.SetSelection(std::size_t(c.anchor), std::size_t(c.caret), true);
        model.ReplaceRange(std::size_t(c.start), std::size_t(c.end), c.replacement);
        QCOMPARE(Bytes(model.GetText()), Bytes(c.after));
        QCOMPARE(int(model.CaretPosition()), c.newCaret);
        QCOMPARE(int(model.GetSelection().start), std::min(c.newAnchor, c.newCaret));
        QCOMPARE(int(model.GetSelection().end), std::max(c.newAnchor, c.newCaret));
        QVERIFY(model.IsModified());
        model.Undo();
        QCOMPARE(model.GetText(), std::string("0123456789"));
        QVERIFY(!model.CanUndo());
    }

    // The edits of a group are one undo step; edits after it are steps of their own.
    void undoGroup_data() { OneRowPerModel(); }
    void undoGroup() {
        TextModel& model = Load("a-b-c");
        model.BeginUndoGroup();
        model.ReplaceRange(1, 2, "+");
        model.ReplaceRange(3, 4, "++");
        model.EndUndoGroup();
        model.ReplaceRange(0, 1, "A");
        QCOMPARE(model.GetText(), std::string("A+b++c"));
        model.Undo();
        QCOMPARE(model.GetText(), std::string("a+b++c"));
        model.Undo();
        QCOMPARE(model.GetText(), std::string("a-b-c"));
        QVERIFY(!model.CanUndo());
    }

    // Edits megabytes apart in a styled text of several megabytes, each undone and redone: the
    // bytes are those of the same edits on a string, and the styles before each edit stay as they
    // were (the edit control moves its text and its styles to each place).
    void editsFarApart() {
        std::string text;
        while (text.size() < (std::size_t{3} << 20))
            text += test::AwkwardBytes() + "\r\n<P class=\"c\">a <B>bold</B> &amp; <!-- note --></P>\n";
        TextModel& model = m_models->Of(Model::Scintilla);
        model.LoadText(text);
        QsciScintilla& edit = m_models->Edit();
        struct FarEdit {
            double at;  // of the text's length
            std::size_t removed;
            const char* inserted;
        };
        const FarEdit edits[] = {{0.0, 0, "<B></B>"}, {1.0, 0, "<P>end"}, {0.5, 7, ""},
                                 {0.001, 12, "\r\n"}, {0.9, 0, "<I>"},    {0.1, 4, "\n<U>"},
                                 {0.6, 0, "</I>"}};
        std::vector<std::string> texts{text};
        for (const FarEdit& e : edits) {
            edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0ul, -1l);
            const auto at = static_cast<std::size_t>(e.at * static_cast<double>(text.size()));
            const std::string before = StylesBefore(edit, at);
            model.ReplaceRange(at, std::min(at + e.removed, text.size()), e.inserted);
            text.replace(at, e.removed, e.inserted);
            QVERIFY(model.GetText() == text);
            QVERIFY(StylesBefore(edit, at) == before);
            texts.push_back(text);
        }
        for (std::size_t i = texts.size() - 1; i > 0; --i) {
            model.Undo();
            QVERIFY(model.GetText() == texts[i - 1]);
        }
        for (std::size_t i = 1; i < texts.size(); ++i) {
            model.Redo();
            QVERIFY(model.GetText() == texts[i]);
        }
    }

    void history_data() { AddCaseRows(kHistories); }
    void history() {
        const HistoryCase& c = Row(kHistories);
        TextModel& model = Load("abc");
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
                case 'e':
                    model.ReplaceRange(0, 0, "x");
                    break;
                case 'u':
                    model.Undo();
                    break;
                case 'r':
                    model.Redo();
                    break;
                case 's':
                    model.SetSavePoint();
                    break;
                case 'l':
                    model.LoadText("abc");
                    break;
            }
        }
        QCOMPARE(model.GetText(), std::string(c.text));
        QCOMPARE(model.IsModified(), c.modified);
        QCOMPARE(model.CanUndo(), c.canUndo);
        QCOMPARE(model.CanRedo(), c.canRedo);
    }

    void find_data() {
        AddCaseRows(kFinds, [](const FindCase& c, Model model) {
            return c.runs == Runs::OnBoth || (c.runs == Runs::OnScintilla) == (model == Model::Scintilla);
        });
    }
    void find() {
        const FindCase& c = Row(kFinds);
        TextModel& model = Load(c.doc, c.utf8);
        model.SetSelection(1, 1, true);
        const std::string_view options = c.options;
        RangeSearch search;
        search.pattern = c.pattern;
        search.matchCase = options.find('c') != std::string_view::npos;
        search.wholeWord = options.find('w') != std::string_view::npos;
        search.regularExpression = options.find('r') != std::string_view::npos;
        search.from = std::size_t(c.from);
        search.to = std::size_t(c.to);
        // The whole match and the first group, which forward searches give.
        search.groups = c.from <= c.to ? 0b11 : 0;
        const RangeMatch match = model.Find(search);
        QCOMPARE(QString::fromStdString(match.error), QString(c.error));
        QCOMPARE(match.found, c.end != kNone);
        if (match.found) {
            QCOMPARE(int(match.start), c.start);
            QCOMPARE(int(match.end), c.end);
            if (search.regularExpression && search.groups) {
                QCOMPARE(match.groups.size(), std::size_t(2));
                QCOMPARE(Bytes(match.groups[0]), Bytes(c.doc.substr(match.start, match.end - match.start)));
                QCOMPARE(Bytes(match.groups[1]), Bytes(c.group1));
            }
        }
        // A search changes neither the text nor the selection.
        QCOMPARE(Bytes(model.GetText()), Bytes(c.doc));
        QCOMPARE(int(model.GetSelection().start), 1);
        QCOMPARE(int(model.GetSelection().end), 1);
        QVERIFY(!model.IsModified());
    }
};

QTEST_MAIN(TextModelTest)
#include "TextModelTest.moc"
