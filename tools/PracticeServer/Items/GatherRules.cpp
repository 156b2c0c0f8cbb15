/*
 * Lets a player gather an item over a few seconds, starting from a talk option. `Begin` notes the
 * player's place, starts a timer and shows the progress bar; `OnTick` then either breaks the
 * gathering off or, once the timer is over, gives the item. A gathering lives both in the role's
 * state and in `m_gathering`, so `Begin` fills both and `Stop` clears both.
 */
#include "tools/PracticeServer/Items/GatherRules.h"

#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

constexpr char kHarvest[] = "morning_dew";

/// Where the player knelt down; no map while it is not gathering.
struct Gathering {
    Place place;
    Timer time;
};

}  // namespace

GatherRules::GatherRules(PracticeServer& server) : WorldRules(server)
{
    Get<TalkRules>().AddOption("ranger", "dew", "Gather morning dew",
                               [this](Player& player, const Entity&) { Begin(player); });
}

void GatherRules::Begin(Player& player)
{
    // The map doubles as the mark of a running gathering. Choosing the option again then changes
    // nothing, so the timer does not start over.
    if (std::as_const(*player.role).State<Gathering>().place.map)
        return;
    Gathering& gathering = player.role->State<Gathering>();
    gathering = {PlaceOf(player), {}};
    m_gathering[player.role->account.userId] = player.role;
    gathering.time.Start(kGatherMs);

    auto bar = MakeMessage<Proto::ProgressStartNtf>();
    bar.roleId = player.guid;
    bar.text = Gbk("Gathering morning dew");
    bar.duration = kGatherMs;
    m_world.Tell(player, bar);
}

void GatherRules::End(Player& player)
{
    Stop(*player.role);
    auto bar = MakeMessage<Proto::ProgressCancelNtf>();
    bar.roleId = player.guid;
    m_world.Tell(player, bar);
}

void GatherRules::OnTick(uint32_t)
{
    // A snapshot, since the end of a gathering leaves the list.
    std::vector<Role*> gatherers;
    gatherers.reserve(m_gathering.size());
    for (const auto& [userId, role] : m_gathering)
        gatherers.push_back(role);
    for (Role* role : gatherers) {
        Player& player = World::PlayerOf(*role);
        // This refers to the role's state, which `End` resets, so nothing may be read from it
        // after either call of `End` below.
        const Gathering& gathering = std::as_const(*role).State<Gathering>();
        // Tested before the timer: a player that moved or died in the very tick in which the time
        // ran out gets nothing.
        if (player.map != gathering.place.map || player.cell != gathering.place.cell || !player.IsAlive()) {
            End(player);
            m_world.TellError(player, "The dew runs off the leaves: you stopped gathering.");
            continue;
        }
        if (!gathering.time.IsOver())
            continue;
        // Ends the gathering before the item is given, so a full package does not leave it running
        // to try again at each tick.
        End(player);
        const DATA::Item* dew = FindRowByKey<DATA::ItemConfig>(kHarvest);
        if (dew && Get<ItemRules>().Give(player, dew->id))
            Get<ChatRules>().TellSystemLine(player, "You gather " + ItemRules::NameOf(dew->id, 1) + ".");
        else
            m_world.TellError(player, ItemRules::kPackageFull);
    }
}

void GatherRules::OnLeave(Role& role)
{
    // Drops the role's pointer from `m_gathering`, which the tick would otherwise go on using.
    // Unlike `End` it sends no message.
    Stop(role);
}

void GatherRules::Stop(Role& role)
{
    // `OnLeave` comes here for roles that gather nothing too; their state is then left untouched
    // and the erase finds no entry.
    if (std::as_const(role).State<Gathering>().place.map)
        role.State<Gathering>() = {};
    m_gathering.erase(role.account.userId);
}

}  // namespace Practice
