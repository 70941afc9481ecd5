// The X primary selection is the user's: inserting snippets and placing the caret leave it alone.
// Needs a real X server (run under Xvfb): the offscreen platform has no primary selection.
#include <QClipboard>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class PrimarySelectionTest : public AppTestCase {
    Q_OBJECT
private slots:
    void snippetsLeaveThePrimarySelectionAlone() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) QSKIP("this platform has no primary selection");
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        ActiveText(*m_frame).LoadText("some words here\r\nand more\r\n");
        clipboard->setText("chosen elsewhere", QClipboard::Selection);
        Settle();

        ActiveText(*m_frame).SetSelection(5, 5, true);
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        ActiveText(*m_frame).SetSelection(20, 20, false);
        QVERIFY(m_frame->RunCommand(ID_CENTER));
        Settle();

        QCOMPARE(clipboard->text(QClipboard::Selection), QString("chosen elsewhere"));
    }
};

QTEST_MAIN(PrimarySelectionTest)
#include "PrimarySelectionTest.moc"
