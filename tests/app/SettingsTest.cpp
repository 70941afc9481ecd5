// Tests of the settings in the real program: the profile read at start-up and written at the end,
// the standard skeleton in new documents, the recent-file list in the File menus, and the end of
// the program with unsaved documents.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const std::string kSkeleton =
    "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n\r\n</HTML>\r\n";

// The captions of the File menu's recent-file entries (or its "Recent File" place), as a user
// would see them when the menu opens.
QStringList RecentFileItems(CMainFrame& frame) {
    QMenu* file = BarMenus(frame).value(0);
    if (!file) return {};
    emit file->aboutToShow();
    QStringList items;
    for (QAction* action : file->actions()) {
        const std::uint16_t id = CommandOf(action);
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
            items << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return items;
}

// The caption of entry n for path: the path itself, or where the path is long, a shortened one
// that still ends with the file's name.
QString Entry(int n, const QString& path) {
    return QString("&%1 %2").arg(n).arg(path);
}

bool Shows(const QStringList& items, const QStringList& expected) {
    if (items.size() != expected.size()) return false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i] == expected[i]) continue;
        const QString name = expected[i].section('/', -1);
        if (!items[i].startsWith(expected[i].left(3)) || !items[i].contains("...") ||
            !items[i].endsWith("/" + name))
            return false;
    }
    return true;
}

QAction* RecentFileItem(CMainFrame& frame, int index) {
    QMenu* file = BarMenus(frame).value(0);
    emit file->aboutToShow();
    for (QAction* action : file->actions())
        if (CommandOf(action) == ID_FILE_MRU_FILE1 + index) return action;
    return nullptr;
}

}  // namespace

class SettingsTest : public FreshProfileTestCase {
    Q_OBJECT
private slots:
    void init() {
        FreshProfileTestCase::init();
        CQuenView::m_bAutoInsertTags = 0;
    }
    void cleanup() {
        FreshProfileTestCase::cleanup();
        CQuenView::m_bAutoInsertTags = 0;
    }

    // The setting and the recent files are read at start-up and written once at the end; every other
    // line of the profile is kept as it was.
    void settingsSurviveARestart() {
        const QString page = m_dir.filePath("page.htm");
        QVERIFY(WriteAll(page, "<P>"));
        QVERIFY(WriteAll(m_ini,
                         "; my settings\r\n[settings]\r\nautoinserttags = 7\r\nWindowPosition=1,2,3\r\n"
                         "[Recent File List]\r\nFile1=" +
                             QFile::encodeName(page) + "\r\n[Mine]\r\nx=y\r\n"));
        QVERIFY(Start());
        QCOMPARE(CQuenView::m_bAutoInsertTags, 1);
        QVERIFY(Shows(RecentFileItems(*m_frame), {Entry(1, page)}));

        QVERIFY(m_frame->RunCommand(ID_FILE_MRU_FILE1));
        Settle();
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        QVERIFY(m_frame->RunCommand(ID_AUTO_INSERT_TAGS));
        QCOMPARE(CQuenView::m_bAutoInsertTags, 0);
        QVERIFY2(ReadAll(m_ini).contains("autoinserttags = 7"), "nothing is written before the end");

        m_app->ExitInstance();
        QCOMPARE(ReadAll(m_ini),
                 "; my settings\r\n[settings]\r\nautoinserttags = 0\r\nWindowPosition=1,2,3\r\n"
                 "[Recent File List]\r\nFile1=" +
                     QFile::encodeName(page) + "\r\n[Mine]\r\nx=y\r\n");
    }

    // With no profile at all the program starts with the setting off and an empty list, and makes
    // the file at the end.
    void aMissingProfileGivesTheDefaults() {
        QVERIFY(Start());
        QCOMPARE(CQuenView::m_bAutoInsertTags, 0);
        QCOMPARE(RecentFileItems(*m_frame), QStringList{"Recent File (greyed)"});
        m_app->ExitInstance();
        QCOMPARE(ReadAll(m_ini), "[Settings]\nAutoInsertTags=0\n");
    }

    // With the setting on, File > New asks for the document type first and the body second; the
    // fixed lines go in whatever the answers, and the new document is modified.
    void newDocumentGetsTheSkeletonFromTwoDialogs() {
        QVERIFY(Start());
        CQuenView::m_bAutoInsertTags = 1;
        QStringList captions;
        ModalDriver driver([&](QWidget* modal) {
            captions << modal->windowTitle();
            modal->close();
        });
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(captions, (QStringList{"Document Type", "Body"}));
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        QVERIFY(window);
        QCOMPARE(window->View().GetTextModel().GetText(), kSkeleton);
        QVERIFY(window->Document().IsModified());
        QVERIFY(m_frame->Route().Query(ID_FILE_SAVE).enabled);
    }

    // Opening never inserts the skeleton; with the setting off a new document stays untouched.
    void openedAndPlainNewDocumentsGetNothing() {
        const QString page = m_dir.filePath("kept.htm");
        QVERIFY(WriteAll(page, "kept"));
        QVERIFY(Start());
        CQuenView::m_bAutoInsertTags = 1;
        ModalDriver driver(
            [](QWidget* modal) { QFAIL(qPrintable("no dialog expected: " + modal->windowTitle())); });
        QVERIFY(m_app->Documents().OpenDocumentFile(Std(page)));
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("kept"));
        CQuenView::m_bAutoInsertTags = 0;
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string());
        QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
        QCOMPARE(driver.Seen(), 0);
    }

    // The Document menu's item shows the setting with a check mark.
    void theMenuItemCarriesTheCheckMark() {
        QVERIFY(Start());
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QAction* item = FindItem(*m_frame, ID_AUTO_INSERT_TAGS);
        QVERIFY(item);
        for (bool on : {true, false}) {
            item->trigger();
            Settle();
            PullMenuStates(*m_frame);
            QVERIFY(item->isEnabled());
            QCOMPARE(item->isChecked(), on);
        }
    }

    // Opened files go to the top of the list, four at most; each entry opens its file, and an entry
    // whose file is gone shows the message and leaves the list.
    void recentFilesListTheLastFourNewestFirst() {
        QVERIFY(Start());
        QStringList pages;
        for (const char* name : {"one.htm", "two.htm", "three.htm", "four.htm", "five.htm"}) {
            pages << m_dir.filePath(name);
            QVERIFY(WriteAll(pages.back(), name));
            QVERIFY(m_app->Documents().OpenDocumentFile(Std(pages.back())));
            Settle();
        }
        const QStringList expected = {Entry(1, pages[4]), Entry(2, pages[3]), Entry(3, pages[2]),
                                      Entry(4, pages[1])};
        QVERIFY(Shows(RecentFileItems(*m_frame), expected));
        m_app->Documents().CloseAllDocuments();
        Settle();
        QVERIFY(Shows(RecentFileItems(*m_frame),
                      expected));  // the File menu without documents shows the same list

        QVERIFY(QFile::remove(pages[2]));
        QStringList messages;
        ModalDriver driver([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) messages << box->text();
            modal->close();
        });
        RecentFileItem(*m_frame, 2)->trigger();
        Settle();
        QCOMPARE(messages,
                 QStringList{pages[2] +
                             "\nCannot find this file.\nPlease verify that the correct path and file name "
                             "are given."});
        QVERIFY(
            Shows(RecentFileItems(*m_frame), {Entry(1, pages[4]), Entry(2, pages[3]), Entry(3, pages[1])}));

        RecentFileItem(*m_frame, 2)->trigger();
        Settle();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("two.htm"));
        QVERIFY(
            Shows(RecentFileItems(*m_frame), {Entry(1, pages[1]), Entry(2, pages[4]), Entry(3, pages[3])}));

        m_app->ExitInstance();
        const QByteArray ini = ReadAll(m_ini);
        QVERIFY2(ini.contains("[Recent File List]\nFile1=" + QFile::encodeName(pages[1]) + "\nFile2=" +
                              QFile::encodeName(pages[4]) + "\nFile3=" + QFile::encodeName(pages[3]) + "\n"),
                 ini.constData());
        QVERIFY(!ini.contains("File4"));
    }

    // Saving under a new name puts that name first.
    void saveAsPutsTheNewNameFirst() {
        QVERIFY(Start());
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        const QString saved = m_dir.filePath("saved as.htm");
        QVERIFY(m_frame->ActiveDocumentWindow()->Document().OnSaveDocument(Std(saved)));
        m_frame->ActiveDocumentWindow()->Document().SetPathName(Std(saved));
        QVERIFY(Shows(RecentFileItems(*m_frame), {Entry(1, saved)}));
    }

    // Ending the program asks about each modified document in turn; Cancel keeps everything open.
    void endingAsksForEachModifiedDocument_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("ends");
        QTest::newRow("No, No") << QStringList{"No", "No"} << 2 << true;
        QTest::newRow("No, Cancel") << QStringList{"No", "Cancel"} << 2 << false;
        QTest::newRow("Cancel") << QStringList{"Cancel"} << 1 << false;
    }
    void endingAsksForEachModifiedDocument() {
        QFETCH(QStringList, answers);
        QFETCH(int, questions);
        QFETCH(bool, ends);
        QVERIFY(Start());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
            Settle();
            if (i < 2)
                QVERIFY(m_frame->RunCommand(ID_BOLD));  // the third stays unmodified and is not asked about
        }
        MessageBoxes asked([&answers, next = 0](const QMessageBox&) mutable {
            return answers.value(next++, "Cancel") == "No" ? QMessageBox::No : QMessageBox::Cancel;
        });
        QVERIFY(m_frame->RunCommand(ID_APP_EXIT));
        Settle();
        QCOMPARE(asked.texts.size(), questions);
        QVERIFY(asked.texts[0].startsWith("Save Changes to Untitled"));
        QCOMPARE(m_frame->isVisible(), !ends);
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(ends ? 0 : 3));
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
