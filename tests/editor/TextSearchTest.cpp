// Find and replace over both text models: the real QScintilla edit control, configured as a
// document window's, and the model in memory, on the same tables. Finds in both directions with
// every option, wrapping, empty matches, CRLF, lone CR, NUL bytes, invalid UTF-8 and 8-bit
// documents; Replace and Replace All compared byte for byte with the whole expected buffer;
// Replace All undone in one step; invalid regular expressions; a long line.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QtTest>
#include <memory>
#include <string>

#include "editor/TextSearch.h"
#include "editor/qt/EditControl.h"
#include "editor/qt/ScintillaTextModel.h"
#include "tests/support/qt/BothModels.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

// Options of a query, written compactly in the tables: c match case, w whole word, r regular
// expression, W wrap around, b backwards.
SearchQuery Query(const std::string& pattern, const char* options) {
    // Letters are matched by case, so "w" and "W" are separate options: "wr" asks for a whole word
    // in a regular expression, "rW" for a regular expression that wraps around. A letter not
    // listed here is ignored.
    SearchQuery query;
    query.pattern = pattern;
    const std::string o = options;
    query.matchCase = o.find('c') != std::string::npos;
    query.wholeWord = o.find('w') != std::string::npos;
    query.regularExpression = o.find('r') != std::string::npos;
    query.wrapAround = o.find('W') != std::string::npos;
    query.backwards = o.find('b') != std::string::npos;
    return query;
}

const char* OutcomeName(FindOutcome outcome) {
    switch (outcome) {
        case FindOutcome::Found:
            return "found";
        case FindOutcome::Wrapped:
            return "wrapped";
        case FindOutcome::NotFound:
            return "not found";
        case FindOutcome::InvalidPattern:
            return "invalid";
    }
    // The switch has no default, so a compiler can warn when an enumerator lacks a case. A value
    // outside the four ends here, and "?" equals no outcome named in the tables.
    return "?";
}

// A 1 MB line of minified markup: no line break anywhere.
std::string LongLine(std::size_t bytes) {
    std::string line;
    // The piece is 50 bytes long and is added whole, so the line is the requested length rounded
    // up to a multiple of 50: 200000 stays 200000, and 1048576 becomes 1048600. The tests below
    // rely on its bytes and offsets.
    const std::string piece = "<div class=\"c\"><span>text</span><b>words</b></div>";
    while (line.size() < bytes) line += piece;
    return line;
}

}  // namespace

// Each test loads its text through Load, runs a TextSearch over the row's model, and then reads
// the result back through Buffer and Sel. The _data slots list every case once for each model, so
// both must give the same answers.
class TextSearchTest : public QObject {
    Q_OBJECT

private:
    // Owns the models that m_text points into, so m_text is valid until this is reset.
    std::unique_ptr<BothModels> m_models;
    TextModel* m_text = nullptr;  // the model of the row

    // The row's model, fresh, holding these bytes, UTF-8 or 8-bit, with this selection.
    void Load(const std::string& bytes, bool utf8 = true, std::size_t selStart = 0, std::size_t selEnd = 0) {
        // The selection comes last because its positions are offsets into the bytes just loaded.
        m_text = &m_models->OfRow();
        m_text->SetEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1);
        m_text->LoadText(bytes);
        m_text->SetSelection(selStart, selEnd, true);
    }
    std::string Buffer() const { return m_text->GetText(); }
    TextRange Sel() const {
        // The range has its ends in text order and does not say which of them is the caret.
        const Selection sel = m_text->GetSelection();
        return {sel.start, sel.end};
    }

private slots:
    // Qt Test calls init and cleanup around each data row, so no row sees the text, selection or
    // undo history left by another.
    void init() { m_models = std::make_unique<BothModels>(); }
    void cleanup() {
        m_text = nullptr;
        m_models.reset();
    }

    // Each row gives a text, a selection and a query, then the outcome and the match expected. In
    // rows that expect "not found" or "invalid" the last two numbers are fillers: findNext
    // compares the selection with the one it set instead.
    void findNext_data() {
        AddModelColumn();
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        auto row = [](const char* name, const std::string& doc, int s, int e, const std::string& pattern,
                      const char* options, const char* outcome, int start, int end, bool utf8 = true) {
            // The cells must be streamed in the order in which the columns were added above, as Qt
            // Test matches them by position and type.
            for (Model model : kModels)
                NewRow(model, name) << Bytes(doc) << utf8 << s << e << Bytes(pattern) << QString(options)
                                    << QString(outcome) << start << end;
        };
        // Case and words.
        row("any case from the caret", "Hello hello HELLO", 0, 0, "hello", "", "found", 0, 5);
        // A forward search starts at the end of the selection, here 5, so the selected match at 0
        // is not found again.
        row("after the selection", "Hello hello HELLO", 0, 5, "hello", "", "found", 6, 11);
        row("match case", "Hello hello HELLO", 0, 0, "HELLO", "c", "found", 12, 17);
        row("whole word skips a longer word", "cat concat cat", 0, 3, "cat", "w", "found", 11, 14);
        row("part of a word without whole word", "cat concat cat", 0, 3, "cat", "", "found", 7, 10);
        // With whole word obeyed nothing would be found, as the "cat" at 3 follows a letter.
        row("whole word ignored for a regular expression", "concat", 0, 0, "cat", "wr", "found", 3, 6);
        row("not found", "abc", 1, 1, "x", "W", "not found", 0, 0);
        // Wrapping and direction.
        row("wraps to the start", "abc abc", 4, 7, "abc", "W", "wrapped", 0, 3);
        row("no wrapping", "abc abc", 4, 7, "abc", "", "not found", 0, 0);
        // The search from 5 finds nothing, and the wrapped one comes to the match already
        // selected. That counts as wrapped, not as not found.
        row("the only match again after wrapping", "x abc", 2, 5, "abc", "W", "wrapped", 2, 5);
        row("backwards before the selection", "abc abc abc", 8, 11, "abc", "b", "found", 4, 7);
        row("backwards wraps to the end", "abc abc abc", 0, 3, "abc", "bW", "wrapped", 8, 11);
        // The second "abc" covers 3 to 6 and would end beyond the caret at 4, which leaves the one
        // at 0.
        row("backwards match must end before the selection", "abcabc", 4, 4, "abc", "b", "found", 0, 3);
        // Regular expressions.
        row("posix groups", "<b>x</b>", 1, 1, "<(/?)b>", "r", "found", 4, 8);
        row("digits", "a12b345", 0, 0, "\\d+", "r", "found", 1, 3);
        row("classes and closures", "id=7 id=42", 0, 4, "id=[0-9]+", "r", "found", 5, 10);
        row("question mark", "colour color", 0, 6, "colou?r", "r", "found", 7, 12);
        // The search starts at 2, inside "abcd". The expression must still see the "b" before that
        // point, or "cd" would pass for a word start.
        row("word start inside a word is no word start", "abcd efgh", 0, 2, "\\<\\w\\w", "r", "found", 5, 7);
        // The mirror case: the word end at 4 is recognised by the "d" before the start of the
        // search.
        row("word end at the start of the search", "abcd efgh ij", 0, 4, "\\> ", "r", "found", 4, 5);
        row("match case in a regular expression", "Ab ab", 0, 0, "a.", "rc", "found", 3, 5);
        row("any case in a regular expression", "xAb", 0, 0, "ab", "r", "found", 1, 3);
        row("backwards, the last match of the line", "a1 a22 a333", 11, 11, "a\\d+", "rb", "found", 7, 11);
        // The caret at 9 stands inside "a333", which covers 7 to 11. The digits are taken up to
        // the bound, so the match is "a3", 7 to 9.
        row("backwards, within the bound", "a1 a22 a333", 9, 9, "a\\d+", "rb", "found", 7, 9);
        row("backwards, an earlier line", "ab\r\ncd", 5, 5, "b", "rb", "found", 1, 2);
        // The caret's own line has no end before 5, so the search goes on to the line above, whose
        // end is at 2, before the CR.
        row("backwards, $ of an earlier line", "ab\r\ncd", 5, 5, "$", "rb", "found", 2, 2);
        row("backwards, the last match of an earlier line", "a1 a2 a3\r\nxyz", 12, 12, "a\\d", "rb", "found",
            6, 8);
        // The character takes bytes 0 and 1. The expression names its second byte, and the match
        // starts there, inside the character.
        row("backwards, a byte inside a character", "\xc3\xa9", 2, 2, "\\xa9", "rb", "found", 1, 2);
        row("backwards wraps with a regular expression", "ab ab", 0, 0, "a.", "rbW", "wrapped", 3, 5);
        // Empty matches advance.
        row("^ at the caret goes to the next line", "ab\r\ncd", 0, 0, "^", "r", "found", 4, 4);
        // An empty match at the caret would select nothing new, and repeated searches would stay
        // at 0 for good. The next place is one character on, at 1.
        row("x* at the caret goes to the next character", "ab", 0, 0, "x*", "r", "found", 1, 1);
        row("$ at the end of a CRLF line", "ab\r\ncd", 0, 0, "$", "r", "found", 2, 2);
        // From the line end at 2 the search passes the CRLF as one break, so it does not stop at 3
        // between its two bytes. The next line end is that of "cd", at 6.
        row("$ after the first goes past the line end", "ab\r\ncd", 2, 2, "$", "r", "found", 6, 6);
        row("^ backwards from a line start", "ab\r\ncd", 4, 4, "^", "rb", "found", 0, 0);
        // Here the selection is "xx", not a bare caret, so the empty match at its end, 2, differs
        // from what is selected and is accepted without moving on.
        row("an empty match after a selection is new", "xxa", 0, 2, "x*", "r", "found", 2, 2);
        // Line ends and bytes.
        row("CRLF text", "one\r\ntwo\r\n", 0, 0, "two", "", "found", 5, 8);
        row("a CRLF in the pattern", "one\r\ntwo", 0, 0, "e\r\nt", "", "found", 2, 6);
        row("$ before CRLF", "one\r\ntwo\r\n", 0, 0, "two$", "r", "found", 5, 8);
        row("a lone CR ends a line", "a\rb", 0, 0, "^b", "r", "found", 2, 3);
        row("NUL bytes in text and pattern", std::string("a\0b\0c", 5), 0, 0, std::string("b\0c", 3), "",
            "found", 2, 5);
        // The length is given because a std::string made from the bare literal would end at the
        // first NUL. The dot has to match the NUL at 3.
        row("a regular expression over a NUL byte", std::string("a\0b\0c", 5), 0, 0, "b.c", "r", "found", 2,
            5);
        // The literal is in two parts because "a", "b" and "c" are hexadecimal digits and would be
        // read as part of the \xfe escape.
        row("around invalid UTF-8",
            "\xff\xfe"
            "abc\xff",
            0, 0, "ABC", "", "found", 2, 5);
        row("UTF-8 characters", "caf\xc3\xa9 caf\xc3\xa9", 0, 0, "\xc3\xa9", "", "found", 3, 5);
        row("an 8-bit document", "caf\xe9 caf\xe9", 0, 0, "\xe9", "", "found", 3, 4, false);
        // In Latin-1 \xc9 is the capital of \xe9, so with match case the byte at 0 is passed over.
        row("8-bit, match case", "\xc9t\xe9", 0, 0, "\xe9", "c", "found", 2, 3, false);
        // A pattern that does not compile.
        row("unmatched (", "abc", 0, 0, "a(b", "r", "invalid", 0, 0);
        // Wrapping is on, yet a pattern that does not compile must come back as invalid, not as a
        // text searched twice without a match.
        row("missing ]", "abc", 0, 0, "[ab", "rW", "invalid", 0, 0);
    }

    void findNext() {
        QFETCH(QByteArray, doc);
        QFETCH(bool, utf8);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QByteArray, pattern);
        QFETCH(QString, options);
        QFETCH(QString, outcome);
        QFETCH(int, start);
        QFETCH(int, end);
        Load(Str(doc), utf8, static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd));
        TextSearch search(*m_text);
        // The bytes of toLatin1() last until the end of this statement. That is enough, as Query
        // copies the options into the query and keeps no pointer to them.
        const FindResult result = search.FindNext(Query(Str(pattern), options.toLatin1().constData()));
        QCOMPARE(QString(OutcomeName(result.outcome)), outcome);
        const bool found = result.outcome == FindOutcome::Found || result.outcome == FindOutcome::Wrapped;
        const TextRange sel = Sel();
        if (found) {
            // The match returned and the selection in the model are checked separately, because a
            // find must both report the match and select it.
            QCOMPARE(int(result.match.start), start);
            QCOMPARE(int(result.match.end), end);
            QCOMPARE(int(sel.start), start);
            QCOMPARE(int(sel.end), end);
        } else {
            // The selection stays where it was.
            QCOMPARE(int(sel.start), selStart);
            QCOMPARE(int(sel.end), selEnd);
        }
        // This holds in both directions: an invalid pattern brings a reason, and every other
        // outcome leaves the error empty.
        QCOMPARE(result.outcome == FindOutcome::InvalidPattern, !result.error.empty());
        QCOMPARE(Buffer(), Str(doc));
    }

    // The engine's own reason comes with an invalid pattern.
    void invalidPatternReason_data() {
        AddModelColumn();
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("reason");
        for (Model model : kModels) {
            // Qt Test turns a plain literal streamed into a row into a QString, which is what the
            // reason column holds. The pattern column needs its QByteArray spelled out.
            NewRow(model, "unmatched (") << QByteArray("a(b") << "Unmatched (";
            NewRow(model, "unmatched )") << QByteArray("ab)") << "Unmatched )";
            NewRow(model, "missing ]") << QByteArray("[ab") << "Missing ]";
            NewRow(model, "empty closure") << QByteArray("*a") << "Empty closure";
        }
    }

    void invalidPatternReason() {
        QFETCH(QByteArray, pattern);
        QFETCH(QString, reason);
        // The text contains "ab)" literally, so an engine that fell back to a plain search for
        // that pattern would find it and fail the test.
        Load("abc ab)");
        TextSearch search(*m_text);
        const FindResult found = search.FindNext(Query(Str(pattern), "rW"));
        QCOMPARE(found.outcome, FindOutcome::InvalidPattern);
        QCOMPARE(QString::fromStdString(found.error), reason);
        const ReplaceAllResult all = search.ReplaceAll(Query(Str(pattern), "r"), "x");
        // The flag tells a pattern that cannot be used from a valid one with no match, since the
        // count is 0 for both.
        QVERIFY(all.invalidPattern);
        QCOMPARE(QString::fromStdString(all.error), reason);
        QCOMPARE(all.count, std::size_t(0));
        // Replace has no error of its own: the failure is reported through the find that follows,
        // in next.
        const ReplaceResult one = search.Replace(Query(Str(pattern), "r"), "x");
        QVERIFY(!one.replaced);
        QCOMPARE(one.next.outcome, FindOutcome::InvalidPattern);
        QCOMPARE(Buffer(), std::string("abc ab)"));
        // A valid pattern after it is found as any other: the reason does not stay behind.
        const FindResult next = search.FindNext(Query("b", "rW"));
        QCOMPARE(next.outcome, FindOutcome::Found);
        QVERIFY(next.error.empty());
    }

    // The positions at the end of a row refer to the text after the replacement. In the first row
    // the last "a" moves from 4 to 5, because "xy" is one byte longer than the "a" it replaces.
    void replace_data() {
        AddModelColumn();
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        auto row = [](const char* name, const std::string& doc, int s, int e, const std::string& pattern,
                      const char* options, const std::string& replacement, bool replaced,
                      const std::string& after, const char* outcome, int start, int end) {
            for (Model model : kModels)
                NewRow(model, name) << Bytes(doc) << s << e << Bytes(pattern) << QString(options)
                                    << Bytes(replacement) << replaced << Bytes(after) << QString(outcome)
                                    << start << end;
        };
        row("a selected match is replaced, the next selected", "a b a", 0, 1, "a", "", "xy", true, "xy b a",
            "found", 5, 6);
        row("a caret is no match: only finds", "a b a", 0, 0, "a", "", "xy", false, "a b a", "found", 0, 1);
        // The selection "ab" contains a match but is not one, so nothing is replaced. The search
        // then starts at its end, 2, and passes over the "b" at 1 to the one at 3.
        row("a selection that is not a match: only finds", "ab b", 0, 2, "b", "", "x", false, "ab b", "found",
            3, 4);
        row("the last match, then wrapped to the first", "a b a", 4, 5, "a", "W", "c", true, "a b c",
            "wrapped", 0, 1);
        row("the last match, no wrapping", "a b a", 4, 5, "a", "", "c", true, "a b c", "not found", 0, 0);
        row("whole word", "cat cats", 0, 3, "cat", "w", "dog", true, "dog cats", "not found", 0, 0);
        row("groups swapped", "name=value;", 0, 10, "(\\w+)=(\\w+)", "r", "\\2=\\1", true, "value=name;",
            "not found", 0, 0);
        row("the whole match as \\0", "ab", 0, 1, "a", "r", "[\\0]", true, "[a]b", "not found", 0, 0);
        row("bytes around kept", std::string("\r\0a\xff\r\n", 6), 2, 3, "a", "", "\xc3\xa9", true,
            std::string("\r\0\xc3\xa9\xff\r\n", 7), "not found", 0, 0);
        row("a replacement with a NUL byte", "a-a", 0, 1, "a", "W", std::string("\0", 1), true,
            std::string("\0-a", 3), "found", 2, 3);
        // The dash goes in at 0 and leaves the search at 1, before the "a". An empty match there
        // would be the same place again, so the next one is a character on, at 2.
        row("an empty match at the caret, then the next after a character", "ab", 0, 0, "x*", "r", "-", true,
            "-ab", "found", 2, 2);
        // After the insertion the search stands at 2 in "a-b". One character on is the end of the
        // text, where x* is not expected to match, so it wraps to 0.
        row("an empty selected match", "ab", 1, 1, "x*", "rW", "-", true, "a-b", "wrapped", 0, 0);
        row("backwards in the query: Replace goes forwards", "a b a", 0, 1, "a", "b", "c", true, "c b a",
            "found", 4, 5);
    }

    void replace() {
        QFETCH(QByteArray, doc);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QByteArray, pattern);
        QFETCH(QString, options);
        QFETCH(QByteArray, replacement);
        QFETCH(bool, replaced);
        QFETCH(QByteArray, after);
        QFETCH(QString, outcome);
        QFETCH(int, start);
        QFETCH(int, end);
        Load(Str(doc), true, static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd));
        TextSearch search(*m_text);
        const ReplaceResult result =
            search.Replace(Query(Str(pattern), options.toLatin1().constData()), Str(replacement));
        QCOMPARE(result.replaced, replaced);
        QCOMPARE(Bytes(Buffer()), after);
        QCOMPARE(QString(OutcomeName(result.next.outcome)), outcome);
        // In the other outcomes the row's start and end are fillers, so the selection is not
        // compared.
        if (result.next.outcome == FindOutcome::Found || result.next.outcome == FindOutcome::Wrapped) {
            QCOMPARE(int(Sel().start), start);
            QCOMPARE(int(Sel().end), end);
        }
        if (replaced) {
            // One undo step takes the replacement back.
            m_text->Undo();
            QCOMPARE(Bytes(Buffer()), doc);
        }
    }

    // Each row gives the whole buffer after the replacement and the number of matches replaced.
    // The matches are those of the text as loaded: replaced bytes are neither searched again nor
    // seen by anchors such as ^ and \<.
    void replaceAll_data() {
        AddModelColumn();
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("count");
        auto row = [](const char* name, const std::string& doc, const std::string& pattern,
                      const char* options, const std::string& replacement, const std::string& after,
                      int count, bool utf8 = true) {
            for (Model model : kModels)
                NewRow(model, name) << Bytes(doc) << utf8 << Bytes(pattern) << QString(options)
                                    << Bytes(replacement) << Bytes(after) << count;
        };
        // The literal is split so that the last "a" is not read as part of the \xa9 escape. It
        // spells out 15 bytes; the length of 16 also takes in its closing NUL, so the text ends in
        // one, as do the expected texts of 24 and 16 bytes below.
        const std::string mixed(
            "a\r\nb\rA\0a\xff\xfe\nc\xc3\xa9"
            "a",
            16);
        row("CRLF, lone CR, NUL, invalid UTF-8 kept", mixed, "a", "", "<A>",
            std::string("<A>\r\nb\r<A>\0<A>\xff\xfe\nc\xc3\xa9<A>", 24), 4);
        row("match case", mixed, "a", "c", "_", std::string("_\r\nb\rA\0_\xff\xfe\nc\xc3\xa9_", 16), 3);
        row("whole word", "cat concat cat.", "cat", "w", "dog", "dog concat dog.", 2);
        row("nothing found", mixed, "zz", "", "y", mixed, 0);
        // Each "a" becomes two. Searching the inserted bytes again would go on without end, so the
        // count stays 3.
        row("a longer replacement is not searched again", "aaa", "a", "", "aa", "aaaaaa", 3);
        row("an empty replacement", "a,b,,c", ",", "", "", "abc", 3);
        row("^ at every line start", "l1\r\nl2\rl3\nl4", "^", "r", "> ", "> l1\r\n> l2\r> l3\n> l4", 4);
        // The break at the end starts one more line, and ^ matches on it although it is empty: the
        // second # lands at the end of the text.
        row("^ on an empty last line", "l1\r\n", "^", "r", "#", "#l1\r\n#", 2);
        row("$ at every line end", "a\r\nb", "$", "r", ";", "a;\r\nb;", 2);
        row("x* between characters", "ab", "x*", "r", "-", "-a-b", 2);
        // The run "xx" is one match and the empty place before "a" a second, which gives two
        // dashes. None is added at the end of the text.
        row("x* after a run of x", "xxa", "x*", "r", "-", "--a", 2);
        // After "ab" is replaced, "cd" follows. It does not start a word in the loaded text, so it
        // is kept and the next match is "ef".
        row("word starts as in the text before replacing", "abcd efgh", "\\<\\w\\w", "r", "X", "Xcd Xgh", 2);
        // Removing the first "a" brings the second to the start of the line. It did not stand
        // there in the loaded text, so it stays and the count is 1.
        row("^ as in the text before replacing", "aab", "^a", "r", "", "ab", 1);
        // Match case is off, so <B> is matched as well. Group 1 is empty for an opening tag and
        // "/" for a closing one, so one replacement serves both.
        row("groups", "<B>x</B> <b>y</b>", "<(/?)b>", "r", "<\\1strong>",
            "<strong>x</strong> <strong>y</strong>", 4);
        row("escapes in a regular expression's replacement", "a,b", ",", "r", "\\t\\\\\\q\\", "a\t\\\\q\\b",
            1);
        row("a plain replacement is literal", "a,b", ",", "", "\\t\\1", "a\\t\\1b", 1);
        // The group takes part in the match but holds no bytes, so \1 inserts nothing between the
        // brackets.
        row("an empty group", "ab", "a(x*)b", "r", "[\\1]", "[]", 1);
        row("8-bit document", "\xe9t\xe9", "\xe9", "c", "e", "ete", 2, false);
        row("UTF-8 characters", "\xc3\xa9t\xc3\xa9", "\xc3\xa9", "", "e", "ete", 2);
    }

    void replaceAll() {
        QFETCH(QByteArray, doc);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, pattern);
        QFETCH(QString, options);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, after);
        QFETCH(int, count);
        // The caret is placed at 1 so that the rows with a match at 0 show that Replace All covers
        // the whole text and not just what follows the caret.
        Load(Str(doc), utf8, 1, 1);
        TextSearch search(*m_text);
        const ReplaceAllResult result =
            search.ReplaceAll(Query(Str(pattern), options.toLatin1().constData()), Str(replacement));
        QVERIFY(!result.invalidPattern);
        QCOMPARE(int(result.count), count);
        QCOMPARE(Bytes(Buffer()), after);
        // With no match the text must not be touched at all: an unmodified document stays
        // unmodified and gets no empty undo step.
        QCOMPARE(m_text->IsModified(), count > 0);
        // All of it is one undo step, back to the loaded text with nothing left to undo.
        QCOMPARE(m_text->CanUndo(), count > 0);
        if (count > 0) {
            m_text->Undo();
            QCOMPARE(Bytes(Buffer()), doc);
            QVERIFY(!m_text->CanUndo());
            // Back at the loaded text, the document is still modified: an undo is a change too.
            QVERIFY(m_text->IsModified());
        }
    }

    // More than a thousand matches on one line: Find Previous still finds the one right before the
    // caret, and Find Next walks them one by one.
    void manyMatchesOnOneLine_data() { OneRowPerModel(); }
    // The caret is put in the middle of the run, with matches on both sides, so a search that gave
    // up after a fixed number of matches from the line start would return the wrong one.
    void manyMatchesOnOneLine() {
        Load(std::string(3000, 'x'), true, 3000, 3000);
        TextSearch search(*m_text);
        for (const char* options : {"b", "rb"}) {
            m_text->SetSelection(2500, 2500, true);
            FindResult found = search.FindNext(Query("x", options));
            QCOMPARE(found.outcome, FindOutcome::Found);
            QCOMPARE(int(found.match.start), 2499);
            // The find before it selected 2499 to 2500. Going backwards, the next match must end
            // by the start of that selection, which gives 2498.
            found = search.FindNext(Query("x", options));
            QCOMPARE(int(found.match.start), 2498);
        }
        m_text->SetSelection(1500, 1500, true);
        QCOMPARE(int(search.FindNext(Query("x", "r")).match.start), 1500);
        // The first find selected 1500 to 1501 and this one goes on from its end, so neighbouring
        // matches are neither skipped nor repeated.
        QCOMPARE(int(search.FindNext(Query("x", "r")).match.start), 1501);
    }

    // A single line of a megabyte: the regular expression neither overflows the stack nor takes
    // long, forwards, backwards and replacing all. (The C++11 engine crashes here.)
    void longLine_data() { OneRowPerModel(); }
    void longLine() {
        const std::string line = LongLine(std::size_t{1} << 20);
        Load(line, true, 0, 0);
        TextSearch search(*m_text);
        FindResult found = search.FindNext(Query("a.*b", "r"));
        QCOMPARE(found.outcome, FindOutcome::Found);
        // Greedy: from the first "a" to the last "b" of the line.
        QCOMPARE(found.match.start, line.find('a'));
        // The end of a match is the position after its last byte, hence the + 1.
        QCOMPARE(found.match.end, line.rfind('b') + 1);
        m_text->SetSelection(line.size(), line.size(), true);
        found = search.FindNext(Query("<sp.n>", "rb"));
        QCOMPARE(found.outcome, FindOutcome::Found);
        QCOMPARE(found.match.start, line.rfind("<span>"));
        // One "a" with no "b" after it anywhere on the line.
        Load(std::string(std::size_t{1} << 20, 'x') + "a", true, 0, 0);
        // Both the search from the caret and the wrapped one have to read the whole megabyte
        // before they can say that nothing matches.
        QCOMPARE(search.FindNext(Query("a.*b", "rW")).outcome, FindOutcome::NotFound);

        Load(line, true, 0, 0);
        const ReplaceAllResult all = search.ReplaceAll(Query("<(/?)span>", "r"), "<\\1b>");
        std::string expected;
        std::size_t count = 0, from = 0;
        // Builds the expected text without the search under test. "span>" occurs in the opening
        // and the closing tag; the bytes before it are copied, "b" is added, and going on at + 4
        // keeps the ">". So "</span>" becomes "</b>", with two replacements for each piece of the
        // line.
        for (std::size_t at; (at = line.find("span>", from)) != std::string::npos; from = at + 4, ++count)
            expected.append(line, from, at - from).append("b");
        expected.append(line, from);
        QCOMPARE(all.count, count);
        QVERIFY(Buffer() == expected);
    }

    // A match far inside a long wrapped line is scrolled into view.
    void scrollsIntoWrappedLine() {
        // This test needs a window of known size on the screen, so it makes its own edit control
        // and does not call Load. m_text stays null here, and Buffer and Sel must not be used.
        QWidget window;
        window.resize(400, 300);
        QsciScintilla* edit = CreateEditControl(&window);
        edit->setGeometry(0, 0, 400, 300);
        ScintillaTextModel text(*edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::string line = LongLine(200000);
        // 150000 is 3000 pieces of 50 bytes, so this overwrites the "<div c" that opens a piece.
        // Six bytes replace six, and the line keeps its length. Nothing else in it is in capitals,
        // so the search with match case has one place to find.
        line.replace(150000, 6, "TARGET");
        text.LoadText(line);
        // Runs the event loop for a moment, since the control wraps and paints in response to
        // events. The wait after the search does the same for the scrolling, before any
        // coordinates are read.
        QTest::qWait(20);
        TextSearch search(text);
        const FindResult found = search.FindNext(Query("TARGET", "c"));
        QCOMPARE(found.outcome, FindOutcome::Found);
        QCOMPARE(int(found.match.start), 150000);
        QTest::qWait(20);
        // The position is the second argument of this message and the first is unused. The ul and
        // l suffixes pick the SendScintilla overload that takes two numbers.
        const long y = edit->SendScintilla(SB::SCI_POINTYFROMPOSITION, 0ul, 150000l);
        const long x = edit->SendScintilla(SB::SCI_POINTXFROMPOSITION, 0ul, 150000l);
        const int lineHeight = int(edit->SendScintilla(SB::SCI_TEXTHEIGHT, 0ul));
        // Scintilla counts display lines here. The text is a single line, so a value above 0 means
        // that the view has moved down within its wrapped parts.
        QVERIFY2(edit->SendScintilla(SB::SCI_GETFIRSTVISIBLELINE) > 0, "the view did not scroll");
        // The point is the top of the character, so the line height is added to require that the
        // whole row of text is visible, not just its upper edge.
        QVERIFY2(y >= 0 && y + lineHeight <= edit->viewport()->height(), qPrintable(QString::number(y)));
        QVERIFY2(x >= 0 && x < edit->viewport()->width(), qPrintable(QString::number(x)));
    }
};

// The control is a widget and needs the QApplication that this macro creates. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TextSearchTest)
#include "TextSearchTest.moc"
