// The Background Sound dialog.
#include "dialogs/SoundDlg.h"

#include "dialogs/TagBuilder.h"

// Ties the sound's controls to fields and writes them as one tag, refusing an empty source. The
// infinite flag wins over the loop count, and a count of 0 writes no LOOP.
void CSoundDlg::DoDataExchange(DataExchange& dx) {
    dx.Number(kLoop, m_nLoop);
    dx.Flag(kLoopInfinite, m_bLoopInfinite);
    dx.Text(kSrc, m_strSrc);
}

BuildResult CSoundDlg::CheckAndBuild() const {
    if (m_strSrc.empty()) return BuildFailure{"You must supply a source URL for the background sound!"};
    std::string tag = "<BGSOUND SRC=\"" + m_strSrc + "\"";
    // Lower case here, unlike the marquee's loop.
    if (m_bLoopInfinite == 1)
        tag += " LOOP=infinite";
    else
        orvane::AppendNumber(tag, "LOOP", m_nLoop);
    tag += ">\r\n";
    return tag;
}
