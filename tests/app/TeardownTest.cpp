// Tests of the end of the application object while document windows are still open.
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class TeardownTest : public QObject {
    Q_OBJECT
private slots:
    // File > Exit with unmodified documents open closes everything; the application object then ends
    // as it does when the event loop has returned.
    void applicationEndsAfterExit() {
        auto app = StartApp();
        QVERIFY(app);
        QVERIFY(app->MainFrame()->RunCommand(ID_FILE_NEW));
        QVERIFY(app->MainFrame()->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(app->MainFrame()->RunCommand(ID_APP_EXIT));
        QVERIFY(!app->MainFrame()->isVisible());
        app.reset();
        Settle();
    }

    // The main window and the document windows end with the application object, with no question
    // asked and nothing touched that has already gone.
    void applicationEndsWithDocumentWindowsOpen() {
        auto app = StartApp();
        QVERIFY(app);
        QVERIFY(app->MainFrame()->RunCommand(ID_FILE_NEW));
        QVERIFY(app->MainFrame()->RunCommand(ID_FILE_NEW));
        QVERIFY(app->MainFrame()->RunCommand(ID_BOLD));
        Settle();
        QCOMPARE(app->Documents().Windows().size(), size_t(2));
        app.reset();
        Settle();
    }
};

QTEST_MAIN(TeardownTest)
#include "TeardownTest.moc"
