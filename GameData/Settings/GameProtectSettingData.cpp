/*
 * Describes the protection rows to the XML base class and checks them once loaded. LoadProtection
 * keeps a role's file only if HasSameCandidates accepts it against the default. For the player's
 * setting FillRows follows, so that one row number fits every per-row list.
 */
#include "GameData/Settings/GameProtectSettingData.h"

#include <algorithm>

namespace {

constexpr int kDefaultDelayMs = 5000;
constexpr int kDefaultThreshold = 500;
constexpr int kDefaultPercent = 50;

/// Lenient on purpose: a stricter comparison would reset role files that players already have.
bool IsSameList(const std::vector<int>& a, const std::vector<int>& b)
{
    // Lists of fewer than three entries match on length alone, longer ones on all but the last
    // entry: {1, 2, 3} equals {1, 2, 9} but not {1, 5, 3}. The length test comes first and keeps
    // std::equal within b.
    return a.size() == b.size() && (a.size() < 3 || std::equal(a.begin(), a.end() - 1, b.begin()));
}

template <class T>
void FillUp(std::vector<T>& list, T value)
{
    // Only ever lengthens: 7 entries become 10, while 12 stay 12, and existing values keep their
    // places.
    list.resize(std::max(list.size(), GameProtectSettingData::kRowCount), value);
}

}  // namespace

void GameProtectSettingData::InitClassInfo()
{
    DescribeClass("GameProtectSettingData", "服务器列表", 3);
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");

    Group("ProtectData");
    Member("m_UseHPRate", m_UseHPRate, "false");
    Member("m_Combox0ItemID", m_Combox0ItemID);
    Member("m_Combox1ItemID", m_Combox1ItemID);
    Member("m_Combox2ItemID", m_Combox2ItemID);
    Member("m_Combox3ItemID", m_Combox3ItemID);
    Member("m_Combox4ItemID", m_Combox4ItemID);
    Member("m_Combox5ItemID", m_Combox5ItemID);
    Member("m_Combox6ItemID", m_Combox6ItemID);
    Member("m_Combox7ItemID", m_Combox7ItemID);
    Member("m_Combox8ItemID", m_Combox8ItemID);
    Member("m_Combox9ItemID", m_Combox9ItemID);
    Member("m_HPData", m_HPData);
    Member("m_HPRateData", m_HPRateData);
    Member("m_DelayTime", m_DelayTime);
    Member("m_CheckData", m_CheckData);
    Member("m_SelectDataIndex", m_SelectDataIndex);
}

const std::vector<int>& GameProtectSettingData::Candidates(size_t row) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<int> none;
    const std::vector<int>* lists[kRowCount] = {&m_Combox0ItemID, &m_Combox1ItemID, &m_Combox2ItemID, &m_Combox3ItemID,
                                                &m_Combox4ItemID, &m_Combox5ItemID, &m_Combox6ItemID, &m_Combox7ItemID,
                                                &m_Combox8ItemID, &m_Combox9ItemID};
    return row < kRowCount ? *lists[row] : none;
}

bool GameProtectSettingData::HasSameCandidates(const GameProtectSettingData& other) const
{
    for (size_t row = 0; row < kRowCount; ++row) {
        if (!IsSameList(Candidates(row), other.Candidates(row)))
            return false;
    }
    return true;
}

void GameProtectSettingData::FillRows()
{
    // A row that the file lacks is switched off and points at its first candidate.
    FillUp(m_CheckData, false);
    FillUp(m_DelayTime, kDefaultDelayMs);
    FillUp(m_HPData, kDefaultThreshold);
    FillUp(m_HPRateData, kDefaultPercent);
    FillUp(m_SelectDataIndex, 0);
}
