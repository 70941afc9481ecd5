// Tests of the file dialogs in the real program: captions and filters, the default extension of
// Save As, what each filter lists, the folder the dialogs start in and the detail view's columns.
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "app/qt/FileDialog.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The names the dialog's list offers (enabled rows) in its current directory, sorted.
QStringList ListedNames(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>("listView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return {"<no list>"};
    // The list fills in the background.
    QTest::qWait(50);
    for (int i = 0; i < 500 && view->model()->rowCount(view->rootIndex()) == 0; ++i) QTest::qWait(10);
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        if (index.flags() & Qt::ItemIsEnabled) names << index.data().toString();
    }
    names.sort();
    return names;
}

// Shows `dialog`, set up as File Open, in `dir` holding files of these names.
bool ShowOpenDialogIn(QFileDialog& dialog, const QTemporaryDir& dir,
                      std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!WriteAll(dir.filePath(name), "x")) return false;
    SetUpFileDialog(dialog, FileDialogKind::Open);
    dialog.setDirectory(dir.path());
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// The folder the next File Open dialog starts in; `choose`, when given, is then opened from it.
QString OpenDialogFolder(CMainFrame& frame, const QString& choose = {}) {
    QString folder;
    ModalDriver driver([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return modal->close(), void();
        folder = dialog->directory().absolutePath();
        if (choose.isEmpty()) return dialog->reject();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(choose);
        QTest::keyClick(name, Qt::Key_Return);
    });
    frame.RunCommand(ID_FILE_OPEN);
    Settle();
    return folder;
}

}  // namespace

class FileDialogTest : public AppTestCase {
    Q_OBJECT
public:
    FileDialogTest() : AppTestCase(1) {}

private:
    QTemporaryDir m_config;

private slots:
    // The dialog keeps its state (its columns, the folders it visited) in the user's settings of
    // the toolkit: here a fresh set of the test's own, read when the first dialog is made.
    void initTestCase() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void bothDialogsHaveTheirCaptionsAndTwoFilters_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("open") << int(FileDialogKind::Open) << "File Open";
        QTest::newRow("save as") << int(FileDialogKind::SaveAs) << "File Save As";
    }
    void bothDialogsHaveTheirCaptionsAndTwoFilters() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFileDialog dialog(m_frame);
        SetUpFileDialog(dialog, FileDialogKind(kind));
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.nameFilters(), (QStringList{"HTML Files (*.htm)", "All Files (*.*)"}));
        QCOMPARE(dialog.selectedNameFilter(), QString("HTML Files (*.htm)"));
        QCOMPARE(dialog.defaultSuffix(), kind == int(FileDialogKind::SaveAs) ? QString("htm") : QString());
    }

    // The HTML filter lists the .htm files; "All Files (*.*)" lists every file, also those without a dot.
    void allFilesListsEveryFile() {
        QTemporaryDir dir;
        QFileDialog dialog(m_frame);
        QVERIFY(ShowOpenDialogIn(dialog, dir, {"page.htm", "notes.txt", "README", "Makefile"}));
        QCOMPARE(ListedNames(dialog), QStringList{"page.htm"});

        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);  // as the user chooses the second filter
        QCOMPARE(dialog.selectedNameFilter(), QString("All Files (*.*)"));
        QCOMPARE(ListedNames(dialog), (QStringList{"Makefile", "README", "notes.txt", "page.htm"}));

        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(ListedNames(dialog), QStringList{"page.htm"});
    }

    // "HTML Files (*.htm)" keeps its text and lists ".html" files as well, whatever the filter was
    // before; nothing else.
    void htmlFilesListsHtmAndHtml() {
        QTemporaryDir dir;
        QFileDialog dialog(m_frame);
        QVERIFY(ShowOpenDialogIn(dialog, dir,
                                 {"page.htm", "index.html", "OLD.HTM", "notes.txt", "page.htmx", "htm"}));
        const QStringList html{"OLD.HTM", "index.html", "page.htm"};
        QCOMPARE(ListedNames(dialog), html);
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types);
        QCOMPARE(types->currentText(), QString("HTML Files (*.htm)"));
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(ListedNames(dialog).size(), 6);
        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(types->currentText(), QString("HTML Files (*.htm)"));
        QCOMPARE(ListedNames(dialog), html);
    }

    // Where the dialog starts: the folder of the file to which the choice most belongs.
    void startFolder_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("folder");
        const struct {
            const char *name, *document, *last, *folder;
        } rows[] = {
            {"the document's folder", "a/page.htm", "b", "a"},
            {"untitled: the last folder", "", "b", "b"},
            {"the document's folder is gone", "gone/page.htm", "b", "b"},
            {"the first time: home", "", "", "~"},
            {"the last folder is gone: home", "", "gone", "~"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString(row.document) << QString(row.last) << QString(row.folder);
    }
    void startFolder() {
        QFETCH(QString, document);
        QFETCH(QString, last);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
        auto in = [&dir](const QString& name) { return name.isEmpty() ? name : dir.filePath(name); };
        QCOMPARE(StartFolder(in(document), in(last)), folder == "~" ? QDir::homePath() : in(folder));
    }

    // File Open starts in the active document's folder, else where a file was last chosen, else at
    // home; never in the directory the program was started from.
    void fileOpenStartsInTheActiveDocumentsFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("one") && QDir(dir.path()).mkpath("two"));
        QVERIFY(WriteAll(dir.filePath("one/a.htm"), "a") && WriteAll(dir.filePath("two/b.htm"), "b"));
        const QString one = QFileInfo(dir.filePath("one")).canonicalFilePath();
        const QString two = QFileInfo(dir.filePath("two")).canonicalFilePath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QCOMPARE(OpenDialogFolder(*m_frame, dir.filePath("one/a.htm")), QDir::homePath());
        DocumentWindow* a = m_frame->ActiveDocumentWindow();
        QCOMPARE(a->Document().GetTitle(), std::string("a.htm"));
        QCOMPARE(OpenDialogFolder(*m_frame, dir.filePath("two/b.htm")), one);
        QCOMPARE(OpenDialogFolder(*m_frame), two);
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(OpenDialogFolder(*m_frame), two);  // untitled: the last folder
        m_frame->MdiArea().setActiveSubWindow(a);
        QCOMPARE(OpenDialogFolder(*m_frame), one);
    }

    // Save As of an untitled document starts where a file was last chosen, with its title as the name.
    void saveAsOfAnUntitledDocumentStartsInTheLastFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("one") && WriteAll(dir.filePath("one/a.htm"), "a"));
        OpenDialogFolder(*m_frame, dir.filePath("one/a.htm"));
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QString folder, name;
        ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog) {
                folder = dialog->directory().absolutePath();
                name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            }
            modal->close();
        });
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE_AS));
        Settle();
        QCOMPARE(folder, QFileInfo(dir.filePath("one")).canonicalFilePath());
        QCOMPARE(name, QString("Untitled2"));
    }

    // No column of the detail view is narrower than what it shows: sizes ("674 bytes"), kinds and
    // dates whole, also in a larger font.
    void detailColumnsShowTheirWholeText_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("the program's font") << 0;
        QTest::newRow("a large font") << 16;
    }
    void detailColumnsShowTheirWholeText() {
        QFETCH(int, pointSize);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("first") && WriteAll(dir.filePath("first/a.htm"), "x"));
        QVERIFY(WriteAll(dir.filePath("page.htm"), QByteArray(674, 'x')));
        QVERIFY(WriteAll(dir.filePath("a much longer name of a page.htm"), QByteArray(123456, 'x')));
        QFileDialog dialog(m_frame);
        if (pointSize) {
            QFont font = dialog.font();
            font.setPointSize(pointSize);
            dialog.setFont(font);
        }
        SetUpFileDialog(dialog, FileDialogKind::Open);
        dialog.setViewMode(QFileDialog::Detail);
        // First a folder whose entries are short, then, as the user goes on, one with longer ones.
        dialog.setDirectory(dir.filePath("first"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tree = dialog.findChild<QTreeView*>("treeView");
        QVERIFY(tree && tree->isVisible());
        QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 1);
        Settle();
        dialog.setDirectory(dir.path());
        QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 3);
        Settle();
        // Item texts are drawn inside a margin on either side.
        const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int row = 0; row < 3; ++row)
            for (int column = 1; column < tree->header()->count(); ++column) {
                const QModelIndex index = tree->model()->index(row, column, tree->rootIndex());
                const QString text = index.data().toString();
                const int needed = tree->fontMetrics().horizontalAdvance(text) + margins;
                QVERIFY2(
                    tree->header()->sectionSize(column) >= needed,
                    qPrintable(
                        QString("\"%1\" in %2 pixels").arg(text).arg(tree->header()->sectionSize(column))));
            }
        // All of them in sight, with room for a name, without scrolling sideways; in a font too
        // large for that the dialog grows as far as the screen.
        const int screen = dialog.screen()->availableGeometry().width();
        QTRY_VERIFY(dialog.frameGeometry().width() >= screen ||
                    (tree->header()->length() <= tree->viewport()->width() &&
                     tree->header()->sectionSize(0) >= 30 * tree->fontMetrics().averageCharWidth()));
    }

    // Save As gives ".htm" to a name typed without an extension, and keeps any other extension.
    void saveAsAddsTheDefaultExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "page"
                                      << "page.htm";
        QTest::newRow("own extension") << "notes.txt"
                                       << "notes.txt";
        QTest::newRow(".htm already") << "index.htm"
                                      << "index.htm";
    }
    void saveAsAddsTheDefaultExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        QString caption;
        ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return modal->close(), void();
            caption = dialog->windowTitle();
            dialog->setDirectory(dir.path());
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE_AS));
        Settle();
        QCOMPARE(caption, QString("File Save As"));
        QCOMPARE(ReadOrMark(dir.filePath(saved)), QByteArray("<B></B>"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        QCOMPARE(m_frame->ActiveDocumentWindow()->Document().GetTitle(), saved.toStdString());
        QVERIFY(!m_frame->ActiveDocumentWindow()->Document().IsModified());
    }

    // Cancelling Save As saves nothing and the document stays modified.
    void cancelledSaveAsChangesNothing() {
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        ModalDriver driver([](QWidget* modal) { modal->close(); });
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE_AS));
        Settle();
        QCOMPARE(driver.Seen(), 1);
        QVERIFY(m_frame->ActiveDocumentWindow()->Document().IsModified());
        QCOMPARE(m_frame->ActiveDocumentWindow()->Document().GetTitle(), std::string("Untitled1"));
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
