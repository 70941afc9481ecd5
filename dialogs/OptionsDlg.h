// The Options dialog: every added setting in one dialog, stored when OK is pressed.
#pragma once

#include <vector>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesOptions.h"

class DialogRunner;

namespace orvane {

class Settings;

// It is an attribute dialog that inserts nothing: the framework's exchange, its checks and its OK
// sequence (a refused field keeps the dialog open) are exactly what the settings need, and the
// program's dialog runner shows it like any other. Made for one run of View > Options, preset from
// the settings; it holds one field per setting and does not keep the settings it was made from.
class OptionsDlg : public CAttributeDlg, public OptionsIds {
public:
    explicit OptionsDlg(const Settings& settings);

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    // Nothing is inserted: always the empty text.
    BuildResult CheckAndBuild() const override;

    // Stores every field that differs from its setting; a radio group with no button chosen leaves
    // its setting as it is. False when the profile could not store one of them.
    bool Apply(Settings& settings) const;

private:
    std::vector<int> m_fields;  // by row of the dialog's table of settings
};

// View > Options: runs the dialog over the settings; after OK every change is stored, after Cancel
// nothing is. True when the dialog closed with OK.
bool RunOptionsDialog(DialogRunner& dialogs, Settings& settings);

}  // namespace orvane
