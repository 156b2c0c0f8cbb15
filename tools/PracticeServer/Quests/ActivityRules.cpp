/*
 * Grants achievements for levels and kills, pays out their rewards, and runs a fixed table of
 * campaigns whose states follow from the clock. Each role's progress sits in one Honours state:
 * the handlers read it through a const view and take the changing one only when something really
 * changes, which is what makes OnKeep write that role again. Events from the attribute and combat
 * rules lead to Finish, and a later request from the player claims the reward. Campaign states are
 * never stored: they are computed from m_opened, which OnLoad must restore before the first tick
 * or list if a world is to keep its schedule.
 */
#include "tools/PracticeServer/Quests/ActivityRules.h"

#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/AchievementConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Platform/Engine/Clock.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <array>
#include <ctime>
#include <map>
#include <utility>

namespace Practice {

// Outside the unnamed namespace because the header declares it and names it in the signatures of
// TimesOf and StateNow.
struct CampaignPlan {
    uint32_t id;
    const char* name;
    // Negative for a campaign that began before the world was opened.
    int startMinutes;  // from the server's start
    int lengthMinutes;
    // Both bounds are included: a role of exactly either level may join.
    uint32_t lowestLevel, highestLevel;
    uint8_t mostTimes;  // 0 for no limit
    const char* host;
    const char* description;
    const char* award;
};

namespace {

constexpr int kMinute = 60;
constexpr int64_t kMillisecondsASecond = 1000;
constexpr char kCampaignsOpened[] = "campaigns_opened";

// Sent to the client as plain numbers in the campaign list, so the values are part of the
// protocol.
enum CampaignState : uint8_t { kWaiting = 1, kRunning = 2, kEnded = 3 };

// In minutes from the opening of the world, the first runs from -30 to 90, the second from 3 to
// 63, the third from 240 to 360, and the fourth from -300 to -240. A new world thus has one
// running, two waiting and one already over. Ids must stay unique and keep their meaning, since
// the joins in the world's file are stored under them.
constexpr CampaignPlan kCampaigns[] = {
    {1, "Slime Roundup", -30, 120, 1, 99, 3, "Mira",
     "The slimes have crept into the village.\\nClear the fields around the well.", "Experience and a healing potion."},
    {2, "Treant Hunt", 3, 60, 5, 99, 1, "Captain Hale", "The Old Treant walks the forest again.", "Gold and iron ore."},
    {3, "Harvest Fair", 240, 120, 1, 99, 0, "Mira", "Stalls, games and music on the village green.",
     "Whatever you win."},
    {4, "Dawn Patrol", -300, 60, 1, 99, 1, "Captain Hale", "Walk the walls before sunrise.", "Experience."},
};

// Whole seconds, the fraction dropped. m_opened is taken from here and compared with it again
// after a restart, so both must count from the same origin.
std::time_t Now()
{
    return static_cast<std::time_t>(Engine::Clock::Milliseconds() / kMillisecondsASecond);
}

/// What one role has earned and joined.
struct Honours {
    std::map<uint16_t, uint8_t> glories;  // achievement -> GloryState; missing is kNotFinished
    std::map<uint32_t, uint8_t> joined;   // campaign -> times
};

/// To read; it marks nothing, as a kill or a level that earns no honour changes none.
const Honours& HonoursOf(const Player& player)
{
    // The role is reached through a pointer, so a const player does not make it const. Without
    // as_const the changing overload of State would be chosen, and a mere look would count as a
    // change.
    return std::as_const(*player.role).State<Honours>();
}

/// To change: the keep puts the role's honours again.
Honours& ChangeHonours(Player& player)
{
    return player.role->State<Honours>();
}

// An achievement without an entry is not finished, so nothing is stored for a role until it earns
// something.
uint8_t StateOf(const Player& player, uint16_t achieveId)
{
    const auto& glories = HonoursOf(player).glories;
    const auto found = glories.find(achieveId);
    return found == glories.end() ? uint8_t{ActivityRules::kNotFinished} : found->second;
}

// In the server's local time zone. The format gives 19 characters for a four-digit year, which
// fits the 32 with its terminator.
std::string TimeText(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return text.data();
}

// Null for an unknown id, which callers must expect since ids come from requests. The result
// points into the constant table and stays valid.
const CampaignPlan* FindCampaign(uint32_t id)
{
    for (const CampaignPlan& plan : kCampaigns) {
        if (plan.id == id)
            return &plan;
    }
    return nullptr;
}

}  // namespace

// The opening time starts as the present moment, which holds for a new world; OnLoad replaces it
// when the file has an earlier one.
ActivityRules::ActivityRules(PracticeServer& server)
    : WorldRules(server), m_opened(Now()),
      m_keptGlories(
          server.GetStore().Keep("achievements", {"role", "achievement"}, {"state"}, Store::Rows::OfRole("role"))),
      m_keptJoins(
          server.GetStore().Keep("campaign_joins", {"role", "campaign"}, {"times"}, Store::Rows::OfRole("role"))),
      m_keptCounters(server.GetStore().Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn()))
{
    On(&ActivityRules::OnGloryQuery);
    On(&ActivityRules::OnGloryAward);
    On(&ActivityRules::OnCampaignList);
    On(&ActivityRules::OnCampaignDetail);
    On(&ActivityRules::OnCampaignJoin);
    // Both features must already be in the server's list of rules at this point, so this one has
    // to be added after them.
    Get<AttributeRules>().onLevelChanged.Add(std::bind_front(&ActivityRules::OnLevelChanged, this));
    Get<CombatRules>().onKilled.Add(std::bind_front(&ActivityRules::OnKilled, this));
}

void ActivityRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    for (const Store::Row& row : m_keptGlories.Load()) {
        Store::RowReader read(m_keptGlories, row);
        // Rows whose role is not found are passed over.
        if (Role* role = accounts.FindRole(read.As<uint64_t>())) {
            // The reader hands out columns in order, so the key is read in a statement of its own.
            // In a single assignment the right side is evaluated first, and the state would be
            // read from the achievement's column.
            const auto achievement = read.As<uint16_t>();
            role->State<Honours>().glories[achievement] = read.As<uint8_t>();
        }
    }
    for (const Store::Row& row : m_keptJoins.Load()) {
        Store::RowReader read(m_keptJoins, row);
        if (Role* role = accounts.FindRole(read.As<uint64_t>())) {
            // Read ahead of the count for the same reason as the achievement above.
            const auto campaign = read.As<uint32_t>();
            role->State<Honours>().joined[campaign] = read.As<uint8_t>();
        }
    }
    for (const Store::Row& row : m_keptCounters.Load()) {
        Store::RowReader read(m_keptCounters, row);
        // The table is keyed by name, and rows with other names are ignored. With no such row, the
        // time set at construction stands.
        if (read.Text() == kCampaignsOpened)
            m_opened = read.Time<std::chrono::seconds>();
    }
}

void ActivityRules::OnKeep()
{
    // Put at every keep, whether or not a role changed. Were it missing from the file, the next
    // start would count all campaigns from its own time and move their runs.
    m_keptCounters.Put({std::string(kCampaignsOpened)}, {static_cast<int64_t>(m_opened)});
    for (const Role* role : m_server.GetAccounts().Changed<Honours>()) {
        const Honours& honours = role->State<Honours>();
        const auto guid = static_cast<int64_t>(role->Guid());
        // A role's rows are put whole, not as differences: both tables are restated for its guid
        // before the loops put what the maps now hold.
        m_keptGlories.Restate(guid);
        m_keptJoins.Restate(guid);
        for (const auto& [achievement, state] : honours.glories)
            m_keptGlories.Put({guid, int64_t{achievement}}, {int64_t{state}});
        for (const auto& [campaign, times] : honours.joined) {
            if (times > 0)
                m_keptJoins.Put({guid, int64_t{campaign}}, {int64_t{times}});
        }
    }
}

void ActivityRules::OnGloryQuery(Player& player, const Proto::GloryStateQuery&)
{
    auto answer = MakeMessage<Proto::GloryStateAck>();
    for (const DATA::Achievement* achievement : AllRows<DATA::AchievementConfig>()) {
        const auto id = static_cast<uint16_t>(achievement->id);
        // Only achievements marked open are listed. When the message takes no more entries the
        // loop ends, and those already in it are sent.
        if (achievement->gloryOpen != 0 && !answer.glories.Append(answer.gloryCount, {id, StateOf(player, id)}))
            break;
    }
    m_world.Tell(player, answer);
}

void ActivityRules::OnLevelChanged(Avatar& avatar)
{
    if (avatar.owner != &avatar)
        return;  // a hero's level earns nothing
    Player& player = *avatar.owner;
    for (const DATA::Achievement* achievement : AllRows<DATA::AchievementConfig>()) {
        // At or above, not equal, so a jump over several levels misses nothing: going from 4 to 10
        // finishes triggers 5 and 10 alike. Those finished before are sorted out in Finish. A
        // trigger of 0 means that the level earns nothing here.
        if (achievement->triggerLevel != 0 && player.attributes[RoleAttr::Level] >= achievement->triggerLevel)
            Finish(player, static_cast<uint16_t>(achievement->id));
    }
}

void ActivityRules::OnKilled(Player& player, const Monster& monster)
{
    for (const DATA::Achievement* achievement : AllRows<DATA::AchievementConfig>()) {
        // The test for 0 keeps achievements without a monster from matching one whose template id
        // is 0.
        if (achievement->trigger1 != 0 && achievement->trigger1 == monster.templateId)
            Finish(player, static_cast<uint16_t>(achievement->id));
    }
}

// The one way from not finished to finished. It may be called again for the same achievement, as
// each level and kill does: a finished or claimed one returns before the state is touched, so the
// player is told once and a claimed reward never becomes claimable again.
void ActivityRules::Finish(Player& player, uint16_t achieveId)
{
    if (StateOf(player, achieveId) != kNotFinished)
        return;
    ChangeHonours(player).glories[achieveId] = kFinished;
    auto notice = MakeMessage<Proto::GloryFinishNtf>();
    notice.glory = {achieveId, kFinished};
    m_world.Tell(player, notice);
}

void ActivityRules::OnGloryAward(Player& player, const Proto::GloryAwardGet& request)
{
    const DATA::Achievement* achievement = FindRow<DATA::AchievementConfig>(uint32_t{request.gloryId});
    // Covers an unknown id, one not yet earned and one already claimed, all with the same line.
    if (!achievement || StateOf(player, request.gloryId) != kFinished)
        return Get<ChatRules>().TellSystemLine(player, "There is no reward to claim.");
    if (player.attributes[RoleAttr::Level] < achievement->awardLevel)
        return Get<ChatRules>().TellSystemLine(player, "Your level is too low for this reward.");
    const std::pair<const char*, int> awards[] = {{achievement->itemAward1, achievement->itemAward1Num},
                                                  {achievement->itemAward2, achievement->itemAward2Num},
                                                  {achievement->itemAward3, achievement->itemAward3Num},
                                                  {achievement->itemAward4, achievement->itemAward4Num}};
    const uint8_t bound[] = {achievement->bind1, achievement->bind2, achievement->bind3, achievement->bind4};
    std::vector<std::pair<uint16_t, int>> pieces;
    std::vector<bool> piecesBound;
    // Slots that name no known item or have no positive count are skipped, so positions in pieces
    // differ from slots. The bound flags are therefore gathered alongside: with only slots 1 and 3
    // filled, pieces[1] is slot 3 and piecesBound[1] comes from bind3.
    for (size_t k = 0; k < std::size(awards); ++k) {
        const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(awards[k].first);
        if (item && awards[k].second > 0) {
            pieces.emplace_back(item->id, awards[k].second);
            piecesBound.push_back(bound[k] != 0);
        }
    }
    // Claimed, a reward cannot be claimed again: it waits until the package has room for all of it.
    if (!ItemRules::CanGiveAll(player, pieces))
        return Get<ChatRules>().TellSystemLine(player, ItemRules::kPackageFull);

    // From here on nothing returns early, so every check that can refuse the claim belongs above
    // this line.
    ChangeHonours(player).glories[request.gloryId] = kClaimed;
    Get<AttributeRules>().GiveExperience(player, achievement->expAward);
    Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, achievement->goldAward);
    Get<AttributeRules>().AddWealth(player, RoleExtAttr::BoundGold, achievement->bindGoldAward);
    // The chat says what the reward brought, as it does for a quest's.
    std::vector<std::string> received;
    if (achievement->expAward > 0)
        received.push_back(std::to_string(achievement->expAward) + " experience");
    if (achievement->goldAward > 0)
        received.push_back(std::to_string(achievement->goldAward) + " gold");
    if (achievement->bindGoldAward > 0)
        received.push_back(std::to_string(achievement->bindGoldAward) + " bound gold");
    for (size_t k = 0; k < pieces.size(); ++k) {
        // Only what was really given is named in the chat line.
        if (Get<ItemRules>().Give(player, pieces[k].first, pieces[k].second, piecesBound[k]))
            received.push_back(ItemRules::NameOf(pieces[k].first, pieces[k].second));
    }
    if (!received.empty())
        Get<ChatRules>().TellSystemLine(player, "You receive " + ChatRules::Listed(received) + ".");
    auto notice = MakeMessage<Proto::GloryFinishNtf>();
    // The same message as for earning it, now with the claimed state.
    notice.glory = {request.gloryId, kClaimed};
    m_world.Tell(player, notice);
}

void ActivityRules::OnTick(uint32_t)
{
    // An open activity window shows the states of the moment it was given: a campaign that begins asks it to look
    // again, as the game's own notice does, and one that ends is sent to everyone anew.
    for (const CampaignPlan& plan : kCampaigns) {
        const uint8_t state = StateNow(plan);
        // The first tick only records each state and tells nobody. After that, exchange stores the
        // new state and returns the old one, so each change is told once: the second campaign is
        // recorded as waiting, and 180 seconds after the opening it turns to running and the
        // notice goes out.
        const auto [told, first] = m_toldStates.try_emplace(plan.id, state);
        if (first || std::exchange(told->second, state) == state)
            continue;
        for (Role* role : m_server.GetPlayers()) {
            Player& player = World::PlayerOf(*role);
            if (state == kRunning) {
                auto notice = MakeMessage<Proto::CampaignRunNtf>();
                notice.param1 = plan.id;
                m_world.Tell(player, notice);
            } else {
                SendCampaigns(player);
            }
        }
    }
}

// For the second campaign the start is m_opened + 180 and the end m_opened + 180 + 3600.
std::pair<std::time_t, std::time_t> ActivityRules::TimesOf(const CampaignPlan& plan) const
{
    const std::time_t start = m_opened + plan.startMinutes * kMinute;
    return {start, start + plan.lengthMinutes * kMinute};
}

uint8_t ActivityRules::StateNow(const CampaignPlan& plan) const
{
    const auto [start, end] = TimesOf(plan);
    const std::time_t now = Now();
    // The start belongs to the run and the end does not: in the very second of its end a campaign
    // is over.
    return now < start ? kWaiting : now < end ? kRunning : kEnded;
}

void ActivityRules::SendCampaigns(Player& player)
{
    const std::time_t now = Now();
    const Honours& honours = HonoursOf(player);
    auto answer = MakeMessage<Proto::CampaignListAck>();
    answer->param1 = static_cast<uint32_t>(now);
    for (const CampaignPlan& plan : kCampaigns) {
        Proto::CAMPAIGN_INFO info{};
        info.param1 = plan.id;
        info.text1 = plan.name;
        const auto [start, end] = TimesOf(plan);
        info.text2 = TimeText(start);
        info.text3 = TimeText(end);
        info.param3 = plan.lowestLevel;
        info.param4 = plan.highestLevel;
        const auto joined = honours.joined.find(plan.id);
        // A campaign never joined has no entry and is shown as 0 times.
        info.param5 = joined == honours.joined.end() ? 0 : joined->second;
        info.param6 = plan.mostTimes;
        info.param7 = StateNow(plan);
        answer->campaigns.Append(answer->campaignCount, info);
    }
    m_world.Tell(player, *answer);
}

void ActivityRules::OnCampaignDetail(Player& player, const Proto::CampaignDetailReq& request)
{
    const CampaignPlan* plan = FindCampaign(request.campaignId);
    // An unknown id gets no answer.
    if (!plan)
        return;
    auto answer = MakeMessage<Proto::CampaignDetailAck>();
    answer.campaignId = plan->id;
    answer.text1 = plan->host;
    answer.text2 = plan->description;
    answer.text3 = plan->award;
    m_world.Tell(player, answer);
}

void ActivityRules::OnCampaignJoin(Player& player, const Proto::CampaignJoinNtf& request)
{
    const CampaignPlan* plan = FindCampaign(request.campaignId);
    const auto level = static_cast<uint32_t>(player.attributes[RoleAttr::Level]);
    const auto& times = HonoursOf(player).joined;
    const auto found = times.find(request.campaignId);
    const uint8_t joined = found == times.end() ? 0 : found->second;
    // The null check must come first, since the rest reads the plan. With a limit of 3, a role
    // that has joined twice passes and comes to 3, and its next try is refused.
    const bool open = plan && StateNow(*plan) == kRunning && plan->lowestLevel <= level &&
                      level <= plan->highestLevel && (plan->mostTimes == 0 || joined < plan->mostTimes);
    if (!open)
        return Get<ChatRules>().TellSystemLine(player, "This activity cannot be joined now.");
    // A missing entry starts at 0, so a first join makes it 1.
    ++ChangeHonours(player).joined[request.campaignId];
    Get<ChatRules>().TellSystemLine(player, std::string("You have joined ") + plan->name + ".");
    // The list is sent again so that the client has the new count.
    SendCampaigns(player);
}

}  // namespace Practice
