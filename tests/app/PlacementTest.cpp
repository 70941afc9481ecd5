// Tests of the main window's placement in the real program: applied at start-up from the profile
// (stored state, start-up show command, refused texts), and written on every close request, before
// any question about unsaved documents; a stored rectangle held to the screen.
#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/WindowPlacement.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

Q_DECLARE_METATYPE(Qt::WindowStates)

namespace {

// The stored value of the placement, or empty.
QByteArray StoredPlacement(const QString& ini) {
    for (const QByteArray& line : ReadAll(ini).split('\n'))
        if (line.startsWith("WindowPosition=")) return line.mid(15).trimmed();
    return {};
}

// The text a close of this window is expected to store.
QByteArray Expected(int flags, int showCmd, const QRect& normal) {
    return QString("%1,%2,-1,-1,-1,-1,%3,%4,%5,%6")
        .arg(flags)
        .arg(showCmd)
        .arg(normal.left())
        .arg(normal.top())
        .arg(normal.left() + normal.width())
        .arg(normal.top() + normal.height())
        .toLatin1();
}

const QRect kStored(40, 30, 800, 600);  // "...,40,30,840,630"

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath("placement.ini");
        QFile::remove(m_ini);
        qputenv("ORVANE_INI", QFile::encodeName(m_ini));
    }
    void cleanup() {
        if (m_app) {
            m_app->Documents().CloseAllDocuments();
            m_app.reset();
        }
        Settle();
    }

    void appliedAtStartUp_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("startShow");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<bool>("applied");
        const Qt::WindowStates normal = Qt::WindowNoState, max = Qt::WindowMaximized,
                               min = Qt::WindowMinimized;
        QTest::newRow("normal") << QByteArray("0,1,-1,-1,-1,-1,40,30,840,630") << 1 << normal << true;
        QTest::newRow("maximized") << QByteArray("2,3,-1,-1,-1,-1,40,30,840,630") << 1 << max << true;
        QTest::newRow("minimized") << QByteArray("0,2,-1,-1,-1,-1,40,30,840,630") << 1 << min << true;
        QTest::newRow("minimized, restores maximized")
            << QByteArray("2,2,-1,-1,-1,-1,40,30,840,630") << 1 << (min | max) << true;
        QTest::newRow("started minimized over a stored maximized")
            << QByteArray("2,3,-1,-1,-1,-1,40,30,840,630") << 2 << (min | max) << true;
        QTest::newRow("started maximized over a stored normal")
            << QByteArray("0,1,-1,-1,-1,-1,40,30,840,630") << 3 << max << true;
        QTest::newRow("blanks before numbers, text after the tenth")
            << QByteArray(" 0, 1, -1,-1,-1,-1, 40,30,840,630 and so on") << 1 << normal << true;
        QTest::newRow("a hidden window would be lost: shown normal")
            << QByteArray("0,0,-1,-1,-1,-1,40,30,840,630") << 1 << normal << true;
        QTest::newRow("nine numbers") << QByteArray("2,3,-1,-1,-1,-1,40,30,840") << 1 << normal << false;
        QTest::newRow("a letter") << QByteArray("2,3,-1,-1,-1,-1,40,x,840,630") << 1 << normal << false;
        QTest::newRow("nothing stored, started minimized") << QByteArray() << 2 << min << false;
    }
    void appliedAtStartUp() {
        QFETCH(QByteArray, stored);
        QFETCH(int, startShow);
        QFETCH(Qt::WindowStates, state);
        QFETCH(bool, applied);
        if (!stored.isEmpty()) QVERIFY(WriteAll(m_ini, "[Settings]\nWindowPosition=" + stored + "\n"));
        m_app = MakeApp(static_cast<std::uint16_t>(startShow));
        QVERIFY(m_app->InitInstance());
        CMainFrame& frame = *m_app->MainFrame();
        Settle();
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.windowState() & ~Qt::WindowActive, state);
        if (applied)
            QCOMPARE(frame.normalGeometry(), kStored);
        else
            QVERIFY(frame.normalGeometry() != kStored);
        QCOMPARE(StoredPlacement(m_ini), stored.trimmed());  // start-up leaves the stored text alone
    }

    // A rectangle larger than the desktop (a damaged profile) has its size held to all the screens
    // together: the window's picture alone would otherwise take gigabytes.
    void aRectangleLargerThanTheDesktopIsHeldToItsSize_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRect>("asRead");
        QTest::newRow("every coordinate at its end")
            << QByteArray("0,1,-1,-1,-1,-1,-32768,-32768,32767,32767") << QRect(-32768, -32768, 65535, 65535);
        QTest::newRow("wider, minimized")
            << QByteArray("0,2,-1,-1,-1,-1,0,0,32767,300") << QRect(0, 0, 32767, 300);
        QTest::newRow("taller, maximized")
            << QByteArray("2,3,-1,-1,-1,-1,10,20,500,30000") << QRect(10, 20, 490, 29980);
    }
    void aRectangleLargerThanTheDesktopIsHeldToItsSize() {
        QFETCH(QByteArray, stored);
        QFETCH(QRect, asRead);
        CMainFrame* started = StartWith(stored);
        QVERIFY(started);
        CMainFrame& frame = *started;
        QVERIFY(frame.isVisible());
        QVERIFY(frame.screen());
        QCOMPARE(frame.normalGeometry().size(), asRead.size().boundedTo(frame.screen()->virtualSize()));
    }

    // A rectangle that lies off the screen, stored on another desktop, is held to the screen's
    // available area, position as well as size, whatever state it is shown in; the stored text
    // stays as it was read.
    void aRectangleOffTheScreenIsHeldToIt_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRect>("held");
        QTest::newRow("its bottom right off the screen")
            << QByteArray("0,1,-1,-1,-1,-1,900,700,1700,1300") << QRect(480, 424, 800, 600);
        QTest::newRow("its top left off the screen")
            << QByteArray("0,1,-1,-1,-1,-1,-500,-300,300,300") << QRect(0, 0, 800, 600);
        QTest::newRow("larger than the screen, placed inside it")
            << QByteArray("0,1,-1,-1,-1,-1,401,284,2001,1884") << QRect(0, 0, 1280, 1024);
        QTest::newRow("wholly off the screen, maximized")
            << QByteArray("2,3,-1,-1,-1,-1,3000,3000,3640,3480") << QRect(640, 544, 640, 480);
        QTest::newRow("wholly off the screen, minimized")
            << QByteArray("0,2,-1,-1,-1,-1,-3000,100,-2360,580") << QRect(0, 100, 640, 480);
    }
    void aRectangleOffTheScreenIsHeldToIt() {
        QFETCH(QByteArray, stored);
        QFETCH(QRect, held);
        CMainFrame* started = StartWith(stored);
        QVERIFY(started);
        CMainFrame& frame = *started;
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.normalGeometry(), held);
        QVERIFY(frame.screen()->availableGeometry().contains(frame.normalGeometry()));
        frame.showNormal();
        Settle();
        QCOMPARE(frame.geometry(), held);
        QCOMPARE(StoredPlacement(m_ini), stored);
    }

    // Restoring a window that started maximized or minimized gives the stored normal rectangle.
    void restoringGivesTheNormalRectangle_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("from maximized") << QByteArray("2,3,-1,-1,-1,-1,40,30,840,630");
        QTest::newRow("from minimized") << QByteArray("0,2,-1,-1,-1,-1,40,30,840,630");
    }
    void restoringGivesTheNormalRectangle() {
        QFETCH(QByteArray, stored);
        CMainFrame* started = StartWith(stored);
        QVERIFY(started);
        CMainFrame& frame = *started;
        frame.showNormal();
        Settle();
        QCOMPARE(frame.windowState() & ~Qt::WindowActive, Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(frame.geometry(), kStored);
    }

    // Each close request stores the state of that moment: maximized gives flags 2; minimized gives
    // flags 0 even when the window was maximized before.
    void aCloseStoresTheStateOfTheMoment_data() {
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("showCmd");
        QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState) << 0 << 1;
        QTest::newRow("maximized") << Qt::WindowStates(Qt::WindowMaximized) << 2 << 3;
        QTest::newRow("minimized") << Qt::WindowStates(Qt::WindowMinimized) << 0 << 2;
        QTest::newRow("minimized from maximized")
            << Qt::WindowStates(Qt::WindowMinimized | Qt::WindowMaximized) << 0 << 2;
    }
    void aCloseStoresTheStateOfTheMoment() {
        QFETCH(Qt::WindowStates, state);
        QFETCH(int, flags);
        QFETCH(int, showCmd);
        QVERIFY(WriteAll(m_ini, "[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,40,30,840,630\n"));
        m_app = MakeApp();
        QVERIFY(m_app->InitInstance());
        CMainFrame& frame = *m_app->MainFrame();
        Settle();
        frame.setGeometry(60, 70, 700, 500);
        Settle();
        frame.setWindowState(state);
        Settle();
        QVERIFY(frame.close());
        QCOMPARE(StoredPlacement(m_ini), Expected(flags, showCmd, QRect(60, 70, 700, 500)));
    }

    // The placement is stored before the question about an unsaved document, and stays stored when
    // the user cancels the close.
    void storedBeforeTheUnsavedQuestion() {
        m_app = MakeApp();
        QVERIFY(m_app->InitInstance());
        CMainFrame& frame = *m_app->MainFrame();
        Settle();
        frame.setGeometry(kStored);
        QVERIFY(frame.RunCommand(ID_FILE_NEW));
        Settle();
        ActiveText(frame).ReplaceSelection("unsaved");
        QByteArray storedAtQuestion;
        QString question;
        ModalDriver driver([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            question = box->text();
            storedAtQuestion = StoredPlacement(m_ini);
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!frame.close());
        QCOMPARE(question, QString("Save Changes to Untitled1?"));
        QCOMPARE(storedAtQuestion, Expected(0, 1, kStored));
        QVERIFY(frame.isVisible());
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        QCOMPARE(StoredPlacement(m_ini), Expected(0, 1, kStored));
    }

private:
    // The program started with this placement stored; its main window, or null.
    CMainFrame* StartWith(const QByteArray& stored) {
        if (!WriteAll(m_ini, "[Settings]\nWindowPosition=" + stored + "\n")) return nullptr;
        m_app = MakeApp();
        if (!m_app->InitInstance()) return nullptr;
        Settle();
        return m_app->MainFrame();
    }

    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<CQuenApp> m_app;
};

// The tests' desktop: one screen of 1280 by 1024, larger than the rectangles applied as read, and
// windows without a frame, so that a held rectangle is the screen's own.
int main(int argc, char** argv) {
    QTemporaryDir config;
    const QString path = config.filePath("desktop.json");
    if (!WriteAll(path, R"({"windowFrameMargins": false, "screens": [{"name": "Screen", "x": 0, "y": 0,
                           "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96,
                           "dpr": 1}]})"))
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    QApplication app(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PlacementTest.moc"
