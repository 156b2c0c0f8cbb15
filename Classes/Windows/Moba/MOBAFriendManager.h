// The friend and black lists of the MOBA lobby, which the social server's friend messages fill in place of the
// friend store while the client runs in the MOBA mode.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Proto {
struct FRIEND_INFO;
struct FriendList;
struct FriendListChg;
}  // namespace Proto

/// One friend of the lobby.
struct FriendInfo {
    uint64_t guid = 0;
    std::string name;  ///< GBK
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t state = 0;
    int32_t param3 = 0;
};

/// One blocked player of the lobby.
struct BlackInfo {
    uint64_t guid = 0;
    std::string name;  ///< GBK
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t state = 0;
};

class MOBAFriendManager : public T_Singleton<MOBAFriendManager> {
public:
    /// What the lobby's friend event (116) says has changed.
    enum class Changed : int { Friends = 1, BlackList = 3 };

    /// Replaces both lists; tells no script.
    void OnRecvFriendList(const Proto::FriendList& message);
    /// Adds, removes or updates one entry, and tells the scripts which list changed.
    void OnFriendListChange(const Proto::FriendListChg& message);

    bool IsInFriendList(uint64_t guid) const;
    /// Only the friend list is searched.
    void UpdateFriendData(const Proto::FRIEND_INFO& info);
    bool RemoveFromFriendList(uint64_t guid);
    bool RemoveFromBlackList(uint64_t guid);

    const std::vector<FriendInfo>& GetFriendList() const { return m_friends; }
    const std::vector<BlackInfo>& GetBlackList() const { return m_blackList; }

private:
    std::vector<FriendInfo> m_friends;
    std::vector<BlackInfo> m_blackList;
};
