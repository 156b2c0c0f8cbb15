// Asking another player to be one's master, and proposing marriage. The elder offers both; the player names the
// other, who is asked in a yes-or-no form whose text comes back with the answer. Both hear how it ended. Masters and
// spouses last in the world's file; a question not yet answered lasts while the server runs.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct SubmitForm;
}

namespace Practice {

class ProposalRules final : public WorldRules {
public:
    enum class Bond { kMaster, kMarriage };

    explicit ProposalRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;

    /// The GBK name of the player's master or spouse; empty for none.
    std::string BondOf(const Player& player, Bond bond) const { return BondOf(*player.role, bond); }
    /// The same, also for a role that is not in the world.
    std::string BondOf(Role& role, Bond bond) const;

private:
    void OnAsk(Player& player, const Proto::SubmitForm& form, Bond bond);
    void OnAnswer(Player& player, const Proto::SubmitForm& form);
    Player* Online(std::string_view name) const;

    Store::KeptTable& m_kept;
};

}  // namespace Practice
