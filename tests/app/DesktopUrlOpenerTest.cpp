// Tests of the desktop's web browser as the preview starts it: a desktop of its own (settings and
// application entries in a scratch tree, asked through the desktop's own tools) whose entries run
// a script that writes down the arguments it was given.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/qt/DesktopUrlOpener.h"

using namespace orvane;

namespace {

// An application of the scratch desktop: its desktop file id and the entry's lines after the
// group header. "@BIN@" in them is the folder of the recording scripts.
struct App {
    QString id;
    QString lines;
};

}  // namespace

Q_DECLARE_METATYPE(App)

class DesktopUrlOpenerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_root;
    QUrl m_url;

    QString Bin() const { return m_root.filePath("bin"); }
    QString Record(const QString& name) const { return m_root.filePath("records/" + name); }

    static bool Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A program of the scratch desktop that writes its arguments, one a line, to its record.
    bool MakeRecorder(const QString& name) {
        const QString path = Bin() + "/" + name;
        const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                  QFile::encodeName(Record(name)) + ".part\"\nmv \"" +
                                  QFile::encodeName(Record(name)) + ".part\" \"" +
                                  QFile::encodeName(Record(name)) + "\"\n";
        return Write(path, script) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The scratch desktop: these entries, and these ids as the handlers of http and https links.
    bool MakeDesktop(const QList<App>& apps, const QString& http, const QString& https) {
        QDir(m_root.path()).removeRecursively();
        if (!QDir().mkpath(m_root.filePath("records"))) return false;
        for (const char* name : {"browser", "other-browser", "editor"})
            if (!MakeRecorder(name)) return false;
        for (const App& app : apps) {
            QString lines = app.lines;
            lines.replace("@BIN@", Bin()).replace("@SELF@", QCoreApplication::applicationFilePath());
            if (!Write(m_root.filePath("data/applications/" + app.id), "[Desktop Entry]\n" + lines.toUtf8()))
                return false;
        }
        QByteArray list = "[Default Applications]\n";
        if (!http.isEmpty()) list += "x-scheme-handler/http=" + http.toUtf8() + "\n";
        if (!https.isEmpty()) list += "x-scheme-handler/https=" + https.toUtf8() + "\n";
        return Write(m_root.filePath("config/mimeapps.list"), list);
    }

    // Opens the URL and waits until the opener has started a program or said that it could not.
    void OpenAndWait(bool& failed) {
        failed = false;
        bool done = false;
        DesktopUrlOpener opener;
        opener.Open(m_url, [&] { failed = done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done || !Runs().isEmpty(), 20000);
    }

    // The recorders that ran, each with its arguments.
    QStringList Runs() const {
        QStringList runs;
        for (const QString& name : QDir(m_root.filePath("records")).entryList(QDir::Files)) {
            if (name.endsWith(".part")) continue;
            QFile file(m_root.filePath("records/" + name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            runs << name + ": " +
                        QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts).join(" | ");
        }
        return runs;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        if (QStandardPaths::findExecutable("xdg-settings").isEmpty() ||
            QStandardPaths::findExecutable("xdg-mime").isEmpty())
            QSKIP("the desktop's tools (xdg-utils) are not installed");
        QGuiApplication::setDesktopFileName("example.orvane.Orvane");
        // The desktop the tools see is the scratch one, and no desktop environment of its own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.filePath("no-config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath("no-data")));
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER"})
            qunsetenv(name);
        m_url = QUrl::fromLocalFile("/w/my site/page one.htm");
    }

    void opensTheDefaultWebBrowser_data() {
        QTest::addColumn<QList<App>>("apps");
        QTest::addColumn<QString>("http");
        QTest::addColumn<QString>("https");
        QTest::addColumn<QStringList>("runs");
        const QString url = "file:///w/my%20site/page%20one.htm", path = "/w/my site/page one.htm";
        const App browser{
            "web.desktop",
            "Type=Application\nName=Web\nCategories=Network;WebBrowser;\nExec=browser --new-window %u\n"};
        const App editor{"htmledit.desktop",
                         "Type=Application\nName=Edit\nCategories=Development;WebDevelopment;TextEditor;\n"
                         "MimeType=text/html;x-scheme-handler/https;\nExec=@BIN@/editor %F\n"};
        QTest::newRow("the desktop's default browser, given the URL")
            << QList<App>{browser} << "web.desktop"
            << "web.desktop" << QStringList{"browser: --new-window | " + url};
        QTest::newRow("a browser named by its path, given the file's path")
            << QList<App>{{"other.desktop",
                           "Type=Application\nCategories=WebBrowser;\n"
                           "Exec=@BIN@/other-browser \"--profile=a b\" %f\n"}}
            << "other.desktop"
            << "" << QStringList{"other-browser: --profile=a b | " + path};
        QTest::newRow("an HTML editor as the default is passed over for the https browser")
            << QList<App>{browser, editor} << "htmledit.desktop"
            << "web.desktop" << QStringList{"browser: --new-window | " + url};
        QTest::newRow("a browser found only through https")
            << QList<App>{browser} << ""
            << "web.desktop" << QStringList{"browser: --new-window | " + url};
    }
    // PATH finds the recorders by name; the entries name them with or without their folder (the
    // desktop's tools take an entry only when they find its program, and read no quotes around it).
    void opensTheDefaultWebBrowser() {
        QFETCH(QList<App>, apps);
        QFETCH(QString, http);
        QFETCH(QString, https);
        QFETCH(QStringList, runs);
        QVERIFY(MakeDesktop(apps, http, https));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(Bin()) + ":" + path);
        bool failed = false;
        OpenAndWait(failed);
        qputenv("PATH", path);
        QVERIFY(!failed);
        QCOMPARE(Runs(), runs);
    }

    void startsNothingButABrowser_data() {
        QTest::addColumn<QList<App>>("apps");
        QTest::addColumn<QString>("http");
        QTest::addColumn<QString>("https");
        const App editor{
            "htmledit.desktop",
            "Type=Application\nName=Edit\nCategories=Development;WebDevelopment;TextEditor;\n"
            "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\nExec=@BIN@/editor %F\n"};
        QTest::newRow("no browser at all") << QList<App>{} << ""
                                           << "";
        QTest::newRow("only an HTML editor for web links") << QList<App>{editor} << "htmledit.desktop"
                                                           << "htmledit.desktop";
        QTest::newRow("this program's own entry, even claiming to be a browser")
            << QList<App>{{"example.orvane.Orvane.desktop",
                           "Type=Application\nCategories=WebBrowser;\nExec=@BIN@/editor %f\n"}}
            << "example.orvane.Orvane.desktop"
            << "example.orvane.Orvane.desktop";
        QTest::newRow("an entry that runs this program")
            << QList<App>{{"self.desktop", "Type=Application\nCategories=WebBrowser;\nExec=@SELF@ %f\n"}}
            << "self.desktop"
            << "self.desktop";
        QTest::newRow("a browser whose program is not installed")
            << QList<App>{{"gone.desktop", "Type=Application\nCategories=WebBrowser;\nExec=@BIN@/gone %u\n"}}
            << "gone.desktop"
            << "gone.desktop";
        QTest::newRow("a browser whose TryExec is not installed")
            << QList<App>{{"try.desktop",
                           "Type=Application\nCategories=WebBrowser;\nTryExec=@BIN@/gone\n"
                           "Exec=@BIN@/browser %u\n"}}
            << "try.desktop"
            << "try.desktop";
        QTest::newRow("a default that names no entry") << QList<App>{} << "missing.desktop"
                                                       << "missing.desktop";
    }
    // The opener says it could not, and runs nothing.
    void startsNothingButABrowser() {
        QFETCH(QList<App>, apps);
        QFETCH(QString, http);
        QFETCH(QString, https);
        QVERIFY(MakeDesktop(apps, http, https));
        bool failed = false;
        OpenAndWait(failed);
        QVERIFY(failed);
        QCOMPARE(Runs(), QStringList());
    }
};

QTEST_MAIN(DesktopUrlOpenerTest)
#include "DesktopUrlOpenerTest.moc"
