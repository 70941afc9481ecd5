// The Unordered List dialog: the start tag's options of a UL block; the handler adds the heading.
#pragma once

#include <string>

#include "dialogs/AttributeDlg.h"

class CUnorderedListDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 134;
    static constexpr int kHeading = 1160;
    static constexpr int kCompact = 1161;
    static constexpr int kPlain = 1162;
    static constexpr int kSrc = 1163;
    static constexpr int kWrap = 1166;  // "None", then "Horizontal" (1058) and "Vertical" (1059)

    std::string m_strSrc;
    int m_bCompact = 0;
    std::string m_strHeading;  // not part of m_strTag: the command writes it as the list's first line
    int m_bPlain = 0;
    int m_nWrap = -1;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
