// The server's campaigns (timed activities), sorted into four lists by state and start, for the activity window and
// the quit panel. Each list answer rebuilds them whole.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/QuestRecords.h"

#include <list>
#include <string>

namespace Proto {
struct CampaignDetailAck;
struct CampaignListAck;
}  // namespace Proto

struct CampaignInfoEx {
    Proto::CAMPAIGN_INFO info;
    uint32_t startMinutes = 0;  // of the day
    std::string timeSpan;       // "12:30-14:00"
    uint8_t canJoin = 0;
};

class CampaignDataMgr : public T_Singleton<CampaignDataMgr> {
public:
    /// The state byte of CAMPAIGN_INFO.
    enum State : uint8_t { kSoon = 0, kNotRunning = 1, kRunning = 2, kEnded = 3 };
    using CampaignList = std::list<CampaignInfoEx>;
    /// A waiting campaign that starts within this many minutes is listed as soon to start.
    static constexpr uint32_t kSoonMinutes = 5;

    void OnRecv_CampaignListAck(const Proto::CampaignListAck& message);
    void OnRecv_CampaignDetailAck(const Proto::CampaignDetailAck& message);

    static void SendCampaignListReq();
    static void SendCampaignDetailReq(uint32_t campaignId);
    static void SendCampaignJoinNtf(uint32_t campaignId);

    void ClearCampaignData();

    /// "2016-01-02 12:30:00" and "2016-01-02 14:00:00" give "12:30-14:00".
    static std::string MakeCampaignTime(const std::string& start, const std::string& end);
    /// The running first, then by start, end and id.
    static bool CampaignSort(const Proto::CAMPAIGN_INFO& a, const Proto::CAMPAIGN_INFO& b);
    /// Before the first entry that starts no earlier.
    static void AddCampaignWithSort(CampaignList& list, const CampaignInfoEx& entry);

    const CampaignList& GetRunningCampaigns() const { return m_RunningCampaigns; }
    const CampaignList& GetSoonCampaigns() const { return m_SoonCampaigns; }
    const CampaignList& GetWaitingCampaigns() const { return m_WaitingCampaigns; }
    const CampaignList& GetEndedCampaigns() const { return m_EndedCampaigns; }
    uint32_t GetServerTime() const { return m_nServerTime; }
    void SetServerTime(uint32_t seconds) { m_nServerTime = seconds; }

private:
    CampaignList m_RunningCampaigns;
    CampaignList m_SoonCampaigns;
    CampaignList m_WaitingCampaigns;
    CampaignList m_EndedCampaigns;
    uint32_t m_nServerTime = 0;
};

/// "2016-01-02 12:30:00" gives 750, the minutes of the day; "12" gives 720.
uint32_t CvtTimeStrToTime(const std::string& text);
