// The server's rank lists by rank type, each kept until its validity runs out. The rank window asks it for a list;
// a missing or stale one is asked of the server, whose answer opens or refreshes the window and reaches Lua.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Messages/FriendMessages.h"

#include <map>
#include <memory>

struct SRank {
    uint8_t type = 0;
    uint32_t expiry = 0;  // seconds since the epoch
    uint8_t count = 0;    // at most kMaxEntries
    Proto::Array<Proto::TOPLIST_INFO, 100> list;
};

class CRankDataMgr : public T_Singleton<CRankDataMgr> {
public:
    static constexpr int kMaxEntries = 100;
    static constexpr int kLastType = 13;

    void SendRankReq(int type);
    /// Asks for type 0 whatever is held; the answer opens the window.
    void FirstReq();
    /// The count and the entries of a valid list; else -1, and a request for a known type.
    int GetRank(int type, const Proto::TOPLIST_INFO*& list);
    void SetLevelRank(const Proto::ToplistAck& ack);
    void ClearData() { m_ranks.clear(); }

    static bool RankSort(const Proto::TOPLIST_INFO& a, const Proto::TOPLIST_INFO& b) { return a.value > b.value; }

private:
    std::map<int, std::unique_ptr<SRank>> m_ranks;
    int m_currentType = 0;
};
