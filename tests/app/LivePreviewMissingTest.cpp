// Tests of View > Live Preview where the browser engine's module cannot be loaded: the program runs
// on, and the command says why.
#include <QMessageBox>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class LivePreviewMissingTest : public AppTestCase {
    Q_OBJECT
public:
    LivePreviewMissingTest() : AppTestCase(1) {}

private slots:
    // The test runs with ORVANE_PREVIEW_PLUGIN naming no file; each try says so again, from
    // either command (Scroll Preview to Caret shows the pane first).
    void commandSaysWhyAndShowsNothing() {
        MessageBoxes boxes;
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(m_frame->RunCommand(attempt < 2 ? ID_VIEW_LIVE_PREVIEW : ID_VIEW_PREVIEW_CARET));
            QTRY_COMPARE(boxes.texts.size(), attempt + 1);
            QVERIFY(boxes.texts.back().startsWith("The live preview cannot be shown: its browser engine"));
            QVERIFY(boxes.texts.back().contains(qEnvironmentVariable("ORVANE_PREVIEW_PLUGIN")));
            QVERIFY(!m_frame->LivePreviewPane().IsShown());
            QVERIFY(!m_frame->Route().Query(ID_VIEW_LIVE_PREVIEW).checked);
        }
        // The rest of the program goes on as before.
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(2));
    }
};

QTEST_MAIN(LivePreviewMissingTest)
#include "LivePreviewMissingTest.moc"
