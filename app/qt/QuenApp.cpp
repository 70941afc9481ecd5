// The application object.
#include "app/qt/QuenApp.h"

#include <QApplication>
#include <QStyle>
#include <optional>

#include "app/qt/AboutDlg.h"
#include "app/qt/AcceleratorFilter.h"
#include "app/qt/AppStyle.h"
#include "app/qt/CreditsDlgBox.h"
#include "app/qt/DesktopUrlOpener.h"
#include "app/qt/DocManager.h"
#include "app/qt/FileDropTarget.h"
#include "app/qt/MainFrame.h"
#include "app/qt/RecoveryPrompts.h"
#include "app/qt/SessionWindows.h"
#include "app/qt/TabbedWindows.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/qt/QtDialogRunner.h"
#include "editor/QuenView.h"
#include "editor/qt/DocumentWindow.h"
#include "framework/PosixFileStore.h"
#include "framework/ProfileFile.h"
#include "framework/ProfilePath.h"
#include "framework/RecoveryStore.h"
#include "framework/Settings.h"
#include "framework/qt/DialogColours.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"

using namespace orvane;

namespace {

// The service given, or else the program's own, made into own.
template <class Own, class Service>
Service& GivenOrOwn(Service* given, std::unique_ptr<Service>& own) {
    if (given) return *given;
    own = std::make_unique<Own>();
    return *own;
}

}  // namespace

CQuenApp::CQuenApp(std::string commandLine, std::uint16_t showCmd, AppServices services)
    : m_commandLine(std::move(commandLine)),
      m_nCmdShow(showCmd),
      m_credits(GivenOrOwn<CreditsDlgBox>(services.credits, m_ownCredits)),
      m_urls(GivenOrOwn<DesktopUrlOpener>(services.urls, m_ownUrls)),
      m_files(std::make_unique<PosixFileStore>()),
      m_profile(std::make_unique<ProfileFile>(*m_files, DefaultProfilePath())),
      m_settings(std::make_unique<Settings>(m_profile.get(), settings::All())),
      m_recoveryPrompts(std::make_unique<RecoveryPrompts>()),
      m_recovery(std::make_unique<recovery::RecoveryStore>(recovery::DefaultRecoveryDirectory())) {}

CQuenApp::~CQuenApp() {
    m_recoveryPrompts->Detach();
    if (m_accelerators) qApp->removeEventFilter(m_accelerators.get());
    m_tabs.reset();
    m_docManager.reset();
    m_pMainWnd.reset();
}

void CQuenApp::SetIdentity() {
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");
    QApplication::setDesktopFileName("example.orvane.Orvane");
}

std::string CQuenApp::CommandLineOf(int argc, const char* const* argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return commandLine;
}

// The framework's own settings first (the recent files), then the program's.
void CQuenApp::LoadProfileSettings() {
    m_recentFiles.ReadList(*m_profile);
    CQuenView::ReadSettings(*m_profile);
}

TextEncoding CQuenApp::ActiveDocumentEncoding() const {
    // The dialogs run from the active view, so its edit control decides how typed text becomes bytes.
    const DocumentWindow* window = m_pMainWnd ? m_pMainWnd->ActiveDocumentWindow() : nullptr;
    return window ? window->Encoding() : TextEncoding::Utf8;
}

bool CQuenApp::InitInstance() {
    // The dialog colours, for every dialog and message box (and the program's look); then the
    // recent files and the program's own setting.
    SetDialogColours();
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
    LoadProfileSettings();

    // The main window with its bars, the program's main window from now on; without its bars
    // start-up fails and the program ends without a word.
    m_pMainWnd = std::make_unique<CMainFrame>(*this, *m_profile, *m_files, m_urls);
    if (m_pMainWnd->OnCreate() != 0) {
        m_pMainWnd.reset();
        return false;
    }
    // The one document template: HTML documents (CQuenDoc) in document windows with a CQuenView.
    // Its windows open in the main window's MDI area, so it is registered as soon as that exists;
    // nothing in between can create a document.
    m_dialogs =
        std::make_unique<QtDialogRunner>(m_pMainWnd.get(), [this] { return ActiveDocumentEncoding(); });
    m_pMainWnd->SetRecentFileList(&m_recentFiles);
    m_docManager = std::make_unique<DocManager>(m_pMainWnd->MdiArea(), *m_dialogs, *m_files, m_recentFiles,
                                                m_pageSetup, m_pMainWnd.get());
    m_docManager->SetSettings(m_settings.get());
    m_docManager->SetRecoveryStore(m_recovery.get());
    m_recoveryPrompts->Attach(*m_recovery, *m_pMainWnd, *m_docManager);
    QObject::connect(m_docManager.get(), &DocManager::documentsChanged, m_pMainWnd.get(),
                     &CMainFrame::ScheduleCommandUpdate);
    QObject::connect(m_docManager.get(), &DocManager::commandStateChanged, m_pMainWnd.get(),
                     &CMainFrame::ScheduleCommandUpdate);
    QObject::connect(m_docManager.get(), &DocManager::statusMessage, m_pMainWnd.get(),
                     &CMainFrame::ShowMessage);
    // The documents as they are once every question is answered (a document saved under a name
    // on the way is one of them) are the session, kept whether or not it is reopened next time.
    m_pMainWnd->onCloseRequest = [this] {
        if (!m_docManager->SaveAllModified()) return false;
        WriteLastSession(*m_profile, GatherSession(*m_docManager));
        m_docManager->CloseAllDocuments();
        return true;
    };
    // Tabs or windows from the first document on.
    m_tabs = std::make_unique<TabbedWindows>(m_pMainWnd->MdiArea(), *m_settings);
    m_accelerators = std::make_unique<AcceleratorFilter>(*m_pMainWnd);
    qApp->installEventFilter(m_accelerators.get());

    // Files dropped on the main window open as documents. The filter is the window's child.
    qApp->installEventFilter(new FileDropTarget(
        *m_pMainWnd, [this](const std::string& path) { m_docManager->OpenDocumentFile(path); }));

    // Shown where it was last closed, and painted before the credits box covers it.
    m_pMainWnd->RestoreWindowPlacement(m_nCmdShow);
    m_pMainWnd->UpdateWindow();

    // The command line names one file, opened in the shown window: its document window gets the
    // area's size, and a message about a file that cannot be opened is centred over the window
    // rather than left where a window that is not yet shown would put it. One that cannot be
    // opened has had its message, and the program goes on without a document.
    // Without one, the documents of the last session come back when the user asked for that.
    if (!m_commandLine.empty())
        m_docManager->OpenDocumentFile(m_commandLine);
    else if (m_settings->IsOn(settings::kReopenLastSession))
        ReopenSession(*m_docManager, ReadLastSession(*m_profile));

    // The credits box, modal over the shown main window; start-up finishes when it is closed.
    m_credits.Run(*m_pMainWnd);
    // Then the changes a run that did not end normally kept, once the event loop runs.
    QMetaObject::invokeMethod(
        m_recoveryPrompts.get(), [prompts = m_recoveryPrompts.get()] { prompts->OfferKeptChanges(); },
        Qt::QueuedConnection);
    return true;
}

// Each setting is written once per run, here, whether or not it changed; a profile that cannot be
// written costs the settings of this run and nothing else.
int CQuenApp::ExitInstance() {
    CQuenView::WriteSettings(*m_profile);
    m_recentFiles.WriteList(*m_profile);
    return 0;
}

std::span<const CommandMapEntry<CQuenApp>> CQuenApp::CommandMap() {
    static constexpr CommandMapEntry<CQuenApp> kMap[] = {
        {ID_APP_ABOUT, &CQuenApp::OnAppAbout, nullptr},
        {ID_FILE_NEW, &CQuenApp::OnFileNew, nullptr},
        {ID_FILE_OPEN, &CQuenApp::OnFileOpen, nullptr},
        {ID_FILE_PRINT_SETUP, &CQuenApp::OnFilePrintSetup, nullptr},
        {ID_APP_EXIT, &CQuenApp::OnAppExit, nullptr},
        {ID_VIEW_LINE_NUMBERS, &CQuenApp::OnViewLineNumbers, &CQuenApp::OnUpdateViewLineNumbers},
        {ID_VIEW_TABBED_WINDOWS, &CQuenApp::OnViewTabbedWindows, &CQuenApp::OnUpdateViewTabbedWindows},
        {ID_VIEW_OPTIONS, &CQuenApp::OnViewOptions, nullptr},
    };
    return kMap;
}

namespace {

// The recent-file entry a command number stands for, if it is one of the list's places.
std::optional<std::size_t> RecentFileIndex(std::uint16_t id, std::size_t size) {
    if (id < ID_FILE_MRU_FILE1 || id >= ID_FILE_MRU_FILE1 + size) return std::nullopt;
    return static_cast<std::size_t>(id - ID_FILE_MRU_FILE1);
}

}  // namespace

bool CQuenApp::QueryCommand(CommandId id, CommandState& state) const {
    if (const auto index = RecentFileIndex(id, m_recentFiles.Size())) {
        state.enabled = *index < m_recentFiles.Entries().size();
        return true;
    }
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool CQuenApp::ExecuteCommand(CommandId id) {
    if (const auto index = RecentFileIndex(id, m_recentFiles.Size())) {
        OnOpenRecentFile(*index);
        return true;
    }
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void CQuenApp::OnOpenRecentFile(std::size_t index) {
    if (index >= m_recentFiles.Entries().size()) return;
    const std::string path = m_recentFiles.Entries()[index];
    if (!m_docManager->OpenDocumentFile(path)) m_recentFiles.Remove(index);
}

// Both boxes are given the main window as their parent: modal over it, and centred over it.
void CQuenApp::OnAppAbout() {
    CAboutDlg about(m_pMainWnd.get());
    about.exec();
}

void CQuenApp::OnFileNew() {
    m_docManager->OnFileNew();
}

void CQuenApp::OnFileOpen() {
    m_docManager->OnFileOpen();
}

void CQuenApp::OnFilePrintSetup() {
    m_pageSetup.RunDialog(m_pMainWnd.get());
}

void CQuenApp::OnAppExit() {
    m_pMainWnd->close();
}

// The two switches of the View menu are settings: every window follows them at once.
void CQuenApp::OnViewLineNumbers() {
    m_settings->SetValue(settings::kLineNumbers, !m_settings->IsOn(settings::kLineNumbers));
}

void CQuenApp::OnUpdateViewLineNumbers(CommandState& state) const {
    state.checked = m_settings->IsOn(settings::kLineNumbers);
}

void CQuenApp::OnViewTabbedWindows() {
    m_settings->SetValue(settings::kTabbedWindows, !m_settings->IsOn(settings::kTabbedWindows));
}

void CQuenApp::OnUpdateViewTabbedWindows(CommandState& state) const {
    state.checked = m_settings->IsOn(settings::kTabbedWindows);
}

// Every window follows what OK changed through its own observer of the settings.
void CQuenApp::OnViewOptions() {
    RunOptionsDialog(*m_dialogs, *m_settings);
}
