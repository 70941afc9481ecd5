// The Ordered List dialog: the start tag's options of an OL block; the handler adds the heading.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLists.h"

class COrderedListDlg : public CAttributeDlg, public orvane::OrderedListIds {
public:
    int m_bCompact = 0;
    int m_bContinue = 0;
    std::string m_strHeading;  // not part of m_strTag: the command writes it as the list's first line
    std::uint16_t m_nSeqNum = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
