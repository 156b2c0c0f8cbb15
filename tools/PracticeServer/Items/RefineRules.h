// The smith's workbenches: refining with stones and gold up to a cap, the fine refine with a luck stone, identifying
// equipment, changing and moving a refine, and the mount's identification and restoration. Each form names package
// sites; a site that does not hold the right kind of the player's own item refuses the whole request, and a refusal
// takes nothing.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <array>
#include <deque>
#include <initializer_list>

namespace DATA {
struct Item;
}

namespace Proto {
struct SubmitForm;
}

namespace Practice {

struct Item;

class RefineRules final : public WorldRules {
public:
    /// One level that an equipment can rise from; the chance is in hundredths of a percent. The client's scripts
    /// show the same numbers.
    struct Step {
        int stones;
        int gold;
        int chance;
    };
    static constexpr int kTopLevel = 12;
    static constexpr std::array<Step, kTopLevel> kSteps = {{
        {1, 100, 10000},
        {1, 200, 9000},
        {2, 400, 8000},
        {2, 700, 7000},
        {3, 1000, 6000},
        {3, 1500, 5000},
        {4, 2000, 4500},
        {4, 3000, 4000},
        {5, 4000, 3500},
        {6, 5000, 3000},
        {7, 7000, 2500},
        {8, 9000, 2000},
    }};
    static constexpr std::array<Step, kTopLevel> kFineSteps = {{
        {2, 80, 10000},
        {2, 160, 9000},
        {3, 320, 8000},
        {3, 560, 7000},
        {4, 800, 6000},
        {4, 1200, 5000},
        {5, 1600, 4500},
        {5, 2400, 4000},
        {6, 3200, 3500},
        {7, 4000, 3000},
        {8, 5600, 2500},
        {9, 7200, 2000},
    }};
    static constexpr int kLuckBonus = 1500;
    static constexpr int kIdentifyGold = 300;
    static constexpr int kTransferGold = 2000;
    static constexpr int kChangeGold = 1000;
    static constexpr int kMountIdentifyGold = 500;
    static constexpr int kMountRestoreGold = 800;
    /// Up to this level a failure costs only the stones and the gold; above it, a level too.
    static constexpr int kSafeLevel = 6;
    static constexpr int kDistance = 8;

    /// The refine types that an equipment of that sub-type takes.
    static std::vector<int> TypesFor(int subType);
    /// Adds what the refine of a worn equipment gives: each level adds one to the highest of each of its attacks
    /// (Might) or defences (Guard), to all of that kind when it has none, or ten health (Vigour). The tips say the
    /// same.
    static void AddGain(Attributes& sum, const Item& item, const DATA::Item& data);
    /// The grade that a refine level needs of a material: 0 up to level 3, then one more every three levels, to 3.
    static int NeededGrade(int level);

    explicit RefineRules(PracticeServer& server);

private:
    enum class Kind { kEquipment, kStones, kLuckStone, kScroll, kTransferStone, kEssence, kMount, kMountScroll, kPill };

    /// The player's own item in the package at the site that a parameter names, of whatever kind.
    static const Item* Carried(const Player& player, const Proto::SubmitForm& form, size_t param);
    /// The first of the items at the sites that the parameters name whose template has left the content.
    static const Item* UnknownAmong(const Player& player, const Proto::SubmitForm& form,
                                    std::initializer_list<size_t> params);
    /// The player's own item at the site that a parameter names, if it is of that kind.
    const Item* ItemAt(const Player& player, const Proto::SubmitForm& form, size_t param, Kind kind) const;
    /// Whether the player stands by the smith.
    bool AtTheSmith(const Player& player) const;
    bool Pay(Player& player, int64_t gold);
    /// True for a success; `chance` is in hundredths of a percent. The command "refineluck" decides the next ones.
    bool Roll(int chance);
    void Identify(Item& item);

    void OnRefine(Player& player, const Proto::SubmitForm& form, bool fine);
    void OnIdentify(Player& player, const Proto::SubmitForm& form);
    void OnChange(Player& player, const Proto::SubmitForm& form);
    void OnTransfer(Player& player, const Proto::SubmitForm& form);
    void OnMountIdentify(Player& player, const Proto::SubmitForm& form);
    void OnMountRestore(Player& player, const Proto::SubmitForm& form);
    void Answer(Player& player, std::string_view form, std::string_view result);

    std::deque<bool> m_forced;
    std::mt19937 m_random{20};
};

}  // namespace Practice
