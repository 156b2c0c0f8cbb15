/*
 * Asks the server for rank lists, keeps its answers by list type and passes them to the rank
 * window and to Lua. GetRank serves a held list, or sends a request and returns at once, so the
 * entries come later through SetLevelRank. m_currentType joins the two halves: it is set when
 * GetRank or FirstReq asks, and an open window is redrawn when the answer is of that type.
 */
#include "Classes/DataMgr/CRankDataMgr.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "Platform/Engine/Clock.h"

#include <algorithm>
#include <vector>

namespace {

uint32_t NowSeconds()
{
    return static_cast<uint32_t>(Engine::Clock::Milliseconds() / 1000);
}

}  // namespace

void CRankDataMgr::SendRankReq(int type)
{
    auto request = MakeMessage<Proto::ToplistReq>();
    request.listType = static_cast<uint8_t>(type);
    CNetMgr::GetInstance()->SendPkg(request);
}

void CRankDataMgr::FirstReq()
{
    m_currentType = 0;
    SendRankReq(0);
}

int CRankDataMgr::GetRank(int type, const Proto::TOPLIST_INFO*& list)
{
    // The last second counts: an answer stored at second 1000 with a param1 of 60 is served up to
    // and including 1060. A valid empty list returns 0, not -1.
    if (const auto found = m_ranks.find(type); found != m_ranks.end() && found->second->expiry >= NowSeconds()) {
        list = found->second->list.View(kMaxEntries).data();
        return found->second->count;
    }
    if (type <= kLastType) {
        m_currentType = type;
        SendRankReq(type);
    }
    return -1;
}

void CRankDataMgr::SetLevelRank(const Proto::ToplistAck& ack)
{
    const auto entries = ack.entries.View(ack.entryCount);
    std::unique_ptr<SRank>& rank = m_ranks[ack.listType];
    if (!rank)
        rank = std::make_unique<SRank>();
    rank->type = ack.listType;
    rank->count = static_cast<uint8_t>(entries.size());
    rank->expiry = NowSeconds() + ack.param1;
    std::ranges::copy(entries, rank->list.View(kMaxEntries).begin());

    GUIFormManager& windows = *GUIFormManager::GetInstance();
    if (RankWnd* window = windows.Get<RankWnd>()) {
        if (ack.listType == m_currentType)
            window->UpdateUI();
    } else {
        // With no window open, the answer's type becomes current, so a later answer of this type
        // redraws the window shown here.
        m_currentType = ack.listType;
        if ((window = windows.Show<RankWnd>())) {
            window->SetRankType(ack.listType);
            window->UpdateUI();
        }
    }

    // Sorts a copy, so the held list keeps the server's order while Lua gets the highest value
    // first, with rows counted from 1.
    std::vector<Proto::TOPLIST_INFO> sorted(entries.begin(), entries.end());
    std::ranges::sort(sorted, RankSort);
    CLuaValue rows = CLuaValue::EmptyTable();
    for (size_t index = 0; index < sorted.size(); ++index) {
        const Proto::TOPLIST_INFO& entry = sorted[index];
        rows[static_cast<int>(index + 1)] =
            LuaList(static_cast<int>(index + 1), entry.roleName, int{entry.param1}, int{entry.param2}, entry.value,
                    entry.text1, entry.text2, entry.text3);
    }
    CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::RankList, int{ack.listType},
                                            static_cast<int>(entries.size()), ack.param1, rows);
}
