// Achievements and campaigns. An achievement is earned by reaching its TriggerLevel or by killing the monster of its
// Trigger1, and claimed once for its experience and gold. The campaigns are a fixed set placed around the time that the
// world's first server started: one running, one about to start, one later today and one over; each runs, then ends,
// as the clock reaches its times. Those times, what each role has earned and how often it has joined each campaign
// last in the world's file, so that a server started again on it holds the same runs and who joined them.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <ctime>
#include <map>

namespace Practice {

struct CampaignPlan;

class ActivityRules final : public WorldRules {
public:
    /// As GLORY_STATE has them.
    enum GloryState : uint8_t { kNotFinished = 1, kFinished = 2, kClaimed = 3 };

    explicit ActivityRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;
    void OnTick(uint32_t now) override;

private:
    void OnGloryQuery(Player& player, const Proto::GloryStateQuery&);
    void OnGloryAward(Player& player, const Proto::GloryAwardGet& request);
    void OnLevelChanged(Avatar& avatar);
    void OnKilled(Player& player, const Monster& monster);
    void Finish(Player& player, uint16_t achieveId);

    void OnCampaignList(Player& player, const Proto::CampaignListReq&) { SendCampaigns(player); }
    void OnCampaignDetail(Player& player, const Proto::CampaignDetailReq& request);
    void OnCampaignJoin(Player& player, const Proto::CampaignJoinNtf& request);
    void SendCampaigns(Player& player);
    /// Its start and end on the wall clock, in seconds.
    std::pair<std::time_t, std::time_t> TimesOf(const CampaignPlan& plan) const;
    uint8_t StateNow(const CampaignPlan& plan) const;

    std::time_t m_opened;                      // what the campaigns' times count from
    std::map<uint32_t, uint8_t> m_toldStates;  // campaign -> the state that the players were last told

    Store::KeptTable& m_keptGlories;
    Store::KeptTable& m_keptJoins;
    Store::KeptTable& m_keptCounters;
};

}  // namespace Practice
