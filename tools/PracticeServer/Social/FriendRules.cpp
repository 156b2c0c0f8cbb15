/*
 * Keeps one list for each player, in which friends and black-listed players stand together, told
 * apart by the entry's relation. Requests read the list through ListOf, and only those that are
 * sure to alter it go through Change(), so that OnKeep writes the lists again only when needed.
 * Lists are one-sided: adding someone changes the asker's list and merely sends the other a
 * message. Entering and leaving the world search the lists the other way round, to tell the owners
 * online who list the player.
 */
#include "tools/PracticeServer/Social/FriendRules.h"

#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "tools/PracticeServer/Social/TeamRules.h"

namespace Practice {
namespace {

using Change = Proto::FriendListChg;
using Answer = Proto::FriendAddReqAck;

}  // namespace

FriendRules::FriendRules(PracticeServer& server)
    : WorldRules(server),
      m_kept(server.GetStore().Keep("friends", {"owner", "friend"}, {"name", "relation"}, Store::Rows::Shared()))
{
    On(&FriendRules::OnAdd);
    On(&FriendRules::OnDelete);
    On(&FriendRules::OnDetail);
}

void FriendRules::OnEnter(Role& role)
{
    const Player& player = World::PlayerOf(role);
    auto notice = MakeMessage<Proto::FriendList>();
    notice.list.ownerGuid = player.guid;
    for (const auto& [guid, entry] : ListOf(player.guid))
        notice.list.friends.Append(notice.list.friendCount, Describe(entry));
    m_world.Tell(player, notice);
    // MoveRules puts the player on its map only after this, but it is in the world already.
    TellPresence(player, true);
}

void FriendRules::OnLeave(Role& role)
{
    // The player is still on its map, but leaving.
    TellPresence(World::PlayerOf(role), false);
}

void FriendRules::OnLoad()
{
    for (const Store::Row& row : m_kept.Load()) {
        Store::RowReader read(m_kept, row);
        const auto owner = read.As<uint64_t>();
        Entry entry;
        entry.guid = read.As<uint64_t>();
        entry.name = read.Blob();
        entry.relation = read.As<int16_t>();
        // A list whose owner has no role any more is dropped, so the accounts must be loaded
        // before this runs. std::move is only a cast, so entry.guid is still whole when it is read
        // as the key.
        if (m_server.GetAccounts().FindRole(owner))
            m_lists.Change()[owner][entry.guid] = std::move(entry);
    }
}

const FriendRules::List& FriendRules::ListOf(uint64_t owner) const
{
    // Static, so that the reference returned stays valid; asking for a player without a list adds
    // none to the map.
    static const List kNone;
    const auto list = m_lists->find(owner);
    return list != m_lists->end() ? list->second : kNone;
}

void FriendRules::OnKeep()
{
    if (!m_lists.TakeChanged())
        return;
    for (const auto& [owner, list] : *m_lists) {
        for (const auto& [guid, entry] : list)
            m_kept.Put({static_cast<int64_t>(owner), static_cast<int64_t>(guid)},
                       {Store::Bytes{entry.name}, int64_t{entry.relation}});
    }
}

int FriendRules::CountFriendsOf(uint64_t guid) const
{
    // Goes over the lists of all owners, online or not. A player listed by one owner as a friend
    // and by another with kBlackList counts 1.
    return static_cast<int>(std::ranges::count_if(*m_lists, [guid](const auto& list) {
        const auto entry = list.second.find(guid);
        return entry != list.second.end() && entry->second.relation != kBlackList;
    }));
}

Player* FriendRules::FindOnline(std::string_view name) const
{
    for (Player* player : m_world.All<Player>()) {
        if (player->name == name)
            return player;
    }
    return nullptr;
}

Proto::FRIEND_INFO FriendRules::Describe(const Entry& entry) const
{
    Proto::FRIEND_INFO info{};
    info.roleGuid = entry.guid;
    info.roleName = entry.name;
    const Player* online = m_world.Find<Player>(entry.guid);
    // Being in the world is not enough: a player without a map is shown as offline.
    info.state = online && online->map ? 1 : 0;
    info.param1 = entry.relation;
    return info;
}

void FriendRules::TellChange(const Player& owner, uint8_t change, const Proto::FRIEND_INFO& info)
{
    auto notice = MakeMessage<Proto::FriendListChg>();
    notice.changeType = change;
    notice.friend_ = info;
    m_world.Tell(owner, notice);
}

void FriendRules::TellPresence(const Player& player, bool online)
{
    // Nothing leads from a listed player to the owners, so every list is searched. The relation is
    // not looked at: an owner who black-listed the player is told too.
    for (const auto& [owner, list] : *m_lists) {
        const auto listed = list.find(player.guid);
        const Player* listener = m_world.Find<Player>(owner);
        if (listed == list.end() || !listener || listener == &player)
            continue;
        Proto::FRIEND_INFO info = Describe(listed->second);
        // Describe goes by the map, which is not set yet on entering and still set on leaving, so
        // its state would be the reverse of the truth both times.
        info.state = online ? 1 : 0;
        TellChange(*listener, Change::kUpdated, info);
    }
}

void FriendRules::TellAnswer(const Player& player, std::string_view name, uint8_t result)
{
    auto ack = MakeMessage<Proto::FriendAddReqAck>();
    ack.roleName = name;
    ack.result = result;
    m_world.Tell(player, ack);
}

void FriendRules::OnAdd(Player& player, const Proto::FriendAddReq& request)
{
    const auto answer = [&](uint8_t result) { TellAnswer(player, request.roleName.View(), result); };
    const Player* other = FindOnline(request.roleName.View());
    if (!other || other == &player)
        return answer(Answer::kNotOnline);
    // Read until the list is sure to change: a refusal puts no list again, nor makes an empty one.
    const List& listed = ListOf(player.guid);
    const auto present = listed.find(other->guid);
    // A black-listed player passes, and its entry is overwritten with relation 0 below, which
    // takes it off the black list.
    if (present != listed.end() && present->second.relation != kBlackList)
        return answer(Answer::kAlreadyFriend);
    // The limit is for new entries only, since a black-listed one is replaced in place: with 50
    // entries a new name is refused, but a listed enemy can still become a friend.
    if (present == listed.end() && listed.size() >= kMaxEntries)
        return answer(Answer::kListFull);

    Entry& entry = m_lists.Change()[player.guid][other->guid];
    entry = {other->guid, other->name, 0};
    answer(Answer::kAdded);
    TellChange(player, Change::kAdded, Describe(entry));
    auto notice = MakeMessage<Proto::FriendAddReqVerify>();
    notice.roleName = player.name;
    m_world.Tell(*other, notice);
}

void FriendRules::OnDelete(Player& player, const Proto::FriendDelReq& request)
{
    const List& listed = ListOf(player.guid);
    // The list is sorted by guid but the request carries a name, so the entries are searched one
    // by one. They hold the name from when they were made, so a player who is offline is found
    // too.
    const auto named = std::ranges::find(listed, request.roleName.View(),
                                         [](const auto& pair) { return std::string_view(pair.second.name); });
    if (request.listType == Proto::FriendDelReq::kRemoveFriend) {
        if (named == listed.end())
            return;
        // A copy, because erase destroys the entry that named points to, and the client is told of
        // it afterwards.
        const Entry gone = named->second;
        List& list = m_lists.Change()[player.guid];
        list.erase(gone.guid);
        // An owner without entries has no list at all, and ListOf gives the empty one instead. The
        // reference list must not be used after this.
        if (list.empty())
            m_lists.Change().erase(player.guid);
        TellChange(player, Change::kRemoved, Describe(gone));
        return;
    }
    // Onto the black list, whether listed before or not; a player not listed is found by name, so must be online.
    Entry entry;
    // A player already listed only changes its relation, so the list does not grow and its limit
    // is not tested.
    if (named != listed.end()) {
        entry = named->second;
    } else if (const Player* other = FindOnline(request.roleName.View())) {
        // Friends and enemies share the one list, so it is full for both.
        if (listed.size() >= kMaxEntries)
            return TellAnswer(player, request.roleName.View(), Answer::kListFull);
        entry = {other->guid, other->name, 0};
    } else {
        // Refusals are told as a friend request's would be: the client shows a line for those answers only.
        return TellAnswer(player, request.roleName.View(), Answer::kNotOnline);
    }
    entry.relation = kBlackList;
    m_lists.Change()[player.guid][entry.guid] = entry;
    TellChange(player, Change::kAdded, Describe(entry));
    // The list changes without a window to show it, and a friend leaves the friends for it.
    auto line = MakeMessage<Proto::CSSysMsgNtf>();
    line.param1 = Proto::kSystemLineToChat;
    line.text = entry.name + " is on your list of enemies now.";
    m_world.Tell(player, line);
}

void FriendRules::OnDetail(Player& player, const Proto::FriendDetailReq& request)
{
    auto ack = MakeMessage<Proto::FriendDetailAck>();
    Proto::FRIEND_DETAIL& detail = ack.detail;
    detail.roleName = request.roleName.View();
    const List& list = ListOf(player.guid);
    for (const auto& [guid, entry] : list) {
        if (entry.name == request.roleName.View())
            detail.param5 = entry.relation;
    }
    // The relation above is found for an offline player too; guid, map, attributes and team are
    // filled in only for one who is online.
    if (const Player* other = FindOnline(request.roleName.View())) {
        detail.roleGuid = other->guid;
        detail.text3 = other->map ? other->map->GetKey() : std::string();
        detail.param1 = static_cast<uint16_t>(other->attributes[RoleAttr::Job]);
        detail.param2 = static_cast<uint8_t>(other->attributes[RoleAttr::Job]);
        detail.param3 = static_cast<uint8_t>(other->attributes[RoleAttr::Sex]);
        detail.param4 = static_cast<uint32_t>(other->attributes[RoleAttr::Level]);
        const size_t team = Get<TeamRules>().MembersOf(other->guid).size();
        detail.param6 = team > 0 ? 1 : 0;
        detail.param7 = static_cast<uint8_t>(team);
        detail.state = 1;
    }
    m_world.Tell(player, ack);
}

}  // namespace Practice
