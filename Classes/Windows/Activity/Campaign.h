// The activity window: a shell whose campaign list and join buttons belong to its script, which hears the sorted
// list from the campaign store. The class keeps the title clock, the pages, the detail texts and the pop-up switch.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <map>

namespace Proto {
struct CampaignDetailAck;
}  // namespace Proto

/// Fills "CampaignNPCEdit", "CampaignDescRE" and "CampaignAwardRE"; the server writes a line break as "\\n".
void ShowCampaignDetail(const RDWndBaseCL& window, const Proto::CampaignDetailAck& detail);

class Campaign final : public GameWnd {
public:
    static constexpr int kFirstPageButtons = 10;
    static constexpr int kSecondPageButtons = 6;
    static constexpr int kIcons = 6;
    enum Page : int { kFirstPage = 0, kSecondPage = 1 };

    explicit Campaign(const std::string& name);

    /// A new list has arrived.
    void UpdateUI();
    void UpdateUI_Campaign(const Proto::CampaignDetailAck& detail);
    void OnTimer(int timerId);

    void AutoPopTipCB_OnCheckChange();
    void PageFirst_OnLButtonUp();
    void PageSecond_OnLButtonUp();
    /// Joining is the script's business.
    void JoinBtn_OnLButtonUp() {}
    void UpdatePageAndBtns();
    void UpdateJoinBtns();
    /// The text of the title; the title shows no clock.
    static std::string GetFullTimeInfo(uint32_t serverTime);

private:
    int m_page = kFirstPage;
    int m_firstPageCount = 0;
    int m_secondPageCount = 0;
    std::map<uint32_t, uint32_t> m_campaignIds;
    std::map<std::string, int> m_nameValues;
};
