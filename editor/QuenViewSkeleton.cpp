// The edit view's skeletons, the standard one and the HTML5 one, and the setting that inserts one
// of them into every new document.
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "framework/Profile.h"
#include "framework/Settings.h"
#include "resources/CommandIds.h"
#include "resources/ProfileKeys.h"
#include "resources/SettingsTable.h"

using namespace orvane;

namespace {

constexpr std::string_view kSkeletonHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n";
constexpr std::string_view kSkeletonClose = "</HEAD>\r\n\r\n</HTML>\r\n";

// The HTML5 skeleton asks nothing: the document's language, its encoding and the viewport of small
// screens are the ones nearly every page declares.
constexpr std::string_view kHtml5Head =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"en\">\r\n"
    "<head>\r\n"
    "<meta charset=\"utf-8\">\r\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
    "<title>Document Title</title>\r\n"
    "</head>\r\n";
constexpr std::string_view kHtml5Body = "<body>\r\n\r\n</body>\r\n</html>\r\n";

}  // namespace

void CQuenView::ReadSettings(const Profile& profile) {
    m_bAutoInsertTags = profile.GetInt(kSettingsSection, kAutoInsertTagsKey, 0) != 0 ? 1 : 0;
}

void CQuenView::WriteSettings(Profile& profile) {
    profile.WriteInt(kSettingsSection, kAutoInsertTagsKey, m_bAutoInsertTags != 0 ? 1 : 0);
}

// Each step runs whatever the one before it did: a cancelled dialog skips only its own text.
void CQuenView::OnInsertStandardTags() {
    RunDialogCommand(ID_DOC_TYPE);
    InsertText(kSkeletonHead);
    InsertBlock(kSkeletonClose);
    RunDialogCommand(ID_BODY);
}

// One undo step; the caret on the empty line of the body.
void CQuenView::OnInsertHtml5Skeleton() {
    m_text.BeginUndoGroup();
    InsertText(kHtml5Head);
    InsertBlock(kHtml5Body);
    m_text.EndUndoGroup();
}

void CQuenView::InsertNewDocumentSkeleton() {
    if (SettingValue(m_settings, settings::kNewSkeleton) == settings::kSkeletonHtml5)
        OnInsertHtml5Skeleton();
    else
        OnInsertStandardTags();
}

void CQuenView::OnAutoInsertTags() {
    m_bAutoInsertTags = m_bAutoInsertTags == 0 ? 1 : 0;
}

void CQuenView::OnUpdateAutoInsertTags(CommandState& state) const {
    state.checked = m_bAutoInsertTags != 0;
}
