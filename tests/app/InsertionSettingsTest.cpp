// Tests of the settings that change what goes into the text, in the real program: the line breaks
// of new documents, the skeleton new documents get, and wrapping the selection, over the real edit
// control.
#include <QClipboard>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QtTest>

#include "framework/Settings.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

class InsertionSettingsTest : public AppTestCase {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    Settings& ProgramSettings() const { return m_app->GetSettings(); }
    QsciScintilla& Edit() const { return EditControlOf(*m_frame->ActiveDocumentWindow()); }
    TextModel& Text() const { return ActiveText(*m_frame); }
    QByteArray Bytes() const { return QByteArray::fromStdString(Text().GetText()); }
    QString LineEndingsTip() const {
        return m_frame->ActiveDocumentWindow()->ToolTipText().split('\n').value(2);
    }
    DocumentWindow* NewDocument() {
        if (!m_frame->RunCommand(ID_FILE_NEW)) return nullptr;
        Settle();
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        if (window) EditControlOf(*window).setFocus();
        return window;
    }
    // Saves the active document under `name` in the test's folder, as Save As would; its bytes.
    QByteArray SavedAs(const QString& name) {
        const QString path = m_dir.filePath(name);
        if (!m_frame->ActiveDocumentWindow()->Document().OnSaveDocument(Std(path))) return "<not saved>";
        return ReadAll(path);
    }

private slots:
    void cleanup() {
        CQuenView::m_bAutoInsertTags = 0;
        for (const SettingDeclaration* setting :
             {&settings::kNewLineEnding, &settings::kNewSkeleton, &settings::kWrapSelection})
            ProgramSettings().SetValue(*setting, setting->defaultValue);
        AppTestCase::cleanup();
    }

    // Enter, a snippet and a paste write "\n" in a new document of the LF setting, and its first save
    // writes them so; the document made before the change keeps "\r\n".
    void newDocumentsTakeTheLineEndingOfTheSetting() {
        QVERIFY(NewDocument());
        DocumentWindow* before = m_frame->ActiveDocumentWindow();
        ProgramSettings().SetValue(settings::kNewLineEnding, settings::kNewLineLf);
        QVERIFY(NewDocument());
        QCOMPARE(LineEndingsTip(), QString("Line endings: LF"));
        QTest::keyClick(&Edit(), Qt::Key_Return);
        QVERIFY(m_frame->RunCommand(ID_CENTER));
        Text().SetSelection(Text().Length(), Text().Length(), false);
        QGuiApplication::clipboard()->setText("a\r\nb");
        Settle();
        QVERIFY(m_frame->RunCommand(ID_EDIT_PASTE));
        QCOMPARE(SavedAs("lf.htm"), QByteArray("\n<CENTER>\n\n</CENTER>a\nb"));

        m_frame->MdiArea().setActiveSubWindow(before);
        Settle();
        Edit().setFocus();
        QCOMPARE(LineEndingsTip(), QString("Line endings: CRLF"));
        QTest::keyClick(&Edit(), Qt::Key_Return);
        QCOMPARE(Bytes(), QByteArray("\r\n"));
    }

    // With Auto Insert Tags on and the HTML5 skeleton chosen, File > New asks nothing and writes the
    // HTML5 skeleton, in the setting's line breaks, the caret in the body.
    void newDocumentsGetTheChosenSkeleton() {
        CQuenView::m_bAutoInsertTags = 1;
        ProgramSettings().SetValue(settings::kNewSkeleton, settings::kSkeletonHtml5);
        ProgramSettings().SetValue(settings::kNewLineEnding, settings::kNewLineLf);
        ModalDriver modals([](QWidget* modal) { modal->close(); });
        QVERIFY(NewDocument());
        QCOMPARE(modals.Seen(), 0);
        const QByteArray head =
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>Document Title</title>\n</head>\n<body>\n";
        QCOMPARE(Bytes(), head + "\n</body>\n</html>\n");
        QCOMPARE(Text().GetSelection().end, std::size_t(head.size()));
        QVERIFY(m_frame->ActiveDocumentWindow()->Document().IsModified());
    }

    // Over the real control: the wrapped text stays selected, and one Undo gives the text back.
    void wrapSelectionOverTheEditControl() {
        ProgramSettings().SetValue(settings::kWrapSelection, 1);
        QVERIFY(NewDocumentHolding(*m_frame, "say hello now"));
        Text().SetSelection(4, 9, false);
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        QCOMPARE(Bytes(), QByteArray("say <B>hello</B> now"));
        QCOMPARE(Edit().selectedText(), QString("hello"));
        Text().SetSelection(0, 20, false);
        QVERIFY(m_frame->RunCommand(ID_HTML5_SECTION));
        QCOMPARE(Bytes(), QByteArray("<section>\r\nsay <B>hello</B> now\r\n</section>"));
        QCOMPARE(Edit().selectedText(), QString("say <B>hello</B> now"));
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), QByteArray("say <B>hello</B> now"));
        QVERIFY(m_frame->RunCommand(ID_EDIT_UNDO));
        QCOMPARE(Bytes(), QByteArray("say hello now"));
    }

    // The HTML5 items are in the Structure menu's HTML5 submenu, after its own items behind a
    // separator, and each inserts its text into the document.
    void theHtml5SubmenuEndsTheStructureMenu() {
        QVERIFY(NewDocument());
        QMenu* structure = FindBarMenu(*m_frame, "&Structure");
        QVERIFY(structure);
        const QList<QAction*> actions = structure->actions();
        QVERIFY(actions.size() >= 2);
        QVERIFY(actions.last()->menu());
        QCOMPARE(actions.last()->text(), QString("HTML&5"));
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        PullMenuStates(*m_frame);
        int items = 0;
        for (QAction* action : actions.last()->menu()->actions()) {
            if (action->isSeparator()) continue;
            ++items;
            QVERIFY2(Choosable(action), qPrintable(action->text()));
            Text().LoadText({});
            action->trigger();
            Settle();
            QVERIFY2(!Text().GetText().empty(), qPrintable(action->text()));
        }
        QCOMPARE(items, 21);
    }
};

QTEST_MAIN(InsertionSettingsTest)
#include "InsertionSettingsTest.moc"
