/*
 * Draws one popup menu item and keeps the settings its look depends on. DrawM first hides the
 * parts of the last frame, then chooses the skinned look when an item image is set and the plain
 * coloured one otherwise, and ends in the base class. Both looks share the image and text helpers,
 * take colours from one table indexed by m_nBtnState, and attach their parts to the window's node
 * under fixed tags.
 */
#include "QVGUI/Controls/RDWnd2DPupupMenuBtnCL.h"

#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

struct StateLook {
    RDColor fill;
    RDColor textOnFill;
    RDColor textOnImage;
};

/// By button state: normal, active, down, disabled.
constexpr StateLook kLooks[] = {
    {0xFF3E2415, 0xFFBAA67E, 0xFFA6926A},
    {0xFFD3783C, 0xFFECDABA, 0xFFCEC69C},
    {0xFF1F1510, 0xFFCEB29C, 0xFFA6926A},
    {0xFF646464, 0xFFC8C8C8, 0xFFC8C8C8},
};

constexpr RDColor kIconStripColor = 0xFF969696;
constexpr int kIconStripWidth = 20;
constexpr int kPlainIconX = 3;
constexpr int kSkinnedIconX = 6;
constexpr int kPlainMarkInset = 20;
constexpr int kSkinnedMarkInset = 28;
constexpr char kSubMenuMark[] = "->";

// HideParts is given kTagItemImage, the lowest of these tags, so a new part belongs after it.
enum Tag { kTagItemImage = 1000, kTagFill, kTagIconStrip, kTagIcon, kTagText, kTagMidImage, kTagMark };
enum ZOrder { kZBack = -3, kZFace, kZIcon };

}  // namespace

RDWnd2DPupupMenuBtnCL::RDWnd2DPupupMenuBtnCL(std::string name, RDWndBaseCL* parent, uint32_t icon, int x, int y,
                                             int width, int height, uint32_t flags)
    : RDWnd2DButtonCL(std::move(name), parent, 0, x, y, width, height, flags), m_nIcon(icon),
      m_nAlignStyle(icon == 0 ? kTextCentered : kTextAtOffset)
{}

void RDWnd2DPupupMenuBtnCL::SetItemImg(uint32_t image)
{
    // An image without a size changes nothing: the previous item image and button size both stay.
    if (const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), image)) {
        m_nItemImage = image;
        SetSizeM(size->width, size->height);
    }
}

void RDWnd2DPupupMenuBtnCL::SetItemVisiable(bool visible)
{
    m_bItemVisible = visible;
    SetVisibleM(visible);
}

bool RDWnd2DPupupMenuBtnCL::DrawM(ICanvas* canvas)
{
    // Comes before the visibility test, so that an item just made invisible does not keep its last
    // look.
    HideParts(*GetNode(), kTagItemImage);
    if (m_bItemVisible && m_nItemImage != 0)
        DrawSkinned(canvas);
    else if (m_bItemVisible)
        DrawPlain(canvas);
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DPupupMenuBtnCL::DrawPlain(ICanvas* canvas)
{
    const StateLook& look = kLooks[m_nBtnState];
    SetPartZOrder(canvas->FillRect(GetClientRectM(), look.fill, GetNode(), kTagFill), kZBack);
    // The strip needs a text that starts to the right of it: an offset of 20 gives none, 21 does.
    if (m_nItemTextX > kIconStripWidth)
        SetPartZOrder(canvas->FillRect(0, 0, kIconStripWidth, m_nHeight, kIconStripColor, GetNode(), kTagIconStrip),
                      kZFace);
    DrawImage(canvas, m_nIcon, kPlainIconX, kTagIcon, kZIcon);
    DrawTexts(canvas, look.textOnFill, look.textOnFill, kPlainMarkInset);
}

void RDWnd2DPupupMenuBtnCL::DrawSkinned(ICanvas* canvas)
{
    // State images are numbered consecutively: with item image 500 and state 2, image 502 is
    // tried, and 500 is drawn if that does not exist.
    const uint32_t stateImage = m_nItemImage + m_nBtnState;
    DrawImage(canvas, m_nMidImage, 0, kTagMidImage, kZBack);
    DrawImage(canvas, canvas->IsTextureExist(stateImage) ? stateImage : m_nItemImage, 0, kTagItemImage, kZFace);
    DrawImage(canvas, m_nIcon, kSkinnedIconX, kTagIcon, kZIcon);
    DrawTexts(canvas, kLooks[m_nBtnState].textOnImage, kOpaqueWhite, kSkinnedMarkInset);
}

void RDWnd2DPupupMenuBtnCL::DrawImage(ICanvas* canvas, uint32_t image, int x, int tag, int zOrder)
{
    if (const auto texture = LoadedTexture(canvas, image))
        SetPartZOrder(texture->Draw(x, 0, tag, GetNode()), zOrder);
}

void RDWnd2DPupupMenuBtnCL::DrawTexts(ICanvas* canvas, RDColor textColor, RDColor markColor, int markInset)
{
    // A text 60 wide on a button 100 wide starts at 20. One 130 wide starts at -15, so it
    // overhangs both sides equally.
    const int x = m_nAlignStyle == kTextCentered ? (m_nWidth - canvas->GetGBKStrWidth(m_strText)) / 2 : m_nItemTextX;
    const int y = (m_nHeight - canvas->GetTextHeight()) / 2;
    canvas->TextOut(x, y, GetClientRectM(), m_strText, textColor, kAlignTopLeft, GetNode(), kTagText);
    if (m_bHaveChild)
        canvas->TextOut(m_nWidth - markInset, y, GetClientRectM(), kSubMenuMark, markColor, kAlignTopLeft, GetNode(),
                        kTagMark);
}
