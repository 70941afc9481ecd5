// The document: one HTML file, whose text lives in its one view's edit control.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/CommandTarget.h"

class CQuenView;
namespace orvane {
class DocumentHost;
}

// Created with its window by the document manager, which owns it; the view is the window's and
// outlives every call made here. The host outlives the document.
class CQuenDoc : public CommandTarget {
public:
    explicit CQuenDoc(orvane::DocumentHost& host);

    void SetView(CQuenView* view) { m_view = view; }
    CQuenView* GetView() const { return m_view; }

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Also makes the title the file's name, and puts the file first in the recent-file list.
    void SetPathName(std::string path, bool addToRecentFiles = true);
    bool IsModified() const;

    // A new, empty document; true when it was set up.
    bool OnNewDocument();
    // Loads the file into the view, byte for byte; reports a failure and returns false.
    bool OnOpenDocument(const std::string& path);
    // Writes the view's text to path, atomically; reports a failure and returns false.
    bool OnSaveDocument(const std::string& path);
    // Saves to path, or asks for one when path is empty; false when cancelled or failed.
    bool DoSave(const std::string& path);
    bool DoFileSave();

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

private:
    static std::span<const orvane::CommandMapEntry<CQuenDoc>> CommandMap();

    orvane::DocumentHost& m_host;
    CQuenView* m_view = nullptr;
    std::string m_strTitle;
    std::string m_strPathName;
};
