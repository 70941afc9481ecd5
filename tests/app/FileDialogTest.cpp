// Tests of the file dialogs in the real program: captions and filters, the default extension of
// Save As, and "All Files (*.*)" listing every file.
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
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

}  // namespace

class FileDialogTest : public AppTestCase {
    Q_OBJECT
public:
    FileDialogTest() : AppTestCase(1) {}

private slots:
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
        for (const char* name : {"page.htm", "notes.txt", "README", "Makefile"})
            QVERIFY(WriteAll(dir.filePath(name), "x"));
        QFileDialog dialog(m_frame);
        SetUpFileDialog(dialog, FileDialogKind::Open);
        dialog.setDirectory(dir.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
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
