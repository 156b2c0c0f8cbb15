// The own player's friends and black list, the details asked of them, and the recent private-chat partners. It
// sends the friend requests, and tells the friend window when its data changes. Names are GBK.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/WndHandle.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Proto {
struct FRIEND_INFO;
struct FRIEND_DETAIL;
struct FriendAddReqVerify;
struct FriendListChg;
}  // namespace Proto

class FriendChatWnd;

struct CFriendData {
    static constexpr int16_t kBlackList = -1;

    uint64_t id = 0;
    std::string name;
    uint8_t online = 0;  // 1 online
    int16_t relation = 0;

    bool IsBlackListed() const { return relation == kBlackList; }
};

struct CFriendDetailData {
    CFriendData data;
    uint16_t portrait = 0;
    std::string familyName;
    uint32_t level = 0;
    uint8_t job = 0;
    uint8_t gender = 0;
    std::string mapName;  // shown only when not empty
    std::string title;
    bool inTeam = false;
    uint8_t teamSize = 0;
};

/// The head picture of a portrait number: one range for sex 1, another for the rest.
uint32_t GetPlayerHeadImage(int portrait, int sex);

class CFriendDataMgr : public T_Singleton<CFriendDataMgr> {
public:
    // Requests.

    void ReqForAddFriend(const std::string& name);
    /// The server takes the player off the friend list and onto the black list.
    void ReqForAddBlackList(const std::string& name);
    /// Takes the player off the friend list, and onto the black list when `toBlackList`. GBK name.
    static void ReqForDelFriend(const std::string& name, bool toBlackList);
    /// Asks for what any player wears and is, by the GBK name; the answer shows it.
    static void ReqForPlayerInfo(const std::string& name);
    /// Asks for a player's equipment and numbers, by id: one's own for the character panel, another's to look at.
    static void ReqForPlayerInfoEx(uint64_t playerId);
    void ReqForFriendDetail(const std::string& name);

    // Queries.

    bool IsInFriendList(const std::string& name) const;
    bool IsInBlaskList(const std::string& name) const;
    const CFriendData* GetFriendData(const std::string& name) const;
    const CFriendData* GetFriendData(uint64_t id) const;
    /// In name order.
    std::vector<CFriendData> GetFriendData() const;
    const std::map<std::string, CFriendData>& GetFriendDataMap() const { return m_friends; }
    /// The oldest first.
    const std::vector<std::string>& GetRecentContacts() const { return m_recentContacts; }
    const CFriendDetailData* GetFriendDetailData(const std::string& name) const;
    bool IsHaveChatWndActived() const;

    // Changes. Each tells the friend window, when it is open.

    /// Replaces the entries of the same id and of the same name.
    void AddFriendData(const CFriendData& data);
    /// Replaces the entries of the same ids; an element whose name another id holds is dropped.
    void AddFriendData(const std::vector<CFriendData>& list);
    void UpdateFriendData(const CFriendData& data);
    void DelFriend(bool blackList, const CFriendData& data);
    void AddFriendDetailData(const CFriendDetailData& detail);
    void AddToRecentContact(const std::string& name);
    /// When the own player leaves the game.
    void ClearData();

    static void FriendInfoToFriendDataItem(const Proto::FRIEND_INFO& info, CFriendData& data);
    static void FriendDetailToFriendDetailData(const Proto::FRIEND_DETAIL& detail, CFriendDetailData& data);

    // The one-to-one chat windows.

    /// A new window for the name on the desktop, in place of the one recorded.
    FriendChatWnd* CreateFriendChatWnd(const std::string& name);
    /// The recorded window, else a new one.
    FriendChatWnd* ShowFriendChatWnd(const std::string& name);
    /// The open window of the name, or null.
    FriendChatWnd* GetFriendChatWnd(const std::string& name) const;
    /// Whether the store records this window, open or closing.
    bool HoldsFriendChatWnd(const FriendChatWnd& window) const;
    /// Closes a recorded window and puts its partner on the bar of minimised chats.
    void MinimizeFriendChatWnd(FriendChatWnd* window);
    /// Closes and forgets the name's window.
    void FriendChatWndDelete(const std::string& name);
    /// Forgets a window that is being destroyed, when it is the one recorded; it is never closed again.
    void ForgetFriendChatWnd(const FriendChatWnd& window);
    void FriendChatMiniWndDelete(const std::string& name);
    void TwinklingFriendChatWnd(const std::string& name);
    void ShowHideFriendWindow();

    // From the social server.

    /// Tells of the player who added us, and offers to add that player back.
    void RecvAddFriendReq(const Proto::FriendAddReqVerify& message);
    void FriendChangeNtf(const Proto::FriendListChg& message);
    /// A friend's line: shown, kept in the history, and its sender made the most recent contact.
    void OnRecvFriendChatMsg(const std::string& name, const std::string& text);

private:
    void OfferToAddBack(const std::string& requester);
    /// A system line on what a removal that the server reports took off the list.
    void TellRemoved(const std::string& name) const;
    void RefreshFriendWindow() const;
    void CloseChatWith(const std::string& name);

    std::map<std::string, WndHandle<FriendChatWnd>> m_chatWindows;
    std::map<std::string, CFriendData> m_friends;
    std::map<std::string, CFriendDetailData> m_details;
    std::vector<std::string> m_recentContacts;
};
