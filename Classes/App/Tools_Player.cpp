// Questions about the local player, and its small requests.
#include "Classes/App/Tools.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Network/Protocol/Messages/RoleMessages.h"

namespace {

constexpr std::string_view kDismissHeroForm = "收回英雄";

// Can be null, so a caller tests it or relies on FindRole having found someone.
const CPlayer* Self()
{
    return GameSence::GetInstance()->GetSelfRole();
}

/// Finds nobody without a local player.
RDSmartPtr<RoleCL> FindRole(uint64_t guid)
{
    // 0 is what GetPlayerSelfGUID gives without a player, so it is not looked up as a role.
    return guid != 0 ? GameSence::GetInstance()->GetRoleByID(guid) : nullptr;
}

}  // namespace

uint64_t Tools::GetPlayerSelfGUID()
{
    return Self() ? Self()->GetID() : 0;
}

std::string Tools::GetPlayerSelfName()
{
    return Self() ? Self()->GetPlayerName() : "";
}

std::string Tools::GetPlayerSelfFamilyName()
{
    return Self() ? Self()->GetFamilyName() : "";
}

uint64_t Tools::GetPlayerSelfMoney()
{
    return Self() ? Self()->GetRoleProperty()[RoleExtAttr::Gold] : 0;
}

bool Tools::GetSelfTeamSwitch()
{
    // A missing player and a switch that is off give the same answer.
    return Self() && Self()->GetRoleProperty()[RoleAttr::TeamSwitch] > 0;
}

int Tools::GetPlayerGridDisToSelf(uint64_t guid)
{
    const RDSmartPtr<RoleCL> role = FindRole(guid);
    // Self() needs no test of its own here: a role is found only while there is a local player.
    return role ? GameUtilty::GetGridDis(role->GetCurPosition(), Self()->GetCurPosition()) : -1;
}

bool Tools::IsTarAndSelfAlive(uint64_t guid)
{
    const RDSmartPtr<RoleCL> role = FindRole(guid);
    return role && role->IsAlive() && Self()->IsAlive();
}

bool Tools::IsTarRoleAround(uint64_t guid)
{
    return FindRole(guid) != nullptr;
}

void Tools::ChangeAttacMode(int mode)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // Without a player neither the request nor the script event goes out.
    if (!player)
        return;
    auto request = MakeMessage<Proto::AtkModeReq>();
    // The message holds the mode in one byte, so only 0 to 255 arrive unchanged.
    request.attackMode = static_cast<uint8_t>(mode);
    player->SendPkg(request);
    // The scripts hear of the new mode right after the sending, before any answer from the server.
    OnGameLuaEvent(LuaEvent::AttackModeChanged, mode);
}

void Tools::HeroQuite(uint64_t heroGuid)
{
    SendScriptForm(kDismissHeroForm, {std::to_string(heroGuid)});
}
