// The player's achievements (glories on the wire): the state of each, and how many are finished, by type and in all.
// The states arrive whole on request and one by one as they change; the achievement window shows them.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/QuestRecords.h"

#include <map>
#include <utility>

namespace Proto {
struct GloryFinishNtf;
struct GloryStateAck;
}  // namespace Proto

class CAchieveDataMgr : public T_Singleton<CAchieveDataMgr> {
public:
    /// A state other than kNotFinished counts as finished.
    enum State : int { kNotHeld = 0, kNotFinished = 1, kFinished = 2, kClaimed = 3 };
    /// Finished and total.
    using Counts = std::pair<int, int>;

    ~CAchieveDataMgr() override = default;

    virtual void OnRecv_GloryFinishNtf(const Proto::GloryFinishNtf& message);
    virtual void OnRecv_GloryStateAck(const Proto::GloryStateAck& message);

    static void AchieveStateQueryReq();
    static void AchieveAwardGetReq(uint16_t achieveId);

    int GetStateByAchieveID(int achieveId) const;
    /// Null for a type that has no achievement.
    const Counts* GetFinishStaticByAchieveTypeID(int type) const;
    Counts GetAllFinishStatic() const { return {m_nFinishCount, m_nTotalCount}; }
    const std::map<int, Proto::GLORY_STATE>& GetAchieveMap() const { return m_AchieveMap; }
    void ClearData();

private:
    void CountFinished(int type);
    static void ShowFinishNotice(uint16_t achieveId, const char* name);

    std::map<int, Proto::GLORY_STATE> m_AchieveMap;
    std::map<int, Counts> m_TypeStatMap;
    int m_nFinishCount = 0;
    int m_nTotalCount = 0;
};
