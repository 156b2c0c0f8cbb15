/*
 * Answers a request for a top list by walking the roles of all accounts, keeping those that
 * Qualifies admits for the requested type, sorting them from the highest value down and sending as
 * many as the message holds. The value is a level for the types below kAllCharm and a charm for
 * the rest, which CharmOf works out from friends and marriage on each request.
 */
#include "tools/PracticeServer/Social/RankRules.h"

#include "Network/Protocol/Messages/FriendMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Social/FamilyRules.h"
#include "tools/PracticeServer/Social/FriendRules.h"
#include "tools/PracticeServer/Social/ProposalRules.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace Practice {

namespace {

// The numbers between the named ones count too: 1 to 3 are the jobs, and 5 and 6 are the genders 1
// and 2.
enum RankType : uint8_t { kAllLevels = 0, kLastJob = 3, kAllCharm = 4, kLastGender = 6 };

/// Whether the role belongs on the list, and with what value.
bool Qualifies(const Proto::ROLE_BRIEF_INFO& role, uint8_t type)
{
    if (role.param2 != Proto::ROLE_BRIEF_INFO::kActive)
        return false;
    if (type <= kLastJob)
        return type == kAllLevels || role.job == type;
    // Type 5 gives 5 - 4 = 1 and so admits gender 1. Types above 6 admit nobody, and the player
    // gets an empty list.
    if (type <= kLastGender)
        return type == kAllCharm || role.gender == type - kAllCharm;
    return false;
}

}  // namespace

RankRules::RankRules(PracticeServer& server) : WorldRules(server)
{
    On(&RankRules::OnList);
}

uint32_t RankRules::LevelOf(const Role& role) const
{
    const Player* inWorld = m_world.Find<Player>(role.Guid());
    return inWorld ? static_cast<uint32_t>(inWorld->attributes[RoleAttr::Level]) : role.GetBrief().level;
}

uint32_t RankRules::CharmOf(Role& role) const
{
    const bool wed = !Get<ProposalRules>().BondOf(role, ProposalRules::Bond::kMarriage).empty();
    // A role on three friend lists that is also married has 3 * 10 + 50 = 80.
    return kCharmOfAFriend * static_cast<uint32_t>(Get<FriendRules>().CountFriendsOf(role.Guid())) +
           (wed ? kCharmOfAMarriage : 0);
}

void RankRules::OnList(Player& player, const Proto::ToplistReq& request)
{
    struct Ranked {
        Role* role;
        uint32_t value;
        int64_t experience;  // between equal levels, the one further on goes first
    };
    const bool byLevel = request.listType < kAllCharm;
    std::vector<Ranked> ranked;
    for (Account& account : m_server.GetAccounts().All()) {
        for (Role& role : account.roles) {
            if (!Qualifies(role.GetBrief(), request.listType))
                continue;
            // Zero on the charm lists, so equal charm leaves the stable sort to keep the order of
            // the accounts.
            const int64_t experience = byLevel ? World::PlayerOf(role).GetWealth(RoleExtAttr::Exp) : 0;
            ranked.push_back({&role, byLevel ? LevelOf(role) : CharmOf(role), experience});
        }
    }
    // The operands are compared with "greater", which puts the highest first: level 50 with 900
    // experience goes ahead of level 50 with 200, and both ahead of level 49.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        return std::tie(a.value, a.experience) > std::tie(b.value, b.experience);
    });

    const FamilyRules& families = Get<FamilyRules>();
    auto answer = MakeMessage<Proto::ToplistAck>();
    answer.listType = request.listType;
    answer.param1 = kValidSeconds;
    answer.entryCount = 0;
    for (const auto& [role, value, experience] : ranked) {
        Proto::TOPLIST_INFO* entry = answer.entries.Append(answer.entryCount);
        // The message is full. As the list is sorted already, those cut off are the lowest.
        if (!entry)
            break;
        entry->roleName = role->GetBrief().roleName;
        entry->value = value;
        entry->param1 = role->GetBrief().job;
        entry->param2 = role->GetBrief().gender;
        entry->text1 = families.FamilyNameOf(role->Guid());  // the guild column
        entry->text2 = "";
        entry->text3 = "";
    }
    m_world.Tell(player, answer);
}

}  // namespace Practice
