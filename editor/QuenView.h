// The edit view of one HTML document: insertion primitives, tag commands and the standard edit commands.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/CommandTarget.h"

class TextModel;
class DialogRunner;
class CQuenDoc;
namespace orvane {
class ViewPrinting;
}
namespace orvane {
class Profile;
class Settings;
enum class Primitive : std::uint8_t;
}  // namespace orvane

// One per document window. It does not own its text model (the window's edit control, or a memory
// model in tests), its dialog runner or its printing service; they outlive it.
class CQuenView : public CommandTarget {
public:
    CQuenView(TextModel& text, DialogRunner& dialogs);

    // The last URL, image address and tab identifier confirmed in this window's dialogs.
    std::string m_strLastUrl, m_strLastImage, m_strLastTabId;
    // The automatic-insertion setting, one for the whole program: 0 or 1.
    static int m_bAutoInsertTags;

    // Read once at start-up and written once at the end, in section "Settings" of the profile.
    static void ReadSettings(const orvane::Profile& profile);
    static void WriteSettings(orvane::Profile& profile);
    int GetAutoInsertTags() const { return m_bAutoInsertTags; }

    TextModel& GetTextModel() const { return m_text; }
    DialogRunner& GetDialogRunner() const { return m_dialogs; }
    void SetPrinting(orvane::ViewPrinting* printing) { m_printing = printing; }
    // The document the view shows, whose modified state enables Save; none: the text's own.
    void SetDocument(const CQuenDoc* doc) { m_pDocument = doc; }
    // The program's settings the added behaviours follow; none (as in tests): every default.
    void SetSettings(const orvane::Settings* settings) { m_settings = settings; }
    const orvane::Settings* GetSettings() const { return m_settings; }

    // The insertion primitives: each replaces the selection, then places the caret.
    void InsertText(std::string_view text);   // caret after the text
    void InsertTag(std::string_view text);    // caret after the first ">"
    void InsertBlock(std::string_view text);  // caret after the first line feed
    void InsertHeading(int level);            // caret inside the heading element
    void InsertComment();                     // caret four characters in, scrolled into view
    // The primitive named: Text, Tag and Block insert `text`, Heading the heading of `level`, Comment
    // the comment. With the wrap setting on, a text that is a start tag and its end tag goes around
    // a selected text instead (see WrapSelection).
    void Insert(orvane::Primitive primitive, std::string_view text, int level = 0);

    bool QueryCommand(orvane::CommandId id, CommandState& state) const override;
    bool ExecuteCommand(orvane::CommandId id) override;

    // Enabling handlers.
    void OnUpdateFileSave(CommandState& state) const;
    void OnUpdateEditUndo(CommandState& state) const;
    void OnUpdateEditRedo(CommandState& state) const;
    void OnUpdateNeedSel(CommandState& state) const;
    void OnUpdateEditPaste(CommandState& state) const;
    void OnUpdateAutoInsertTags(CommandState& state) const;

    // Standard commands of the edit view.
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnFilePrint();
    void OnFilePrintPreview();

    // The standard skeleton: document type, head, body; and the setting that inserts it in new documents.
    void OnInsertStandardTags();
    void OnAutoInsertTags();
    // The HTML5 skeleton: doctype, html with its language, head with the encoding, the viewport and
    // the title, and an empty body with the caret in it. No dialog.
    void OnInsertHtml5Skeleton();
    // What a new document gets while the automatic-insertion setting is on: the skeleton the
    // settings choose, the standard one unless they choose HTML5.
    void InsertNewDocumentSkeleton();

    // Runs the attribute dialog of a command of the dialog command table and, on OK, inserts its
    // text; false when the command runs no dialog.
    bool RunDialogCommand(orvane::CommandId id);

    // The tag commands: Go to Matching Tag, Select Element and Close Tag.
    void OnEditMatchingTag();
    void OnEditSelectElement();
    void OnEditCloseTag();
    // A character the user typed has gone in before the caret: with the Close Tags setting on, a
    // "/" right after "<" is followed by the rest of the end tag that element needs.
    void OnCharTyped(char typed);
    // Where the commands say what they did not find (the message pane); none: nowhere.
    void SetStatusReporter(std::function<void(std::string_view)> report) { m_report = std::move(report); }

private:
    void InsertAndPlaceCaret(std::string_view text, char mark);
    // With the wrap setting on and a text selected: when `text` is an element's start and end tag,
    // puts the selected text between them (on the empty line of a block), selects it there and
    // returns true. Otherwise changes nothing and returns false.
    bool WrapSelection(std::string_view text);
    void Report(unsigned stringId) const;

    static std::span<const orvane::CommandMapEntry<CQuenView>> CommandMap();

    TextModel& m_text;
    DialogRunner& m_dialogs;
    orvane::ViewPrinting* m_printing = nullptr;
    const CQuenDoc* m_pDocument = nullptr;
    const orvane::Settings* m_settings = nullptr;
    std::function<void(std::string_view)> m_report;
};
