// The page of the character panel, named "RoleStatus", with the player's class, prestige, recovery and bonus
// percentages, the further status values, experience, health and mana.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

namespace DATA {
struct Role;
}
struct SRoleProp;

class RoleStatusGUI : public GameWnd, public RolePropertyObsever {
public:
    RoleStatusGUI(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;

    /// The class's name, or nothing for a class without one. GBK.
    static std::string JobName(int job);
    /// "+5%" or "-7%".
    static std::string SignedPercent(int value);
    /// How far the player's recovery lies above or below the level's base, as SignedPercent does.
    static std::string RecoveryPercent(int value, int base);

protected:
    /// Builds from the script, and leaves the first refresh to the page.
    RoleStatusGUI(const std::string& name, RDWndBaseCL* parent, const std::string& script);
    /// Class, prestige, recovery, bonuses, status values and experience of a role at its level.
    void ShowStatus(const SRoleProp& role, const DATA::Role& level);
};
