/*
 * Puts an animated button in the place of a hidden placeholder and, on a tap, restarts the
 * announcement kept in CAnnPlayDataMgr. It calls no method of the player: it sets the shared
 * status to kPlaying, and the timers of AnnPlayWnd act on that.
 */
#include "Classes/Windows/Hud/AnnReplayWnd.h"

#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Controls/RDWnd2DAniButtonCL.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kFrames = 6;
constexpr int kTagImage = 100;

}  // namespace

AnnReplayWnd::AnnReplayWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build(kName);
    RDWnd2DBaseCL* placeholder = Child("AnnReplayBtn");
    if (!placeholder)
        return;
    const RDSize size = placeholder->GetSizeM();
    const RDPoint at = placeholder->GetPosM();
    s_width = size.width;
    s_height = size.height;
    // The placeholder stays on as a hidden child, so the button gets a name of its own.
    placeholder->SetVisibleM(false);
    auto* button =
        new RDWnd2DAniButtonCL("AnnReplayBtnEx", this, placeholder->GetImageID(), at.x, at.y, size.width, size.height);
    button->SetImageCount(kFrames);
    button->AttachNode();
    OnTap("AnnReplayBtnEx", &AnnReplayWnd::AnnReplayBtn_OnLButtonUp);
}

void AnnReplayWnd::AnnReplayBtn_OnLButtonUp()
{
    CAnnPlayDataMgr& store = *CAnnPlayDataMgr::GetInstance();
    // If the status has moved on since the button appeared, a tap just hides the window.
    if (store.m_status == CAnnPlayDataMgr::kReplayable)
        store.m_status = CAnnPlayDataMgr::kPlaying;
    SetVisibleM(false);
}

void AnnReplayWnd::SetImageID(uint32_t imageId)
{
    const std::optional<RDSize> size = GUIAPI::GetImageSize(GetScreenCanvas(), imageId);
    // An image of unknown size counts as none: the window keeps its size and DrawM hides the part.
    m_image = size ? imageId : 0;
    if (size)
        SetSizeM(size->width, size->height);
}

int AnnReplayWnd::OnVisibleM(bool visible)
{
    SetCanRevMsg(visible);
    return GameWnd::OnVisibleM(visible);
}

bool AnnReplayWnd::DrawM(ICanvas* canvas)
{
    if (m_image != 0)
        canvas->Draw(0, 0, m_image, kTagImage, GetNode());
    else
        HidePart(kTagImage);
    return GameWnd::DrawM(canvas);
}
