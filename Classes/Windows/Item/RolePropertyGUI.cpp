/*
 * Shows the local player's fighting numbers and experience. The constructor registers the page as
 * a role property observer, makes the labels and fills them once; after that, UpdataRoleProperty
 * refreshes them from the player's current properties.
 */
#include "Classes/Windows/Item/RolePropertyGUI.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Item/FightingNumbers.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"

RolePropertyGUI::RolePropertyGUI(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    if (Build("RolePropertyGUI")) {
        for (const std::string_view field : FightingNumberFields(true))
            MakeLabel(field);
        MakeLabel("ExpEdit");
    }
    UpdataRoleProperty();
}

void RolePropertyGUI::UpdataRoleProperty()
{
    // With no player yet, the labels keep what they last showed.
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    ShowFightingNumbers(*this, role, NumberSpacing::Spaced, true);

    const DATA::RoleConfig* levels = DBManager::GetInstance()->GetRoleConfig();
    // The experience goal comes from the record for this level and job. Without it ExpEdit stays
    // unchanged, though the numbers above are already refreshed.
    if (const DATA::Role* level =
            levels ? levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])) : nullptr) {
        SetChildGbk("ExpEdit", Format("%llu / %llu", static_cast<unsigned long long>(role[RoleExtAttr::Exp]),
                                      static_cast<unsigned long long>(level->upgradeExp)));
    }
}
