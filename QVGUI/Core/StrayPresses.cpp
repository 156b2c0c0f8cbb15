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

/// Where a double click's second press, near its first at the point, lands on the place.
RDRect NearOn(RDPoint at, const RDRect& place)
{
    const RDRect near{at.y - TapTip::kSlack, at.x - TapTip::kSlack, at.y + TapTip::kSlack + 1,
                      at.x + TapTip::kSlack + 1};
    return Intersection(near, place);
}

}  // namespace

bool StrayPresses::Guard::Holds(RDPoint point, uint32_t now) const
{
    return now - from < milliseconds && place.Contains(point.x, point.y);
}

void StrayPresses::Swallow(const RDRect& place, uint32_t milliseconds, int lastWindowBefore)
{
    m_every = {place, RDGetTickCount(), milliseconds};
    m_next = {};
    m_nextIsFirstPress = false;
    m_lastWindowBefore = lastWindowBefore;
}

void StrayPresses::SwallowFirstPress(const RDRect& place, uint32_t milliseconds, uint32_t firstPressMs,
                                     int lastWindowBefore)
{
    Swallow(place, milliseconds, lastWindowBefore);
    m_next = {place, m_every.from, firstPressMs};
    m_nextIsFirstPress = true;
}

void StrayPresses::AfterClosingClick(RDPoint at, const RDRect& windowPlace, int lastWindowBefore)
{
    Swallow({}, 0, lastWindowBefore);
    m_next = {NearOn(at, windowPlace), m_every.from, kSecondClickMs};
}

bool StrayPresses::Swallows(const WndMsg& msg, const RDWndBaseCL* reached)
{
    if (msg.id == WndMessage::LButtonDown) {
        const RDPoint point = msg.Pixel();
        const uint32_t now = RDGetTickCount();
        const bool older = !reached || reached->GetGUIID() <= m_lastWindowBefore;
        const bool byEvery = older && m_every.Holds(point, now);
        const bool byNext = older && m_next.Holds(point, now);
        m_swallowingTap = byEvery || byNext;
        if (byEvery)
            m_every.from = now;
        if (byNext && m_nextIsFirstPress) {
            // The first press has come: now only its second click is guarded, as after a closing click.
            m_next = {NearOn(point, m_next.place), now, kSecondClickMs};
            m_nextIsFirstPress = false;
        } else if (byNext) {
            m_next.from = now;
        } else if (!m_swallowingTap) {
            m_next.milliseconds = 0;
        }
    }
    if (!m_swallowingTap)
        return false;
    if (msg.id == WndMessage::LButtonUp)
        m_swallowingTap = false;
    return msg.id == WndMessage::LButtonDown || msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonUp;
}

void StrayPresses::Clear()
{
    m_every.milliseconds = 0;
    m_next.milliseconds = 0;
    m_swallowingTap = false;
}
