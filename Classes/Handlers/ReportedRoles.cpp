/*
 * Turns the context or the GUID of a message into a role of the scene. The connection's hero mark
 * decides who is addressed, while a GUID is compared or looked up; each result can be null and
 * must be tested.
 */
#include "Classes/Handlers/ReportedRoles.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/World/GameSence.h"

RDSmartPtr<CPlayerSelfCL> GetAddressedRole()
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return GameSence::GetInstance()->GetPlayerHero();
    return GameSence::GetInstance()->GetPlayerSelf();
}

RDSmartPtr<CPlayerSelfCL> FindOwnRole(uint64_t guid)
{
    const GameSence* scene = GameSence::GetInstance();
    if (guid == scene->GetPlayerSelfID())
        return scene->GetPlayerSelf();
    if (const auto hero = scene->GetPlayerHero(); hero && hero->GetID() == guid)
        return hero;
    return nullptr;
}

RDSmartPtr<RoleCL> FindFighter(uint64_t guid)
{
    RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(guid);
    // The scene finds NPCs by GUID as well, so they are turned into null here.
    return role && role->GetType() != kRoleNpc ? role : nullptr;
}
