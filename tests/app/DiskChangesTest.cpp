// Tests of files that other programs change, replace, delete or lock while they are open in the real
// program: the reload offered for an unmodified document, the question before a save overwrites, the
// deleted file reported once, the read-only sign, and a save into a directory that admits no new file.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "editor/qt/DocumentWindow.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"
#include "tests/support/FileFaults.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QByteArray kOriginal = Bytes<QByteArray>("<P>first\r\nNUL\0here\r\nno final break");
const QByteArray kOther = "another program's text\n";

const QString kReload = "%1 has been changed by another program.\nReload it from the disk?";
const QString kOverwrite =
    "%1 has been changed by another program since it was opened.\nOverwrite it with the text shown here?";
const QString kDeleted =
    "%1 has been deleted or moved by another program.\nThe text stays open here; saving it makes the file "
    "again.";

// Answers each message box by clicking the button of this caption (without its mnemonic mark), or
// with Enter when it is empty, and keeps the box's text and its default button's caption.
struct Answering {
    explicit Answering(QString caption) : button(std::move(caption)) {}
    QString button;
    QStringList texts, defaults;
    ModalDriver driver{[this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        texts << box->text();
        defaults << (box->defaultButton() ? box->defaultButton()->text().remove('&') : QString());
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == button || (button == "OK" && box->button(QMessageBox::Ok) == b)) {
                b->click();
                return;
            }
        box->close();
    }};
};

// How another program changes the file; each leaves other bytes there.
struct Change {
    const char* name;
    std::function<bool(const QString& path)> act;
};

bool ReplaceByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = path + ".new";
    return WriteAll(temp, bytes) && ::rename(Std(temp).c_str(), Std(path).c_str()) == 0;
}

// Rewrites the file in place with other bytes of the same length, and puts its time back.
bool SameSizeAndTime(const QString& path) {
    struct stat before {};
    if (::stat(Std(path).c_str(), &before) != 0) return false;
    QByteArray bytes = kOriginal;
    bytes[0] = '[';
    if (!WriteAll(path, bytes)) return false;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, Std(path).c_str(), times, 0) == 0;
}

const Change kChanges[] = {
    {"in place", [](const QString& p) { return WriteAll(p, kOther); }},
    {"replaced by rename", [](const QString& p) { return ReplaceByRename(p, kOther); }},
    {"same size and time", SameSizeAndTime},
};

}  // namespace

class DiskChangesTest : public AppTestCase {
    Q_OBJECT
private slots:
    void init() {
        AppTestCase::init();
        QVERIFY(m_dir.isValid());
    }

    // The window is the active one when another program changes its file: the program sees the
    // change and offers to reload it; kept, the text counts as modified and is not offered again.
    void unmodifiedDocumentIsOfferedTheChangedFile_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("reload");
        for (std::size_t i = 0; i < std::size(kChanges); ++i) {
            QTest::newRow((std::string(kChanges[i].name) + ", reloaded").c_str()) << int(i) << true;
            QTest::newRow((std::string(kChanges[i].name) + ", kept").c_str()) << int(i) << false;
        }
    }
    void unmodifiedDocumentIsOfferedTheChangedFile() {
        QFETCH(int, change);
        QFETCH(bool, reload);
        const QString path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, kOriginal);
        QVERIFY(window);
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        Answering answers(reload ? "Reload" : "Keep This Text");
        QVERIFY(kChanges[change].act(path));
        const QByteArray now = ReadAll(path);
        QTRY_COMPARE(answers.texts, QStringList{kReload.arg(path)});
        Settle();
        QCOMPARE(answers.defaults, QStringList{"Reload"});
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), reload ? now : kOriginal);
        QCOMPARE(m_frame->Route().Query(ID_FILE_SAVE).enabled, !reload);

        // Looked at again (another window, then this one): nothing more is asked.
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        m_frame->MdiArea().setActiveSubWindow(window);
        Settle();
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(ReadAll(path) == now, "the file was written");
    }

    // A modified document is not offered a reload; its save asks first, and Enter (the default
    // answer) overwrites nothing. Overwrite then writes the text shown.
    void modifiedDocumentAsksBeforeSavingOverTheChange_data() {
        QTest::addColumn<int>("change");
        for (std::size_t i = 0; i < std::size(kChanges); ++i) QTest::newRow(kChanges[i].name) << int(i);
    }
    void modifiedDocumentAsksBeforeSavingOverTheChange() {
        QFETCH(int, change);
        const QString path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, kOriginal);
        QVERIFY(window);
        QTest::keyClicks(&EditControlOf(*window), "typed");
        Settle();
        const QByteArray shown = QByteArray::fromStdString(ActiveText(*m_frame).GetText());
        QVERIFY(kChanges[change].act(path));
        const QByteArray now = ReadAll(path);
        {
            Answering answers("");
            // Looked at (another window, then this one): no reload is offered over the edit.
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
            Settle();
            m_frame->MdiArea().setActiveSubWindow(window);
            Settle();
            QCOMPARE(answers.texts, QStringList());
            QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
            Settle();
            QCOMPARE(answers.texts, QStringList{kOverwrite.arg(path)});
            QCOMPARE(answers.defaults, QStringList{"Cancel"});
        }
        QCOMPARE(ReadAll(path), now);
        QVERIFY(ActiveText(*m_frame).IsModified());
        {
            Answering answers("Overwrite");
            QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
            Settle();
            QCOMPARE(answers.texts, QStringList{kOverwrite.arg(path)});
        }
        QCOMPARE(ReadAll(path), shown);
        QVERIFY(!ActiveText(*m_frame).IsModified());
    }

    // Deleted while open, modified or not: said once, the text stays, Save is offered and makes the
    // file again.
    void deletedFileIsReportedOnceAndSavedAgain_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified") << true;
    }
    void deletedFileIsReportedOnceAndSavedAgain() {
        QFETCH(bool, modified);
        const QString path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, kOriginal);
        QVERIFY(window);
        if (modified) QTest::keyClicks(&EditControlOf(*window), "typed");
        Settle();
        const QByteArray shown = QByteArray::fromStdString(ActiveText(*m_frame).GetText());
        Answering answers("OK");
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(answers.texts, QStringList{kDeleted.arg(path)});
        Settle();
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), shown);
        QVERIFY(m_frame->Route().Query(ID_FILE_SAVE).enabled);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
        Settle();
        QCOMPARE(answers.texts.size(), 1);
        QCOMPARE(ReadAll(path), shown);
        QVERIFY(!m_frame->Route().Query(ID_FILE_SAVE).enabled);
    }

    // A change to the file of a window in the background is taken up when that window is activated.
    void backgroundWindowAsksWhenActivated() {
        const QString path = m_dir.filePath("page.htm");
        DocumentWindow* window = OpenWithBytes(*m_app, path, kOriginal);
        QVERIFY(window);
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        Answering answers("Reload");
        QVERIFY(ReplaceByRename(path, kOther));
        Settle();
        QCOMPARE(answers.texts, QStringList());
        m_frame->MdiArea().setActiveSubWindow(window);
        QTRY_COMPARE(answers.texts, QStringList{kReload.arg(path)});
        Settle();
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), kOther);
        // Replaced again: the watch follows the new file.
        QVERIFY(ReplaceByRename(path, kOther + "again"));
        QTRY_COMPARE(answers.texts.size(), 2);
        Settle();
        QCOMPARE(QByteArray::fromStdString(ActiveText(*m_frame).GetText()), kOther + "again");
    }

    // A file the user may not write says so in its window's tooltip and, when its window is
    // activated, in the message pane.
    void readOnlyFileSaysSo() {
        const QString path = m_dir.filePath("locked.htm");
        QVERIFY(WriteAll(path, kOriginal));
        Unwritable lock(Std(path));
        if (!lock.Works()) QSKIP("no way here to make a file unwritable for root");
        DocumentWindow* window = m_app->Documents().OpenDocumentFile(Std(path));
        QVERIFY(window);
        const QString status = "locked.htm is read-only: save changes to it under another name with Save As";
        QTRY_COMPARE(m_frame->MessagePane().text(), status);
        QVERIFY2(window->ToolTipText().endsWith("\nRead-only"), qPrintable(window->ToolTipText()));
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(!m_frame->ActiveDocumentWindow()->ToolTipText().contains("Read-only"));
        m_frame->ShowMessage(QString());
        m_frame->MdiArea().setActiveSubWindow(window);
        QTRY_COMPARE(m_frame->MessagePane().text(), status);
        lock.Undo();
        window->Document().CheckDiskFile();
        QVERIFY(!window->ToolTipText().contains("Read-only"));
    }

    // Saving a new file into a directory that admits none names the directory, not the file.
    void saveIntoADirectoryThatAdmitsNoNewFileSaysSo() {
        const QString dir = m_dir.filePath("locked");
        QVERIFY(QDir().mkpath(dir));
        Unwritable lock(Std(dir));
        if (!lock.Works()) QSKIP("no way here to make a directory unwritable for root");
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        const QString path = dir + "/new.htm";
        MessageBoxes boxes;
        QVERIFY(!m_frame->ActiveDocumentWindow()->Document().DoSave(Std(path)));
        Settle();
        QCOMPARE(boxes.texts,
                 QStringList{"Unable to create " + path + ", its folder does not allow new files."});
        QVERIFY(!QFileInfo::exists(path));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(DiskChangesTest)
#include "DiskChangesTest.moc"
