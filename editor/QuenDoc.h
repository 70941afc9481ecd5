// The document: one HTML file, whose text lives in its one view's edit control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/CommandTarget.h"
#include "framework/LoadedFile.h"

class CQuenView;
namespace orvane {
class DocumentHost;
class DocumentRecovery;
}  // namespace orvane

// Created with its window by the document manager, which owns it; the view is the window's and
// outlives every call made here. The host outlives the document.
class CQuenDoc : public CommandTarget {
public:
    explicit CQuenDoc(orvane::DocumentHost& host);
    // The journal of unsaved changes stays: the document did not end by the user's choice
    // (RecoveryClosed tells that one).
    ~CQuenDoc() override;
    CQuenDoc(const CQuenDoc&) = delete;
    CQuenDoc& operator=(const CQuenDoc&) = delete;

    // The view also takes this document as its own, and its text's edits are journaled from now
    // on. The view's text model outlives the document.
    void SetView(CQuenView* view);
    CQuenView* GetView() const { return m_view; }

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Also makes the title the file's name, and puts the file first in the recent-file list.
    void SetPathName(std::string path, bool addToRecentFiles = true);
    // The text was changed, or the file on disk no longer holds it and the user was told so.
    bool IsModified() const;

    // Compares the file on disk with the bytes the text came from or was saved as, and acts on what
    // another program did: a changed file is offered for reloading while the text is unmodified
    // (once for each new version); a deleted one is reported once. Where the user keeps the text,
    // the document counts as modified from then on, so that closing asks and Save writes it. Run
    // when the window is activated, when the program regains focus, and when the file is seen to
    // change; a save makes the same comparison first.
    void CheckDiskFile();
    // The file the document stands for may not be written, as it was last looked at.
    bool IsReadOnly() const;

    // A new, empty document; true when it was set up. withSkeleton false: no skeleton whatever
    // Auto Insert Tags says (a document made to hold a text that is given).
    bool OnNewDocument(bool withSkeleton = true);
    // Loads the file into the view, byte for byte; reports a failure and returns false.
    bool OnOpenDocument(const std::string& path);
    // Writes the view's text to path, atomically; reports a failure and returns false.
    bool OnSaveDocument(const std::string& path);
    // Saves to path, or asks for one when path is empty; false when cancelled or failed.
    bool DoSave(const std::string& path);
    bool DoFileSave();

    // Writes the unsaved changes' journal out now and waits (a bounded time) until it is on the
    // disk: before anything that may fail or take long. True when a journal holds the whole text
    // on the disk now.
    bool FlushRecovery();
    // The document closes by the user's choice: its journal goes.
    void RecoveryClosed();
    // Run every few seconds (see DocumentRecovery::Tick).
    void RecoveryTick();
    // The journal kept for the unsaved changes, while there is one; for tests and tools.
    const orvane::DocumentRecovery* Recovery() const { return m_recovery.get(); }

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

private:
    enum class SaveOver { Go, Elsewhere, Cancel };

    static std::span<const orvane::CommandMapEntry<CQuenDoc>> CommandMap();
    // Before saving over the document's own file: whether to go on, choose another name, or stop.
    SaveOver CheckBeforeSave();
    void TellDeleted();
    // Replaces the text with the file as it is now; on a failure the text stays and the user is told.
    void Reload();
    // The text now matches the document's file, of this identity (none: not known) and hash.
    void RecordFile(const std::optional<orvane::FileIdentity>& identity, std::uint64_t hash);

    orvane::DocumentHost& m_host;
    CQuenView* m_view = nullptr;
    std::string m_strTitle;
    std::string m_strPathName;
    orvane::LoadedFile m_file;
    // The user was told that the file is gone; the document counts as modified.
    bool m_bDeletedTold = false;
    // The changed file whose reload the user declined: not offered again, and the document counts
    // as modified, since the file no longer holds its text.
    std::optional<orvane::FileIdentity> m_declined;
    std::unique_ptr<orvane::DocumentRecovery> m_recovery;
};
