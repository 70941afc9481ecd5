// The Background Sound dialog: a sound or music file to play, written as a BGSOUND element.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/AttributeDlg.h"
#include "resources/DialogTemplatesMedia.h"

// Owned by the Background Sound command for one run; nothing is pre-set.
class CSoundDlg : public CAttributeDlg, public orvane::SoundIds {
public:
    std::uint16_t m_nLoop = 0;
    int m_bLoopInfinite = 0;
    std::string m_strSrc;

    int TemplateId() const override { return kTemplate; }
    void DoDataExchange(DataExchange& dx) override;
    BuildResult CheckAndBuild() const override;
};
