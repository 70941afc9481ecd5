// The Unordered List dialog: the start tag's options of a UL block; the handler adds the heading.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesLists.h"

class CUnorderedListDlg : public CAttributeDlg, public orvane::UnorderedListIds {
public:
    std::string m_strSrc;
    int m_bCompact = 0;
    std::string m_strHeading;  // not part of m_strTag: the command writes it as the list's first line
    int m_bPlain = 0;
    int m_nWrap = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
