/*
 * Keeps the lobby's friend list and black list in step with the server's messages. A full list
 * replaces both vectors; a change notice then adds, removes or updates a single entry, with param1
 * choosing the list and the GUID as the key. A notice that changes a list ends in a Lua event that
 * names that list, so the scripts know which one to read again.
 */
#include "Classes/Windows/Moba/MOBAFriendManager.h"

#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Network/Protocol/Messages/FriendMessages.h"

#include <algorithm>

namespace {

using Change = Proto::FriendListChg;
constexpr int16_t kFriend = 1;

FriendInfo MakeFriend(const Proto::FRIEND_INFO& info)
{
    FriendInfo entry;
    entry.guid = info.roleGuid;
    entry.name = info.roleName.Str();
    entry.state = info.state;
    return entry;
}

BlackInfo MakeBlack(const Proto::FRIEND_INFO& info)
{
    BlackInfo entry;
    entry.guid = info.roleGuid;
    entry.name = info.roleName.Str();
    entry.state = info.state;
    return entry;
}

template <class Entry>
bool RemoveGuid(std::vector<Entry>& list, uint64_t guid)
{
    // Stops at the first match, so one call removes at most one entry. An unknown GUID returns
    // false, which the kRemoved case uses to skip its event.
    const auto found = std::ranges::find(list, guid, &Entry::guid);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void Tell(MOBAFriendManager::Changed changed)
{
    OnGameLuaEvent(LuaEvent::FriendUpdated, static_cast<int>(changed));
}

}  // namespace

void MOBAFriendManager::OnRecvFriendList(const Proto::FriendList& message)
{
    m_friends.clear();
    m_blackList.clear();
    for (const Proto::FRIEND_INFO& info : message.list.friends.View(message.list.friendCount)) {
        // Every value of param1 other than kBlackList counts as a friend.
        if (info.param1 == CFriendData::kBlackList)
            m_blackList.push_back(MakeBlack(info));
        else
            m_friends.push_back(MakeFriend(info));
    }
}

void MOBAFriendManager::OnFriendListChange(const Proto::FriendListChg& message)
{
    const Proto::FRIEND_INFO& info = message.friend_;
    switch (message.changeType) {
    case Change::kAdded:
        if (info.param1 == CFriendData::kBlackList) {
            // The GUID is the key: a second notice does not list the player twice.
            RemoveFromBlackList(info.roleGuid);
            m_blackList.push_back(MakeBlack(info));
            // Blocking also takes the player off the friend list, yet the scripts get one event,
            // BlackList (3), even when both lists have changed.
            RemoveFromFriendList(info.roleGuid);
            Tell(Changed::BlackList);
        } else if (!IsInFriendList(info.roleGuid)) {
            m_friends.push_back(MakeFriend(info));
            Tell(Changed::Friends);
        }
        break;
    case Change::kRemoved:
        // A player who is not found among the friends is looked for in the black list, whatever
        // param1 says; if neither list holds the GUID, no event goes out.
        if (info.param1 == kFriend && RemoveFromFriendList(info.roleGuid))
            Tell(Changed::Friends);
        else if (RemoveFromBlackList(info.roleGuid))
            Tell(Changed::BlackList);
        break;
    case Change::kUpdated:
        UpdateFriendData(info);
        Tell(Changed::Friends);
        break;
    default:
        break;
    }
}

bool MOBAFriendManager::IsInFriendList(uint64_t guid) const
{
    return std::ranges::find(m_friends, guid, &FriendInfo::guid) != m_friends.end();
}

void MOBAFriendManager::UpdateFriendData(const Proto::FRIEND_INFO& info)
{
    const auto found = std::ranges::find(m_friends, info.roleGuid, &FriendInfo::guid);
    if (found != m_friends.end())
        found->state = info.state;
}

bool MOBAFriendManager::RemoveFromFriendList(uint64_t guid)
{
    return RemoveGuid(m_friends, guid);
}

bool MOBAFriendManager::RemoveFromBlackList(uint64_t guid)
{
    return RemoveGuid(m_blackList, guid);
}
