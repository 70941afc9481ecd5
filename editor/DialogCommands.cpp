// The thirty attribute dialog commands: dialog, opening values, remembered strings, primitive.
#include "editor/DialogCommands.h"

#include <string>

#include "dialogs/AlignDlg.h"
#include "dialogs/AreaDlg.h"
#include "dialogs/BaseFontDlg.h"
#include "dialogs/BaseUrlDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/ClearDlg.h"
#include "dialogs/DigestDlg.h"
#include "dialogs/DingbatDlg.h"
#include "dialogs/DocTypeDlg.h"
#include "dialogs/FigureDlg.h"
#include "dialogs/FontSizeDlg.h"
#include "dialogs/FormDlg.h"
#include "dialogs/IdentDlg.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/InputDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/MarqueeDlg.h"
#include "dialogs/MetaDlg.h"
#include "dialogs/NameDlg.h"
#include "dialogs/OptionDlg.h"
#include "dialogs/OrderedListDlg.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/RuleDlg.h"
#include "dialogs/SelectDlg.h"
#include "dialogs/SoundDlg.h"
#include "dialogs/TabDlg.h"
#include "dialogs/TableDlg.h"
#include "dialogs/TableElementDlg.h"
#include "dialogs/UnorderedListDlg.h"
#include "editor/QuenView.h"
#include "editor/TextModel.h"
#include "resources/CommandIds.h"

namespace orvane {
namespace {

template <class Dlg>
std::unique_ptr<CAttributeDlg> Make() {
    return std::make_unique<Dlg>();
}

template <class Dlg>
DialogCommand Row(CommandId command, Primitive primitive, std::vector<DialogPreset> presets = {},
                  std::vector<RememberedField> remembered = {}, InsertHook insert = nullptr) {
    return {command, Dlg::kTemplate, &Make<Dlg>, primitive, std::move(presets), std::move(remembered),
            insert};
}

// The anchor and map commands wrap the quoted name in their own element.
void InsertAnchor(CQuenView& view, Primitive primitive, const CAttributeDlg& dlg) {
    view.Insert(primitive, "<A NAME=" + dlg.m_strTag + "></A>");
}

void InsertMap(CQuenView& view, Primitive primitive, const CAttributeDlg& dlg) {
    view.Insert(primitive, "<MAP NAME=" + dlg.m_strTag + ">\r\n\r\n</MAP>");
}

// The list commands insert the block, which leaves the caret on its empty line, then the heading on
// a line of its own above that empty line, so that the caret stays where the first item goes. A
// list wrapped around selected text has the heading above that text, which stays selected.
template <class ListDlg>
void InsertListWithHeading(CQuenView& view, Primitive primitive, const CAttributeDlg& dlg) {
    view.Insert(primitive, dlg.m_strTag);
    const std::string& heading = static_cast<const ListDlg&>(dlg).m_strHeading;
    if (heading.empty()) return;
    TextModel& text = view.GetTextModel();
    const Selection items = text.GetSelection();
    const bool wrapped = items.start != items.end;
    if (wrapped) text.SetSelection(items.start, items.start, true);
    view.InsertText("<LH>" + heading + "</LH>\r\n");
    if (!wrapped) return;
    const std::size_t moved = text.GetSelection().start - items.start;
    text.SetSelection(items.start + moved, items.end + moved, true);
}

using P = Primitive;
constexpr auto kLastUrl = &CQuenView::m_strLastUrl;
constexpr auto kLastImage = &CQuenView::m_strLastImage;
constexpr auto kLastTabId = &CQuenView::m_strLastTabId;

// Radio presets of 0 choose a group's first button; the caption of that button is in the comment
// where the first button is not "None".
const std::vector<DialogCommand>& Table() {
    static const std::vector<DialogCommand> table = {
        // The document head and body.
        Row<CDocTypeDlg>(ID_DOC_TYPE, P::Text, {Preset<&CDocTypeDlg::m_nType>(0)}),  // "HTML 3.0"
        Row<CBaseUrlDlg>(ID_BASE_URL, P::Text, {}, {Remembers<&CBaseUrlDlg::m_strUrl>(kLastUrl)}),
        Row<CMetaDlg>(ID_META, P::Text),
        Row<CBodyDlg>(ID_BODY, P::Block, {}, {Remembers<&CBodyDlg::m_strBackground>(kLastImage)}),
        // Text and block attributes.
        Row<CFontSizeDlg>(
            ID_FONT_SIZE, P::Tag,
            {Preset<&CFontSizeDlg::m_nSize>(1), Preset<&CFontSizeDlg::m_nRelation>(0)}),  // "Positive"
        Row<CBaseFontDlg>(ID_BASE_FONT, P::Text, {Preset<&CBaseFontDlg::m_nSize>(1)}),
        Row<CParagraphDlg>(ID_PARAGRAPH, P::Text, {Preset<&CParagraphDlg::m_nAlign>(0)}),
        Row<CRuleDlg>(ID_RULE, P::Text, {Preset<&CRuleDlg::m_nAlign>(0)},  // "Left"
                      {Remembers<&CRuleDlg::m_strSrc>(kLastImage)}),
        Row<CTabDlg>(ID_TAB, P::Text, {Preset<&CTabDlg::m_nAlign>(0)},
                     {Remembers<&CTabDlg::m_strTabId>(kLastTabId)}),
        // Links, anchors, maps and images: URL Link and Area share the last URL; Body, Rule, Image
        // and Figure the last image.
        Row<CLinkDlg>(ID_LINK, P::Tag, {}, {Remembers<&CLinkDlg::m_strUrl>(kLastUrl)}),
        Row<CNameDlg>(ID_ANCHOR, P::Tag, {}, {}, &InsertAnchor),
        Row<CNameDlg>(ID_MAP, P::Block, {}, {}, &InsertMap),
        Row<CImageDlg>(ID_IMAGE, P::Text,
                       {Preset<&CImageDlg::m_nUnits>(0), Preset<&CImageDlg::m_nAlign>(0)},  // "Pixels"
                       {Remembers<&CImageDlg::m_strSrc>(kLastImage)}),
        // Stored even when "No HREF" is ticked: the field is what the user left in it.
        Row<CAreaDlg>(ID_AREA, P::Text, {Preset<&CAreaDlg::m_nShape>(0)},  // "Rectangle"
                      {Remembers<&CAreaDlg::m_strHref>(kLastUrl)}),
        Row<CFigureDlg>(ID_FIGURE, P::Block,
                        {Preset<&CFigureDlg::m_nAlign>(0), Preset<&CFigureDlg::m_nUnits>(0)},  // "Pixels"
                        {Remembers<&CFigureDlg::m_strSrc>(kLastImage)}),
        // Lists and dingbats.
        Row<COrderedListDlg>(ID_ORDERED_LIST, P::Block, {}, {}, &InsertListWithHeading<COrderedListDlg>),
        Row<CUnorderedListDlg>(ID_UNORDERED_LIST, P::Block, {Preset<&CUnorderedListDlg::m_nWrap>(0)}, {},
                               &InsertListWithHeading<CUnorderedListDlg>),
        Row<CDingbatDlg>(ID_DINGBAT, P::Text),
        // Scrolling text and background sound.
        Row<CMarqueeDlg>(ID_MARQUEE, P::Block,
                         {Preset<&CMarqueeDlg::m_nBehavior>(0),   // "Scroll"
                          Preset<&CMarqueeDlg::m_nDirection>(0),  // "Left"
                          Preset<&CMarqueeDlg::m_nAlign>(0)}),    // "Top"
        Row<CSoundDlg>(ID_SOUND, P::Text),
        // Tables.
        Row<CTableDlg>(ID_TABLE, P::Block,
                       {Preset<&CTableDlg::m_nAlign>(0), Preset<&CTableDlg::m_nUnits>(0)}),  // "Pixels"
        Row<CTableElementDlg>(
            ID_TABLE_ELEMENT, P::Text,
            {Preset<&CTableElementDlg::m_nType>(0),  // "Data"
             Preset<&CTableElementDlg::m_nVAlign>(0), Preset<&CTableElementDlg::m_nAlign>(0)}),
        // Forms: Input and Select store the image address for the other image commands, but do
        // not offer it.
        Row<CFormDlg>(ID_FORM, P::Block, {Preset<&CFormDlg::m_nMethod>(0)}),  // "Post"
        Row<CInputDlg>(ID_INPUT, P::Text,
                       {Preset<&CInputDlg::m_nType>(CInputDlg::kCheckbox), Preset<&CInputDlg::m_nAlign>(0)},
                       {Stores<&CInputDlg::m_strSrc>(kLastImage)}),
        Row<CSelectDlg>(ID_SELECT, P::Block,
                        {Preset<&CSelectDlg::m_nAlign>(0), Preset<&CSelectDlg::m_nSize>(5)},
                        {Stores<&CSelectDlg::m_strSrc>(kLastImage)}),
        Row<COptionDlg>(ID_OPTION, P::Text),
        // Attributes inside a tag: Clear and ID/Language/Class open without a chosen button.
        Row<CAlignDlg>(ID_ALIGN, P::Text, {Preset<&CAlignDlg::m_nAlign>(0)}),  // "Top"
        Row<CClearDlg>(ID_CLEAR, P::Text),
        Row<CIdentDlg>(ID_IDENT, P::Text),
        Row<CDigestDlg>(ID_DIGEST, P::Text),
    };
    return table;
}

}  // namespace

std::unique_ptr<CAttributeDlg> DialogCommand::Open() const {
    std::unique_ptr<CAttributeDlg> dlg = make();
    for (const DialogPreset& preset : presets) preset.set(*dlg, preset.value);
    return dlg;
}

std::span<const DialogCommand> DialogCommandTable() {
    return Table();
}

const DialogCommand* FindDialogCommand(CommandId command) {
    for (const DialogCommand& row : Table())
        if (row.command == command) return &row;
    return nullptr;
}

const DialogCommand* FindDialogByTemplate(int templateId) {
    for (const DialogCommand& row : Table())
        if (row.templateId == templateId) return &row;
    return nullptr;
}

}  // namespace orvane
