// Tests of View > Options in the real program: the menu item opens the dialog over the main window
// with the settings as they stand; OK stores what changed in the profile file, every other line
// kept, and tells the settings' observers; Cancel and a refused tab width store nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/OptionsDlg.h"
#include "dialogs/qt/DialogWindow.h"
#include "framework/DataExchange.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

using Ids = OptionsIds;

const QByteArray kProfile =
    "; my notes\r\n[Recent File List]\r\n\r\n[Settings]\r\nTabWidth=4\r\nOdd line\r\n";

bool Checked(DialogWindow& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.Control(id))->isChecked();
}

void Click(DialogWindow& dialog, int id) {
    QTest::mouseClick(dialog.Control(id), Qt::LeftButton);
}

QLineEdit& TabWidth(DialogWindow& dialog) {
    return *qobject_cast<QLineEdit*>(dialog.Control(Ids::kTabWidth));
}

// How the dialog opened.
struct Seen : DialogRun {
    QString caption;
    QWidget* parent = nullptr;
    bool modal = false;
};

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private:
    QByteArray Profile() const { return ReadAll(m_ini); }
    Settings& AppSettings() const { return m_app->GetSettings(); }

    // Chooses View > Options as the user does; `act` works the dialog once it is shown and closes
    // it, or leaves it open, which the test then reports and cancels. Message boxes over it are
    // answered with OK.
    Seen Choose(const std::function<void(DialogWindow&)>& act) {
        Seen seen;
        DialogDriver dialogs([&seen, act](DialogWindow& dialog) {
            seen.caption = dialog.windowTitle();
            seen.parent = dialog.parentWidget();
            seen.modal = dialog.isModal();
            act(dialog);
        });
        ChooseMenuItem(*m_frame, ID_VIEW_OPTIONS);
        static_cast<DialogRun&>(seen) = dialogs.run;
        return seen;
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath("orvane.ini");
        QVERIFY(WriteAll(m_ini, kProfile));
        qputenv("ORVANE_INI", QFile::encodeName(m_ini));
        m_app = StartApp();
        QVERIFY(m_app);
        m_frame = m_app->MainFrame();
    }
    void cleanup() { StopApp(m_app); }

    // The item opens the dialog modal over the main window, showing the settings as they stand,
    // with the first switch focused; Cancel after changes stores nothing.
    void itemOpensTheDialogAndCancelStoresNothing() {
        bool focusedFirst = false, lineNumbers = false, closeTags = true, standard = false;
        QString tabWidth;
        const Seen seen = Choose([&](DialogWindow& dialog) {
            focusedFirst = QApplication::focusWidget() == dialog.Control(Ids::kLineNumbers);
            lineNumbers = Checked(dialog, Ids::kLineNumbers);
            closeTags = Checked(dialog, Ids::kCloseTags);
            standard = Checked(dialog, Ids::kSkeleton);
            tabWidth = TabWidth(dialog).text();
            Click(dialog, Ids::kLineNumbers);
            Click(dialog, Ids::kCloseTags);
            TabWidth(dialog).setText("2");
            qobject_cast<QPushButton*>(dialog.Control(kIdCancel))->click();
        });
        QCOMPARE(seen.dialogs, 1);
        QCOMPARE(seen.caption, QString("Options"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.parent, static_cast<QWidget*>(m_frame));
        QVERIFY(!seen.stayedOpen);
        QVERIFY(focusedFirst);
        QVERIFY(lineNumbers);
        QVERIFY(!closeTags);
        QVERIFY(standard);
        QCOMPARE(tabWidth, QString("4"));

        QVERIFY(AppSettings().IsOn(settings::kLineNumbers));
        QVERIFY(!AppSettings().IsOn(settings::kCloseTags));
        QCOMPARE(AppSettings().Value(settings::kTabWidth), 4);
        QCOMPARE(Profile(), kProfile);
    }

    // OK (Enter, the default button) stores each change at once, tells the observers, and the
    // next run shows what was stored.
    void okStoresTheChangesInTheProfile() {
        QStringList told;
        const int observer = AppSettings().AddObserver(
            [&](const SettingDeclaration& s) { told << QString::fromUtf8(s.key.data(), s.key.size()); });
        const Seen seen = Choose([](DialogWindow& dialog) {
            Click(dialog, Ids::kCloseTags);
            Click(dialog, 1413);  // HTML5
            QLineEdit& width = TabWidth(dialog);
            width.setFocus();
            width.selectAll();
            QTest::keyClicks(&width, "2");
            QTest::keyClick(&width, Qt::Key_Return);
        });
        AppSettings().RemoveObserver(observer);
        QCOMPARE(seen.dialogs, 1);
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(told, (QStringList{"CloseTags", "TabWidth", "Skeleton"}));
        QVERIFY(AppSettings().IsOn(settings::kCloseTags));
        QCOMPARE(AppSettings().Value(settings::kTabWidth), 2);
        QCOMPARE(AppSettings().Value(settings::kNewSkeleton), int(settings::kSkeletonHtml5));
        QCOMPARE(Profile(), QByteArray("; my notes\r\n[Recent File List]\r\n\r\n[Settings]\r\nTabWidth=2\r\n"
                                       "CloseTags=1\r\nSkeleton=1\r\nOdd line\r\n"));

        bool closeTags = false, html5 = false;
        QString tabWidth;
        Choose([&](DialogWindow& dialog) {
            closeTags = Checked(dialog, Ids::kCloseTags);
            html5 = Checked(dialog, 1413) && !Checked(dialog, Ids::kSkeleton);
            tabWidth = TabWidth(dialog).text();
            qobject_cast<QPushButton*>(dialog.Control(kIdCancel))->click();
        });
        QVERIFY(closeTags);
        QVERIFY(html5);
        QCOMPARE(tabWidth, QString("2"));
    }

    // A tab width outside 1 to 16 is refused with the program's validation message, and the
    // dialog stays open on the refused text; cancelled then, nothing of it is stored.
    void tabWidthOutsideItsRangeIsRefused() {
        bool refusedSelected = false;
        const Seen seen = Choose([&](DialogWindow& dialog) {
            Click(dialog, Ids::kKeepIndentation);
            QLineEdit& width = TabWidth(dialog);
            width.setText("17");
            QTest::keyClick(&width, Qt::Key_Return);
            for (int i = 0; i < 100 && QApplication::focusWidget() != &width; ++i) QTest::qWait(10);
            refusedSelected = QApplication::focusWidget() == &width && width.selectedText() == "17";
        });
        QCOMPARE(seen.messages, QStringList{QString::fromStdString(OutOfRangeMessage(1, 16))});
        QVERIFY(seen.stayedOpen);
        QVERIFY(refusedSelected);
        QVERIFY(!AppSettings().IsOn(settings::kKeepIndentation));
        QCOMPARE(AppSettings().Value(settings::kTabWidth), 4);
        QCOMPARE(Profile(), kProfile);
    }

private:
    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<CQuenApp> m_app;
    CMainFrame* m_frame = nullptr;
};

QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
