// Test helper: the real application on the offscreen platform, and ways to reach its menus, keys and modal
// windows.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/qt/AppServices.h"
#include "app/qt/CreditsBox.h"
#include "app/qt/DocManager.h"
#include "app/qt/MainFrame.h"
#include "app/qt/MenuBuilder.h"
#include "app/qt/QuenApp.h"
#include "dialogs/qt/DialogWindow.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/Bytes.h"
#include "tests/support/qt/EditControlOf.h"

namespace orvane::test {

// The shared awkward bytes as the Qt side holds them.
inline const QByteArray kAwkwardBytes = AwkwardBytes<QByteArray>();

// A file's bytes, or none when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file's bytes, or a mark that cannot be mistaken for a saved file's bytes when it cannot be read.
inline QByteArray ReadOrMark(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A path as the program's file names hold it: the file system's bytes.
inline std::string Std(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Lets everything queued run: command-state updates, menu-bar changes, deletion of closed windows.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTest::qWait(5);
}

// Points the program at a profile file in dir that does not exist yet; its path.
inline QString UseFreshProfile(const QTemporaryDir& dir) {
    const QString ini = dir.filePath("orvane.ini");
    QFile::remove(ini);
    qputenv("ORVANE_INI", QFile::encodeName(ini));
    return ini;
}

// The recovery directory the next application made here is given: the one a test named with
// UseStateDir, else a new, empty one of this test program's own. No test reaches the user's, nor
// finds the journals an earlier test left (a document closed without the save question keeps its
// journal, as after a crash).
inline QString& GivenStateDir() {
    static QString dir;
    return dir;
}
inline void PointAtStateDir() {
    static QTemporaryDir root;
    static int made = 0;
    const QString dir = GivenStateDir().isEmpty() ? root.filePath(QString::number(++made)) : GivenStateDir();
    qputenv("ORVANE_STATE_DIR", QFile::encodeName(dir));
}

// Every application made from now on keeps its journals under dir (empty: each one a new place),
// so that one start finds what an earlier one left.
inline void UseStateDir(const QString& dir) {
    GivenStateDir() = dir;
}

// A start-up credits box that shows nothing: tests of other things start without a modal window
// to dismiss.
class NoCreditsBox : public CreditsBox {
public:
    void Run(QWidget&) override {}
};

// The application as the program makes it with that command line (none unless given), not yet
// started, except that its start-up credits box shows nothing; `services` replace more of the
// program's own.
inline std::unique_ptr<CQuenApp> MakeApp(std::uint16_t showCmd = SW_SHOWNORMAL, AppServices services = {},
                                         std::string commandLine = {}) {
    static NoCreditsBox noCredits;
    if (!services.credits) services.credits = &noCredits;
    PointAtStateDir();
    return std::make_unique<CQuenApp>(std::move(commandLine), showCmd, services);
}

// That application started as the program starts it, its main window shown and active.
inline std::unique_ptr<CQuenApp> StartApp(AppServices services = {}, std::string commandLine = {}) {
    auto app = MakeApp(SW_SHOWNORMAL, services, std::move(commandLine));
    if (!app->InitInstance()) return nullptr;
    CMainFrame* frame = app->MainFrame();
    if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) return nullptr;
    Settle();
    return app;
}

// Ends the application, closing any modal or popup window and the document windows first.
inline void StopApp(std::unique_ptr<CQuenApp>& app) {
    if (!app) return;
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    app->Documents().CloseAllDocuments();
    Settle();
    app.reset();
}

// Makes the file at path hold the bytes (its folder made first) and opens it as File Open does: its
// window, or nullptr when the file could not be written or opened.
inline DocumentWindow* OpenWithBytes(CQuenApp& app, const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    if (!WriteAll(path, bytes)) return nullptr;
    DocumentWindow* window = app.Documents().OpenDocumentFile(Std(path));
    Settle();
    return window;
}

// A new document (File > New) holding text, the caret at caret and the keyboard focus in its edit
// control; nullptr when none could be made.
inline QsciScintilla* NewDocumentHolding(CMainFrame& frame, const char* text, std::size_t caret = 0) {
    if (!frame.RunCommand(ID_FILE_NEW)) return nullptr;
    Settle();
    DocumentWindow* window = frame.ActiveDocumentWindow();
    if (!window) return nullptr;
    window->View().GetTextModel().LoadText(text);
    window->View().GetTextModel().SetSelection(caret, caret, true);
    EditControlOf(*window).setFocus();
    Settle();
    return &EditControlOf(*window);
}

// The menus on the bar now, in order.
inline QList<QMenu*> BarMenus(const CMainFrame& frame) {
    QList<QMenu*> menus;
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu()) menus.push_back(action->menu());
    return menus;
}

inline QStringList BarTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QMenu* menu : BarMenus(frame)) titles.push_back(menu->title());
    return titles;
}

// The bar's menus and all their submenus, parents first.
inline QList<QMenu*> AllMenus(const CMainFrame& frame) {
    QList<QMenu*> menus = BarMenus(frame);
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* action : menus[i]->actions())
            if (action->menu()) menus.push_back(action->menu());
    return menus;
}

// The items of the bar's menus that carry a command number, in menu order.
inline QList<QAction*> CommandItems(const CMainFrame& frame) {
    QList<QAction*> items;
    for (QMenu* menu : AllMenus(frame))
        for (QAction* action : menu->actions())
            if (CommandOf(action) != 0) items.push_back(action);
    return items;
}

inline QAction* FindItem(const CMainFrame& frame, std::uint16_t command) {
    for (QAction* action : CommandItems(frame))
        if (CommandOf(action) == command) return action;
    return nullptr;
}

inline QMenu* FindBarMenu(const CMainFrame& frame, const QString& title) {
    for (QMenu* menu : BarMenus(frame))
        if (menu->title() == title) return menu;
    return nullptr;
}

// What a menu does just before it opens, for every menu: each pulls its items' states from the route.
inline void PullMenuStates(const CMainFrame& frame) {
    for (QMenu* menu : AllMenus(frame)) emit menu->aboutToShow();
}

// Chooses the item of command `id` from its menu as the user does, if it is there and enabled, and
// lets what it started run.
inline void ChooseMenuItem(CMainFrame& frame, std::uint16_t id) {
    PullMenuStates(frame);
    QAction* item = FindItem(frame, id);
    if (item && item->isEnabled()) item->trigger();
    Settle();
}

// An item the user can choose: enabled, and not drawn as a separator line.
inline bool Choosable(const QAction* action) {
    return action->isEnabled() && !action->isSeparator();
}

// Whether any link of the current route (active view, its document and window, the frame, the
// application) has the command in its table.
inline bool RouteKnows(CMainFrame& frame, CommandTarget& application, std::uint16_t id) {
    DocumentWindow* window = frame.ActiveDocumentWindow();
    const CommandTarget* links[] = {window ? &window->View() : nullptr,
                                    window ? &window->Document() : nullptr, window, &frame, &application};
    CommandState state;
    for (const CommandTarget* link : links)
        if (link && link->QueryCommand(id, state)) return true;
    return false;
}

inline TextModel& ActiveText(const CMainFrame& frame) {
    return frame.ActiveDocumentWindow()->View().GetTextModel();
}

// A key as an X server delivers it: Ctrl with a letter gives the control character, Ctrl with a digit
// gives no text, Alt with a letter gives the letter.
inline void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QString text;
    const bool ctrl = mods & Qt::ControlModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const int letter = key - Qt::Key_A;
        if (ctrl)
            text = QChar(char16_t(1 + letter));
        else
            text = QChar(char16_t(((mods & Qt::ShiftModifier) ? 'A' : 'a') + letter));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (!ctrl) text = QChar(char16_t('0' + (key - Qt::Key_0)));
    } else if (key == Qt::Key_Return) {
        text = "\r";
    }
    QTest::sendKeyEvent(QTest::Click, widget, key, text, mods);
}

// Acts once on each modal window that becomes active while it lives.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<void(QWidget*)> act) : m_act(std::move(act)) {
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_handled.contains(modal)) return;
            m_handled.insert(modal);
            connect(modal, &QObject::destroyed, this, [this, modal] { m_handled.remove(modal); });
            ++m_seen;
            m_act(modal);
        });
        timer->start();
    }
    int Seen() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_act;
    QSet<QWidget*> m_handled;
    int m_seen = 0;
};

// Answers each message box with the button `answer` picks for it, OK unless told otherwise, and keeps
// its text; a box without that button, and any other modal window, is closed.
struct MessageBoxes {
    using Answer = std::function<QMessageBox::StandardButton(const QMessageBox& box)>;

    explicit MessageBoxes(Answer answer = [](const QMessageBox&) { return QMessageBox::Ok; })
        : driver([this, answer = std::move(answer)](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              if (!box) {
                  modal->close();
                  return;
              }
              texts << box->text();
              if (QAbstractButton* button = box->button(answer(*box)))
                  button->click();
              else
                  box->close();
          }) {}

    QStringList texts;
    ModalDriver driver;
};

// What became of the dialog windows a DialogDriver worked: how many opened, the texts of the
// message boxes over them, and whether one stayed open after its work.
struct DialogRun {
    int dialogs = 0;
    QStringList messages;
    bool stayedOpen = false;
};

// Works each dialog window built from a template that opens while it lives: `act` works it from
// the event loop, so that a message box over it is seen (its text kept) and answered with OK; a
// dialog that `act` leaves open is counted as such and closed with Cancel.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(DialogWindow&)> act)
        : m_modals([this, act = std::move(act)](QWidget* w) {
              if (auto* box = qobject_cast<QMessageBox*>(w)) {
                  run.messages << box->text();
                  box->button(QMessageBox::Ok)->click();
                  return;
              }
              auto* dialog = qobject_cast<DialogWindow*>(w);
              if (!dialog) return;
              ++run.dialogs;
              QTimer::singleShot(0, dialog, [this, dialog, act] {
                  act(*dialog);
                  if (!dialog->isVisible()) return;
                  run.stayedOpen = true;
                  qobject_cast<QAbstractButton*>(dialog->Control(kIdCancel))->click();
              });
          }) {}

    DialogRun run;

private:
    ModalDriver m_modals;
};

// A test class that starts the application before each test, with a number of new documents
// open, and ends it after.
class AppTestCase : public QObject {
    Q_OBJECT
public:
    explicit AppTestCase(int documents = 0) : m_documents(documents) {}

protected slots:
    void init() {
        m_app = StartApp();
        QVERIFY(m_app);
        // The profile file of a test program outlives its runs: each test starts from the added
        // settings' defaults, whatever an earlier test or run left in it.
        for (const orvane::SettingDeclaration* setting : m_app->GetSettings().Declarations())
            m_app->GetSettings().SetValue(*setting, setting->defaultValue);
        m_frame = m_app->MainFrame();
        for (int i = 0; i < m_documents; ++i) QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(m_documents));
    }
    void cleanup() { StopApp(m_app); }

protected:
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;

private:
    int m_documents;
};

// A test class with a profile of its own for each test, in which no earlier test has left
// anything; each test starts the application itself (with a command line, or none), so that it can
// write the profile the start reads first.
class FreshProfileTestCase : public QObject {
    Q_OBJECT
protected slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = UseFreshProfile(m_dir);
        // The test's own recovery directory, as empty as its profile.
        m_state = m_dir.filePath("state");
        QDir(m_state).removeRecursively();
        UseStateDir(m_state);
    }
    void cleanup() {
        StopApp(m_app);
        UseStateDir({});
    }

protected:
    bool Start(std::string commandLine = {}) {
        m_app = StartApp({}, std::move(commandLine));
        m_frame = m_app ? m_app->MainFrame() : nullptr;
        return m_frame != nullptr;
    }

    QTemporaryDir m_dir;
    QString m_ini;
    QString m_state;  // ORVANE_STATE_DIR: the recovery directory is its "recovery"
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;
};

}  // namespace orvane::test
