#pragma once

#include "QVGUI/Controls/BubbleWnd.h"

#include <deque>

/// One speech bubble. It shows for three seconds for each request, one request after the other.
class BubbleTooltipsItem : public BubbleWnd {
public:
    BubbleTooltipsItem(std::string name, RDWndBaseCL* parent);

    void Show();

private:
    void OnTimer();

    std::deque<uint32_t> m_requestTimes;  // oldest first
};
