// Changes of a role's numbers.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/Messages/RoleMessages.h"

namespace {

// Writes changed numbers into the property records of roles and tells windows and scripts about
// them. FindSubject turns an id into a role and its owner, and the owner decides which windows are
// refreshed and which changes can be heard. Plain attributes pass through ConvertData2Client as
// 32-bit values, extended ones are stored as 64-bit values in a loop of their own. A message about
// a mere difference is only passed on to scripts, and a level-up sets a monster's level or plays
// an effect on a player.
constexpr int kLevelUpMagic = 100000430;

enum class Owner { Self, Hero, Other };

struct Subject {
    RDSmartPtr<RoleCL> role;  ///< null when it is not there
    Owner owner = Owner::Other;
};

// The owner is filled in by id even when the role is null, so a caller can still tell whose
// windows to refresh. Kinds other than monster and player give a null role.
Subject FindSubject(uint64_t guid)
{
    const GameSence* scene = GameSence::GetInstance();
    if (GetObjectKind(guid) == ObjectKind::Monster)
        return {scene->GetMonster(guid, false)};
    if (GetObjectKind(guid) != ObjectKind::Player)
        return {};
    if (guid == scene->GetPlayerSelfID())
        return {scene->GetSelfRole(), Owner::Self};
    if (guid == scene->GetPlayerHeroGUID())
        return {scene->GetHeroRole(), Owner::Hero};
    return {scene->GetRoleByID(guid)};
}

void NotifyWindows(Owner owner)
{
    if (owner == Owner::Self)
        GameDataObsever::GetInstance()->RolePropertyUpdata();
    else if (owner == Owner::Hero)
        GameDataObsever::GetInstance()->HeroPropertyUpdata();
}

bool IsHeardAsMoney(uint16_t id)
{
    // Gold is silent during a MOBA match, and also until the local player has appeared, which is
    // when PlaceSelf clears m_awaitingSelf.
    if (MOBAManager::IsOn())
        return false;
    const auto attribute = static_cast<RoleExtAttr>(id);
    return (attribute == RoleExtAttr::Gold || attribute == RoleExtAttr::BoundGold) &&
           !GameStatus::GetInstance()->m_awaitingSelf;
}

}  // namespace

void NetDataGS::OnRecv_RoleAttrNtf(Proto::RoleAttrNtf& message)
{
    const auto [role, owner] = FindSubject(message.roleId);
    if (role)
        ConvertData2Client(*role, role->GetRoleProperty(), message);
    // Runs without a role too, so the windows of the player or the hero are refreshed in any case.
    NotifyWindows(owner);
}

void NetDataGS::ConvertData2Client(RoleCL& role, SRoleProp& prop, const Proto::RoleAttrNtf& message)
{
    prop.roleId = message.roleId;
    // A message with kRoleAttrCount entries or more is dropped whole; only roleId has been written
    // by then.
    if (message.attrCount >= kRoleAttrCount)
        return;
    const auto ids = message.attrIds.View(message.attrCount);
    const auto values = message.attrValues.View(message.attrCount);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The id is used as an index into the record, so one out of range is skipped while the
        // rest still count.
        if (ids[i] >= kRoleAttrCount)
            continue;
        const auto id = static_cast<RoleAttr>(ids[i]);
        const auto value = static_cast<int32_t>(values[i]);
        // Stored before the event goes out, so that a script reading the record already finds the
        // new value.
        prop[id] = value;
        if (id == RoleAttr::Level && &role == GameSence::GetInstance()->GetSelfRole())
            SubmitLevelData(value);
        if (id == RoleAttr::MoveSpeed)
            role.SetServerSpeed(value);
        OnGameLuaEvent(LuaEvent::RoleAttrChanged, message.roleId, int{ids[i]}, value);
    }
}

void NetDataGS::OnRecv_RoleAttrExtNtf(Proto::RoleAttrExtNtf& message)
{
    const auto [role, owner] = FindSubject(message.roleId);
    // Extended values are taken for the local player, the hero and monsters; those of other
    // players are ignored.
    if (!role || (owner == Owner::Other && role->GetType() != kRoleMonster))
        return;
    const auto ids = message.attrIds.View(message.attrCount);
    const auto values = message.attrValues.View(message.attrCount);
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool known = ids[i] < kRoleExtAttrCount;
        if (known) {
            const auto value = static_cast<uint64_t>(values[i]);
            // exchange stores the new value and returns the old one, which shows whether anything
            // changed. Gold going from 100 to 150 can be heard; 100 sent again cannot.
            const bool changed = std::exchange(role->GetRoleProperty().extAttributes[ids[i]], value) != value;
            if (changed && owner == Owner::Self && IsHeardAsMoney(ids[i]))
                role->PlayItemSound(kItemSoundMoney, nullptr);
        }
        // Scripts hear of all the hero's values, even of those that are not kept.
        if (known || owner == Owner::Hero)
            OnGameLuaEvent(LuaEvent::RoleExtAttrSet, message.roleId, int{ids[i]}, values[i]);
    }
    NotifyWindows(owner);
}

void NetDataGS::OnRecv_RoleAttrExtRefNtf(Proto::RoleAttrExtRefNtf& message)
{
    if (message.delta == 0)
        return;
    const bool gained = message.delta > 0;
    // Scripts get the amount and the sign apart: a delta of -5 is passed as 5 and -1. The negation
    // is done on the unsigned value because negating the smallest signed number would overflow.
    const auto bits = static_cast<uint64_t>(message.delta);
    OnGameLuaEvent(CNetMgr::GetInstance()->IsHeroPackage() ? LuaEvent::HeroExtAttrChanged : LuaEvent::ExtAttrChanged,
                   gained ? bits : 0 - bits, int{message.attrId}, gained ? 1 : -1);
}

void NetDataGS::OnRecv_LevelUpNtf(Proto::LevelUpNtf& message)
{
    const GameSence* scene = GameSence::GetInstance();
    const RDSmartPtr<RoleCL> role = scene->GetRoleByID(message.roleId);
    if (!role)
        return;
    if (role->GetType() == kRoleMonster)
        static_cast<CMonster&>(*role).SetMonsterLevel(message.level);
    // A monster ends here with its new level; only players get the effect, and only the local
    // player's level-up reaches scripts.
    if (role->GetType() != kRolePlayer)
        return;
    role->PlayMagic(kLevelUpMagic);
    if (message.roleId == scene->GetPlayerSelfID())
        OnGameLuaEvent(LuaEvent::LevelUp, message.level);
}
