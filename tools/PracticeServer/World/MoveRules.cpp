#include "tools/PracticeServer/World/MoveRules.h"

#include "GameData/Tables/JumpConfig.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/NpcGenConfig.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tools/PracticeServer/World/Appearance.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

constexpr int kRunCells = 2;

/// Only the ground can refuse a step. Other roles do not: the client saw them where they were a moment ago.
bool CanMove(const Player& player, Cell to, MoveKind kind)
{
    const int reach = kind == kWalk ? 1 : kRunCells;
    if (!player.IsAlive() || Distance(player.cell, to) > reach)
        return false;
    for (Cell cell = player.cell; cell != to;) {
        cell = cell + StraightStep(cell, to);
        if (player.map->IsBlocked(cell))
            return false;
    }
    return true;
}

}  // namespace

MoveRules::MoveRules(PracticeServer& server) : WorldRules(server)
{
    On(&MoveRules::OnMove);
    On(&MoveRules::OnTurn);
    On(&MoveRules::OnRide);
    On(&MoveRules::OnRelivePoint);
    m_world.onMapLoaded.Add([this](WorldMap& map) { AddCharacters(map); });
}

void MoveRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    player.inLobby = false;  // until its client shows that it is there
    if (!player.home.map) {
        player.home = player.lastSeen = m_world.GetBirthplace();
        player.MarkRow();
    }
    if (player.lastSeen.map)
        m_world.Put(player, m_world.FindFreePlace(player.lastSeen));
}

void MoveRules::OnLinkLost(Role& role)
{
    // Nobody stands there while its client is gone: the others see it go now, not when the relogin wait ends.
    StepOut(World::PlayerOf(role));
}

void MoveRules::OnResume(Role& role)
{
    Player& player = World::PlayerOf(role);
    if (player.map)
        m_world.ShowMap(player);
    else if (player.lastSeen.map)
        m_world.Put(player, m_world.FindFreePlace(player.lastSeen));
}

void MoveRules::OnLeave(Role& role)
{
    StepOut(World::PlayerOf(role));
}

void MoveRules::StepOut(Player& player)
{
    if (!player.map)
        return;
    if (player.street)
        player.lastSeen = *std::exchange(player.street, std::nullopt);
    else
        player.lastSeen = ReturnPlaceOf(player);
    m_world.Remove(player);  // which marks its row
}

void MoveRules::OnMove(Player& player, const Proto::MoveReq& request)
{
    const Cell to{request.x, request.y};
    const MoveKind kind = request.moveFlag == kWalk ? kWalk : kRun;
    const bool accepted = CanMove(player, to, kind);

    auto answer = MakeMessage<Proto::MoveAck>();
    answer.moveFlag = !accepted;
    answer.result = kind;
    answer.sendTime = request.sendTime;
    SetCell(answer, accepted ? to : player.cell);
    m_world.Tell(player, answer);
    if (!accepted)
        return;
    m_world.Step(player, to, kind);
    TakeJumpPoint(player);
}

void MoveRules::TakeJumpPoint(Player& player)
{
    for (const DATA::Jump* jump : AllRows<DATA::JumpConfig>()) {
        const Area from{jump->fromLeft, jump->fromTop, jump->fromWidth, jump->fromHeight};
        if (jump->fromMap != player.map->GetKey() || !from.Contains(player.cell))
            continue;
        const Area to{jump->toLeft, jump->toTop, jump->toWidth, jump->toHeight};
        if (WorldMap* map = m_world.FindMap(jump->toMap))
            m_world.Put(player, m_world.FindFreePlace({map, to.Centre()}));
        return;
    }
}

void MoveRules::OnTurn(Player& player, const Proto::TurnReq& request)
{
    player.direction = request.direction % kDirectionCount;
    player.MarkRow();
    auto notice = MakeMessage<Proto::TurnNtf>();
    notice.objectId = player.guid;
    notice.direction = player.direction;
    m_world.Broadcast(player, notice, &player);
}

void MoveRules::OnRide(Player& player, const Proto::RideReq& request)
{
    SetMounted(player, request.ride != 0);
}

void MoveRules::SetMounted(Avatar& avatar, bool mounted)
{
    avatar.mounted = mounted && avatar.IsAlive() && std::as_const(avatar.items).At(Site::kMount);
    avatar.MarkRow();
    AttributeRules::Recompute(avatar);
    m_world.Broadcast(avatar, DescribeLooks(avatar));
    auto notice = MakeMessage<Proto::RideNtf>();
    notice.ride = avatar.mounted;
    m_world.Tell(avatar, notice);
}

void MoveRules::OnRelivePoint(Player& player, const Proto::SetRelivePT&)
{
    if (const auto region = player.map->GetReliveRegionAt(player.cell)) {
        player.home = {player.map, region->Centre()};
        player.MarkRow();
    }
}

void MoveRules::AddCharacters(WorldMap& map)
{
    for (const DATA::NpcGen* post : AllRows<DATA::NpcGenConfig>()) {
        const DATA::Npc* data = FindRowByKey<DATA::NpcConfig>(post->keyName);
        if (!data || post->mapName != map.GetKey())
            continue;
        Entity& character = m_characters.emplace_back();
        character.guid = m_world.MakeGuid(Kind::Npc);
        character.templateId = data->id;
        character.name = data->name;
        character.direction = static_cast<uint8_t>(post->direction);
        m_world.Put(character, {&map, {post->x, post->y}});
    }
}

}  // namespace Practice
