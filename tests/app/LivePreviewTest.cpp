// Tests of View > Live Preview in the real program: the page the engine renders, read back from it
// after edits; the encoding it finds; relative URLs; what the page may not do; the scroll position
// across updates; the caret followed; the pane following the active document window.
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/qt/LivePreview.h"
#include "app/qt/UrlOpener.h"
#include "framework/Settings.h"
#include "framework/qt/PreviewEngine.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// Long enough for the engine's first start on a loaded machine.
constexpr int kWait = 30000;

class RecordingBrowser : public UrlOpener {
public:
    QList<QUrl> opened;
    void Open(const QUrl& url, std::function<void()>) override { opened << url; }
};

// The fixture folder: a page, an image and a style sheet beside it, another page, a file a page
// may not read.
const QString kFixtures = QStringLiteral(ORVANE_PREVIEW_FIXTURES);

}  // namespace

class LivePreviewTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    RecordingBrowser m_browser;
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;

    LivePreview& Pane() { return m_frame->LivePreviewPane(); }

    // The result of a script run in the surface's own world, once it has come back.
    QVariant Eval(const QString& script) {
        PreviewSurface* surface = Pane().Surface();
        if (!surface) return {};
        bool done = false;
        QVariant result;
        surface->RunIsolatedScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        QTest::qWaitFor([&] { return done; }, kWait);
        return result;
    }
    QString Text(const QString& script) { return Eval(script).toString(); }

    void ShowPane() {
        QVERIFY(m_frame->RunCommand(ID_VIEW_LIVE_PREVIEW));
        QVERIFY(Pane().IsShown());
        QVERIFY(Pane().Surface());
    }

    DocumentWindow* Open(const QString& path, const QByteArray& bytes) {
        return OpenWithBytes(*m_app, path, bytes);
    }

    void Replace(DocumentWindow& window, std::string_view from, std::string_view to) {
        TextModel& model = window.View().GetTextModel();
        const std::size_t at = model.TextView().find(from);
        QVERIFY(at != std::string_view::npos);
        model.SetSelection(at, at + from.size(), true);
        model.ReplaceSelection(to);
    }

private slots:
    // A copy of the fixture folder, where the tests add pages of their own.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const QString& name : QDir(kFixtures).entryList(QDir::Files))
            QVERIFY(QFile::copy(kFixtures + "/" + name, m_dir.filePath(name)));
    }
    void init() {
        m_browser.opened.clear();
        m_app = StartApp({.urls = &m_browser});
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
        // The profile file outlives the runs: each test starts from the settings' defaults.
        for (const SettingDeclaration* setting : m_app->GetSettings().Declarations())
            m_app->GetSettings().SetValue(*setting, setting->defaultValue);
    }
    void cleanup() { StopApp(m_app); }

    // The command shows the pane, checked; again, hides it.
    void commandShowsAndHidesThePane() {
        Open(m_dir.filePath("toggle.htm"), "<title>Toggle</title>");
        ShowPane();
        QVERIFY(m_frame->Route().Query(ID_VIEW_LIVE_PREVIEW).checked);
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Toggle"), kWait);
        QVERIFY(m_frame->RunCommand(ID_VIEW_LIVE_PREVIEW));
        QVERIFY(!Pane().IsShown());
        QVERIFY(!m_frame->Route().Query(ID_VIEW_LIVE_PREVIEW).checked);
    }

    // An edit shows in the page a moment later: the title and an element's text, read back from
    // the engine; the document on disk is untouched.
    void editShowsInThePage() {
        const QString path = m_dir.filePath("edit.htm");
        const QByteArray bytes = "<!DOCTYPE html><title>Before</title><p id=t>one</p>";
        DocumentWindow* window = Open(path, bytes);
        QVERIFY(window);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.getElementById('t').textContent"), QString("one"), kWait);
        Replace(*window, "one", "two &amp; three");
        Replace(*window, "Before", "After");
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.getElementById('t').textContent"), QString("two & three"),
                                  kWait);
        QCOMPARE(Text("document.title"), QString("After"));
        QCOMPARE(ReadAll(path), bytes);
    }

    // The page is the document at its own file: relative URLs resolve against its folder and load,
    // and the page sees no added element or script.
    void relativeUrlsResolveAgainstTheFolder() {
        const QString path = m_dir.path() + "/page.htm";
        DocumentWindow* window = m_app->Documents().OpenDocumentFile(Std(path));
        QVERIFY(window);
        Settle();
        ShowPane();
        const QString dir = QUrl::fromLocalFile(m_dir.path() + "/").toString();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.images.length ? document.images[0].src : ''"),
                                  dir + "dot.png", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(
            Text("var i = document.images[0]; i.complete ? i.naturalWidth + 'x' + i.naturalHeight : ''"),
            QString("4x4"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Text("getComputedStyle(document.getElementById('styled')).color"),
                                  QString("rgb(0, 128, 0)"), kWait);
        // The page's own script wrote what it saw: one script, the one base element that names the
        // document's file, as its base URL.
        QCOMPARE(Text("document.getElementById('seen').textContent"),
                 QString("1 script, 1 base, ") + dir + "page.htm");
        QCOMPARE(window->Document().IsModified(), false);
    }

    // An untitled document has no folder: a relative URL resolves against nothing on disk.
    void untitledDocumentResolvesNothing() {
        QVERIFY(NewDocumentHolding(*m_frame, "<title>Untitled</title><img src=\"dot.png\">"));
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Untitled"), kWait);
        QVERIFY(!Text("document.images[0].src").startsWith(QUrl::fromLocalFile(m_dir.path()).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(
            Text("var i = document.images[0]; i.complete ? 'done ' + i.naturalWidth : ''"), QString("done 0"),
            kWait);
    }

    // The engine finds the encoding by its own rules, from the very bytes: each shows "café".
    void encodingIsTheEngines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("charset");
        QTest::newRow("Latin-1, no declaration") << QByteArray("<p id=t>caf\xe9</p>") << "windows-1252";
        QTest::newRow("Latin-1, meta charset")
            << QByteArray("<meta charset=iso-8859-1><p id=t>caf\xe9</p>") << "windows-1252";
        QTest::newRow("UTF-8, meta charset")
            << QByteArray("<meta charset=utf-8><p id=t>caf\xc3\xa9</p>") << "UTF-8";
        QTest::newRow("UTF-8, byte order mark")
            << QByteArray("\xef\xbb\xbf<p id=t>caf\xc3\xa9</p>") << "UTF-8";
        QTest::newRow("UTF-8, http-equiv") << QByteArray(
                                                  "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                  "charset=utf-8\"><p id=t>caf\xc3\xa9</p>")
                                           << "UTF-8";
    }
    void encodingIsTheEngines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, charset);
        DocumentWindow* window = Open(m_dir.filePath("enc.htm"), bytes);
        QVERIFY(window);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("var t = document.getElementById('t'); t ? t.textContent : ''"),
                                  QString::fromUtf8("caf\xc3\xa9"), kWait);
        QCOMPARE(Text("document.characterSet"), charset);
    }

    // A link followed in the page goes to the desktop's browser; the pane keeps the document.
    void linkOpensInTheBrowser_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("same window") << "";
        QTest::newRow("new window") << "_blank";
    }
    void linkOpensInTheBrowser() {
        QFETCH(QString, target);
        const QByteArray page =
            "<title>Links</title><a id=l target=\"" + target.toUtf8() +
            "\" href=\"other.htm\" style=\"display:block;width:300px;height:200px\">other</a>";
        DocumentWindow* window = Open(m_dir.path() + "/links.htm", page);
        QVERIFY(window);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Links"), kWait);
        QWidget* view = Pane().Surface()->Widget();
        const QUrl shown = view->property("url").toUrl();
        QWidget* drawn = view->focusProxy() ? view->focusProxy() : view;
        QTRY_VERIFY_WITH_TIMEOUT(drawn->isVisible(), kWait);
        QTest::mouseClick(drawn, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened.size(), 1, kWait);
        QCOMPARE(m_browser.opened.front(), QUrl::fromLocalFile(m_dir.path() + "/other.htm"));
        QCOMPARE(Text("document.title"), QString("Links"));
        QCOMPARE(view->property("url").toUrl(), shown);
    }

    // What the page's scripts try beyond a file's rights is refused: reading another file, opening
    // a window, taking the pane to another page.
    void pageGetsNoMoreThanAFile() {
        const QByteArray page =
            "<title>Rights</title><p id=fetch>?</p><p id=xhr>?</p><p id=open>?</p><script>\n"
            "fetch('secret.txt').then(function (r) { return r.text(); })\n"
            "  .then(function (t) { document.getElementById('fetch').textContent = 'read ' + t; },\n"
            "        function () { document.getElementById('fetch').textContent = 'refused'; });\n"
            "var x = new XMLHttpRequest();\n"
            "try { x.open('GET', 'secret.txt', false); x.send(); document.getElementById('xhr').textContent "
            "= 'read ' + x.responseText; }\n"
            "catch (e) { document.getElementById('xhr').textContent = 'refused'; }\n"
            "document.getElementById('open').textContent = window.open('other.htm') ? 'opened' : 'refused';\n"
            "</script><iframe id=page src=other.htm></iframe><iframe id=text src=secret.txt></iframe>";
        DocumentWindow* window = Open(m_dir.path() + "/rights.htm", page);
        QVERIFY(window);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.getElementById('fetch').textContent"), QString("refused"),
                                  kWait);
        QCOMPARE(Text("document.getElementById('xhr').textContent"), QString("refused"));
        QCOMPARE(Text("document.getElementById('open').textContent"), QString("refused"));
        // A frame shows another page, never a file of another kind, whose text the scripts could read.
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.getElementById('page').contentDocument.title"),
                                  QString("Other"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.readyState"), QString("complete"), kWait);
        QCOMPARE(
            Text(
                "(function () { var d = document.getElementById('text').contentDocument;"
                " return d && d.body && d.body.textContent ? 'read ' + d.body.textContent : 'refused'; })()"),
            QString("refused"));
        // The page sends itself elsewhere: the pane stays, and nothing goes to the browser.
        QWidget* view = Pane().Surface()->Widget();
        QSignalSpy loads(view, SIGNAL(loadStarted()));
        Eval("location.href = 'other.htm'; 1");
        QVERIFY(!loads.wait(1500));
        QCOMPARE(Text("document.title"), QString("Rights"));
        QVERIFY(m_browser.opened.isEmpty());
    }

    // An update keeps the page where it was scrolled to.
    void scrollPositionIsKeptAcrossAnUpdate() {
        DocumentWindow* window =
            Open(m_dir.filePath("tall.htm"),
                 "<title>Tall</title><div style=\"height:6000px\">top</div><p id=t>end</p>");
        QVERIFY(window);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Tall"), kWait);
        Eval("window.scrollTo(0, 1500); 1");
        QTRY_COMPARE_WITH_TIMEOUT(Eval("window.scrollY").toInt(), 1500, kWait);
        Replace(*window, "end", "changed");
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.getElementById('t').textContent"), QString("changed"),
                                  kWait);
        QCOMPARE(Eval("window.scrollY").toInt(), 1500);
    }

    // Scroll Preview to Caret brings the element at the caret into view; with the setting on, so
    // does moving the caret.
    void caretIsFollowed_data() {
        QTest::addColumn<bool>("setting");
        QTest::newRow("on request") << false;
        QTest::newRow("as the caret moves") << true;
    }
    void caretIsFollowed() {
        QFETCH(bool, setting);
        QByteArray page = "<title>Many</title>";
        for (int i = 0; i < 200; ++i) page += "<p>paragraph " + QByteArray::number(i) + "</p>\n";
        DocumentWindow* window = Open(m_dir.filePath("many.htm"), page);
        QVERIFY(window);
        m_app->GetSettings().SetValue(settings::kPreviewFollowsCaret, setting ? 1 : 0);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Many"), kWait);
        const QString inView =
            "var r = document.getElementsByTagName('p')[150].getBoundingClientRect();"
            " r.top >= 0 && r.bottom <= window.innerHeight";
        QCOMPARE(Eval(inView).toBool(), false);
        TextModel& model = window->View().GetTextModel();
        const std::size_t at = model.TextView().find("paragraph 150");
        model.SetSelection(at + 3, at + 3, false);
        if (!setting) QVERIFY(m_frame->RunCommand(ID_VIEW_PREVIEW_CARET));
        QTRY_VERIFY_WITH_TIMEOUT(Eval(inView).toBool(), kWait);
    }

    // The pane shows the active document window's text, whichever that is.
    void paneFollowsTheActiveWindow() {
        DocumentWindow* first = Open(m_dir.filePath("first.htm"), "<title>First</title>");
        DocumentWindow* second = Open(m_dir.filePath("second.htm"), "<title>Second</title>");
        QVERIFY(first && second);
        ShowPane();
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("Second"), kWait);
        m_frame->MdiArea().setActiveSubWindow(first);
        QTRY_COMPARE_WITH_TIMEOUT(Text("document.title"), QString("First"), kWait);
    }
};

QTEST_MAIN(LivePreviewTest)
#include "LivePreviewTest.moc"
