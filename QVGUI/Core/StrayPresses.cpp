/*
 * Decides for each press, move and release whether it is swallowed. Swallow, SwallowFirstPress and
 * AfterClosingClick set guards on places, and WentByItself keeps window numbers that let a remade
 * window pass as its earlier self. Swallows tests a press against these, and m_swallowingTap makes
 * the moves and the release after it share its fate.
 */
#include "QVGUI/Core/StrayPresses.h"

#include "Foundation/Core/TickCount.h"
#include "QVGUI/Core/RDWndBaseCL.h"
#include "QVGUI/Core/TapTip.h"

#include <algorithm>

namespace {

RDRect Intersection(const RDRect& a, const RDRect& b)
{
    // RDRect is filled in the order top, left, bottom, right.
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
    // Unsigned subtraction stays right when the tick wraps: from 4294967290 to 10 is 16. A guard
    // of 0 milliseconds holds nothing.
    return now - from < milliseconds && place.Contains(point.x, point.y);
}

StrayPresses::Place& StrayPresses::Renew(const RDRect& place)
{
    const uint32_t now = RDGetTickCount();
    Place* chosen = nullptr;
    for (Place& p : m_places) {
        if (p.every.place == place || p.next.place == place) {
            chosen = &p;
            break;
        }
        // A lapsed place is preferred to a live one, and among equals the one left longest ago: a
        // place that lapsed and was left 50 ms ago is taken before a live one left 900 ms ago.
        if (!chosen || (p.Lapsed(now) && !chosen->Lapsed(now)) ||
            (p.Lapsed(now) == chosen->Lapsed(now) && now - p.since > now - chosen->since))
            chosen = &p;
    }
    *chosen = {};
    chosen->since = now;
    return *chosen;
}

void StrayPresses::Swallow(const RDRect& place, uint32_t milliseconds, int lastWindowBefore)
{
    Place& p = Renew(place);
    p.every = {place, RDGetTickCount(), milliseconds};
    p.lastWindowBefore = lastWindowBefore;
}

void StrayPresses::SwallowFirstPress(const RDRect& place, uint32_t milliseconds, uint32_t firstPressMs,
                                     int lastWindowBefore)
{
    Place& p = Renew(place);
    p.every = {place, RDGetTickCount(), milliseconds};
    p.next = {place, p.every.from, firstPressMs};
    p.nextIsFirstPress = true;
    p.lastWindowBefore = lastWindowBefore;
}

void StrayPresses::AfterClosingClick(RDPoint at, const RDRect& windowPlace, int lastWindowBefore)
{
    Place& p = Renew(windowPlace);
    p.next = {NearOn(at, windowPlace), RDGetTickCount(), kSecondClickMs};
    p.lastWindowBefore = lastWindowBefore;
}

void StrayPresses::WentByItself(const RDWndBaseCL& window, uint32_t milliseconds)
{
    const uint32_t now = RDGetTickCount();
    Gone* oldest = &m_gone[0];
    for (Gone& g : m_gone) {
        // The first of a name to go is the one that the player knew.
        if (g.name == window.GetIDM() && now - g.since < g.milliseconds)
            return;
        if (now - g.since > now - oldest->since)
            oldest = &g;
    }
    *oldest = {window.GetIDM(), window.GetGUIID(), now, milliseconds};
}

int StrayPresses::NumberOf(const RDWndBaseCL* reached, uint32_t now) const
{
    if (!reached)
        return 0;
    int number = reached->GetGUIID();
    // The lowest live number wins: window 75, remade under the name of 40, counts as 40, and so as
    // older than a lastWindowBefore of 60.
    for (const Gone& g : m_gone) {
        if (now - g.since < g.milliseconds && g.number < number && g.name == reached->GetIDM())
            number = g.number;
    }
    return number;
}

bool StrayPresses::Swallows(const WndMsg& msg, const RDWndBaseCL* reached)
{
    if (msg.id == WndMessage::LButtonDown) {
        const RDPoint point = msg.Pixel();
        const uint32_t now = RDGetTickCount();
        const int reachedNumber = NumberOf(reached, now);
        // Each press is judged afresh, so a tap whose release never came does not swallow the next
        // one.
        m_swallowingTap = false;
        // No early exit: each place that holds the press has its guard renewed.
        for (Place& p : m_places) {
            const bool older = reachedNumber <= p.lastWindowBefore;
            const bool byEvery = older && p.every.Holds(point, now);
            const bool byNext = older && p.next.Holds(point, now);
            m_swallowingTap = m_swallowingTap || byEvery || byNext;
            if (byEvery)
                p.every.from = now;
            if (byNext && p.nextIsFirstPress) {
                // The first press has come: now only its second click is guarded, as after a closing click.
                p.next = {NearOn(point, p.next.place), now, kSecondClickMs};
                p.nextIsFirstPress = false;
            } else if (byNext) {
                p.next.from = now;
            }
        }
        if (!m_swallowingTap) {
            // A press that goes on ends the next guards of all places; the every guards run on.
            for (Place& p : m_places)
                p.next.milliseconds = 0;
        }
    }
    if (!m_swallowingTap)
        return false;
    // Cleared before the return below, which still swallows this release along with its press.
    if (msg.id == WndMessage::LButtonUp)
        m_swallowingTap = false;
    return msg.id == WndMessage::LButtonDown || msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonUp;
}

void StrayPresses::Clear()
{
    for (Place& p : m_places)
        p = {};
    for (Gone& g : m_gone)
        g = {};
    m_swallowingTap = false;
}
