// Tests of View > Preview in Browser in the real program: which file the browser is given, the copy
// of a document that has no file or unsaved changes, and the messages when nothing can be shown.
#include <sys/stat.h>

#include <QDir>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/qt/UrlOpener.h"
#include "editor/FileMessages.h"
#include "framework/PosixFileStore.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QByteArray kPage = Bytes<QByteArray>(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<IMG SRC=\"a.png\">caf\xe9\0\r");
const QByteArray kDeclaration = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">";

// The desktop's web browser as the tests see it: the URLs it was given; it starts, or it does not.
class RecordingBrowser : public UrlOpener {
public:
    QList<QUrl> opened;
    bool starts = true;

    void Open(const QUrl& url, std::function<void()> failed) override {
        opened << url;
        if (!starts) failed();
    }
};

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    RecordingBrowser m_browser;
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;

    DocumentWindow* Open(const QString& path, const QByteArray& bytes) {
        return OpenWithBytes(*m_app, path, bytes);
    }

    void Type(DocumentWindow& window, const char* text) {
        TextModel& model = window.View().GetTextModel();
        const std::size_t end = model.TextView().size();
        model.SetSelection(end, end, true);
        model.ReplaceSelection(text);
    }

    // Runs the command and returns the URL the browser was given (empty when none).
    QUrl Preview() {
        const qsizetype before = m_browser.opened.size();
        m_frame->RunCommand(ID_VIEW_PREVIEW);
        Settle();
        return m_browser.opened.size() > before ? m_browser.opened.back() : QUrl();
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_browser.starts = true;
        m_app = StartApp({.urls = &m_browser});
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
    }
    void cleanup() { StopApp(m_app); }

    // Saved and unchanged: the browser gets the document's own file.
    void unmodifiedDocumentOpensItsOwnFile() {
        const QString path = m_dir.filePath("my site/page one.htm");
        DocumentWindow* window = Open(path, kPage);
        QVERIFY(window);
        const QUrl url = Preview();
        QCOMPARE(url, QUrl::fromLocalFile(path));
        QCOMPARE(url.toEncoded(), QUrl::fromLocalFile(path).toEncoded());
    }

    // Changed: a copy of exactly the text in the window, with a base element after the declaration so
    // that relative links find their files; the document stays modified and its file untouched. The
    // copy is rewritten at each preview.
    void modifiedDocumentOpensACopy() {
        const QString path = m_dir.filePath("my site/page.htm");
        DocumentWindow* window = Open(path, kPage);
        QVERIFY(window);
        Type(*window, "<P>new");
        const QUrl url = Preview();
        QVERIFY(url.isLocalFile());
        const QString copy = url.toLocalFile();
        QCOMPARE(QFileInfo(copy).fileName(), QString("page.htm"));
        QVERIFY(!copy.startsWith(m_dir.path()));
        const QByteArray base =
            "<base href=\"" + QUrl::fromLocalFile(m_dir.filePath("my site")).toEncoded() + "/\">";
        QCOMPARE(ReadAll(copy), kDeclaration + base + kPage.mid(kDeclaration.size()) + "<P>new");
        QCOMPARE(ReadAll(path), kPage);
        QVERIFY(window->Document().IsModified());
        QCOMPARE(window->windowTitle(), QString("page.htm"));
        QCOMPARE(window->Document().GetPathName(), Std(path));

        // The session's directory is private: the copies hold unsaved text.
        struct stat st {};
        const QString session = QFileInfo(QFileInfo(copy).path()).path();
        QCOMPARE(::stat(QFile::encodeName(session).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);

        Type(*window, " more");
        QCOMPARE(Preview(), url);
        QVERIFY(ReadAll(copy).endsWith("<P>new more"));

        // Saved again, it is its own file once more.
        QVERIFY(m_frame->RunCommand(ID_FILE_SAVE));
        QCOMPARE(Preview(), QUrl::fromLocalFile(path));
    }

    // Untitled: a copy named after the title, with ".htm"; no base element, as there is no directory.
    void untitledDocumentOpensACopy() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        QVERIFY(!window->Document().IsModified());
        const QUrl empty = Preview();
        QCOMPARE(QFileInfo(empty.toLocalFile()).fileName(), QString("Untitled1.htm"));
        QCOMPARE(ReadOrMark(empty.toLocalFile()), QByteArray());
        Type(*window, "<!DOCTYPE html><P>\xc3\xa9");
        QCOMPARE(Preview(), empty);
        QCOMPARE(ReadAll(empty.toLocalFile()), QByteArray("<!DOCTYPE html><P>\xc3\xa9"));
    }

    // One copy per document window, even for two documents of the same name.
    void eachWindowHasItsOwnCopy() {
        DocumentWindow* first = Open(m_dir.filePath("one/index.htm"), "1");
        DocumentWindow* second = Open(m_dir.filePath("two/index.htm"), "2");
        QVERIFY(first && second && first != second);
        Type(*first, "a");
        Type(*second, "b");
        m_frame->MdiArea().setActiveSubWindow(first);
        const QUrl firstUrl = Preview();
        m_frame->MdiArea().setActiveSubWindow(second);
        const QUrl secondUrl = Preview();
        QVERIFY(firstUrl != secondUrl);
        QVERIFY(ReadAll(firstUrl.toLocalFile()).endsWith("1a"));
        QVERIFY(ReadAll(secondUrl.toLocalFile()).endsWith("2b"));
        m_frame->MdiArea().setActiveSubWindow(first);
        QCOMPARE(Preview(), firstUrl);
    }

    // The session's directory goes when the program ends.
    void copiesAreRemovedAtTheEnd() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        const QString copy = Preview().toLocalFile();
        QVERIFY(QFile::exists(copy));
        const QString session = QFileInfo(QFileInfo(copy).path()).path();
        StopApp(m_app);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!QFileInfo::exists(session));
    }

    // No browser: a message that says so and what to do; the document is left as it was.
    void noBrowserIsToldClearly() {
        DocumentWindow* window = Open(m_dir.filePath("page.htm"), kPage);
        QVERIFY(window);
        m_browser.starts = false;
        MessageBoxes boxes;
        QVERIFY(!Preview().isEmpty());
        QCOMPARE(boxes.texts,
                 QStringList{"No web browser could be started to show page.htm.\n"
                             "Set a default web browser in your desktop's settings, then try again."});
        QVERIFY(!window->Document().IsModified());
    }

    // A copy that cannot be written gets the message a save would show, and no browser starts.
    void copyThatCannotBeWritten() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        const QString copy = Preview().toLocalFile();
        QVERIFY(QFile::remove(copy));
        QVERIFY(QDir().mkdir(copy));  // a directory where the copy goes
        const FileError error = PosixFileStore().Write(Std(copy), "x");
        QVERIFY(error != FileError::None);
        MessageBoxes boxes;
        const qsizetype opened = m_browser.opened.size();
        m_frame->RunCommand(ID_VIEW_PREVIEW);
        Settle();
        QCOMPARE(m_browser.opened.size(), opened);
        QCOMPARE(boxes.texts, QStringList{QString::fromStdString(FileErrorMessage(error, true, Std(copy)))});
        QVERIFY(QDir().rmdir(copy));
    }

    // A temporary directory that cannot be made: the message names where it was to be.
    void sessionDirectoryThatCannotBeMade() {
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("missing")));
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        MessageBoxes boxes;
        QVERIFY(Preview().isEmpty());
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith(m_dir.filePath("missing/orvane-preview-")),
                 qPrintable(boxes.texts[0]));
        QVERIFY2(boxes.texts[0].contains("Cannot find this file."), qPrintable(boxes.texts[0]));
        // With the directory back, the next preview works.
        QVERIFY(!Preview().isEmpty());
    }

    void enabledOnlyWithADocument() {
        QVERIFY(!m_frame->Route().Query(ID_VIEW_PREVIEW).enabled);
        QVERIFY(Preview().isEmpty());
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(m_frame->Route().Query(ID_VIEW_PREVIEW).enabled);
        PullMenuStates(*m_frame);
        QVERIFY(FindItem(*m_frame, ID_VIEW_PREVIEW)->isEnabled());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
