// The Dingbat dialog: one icon name, written as a DINGBAT attribute for the start tag the caret is in.
#pragma once

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLists.h"
#include "resources/Dingbats.h"

class CDingbatDlg : public CAttributeDlg, public orvane::DingbatIds {
public:
    int m_nDingbat = -1;  // index into orvane::kDingbats, -1 when no button is chosen

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
