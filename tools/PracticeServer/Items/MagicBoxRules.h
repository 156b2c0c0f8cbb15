// The two lucky boxes, whose wheels the village's fortune teller offers; the command "magicbox WHO gods|lucky" opens
// one too. Each spin the server picks a prize among the slots not yet won, which the player then takes. "Next lap"
// fills the ring again. What each role has won of its lap, and a prize that it has yet to take, last in the world's
// file.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <optional>

namespace Practice {

class MagicBoxRules final : public WorldRules {
public:
    explicit MagicBoxRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;

private:
    /// The values of the form's one byte.
    enum Action : uint8_t { kSpin = 1, kNextLap = 2, kTake = 3 };

    struct Box {
        std::vector<int> taken;    // slots 1 to 8 that are won
        std::optional<int> prize;  // chosen, not yet taken
    };
    struct Boxes {
        std::map<std::string, Box> byForm;  // GBK form name
    };

    void OnForm(Player& player, const Proto::SubmitForm& form);
    void Open(Player& player, const std::string& formName);
    /// Lines of the description: prizes, the taken slots ending in the chosen one, spin, move the prize.
    void Describe(Player& player, const std::string& formName, const Box& box, bool spin);

    Store::KeptTable& m_kept;
};

}  // namespace Practice
