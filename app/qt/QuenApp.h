// The application object: start-up, the application's commands and the end of the run.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "app/qt/AppServices.h"
#include "editor/qt/PageSetup.h"
#include "framework/CommandTarget.h"
#include "framework/RecentFileList.h"
#include "framework/TextEncoding.h"
#include "framework/WindowPlacement.h"

class CMainFrame;
namespace orvane {
class DocManager;
}
class DialogRunner;

namespace orvane {
class AcceleratorFilter;
class CreditsBox;
class FileStore;
class Profile;
class RecoveryPrompts;
class Settings;
class TabbedWindows;
class UrlOpener;
namespace recovery {
class RecoveryStore;
}
}  // namespace orvane

// One for the whole run, made after the QApplication. Owns the main window, the document manager,
// the file store, the profile, the recent-file list, the page set-up, the dialog runner, the
// accelerator filter and the tabs of the document windows, and the program's own services where it was given
// none (see AppServices).
class CQuenApp : public CommandTarget {
public:
    // commandLine: the whole text after the program's name, as one file name (or empty);
    // showCmd: the state the desktop asked the program to start in; services: those that replace
    // the program's own.
    explicit CQuenApp(std::string commandLine, std::uint16_t showCmd = orvane::SW_SHOWNORMAL,
                      orvane::AppServices services = {});
    ~CQuenApp() override;

    // The program's name, its maker's and its desktop entry's, for the desktop and the settings.
    static void SetIdentity();
    // The command line as one file name: the arguments after the program's name joined by single
    // blanks, with no options and no quoting rules.
    static std::string CommandLineOf(int argc, const char* const* argv);

    // Start-up: false when the main window could not be made, and the program ends at once.
    bool InitInstance();
    int ExitInstance();
    virtual void LoadProfileSettings();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    orvane::Profile& GetProfile() const { return *m_profile; }
    orvane::RecentFileList& RecentFiles() { return m_recentFiles; }
    // The added settings, kept in the profile; every window follows them.
    orvane::Settings& GetSettings() const { return *m_settings; }
    orvane::DocManager& Documents() const { return *m_docManager; }
    // Where the documents' unsaved changes are journaled, for the whole run.
    orvane::recovery::RecoveryStore& Recovery() const { return *m_recovery; }
    // The encoding the active document is shown in: the attribute dialogs type text in it.
    orvane::TextEncoding ActiveDocumentEncoding() const;

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnViewLineNumbers();
    void OnUpdateViewLineNumbers(CommandState& state) const;
    void OnViewTabbedWindows();
    void OnUpdateViewTabbedWindows(CommandState& state) const;
    void OnViewOptions();
    // A recent-file entry of the File menu: opens its file; an entry whose file cannot be opened
    // leaves the list.
    void OnOpenRecentFile(std::size_t index);

private:
    static std::span<const orvane::CommandMapEntry<CQuenApp>> CommandMap();

    std::string m_commandLine;
    std::uint16_t m_nCmdShow;
    // The program's own services, made where none was given; the ones in use outlive the main
    // window, whose previews report to the URL opener.
    std::unique_ptr<orvane::CreditsBox> m_ownCredits;
    std::unique_ptr<orvane::UrlOpener> m_ownUrls;
    orvane::CreditsBox& m_credits;
    orvane::UrlOpener& m_urls;
    std::unique_ptr<orvane::FileStore> m_files;
    std::unique_ptr<orvane::Profile> m_profile;
    std::unique_ptr<orvane::Settings> m_settings;
    // Made before the store, which reports its health to it from its thread until it has ended.
    std::unique_ptr<orvane::RecoveryPrompts> m_recoveryPrompts;
    std::unique_ptr<orvane::recovery::RecoveryStore> m_recovery;
    orvane::RecentFileList m_recentFiles;
    orvane::PageSetup m_pageSetup;
    std::unique_ptr<DialogRunner> m_dialogs;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::unique_ptr<orvane::DocManager> m_docManager;
    std::unique_ptr<orvane::TabbedWindows> m_tabs;
    std::unique_ptr<orvane::AcceleratorFilter> m_accelerators;
};
