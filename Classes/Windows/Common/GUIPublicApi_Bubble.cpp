// The speech bubble with running dots that draws the eye to a window.
#include "Classes/Windows/Common/GUIPublicApi.h"

#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

// Added to a side of 0 or 1, so the left bubble uses 1901101072 and the right one 1901101073.
constexpr uint32_t kLeftBubbleImage = 1901101072;  // the right one follows it
constexpr int kDotIntervalMs = 330;
constexpr uint32_t kMostDots = 3;

std::string BubbleNameOf(const RDWnd2DBaseCL& window)
{
    return window.GetIDM() + "_BubbleTip";
}

// Null when the window is null, when there is no desktop, or when the bubble found is no longer
// live, so callers may pass a null window.
RDWndBaseCL* FindBubble(const RDWnd2DBaseCL* window)
{
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    RDWndBaseCL* bubble = window && desktop ? desktop->FindChildM(BubbleNameOf(*window)) : nullptr;
    return bubble && bubble->IsLiveM() ? bubble : nullptr;
}

void AddDots(RDWnd2DBaseCL& bubble, bool right)
{
    auto* dots = new RDWnd2DEditCL("BubbleInfo", &bubble, right ? 9 : 13, -4, 40, 20);
    dots->SetCanRevMsg(false);
    dots->AddTimer(0, kDotIntervalMs, [dots](int) { OnBubbleTimer(dots); });
    dots->AttachNode();
}

}  // namespace

void GUIPublicApi::ShowBubbleTip(RDWnd2DBaseCL* window, bool right)
{
    const uint32_t side = right ? 1 : 0;
    // FindBubble accepts null, which lets the null test follow it. A bubble already on the wanted
    // side stays, and its dots keep their count.
    if (const RDWndBaseCL* shown = FindBubble(window); !window || (shown && shown->GetWndParam() == side))
        return;
    // Both sides share one name per window, so the bubble of the other side has to go first.
    CloseBubbleTip(window);

    const auto size = GUIAPI::GetImageSize(RDGetUIManager()->GetCanvas(), kLeftBubbleImage + side);
    if (!size)
        return;
    // With a 40 by 30 image and a window 200 wide, the offset is (-40, -30) for right and (200,
    // -30) otherwise.
    const RDPoint at = window->GetPosInScreenM(right ? -size->width : window->GetSizeM().width, -size->height);
    auto* bubble = new RDWnd2DImageCL(BubbleNameOf(*window), RDGetWndDeskTop(), kLeftBubbleImage + side, at.x, at.y);
    bubble->SetCanRevMsg(false);
    // ShowBubbleTip compares this value on its next call.
    bubble->SetWndParam(side);
    bubble->AttachNode();
    AddDots(*bubble, right);
}

void GUIPublicApi::CloseBubbleTip(RDWnd2DBaseCL* window)
{
    if (RDWndBaseCL* bubble = FindBubble(window))
        bubble->CloseM();
}

void OnBubbleTimer(RDWnd2DBaseCL* dots)
{
    // The count lives in the control's own parameter and runs 0, 1, 2, 3, then 0 again.
    const uint32_t count = (dots->GetWndParam() + 1) % (kMostDots + 1);
    dots->SetWndParam(count);
    std::string text;
    for (uint32_t dot = 0; dot < count; ++dot)
        text += "·";
    dots->SetTextM(text);
}
