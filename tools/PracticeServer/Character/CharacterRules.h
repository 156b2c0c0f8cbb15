// The character panel's requests: spending attribute points, choosing the title shown, and looking at what a player
// wears. A new role has a few points to spend, and each level gained brings more; the command "title WHO KEY" gives a
// title.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class CharacterRules final : public WorldRules {
public:
    static constexpr int kStarterPoints = 5;
    static constexpr int kPointsPerLevel = 2;
    static constexpr int kPointLines = 7;
    static constexpr const char* kTooManyPoints = "You do not have that many points.";
    static constexpr const char* kNotOwned = "You have not won that title.";

    explicit CharacterRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnResume(Role& role) override { SendTitles(role); }
    void OnLoad() override;
    void OnKeep() override;

    /// False when the table has no such title; true when it was given now or before.
    bool GiveTitle(Player& player, uint16_t id);

private:
    void OnAddPoints(Player& player, const Proto::RoleAddPointEx& request);
    void OnApplyTitle(Player& player, const Proto::TitleApply& request);
    void OnQueryById(Player& player, const Proto::PlayerQueryEx& request);
    void OnQueryByName(Player& player, const Proto::PlayerQuery& request);
    void OnLevelChanged(Avatar& avatar);
    void Describe(Player& asking, const Avatar& shown);
    void SendTitles(Role& role);

    Store::KeptTable& m_keptPoints;
    Store::KeptTable& m_keptTitles;
};

}  // namespace Practice
