// The hero's twin of the status page: the hero's class, recovery, bonuses, status values and experience, with its
// master's prestige. It follows the player's changes and the hero's own.
#pragma once

#include "Classes/Windows/Item/RoleStatusGUI.h"

class HeroStatus final : public RoleStatusGUI {
public:
    HeroStatus(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override;
    void UpdataHeroProperty() override { UpdataRoleProperty(); }
};
