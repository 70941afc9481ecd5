// Tests of the command registry against the real main window: the route link a row names is the first
// link of the route that answers its command, so the registry cannot drift from the command maps.
#include <QtTest>
#include <span>

#include "resources/CommandRegistry.h"
#include "tests/app/AppFixture.h"
#include "tests/resources/MenuWalk.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The links' names, in the order of RouteLink.
QString LinkName(RouteLink link) {
    const char* const names[] = {"view",       "document",    "document window",
                                 "main frame", "application", "no link"};
    return names[static_cast<int>(link)];
}

// A row per registry command, named by its number and its menu item's caption.
void AddCommandRows() {
    QTest::addColumn<int>("command");
    const MenuWalk menus[] = {WalkMenu(IDR_HTMLTYPE), WalkMenu(IDR_MAINFRAME)};
    for (const CommandInfo& row : CommandRegistry()) {
        QString caption;
        for (const MenuWalk& menu : menus)
            if (const MenuItemAt* item = FindItem(menu, row.id); item && caption.isEmpty())
                caption = QString::fromUtf8(item->entry->caption).section('\t', 0, 0).remove('&');
        QTest::addRow("%d %s", row.id, qPrintable(caption)) << int(row.id);
    }
}

}  // namespace

// One application for every row: asking the route changes nothing.
class CommandRouteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
    }
    void cleanupTestCase() { StopApp(m_app); }

    // With a document window open, every link of the route is there: the row's link answers the
    // command and none before it does; a row of no link is answered by none.
    void withADocumentTheRowsLinkAnswersFirst_data() { AddCommandRows(); }
    void withADocumentTheRowsLinkAnswersFirst() {
        QFETCH(int, command);
        if (!m_frame->ActiveDocumentWindow()) {
            QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
            Settle();
        }
        DocumentWindow* window = m_frame->ActiveDocumentWindow();
        QVERIFY(window);
        const Link links[] = {{RouteLink::View, &window->View()},
                              {RouteLink::Document, &window->Document()},
                              {RouteLink::DocumentWindow, window},
                              {RouteLink::MainFrame, m_frame},
                              {RouteLink::Application, m_app.get()}};
        QCOMPARE(LinkName(FirstToAnswer(links, command)), LinkName(FindCommand(command)->route));
    }

    // With none open, the route is the main frame and the application: their commands are still
    // answered by them, and nothing answers the commands of the other links.
    void withoutADocumentOnlyTheFramesAndApplicationsAreAnswered_data() { AddCommandRows(); }
    void withoutADocumentOnlyTheFramesAndApplicationsAreAnswered() {
        QFETCH(int, command);
        if (m_frame->ActiveDocumentWindow()) {
            m_app->Documents().CloseAllDocuments();
            Settle();
        }
        QVERIFY(!m_frame->ActiveDocumentWindow());
        const Link links[] = {{RouteLink::MainFrame, m_frame}, {RouteLink::Application, m_app.get()}};
        const RouteLink route = FindCommand(command)->route;
        const RouteLink expected =
            route == RouteLink::MainFrame || route == RouteLink::Application ? route : RouteLink::None;
        QCOMPARE(LinkName(FirstToAnswer(links, command)), LinkName(expected));
    }

private:
    struct Link {
        RouteLink link;
        const CommandTarget* target;
    };

    static RouteLink FirstToAnswer(std::span<const Link> links, int command) {
        for (const Link& link : links) {
            CommandState state;
            if (link.target->QueryCommand(static_cast<CommandId>(command), state)) return link.link;
        }
        return RouteLink::None;
    }

    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;
};

QTEST_MAIN(CommandRouteTest)
#include "CommandRouteTest.moc"
