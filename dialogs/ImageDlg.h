// The Image dialog: an inline IMG element with size, alignment, margins, map and dynamic source.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"

// Owned by the command that runs it (CQuenView::OnImage), on its stack.
class CImageDlg : public CAttributeDlg {
public:
    static constexpr int kTemplate = 114;
    static constexpr int kSrc = 1035;
    static constexpr int kIsMap = 1042;
    static constexpr int kUseMap = 1043;
    static constexpr int kWidth = 1044;
    static constexpr int kHeight = 1045;
    static constexpr int kAlt = 1046;
    static constexpr int kUnits = 1052;  // first of "Pixels", "En", "Percent"
    static constexpr int kAlign = 1055;  // first of "None", "Left", "Right", "Top", "Middle", "Bottom"
    static constexpr int kDynSrc = 1076;
    static constexpr int kBorder = 1077;
    static constexpr int kLoop = 1078;
    static constexpr int kLoopInfinite = 1079;
    static constexpr int kMouseOver = 1080;
    static constexpr int kFileOpen = 1081;
    static constexpr int kHSpace = 1082;
    static constexpr int kVSpace = 1083;

    std::string m_strSrc;
    int m_bIsMap = 0;
    std::string m_strUseMap;
    std::string m_strAlt;
    int m_nUnits = -1;
    int m_nAlign = -1;
    std::uint16_t m_nHeight = 0;
    std::uint16_t m_nWidth = 0;
    std::uint16_t m_nBorder = 0;
    std::string m_strDynSrc;
    std::uint16_t m_nHSpace = 0;
    std::uint16_t m_nLoop = 0;
    int m_bLoopInfinite = 0;
    int m_bMouseOver = 0;
    int m_bFileOpen = 0;
    std::uint16_t m_nVSpace = 0;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
