// Tests of Document > Check Document, Next Problem and Previous Problem in the real program: the
// list of problems, the caret on a problem, the margin's markers, Check as I type, and results of a
// text that changed meanwhile or of a window that closed meanwhile.
#include <Qsci/qsciscintilla.h>

#include <QDateTime>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "app/qt/ProblemList.h"
#include "editor/qt/ProblemMarkers.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Line 6: a bad entity (warning); line 7: an unknown element (an error, and two warnings for its
// tags); line 8: a missing alt.
const QByteArray kPage =
    "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head><title>t</title></head>\r\n<body>\r\n<p>ok</p>\r\n"
    "<p>a &nosuch; b</p>\r\n<xyz>q</xyz>\r\n<p><img src=\"a.png\"></p>\r\n</body>\r\n</html>\r\n";
const QByteArray kCleanPage =
    "<!DOCTYPE html>\n<html "
    "lang=\"en\">\n<head><title>t</title></head>\n<body>\n<p>ok</p>\n</body>\n</html>\n";

struct Row {
    QString line, column, kind;
};

}  // namespace

class CheckTest : public AppTestCase {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QTreeView* List() { return m_frame->Problems().View(); }

    // Runs Check Document and waits for its result.
    bool CheckActive() {
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        if (!window || !m_frame->RunCommand(ID_DOC_CHECK)) return false;
        QSignalSpy done(&window->Problems(), &ProblemMarkers::checked);
        return done.wait(10000) && !window->Problems().Checking();
    }

    QList<Row> Rows() {
        QList<Row> rows;
        QAbstractItemModel* model = List()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << Row{model->index(r, 0).data().toString(), model->index(r, 1).data().toString(),
                        model->index(r, 2).data().toString()};
        return rows;
    }

    static bool Marked(DocumentWindow& window, int line, int marker) {
        return EditControlOf(window).markersAtLine(line) & (1 << marker);
    }

    bool Enabled(CommandId id) { return m_frame->Route().Query(id).enabled; }

private slots:
    // Hidden until asked for; then every problem with its line, column and kind, in the order of
    // the text, the outcome in the message pane, the lines marked. The document and its file are
    // left as they were.
    void checkListsEveryProblemAndMarksItsLine() {
        const QString path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, kPage);
        QVERIFY(window);
        const QDateTime written = QFileInfo(path).lastModified();
        QVERIFY(!m_frame->Problems().Dock() || !m_frame->Problems().Dock()->isVisible());
        QVERIFY(!Enabled(ID_DOC_NEXT_PROBLEM));
        QVERIFY(!Enabled(ID_DOC_PREVIOUS_PROBLEM));
        QCOMPARE(EditControlOf(*window).marginWidth(ProblemMarkers::kMargin), 0);

        QVERIFY(CheckActive());
        QVERIFY(m_frame->Problems().Dock()->isVisible());
        const QList<Row> rows = Rows();
        QStringList places;
        for (const Row& row : rows) places << row.line + ":" + row.column + " " + row.kind;
        QCOMPARE(places,
                 QStringList({"6:6 Warning", "7:1 Error", "7:1 Warning", "7:7 Warning", "8:4 Warning"}));
        QVERIFY(List()->model()->index(0, 3).data().toString().contains("&nosuch"));
        QVERIFY(List()->model()->index(4, 3).data().toString().contains("alt"));
        QCOMPARE(m_frame->MessagePane().text(), QString("Problems found: 1 error(s), 4 warning(s)"));

        QVERIFY(EditControlOf(*window).marginWidth(ProblemMarkers::kMargin) > 0);
        QVERIFY(Marked(*window, 5, ProblemMarkers::kWarningMarker));
        QVERIFY(Marked(*window, 6, ProblemMarkers::kErrorMarker));
        QVERIFY(!Marked(*window, 6, ProblemMarkers::kWarningMarker));
        QVERIFY(Marked(*window, 7, ProblemMarkers::kWarningMarker));
        for (int line : {0, 4, 8}) QCOMPARE(EditControlOf(*window).markersAtLine(line), 0u);
        QVERIFY(Enabled(ID_DOC_NEXT_PROBLEM));

        QCOMPARE(QByteArray::fromStdString(window->View().GetTextModel().GetText()), kPage);
        QVERIFY(!window->Document().IsModified());
        QCOMPARE(ReadAll(path), kPage);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"page.htm"});
    }

    void aCleanPageHasNoProblem() {
        QVERIFY(OpenWithBytes(*m_app, m_dir.filePath("clean.htm"), kCleanPage));
        QVERIFY(CheckActive());
        QCOMPARE(List()->model()->rowCount(), 0);
        QCOMPARE(m_frame->MessagePane().text(), QString("No problems found"));
        QCOMPARE(EditControlOf(*m_frame->ActiveDocumentWindow()).marginWidth(ProblemMarkers::kMargin), 0);
        QVERIFY(!Enabled(ID_DOC_NEXT_PROBLEM));
        QVERIFY(Enabled(ID_DOC_CHECK));
    }

    void checkIsGreyedWithoutADocument() {
        QVERIFY(!Enabled(ID_DOC_CHECK));
        QVERIFY(!Enabled(ID_DOC_NEXT_PROBLEM));
    }

    // Enter or a double click on an entry puts the caret on the problem's byte, in the text.
    void activatingAnEntryPutsTheCaretThere_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Enter") << true;
        QTest::newRow("double click") << false;
    }
    void activatingAnEntryPutsTheCaretThere() {
        QFETCH(bool, enter);
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(window);
        QVERIFY(CheckActive());
        QTreeView* list = List();
        const QModelIndex entry = list->model()->index(4, 0);
        list->setFocus();
        list->setCurrentIndex(entry);
        if (enter) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QRect rect = list->visualRect(entry);
            // A double click as a window system delivers it: a click, then the second press.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        }
        Settle();
        QCOMPARE(window->View().GetTextModel().CaretPosition(), std::size_t(kPage.indexOf("<img")));
        QVERIFY(EditControlOf(*window).hasFocus());
    }

    // F8 and Shift+F8 step through the problems from the caret and go round at the ends, saying so.
    void nextAndPreviousProblemGoRound() {
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(window);
        QVERIFY(CheckActive());
        TextModel& text = window->View().GetTextModel();
        // Two problems on one byte are two steps.
        const std::size_t places[] = {
            std::size_t(kPage.indexOf("&nosuch")), std::size_t(kPage.indexOf("<xyz>")),
            std::size_t(kPage.indexOf("<xyz>")), std::size_t(kPage.indexOf("</xyz>")),
            std::size_t(kPage.indexOf("<img"))};
        QsciScintilla& edit = EditControlOf(*window);
        edit.setFocus();
        text.SetSelection(0, 0, true);
        for (std::size_t place : places) {
            QTest::keyClick(&edit, Qt::Key_F8);
            QCOMPARE(text.CaretPosition(), place);
        }
        QVERIFY(m_frame->MessagePane().text().startsWith("Ln 8, Col 4: "));
        QTest::keyClick(&edit, Qt::Key_F8);
        QCOMPARE(text.CaretPosition(), places[0]);
        QVERIFY(m_frame->MessagePane().text().startsWith(
            "Past the last problem, back to the first: Ln 6, Col 6"));
        QTest::keyClick(&edit, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(text.CaretPosition(), places[4]);
        QVERIFY(m_frame->MessagePane().text().startsWith("Before the first problem, on to the last: Ln 8"));
        for (int row : {3, 2, 1}) {
            QTest::keyClick(&edit, Qt::Key_F8, Qt::ShiftModifier);
            QCOMPARE(text.CaretPosition(), places[row]);
            QCOMPARE(List()->currentIndex().row(), row);
        }
        // From a caret between two problems.
        text.SetSelection(places[3] + 2, places[3] + 2, true);
        QVERIFY(m_frame->RunCommand(ID_DOC_PREVIOUS_PROBLEM));
        QCOMPARE(text.CaretPosition(), places[3]);
    }

    // An edit moves the problems after it with the text: their lines, columns, markers and bytes.
    void problemsMoveWithTheText() {
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(window);
        QVERIFY(CheckActive());
        TextModel& text = window->View().GetTextModel();
        const QByteArray inserted = "<p>new</p>\r\n";
        text.ReplaceRange(std::size_t(kPage.indexOf("<p>ok")), std::size_t(kPage.indexOf("<p>ok")),
                          inserted.toStdString());
        text.ReplaceRange(std::size_t(kPage.indexOf("<xyz>")) + inserted.size(),
                          std::size_t(kPage.indexOf("<xyz>")) + inserted.size(), "\t");
        Settle();
        const QList<Row> rows = Rows();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].line + ":" + rows[0].column, QString("7:6"));
        QCOMPARE(rows[1].line + ":" + rows[1].column, QString("8:9"));  // after the tab
        QVERIFY(Marked(*window, 6, ProblemMarkers::kWarningMarker));
        QVERIFY(Marked(*window, 7, ProblemMarkers::kErrorMarker));
        QVERIFY(!Marked(*window, 5, ProblemMarkers::kWarningMarker));
        text.SetSelection(0, 0, true);
        QVERIFY(m_frame->RunCommand(ID_DOC_NEXT_PROBLEM));
        QVERIFY(m_frame->RunCommand(ID_DOC_NEXT_PROBLEM));
        QCOMPARE(text.CaretPosition(), std::size_t(kPage.indexOf("<xyz>")) + inserted.size() + 1);
    }

    // The list follows the active window; each keeps its own results.
    void eachWindowKeepsItsOwnProblems() {
        DocumentWindow* first = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(first);
        QVERIFY(CheckActive());
        DocumentWindow* second =
            OpenWithBytes(*m_app, m_dir.filePath("clean.htm"), kPage.left(kPage.indexOf("<xyz>")));
        QVERIFY(second);
        QCOMPARE(m_frame->ActiveDocumentWindow(), second);
        QCOMPARE(List()->model()->rowCount(), 0);
        QVERIFY(!Enabled(ID_DOC_NEXT_PROBLEM));
        QVERIFY(CheckActive());
        QVERIFY(List()->model()->rowCount() > 0);
        const int secondRows = List()->model()->rowCount();
        m_frame->MdiArea().setActiveSubWindow(first);
        Settle();
        QCOMPARE(List()->model()->rowCount(), 5);
        m_frame->MdiArea().setActiveSubWindow(second);
        Settle();
        QCOMPARE(List()->model()->rowCount(), secondRows);
    }

    // An 8-bit document's problems land on their bytes.
    void anEightBitDocumentsProblemsLandOnTheirBytes() {
        const QByteArray page =
            "<!DOCTYPE html>\r\n<html lang=\"fr\"><head><title>caf\xe9</title></head><body>\r\n"
            "<p>\xe9t\xe9 &nosuch;</p></body></html>\r\n";
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("latin.htm"), page);
        QVERIFY(window);
        QCOMPARE(window->Encoding(), TextEncoding::Latin1);
        QVERIFY(CheckActive());
        QCOMPARE(Rows().size(), 1);
        QCOMPARE(Rows()[0].line + ":" + Rows()[0].column, QString("3:8"));
        QVERIFY(m_frame->RunCommand(ID_DOC_NEXT_PROBLEM));
        QCOMPARE(window->View().GetTextModel().CaretPosition(), std::size_t(page.indexOf("&nosuch")));
    }

    // A result for text that has changed since it was read is dropped; the check asked for is
    // run again on the text as it is.
    void aResultForChangedTextIsDropped() {
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(window);
        ProblemMarkers& problems = window->Problems();
        QSignalSpy applied(&problems, &ProblemMarkers::checked);
        QVERIFY(m_frame->RunCommand(ID_DOC_CHECK));
        // Before the worker's result can arrive: it arrives through the event loop.
        window->View().GetTextModel().LoadText(kCleanPage.toStdString());
        QVERIFY(applied.wait(10000));
        QTRY_VERIFY(!problems.Checking());
        QCOMPARE(applied.size(), 1);
        QVERIFY(problems.Problems().empty());
        QCOMPARE(m_frame->MessagePane().text(), QString("No problems found"));
    }

    // Check as I type: a pause in the typing checks the text; off, typing checks nothing.
    void checkAsYouTypeChecksAfterAPause_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void checkAsYouTypeChecksAfterAPause() {
        QFETCH(bool, on);
        m_app->GetSettings().SetValue(settings::kCheckAsYouType, on ? 1 : 0);
        DocumentWindow* window = OpenWithBytes(*m_app, m_dir.filePath("clean.htm"), kCleanPage);
        QVERIFY(window);
        QsciScintilla& edit = EditControlOf(*window);
        edit.setFocus();
        TextModel& text = window->View().GetTextModel();
        const std::size_t at = std::size_t(kCleanPage.indexOf("</body>"));
        text.SetSelection(at, at, true);
        QTest::keyClicks(&edit, "<b>x</i>");
        QSignalSpy checked(&window->Problems(), &ProblemMarkers::checked);
        if (on) {
            QVERIFY(checked.wait(10000));
            QCOMPARE(checked.at(0).at(0).toBool(), false);
            QVERIFY(!window->Problems().Problems().empty());
            QVERIFY(edit.markersAtLine(5) != 0);
            QVERIFY(Enabled(ID_DOC_NEXT_PROBLEM));
        } else {
            QVERIFY(!checked.wait(3 * ProblemMarkers::kTypingPauseMs));
            QVERIFY(!window->Problems().HasResult());
        }
        // The list is not brought up by the checks as you type.
        QVERIFY(!m_frame->Problems().Dock() || !m_frame->Problems().Dock()->isVisible());
        QCOMPARE(QByteArray::fromStdString(text.GetText()),
                 kCleanPage.left(int(at)) + "<b>x</i>" + kCleanPage.mid(int(at)));
    }

    // A window that closes while its check runs gets no result; the next check still works.
    void closingAWindowWithACheckRunning() {
        QByteArray big = kPage.left(kPage.indexOf("</body>"));
        while (big.size() < 4 * 1024 * 1024)
            big += "<p>a &nosuch; <img src=\"b.png\"> <b><i>x</b></i></p>\r\n";
        DocumentWindow* doomed = OpenWithBytes(*m_app, m_dir.filePath("big.htm"), big);
        QVERIFY(doomed);
        QVERIFY(m_frame->RunCommand(ID_DOC_CHECK));
        QPointer<DocumentWindow> gone = doomed;
        doomed->CloseNow();
        Settle();
        QVERIFY(!gone);
        DocumentWindow* next = OpenWithBytes(*m_app, m_dir.filePath("page.htm"), kPage);
        QVERIFY(next);
        // The checks take turns: this result comes after the closed window's check has ended.
        QVERIFY(CheckActive());
        QCOMPARE(List()->model()->rowCount(), 5);
    }
};

QTEST_MAIN(CheckTest)
#include "CheckTest.moc"
