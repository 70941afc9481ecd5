// Tests of file faults in the real program: a save that the file system refuses (read-only, locked,
// full, its directory gone or a directory in the file's place) leaves the old file whole, says why and
// keeps the document modified (closing it keeps it open), and the next save after the fault is cleared
// writes what the user sees; a file deleted or changed by another program while open is saved as the
// user sees it, once the user has been told that it was gone or has answered that it may be
// overwritten; a profile that cannot be written, or is not a profile at all, costs nothing and is met
// with silence.
#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "framework/FileStore.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"
#include "tests/support/FileFaults.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The document: the fixture made one page (4 KiB) long, so that any edit that lengthens it needs more room
// on the disk, even where the file is rewritten in its own blocks.
QByteArray PageLong(QByteArray bytes) {
    return bytes.insert(bytes.lastIndexOf("\r\n") + 2, QByteArray(4096 - bytes.size(), '.'));
}
const QByteArray kDocument = PageLong(kAwkwardBytes);

// Where the user types: after the NUL bytes.
const QByteArray kCaretAfter = Bytes<QByteArray>("NUL\0here\0\0");

const QString kNotFound =
    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
const QString kWriteDenied = "Unable to write to %1, it is read-only or opened by someone else.";
const QString kDiskFull = "Destination disk drive is full.";
const QString kBadName = "Invalid filename.";
const QString kGone =
    "%1 has been deleted or moved by another program.\nThe text stays open here; saving it makes the file "
    "again.";
const QString kOverwrite =
    "%1 has been changed by another program since it was opened.\nOverwrite it with the text shown here?";

// The button of a box's caption, without its mnemonic mark.
QAbstractButton* ButtonCaptioned(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>())
        if (button->text().remove('&') == caption) return button;
    return nullptr;
}

// Answers each message box with OK, and the question about a file changed by another program with
// Overwrite, and keeps its text; any other modal window is closed and noted.
struct MessagesAndWindows {
    QStringList texts;
    ModalDriver driver{[this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        texts << (box ? box->text() : "window " + modal->windowTitle());
        if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
            ok->click();
        else if (QAbstractButton* overwrite = ButtonCaptioned(box, "Overwrite"))
            overwrite->click();
        else
            modal->close();
    }};
};

// Every name in the directory, hidden ones too, sorted.
QStringList Names(const QString& dir) {
    QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The document's directory and file while a fault is made, and what makes and undoes the fault.
struct Scene {
    QString dir, file;
    std::vector<Mount> mounts;  // undone after the locks, which may be on the mounted file system
    std::vector<std::unique_ptr<Unwritable>> locks;

    bool Lock(const QString& path) {
        locks.push_back(std::make_unique<Unwritable>(Std(path)));
        return locks.back()->Works();
    }
    void Undo() {
        locks.clear();
        mounts.clear();
    }
};

// What is on disk where the document was, after the failed save.
enum class Left { OldFile, NoFile, Directory, NewFile };

// Which save finds the file gone and says so before it makes the file again: the first one, or the
// one after the fault was cleared (a mount taken off, a directory in its place removed).
enum class Gone { Never, AtFirstSave, AfterClear };

constexpr std::size_t kSmallRoom = 256 * 1024;

struct SaveFault {
    const char* name;
    bool smallFileSystem;               // the document's directory is a small file system of its own
    std::function<bool(Scene&)> make;   // after the document was opened; false: not possible here
    std::function<void(Scene&)> clear;  // after the save, before the next one
    QString message;                    // "%1" the document's path; empty: saved without that word
    Left left;
    Gone gone = Gone::Never;
    bool overwriteAsked = false;  // the first save asks before it overwrites another program's change
};

const SaveFault kSaveFaults[] = {
    {"read-only file system", false,
     [](Scene& s) {
         s.mounts.push_back(Mount::ReadOnly(Std(s.dir)));
         return s.mounts.back().Works();
     },
     [](Scene& s) { s.Undo(); }, kWriteDenied, Left::OldFile},
    {"locked directory and file", false, [](Scene& s) { return s.Lock(s.dir) && s.Lock(s.file); },
     [](Scene& s) { s.Undo(); }, kWriteDenied, Left::OldFile},
    // The file may still be written where it is: it is rewritten in place.
    {"locked directory, writable file", false, [](Scene& s) { return s.Lock(s.dir); },
     [](Scene& s) { s.Undo(); }, QString(), Left::NewFile},
    {"directory gone", false, [](Scene& s) { return QDir(s.dir).removeRecursively(); },
     [](Scene& s) { QDir().mkpath(s.dir); }, kNotFound, Left::NoFile, Gone::AtFirstSave},
    {"a directory in the file's place", false,
     [](Scene& s) {
         return QFile::remove(s.file) && QDir().mkpath(s.file) && WriteAll(s.file + "/inside.htm", "kept");
     },
     [](Scene& s) { QDir(s.file).removeRecursively(); }, kBadName, Left::Directory, Gone::AfterClear},
    {"full file system", true, [](Scene& s) { return FillUp(Std(s.dir + "/filler"), kSmallRoom); },
     [](Scene& s) { QFile::remove(s.dir + "/filler"); }, kDiskFull, Left::OldFile},
    // No room for what the file grows by: the space is asked for before any old byte is overwritten.
    {"full file system, locked directory", true,
     [](Scene& s) { return FillUp(Std(s.dir + "/filler"), kSmallRoom) && s.Lock(s.dir); },
     [](Scene& s) {
         s.Undo();
         QFile::remove(s.dir + "/filler");
     },
     kDiskFull, Left::OldFile, Gone::AfterClear},
    {"deleted while open", false, [](Scene& s) { return QFile::remove(s.file); }, [](Scene&) {}, QString(),
     Left::NewFile, Gone::AtFirstSave},
    {"changed by another program while open", false,
     [](Scene& s) { return WriteAll(s.file, "another program's text\n"); }, [](Scene&) {}, QString(),
     Left::NewFile, Gone::Never, true},
};

// The profile before the program starts, and what must be there after it ended.
struct ProfileFault {
    const char* name;
    std::function<bool(const QString& path)> make;     // false: not possible here
    int autoInsertTags;                                // the setting the program starts with
    std::function<QString(const QString& path)> kept;  // what is wrong on disk after the end; empty: nothing
};

QByteArray Garbage() {
    std::mt19937 random(20260101);
    QByteArray bytes(64 * 1024, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

QByteArray LineBreaks() {
    return QByteArray(16 << 20, '\n').replace(0, 2, "\r\n");
}

// The file's bytes must begin with the old ones: the program's own section may follow them.
QString BeginsWith(const QString& path, const QByteArray& old) {
    const QByteArray now = ReadAll(path);
    return now.startsWith(old) ? QString()
                               : QString("the old bytes were not kept (%1 bytes now)").arg(now.size());
}

QString Exactly(const QString& path, const QByteArray& old) {
    return ReadAll(path) == old ? QString() : QString("the file changed");
}

QString Absent(const QString& path) {
    return QFileInfo::exists(path) ? QString("a file was made") : QString();
}

// The lock a profile row puts on its file or directory, taken off once the program has ended.
std::unique_ptr<Unwritable> g_profileLock;

// Makes the directory the profile is to be in.
bool MakeDirectoryOf(const QString& path) {
    return QDir().mkpath(QFileInfo(path).path());
}

const QByteArray kSettingOn = "[Settings]\r\nAutoInsertTags=1\r\n";

const ProfileFault kProfileFaults[] = {
    {"binary garbage", [](const QString& path) { return MakeDirectoryOf(path) && WriteAll(path, Garbage()); },
     0, [](const QString& path) { return BeginsWith(path, Garbage()); }},
    {"millions of line breaks",
     [](const QString& path) { return MakeDirectoryOf(path) && WriteAll(path, LineBreaks()); }, 0,
     [](const QString& path) { return BeginsWith(path, LineBreaks()); }},
    {"larger than any file the program reads",
     [](const QString& path) {
         QFile file(path);
         return MakeDirectoryOf(path) && file.open(QIODevice::WriteOnly) &&
                file.resize(qint64(kMaxDocumentSize) + 1);
     },
     0,
     [](const QString& path) {
         return QFileInfo(path).size() == qint64(kMaxDocumentSize) + 1 ? QString()
                                                                       : QString("its size changed");
     }},
    {"a directory in its place",
     [](const QString& path) { return QDir().mkpath(path) && WriteAll(path + "/inside", "kept"); }, 0,
     [](const QString& path) {
         return QFileInfo(path).isDir() && ReadAll(path + "/inside") == "kept"
                    ? QString()
                    : QString("the directory changed");
     }},
    {"a file in place of its directory",
     [](const QString& path) { return WriteAll(QFileInfo(path).path(), "not a directory"); }, 0,
     [](const QString& path) { return Exactly(QFileInfo(path).path(), "not a directory"); }},
    {"unwritable, with the setting on",
     [](const QString& path) {
         if (!MakeDirectoryOf(path) || !WriteAll(path, kSettingOn)) return false;
         g_profileLock = std::make_unique<Unwritable>(Std(path));
         return g_profileLock->Works();
     },
     1, [](const QString& path) { return Exactly(path, kSettingOn); }},
    {"missing, in a directory that admits no file",
     [](const QString& path) {
         if (!MakeDirectoryOf(path)) return false;
         g_profileLock = std::make_unique<Unwritable>(Std(QFileInfo(path).path()));
         return g_profileLock->Works();
     },
     0, [](const QString& path) { return Absent(path); }},
};

}  // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup() {
        StopApp(m_app);
        g_profileLock.reset();
        qputenv("ORVANE_INI", m_defaultIni);
        CQuenView::m_bAutoInsertTags = 0;
    }

    void saveLosesNothingWhateverHappenedToTheFile_data() {
        QTest::addColumn<int>("fault");
        for (std::size_t i = 0; i < std::size(kSaveFaults); ++i) QTest::newRow(kSaveFaults[i].name) << int(i);
    }
    void saveLosesNothingWhateverHappenedToTheFile() {
        QFETCH(int, fault);
        const SaveFault& c = kSaveFaults[fault];
        Scene scene{m_dir.filePath("docs"), m_dir.filePath("docs/page.htm"), {}, {}};
        QVERIFY(QDir(scene.dir).removeRecursively());
        QVERIFY(QDir().mkpath(scene.dir));
        if (c.smallFileSystem) {
            scene.mounts.push_back(Mount::Small(Std(scene.dir), kSmallRoom));
            if (!scene.mounts.back().Works()) QSKIP("no right here to mount a file system of its own");
        }
        QVERIFY(WriteAll(scene.file, kDocument));
        m_app = StartApp();
        QVERIFY(m_app);
        CMainFrame& frame = *m_app->MainFrame();
        DocumentWindow* window = m_app->Documents().OpenDocumentFile(Std(scene.file));
        QVERIFY(window);
        Settle();

        // The user's edit: a tag at the caret and a word typed into it.
        const qsizetype caret = kDocument.indexOf(kCaretAfter) + kCaretAfter.size();
        ActiveText(frame).SetSelection(std::size_t(caret), std::size_t(caret), true);
        QVERIFY(frame.RunCommand(ID_BOLD));
        QTest::keyClicks(&EditControlOf(*window), "typed");
        Settle();
        QByteArray seen = kDocument;
        seen.insert(caret, "<B>typed</B>");
        QCOMPARE(QByteArray::fromStdString(ActiveText(frame).GetText()), seen);

        if (!c.make(scene))
            QSKIP("this fault cannot be made here (it needs the right to mount or to lock files)");
        // The directory the file was in holds nothing new after the save, but the saved file.
        const QString parent = c.left == Left::NoFile ? m_dir.path() : scene.dir;
        QStringList names = Names(parent);
        if (c.left == Left::NewFile && !names.contains("page.htm")) names << "page.htm";
        names.sort();
        const QString path = QString::fromStdString(window->Document().GetPathName());
        const QString message = QString(c.message).replace("%1", path);
        const bool saved = c.message.isEmpty();
        {
            MessagesAndWindows boxes;
            QVERIFY(frame.RunCommand(ID_FILE_SAVE));
            Settle();
            QStringList expected;
            if (c.gone == Gone::AtFirstSave) expected << kGone.arg(path);
            if (c.overwriteAsked) expected << kOverwrite.arg(path);
            if (!saved) expected << message;
            QCOMPARE(boxes.texts, expected);
        }
        QCOMPARE(ActiveText(frame).IsModified(), !saved);
        QCOMPARE(frame.Route().Query(ID_FILE_SAVE).enabled, !saved);
        if (!saved) {
            // Closing it, with Yes to the question, meets the same failure: the window stays open with
            // the text in it.
            MessageBoxes boxes([](const QMessageBox& box) {
                return box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            });
            QVERIFY(frame.RunCommand(ID_FILE_CLOSE));
            Settle();
            QCOMPARE(boxes.texts, (QStringList{"Save Changes to page.htm?", message}));
            QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
            QCOMPARE(QByteArray::fromStdString(ActiveText(frame).GetText()), seen);
            QVERIFY(ActiveText(frame).IsModified());
        }
        switch (c.left) {
            case Left::OldFile:
                QVERIFY2(ReadOrMark(scene.file) == kDocument, "the old file is not whole");
                break;
            case Left::NoFile:
                QVERIFY(!QFileInfo::exists(scene.file));
                break;
            case Left::Directory:
                QVERIFY(QFileInfo(scene.file).isDir());
                QCOMPARE(ReadAll(scene.file + "/inside.htm"), QByteArray("kept"));
                break;
            case Left::NewFile:
                QVERIFY2(ReadOrMark(scene.file) == seen, "the file is not what the user sees");
                break;
        }
        QCOMPARE(Names(parent), names);

        // With the fault gone, Save writes what the user sees.
        c.clear(scene);
        if (!saved) {
            MessagesAndWindows boxes;
            QVERIFY(frame.RunCommand(ID_FILE_SAVE));
            Settle();
            QCOMPARE(boxes.texts, c.gone == Gone::AfterClear ? QStringList{kGone.arg(path)} : QStringList());
            QVERIFY2(ReadOrMark(scene.file) == seen, "the file is not what the user sees");
            QVERIFY(!ActiveText(frame).IsModified());
        }
        StopApp(m_app);
        scene.Undo();
    }

    void profileFaultCostsNothingAndSaysNothing_data() {
        QTest::addColumn<int>("fault");
        for (std::size_t i = 0; i < std::size(kProfileFaults); ++i)
            QTest::newRow(kProfileFaults[i].name) << int(i);
    }
    void profileFaultCostsNothingAndSaysNothing() {
        QFETCH(int, fault);
        const ProfileFault& c = kProfileFaults[fault];
        const QString config = m_dir.filePath("config"), path = config + "/orvane.ini";
        QFile::remove(config);
        QVERIFY(QDir(config).removeRecursively());
        if (!c.make(path)) QSKIP("this fault cannot be made here (it needs the right to lock files)");
        qputenv("ORVANE_INI", QFile::encodeName(path));
        // The opposite of what the program must start with, so that the start must set it.
        CQuenView::m_bAutoInsertTags = c.autoInsertTags ? 0 : 1;

        QStringList said;
        {
            MessagesAndWindows boxes;
            m_app = StartApp();
            QVERIFY(m_app);
            QCOMPARE(CQuenView::m_bAutoInsertTags, c.autoInsertTags);
            QVERIFY(m_app->RecentFiles().Entries().empty());
            // The end as the program ends: the main window closes (its placement is written), then
            // the settings are.
            QVERIFY(m_app->MainFrame()->close());
            m_app->ExitInstance();
            Settle();
            said = boxes.texts;
        }
        StopApp(m_app);
        QCOMPARE(said, QStringList());
        g_profileLock.reset();
        const QString wrong = c.kept(path);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QStringList names = Names(config);
        names.removeAll("orvane.ini");
        QCOMPARE(names, QStringList());
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_defaultIni = qgetenv("ORVANE_INI");
    std::unique_ptr<CQuenApp> m_app;
};

// Like QTEST_MAIN, but first into a mount namespace of the test's own (before Qt starts any thread), so
// that the file systems the faults mount are seen by no other process and go with this one.
int main(int argc, char** argv) {
    (void)PrivateMounts();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    FileFaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "FileFaultsTest.moc"
