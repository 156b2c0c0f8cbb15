#pragma once

#include "QVGUI/Controls/BubbleWnd.h"

class BubbleTooltipsItem;

/// The kinds of notice, named after their places in the stack.
enum eBubbleTooltipsType : int { kBubbleTop, kBubbleMiddle, kBubbleBottom, kBubbleKindCount };

/// Three speech bubbles, one above the other, each for a kind of notice.
class BubbleTooltips : public BubbleWnd {
public:
    BubbleTooltips(std::string name, RDWndBaseCL* parent);

    void AddTooltips(eBubbleTooltipsType kind);

private:
    std::array<WndHandle<BubbleTooltipsItem>, kBubbleKindCount> m_bubbles;
};
