// Tells the windows that show the player's or the hero's numbers of changes, and every slot model of cool-downs.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <vector>

/// A window registers in its constructor; it need not sign off.
class RolePropertyObsever {
public:
    virtual ~RolePropertyObsever();

    virtual void UpdataRoleProperty() = 0;
    virtual void UpdataHeroProperty() {}
};

class GameDataObsever : public T_Singleton<GameDataObsever> {
public:
    /// Registered twice, an observer is told twice.
    void RegisterRolePropertyObs(RolePropertyObsever* observer);
    void UnRegisterRolePropertyObs(RolePropertyObsever* observer) { std::erase(m_observers, observer); }
    void ClearRolePropertyData() { m_observers.clear(); }

    void RolePropertyUpdata() { Notify(&RolePropertyObsever::UpdataRoleProperty); }
    void HeroPropertyUpdata() { Notify(&RolePropertyObsever::UpdataHeroProperty); }

    /// The local player's skill began to cool down `elapsed` milliseconds ago.
    void CDTimeNotify(int skillId, int elapsed);

private:
    void Notify(void (RolePropertyObsever::*update)());

    std::vector<RolePropertyObsever*> m_observers;
};
