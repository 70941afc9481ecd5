// Tests of recovery in the real program: journals left by an earlier run (a store of the test's own,
// ended without removing them) offered at start-up, recovered, discarded or kept for later; the
// message when journals cannot be written; a file that another running program edits.
#include <unistd.h>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>

#include "app/qt/RecoveryDlg.h"
#include "framework/ContentHash.h"
#include "framework/PosixFileStore.h"
#include "framework/RecoveryStore.h"
#include "resources/DialogTemplatesOptions.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;
using orvane::recovery::JournalBase;
using orvane::recovery::JournalHeader;
using orvane::recovery::RecoveryStore;

namespace {

QString Text(unsigned id) {
    return QString::fromUtf8(LoadString(id).data(), static_cast<qsizetype>(LoadString(id).size()));
}

// What an offer showed: each row's texts by column, and the texts of the message boxes.
struct Offer {
    int dialogs = 0;
    QList<QStringList> rows;
    QStringList messages;
};

// Works each offer that opens while it lives: keeps what it shows, then `act` works it from the
// event loop. Message boxes (Discard's question among them) are answered with the button whose
// caption is `answer`, else closed.
class OfferDriver {
public:
    OfferDriver(std::function<void(RecoveryDlg&)> act, QString answer = {})
        : m_modals([this, act = std::move(act), answer](QWidget* modal) {
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  offer.messages << box->text();
                  for (QAbstractButton* button : box->buttons())
                      if (!answer.isEmpty() && button->text().remove('&') == answer) return button->click();
                  return void(box->close());
              }
              auto* dialog = qobject_cast<RecoveryDlg*>(modal);
              if (!dialog) return void(modal->close());
              ++offer.dialogs;
              for (int i = 0; i < dialog->List()->topLevelItemCount(); ++i) {
                  QStringList texts;
                  for (int c = 0; c < RecoveryDlg::kColumns; ++c)
                      texts << dialog->List()->topLevelItem(i)->text(c);
                  offer.rows << texts;
              }
              QTimer::singleShot(0, dialog, [dialog, act] { act(*dialog); });
          }) {}

    Offer offer;

private:
    ModalDriver m_modals;
};

void Click(QPushButton* button) {
    QVERIFY(button->isEnabled());
    button->click();
}

}  // namespace

class RecoveryTest : public FreshProfileTestCase {
    Q_OBJECT

    PosixFileStore m_disk;

    QString RecoveryDir() const { return m_state + "/recovery"; }
    QString FilePath(const char* name) const { return m_dir.filePath(name); }

    // A journal left by an earlier run for the file at path, loaded holding `base`, then edited by
    // `edits` (start, removed, inserted). Its store ends, leaving the file unlocked.
    QString LeaveFileJournal(const QString& path, const QByteArray& base,
                             const std::vector<std::tuple<std::size_t, std::size_t, QByteArray>>& edits) {
        JournalHeader header;
        header.untitled = false;
        header.path = Std(QFileInfo(path).absoluteFilePath());
        if (m_disk.Identify(header.path, header.identity) != FileError::None) return {};
        header.baseHash = ContentHash::Of(base.toStdString());
        header.baseSize = static_cast<std::uint64_t>(base.size());
        header.title = Std(QFileInfo(path).fileName());
        JournalBase from;
        from.kind = JournalBase::Kind::File;
        from.path = header.path;
        from.hash = header.baseHash;
        from.size = header.baseSize;
        return Leave(header, std::move(from), edits);
    }

    // A journal left by an untitled document that started empty.
    QString LeaveUntitledJournal(const QByteArray& typed, std::uint8_t lineEndings = 1) {
        JournalHeader header;
        header.title = "Untitled7";
        header.encoding = TextEncoding::Latin1;
        header.lineEndings = lineEndings;
        return Leave(header, JournalBase{}, {{0, 0, typed}});
    }

    QString Leave(const JournalHeader& header, JournalBase base,
                  const std::vector<std::tuple<std::size_t, std::size_t, QByteArray>>& edits) {
        RecoveryStore store(Std(RecoveryDir()));
        std::unique_ptr<recovery::Journal> journal = store.Begin(header, std::move(base));
        for (const auto& [start, removed, inserted] : edits)
            journal->Edit(start, removed, inserted.toStdString());
        if (!journal->Flush(std::chrono::seconds(10))) return {};
        return QFile::decodeName(QByteArray::fromStdString(journal->FilePath()));
    }

    // Starts the program on the test's profile and recovery directory, the offer (if any) worked
    // by the driver while start-up runs.
    bool StartOffered() {
        m_app = MakeApp();
        if (!m_app->InitInstance()) return false;
        m_frame = m_app->MainFrame();
        Settle();
        return QTest::qWaitForWindowExposed(m_frame);
    }

    DocumentWindow* WindowTitled(const QString& title) {
        for (DocumentWindow* window : m_app->Documents().Windows())
            if (QString::fromStdString(window->Document().GetTitle()) == title) return window;
        return nullptr;
    }

    static QByteArray TextOf(DocumentWindow* window) {
        const std::string_view text = window->View().GetTextModel().TextView();
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }

private slots:
    // Two journals, one of a file that still holds its base and one of an untitled document: one
    // dialog offers both, all selected. Recover opens the file's window modified, with exactly the
    // journal's text, the file untouched, and Undo going back to the file's text; the untitled one
    // opens in a new window in the journal's encoding and line breaks. The old journals are gone,
    // and the next start offers nothing.
    void RecoverIntoTheFileAndIntoAnUntitledWindow() {
        const QString path = FilePath("page.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        const QByteArray inserted = QByteArray("<P>\0\xff\r\n", 7);
        const std::size_t bang = std::size_t(kAwkwardBytes.size()) + 3 - 4;
        const QString fileJournal = LeaveFileJournal(path, kAwkwardBytes, {{8, 4, inserted}, {bang, 0, "!"}});
        const QByteArray typed = QByteArray("typed\0\xe9\nline\r\n", 14);
        const QString untitledJournal = LeaveUntitledJournal(typed);
        QVERIFY(!fileJournal.isEmpty() && !untitledJournal.isEmpty());
        QByteArray expected = kAwkwardBytes;
        expected.replace(8, 4, inserted);
        expected.insert(qsizetype(bang), "!");

        auto driver = std::make_unique<OfferDriver>([](RecoveryDlg& dialog) {
            QCOMPARE(dialog.List()->selectedItems().size(), 2);
            Click(dialog.RecoverButton());
        });
        QVERIFY(StartOffered());
        const Offer offer = driver->offer;
        driver.reset();
        QCOMPARE(offer.dialogs, 1);
        QCOMPARE(offer.rows.size(), 2);
        QStringList names = {offer.rows[0][RecoveryDlg::kDocument], offer.rows[1][RecoveryDlg::kDocument]};
        names.sort();
        QCOMPARE(names, QStringList({"Untitled", "page.htm"}));
        for (const QStringList& row : offer.rows) {
            QVERIFY(!row[RecoveryDlg::kLastEdited].isEmpty());
            QVERIFY(row[RecoveryDlg::kChanges].startsWith(row[0] == "page.htm" ? "2 edits" : "1 edit"));
        }
        QVERIFY(offer.messages.isEmpty());

        DocumentWindow* file = WindowTitled("page.htm");
        QVERIFY(file);
        QVERIFY(file->Document().IsModified());
        QCOMPARE(TextOf(file), expected);
        QCOMPARE(ReadAll(path), kAwkwardBytes);
        TextModel& model = file->View().GetTextModel();
        QVERIFY(model.CanUndo());
        model.Undo();
        QCOMPARE(TextOf(file), kAwkwardBytes);

        DocumentWindow* untitled = nullptr;
        for (DocumentWindow* window : m_app->Documents().Windows())
            if (window != file) untitled = window;
        QVERIFY(untitled);
        QVERIFY(untitled->Document().GetPathName().empty());
        QVERIFY(untitled->Document().IsModified());
        QCOMPARE(TextOf(untitled), typed);
        QCOMPARE(untitled->View().GetTextModel().Encoding(), TextEncoding::Latin1);

        QVERIFY(!QFile::exists(fileJournal));
        QVERIFY(!QFile::exists(untitledJournal));
        // The recovered texts are in the documents' own journals now: a crash here loses nothing.
        model.Redo();
        QCOMPARE(TextOf(file), expected);
        file->Document().FlushRecovery();
        untitled->Document().FlushRecovery();
        QByteArrayList journaled;
        const std::string base = kAwkwardBytes.toStdString();
        for (const RecoveryStore::Entry& entry : m_app->Recovery().List()) {
            QVERIFY(entry.own && entry.live);
            const auto bytes = RecoveryStore::ReadJournalFile(entry.file);
            QVERIFY(bytes);
            const auto text = recovery::ReplayJournal(*bytes, std::string_view(base));
            QVERIFY(text);
            journaled << QByteArray::fromStdString(*text);
        }
        std::sort(journaled.begin(), journaled.end());
        QByteArrayList texts = {expected, typed};
        std::sort(texts.begin(), texts.end());
        QCOMPARE(journaled, texts);
    }

    // A file that changed on disk since its journal began, or is gone: the journal's text opens in
    // a new untitled window, never on the new content, and the row says why.
    void AFileChangedOrGoneRecoversIntoAnUntitledWindow_data() {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<unsigned>("note");
        QTest::newRow("changed") << false << unsigned(IDS_RECOVERY_FILE_CHANGED);
        QTest::newRow("gone") << true << unsigned(IDS_RECOVERY_FILE_GONE);
    }
    void AFileChangedOrGoneRecoversIntoAnUntitledWindow() {
        QFETCH(bool, gone);
        QFETCH(unsigned, note);
        const QString path = FilePath("changed.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        const QString journal = LeaveFileJournal(path, kAwkwardBytes, {{0, 0, "kept "}});
        QVERIFY(!journal.isEmpty());
        const QByteArray other = "written by another program\n";
        if (gone)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(WriteAll(path, other));

        OfferDriver driver([](RecoveryDlg& dialog) { Click(dialog.RecoverButton()); });
        QVERIFY(StartOffered());
        QCOMPARE(driver.offer.rows.size(), 1);
        QCOMPARE(driver.offer.rows[0][RecoveryDlg::kNote], Text(note));
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        DocumentWindow* window = m_app->Documents().Windows().front();
        QVERIFY(window->Document().GetPathName().empty());
        QVERIFY(window->Document().IsModified());
        QCOMPARE(TextOf(window), "kept " + kAwkwardBytes);
        QCOMPARE(QFile::exists(path), !gone);
        if (!gone) QCOMPARE(ReadAll(path), other);
        QVERIFY(!QFile::exists(journal));
    }

    // A journal cut short in its last record recovers the edits before it, and says that some of
    // the last changes could not be read.
    void ACutJournalRecoversItsValidPrefix() {
        const QString journal = LeaveUntitledJournal(kAwkwardBytes);
        QVERIFY(!journal.isEmpty());
        // The same journal with one more edit, cut in the middle of it.
        const QByteArray whole = ReadAll(journal);
        std::string longer = whole.toStdString();
        recovery::AppendEdit(longer, 0, 0, "lost in the cut");
        QVERIFY(WriteAll(journal, QByteArray::fromStdString(longer.substr(0, longer.size() - 7))));

        OfferDriver driver([](RecoveryDlg& dialog) { Click(dialog.RecoverButton()); });
        QVERIFY(StartOffered());
        QCOMPARE(driver.offer.rows.size(), 1);
        QVERIFY(driver.offer.rows[0][RecoveryDlg::kNote].endsWith(Text(IDS_RECOVERY_DAMAGED)));
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        QCOMPARE(TextOf(m_app->Documents().Windows().front()), kAwkwardBytes);
    }

    // Discard asks once, then removes the journal; Cancel at that question keeps it, and Later
    // keeps it too, for the next start, which offers it again.
    void DiscardRemovesTheJournalAndLaterKeepsIt() {
        const QString journal = LeaveUntitledJournal("text");
        QVERIFY(!journal.isEmpty());

        {
            OfferDriver later([](RecoveryDlg& dialog) { Click(dialog.LaterButton()); });
            QVERIFY(StartOffered());
            QCOMPARE(later.offer.dialogs, 1);
            QVERIFY(m_app->Documents().Windows().empty());
            QVERIFY(QFile::exists(journal));
            StopApp(m_app);
        }

        {
            OfferDriver cancelled(
                [](RecoveryDlg& dialog) {
                    Click(dialog.DiscardButton());
                    if (dialog.isVisible()) Click(dialog.LaterButton());
                },
                Text(IDS_BUTTON_CANCEL));
            QVERIFY(StartOffered());
            QCOMPARE(cancelled.offer.dialogs, 1);
            QCOMPARE(cancelled.offer.messages, QStringList({Text(IDS_RECOVERY_ASK_DISCARD)}));
            QVERIFY(QFile::exists(journal));
            StopApp(m_app);
        }

        OfferDriver discard([](RecoveryDlg& dialog) { Click(dialog.DiscardButton()); },
                            Text(IDS_RECOVERY_DISCARD).remove('&'));
        QVERIFY(StartOffered());
        QCOMPARE(discard.offer.dialogs, 1);
        QCOMPARE(discard.offer.messages.size(), 1);
        QVERIFY(!QFile::exists(journal));
        QVERIFY(m_app->Documents().Windows().empty());
    }

    // Journals that cannot be read are offered for Discard and Later only, with the reason; a
    // journal another running program holds is not offered at all.
    void UnreadableJournalsOfferOnlyDiscardAndLiveOnesAreLeftAlone() {
        QVERIFY(QDir().mkpath(RecoveryDir()));
        QVERIFY(WriteAll(RecoveryDir() + "/0-broken" + QString::fromLatin1(recovery::kJournalSuffix.data()),
                         "not a journal"));
        RecoveryStore running(Std(RecoveryDir()));
        std::unique_ptr<recovery::Journal> live = running.Begin(JournalHeader{}, JournalBase{});
        live->Edit(0, 0, "held by a running program");
        QVERIFY(live->Flush(std::chrono::seconds(10)));

        OfferDriver driver([](RecoveryDlg& dialog) {
            QVERIFY(!dialog.RecoverButton()->isEnabled());
            QVERIFY(dialog.DiscardButton()->isEnabled());
            Click(dialog.LaterButton());
        });
        QVERIFY(StartOffered());
        QCOMPARE(driver.offer.rows.size(), 1);
        QCOMPARE(driver.offer.rows[0][RecoveryDlg::kNote], Text(IDS_RECOVERY_UNREADABLE));
        QVERIFY(QFile::exists(QFile::decodeName(QByteArray::fromStdString(live->FilePath()))));
    }

    // Opening a file that another running program keeps a journal of says so, naming the file and
    // that program's process, and opens it all the same.
    void OpeningAFileEditedElsewhereSaysSo() {
        const QString path = FilePath("shared.htm");
        QVERIFY(WriteAll(path, kAwkwardBytes));
        RecoveryStore other(Std(RecoveryDir()));
        JournalHeader header;
        header.untitled = false;
        header.path = Std(path);
        QCOMPARE(m_disk.Identify(header.path, header.identity), FileError::None);
        header.baseHash = ContentHash::Of(kAwkwardBytes.toStdString());
        header.baseSize = static_cast<std::uint64_t>(kAwkwardBytes.size());
        std::unique_ptr<recovery::Journal> journal =
            other.Begin(header, JournalBase{JournalBase::Kind::Text, {}, 0, 0, kAwkwardBytes.toStdString()});
        journal->Edit(0, 0, "x");
        QVERIFY(journal->Flush(std::chrono::seconds(10)));

        MessageBoxes boxes;
        QVERIFY(Start());
        QVERIFY(OpenWithBytes(*m_app, m_dir.filePath("./shared.htm"), kAwkwardBytes));
        QCOMPARE(boxes.texts,
                 QStringList({Text(IDS_RECOVERY_EDITED_ELSEWHERE)
                                  .arg(m_dir.filePath("./shared.htm"), QString::number(getpid()))}));
        QCOMPARE(m_app->Documents().Windows().size(), std::size_t(1));
        // A file no other program edits opens without a word.
        QVERIFY(OpenWithBytes(*m_app, FilePath("alone.htm"), "alone"));
        QCOMPARE(boxes.texts.size(), 1);
    }

    // With "Keep unsaved changes for recovery" turned off in Options, typing makes no journal;
    // turned on again, the next edit does.
    void TheOptionsCheckBoxOffKeepsNoJournal() {
        QVERIFY(Start());
        auto setKeep = [this](bool on) {
            DialogDriver dialogs([on](DialogWindow& dialog) {
                auto* box = qobject_cast<QAbstractButton*>(dialog.Control(OptionsIds::kKeepRecovery));
                QVERIFY(box && box->isChecked() != on);
                QTest::mouseClick(box, Qt::LeftButton);
                qobject_cast<QAbstractButton*>(dialog.Control(kIdOk))->click();
            });
            ChooseMenuItem(*m_frame, ID_VIEW_OPTIONS);
            QCOMPARE(dialogs.run.dialogs, 1);
            QCOMPARE(m_app->GetSettings().IsOn(settings::kKeepRecovery), on);
        };
        setKeep(false);
        QsciScintilla* edit = NewDocumentHolding(*m_frame, "");
        QVERIFY(edit);
        PressKey(edit, Qt::Key_A);
        m_frame->ActiveDocumentWindow()->Document().FlushRecovery();
        QVERIFY(m_app->Recovery().List().empty());
        QCOMPARE(ActiveText(*m_frame).GetText(), "a");

        setKeep(true);
        edit->setFocus();
        PressKey(edit, Qt::Key_B);
        m_frame->ActiveDocumentWindow()->Document().FlushRecovery();
        QCOMPARE(m_app->Recovery().List().size(), std::size_t(1));
    }

    // When the journals cannot be written (the recovery directory cannot be made), one message says
    // recovery is off for now, however much is typed; editing goes on. When they can again, a line
    // in the message pane says so.
    void AnUnwritableRecoveryDirectoryIsSaidOnce() {
        QVERIFY(QDir().mkpath(m_state));
        QVERIFY(WriteAll(RecoveryDir(), "a file where the directory should be"));
        MessageBoxes boxes;
        QVERIFY(Start());
        QsciScintilla* edit = NewDocumentHolding(*m_frame, "");
        QVERIFY(edit);
        for (int i = 0; i < 3; ++i) {
            PressKey(edit, Qt::Key_A);
            Settle();
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        }
        QVERIFY(boxes.texts[0].startsWith(Text(IDS_RECOVERY_OFF).section('\n', 0, 0)));
        QCOMPARE(ActiveText(*m_frame).GetText(), "aaa");
        QCOMPARE(ReadAll(RecoveryDir()), QByteArray("a file where the directory should be"));

        // Once the directory can be made, the journal is written again, and the message pane says so.
        QVERIFY(QFile::remove(RecoveryDir()));
        PressKey(edit, Qt::Key_B);
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->MessagePane().text(), Text(IDS_RECOVERY_RESUMED), 20000);
        QCOMPARE(boxes.texts.size(), 1);
        m_frame->ActiveDocumentWindow()->Document().FlushRecovery();
        QCOMPARE(m_app->Recovery().List().size(), std::size_t(1));
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
