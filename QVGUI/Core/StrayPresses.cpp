#include "QVGUI/Core/StrayPresses.h"

#include "Foundation/Core/TickCount.h"
#include "QVGUI/Core/RDWndBaseCL.h"
#include "QVGUI/Core/TapTip.h"

#include <algorithm>

namespace {

RDRect Intersection(const RDRect& a, const RDRect& b)
{
    return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom), std::min(a.right, b.right)};
}

}  // namespace

void StrayPresses::Swallow(const RDRect& place, uint32_t milliseconds, int lastWindowBefore)
{
    m_place = place;
    m_from = RDGetTickCount();
    m_milliseconds = milliseconds;
    m_lastWindowBefore = lastWindowBefore;
    m_onlyTheNextPress = false;
}

void StrayPresses::AfterClosingClick(RDPoint at, const RDRect& windowPlace, int lastWindowBefore)
{
    const RDRect near{at.y - TapTip::kSlack, at.x - TapTip::kSlack, at.y + TapTip::kSlack + 1,
                      at.x + TapTip::kSlack + 1};
    Swallow(Intersection(near, windowPlace), kSecondClickMs, lastWindowBefore);
    m_onlyTheNextPress = true;
}

bool StrayPresses::Swallows(const WndMsg& msg, const RDWndBaseCL* reached)
{
    if (msg.id == WndMessage::LButtonDown) {
        const RDPoint point = msg.Pixel();
        m_swallowingTap = RDGetTickCount() - m_from < m_milliseconds && m_place.Contains(point.x, point.y) &&
                          (!reached || reached->GetGUIID() <= m_lastWindowBefore);
        if (m_swallowingTap)
            m_from = RDGetTickCount();
        else if (m_onlyTheNextPress)
            m_milliseconds = 0;
    }
    if (!m_swallowingTap)
        return false;
    if (msg.id == WndMessage::LButtonUp)
        m_swallowingTap = false;
    return msg.id == WndMessage::LButtonDown || msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonUp;
}

void StrayPresses::Clear()
{
    m_milliseconds = 0;
    m_swallowingTap = false;
}
