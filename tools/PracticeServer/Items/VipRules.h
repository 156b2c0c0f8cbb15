// VIP levels and privileges, paid in ingots. A level lasts thirty days and opens every privilege of its level and
// below; a single privilege is bought for the days of its "Time". Using the travelling warehouse or smith opens that
// service where the player stands. The command "ingots WHO [CHANGE]" gives ingots.
#pragma once

#include "tools/PracticeServer/World/Timer.h"
#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class VipRules final : public WorldRules {
public:
    static constexpr int kMaxLevel = 7;
    static constexpr int kLevelDays = 30;
    static constexpr int kCostPerLevel = 100;

    explicit VipRules(PracticeServer& server);

private:
    struct Vip {
        int level = 0;
        Timer levelTime;
        std::map<uint16_t, Timer> bought;  // privileges bought one by one
    };

    void OnList(Player& player, const Proto::VipItemListReq&);
    void OnLevels(Player& player, const Proto::VipLevelListReq&);
    void OnBuyLevel(Player& player, const Proto::VipLevelBuyReq& request);
    void OnBuyItem(Player& player, const Proto::VipItemBuyReq& request);
    void OnApply(Player& player, const Proto::VipItemApplyReq& request);
    void OnLoad() override;
    void OnKeep() override;

    Vip& VipOf(Player& player);
    /// Takes the price; false when the player cannot pay it.
    bool Pay(Player& player, int64_t price);

    Store::KeptTable& m_keptLevels;
    Store::KeptTable& m_keptPrivileges;
};

}  // namespace Practice
