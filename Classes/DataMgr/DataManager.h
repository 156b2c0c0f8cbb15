// The recharge bonus tiers that the payment window shows and applies: from an amount on, a bonus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataManager {
public:
    static DataManager* getInstance();
    /// Destroys the instance; the next getInstance makes a fresh one.
    static void release();

    /// "100,0,5|500,0,20": threshold, an unused field, bonus. An empty text changes nothing; a tier of fewer than
    /// three fields is skipped.
    void parseBonusStr(const std::string& text);
    /// The bonus of the highest threshold that the amount reaches; 0 below the first.
    uint32_t getBonus(uint32_t amount) const;
    bool hasMoneyListCache() const { return !m_thresholds.empty(); }

private:
    static std::unique_ptr<DataManager>& Instance();

    // Each is sorted by itself, as the service lists them in one order.
    std::vector<uint32_t> m_thresholds;
    std::vector<uint32_t> m_bonuses;
};
