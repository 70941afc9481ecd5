// Tests of the menu bars in the real main window: which bar shows, and which items are greyed, with and
// without a document.
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QtTest>

#include "editor/Snippets.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

const QStringList kMenu2 = {"&File", "&View", "&Help"};
const QStringList kMenu3 = {"&File",  "&Edit", "&Document", "&Structure", "&Font",
                            "St&yle", "&View", "&Window",   "&Help"};

}  // namespace

class MenuBarTest : public AppTestCase {
    Q_OBJECT
private slots:
    void barFollowsTheDocumentWindows_data() {
        QTest::addColumn<bool>("newFromMenu");
        QTest::newRow("File > New by RunCommand") << false;
        QTest::newRow("File > New by its menu item") << true;
    }
    void barFollowsTheDocumentWindows() {
        QFETCH(bool, newFromMenu);
        QCOMPARE(BarTitles(*m_frame), kMenu2);

        if (newFromMenu) {
            QAction* item = FindItem(*m_frame, ID_FILE_NEW);
            QVERIFY(item);
            emit FindBarMenu(*m_frame, "&File")->aboutToShow();
            item->trigger();
        } else {
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        }
        Settle();
        QCOMPARE(m_app->Documents().Windows().size(), size_t(1));
        QCOMPARE(BarTitles(*m_frame), kMenu3);

        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(BarTitles(*m_frame), kMenu3);

        // Closing one of two leaves menu 3; closing the last brings menu 2 back.
        for (int left = 1; left >= 0; --left) {
            QVERIFY(m_frame->RunCommand(ID_FILE_CLOSE));
            Settle();
            QCOMPARE(m_app->Documents().Windows().size(), size_t(left));
            QCOMPARE(BarTitles(*m_frame), left ? kMenu3 : kMenu2);
        }
    }

    // The close box (and the window menu's Close) closes an unmodified document window at once.
    void closeBoxClosesAnUnmodifiedDocumentWindow() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QPointer<DocumentWindow> window = m_frame->ActiveDocumentWindow();
        QVERIFY(window);
        window->close();
        Settle();
        QVERIFY2(!window || !window->isVisible(), "the window is still open after its close box");
        QCOMPARE(m_app->Documents().Windows().size(), size_t(0));
        QCOMPARE(BarTitles(*m_frame), kMenu2);
    }

    // Greyed in menu 3: what no link of the route handles, the Recent File place, and what the
    // state of an untouched document forbids. Everything else can be chosen.
    void menu3GreysExactlyWhatNothingHandlesAndWhatTheStateForbids() {
        QGuiApplication::clipboard()->clear();
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        PullMenuStates(*m_frame);

        // Next and Previous Problem: an unchecked document has no problems to go to.
        const QSet<std::uint16_t> forbiddenByState = {
            ID_FILE_SAVE, ID_EDIT_CUT,   ID_EDIT_COPY,        ID_EDIT_UNDO,
            ID_EDIT_REDO, ID_EDIT_PASTE, ID_DOC_NEXT_PROBLEM, ID_DOC_PREVIOUS_PROBLEM};
        QStringList wrong;
        int items = 0;
        for (QAction* action : CommandItems(*m_frame)) {
            ++items;
            const std::uint16_t id = CommandOf(action);
            const bool expectGreyed =
                !RouteKnows(*m_frame, *m_app, id) || id == ID_FILE_MRU_FILE1 || forbiddenByState.contains(id);
            if (Choosable(action) == expectGreyed)
                wrong << QString("%1 \"%2\" is %3")
                             .arg(id)
                             .arg(action->text(), Choosable(action) ? "enabled" : "greyed");
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
        QVERIFY(items > 90);

        // The walk above is only as good as its parts: check them against what is known.
        for (std::uint16_t id : {ID_FONT_SEPARATOR, ID_SPOT, ID_TEXTAREA})
            QVERIFY2(!RouteKnows(*m_frame, *m_app, id), qPrintable(QString::number(id)));
        for (const Snippet& s : SnippetTable()) QVERIFY(RouteKnows(*m_frame, *m_app, s.command));
        for (std::uint16_t id : forbiddenByState) {
            QVERIFY(RouteKnows(*m_frame, *m_app, id));
            QVERIFY2(!m_frame->Route().Query(id).enabled, qPrintable(QString::number(id)));
        }
        for (std::uint16_t id : {ID_SPOT, ID_TEXTAREA, ID_FONT_SEPARATOR}) QVERIFY(!m_frame->RunCommand(id));
    }

    void paste_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty clipboard") << QString() << false;
        QTest::newRow("text on the clipboard") << QString("<P>") << true;
    }
    void paste() {
        QFETCH(QString, clipboard);
        QFETCH(bool, enabled);
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        PullMenuStates(*m_frame);
        QCOMPARE(FindItem(*m_frame, ID_EDIT_PASTE)->isEnabled(), enabled);
        QCOMPARE(m_frame->Route().Query(ID_EDIT_PASTE).enabled, enabled);
    }

    // Edit and Save items come on as soon as the text allows them.
    void stateItemsFollowTheText() {
        QGuiApplication::clipboard()->setText("clip");
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QVERIFY(m_frame->RunCommand(ID_BOLD));
        ActiveText(*m_frame).SetSelection(0, 3, true);
        Settle();
        PullMenuStates(*m_frame);
        for (std::uint16_t id : {ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_UNDO, ID_EDIT_PASTE})
            QVERIFY2(Choosable(FindItem(*m_frame, id)), qPrintable(QString::number(id)));

        ActiveText(*m_frame).SetSelection(2, 2, true);
        Settle();
        PullMenuStates(*m_frame);
        QVERIFY(!Choosable(FindItem(*m_frame, ID_EDIT_CUT)));
        QVERIFY(!Choosable(FindItem(*m_frame, ID_EDIT_COPY)));
        QVERIFY(Choosable(FindItem(*m_frame, ID_FILE_SAVE)));
    }

    void menu2ItemsAreEnabledSaveTheRecentFilePlace() {
        PullMenuStates(*m_frame);
        QStringList wrong;
        for (QAction* action : CommandItems(*m_frame)) {
            const bool expectGreyed = CommandOf(action) == ID_FILE_MRU_FILE1;
            if (Choosable(action) == expectGreyed) wrong << action->text();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
        QCOMPARE(CommandItems(*m_frame).size(), 9);  // the added Options... among them
    }

    // With no document window, every tag command is unavailable, whatever routes it.
    void tagCommandsDoNothingWithoutADocument() {
        ModalDriver modals([](QWidget* w) { w->close(); });
        QStringList ran;
        for (int id = ID_FIRST_TAG_COMMAND; id <= ID_LAST_TAG_COMMAND; ++id) {
            if (m_frame->Route().Query(std::uint16_t(id)).enabled) ran << QString("%1 enabled").arg(id);
            if (m_frame->RunCommand(std::uint16_t(id))) ran << QString("%1 ran").arg(id);
        }
        Settle();
        QVERIFY2(ran.isEmpty(), qPrintable(ran.join("\n")));
        QCOMPARE(modals.Seen(), 0);
        QVERIFY(m_app->Documents().Windows().empty());
        QCOMPARE(BarTitles(*m_frame), kMenu2);
    }

    // A snippet chosen from its menu item goes into the active document.
    void snippetFromItsMenuItem() {
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QMenu* style = FindBarMenu(*m_frame, "St&yle");
        QVERIFY(style);
        emit style->aboutToShow();
        QAction* center = FindItem(*m_frame, ID_CENTER);
        QVERIFY(center && Choosable(center));
        center->trigger();
        QCOMPARE(ActiveText(*m_frame).GetText(), std::string("<CENTER>\r\n\r\n</CENTER>"));
        QCOMPARE(ActiveText(*m_frame).GetSelection().start, std::size_t(10));
        Settle();
        emit FindBarMenu(*m_frame, "&File")->aboutToShow();
        QVERIFY(Choosable(FindItem(*m_frame, ID_FILE_SAVE)));
    }

private:
};

QTEST_MAIN(MenuBarTest)
#include "MenuBarTest.moc"
