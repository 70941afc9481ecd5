// The Area dialog.
#include "dialogs/AreaDlg.h"

#include "dialogs/TagBuilder.h"

namespace {

constexpr const char* kShapeWords[] = {"RECT", "CIRC", "POLY"};  // by radio index

}  // namespace

void CAreaDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(kCoords, m_strCoords);
    dx.Flag(kNoHref, m_bNoHref);
    dx.Radio(kShape, m_nShape);
    dx.Text(kHref, m_strHref);
}

BuildResult CAreaDlg::CheckAndBuild() const {
    if (m_strHref.empty() && m_bNoHref != 1)
        return BuildFailure{"You must supply an HREF, or check the 'No HREF' box, for none."};
    if (m_strCoords.empty()) return BuildFailure{"You must supply the coordinates for the area!"};

    std::string tag = "<AREA";
    // With no shape button chosen there is no word to write; a bare "SHAPE=" would be broken markup,
    // and without the attribute a browser takes a rectangle. The command always opens with
    // "Rectangle" chosen, so this only guards the dialog alone.
    orvane::AppendWord(tag, "SHAPE", ByIndex(kShapeWords, m_nShape));
    tag += " COORDS=\"" + m_strCoords + "\"";
    // "No HREF" wins over whatever the HREF field still holds.
    if (m_bNoHref == 1)
        tag += " NOHREF";
    else
        tag += " HREF=\"" + m_strHref + "\"";
    tag += ">\r\n";
    return tag;
}
