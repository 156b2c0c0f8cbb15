/*
 * Adapts the player class to the hero: messages go out through SendDummyPkg, the package is capped
 * at 40 sites, and protection is loaded from the hero's own settings.
 */
#include "Classes/Actors/PlayerHeroCL.h"

#include "Classes/Connection/CNetMgr.h"
#include "GameData/Settings/GameSettingParse.h"

namespace {

constexpr int kMaxHeroPackageSites = 40;

}  // namespace

void PlayerHeroCL::SendPkg(const Proto::Message& message)
{
    CNetMgr::GetInstance()->SendDummyPkg(message);
}

int PlayerHeroCL::GetPakageSiteCount() const
{
    return std::min(CPlayerSelfCL::GetPakageSiteCount(), kMaxHeroPackageSites);
}

void PlayerHeroCL::LoadProtectSettingData()
{
    LoadProtection(GameSettingParse::GetInstance()->GetHeroProtectSettingData());
}
