#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The automatic protection of the player or the hero: each row uses an item when a value falls below a threshold.
class GameProtectSettingData final : public XmlConvBase {
public:
    static constexpr size_t kRowCount = 10;

    GameProtectSettingData() { InitClassInfo(); }
    void InitClassInfo() override;

    /// The item ids that a row offers: m_Combox<row>ItemID. Empty for a row that does not exist.
    const std::vector<int>& Candidates(size_t row) const;
    /// Whether a role's file still fits the default that it was made from.
    bool HasSameCandidates(const GameProtectSettingData& other) const;
    /// Lengthens every per-row list to kRowCount entries.
    void FillRows();

    bool m_UseHPRate = false;  // thresholds are percentages, not absolute values
    std::vector<int> m_Combox0ItemID;
    std::vector<int> m_Combox1ItemID;
    std::vector<int> m_Combox2ItemID;
    std::vector<int> m_Combox3ItemID;
    std::vector<int> m_Combox4ItemID;
    std::vector<int> m_Combox5ItemID;
    std::vector<int> m_Combox6ItemID;
    std::vector<int> m_Combox7ItemID;
    std::vector<int> m_Combox8ItemID;
    std::vector<int> m_Combox9ItemID;
    std::vector<int> m_HPData;           // per row, the absolute threshold
    std::vector<int> m_HPRateData;       // per row, the percentage threshold
    std::vector<int> m_DelayTime;        // per row, the interval in milliseconds
    std::vector<bool> m_CheckData;       // per row, whether it is on
    std::vector<int> m_SelectDataIndex;  // per row, the chosen one of its candidates
};
