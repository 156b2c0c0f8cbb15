// Keeps each role's quick bar and hot keys. A new role finds potions on its bar, and each skill that it learns.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class QuickBarRules final : public WorldRules {
public:
    explicit QuickBarRules(PracticeServer& server);

    void OnEnter(Role& role) override { SendAll(role); }
    void OnResume(Role& role) override { SendAll(role); }
    void OnLoad() override;
    void OnKeep() override;

private:
    void OnSetSlot(Role& role, const Proto::QuickBarSet& request);
    void OnSetHotKeys(Role& role, const Proto::ShortcutSet& request);
    void OfferSkill(Avatar& avatar, uint16_t skillId);
    void SendAll(Role& role);

    Store::KeptTable& m_keptBars;
    Store::KeptTable& m_keptSlots;
};

}  // namespace Practice
