// The edit view's standard skeleton and the setting that inserts it into every new document.
#include "editor/QuenView.h"
#include "framework/Profile.h"
#include "resources/CommandIds.h"
#include "resources/ProfileKeys.h"

using namespace orvane;

namespace {

constexpr std::string_view kSkeletonHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n";
constexpr std::string_view kSkeletonClose = "</HEAD>\r\n\r\n</HTML>\r\n";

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

void CQuenView::OnAutoInsertTags() {
    m_bAutoInsertTags = m_bAutoInsertTags == 0 ? 1 : 0;
}

void CQuenView::OnUpdateAutoInsertTags(CommandState& state) const {
    state.checked = m_bAutoInsertTags != 0;
}
