/*
 * Plans a journey between maps by a breadth-first search of the jump table and gives the next stop
 * on each arrival. SetTargetPlace has to come after Find, because Find clears the target.
 */
#include "Classes/World/AutoFindPathObject.h"

#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/JumpConfig.h"

#include <deque>
#include <map>

namespace {

/// By map key: the jump that first leads there on a breadth-first walk; null for the start.
using Arrivals = std::map<std::string_view, const DATA::Jump*>;

Arrivals Explore(std::string_view start, std::string_view target)
{
    Arrivals arrivals{{start, nullptr}};
    const DATA::JumpConfig* jumps = DBManager::GetInstance()->GetJumpConfig();
    for (std::deque maps{start}; jumps && !maps.empty() && !arrivals.contains(target); maps.pop_front()) {
        for (const DATA::Jump* jump : jumps->records) {
            // emplace refuses a map already reached, so each map is queued once, circles end, and
            // the first way found, one with the fewest jumps, is kept.
            if (jump->fromMap == maps.front() && arrivals.emplace(jump->toMap, jump).second)
                maps.emplace_back(jump->toMap);
        }
    }
    return arrivals;
}

}  // namespace

bool AutoFindPathObject::Find(const std::string& currentMap, const std::string& targetMap)
{
    const Arrivals arrivals = Explore(currentMap, targetMap);
    const auto last = arrivals.find(targetMap);
    Clear();
    if (last == arrivals.end())
        return false;
    // Walks back from the target until the start's null. For A to B to C this stores B's jump
    // point, then A's, each at the middle of its area.
    for (const DATA::Jump* jump = last->second; jump; jump = arrivals.at(jump->fromMap))
        m_route.push_back({jump->fromMap, jump->fromLeft + jump->fromWidth / 2, jump->fromTop + jump->fromHeight / 2});
    return true;
}

void AutoFindPathObject::SetTargetPlace(const std::string& map, int npcId, int x, int y)
{
    m_target = Place{map, x, y, npcId};
}

std::optional<AutoFindPathObject::Place> AutoFindPathObject::ContinueFrom(const std::string& currentMap)
{
    // The route is planned anew, since the server may have sent the player anywhere.
    const std::optional<Place> target = m_target;
    if (!target || !Find(currentMap, target->map))
        return std::nullopt;
    if (m_route.empty())
        return target;
    // Find cleared the target, so it is put back for the next arrival.
    m_target = target;
    return m_route.back();
}

void AutoFindPathObject::Clear()
{
    m_route.clear();
    m_target.reset();
}
