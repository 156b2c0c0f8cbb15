/*
 * Keeps each role's attribute points and titles, and answers players who look at one another. The
 * constructor ties the requests, the level event and the "title" command to their methods. What
 * must outlast a session sits in the role's Standing, which OnLoad fills from two tables and
 * OnKeep writes back. The points themselves are not in Standing but in the avatar's fixed
 * attributes, so methods that change them finish with AttributeRules::Recompute.
 */
#include "tools/PracticeServer/Character/CharacterRules.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/TitleConfig.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

constexpr auto kFreePoints = RoleAttr::FreePoints;
/// The seven attributes that take points follow the free ones.
constexpr auto kFirstPointLine = static_cast<uint16_t>(RoleAttr::FreePoints) + 1;

// The part of a role's progress that is kept here. `started` guards the one-time setup in OnEnter:
// were it lost, the next entry would set the spent points back to 0 and the free ones to the
// starter amount.
struct Standing {
    bool started = false;
    int level = 1;  // the last one that brought points
    std::vector<uint16_t> titles;
};

RoleAttr PointLine(int line)
{
    return static_cast<RoleAttr>(kFirstPointLine + line);
}

int32_t& Fixed(Avatar& avatar, RoleAttr id)
{
    return avatar.fixedAttributes.Change()[id];
}

}  // namespace

CharacterRules::CharacterRules(PracticeServer& server)
    : WorldRules(server),
      m_keptPoints(server.GetStore().Keep("role_points", {"role"}, {"level"}, Store::Rows::OfRole("role"))),
      m_keptTitles(server.GetStore().Keep("role_titles", {"role", "place"}, {"title"}, Store::Rows::OfRole("role")))
{
    On(&CharacterRules::OnAddPoints);
    On(&CharacterRules::OnApplyTitle);
    On(&CharacterRules::OnQueryById);
    On(&CharacterRules::OnQueryByName);
    // RoleAddPoint carries the same numbers cut to 8 bits, and is always followed by RoleAddPointEx.
    server.On<Proto::RoleAddPoint>([](Role&, const Proto::RoleAddPoint&) {});
    Get<AttributeRules>().onLevelChanged.Add(std::bind_front(&CharacterRules::OnLevelChanged, this));
    server.AddCommand("title", [this](PracticeServer::Arguments words) {
        if (words.size() != 2)
            throw std::runtime_error("usage: title WHO KEY");
        // By name, or by GUID.
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        // A word that is neither a role's name nor a number gives GUID 0. A role that exists but
        // is not in the world fails the player lookup below, so a title can be given only to a
        // player who is present.
        const uint64_t guid = role ? role->Guid() : StringHelper::ParseNumber<uint64_t>(words[0]).value_or(0);
        auto* player = m_world.Find<Player>(guid);
        const DATA::Title* title = FindRowByKey<DATA::TitleConfig>(words[1]);
        if (!player || !title || !GiveTitle(*player, title->id))
            throw std::runtime_error(words[0] + " is not in the world, or there is no title " + words[1]);
        return std::to_string(title->id);
    });
}

void CharacterRules::OnLoad()
{
    Accounts& accounts = m_server.GetAccounts();
    // The points table has to be read first: its loop assigns a whole Standing with an empty title
    // list, which would wipe titles loaded before it. Rows whose role no longer exists are skipped
    // in both loops.
    for (const Store::Row& row : m_keptPoints.Load()) {
        Store::RowReader read(m_keptPoints, row);
        if (Role* role = accounts.FindRole(read.As<uint64_t>()))
            role->State<Standing>() = {true, read.As<int>(), {}};
    }
    // By role and place, so in the order in which they were given.
    for (const Store::Row& row : m_keptTitles.Load()) {
        Store::RowReader read(m_keptTitles, row);
        Role* role = accounts.FindRole(read.As<uint64_t>());
        // Steps over the `place` column, so that the next read gets the title.
        read.Int();
        if (role)
            role->State<Standing>().titles.push_back(read.As<uint16_t>());
    }
}

void CharacterRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<Standing>()) {
        const Standing& standing = role->State<Standing>();
        const auto guid = static_cast<int64_t>(role->Guid());
        m_keptPoints.Restate(guid);
        m_keptTitles.Restate(guid);
        if (standing.started)
            m_keptPoints.Put({guid}, {int64_t{standing.level}});
        // Places are numbered afresh from 0 in list order, which lets OnLoad rebuild the same
        // order.
        for (int64_t place = 0; const uint16_t title : standing.titles)
            m_keptTitles.Put({guid, place++}, {int64_t{title}});
    }
}

void CharacterRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    Standing& standing = role.State<Standing>();
    // Sets the mark and tests its old value in one step, so the setup runs on the first entry
    // only. The level is taken as it stands: a role that first enters at level 10 gets the starter
    // points and nothing for the levels before.
    if (!std::exchange(standing.started, true)) {
        standing.level = player.attributes[RoleAttr::Level];
        Fixed(player, kFreePoints) = kStarterPoints;
        for (int line = 0; line < kPointLines; ++line)
            Fixed(player, PointLine(line)) = 0;
        AttributeRules::Recompute(player);
    }
    SendTitles(role);
}

void CharacterRules::SendTitles(Role& role)
{
    auto notice = MakeMessage<Proto::TitleAddAck>();
    for (const uint16_t id : role.State<Standing>().titles)
        notice.titles.Append(notice.titleCount, Proto::TITLE_INFO{id, 0});
    if (notice.titleCount > 0)
        m_server.Send(role, notice);
}

bool CharacterRules::GiveTitle(Player& player, uint16_t id)
{
    if (!FindRow<DATA::TitleConfig>(id))
        return false;
    std::vector<uint16_t>& titles = player.role->State<Standing>().titles;
    // A title already owned counts as success, but is neither stored twice nor announced again.
    if (std::ranges::find(titles, id) != titles.end())
        return true;
    titles.push_back(id);
    auto notice = MakeMessage<Proto::TitleAddAck>();
    notice.titles.Append(notice.titleCount, Proto::TITLE_INFO{id, 0});
    m_world.Tell(player, notice);
    return true;
}

void CharacterRules::OnLevelChanged(Avatar& avatar)
{
    auto* player = dynamic_cast<Player*>(&avatar);
    if (!player || !player->role)
        return;
    Standing& standing = player->role->State<Standing>();
    const int level = avatar.attributes[RoleAttr::Level];
    // Only levels above the highest one paid for bring points. From 4 to 7 gives (7 - 4) * 2 = 6;
    // falling to 5 and climbing back to 7 gives none, because `standing.level` never goes down.
    if (level > standing.level)
        Fixed(avatar, kFreePoints) += (level - standing.level) * kPointsPerLevel;
    standing.level = std::max(standing.level, level);
    AttributeRules::Recompute(avatar);
}

void CharacterRules::OnAddPoints(Player& player, const Proto::RoleAddPointEx& request)
{
    const int32_t points[] = {request.points1, request.points2, request.points3, request.points4,
                              request.points5, request.points6, request.points7};
    // Widened, so that no sum of outside numbers can wrap round to a small one.
    int64_t total = 0;
    for (const int32_t each : points) {
        // A negative entry would lower the total and let another line take more points than the
        // player has.
        if (each < 0) {
            m_world.TellError(player, kTooManyPoints);
            return;
        }
        total += each;
    }
    // Everything is checked before anything is changed, so a refused request leaves all lines as
    // they were. With 5 free points, 2 and 3 on two lines pass and leave 0, while 2 and 4 are
    // refused. Passing also proves that the total fits the int32_t cast below.
    if (total > Fixed(player, kFreePoints)) {
        m_world.TellError(player, kTooManyPoints);
        return;
    }
    for (int line = 0; line < kPointLines; ++line)
        Fixed(player, PointLine(line)) += points[line];
    Fixed(player, kFreePoints) -= static_cast<int32_t>(total);
    AttributeRules::Recompute(player);
}

void CharacterRules::OnApplyTitle(Player& player, const Proto::TitleApply& request)
{
    const std::vector<uint16_t>& titles = player.role->State<Standing>().titles;
    // Title 0 needs no ownership, so a player can always set the shown title back to 0.
    if (request.titleId != 0 && std::ranges::find(titles, request.titleId) == titles.end()) {
        m_world.TellError(player, kNotOwned);
        return;
    }
    player.attributes[RoleAttr::TitleId] = request.titleId;
}

void CharacterRules::OnQueryById(Player& player, const Proto::PlayerQueryEx& request)
{
    // Searches avatars, a wider kind than players, whereas the query by name goes through players
    // only.
    if (const auto* shown = m_world.Find<Avatar>(request.playerId))
        Describe(player, *shown);
    else
        m_world.TellError(player, "That player is no longer here.");
}

void CharacterRules::OnQueryByName(Player& player, const Proto::PlayerQuery& request)
{
    for (const Player* other : m_world.All<Player>()) {
        if (other->name == request.playerName.Str()) {
            Describe(player, *other);
            return;
        }
    }
    m_world.TellError(player, "Nobody of that name is here.");
}

void CharacterRules::Describe(Player& asking, const Avatar& shown)
{
    auto answer = MakeMessage<Proto::PlayerQueryNtf>();
    answer->roleId = shown.guid;
    answer->name = shown.name;
    answer->avatarParam1 = static_cast<uint8_t>(shown.attributes[RoleAttr::Sex]);
    answer->avatarParam2 = static_cast<uint8_t>(shown.attributes[RoleAttr::Job]);
    answer->level = static_cast<uint32_t>(shown.attributes[RoleAttr::Level]);
    answer->familyName = shown.familyName;
    answer->familyTitle = shown.familyTitle;
    for (const Item& item : shown.items.All()) {
        // Only worn items go into the answer; whatever else the avatar carries is not shown to the
        // asking player.
        if (Site::IsWorn(item.site)) {
            Proto::ITEM_INFO record{};
            ItemRules::Describe(item, shown.guid, record);
            answer->equips.Append(answer->equipCount, record);
        }
    }
    m_world.Tell(asking, answer);
}

}  // namespace Practice
