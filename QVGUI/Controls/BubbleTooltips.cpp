/*
 * Builds three hidden bubbles, 15 units apart, and passes each notice to the bubble of its kind,
 * whose own timer then shows it.
 */
#include "QVGUI/Controls/BubbleTooltips.h"

#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/BubbleTooltipsItem.h"

namespace {

constexpr RDPoint BubblePositions[kBubbleKindCount] = {{0, 0}, {0, 15}, {0, 30}};

}  // namespace

BubbleTooltips::BubbleTooltips(std::string name, RDWndBaseCL* parent) : BubbleWnd(std::move(name), parent)
{
    for (int kind = 0; kind < kBubbleKindCount; ++kind) {
        auto* bubble = new BubbleTooltipsItem(Format("BubbleTooltipsItem%d", kind), this);
        bubble->AttachNode();
        bubble->SetPosM(BubblePositions[kind].x, BubblePositions[kind].y);
        bubble->SetVisibleM(false);
        m_bubbles[kind] = WndHandle<BubbleTooltipsItem>(bubble);
    }
    CalSize();
    MoveTempChildLstToChildLst();
}

void BubbleTooltips::AddTooltips(eBubbleTooltipsType kind)
{
    // The range is tested before the array is indexed, so a kind such as kBubbleKindCount is
    // ignored.
    if (BubbleTooltipsItem* bubble = kind >= 0 && kind < kBubbleKindCount ? m_bubbles[kind].Get() : nullptr)
        bubble->Show();
}
