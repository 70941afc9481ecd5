// Soak test of the real program under a real X server: two cycles (one under the address
// sanitizer), each opening 200 documents (files with CRLF and bare line breaks, NUL bytes, bytes that
// are not UTF-8, no final line break), running in each every command of the document menus that
// leaves the program and the machine alone, opening and cancelling every dialog among them, checking
// the markup, opening the live preview until it shows the document and closing it again (in every
// twentieth, where its engine is built), typing, and closing them all with Yes to the save question
// for some and No for the others. Nothing may crash, every file must hold what its answer says, and
// the second cycle may not grow the resident memory by 5 % or more over the first.
#include <malloc.h>

#include <Qsci/qsciscintilla.h>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "app/qt/LivePreview.h"
#include "dialogs/qt/DialogWindow.h"
#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "tests/app/AppFixture.h"
#include "tests/resources/MenuWalk.h"
#include "tests/support/ProcessStatus.h"

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr int kDocuments = 200;
#if defined(__SANITIZE_ADDRESS__)
// The second cycle is there to compare resident memory with the first, which the address sanitizer
// makes meaningless (see below); every other check is made in each cycle.
constexpr int kCycles = 1;
#else
constexpr int kCycles = 2;
#endif
// The live preview is opened until it shows the document and closed again in every twentieth
// document: opening it takes about 1.7 s here (software rendering under Xvfb), and with the engine
// loaded every other step of the walk is slower too; in every document it would take the soak
// past its time limit.
constexpr int kPreviewEvery = 20;

// The commands of the menus the walk leaves out, and why.
const std::map<std::uint16_t, const char*> kSkipped = {
    {ID_APP_EXIT, "leaves the program"},
    {ID_FILE_PRINT, "prints"},
    {ID_FILE_PRINT_PREVIEW, "prints, into a preview window"},
    {ID_FILE_PRINT_SETUP, "opens the printer system's set-up"},
    {ID_VIEW_PREVIEW, "opens the desktop's web browser"},
    {ID_EDIT_REPEAT, "repeats a search: left to the search commands' own tests"},
    {ID_EDIT_FIND_PREVIOUS, "repeats a search: left to the search commands' own tests"},
    {ID_FILE_SAVE, "writes the file the closing question decides about"},
    {ID_FILE_CLOSE, "closes the document: the cycle closes every one at its end, answering the question"},
    {ID_VIEW_LIVE_PREVIEW, "opens the live preview: the cycle opens it in every document and waits for it"},
    {ID_VIEW_PREVIEW_CARET, "opens the live preview: the cycle scrolls it once it shows the document"},
};

// The document files: every kind of bytes a document may hold, and each file its own text.
QByteArray FileBytes(int i) {
    QByteArray bytes = "<HTML>\r\n<!-- soak document " + QByteArray::number(i) + " -->\r\n";
    switch (i % 5) {
        case 0:
            bytes += "<P>CRLF lines</P>\r\n<P>and more</P>\r\n";
            break;
        case 1:
            bytes += Bytes<QByteArray>("LF only\nNUL\0here\0\0\n");
            break;
        case 2:
            bytes += "not UTF-8: \xff\xfe \xc3( caf\xe9 \x80\r\n";
            break;
        case 3:
            bytes += "bare CR\rmixed\nCRLF\r\nno final line break";
            break;
        case 4:
            bytes += QByteArray(8 * 1024, 'x') + "\r\nlong line above";
            break;
    }
    return bytes;
}

QString FileName(int i) {
    return QString("soak-%1.htm").arg(i, 3, 10, QChar('0'));
}

// Yes to the save question for every third document, No for the others.
bool AnswerYes(int i) {
    return i % 3 == 0;
}

// The resident memory of this process now, in kB.
long ResidentKb() {
    return ProcessStatusKb("VmRSS");
}

// The captions of the attribute dialogs: every one must be opened in every document.
QSet<QString> AttributeDialogCaptions() {
    QSet<QString> info;
    for (const DialogTemplate& t : InfoDialogTemplates()) info << QString::fromUtf8(t.caption);
    QSet<QString> captions;
    for (const DialogTemplate* t : AllDialogTemplates())
        if (!info.contains(QString::fromUtf8(t->caption))) captions << QString::fromUtf8(t->caption);
    return captions;
}

// Answers every modal window as soon as it is shown, from inside its own event loop: a dialog is
// cancelled with its Cancel button (else rejected), a message box gets the answer `answer` gives for it.
class ModalAnswerer : public QObject {
public:
    std::function<QMessageBox::StandardButton(const QString& text)> answer;
    QStringList captions;  // of the dialogs seen, until the test clears them
    QStringList messages;  // of the message boxes seen

    ModalAnswerer() { qApp->installEventFilter(this); }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal()) return false;
        QPointer<QWidget> shown(window);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                if (shown && shown->isVisible()) Answer(shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void Answer(QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            messages << box->text();
            const QMessageBox::StandardButton button = answer ? answer(box->text()) : QMessageBox::NoButton;
            if (QAbstractButton* b = box->button(button)) return b->click();
            return box->close(), void();
        }
        captions << window->windowTitle();
        if (auto* dialog = qobject_cast<DialogWindow*>(window)) {
            if (auto* cancel = qobject_cast<QPushButton*>(dialog->Control(kIdCancel))) return cancel->click();
        }
        if (auto* dialog = qobject_cast<QDialog*>(window)) return dialog->reject();
        window->close();
    }
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const MenuItemAt& item : WalkMenu(IDR_HTMLTYPE).items)
            if (!kSkipped.count(item.entry->command)) m_commands.push_back(item.entry->command);
        QVERIFY(m_commands.size() > 100);
        for (const auto& [id, why] : kSkipped) qInfo("left out: command %d, which %s", id, why);
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
        QString why;
        m_withPreview = LoadPreviewEngine(why) != nullptr;
        if (!m_withPreview) qInfo("the live preview is left out: %s", qPrintable(why));
    }
    void cleanupTestCase() { StopApp(m_app); }

    void twoCyclesOf200DocumentsLoseNothingAndDoNotGrow() {
        qInfo("VmRSS before the first cycle: %ld kB", ResidentKb());
        std::vector<long> resident;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            const auto start = std::chrono::steady_clock::now();
            RunCycle();
            if (QTest::currentTestFailed()) return;
            // The event loop settled: deleted windows gone, timers and queued updates run.
            for (int i = 0; i < 5; ++i) Settle();
            QTest::qWait(300);
            Settle();
            resident.push_back(ResidentKb());
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            qInfo("cycle %d: %d documents in %.1f s, VmRSS after it %ld kB", cycle, kDocuments, seconds,
                  resident.back());
        }
        const double growth = double(resident.back() - resident.front()) / double(resident.front());
        qInfo("growth of the second cycle over the first: %+.2f %%", growth * 100);
        // How much of it the allocator only keeps for reuse: given back, what is left is in use.
        ::malloc_trim(0);
        qInfo("VmRSS after the allocator gave back its free memory: %ld kB", ResidentKb());
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer holds freed memory back (its quarantine) and never gives it to the
        // system: resident memory says nothing about leaks here, which its leak check at the end finds.
        qInfo("the growth is not judged under the address sanitizer");
#else
        QVERIFY2(growth < 0.05,
                 qPrintable(QString("VmRSS grew from %1 kB to %2 kB").arg(resident[0]).arg(resident[1])));
#endif
    }

private:
    void RunCycle() {
        CQuenView::m_bAutoInsertTags = 0;
        std::vector<QString> paths;
        for (int i = 0; i < kDocuments; ++i) {
            paths.push_back(m_dir.filePath(FileName(i)));
            QVERIFY(WriteAll(paths.back(), FileBytes(i)));
        }
        const QSet<QString> attributeDialogs = AttributeDialogCaptions();
        QCOMPARE(attributeDialogs.size(), 29);

        ModalAnswerer modals;
        for (int i = 0; i < kDocuments; ++i) {
            DocumentWindow* window = m_app->Documents().OpenDocumentFile(Std(paths[i]));
            QVERIFY2(window, qPrintable(paths[i]));
            Settle();
            WalkTheMenus(*window);
            if (m_withPreview && i % kPreviewEvery == 0) OpenAndCloseThePreview();
            // The user keeps the window they work in maximized: with the windows tiled, every later
            // document would open tiled too, and each command would repaint all of them.
            window->showMaximized();
            if (QTest::currentTestFailed()) return;
            QTest::keyClicks(&EditControlOf(*window), QString("typed into %1").arg(i));
            const QSet<QString> seen(modals.captions.begin(), modals.captions.end());
            QVERIFY2(seen.contains(attributeDialogs),
                     qPrintable(QString("document %1 did not open every attribute dialog").arg(i)));
            QVERIFY2(modals.messages.isEmpty(), qPrintable(modals.messages.join(" | ")));
            modals.captions.clear();
        }
        QCOMPARE(int(m_app->Documents().Windows().size()), kDocuments);

        // Every document is closed from its File menu and asked about.
        std::map<QString, QByteArray> shown;  // by file name: the text as the user saw it at the end
        for (DocumentWindow* window : m_app->Documents().Windows())
            shown[QFileInfo(QString::fromStdString(window->Document().GetPathName())).fileName()] =
                QByteArray::fromStdString(window->View().GetTextModel().GetText());
        modals.answer = [](const QString& text) {
            const int i = text.section('-', 1).left(3).toInt();
            return AnswerYes(i) ? QMessageBox::Yes : QMessageBox::No;
        };
        for (DocumentWindow* window : m_app->Documents().Windows()) {
            m_frame->MdiArea().setActiveSubWindow(window);
            QVERIFY(m_frame->RunCommand(ID_FILE_CLOSE));
        }
        Settle();
        QVERIFY(m_app->Documents().Windows().empty());
        QCOMPARE(modals.messages.size(), kDocuments);
        QStringList unexpected;
        for (const QString& text : modals.messages)
            if (!text.startsWith("Save Changes to soak-") || !text.endsWith(".htm?")) unexpected << text;
        QCOMPARE(unexpected, QStringList());

        for (int i = 0; i < kDocuments; ++i) {
            const QByteArray& seen = shown[FileName(i)];
            QVERIFY2(seen != FileBytes(i), qPrintable(FileName(i) + " was not changed by the walk"));
            const QByteArray expected = AnswerYes(i) ? seen : FileBytes(i);
            QVERIFY2(ReadOrMark(paths[i]) == expected,
                     qPrintable(FileName(i) + (AnswerYes(i) ? " does not hold what the user saw"
                                                            : " does not hold its old bytes")));
        }
    }

    // Runs every walked command in the document's window; a command that opens another document
    // (File > New) has that document closed again, and the walk goes on in its own.
    void WalkTheMenus(DocumentWindow& window) {
        int run = 0;
        for (std::uint16_t id : m_commands) {
            m_frame->RunCommand(id);
            // Find and Replace open modeless boxes: cancelled like the modal ones.
            if (id == ID_EDIT_FIND || id == ID_EDIT_REPLACE) QVERIFY(CancelModelessBox());
            // Select Element selects the element around the caret, here the whole unclosed <HTML>:
            // the user clicks after it, so that the next command does not replace the document.
            if (id == ID_EDIT_SELECT_ELEMENT) {
                TextModel& text = window.View().GetTextModel();
                const std::size_t end = std::max(text.GetSelection().start, text.GetSelection().end);
                text.SetSelection(end, end, true);
            }
            // The updates the commands queue are taken now and then, as an event loop between the
            // user's clicks would; after every one, a cycle would take minutes longer.
            if (++run % 20 == 0) QCoreApplication::processEvents();
            DocumentWindow* active = m_frame->ActiveDocumentWindow();
            if (active == &window) continue;
            if (active && active->Document().GetPathName().empty()) active->CloseNow();
            m_frame->MdiArea().setActiveSubWindow(&window);
            QCoreApplication::processEvents();
            QVERIFY2(m_frame->ActiveDocumentWindow() == &window,
                     qPrintable(QString("command %1 left another window active").arg(id)));
        }
    }

    // View > Live Preview until the pane shows the active document, Scroll Preview to Caret, and
    // View > Live Preview again, which hides it.
    void OpenAndCloseThePreview() {
        LivePreview& preview = m_frame->LivePreviewPane();
        QVERIFY(!preview.IsShown());
        bool shown = false;
        const QMetaObject::Connection watch = connect(&preview, &LivePreview::updated, [&] { shown = true; });
        QVERIFY(m_frame->RunCommand(ID_VIEW_LIVE_PREVIEW));
        const bool updated = QTest::qWaitFor([&] { return shown; }, 20000);
        disconnect(watch);
        QVERIFY2(updated, "the live preview did not show the document");
        QVERIFY(m_frame->RunCommand(ID_VIEW_PREVIEW_CARET));
        QVERIFY(m_frame->RunCommand(ID_VIEW_LIVE_PREVIEW));
        QVERIFY(!preview.IsShown());
    }

    // Presses Cancel of the one modeless box that is open; false when none is.
    static bool CancelModelessBox() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<DialogWindow*>(top);
            if (!box || !box->isVisible() || box->isModal()) continue;
            auto* cancel = qobject_cast<QPushButton*>(box->Control(kIdCancel));
            if (!cancel) return false;
            cancel->click();
            return !box->isVisible();
        }
        return false;
    }

    QTemporaryDir m_dir;
    std::vector<std::uint16_t> m_commands;
    bool m_withPreview = false;
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
