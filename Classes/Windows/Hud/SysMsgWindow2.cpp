/*
 * Shows each notice line in a rich-text child, made on first use and kept by line number; the
 * base's DrawM has HideLines hide the children, then DrawLine shows those in use.
 */
#include "Classes/Windows/Hud/SysMsgWindow2.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr RDSize kLineSize{800, 22};

}  // namespace

void SysMsgWindow2::HideLines()
{
    for (RDWndBaseCL* line : GetChildLstM())
        line->SetVisibleM(false);
}

void SysMsgWindow2::DrawLine(ICanvas*, const SysMsgRec& line, int number, int y)
{
    const std::string name = Format("RichEditChild%d", number + 1);
    auto* edit = FindChild<RDWnd2DRichEditCL>(name);
    if (!edit) {
        edit = new RDWnd2DRichEditCL(name, this, 0, y, kLineSize.width, kLineSize.height, kRichEditNoBack);
        edit->SetEditEnable(false);
        edit->AttachNode();
        m_parsedTexts.erase(number);
    }
    const std::string& text = line.segments[0].text;
    // Set again only on a change, as when an older line goes and the rest move down a number.
    if (std::exchange(m_parsedTexts[number], text) != text)
        SetControlUtf8(edit, text);
    edit->SetPosM(0, y);
    edit->SetVisibleM(true);
}
