/*
 * Refills the status page from the hero's role properties and the table row for its level and job,
 * once on construction and again on each property update.
 */
#include "Classes/Windows/Item/HeroStatus.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/HeroConfig.h"

HeroStatus::HeroStatus(const std::string& name, RDWndBaseCL* parent) : RoleStatusGUI(name, parent, "HeroStatus")
{
    UpdataRoleProperty();
}

void HeroStatus::UpdataRoleProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    const DATA::HeroConfig* levels = DBManager::GetInstance()->GetHeroConfig();
    // Without a hero or the table the page keeps what it showed before.
    if (!hero || !levels)
        return;
    const SRoleProp& role = hero->GetRoleProperty();
    if (const DATA::Hero* level = levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])))
        ShowStatus(role, *level);
}
