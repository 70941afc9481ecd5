// Tests of the program's start: the command line as one file name, the order in which the main
// window, the command-line document and the credits box appear, files dropped on the main window,
// and the About box with and without documents.
#include <QAbstractButton>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include "app/qt/AboutDlg.h"
#include "app/qt/CreditsDlg.h"
#include "app/qt/FileDropTarget.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// What the program looks like at the moment its credits box is due.
struct AtCredits {
    bool reached = false;
    bool frameVisible = false;
    std::vector<std::string> documents;
};

// A credits box that notes what the application it is given to looks like when it is due.
class RecordingCredits : public CreditsBox {
public:
    const CQuenApp* app = nullptr;
    AtCredits seen;

    void Run(QWidget&) override {
        seen.reached = true;
        seen.frameVisible = app->MainFrame() && app->MainFrame()->isVisible();
        for (DocumentWindow* window : app->Documents().Windows())
            seen.documents.push_back(window->Document().GetPathName());
    }
};

// A drag of these files (or of plain text when there are none) over `target`, then its drop:
// whether the drag was taken.
bool DropOn(QWidget* target, const QList<QUrl>& urls, const QString& text = {}) {
    QMimeData data;
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    Settle();
    return drop.isAccepted();
}

QStringList OpenPaths(CQuenApp& app) {
    QStringList paths;
    for (DocumentWindow* window : app.Documents().Windows())
        paths << QFile::decodeName(QByteArray::fromStdString(window->Document().GetPathName()));
    return paths;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void theCommandLineIsOneFileName_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{"orvane"} << "";
        QTest::newRow("one") << QStringList{"orvane", "page.htm"} << "page.htm";
        QTest::newRow("a quoted path with blanks") << QStringList{"orvane", "my page.htm"} << "my page.htm";
        QTest::newRow("an unquoted path with blanks")
            << QStringList{"orvane", "/tmp/my", "new", "page.htm"} << "/tmp/my new page.htm";
        QTest::newRow("what looks like options is a name too")
            << QStringList{"orvane", "-style", "fusion"} << "-style fusion";
        QTest::newRow("an empty argument keeps its blank") << QStringList{"orvane", "", "a"} << " a";
    }
    void theCommandLineIsOneFileName() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        std::vector<QByteArray> bytes;
        for (const QString& arg : args) bytes.push_back(arg.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& arg : bytes) argv.push_back(arg.constData());
        QCOMPARE(QString::fromStdString(CQuenApp::CommandLineOf(int(argv.size()), argv.data())), expected);
    }

    // The document named on the command line (a path with blanks) and the shown main window are
    // there when the credits box comes; start-up ends after it.
    void theCreditsBoxComesAfterTheWindowAndTheDocument() {
        const QString path = m_dir.filePath("my first page.htm");
        QVERIFY(WriteAll(path, "<P>hello</P>"));
        RecordingCredits credits;
        CQuenApp app(Std(path), SW_SHOWNORMAL, {.credits = &credits});
        credits.app = &app;
        QVERIFY(app.InitInstance());
        QVERIFY(credits.seen.reached);
        QVERIFY(credits.seen.frameVisible);
        QCOMPARE(credits.seen.documents, std::vector<std::string>{Std(path)});
        app.Documents().CloseAllDocuments();
    }

    // The real credits box: modal while start-up waits for it, over the visible main window; Enter
    // closes it and start-up goes on.
    void theCreditsBoxHoldsStartUpUntilClosed() {
        const QString path = m_dir.filePath("page.htm");
        QVERIFY(WriteAll(path, "x"));
        CQuenApp app(Std(path));
        bool initReturned = false;
        QString modalClass;
        bool modal = false, frameVisible = false, frameIsOwner = false;
        std::size_t documents = 0;
        ModalDriver driver([&](QWidget* w) {
            modalClass = w->metaObject()->className();
            modal = w->isModal();
            frameVisible = app.MainFrame()->isVisible();
            frameIsOwner = w->parentWidget() == app.MainFrame();
            documents = app.Documents().Windows().size();
            QVERIFY(!initReturned);
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY(app.InitInstance());
        initReturned = true;
        QCOMPARE(driver.Seen(), 1);
        QCOMPARE(modalClass, QString("CCreditsDlg"));
        QVERIFY(modal);
        QVERIFY(frameVisible);
        QVERIFY(frameIsOwner);
        QCOMPARE(documents, std::size_t(1));
        QVERIFY(!QApplication::activeModalWidget());
        app.Documents().CloseAllDocuments();
    }

    // A command-line file that cannot be opened: its message, centred over the shown main window,
    // then the credits box, and the program runs on with no document and menu 2.
    void aMissingCommandLineFileGetsItsMessage() {
        const QString path = m_dir.filePath("no such page.htm");
        CQuenApp app(Std(path));
        QStringList seen;
        ModalDriver driver([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seen << "message: " + box->text();
                CMainFrame* frame = app.MainFrame();
                QVERIFY(frame->isVisible());
                const QPoint offset = box->frameGeometry().center() - frame->frameGeometry().center();
                QVERIFY2(
                    offset.manhattanLength() <= 4,
                    qPrintable(QString("the box is %1,%2 off the middle").arg(offset.x()).arg(offset.y())));
                box->button(QMessageBox::Ok)->click();
            } else {
                seen << w->metaObject()->className();
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        QVERIFY(app.InitInstance());
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].startsWith("message: " + path + "\nCannot find this file."), qPrintable(seen[0]));
        QCOMPARE(seen[1], QString("CCreditsDlg"));
        QVERIFY(app.Documents().Windows().empty());
        QVERIFY(app.MainFrame()->isVisible());
        QCOMPARE(BarTitles(*app.MainFrame()), (QStringList{"&File", "&View", "&Help"}));
    }

    // With no argument no document is made, even with automatic insertion on.
    void noArgumentNoDocument() {
        const QString ini = QFile::decodeName(qgetenv("ORVANE_INI"));
        QVERIFY(WriteAll(ini, "[Settings]\nAutoInsertTags=1\n"));
        RecordingCredits credits;
        CQuenApp app(std::string{}, SW_SHOWNORMAL, {.credits = &credits});
        credits.app = &app;
        QVERIFY(app.InitInstance());
        QFile::remove(ini);
        QCOMPARE(CQuenView::m_bAutoInsertTags, 1);
        CQuenView::m_bAutoInsertTags = 0;
        QVERIFY(credits.seen.documents.empty());
        QVERIFY(app.Documents().Windows().empty());
    }

    // Files dropped anywhere on the main window open as documents, in order: on the frame, on the
    // empty MDI area, on a document's edit control (which would otherwise insert the names).
    void droppedFilesOpen() {
        auto app = StartApp();
        QVERIFY(app);
        CMainFrame& frame = *app->MainFrame();
        const QString one = m_dir.filePath("one.htm"), two = m_dir.filePath("two words.htm"),
                      three = m_dir.filePath("three.htm");
        for (const QString& path : {one, two, three}) QVERIFY(WriteAll(path, QFile::encodeName(path)));

        QVERIFY(DropOn(&frame, {QUrl::fromLocalFile(one)}));
        QCOMPARE(OpenPaths(*app), QStringList{one});

        QsciScintilla& edit = EditControlOf(*frame.ActiveDocumentWindow());
        const std::string before = ActiveText(frame).GetText();
        QVERIFY(DropOn(edit.viewport(), {QUrl::fromLocalFile(two), QUrl::fromLocalFile(three)},
                       two + "\n" + three));
        QCOMPARE(OpenPaths(*app), (QStringList{one, two, three}));
        app->Documents().Windows()[0]->activateWindow();
        QVERIFY2(app->Documents().Windows()[0]->View().GetTextModel().GetText() == before,
                 "the names were typed into the document");

        app->Documents().CloseAllDocuments();
        Settle();
        QVERIFY(DropOn(frame.MdiArea().viewport(), {QUrl::fromLocalFile(two)}));
        QCOMPARE(OpenPaths(*app), QStringList{two});
        StopApp(app);
    }

    // A drag of anything but local files is not the main window's, nor a drag while a modal box
    // is open; a dropped file that cannot be opened gets its message and the others still open.
    void dropsOfOtherThingsAndMissingFiles() {
        auto app = StartApp();
        QVERIFY(app);
        CMainFrame& frame = *app->MainFrame();
        QVERIFY(!DropOn(&frame, {}, "some text"));
        QVERIFY(!DropOn(&frame, {QUrl("https://orvane.example/page.htm")}));
        QVERIFY(
            !DropOn(&frame, {QUrl::fromLocalFile(m_dir.filePath("a.htm")), QUrl("https://orvane.example/")}));
        QVERIFY(app->Documents().Windows().empty());

        // While a modal box is open the main window takes no drop.
        const QString there = m_dir.filePath("there.htm");
        QVERIFY(WriteAll(there, "x"));
        bool takenUnderModal = true;
        {
            ModalDriver about([&](QWidget* w) {
                takenUnderModal = DropOn(&frame, {QUrl::fromLocalFile(there)});
                QTest::keyClick(w, Qt::Key_Escape);
            });
            QVERIFY(frame.RunCommand(ID_APP_ABOUT));
            QCOMPARE(about.Seen(), 1);
        }
        QVERIFY(!takenUnderModal);
        Settle();
        QVERIFY(app->Documents().Windows().empty());

        QStringList messages;
        ModalDriver driver([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) messages << box->text();
            w->close();
        });
        QVERIFY(
            DropOn(&frame, {QUrl::fromLocalFile(m_dir.filePath("gone.htm")), QUrl::fromLocalFile(there)}));
        QTRY_COMPARE(OpenPaths(*app), QStringList{there});
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains("gone.htm"));
        StopApp(app);
    }

    void aboutWithAndWithoutDocuments() {
        auto app = StartApp();
        QVERIFY(app);
        CMainFrame& frame = *app->MainFrame();
        for (int documents : {0, 2}) {
            while (int(app->Documents().Windows().size()) < documents) QVERIFY(frame.RunCommand(ID_FILE_NEW));
            Settle();
            PullMenuStates(frame);
            QAction* item = FindItem(frame, ID_APP_ABOUT);
            QVERIFY(item);
            QVERIFY(item->isEnabled());
            QCOMPARE(item->text(), QString("&About Orvane..."));
            QString caption, className;
            ModalDriver driver([&](QWidget* w) {
                caption = w->windowTitle();
                className = w->metaObject()->className();
                QTest::keyClick(w, Qt::Key_Escape);
            });
            item->trigger();
            QCOMPARE(driver.Seen(), 1);
            QCOMPARE(className, QString("CAboutDlg"));
            QCOMPARE(caption, QString("About Orvane"));
            QVERIFY(!QApplication::activeModalWidget());
        }
        StopApp(app);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
