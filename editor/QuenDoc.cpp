// The document: file transfer through its view's text model and the file commands.
#include "editor/QuenDoc.h"

#include <exception>

#include "editor/DocumentHost.h"
#include "editor/DocumentRecovery.h"
#include "editor/FileMessages.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "editor/Utf8.h"
#include "framework/ContentHash.h"
#include "framework/Settings.h"
#include "framework/StringSink.h"
#include "resources/CommandIds.h"
#include "resources/SettingsTable.h"
#include "resources/Strings.h"

using namespace orvane;

namespace {

// Streams a file's bytes into a text model, shown as UTF-8 when they all are, else as 8-bit text.
// The control redoes its index of line starts over all the text it holds when its encoding
// changes, so the encoding changes as soon as a byte rules UTF-8 out, while little of the text is
// in, and in any case before the load ends and the control lays the text out.
class TextModelSink : public ByteSink {
public:
    explicit TextModelSink(TextModel& text) : m_text(text) {}
    void Begin(std::size_t size) override {
        m_utf8 = {};
        hash = {};
        m_text.BeginLoad(size);
        m_text.SetEncoding(TextEncoding::Utf8);
    }
    void Append(std::string_view piece) override {
        hash.Feed(piece);
        if (m_utf8.ValidSoFar()) {
            m_utf8.Feed(piece);
            if (!m_utf8.ValidSoFar()) m_text.SetEncoding(TextEncoding::Latin1);
        }
        m_text.AppendLoad(piece);
    }
    void End() override {
        // A character cut short by the end of the file.
        if (m_utf8.ValidSoFar() && !m_utf8.IsValid()) m_text.SetEncoding(TextEncoding::Latin1);
        m_text.EndLoad();
    }
    void Abort() override {
        m_text.EndLoad();
        m_text.SetEncoding(TextEncoding::Utf8);
        m_text.LoadText({});
    }

    ContentHash hash;

private:
    TextModel& m_text;
    Utf8Validator m_utf8;
};

std::optional<FileIdentity> IdentityOf(FileStore& files, const std::string& path) {
    FileIdentity identity;
    if (files.Identify(path, identity) != FileError::None) return std::nullopt;
    return identity;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CQuenDoc::CQuenDoc(DocumentHost& host) : m_host(host) {}

CQuenDoc::~CQuenDoc() = default;

void CQuenDoc::SetView(CQuenView* view) {
    m_recovery.reset();
    m_view = view;
    if (!m_view) return;
    m_view->SetDocument(this);
    m_recovery = std::make_unique<DocumentRecovery>(
        m_view->GetTextModel(), [this] { return m_host.Recovery(); },
        [this] {
            RecoveryBase base;
            base.untitled = m_strPathName.empty();
            base.named = base.untitled || m_file.Known();
            base.path = m_strPathName;
            base.identity = m_file.Loaded();
            base.hash = m_file.Hash();
            base.title = m_strTitle;
            return base;
        });
}

void CQuenDoc::SetTitle(std::string title) {
    m_strTitle = std::move(title);
    m_host.DocumentTitleChanged(*this);
}

void CQuenDoc::SetPathName(std::string path, bool addToRecentFiles) {
    m_strPathName = std::move(path);
    SetTitle(FileNameOf(m_strPathName));
    if (addToRecentFiles) m_host.AddToRecentFileList(m_strPathName);
}

bool CQuenDoc::IsModified() const {
    return m_bDeletedTold || m_declined || (m_view && m_view->GetTextModel().IsModified());
}

bool CQuenDoc::IsReadOnly() const {
    return m_file.Known() && !m_file.Current().writable;
}

void CQuenDoc::RecordFile(const std::optional<FileIdentity>& identity, std::uint64_t hash) {
    if (identity)
        m_file.Set(*identity, hash);
    else
        m_file.Clear();
    m_bDeletedTold = false;
    m_declined.reset();
}

void CQuenDoc::TellDeleted() {
    m_bDeletedTold = true;
    m_declined.reset();
    m_host.ShowFileMessage(FormatMessage1(LoadString(IDS_DISK_DELETED), m_strPathName));
}

void CQuenDoc::CheckDiskFile() {
    if (!m_view || m_strPathName.empty()) return;
    switch (m_file.Compare(m_host.Files(), m_strPathName)) {
        case DiskChange::None:
            // Back as it was loaded (restored, or only touched).
            m_bDeletedTold = false;
            m_declined.reset();
            return;
        case DiskChange::Deleted:
            if (!m_bDeletedTold) TellDeleted();
            return;
        case DiskChange::Changed:
            m_bDeletedTold = false;
            // Edited text is not thrown away for a reload: the save asks before it overwrites.
            if (m_view->GetTextModel().IsModified()) return;
            if (m_declined && SameVersion(*m_declined, m_file.Current())) return;
            if (m_host.AskAboutDiskFile(*this, DiskQuestion::ReloadChanged) == DiskAnswer::Reload) {
                Reload();
            } else {
                m_declined = m_file.Current();
            }
            return;
    }
}

CQuenDoc::SaveOver CQuenDoc::CheckBeforeSave() {
    switch (m_file.Compare(m_host.Files(), m_strPathName)) {
        case DiskChange::None:
            return SaveOver::Go;
        case DiskChange::Deleted:
            // Made again only once the user has been told it was gone.
            if (!m_bDeletedTold) TellDeleted();
            return SaveOver::Go;
        case DiskChange::Changed:
            break;
    }
    switch (m_host.AskAboutDiskFile(*this, DiskQuestion::OverwriteChanged)) {
        case DiskAnswer::Overwrite:
            return SaveOver::Go;
        case DiskAnswer::SaveAs:
            return SaveOver::Elsewhere;
        default:
            return SaveOver::Cancel;
    }
}

void CQuenDoc::Reload() {
    TextModel& text = m_view->GetTextModel();
    const std::optional<FileIdentity> identity = IdentityOf(m_host.Files(), m_strPathName);
    FileError error;
    // The bytes are kept apart from the text until the whole file is read: a read that fails
    // half-way changes nothing.
    StringSink sink;
    try {
        error = m_host.Files().Read(m_strPathName, sink);
        if (error == FileError::None) {
            Utf8Validator utf8;
            utf8.Feed(sink.text);
            const Selection sel = text.GetSelection();
            text.SetEncoding(utf8.IsValid() ? TextEncoding::Utf8 : TextEncoding::Latin1);
            text.BeginLoad(sink.text.size());
            text.AppendLoad(sink.text);
            text.EndLoad();
            // The caret stays where it was, as far as the new text reaches.
            text.SetSelection(sel.start, sel.end, false);
        }
    } catch (const std::exception&) {
        m_host.ShowFileMessage(LoadString(IDS_FAILED_TO_OPEN_DOC));
        return;
    }
    if (error != FileError::None) {
        m_host.ShowFileMessage(FileErrorMessage(error, false, m_strPathName));
        return;
    }
    RecordFile(identity, ContentHash::Of(sink.text));
}

bool CQuenDoc::OnNewDocument(bool withSkeleton) {
    if (!m_view) return false;
    m_view->GetTextModel().SetEncoding(TextEncoding::Utf8);
    // The settings as they are now decide the line breaks: a change later leaves this document be.
    const bool lf = SettingValue(m_view->GetSettings(), settings::kNewLineEnding) == settings::kNewLineLf;
    m_view->GetTextModel().LoadNewText(lf ? LineEndings::Lf : LineEndings::Crlf);
    m_strPathName.clear();
    RecordFile(std::nullopt, 0);
    // The skeleton goes in as if the user had chosen the command; what they answer in its dialogs
    // does not decide whether the document was made.
    if (withSkeleton && m_view->GetAutoInsertTags() != 0) m_view->InsertNewDocumentSkeleton();
    return true;
}

bool CQuenDoc::OnOpenDocument(const std::string& path) {
    if (!m_view) return false;
    TextModel& text = m_view->GetTextModel();
    FileError error;
    // Identified before the read: a change made while it reads shows as another identity later.
    const std::optional<FileIdentity> identity = IdentityOf(m_host.Files(), path);
    TextModelSink sink(text);
    try {
        error = m_host.Files().Read(path, sink);
    } catch (const std::exception&) {
        // Not a failure of the file (memory ran out): the framework's general message.
        text.LoadText({});
        m_host.ShowFileMessage(LoadString(IDS_FAILED_TO_OPEN_DOC));
        return false;
    }
    if (error != FileError::None) {
        m_host.ShowFileMessage(FileErrorMessage(error, false, path));
        return false;
    }
    RecordFile(identity, sink.hash.Value());
    return true;
}

bool CQuenDoc::OnSaveDocument(const std::string& path) {
    if (!m_view) return false;
    // Whatever the save meets, the journal holds the text as it is.
    FlushRecovery();
    TextModel& text = m_view->GetTextModel();
    FileError error;
    try {
        // The write runs to its end before anything can change the text the view points into.
        error = m_host.Files().Write(path, text.TextView());
    } catch (const std::exception&) {
        m_host.ShowFileMessage(LoadString(IDS_FAILED_TO_SAVE_DOC));
        return false;
    }
    if (error != FileError::None) {
        m_host.ShowFileMessage(FileErrorMessage(error, true, path));
        return false;
    }
    text.SetSavePoint();
    RecordFile(IdentityOf(m_host.Files(), path), ContentHash::Of(text.TextView()));
    if (m_recovery) m_recovery->Saved();
    return true;
}

bool CQuenDoc::DoSave(const std::string& path) {
    std::string target = path;
    if (!target.empty() && target == m_strPathName) {
        switch (CheckBeforeSave()) {
            case SaveOver::Go:
                break;
            case SaveOver::Elsewhere:
                target.clear();
                break;
            case SaveOver::Cancel:
                return false;
        }
    }
    if (target.empty()) {
        auto chosen = m_host.AskSaveAsPath(*this);
        if (!chosen) return false;
        target = std::move(*chosen);
    }
    if (!OnSaveDocument(target)) return false;
    if (target != m_strPathName) SetPathName(target);
    return true;
}

bool CQuenDoc::DoFileSave() {
    return DoSave(m_strPathName);
}

bool CQuenDoc::FlushRecovery() {
    return m_recovery && m_recovery->Flush();
}

void CQuenDoc::RecoveryClosed() {
    if (m_recovery) m_recovery->Closed();
}

void CQuenDoc::RecoveryTick() {
    if (m_recovery) m_recovery->Tick();
}

std::span<const CommandMapEntry<CQuenDoc>> CQuenDoc::CommandMap() {
    static constexpr CommandMapEntry<CQuenDoc> kMap[] = {
        {ID_FILE_SAVE, &CQuenDoc::OnFileSave, nullptr},
        {ID_FILE_SAVE_AS, &CQuenDoc::OnFileSaveAs, nullptr},
        {ID_FILE_CLOSE, &CQuenDoc::OnFileClose, nullptr},
    };
    return kMap;
}

bool CQuenDoc::QueryCommand(CommandId id, CommandState& state) const {
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool CQuenDoc::ExecuteCommand(CommandId id) {
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void CQuenDoc::OnFileSave() {
    DoFileSave();
}

void CQuenDoc::OnFileSaveAs() {
    DoSave({});
}

void CQuenDoc::OnFileClose() {
    m_host.CloseDocument(*this);
}
