#include "tools/PracticeServer/Social/RankRules.h"

#include "Network/Protocol/Messages/FriendMessages.h"
#include "tools/PracticeServer/Accounts.h"

#include <algorithm>
#include <vector>

namespace Practice {

namespace {

enum RankType : uint8_t { kAllLevels = 0, kLastJob = 3, kAllCharm = 4, kLastGender = 6 };

/// Whether the role belongs on the list, and with what value.
bool Qualifies(const Proto::ROLE_BRIEF_INFO& role, uint8_t type)
{
    if (role.param2 != Proto::ROLE_BRIEF_INFO::kActive)
        return false;
    if (type <= kLastJob)
        return type == kAllLevels || role.job == type;
    if (type <= kLastGender)
        return type == kAllCharm || role.gender == type - kAllCharm;
    return false;
}

}  // namespace

RankRules::RankRules(PracticeServer& server) : WorldRules(server)
{
    On(&RankRules::OnList);
}

void RankRules::OnList(Player& player, const Proto::ToplistReq& request)
{
    std::vector<const Role*> roles;
    for (const Account& account : m_server.GetAccounts().All()) {
        for (const Role& role : account.roles) {
            if (Qualifies(role.brief, request.listType))
                roles.push_back(&role);
        }
    }
    // The living level of a role in the world wins over the one that its list shows.
    const auto level = [this](const Role* role) -> uint32_t {
        const Player* inWorld = m_world.Find<Player>(role->Guid());
        return inWorld ? static_cast<uint32_t>(inWorld->attributes[RoleAttr::Level]) : role->brief.level;
    };
    std::ranges::stable_sort(roles, [&](const Role* a, const Role* b) { return level(a) > level(b); });

    auto answer = MakeMessage<Proto::ToplistAck>();
    answer.listType = request.listType;
    answer.param1 = kValidSeconds;
    answer.entryCount = 0;
    for (const Role* role : roles) {
        Proto::TOPLIST_INFO* entry = answer.entries.Append(answer.entryCount);
        if (!entry)
            break;
        entry->roleName = role->brief.roleName;
        entry->value = level(role);
        entry->param1 = role->brief.job;
        entry->param2 = role->brief.gender;
        entry->text1 = "";
        entry->text2 = "";
        entry->text3 = "";
    }
    m_world.Tell(player, answer);
}

}  // namespace Practice
