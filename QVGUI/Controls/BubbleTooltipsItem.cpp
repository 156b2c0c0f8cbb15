/*
 * Queues the times of show requests and lets a timer turn the oldest one into visibility, so Show
 * itself changes nothing on screen.
 */
#include "QVGUI/Controls/BubbleTooltipsItem.h"

#include "Foundation/Core/SystemUtil.h"

namespace {

constexpr uint32_t kBubbleImage = 1901101072;
constexpr int kTimerId = 1;
constexpr int kTimerMs = 100;
constexpr uint32_t kShowMs = 3000;

}  // namespace

BubbleTooltipsItem::BubbleTooltipsItem(std::string name, RDWndBaseCL* parent) : BubbleWnd(std::move(name), parent)
{
    m_nImageID = kBubbleImage;
    AddTimer(kTimerId, kTimerMs, [this](int) { OnTimer(); });
}

void BubbleTooltipsItem::Show()
{
    m_requestTimes.push_back(SystemUtil::getTime());
}

void BubbleTooltipsItem::OnTimer()
{
    if (m_requestTimes.empty())
        return;
    const uint32_t now = SystemUtil::getTime();
    // Unsigned subtraction stays right when the clock wraps past zero.
    const bool showing = now - m_requestTimes.front() < kShowMs;
    if (!showing) {
        m_requestTimes.pop_front();
        // The next request gets its full time from now: requests at 0 and 1000 show until about
        // 3000 and 6000.
        if (!m_requestTimes.empty())
            m_requestTimes.front() = now;
    }
    SetVisibleM(showing);
}
