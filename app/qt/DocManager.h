// The document manager: creates, opens, saves and closes the document windows of the MDI area.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/qt/FileDialog.h"
#include "editor/DocumentHost.h"

class QMdiArea;
class QWidget;
class DialogRunner;
namespace orvane {
class DocumentWindow;
}

namespace orvane {
class FileStore;
class PageSetup;
class RecentFileList;
}  // namespace orvane

namespace orvane {

// Owns nothing but the untitled counter and the file dialogs' last folder: the MDI area owns the
// windows, each window its document; the application object owns the file store, the recent-file
// list and the page set-up, which outlive this.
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
    void DocumentTitleChanged(CQuenDoc& doc) override;
    void CloseDocument(CQuenDoc& doc) override;
    void AddToRecentFileList(const std::string& path) override;

signals:
    void documentsChanged();
    void commandStateChanged();

private:
    DocumentWindow* CreateWindow();
    void Show(DocumentWindow* window);
    DocumentWindow* WindowOf(const CQuenDoc& doc) const;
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
    QString m_lastFolder;  // where a file was last chosen in a file dialog, this session
};

}  // namespace orvane
