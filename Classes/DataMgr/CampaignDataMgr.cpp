/*
 * Turns the server's campaign list into four lists ordered by start time and passes the same
 * campaigns on to the scripts. A list answer clears the old lists, files each campaign by its
 * state byte, refreshes the windows that exist and then raises the script event with a separately
 * sorted copy. Times arrive as texts and are compared as minutes of the day, so the date plays no
 * part in the order. Details of a single campaign are not stored but handed straight to the
 * windows and the script callback.
 */
#include "Classes/DataMgr/CampaignDataMgr.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Activity/Campaign.h"
#include "Classes/Windows/Activity/CampaignLeft.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/QuestMessages.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <tuple>
#include <vector>

namespace {

/// What follows the first blank: the time of "2016-01-02 12:30:00".
std::string_view TimeOfDay(std::string_view text)
{
    // A text without a blank, or with nothing after it, is taken as a time already.
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank + 1 == text.size())
        return text;
    return text.substr(blank + 1);
}

/// "12:30:00" gives "12:30"; a text without ':' stays whole.
std::string_view WithoutSeconds(std::string_view text)
{
    // The last ':' is the one cut at, so a text must still have its seconds: "12:30" would give
    // "12".
    const size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(0, colon);
}

uint32_t ReadNumber(std::string_view text)
{
    // from_chars leaves the 0 in place when the text is empty, does not start with a digit or
    // overflows. It stops at the first character that is no digit.
    uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

uint32_t MinutesOfDay(uint32_t seconds)
{
    // Local time of the device, as minutes since midnight: 12:30 gives 750.
    const std::time_t time = seconds;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return 0;
    return static_cast<uint32_t>(local.tm_hour * 60 + local.tm_min);
}

bool CanJoin(const Proto::CAMPAIGN_INFO& info, uint32_t level)
{
    // Both level bounds are included. A param6 of 0 means no limit; otherwise param5 must still be
    // below it, so 19 of 20 may join and 20 of 20 may not.
    const bool inRange = info.param3 <= level && level <= info.param4;
    return inRange && (info.param6 == 0 || info.param5 < info.param6);
}

CLuaValue Describe(const Proto::CAMPAIGN_INFO& info)
{
    // Scripts receive these values by position, so their order must stay as it is. Only text1 is
    // converted to UTF-8.
    return LuaList(info.param1, StringHelper::convertGBKToUTF8(info.text1, true), info.text2.Str(), info.text3.Str(),
                   info.param3, info.param4, info.param5, info.param6, info.param7);
}

}  // namespace

uint32_t CvtTimeStrToTime(const std::string& text)
{
    const std::string_view time = TimeOfDay(text);
    // "12:30:00" splits into "12" and "30:00", which loses its seconds: 12 * 60 + 30 = 750.
    // Without a ':' the whole text is the hours and the minutes are 0.
    const size_t colon = time.find(':');
    const std::string_view hours = time.substr(0, colon);
    const std::string_view minutes =
        colon == std::string_view::npos ? std::string_view() : WithoutSeconds(time.substr(colon + 1));
    return ReadNumber(hours) * 60 + ReadNumber(minutes);
}

std::string CampaignDataMgr::MakeCampaignTime(const std::string& start, const std::string& end)
{
    return std::string(WithoutSeconds(TimeOfDay(start))) + "-" + std::string(WithoutSeconds(TimeOfDay(end)));
}

bool CampaignDataMgr::CampaignSort(const Proto::CAMPAIGN_INFO& a, const Proto::CAMPAIGN_INFO& b)
{
    // Running is 2 on the wire and would sort behind the waiting campaigns at 1, so it is lowered
    // to 0. The id comes last to settle equal times.
    const auto key = [](const Proto::CAMPAIGN_INFO& info) {
        const int state = info.param7 == kRunning ? 0 : info.param7;
        return std::tuple(state, CvtTimeStrToTime(info.text2.Str()), CvtTimeStrToTime(info.text3.Str()), info.param1);
    };
    return key(a) < key(b);
}

void CampaignDataMgr::AddCampaignWithSort(CampaignList& list, const CampaignInfoEx& entry)
{
    // Of entries with the same start, the one added last therefore stands first. With no later
    // entry the search gives the end, and the new one is appended.
    const auto later = std::ranges::find_if(
        list, [&](const CampaignInfoEx& listed) { return listed.startMinutes >= entry.startMinutes; });
    list.insert(later, entry);
}

void CampaignDataMgr::SendCampaignListReq()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::CampaignListReq>());
}

void CampaignDataMgr::SendCampaignDetailReq(uint32_t campaignId)
{
    auto request = MakeMessage<Proto::CampaignDetailReq>();
    request.campaignId = campaignId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CampaignDataMgr::SendCampaignJoinNtf(uint32_t campaignId)
{
    auto request = MakeMessage<Proto::CampaignJoinNtf>();
    request.campaignId = campaignId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CampaignDataMgr::ClearCampaignData()
{
    m_RunningCampaigns.clear();
    m_SoonCampaigns.clear();
    m_WaitingCampaigns.clear();
    m_EndedCampaigns.clear();
    m_nServerTime = 0;
}

void CampaignDataMgr::OnRecv_CampaignListAck(const Proto::CampaignListAck& message)
{
    // Whether a campaign can be joined depends on the player's level, so without an own player the
    // answer is dropped and the old lists stay.
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    ClearCampaignData();
    m_nServerTime = message.param1;
    const uint32_t now = MinutesOfDay(m_nServerTime);
    const auto level = static_cast<uint32_t>(player->GetRoleProperty()[RoleAttr::Level]);

    const auto campaigns = message.campaigns.View(message.campaignCount);
    for (const Proto::CAMPAIGN_INFO& info : campaigns) {
        CampaignInfoEx entry{info, CvtTimeStrToTime(info.text2.Str()),
                             MakeCampaignTime(info.text2.Str(), info.text3.Str())};
        switch (info.param7) {
        case kRunning:
            // Set for running and soon campaigns only; in the other lists canJoin stays 0.
            entry.canJoin = CanJoin(info, level);
            AddCampaignWithSort(m_RunningCampaigns, entry);
            break;
        case kEnded:
            AddCampaignWithSort(m_EndedCampaigns, entry);
            break;
        case kNotRunning:
            // With now at 745, a start at 750 is soon and one at 751 still waits. A start that has
            // passed without the campaign running is listed as waiting too.
            if (now <= entry.startMinutes && entry.startMinutes <= now + kSoonMinutes) {
                // Only the stored copy changes state; the scripts get the message's own records,
                // where it is still kNotRunning.
                entry.info.param7 = kSoon;
                entry.canJoin = CanJoin(info, level);
                AddCampaignWithSort(m_SoonCampaigns, entry);
            } else {
                AddCampaignWithSort(m_WaitingCampaigns, entry);
            }
            break;
        // An unknown state appears in no window list, yet the scripts below still get the
        // campaign.
        default:
            break;
        }
    }
    // The windows are refreshed only once all four lists are complete.
    if (Campaign* window = GetWnd<Campaign>())
        window->UpdateUI();
    if (CampaignLeft* panel = GetWnd<CampaignLeft>())
        panel->UpdateUI();

    std::vector<Proto::CAMPAIGN_INFO> sorted(campaigns.begin(), campaigns.end());
    std::ranges::sort(sorted, &CampaignSort);
    OnGameLuaEvent(LuaEvent::CampaignList, LuaListOf(sorted, Describe));
}

void CampaignDataMgr::OnRecv_CampaignDetailAck(const Proto::CampaignDetailAck& message)
{
    if (Campaign* window = GetWnd<Campaign>())
        window->UpdateUI_Campaign(message);
    if (CampaignLeft* panel = GetWnd<CampaignLeft>())
        panel->UpdateUI_Campaign(message);
    CLuaScriptCallBack::GetInstance()->Call(
        LuaScriptCallbackTag::CampaignDetail, message.campaignId, StringHelper::convertGBKToUTF8(message.text1, true),
        StringHelper::convertGBKToUTF8(message.text2, true), StringHelper::convertGBKToUTF8(message.text3, true));
}
