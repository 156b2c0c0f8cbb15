// The scene's selection, and the ways to choose a target.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/TerrainCL.h"

namespace {

/// Steps first; of two at as many steps, the one on a straight line.
std::pair<int, int> RankByDistance(const RoleCL& from, const RoleCL& to)
{
    const TerrainPoint offset = to.GetServerPos() - from.GetServerPos();
    // Pairs compare by their first number, then the second: offset (3, 0) gives {3, 3} and comes
    // before (3, 2) with {3, 5}, while (2, 2) with {2, 4} comes before both.
    return {GameUtilty::GetGridDis({}, offset), std::abs(offset.x) + std::abs(offset.y)};
}

int GetCamp(const RoleCL& role)
{
    return role.GetRoleProperty()[RoleAttr::Camp];
}

}  // namespace

// The old role loses its mark before the new one gets it, so choosing the same role again leaves
// it marked. Null clears the selection, and m_selectedGuid is then 0.
void GameSence::SetCurSelect(RDSmartPtr<RoleCL> role)
{
    if (m_curSelect)
        m_curSelect->SetSelected(false);
    m_curSelect = std::move(role);
    m_selectedGuid = m_curSelect ? m_curSelect->GetID() : 0;
    if (m_curSelect)
        m_curSelect->SetSelected(true);
}

void GameSence::SetLastSelect(RDSmartPtr<RoleCL> role)
{
    m_lastSelect = std::move(role);
}

bool GameSence::IsOwnServant(const CMonster& monster) const
{
    // The test for an empty name keeps masterless monsters from matching a player whose name is
    // empty. The caller must have checked m_self.
    return !monster.GetMasterName().empty() && monster.GetMasterName() == m_self->GetPlayerName();
}

// Lists the targets of a kind, nearest first. Needs m_self, which the callers check. The plain
// pointers are good only while the scene's lists hold the roles.
std::vector<RoleCL*> GameSence::ListTargets(int kind) const
{
    // Camp 0 is an opponent to everybody, even to a player who is himself in camp 0.
    const auto isOpponent = [&](const RoleCL& role) { return GetCamp(role) == 0 || GetCamp(role) != GetCamp(*m_self); };
    const auto isTarget = [&](const RoleCL& role) {
        return role.IsAlive() && !IsHidden(role) && (kind != kSelectOpponent || isOpponent(role));
    };

    std::vector<RoleCL*> targets;
    for (const auto& player : m_own.players.All()) {
        if (kind != kSelectMonster && player != m_hero && isTarget(*player))
            targets.push_back(player.get());
    }
    // In a match, monsters are targets only while no opposing player is in sight.
    const bool playersOnly = kind == kSelectPlayer || (kind == kSelectOpponent && !targets.empty());
    for (const auto& monster : m_own.monsters.All()) {
        if (!playersOnly && !IsOwnServant(*monster) && isTarget(*monster))
            targets.push_back(monster.get());
    }
    // Being stable, the sort leaves equals in list order, players before monsters, so repeated
    // calls to ChangeSelect go round in a steady order.
    std::ranges::stable_sort(targets, {}, [&](const RoleCL* role) { return RankByDistance(*m_self, *role); });
    return targets;
}

bool GameSence::IsSelectedOfKind(int kind) const
{
    return m_self && m_curSelect && std::ranges::count(ListTargets(kind), m_curSelect.get()) > 0;
}

bool GameSence::ChangeSelect(int kind)
{
    if (!m_self)
        return false;
    const std::vector<RoleCL*> targets = ListTargets(kind);
    if (targets.empty())
        return false;
    // Moves on to the target after the selected one and wraps at the end: with A, B, C, after B
    // comes C and after C comes A. With no selection, or one that is not in the list, it starts at
    // the nearest.
    auto next = std::ranges::find(targets, m_curSelect.get());
    if (next == targets.end() || ++next == targets.end())
        next = targets.begin();
    const RDSmartPtr<RoleCL> target = *next;
    SetLastSelect(target);
    SetCurSelect(target);
    OnTargetChosen(*target);
    return true;
}

RDSmartPtr<CMonster> GameSence::GetNearestMonster(const RDRect& cells, bool mustBeReachable) const
{
    if (!m_self)
        return nullptr;
    CMonster* nearest = nullptr;
    for (const auto& monster : m_own.monsters.All()) {
        const TerrainPoint cell = monster->GetServerPos();
        if (!monster->IsAlive() || !cells.Contains(cell.x, cell.y) || IsOwnServant(*monster))
            continue;
        const bool nearer = !nearest || RankByDistance(*m_self, *monster) < RankByDistance(*m_self, *nearest);
        // The path check comes last, so it runs only for monsters that would beat the best so far.
        // Of two equally near, the first in the list stays.
        if (nearer && CheckCanReachMonster(monster, mustBeReachable))
            nearest = monster.get();
    }
    return nearest;
}

bool GameSence::CheckCanReachMonster(const RDSmartPtr<RoleCL>& target, bool forceCheck) const
{
    constexpr int kArmsLength = 1;
    if (!target)
        return false;
    // Without `forceCheck` any target that is not null counts as reachable. With it, the player
    // must be able to get to the target's cell or one next to it.
    if (!forceCheck)
        return true;
    return m_self && m_terrain &&
           m_terrain->GetPathFinder().FindNearestReachable(m_self->GetServerPos(), target->GetServerPos(), kArmsLength);
}

RDSmartPtr<RoleCL> GameSence::PickRole(RDPoint pixel) const
{
    RoleCL* front = nullptr;
    // A character's name is the character's too, as a player looks for it there.
    const auto covers = [&](const RoleCL& role) {
        return role.IsRectIn(pixel.x, pixel.y) || (role.GetType() == kRoleNpc && role.IsHeadIn(pixel.x, pixel.y));
    };
    ForEachRole(m_own, [&](RoleCL& role) {
        // Where several roles cover the pixel, the one with the greatest y wins, and of equals the
        // first met.
        if (role.IsAlive() && !IsHidden(role) && covers(role) && (!front || role.GetCurPos().y > front->GetCurPos().y))
            front = &role;
    });
    return front;
}
