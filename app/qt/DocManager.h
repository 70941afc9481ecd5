// The document manager: creates, opens, saves and closes the document windows of the MDI area.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/qt/FileDialog.h"
#include "editor/DocumentHost.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class DialogRunner;
namespace orvane {
class DocumentWindow;
}

namespace orvane {
class FileStore;
struct RecoveryRow;
class PageSetup;
class RecentFileList;
class Settings;
}  // namespace orvane

namespace orvane {

// Owns the untitled counter, the file dialogs' last folder and the watcher of the open documents'
// files: the MDI area owns the windows, each window its document; the application object owns the
// file store, the recent-file list and the page set-up, which outlive this.
// A document's file is compared with its text when its window is activated, when the program
// regains focus, and when the watcher sees the file change while its window is the active one;
// each document compares once more right before it saves.
class DocManager : public QObject, public DocumentHost {
    Q_OBJECT
public:
    DocManager(QMdiArea& area, DialogRunner& dialogs, orvane::FileStore& files,
               orvane::RecentFileList& recentFiles, const orvane::PageSetup& pageSetup,
               QWidget* dialogParent);

    // File > New: a new "UntitledN" document in a new window.
    DocumentWindow* OnFileNew();
    // File > Open: the "File Open" dialog, then the chosen file.
    void OnFileOpen();
    // Opens path as a document; an already open file is only activated. Null when it failed.
    DocumentWindow* OpenDocumentFile(const std::string& path);
    // Opens the text kept in a recovery journal as a modified document: in the window of its file
    // (opened as OpenDocumentFile does, or already open and unmodified) where the row says so, with
    // only the bytes that differ replaced, as one undo step; else in a new untitled window. The
    // document's own journal then holds the text, and only after that is the old journal removed.
    // Null, with a message, when the text cannot be rebuilt: the journal stays.
    DocumentWindow* OpenRecovered(const RecoveryRow& row);
    // Opens path as OpenDocumentFile does, except that a file that cannot be opened shows no
    // message: the caller names it with others.
    DocumentWindow* OpenDocumentFileQuietly(const std::string& path);
    // The active document window, or null; and making a window the active one.
    DocumentWindow* ActiveWindow() const;
    void Activate(DocumentWindow* window);

    // Asks "Save Changes to %1?" for a modified document and saves on Yes; false on Cancel or a
    // failed save.
    bool SaveModified(CQuenDoc& doc);
    // Asks for every modified document; false when the user cancelled one.
    bool SaveAllModified();
    // Closes every window without asking.
    void CloseAllDocuments();

    std::vector<DocumentWindow*> Windows() const;

    // DocumentHost
    orvane::FileStore& Files() override { return m_files; }
    std::optional<std::string> AskSaveAsPath(const CQuenDoc& doc) override;
    void ShowFileMessage(std::string_view message) override;
    DiskAnswer AskAboutDiskFile(const CQuenDoc& doc, DiskQuestion question) override;
    void DocumentTitleChanged(CQuenDoc& doc) override;
    void CloseDocument(CQuenDoc& doc) override;
    void AddToRecentFileList(const std::string& path) override;
    const orvane::Settings* GetSettings() const override { return m_settings; }
    // The program's settings, given once after construction; they outlive this.
    void SetSettings(orvane::Settings* settings) { m_settings = settings; }
    // The store of the recovery journals while the setting keeps them; null when it is off.
    recovery::RecoveryStore* Recovery() override;
    // Given once after construction; it outlives this.
    void SetRecoveryStore(recovery::RecoveryStore* store) { m_recovery = store; }

signals:
    void documentsChanged();
    void commandStateChanged();
    // A message for the main window's message pane.
    void statusMessage(const QString& text);

private:
    orvane::Settings* m_settings = nullptr;
    recovery::RecoveryStore* m_recovery = nullptr;
    DocumentWindow* CreateWindow();
    // The two ways of OpenRecovered; null where that way cannot take the text.
    DocumentWindow* RecoverIntoFile(const std::string& path, std::string_view text);
    DocumentWindow* RecoverIntoUntitled(const RecoveryRow& row, std::string_view text);
    // Warns when another running Orvane keeps a journal of the file at path: it is edited there.
    void WarnIfEditedElsewhere(const std::string& path);
    void Show(DocumentWindow* window);
    DocumentWindow* WindowOf(const CQuenDoc& doc) const;
    // Compares the active window's document with its file, unless a modal window is up; `activated`:
    // the window (or the program) has just become active, and a read-only file is said in the pane.
    void CheckActiveDocument(bool activated);
    // Watches exactly the files of the open documents, each on the file now at its path; `fresh`
    // is watched afresh, since a file replaced by a rename is another file.
    void WatchFiles(const QString& fresh = QString());
    void FileChanged(const QString& path);
    // A file dialog started in the folder of `document` (else the last one a file was chosen in);
    // the chosen path.
    std::optional<QString> ChooseFile(FileDialogKind kind, const QString& document, const QString& initial);

    QMdiArea& m_area;
    DialogRunner& m_dialogs;
    orvane::FileStore& m_files;
    orvane::RecentFileList& m_recentFiles;
    const orvane::PageSetup& m_pageSetup;
    QWidget* m_dialogParent;
    int m_nUntitledCount = 0;
    QFileSystemWatcher m_watcher;
    bool m_checking = false;     // a comparison is asking its question
    bool m_checkPutOff = false;  // a check waits for a modal window to close
    QString m_lastFolder;        // where a file was last chosen in a file dialog, this session
    bool m_quiet = false;        // file messages are held back: OpenDocumentFileQuietly is at work
    // Every document's journal follows the setting, and comes back after a full disk, on one timer
    // for all the windows.
    QTimer m_recoveryTick;
    static constexpr int kRecoveryTickMs = 2000;
};

}  // namespace orvane
