// What a document needs from the program around it: files, the file dialogs, messages and its window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {
class FileStore;
class Settings;
namespace recovery {
class RecoveryStore;
}
}  // namespace orvane
class CQuenDoc;

namespace orvane {

// The questions a document asks about its file when another program changed it.
enum class DiskQuestion {
    ReloadChanged,     // the text is unmodified: reload the file? (Reload or Keep)
    OverwriteChanged,  // before saving over it: Overwrite, Save As, or Keep (cancel the save)
};
enum class DiskAnswer { Reload, Overwrite, SaveAs, Keep };

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual orvane::FileStore& Files() = 0;
    // The "File Save As" dialog; nothing when the user cancels it.
    virtual std::optional<std::string> AskSaveAsPath(const CQuenDoc& doc) = 0;
    // A file message in a message box with an OK button.
    virtual void ShowFileMessage(std::string_view message) = 0;
    // Asks the question about the document's file (its text is FileMessages' DiskQuestionText).
    // The answer that leaves the file and the text as they are, Keep, is the default one.
    virtual DiskAnswer AskAboutDiskFile(const CQuenDoc& doc, DiskQuestion question) = 0;
    // The document's title or path changed (window titles, the Window menu).
    virtual void DocumentTitleChanged(CQuenDoc& doc) = 0;
    // Closes the document's window; the document and its view end with it.
    virtual void CloseDocument(CQuenDoc& doc) = 0;
    // The document now stands for the file at path (opened, or saved under a new name): the
    // recent-file list takes it.
    virtual void AddToRecentFileList(const std::string& path) { (void)path; }
    // The program's settings, which every document window follows; null: every setting's default.
    virtual const orvane::Settings* GetSettings() const { return nullptr; }
    // Where the documents' unsaved changes are journaled; null: nowhere (recovery is off, or the
    // host keeps none).
    virtual recovery::RecoveryStore* Recovery() { return nullptr; }
};

}  // namespace orvane
