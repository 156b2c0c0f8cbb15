// Monsters, characters and ground items that come into view, and everything that leaves it.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/AppearNotices.h"
#include "Classes/Handlers/ReceivedBuff.h"
#include "Classes/Handlers/ReportedRoles.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Messages/AppearMessages.h"

namespace {

// Puts monsters, NPCs and ground items into the scene as the server reports them, and takes
// objects out again according to the kind encoded in their id. The versions of a message meet in
// one template, which copies the fields, hands the result to the scene and then writes a notice
// that also takes the player's own cell. Messages in a hero package are ignored, except a
// monster's: that one still reaches the scene, with a flag, and is still announced. Dead monsters
// and NPCs leave through their own OnDeleteRole, living ones are deleted by id.
bool IsForHero()
{
    return CNetMgr::GetInstance()->IsHeroPackage();
}

// Gives nullopt while there is no local player; the notices are still written then, just without a
// cell to relate to.
std::optional<TerrainPoint> GetPlayerCell()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    return player ? std::optional(player->GetCurPosition()) : std::nullopt;
}

void Announce(const std::string& line, RDColor color)
{
    constexpr RDColor kBackground = 0xFF001EFF;
    Tools::AddTempSystemInfo(line, color, kBackground);
}

/// Serves the first version and the base of the later ones, which differ in the width of the cell.
void PlaceMonster(const auto& message, uint32_t attackSpeed = 0, uint32_t camp = 0)
{
    // Coordinates are narrowed to 16 bits, and the direction is reduced so that it stays below
    // kDirectionCount: a value equal to the count becomes 0. Only a deadFlag of exactly 1 counts
    // as dead.
    const _SMonsterAppear record{.guid = message.objectId,
                                 .templateId = message.templateId,
                                 .x = static_cast<uint16_t>(message.x),
                                 .y = static_cast<uint16_t>(message.y),
                                 .direction = static_cast<uint8_t>(message.direction % kDirectionCount),
                                 .hp = message.hp,
                                 .maxHp = message.maxHp,
                                 .dead = message.deadFlag == 1,
                                 .level = message.level,
                                 .moveSpeed = message.runSpeed,
                                 .masterName = message.masterName.Str(),
                                 .attackSpeed = attackSpeed,
                                 .camp = camp};
    GameSence* scene = GameSence::GetInstance();
    scene->OnMonsterAppear(record, IsForHero());
    // The monster has to be fetched after OnMonsterAppear, because a new one is not in the scene
    // before that. For the hero the lookup is skipped, so no buffs are added.
    if (const auto monster = IsForHero() ? nullptr : scene->GetMonster(record.guid, false)) {
        for (const Proto::BUFF_INFO& buff : message.buffs.View(message.buffCount))
            monster->AddBuffState(ToBuffState(buff));
    }
    // Runs whether or not the monster was found above, and takes the narrowed coordinates from the
    // record.
    NetDataGS::OnMonsterAppear(message.templateId, record.x, record.y);
}

/// Serves all four versions. No map is wider than 16 bits can count.
void PlaceItem(const auto& message, bool dropped)
{
    if (IsForHero())
        return;
    const TerrainPoint cell{static_cast<uint16_t>(message.x), static_cast<uint16_t>(message.y)};
    // The item is finished, including the start of its drop, before the scene and the player get
    // to see it.
    const auto item = MakeSmart<SenceItem>(message.objectId, message.itemId, cell, message.amount, message.name.Str());
    if (dropped)
        item->StartDrop();
    GameSence::GetInstance()->ItemAppear(item);
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->OnItemAppear(item);
    Announce(GetItemNotice(message.itemId, cell, GetPlayerCell()), kOpaqueWhite);
}

void RemovePlayer(uint64_t guid)
{
    GameSence* scene = GameSence::GetInstance();
    // There are three outcomes. The local player runs its own clean-up and stays in the scene; the
    // other own role also loses its buffs and is then deleted by id; a stranger is simply deleted
    // by id.
    if (const RDSmartPtr<CPlayerSelfCL> own = FindOwnRole(guid)) {
        own->ClearTakeGrid(false);
        own->OnPlayerDisAppear();
        if (own->IsPlayerSelf())
            return;
        own->ClearBuff();
    }
    // The hero only leaves the view; the scene keeps it for its return.
    scene->DelPlayerByID(guid, false);
}

/// A corpse is left to finish by itself.
bool LetCorpseFade(RoleCL* role)
{
    // True means that the role now handles its own end, and the caller must not delete it as well.
    // A null role gives false, so the caller goes on to delete by id.
    if (!role || role->GetCurStatus() != kStatusDead)
        return false;
    role->OnDeleteRole();
    return true;
}

}  // namespace

void NetDataGS::OnRecv_MonsterAppearNtf(Proto::MonsterAppearNtf& message)
{
    PlaceMonster(message);
}

void NetDataGS::OnRecv_MonsterAppearNtf2(Proto::MonsterAppearNtf2& message)
{
    PlaceMonster(message);
}

void NetDataGS::OnRecv_MonsterAppearNtf3(Proto::MonsterAppearNtf3& message)
{
    // propValue enters the record as the attack speed; the versions without it leave that at 0.
    PlaceMonster(message, message.propValue);
}

void NetDataGS::OnRecv_MonsterAppearNtf4(Proto::MonsterAppearNtf4& message)
{
    PlaceMonster(message, message.propValue);
}

void NetDataGS::OnRecv_MonsterAppearNtf5(Proto::MonsterAppearNtf5& message)
{
    CCustomMap custom;
    // The camp has no field of its own in this version. It travels among the custom values, which
    // must be deserialized before it can be read.
    custom.deserialize(message.custom);
    PlaceMonster(message, message.propValue, static_cast<uint32_t>(custom.GetVarInt("__camp")));
}

void NetDataGS::OnRecv_MonsterAppearNtf6(Proto::MonsterAppearNtf6& message)
{
    PlaceMonster(message, message.propValue);
}

// Only writes the notice; the monster itself was placed by PlaceMonster, which calls this last.
void NetDataGS::OnMonsterAppear(int templateId, int x, int y)
{
    Announce(GetMonsterNotice(templateId, {x, y}, GetPlayerCell()), RDColor::COLORTABLE[RDColor::kWhite]);
}

void NetDataGS::OnRecv_NPCAppearNtf(Proto::NPCAppearNtf& message)
{
    if (IsForHero())
        return;
    const NPCAppear record{.guid = message.objectId,
                           .name = message.name.Str(),
                           .templateId = message.templateId,
                           .x = message.x,
                           .y = message.y,
                           .direction = static_cast<uint8_t>(message.direction % kDirectionCount)};
    GameSence::GetInstance()->OnNPCAppear(record, false);
}

void NetDataGS::OnRecv_ItemAppearNtf(Proto::ItemAppearNtf& message)
{
    PlaceItem(message, false);
}

void NetDataGS::OnRecv_ItemAppearNtf2(Proto::ItemAppearNtf2& message)
{
    PlaceItem(message, false);
}

void NetDataGS::OnRecv_ItemAppearNtf3(Proto::ItemAppearNtf3& message)
{
    // Any value but 0 starts the drop animation.
    PlaceItem(message, message.dropAnimation != 0);
}

void NetDataGS::OnRecv_ItemAppearNtf4(Proto::ItemAppearNtf4& message)
{
    // This version's drop flag is not honoured.
    PlaceItem(message, false);
}

void NetDataGS::OnRecv_ObjDisappearNtf(Proto::ObjDisappearNtf& message)
{
    if (IsForHero())
        return;
    GameSence* scene = GameSence::GetInstance();
    const uint64_t guid = message.objectId;
    // The kind is read from the id alone, so it is known even for an object that the scene does
    // not hold.
    switch (GetObjectKind(guid)) {
    case ObjectKind::Player:
        RemovePlayer(guid);
        break;
    case ObjectKind::Monster:
        if (!LetCorpseFade(scene->GetMonster(guid, false).get()))
            scene->DelMonsterByID(guid, false);
        break;
    case ObjectKind::Npc:
        if (!LetCorpseFade(scene->GetNPC(guid, false).get()))
            scene->DelNPCByID(guid, false);
        // Scripts hear of it in either case, whether the NPC was deleted or left as a corpse.
        OnGameLuaEvent(LuaEvent::NpcDisappeared, guid);
        break;
    case ObjectKind::Item:
        // The scene lets go of the item first; the player is then told by id, not by the item.
        scene->ItemDisappear(guid);
        if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
            player->OnItemDisAppear(guid);
        break;
    case ObjectKind::None:
        break;
    }
}
