// Searches of the real edit control wherever the gap of its buffer lies: Find Next from every
// caret position, forwards and backwards with wrapping, plain text (any case, match case, whole
// word) and regular expressions, in UTF-8 with invalid bytes and in 8-bit text, each compared with
// the same search of the model in memory.
#include <Qsci/qsciscintilla.h>

#include <QtTest>
#include <string>

#include "editor/TextSearch.h"
#include "tests/support/qt/BothModels.h"

using namespace orvane;
using namespace orvane::test;
using SB = QsciScintillaBase;

namespace {

// Runs the same searches in two text models, the Scintilla control and the model in memory, and
// stops a text's run at the first result that differs. Both models load the same bytes; then, for
// each gap offset in the control, each query runs from each caret offset in both directions. No
// expected positions are written down: the model in memory supplies them, so a change to its
// search moves what this test demands.
struct Text {
    const char* name;
    std::string bytes;
    // Picks the encoding set before the load: UTF-8 when true, Latin1 when false.
    bool utf8;
};

const Text kTexts[] = {
    {"markup", "The the_ theme,\r\nTHE the.\rthe\n<B>x</B> <b>y</b>", true},
    {"utf-8", "caf\xC3\xA9 \xC3\xA9\r\n\xE2\x82\xAC\xE2\x82\xAC x\xC3\xA9\x80 \xC3\xA9t", true},
    {"8-bit", "caf\xE9 CAF\xC9\r\n\xE9t\xE9 e", false},
};

struct Query {
    const char* pattern;
    const char* options;  // c match case, w whole word, r regular expression
};

// Two patterns are single bytes on purpose. \xA9 is the second byte of a UTF-8 é, so it asks about
// a match inside a character; \xE9 is é in Latin1 but an incomplete sequence in UTF-8.
const Query kQueries[] = {
    {"the", ""},        {"the", "c"},     {"the", "w"},       {"\xC3\xA9", ""}, {"\xA9", "c"},
    {"\xE9", ""},       {"<(/?)b>", "r"}, {"th[a-z]", "rc"},  {"the$", "r"},    {"^the", "r"},
    {"\\<the\\>", "r"}, {"t+he", "r"},    {"x\xC3\xA9", "r"}, {"e\\.", "r"},    {"caf.", "r"},
};

// Moves the gap of the control's buffer to pos, leaving the text as it is.
void PutGapAt(QsciScintilla& edit, std::size_t pos) {
    // With undo collection off, the insertion and deletion below leave no steps in the undo
    // history.
    edit.SendScintilla(SB::SCI_SETUNDOCOLLECTION, 0ul);
    // An edit brings the gap to where it happens. For pos 5 the inserted byte leaves the gap at 6,
    // and deleting that byte brings it back to 5.
    edit.SendScintilla(SB::SCI_INSERTTEXT, static_cast<unsigned long>(pos), "x");
    edit.SendScintilla(SB::SCI_DELETERANGE, static_cast<unsigned long>(pos), 1l);
    edit.SendScintilla(SB::SCI_SETUNDOCOLLECTION, 1ul);
}

// Serves as both the comparison and the failure text, so two results agree when outcome, start and
// end agree.
std::string Describe(const FindResult& result) {
    return std::to_string(static_cast<int>(result.outcome)) + " " + std::to_string(result.match.start) +
           ".." + std::to_string(result.match.end);
}

}  // namespace

class GapSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatTheModelInMemoryFinds_data() {
        QTest::addColumn<int>("text");
        // The row carries only an index into kTexts, so Text need not be known to Qt's meta-type
        // system.
        for (std::size_t i = 0; i < std::size(kTexts); ++i) QTest::addRow("%s", kTexts[i].name) << int(i);
    }

    void findsWhatTheModelInMemoryFinds() {
        QFETCH(int, text);
        const Text& t = kTexts[text];
        BothModels models;
        TextModel& control = models.Of(Model::Scintilla);
        TextModel& memory = models.Of(Model::Memory);
        for (TextModel* model : {&control, &memory}) {
            model->SetEncoding(t.utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1);
            model->LoadText(t.bytes);
        }
        TextSearch inControl(control), inMemory(memory);
        const std::size_t size = t.bytes.size();
        // The gap may also lie after the last byte, hence <=. The 8-bit text has 16 bytes: 17
        // gaps, 15 queries, 2 directions and 17 carets make 8670 searches in each model.
        for (std::size_t gap = 0; gap <= size; ++gap) {
            PutGapAt(models.Edit(), gap);
            // Without this check the loop could pass while the gap stayed in one place.
            QCOMPARE(static_cast<std::size_t>(models.Edit().SendScintilla(SB::SCI_GETGAPPOSITION)), gap);
            QVERIFY(control.GetText() == t.bytes);
            for (const Query& q : kQueries)
                for (const bool backwards : {false, true})
                    for (std::size_t caret = 0; caret <= size; ++caret) {
                        SearchQuery query;
                        query.pattern = q.pattern;
                        const std::string options = q.options;
                        query.matchCase = options.find('c') != std::string::npos;
                        query.wholeWord = options.find('w') != std::string::npos;
                        query.regularExpression = options.find('r') != std::string::npos;
                        query.backwards = backwards;
                        // Set before each search, so that no selection left by the one before
                        // decides where this one starts.
                        control.SetSelection(caret, caret, true);
                        memory.SetSelection(caret, caret, true);
                        const FindResult found = inControl.FindNext(query);
                        const FindResult expected = inMemory.FindNext(query);
                        // QFAIL returns from the slot, so one difference ends this text's row; the
                        // other rows still run.
                        if (Describe(found) != Describe(expected))
                            QFAIL(qPrintable(QString("\"%1\" (%2%3) from %4, gap at %5: %6, expected %7")
                                                 .arg(QString::fromLatin1(q.pattern), q.options,
                                                      backwards ? " backwards" : "")
                                                 .arg(caret)
                                                 .arg(gap)
                                                 .arg(QString::fromStdString(Describe(found)),
                                                      QString::fromStdString(Describe(expected)))));
                    }
        }
    }
};

QTEST_MAIN(GapSearchTest)
#include "GapSearchTest.moc"
