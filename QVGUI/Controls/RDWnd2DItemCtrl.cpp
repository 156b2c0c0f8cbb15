/*
 * Draws an item slot in layers and turns pointer input into use of the bound item. DrawM puts down
 * the back image, then the big icon, then hands over to a base class chosen by the big icon type.
 * The item is looked up through GetItemData at each use and may be null, so callers test it first.
 * The inner offset is shared by drawing and hit testing, which keeps the touch area under the big
 * icon. Layout records carry the right-button switch on top of what the base window stores.
 */
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <numbers>

namespace {

constexpr int kTagBack = 1000;
constexpr int kTagBigIcon = 1001;
constexpr int kBehindIcon = -1;
constexpr int kCDDisplayTime = 100;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

// The base gets image id 0 here, so the back image is kept only as the back; the other constructor
// passes it on as the control's own image as well.
RDWnd2DItemCtrl::RDWnd2DItemCtrl(std::string name, RDWndBaseCL* parent, uint32_t backImage, RDColor color, int x, int y,
                                 int width, int height, uint32_t flags)
    : RDWnd2DImageCL(std::move(name), parent, 0, color, x, y, width, height, flags)
{
    ItemCtrlInit(backImage, width, height);
}

RDWnd2DItemCtrl::RDWnd2DItemCtrl(std::string name, RDWndBaseCL* parent, uint32_t backImage, int x, int y, int width,
                                 int height)
    : RDWnd2DImageCL(std::move(name), parent, backImage, kOpaqueWhite, x, y, width, height, 0)
{
    ItemCtrlInit(backImage, width, height);
}

void RDWnd2DItemCtrl::ItemCtrlInit(uint32_t backImage, int width, int height)
{
    m_nBackImage = backImage;
    m_OwnData.ClearData();
    SetSizeM(width, height);
}

bool RDWnd2DItemCtrl::IsItemLock() const
{
    const ItemGUIData* data = GetItemData();
    // A slot without an item counts as unlocked.
    return data && data->m_bLocked;
}

void RDWnd2DItemCtrl::SetItemEffectImage(uint32_t imageId, float scale)
{
    m_nEffectImage = imageId;
    m_fEffectScale = scale;
}

void RDWnd2DItemCtrl::ResetCDTime()
{
    m_nCDTime = kCDDisplayTime;
}

bool RDWnd2DItemCtrl::DrawM(ICanvas* canvas)
{
    DrawBackImage(canvas);
    DrawBigIcon(canvas);
    // With type 0 the call goes past RDWnd2DImageCL straight to RDWnd2DBaseCL, so the image
    // control's own drawing runs only along with a big icon.
    return m_nBigIconType != 0 ? RDWnd2DImageCL::DrawM(canvas) : RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DItemCtrl::DrawBackImage(ICanvas* canvas)
{
    const auto texture = m_nBackImage != 0 ? canvas->GetTexture(m_nBackImage) : nullptr;
    if (!texture) {
        // Hides what an earlier draw may have left under this tag; the texture is asked for again
        // at the next draw.
        HidePart(kTagBack);
        return;
    }
    // Centres the image. One larger than the slot overhangs evenly: 80 wide in a slot of 60 starts
    // at -10.
    const RDPoint at{(m_nWidth - texture->GetWidth()) / 2, (m_nHeight - texture->GetHeight()) / 2};
    // By z order, since its picture can arrive after the icon's.
    if (Engine::Node* back = canvas->Draw(at.x, at.y, texture, kOpaqueWhite, kTagBack, GetNode()))
        back->SetZOrder(kBehindIcon);
}

void RDWnd2DItemCtrl::DrawBigIcon(ICanvas* canvas)
{
    const auto texture = m_nBigIconType != 0 && m_nBigIconImage != 0 ? canvas->GetTexture(m_nBigIconImage) : nullptr;
    if (!texture) {
        HidePart(kTagBigIcon);
        return;
    }
    // Named, so that it lives until after the Draw call. It takes the base angle and not m_fAngle,
    // so the rotation animation does not turn the big icon.
    const CanvasTransform transform(canvas, m_bDrawCenter ? MiddleOf(*texture) : Engine::Vec2(),
                                    {m_fImageScaleX, m_fImageScaleY}, m_fBaseAngle * kRadiansPerDegree);
    // The big icon offset is in the parent's coordinates, hence the subtraction: offset 120, inner
    // offset 5 and a control at 100 give 25.
    const RDPoint at = m_ptBigIconInnerOffset + m_ptBigIconOffset - GetPosM();
    canvas->Draw(at.x, at.y, texture, kOpaqueWhite, kTagBigIcon, GetNode());
}

bool RDWnd2DItemCtrl::PtInWindowM(int x, int y)
{
    if (m_bForceDisableTip || !m_bEnable)
        return false;
    return RDWnd2DBaseCL::PtInWindowM(x - m_ptBigIconInnerOffset.x, y - m_ptBigIconInnerOffset.y);
}

int RDWnd2DItemCtrl::LButtonDbClickM(int, RDPoint, int)
{
    m_bWaitDBClick = false;
    return 0;
}

int RDWnd2DItemCtrl::RButtonUpM(int, RDPoint, int)
{
    if (m_bRBtnUse && GetItemData())
        DoRBtnUP();
    return 0;
}

void RDWnd2DItemCtrl::DoRBtnUP()
{
    // Tested again here because this can be called without going through RButtonUpM; an item
    // object that holds no data is not used.
    if (ItemGUIData* data = GetItemData(); data && data->HasData())
        data->OnMouseUseItem();
}

int RDWnd2DItemCtrl::MouseInM(int, RDPoint)
{
    m_bPointerIn = true;
    InitTip();
    return 0;
}

int RDWnd2DItemCtrl::MouseOutM(int, RDPoint)
{
    m_bPointerIn = false;
    return 0;
}

int RDWnd2DItemCtrl::OnActiveM(bool active)
{
    RDUIManagerCL* manager = RDGetUIManager();
    // A slot that loses activation clears the manager's entry only if it is still its own, so it
    // cannot erase a slot that became active in the meantime.
    if (active || manager->GetActiveItemCtrl() == this)
        manager->SetActiveItemCtrl(active ? this : nullptr);
    return 0;
}

UIWndPropertyPtr RDWnd2DItemCtrl::GetUIWndProperty()
{
    auto record = std::make_shared<UIWndProperty>();
    DescribeWindow(*record);
    record->UIType = ENUM_UITYPE::ItemCtrl;
    record->m_aExtParam[kRBtnUseSlot] = m_bRBtnUse;
    return record;
}

void RDWnd2DItemCtrl::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    m_bRBtnUse = record.m_aExtParam[kRBtnUseSlot] != 0;
}
