// Achievements and campaigns. An achievement is earned by reaching its TriggerLevel or by killing the monster of its
// Trigger1, and claimed once for its experience and gold. The campaigns are a fixed set placed around the present
// time: one running, one about to start, one later today and one over. What each role has earned and how often it has
// joined each campaign last in the world's file.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class ActivityRules final : public WorldRules {
public:
    /// As GLORY_STATE has them.
    enum GloryState : uint8_t { kNotFinished = 1, kFinished = 2, kClaimed = 3 };

    explicit ActivityRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;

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

    Store::KeptTable& m_keptGlories;
    Store::KeptTable& m_keptJoins;
};

}  // namespace Practice
