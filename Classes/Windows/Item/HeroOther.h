// The hero's twin of the page of other standing: its intimacy and glory.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class HeroOther final : public GameWnd, public RolePropertyObsever {
public:
    HeroOther(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override {}
    void UpdataHeroProperty() override;
};
