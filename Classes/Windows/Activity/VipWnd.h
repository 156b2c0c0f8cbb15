// The VIP panel: the player's VIP level and time, the privileges ("actions") eight to a page under a level filter,
// and the level purchase. It shows what the server's lists say, and asks for them again after every purchase.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Network/Protocol/Records/TradeRecords.h"

#include <map>
#include <span>

class VipWnd final : public GameWnd {
public:
    static constexpr int kMaxLevel = 7;
    static constexpr int kPerPage = 8;
    static constexpr int kFilters = 8;

    struct ActionState {
        bool active = false;
        int remaining = -1;  ///< Seconds; -1 for none.
        uint32_t price = 0;
    };
    struct LevelPrice {
        uint32_t cost = 0;
        uint32_t time = 0;  ///< Seconds.
    };

    explicit VipWnd(const std::string& name);
    void CloseM() override;

    // From the server's lists.
    void SetActionStates(std::span<const Proto::VIP_ITEM> items);
    void SetLevelTable(std::span<const Proto::VIP_LEVEL> levels);
    void SetLevel(int level);
    void SetRemainTime(int seconds);
    void UpdateUI();
    void OnLevelExpire();
    /// Whether an answer to a purchase was awaited; each answer uses up one request.
    bool TakePurchaseAnswer();
    /// Counts a purchase that is on its way.
    void OnPurchaseAsked() { ++m_purchasesAsked; }

    uint32_t GetVipLevelCostVal(int level) const;
    uint32_t GetVipLevelTimeVal(int level) const;
    void SetFilterLower(bool lower) { m_filterLower = lower; }

    int GetLevel() const { return m_level; }
    /// Seconds since the last list; -1 before the first.
    int GetSeconds() const { return m_seconds; }

private:
    void UpdateData();
    void UpdateShowData();
    void UpdatePage();
    void UpdateAction();
    void ChooseFilter(int filter);
    void MovePage(int step);
    void OnSecond();
    void LevelTipInit(EventDataD& event);
    void BuyVip_OnLButtonUp();

    int m_level = 0;
    int m_remain = -1;
    int m_seconds = -1;
    std::map<uint16_t, ActionState> m_states;
    std::map<int, LevelPrice> m_levels;
    std::vector<uint16_t> m_allIds;
    std::vector<uint16_t> m_shownIds;
    int m_page = 0;
    int m_lastPage = 0;
    int m_filter = -1;
    bool m_filterLower = false;
    bool m_hasExpiry = false;
    int m_expiry = 0;  ///< Of the action that ends first: its remaining seconds + 1.
    int m_purchasesAsked = 0;
};
