/*
 * Passes changes on to registered observers and cooldowns to the item slots. Observers are held as
 * plain pointers and take themselves off the list when destroyed.
 */
#include "Classes/DataMgr/GameDataObsever.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"

RolePropertyObsever::~RolePropertyObsever()
{
    // Peeking avoids creating a registry just to leave it.
    if (GameDataObsever* registry = GameDataObsever::PeekInstance())
        registry->UnRegisterRolePropertyObs(this);
}

void GameDataObsever::RegisterRolePropertyObs(RolePropertyObsever* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

void GameDataObsever::Notify(void (RolePropertyObsever::*update)())
{
    // An observer may open or close windows, which are observers too.
    for (RolePropertyObsever* observer : std::vector(m_observers)) {
        // The loop runs over a copy, so an observer destroyed during the round is still in it;
        // this check keeps it from being called. One added meanwhile waits for the next round.
        if (std::ranges::find(m_observers, observer) != m_observers.end())
            (observer->*update)();
    }
}

void GameDataObsever::CDTimeNotify(int skillId, int elapsed)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(skillId);
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    // An unknown skill or a missing player counts as no cooldown, and no slot is told.
    const int cooldown = skill && player ? player->GetClientSkillCD(*skill) : 0;
    if (cooldown <= 0)
        return;
    for (ItemGUIDataCL* slot : ItemGUIDataCL::m_GameItemList)
        slot->OnCDTime(skillId, skill->chain, cooldown, skill->chainCD, elapsed);
}
