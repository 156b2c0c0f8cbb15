/*
 * Keeps the player's achievement states and the finished and total counts derived from them. A
 * whole list replaces everything; a single notice then changes one state and adjusts the counts.
 * Both handlers look up the achievement's type in the configuration table and refresh the window
 * if it is open. The whole list also goes to the scripts.
 */
#include "Classes/DataMgr/CAchieveDataMgr.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Activity/AchieveWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AchievementConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/QuestMessages.h"

namespace {

constexpr int kTextAchieveAnnouncement = 419;
constexpr int kTextAchieveNoticeStart = 420;
constexpr int kTextAchieveNoticeEnd = 421;

const DATA::Achievement* FindTemplate(int achieveId)
{
    // Null means either that the table is not there or that it has no such id; callers treat both
    // alike.
    const DATA::AchievementConfig* table = DATA::AchievementConfig::sm_poInstance;
    return table ? table->Get(static_cast<uint32_t>(achieveId)) : nullptr;
}

std::string Utf8(const char* gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

CLuaValue Describe(const Proto::GLORY_STATE& glory)
{
    CLuaValue entry = LuaList(glory.param1, glory.param2);
    // Positions 3 to 10 come from the configuration. An id without a template keeps just its id
    // and state.
    if (const DATA::Achievement* achievement = FindTemplate(glory.param1)) {
        entry[3] = achievement->type;
        entry[4] = Utf8(achievement->typeName);
        entry[5] = Utf8(achievement->name);
        entry[6] = Utf8(achievement->achDes);
        entry[7] = achievement->bindGoldAward;
        entry[8] = achievement->goldAward;
        entry[9] = achievement->expAward;
        entry[10] = achievement->typeId;
    }
    return entry;
}

}  // namespace

void CAchieveDataMgr::AchieveStateQueryReq()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::GloryStateQuery>());
}

void CAchieveDataMgr::AchieveAwardGetReq(uint16_t achieveId)
{
    auto request = MakeMessage<Proto::GloryAwardGet>();
    request.gloryId = achieveId;
    CNetMgr::GetInstance()->SendPkg(request);
}

int CAchieveDataMgr::GetStateByAchieveID(int achieveId) const
{
    const auto found = m_AchieveMap.find(achieveId);
    // An id that the server has not listed reads as kNotHeld, which differs from kNotFinished;
    // OnRecv_GloryFinishNtf relies on that difference.
    return found == m_AchieveMap.end() ? static_cast<int>(kNotHeld) : found->second.param2;
}

const CAchieveDataMgr::Counts* CAchieveDataMgr::GetFinishStaticByAchieveTypeID(int type) const
{
    const auto found = m_TypeStatMap.find(type);
    return found == m_TypeStatMap.end() ? nullptr : &found->second;
}

void CAchieveDataMgr::ClearData()
{
    m_AchieveMap.clear();
    m_TypeStatMap.clear();
    m_nFinishCount = 0;
    m_nTotalCount = 0;
}

// Raises the finished numbers only. The totals must already include the achievement, or finished
// could exceed total.
void CAchieveDataMgr::CountFinished(int type)
{
    ++m_nFinishCount;
    ++m_TypeStatMap[type].first;
}

void CAchieveDataMgr::OnRecv_GloryStateAck(const Proto::GloryStateAck& message)
{
    // Checked before ClearData, so a list that cannot be matched to types leaves the earlier state
    // in place.
    if (!DATA::AchievementConfig::sm_poInstance)
        return;
    ClearData();
    const auto glories = message.glories.View(message.gloryCount);
    for (const Proto::GLORY_STATE& glory : glories) {
        const DATA::Achievement* achievement = FindTemplate(glory.param1);
        // An unknown id enters neither the counts nor the map, though the scripts still receive it
        // below.
        if (!achievement)
            continue;
        ++m_nTotalCount;
        // Three achievements of one type with states 1, 2 and 3 add 3 to the total and 2 to the
        // finished count, for the type and overall.
        ++m_TypeStatMap[achievement->type].second;
        if (glory.param2 != kNotFinished)
            CountFinished(achievement->type);
        m_AchieveMap[glory.param1] = glory;
    }
    if (AchieveWnd* window = GetWnd<AchieveWnd>())
        window->UpdateUI();

    CLuaValue list = CLuaValue::EmptyTable();
    // Raised before each use, so the list starts at 1 as Lua lists do.
    int position = 0;
    for (const Proto::GLORY_STATE& glory : glories)
        list[++position] = Describe(glory);
    OnGameLuaEvent(LuaEvent::AchieveList, list);
}

void CAchieveDataMgr::OnRecv_GloryFinishNtf(const Proto::GloryFinishNtf& message)
{
    const Proto::GLORY_STATE& glory = message.glory;
    const DATA::Achievement* achievement = FindTemplate(glory.param1);
    if (!achievement)
        return;
    // Only kFinished is announced; a change to kClaimed passes without a notice. This comes before
    // the map is checked, so a notice appears even when no list has arrived.
    if (glory.param2 == kFinished && Tools::GetShowAchieveMsg())
        ShowFinishNotice(glory.param1, achievement->name);
    // Before the first whole list, there is nothing to count against.
    if (m_AchieveMap.empty())
        return;
    // The old state must be read before the map is overwritten below. Only the step from
    // unfinished to finished counts, so going from 1 to 2 and later from 2 to 3 adds one, not two.
    // An id missing from the map is not counted, as the totals do not include it.
    if (GetStateByAchieveID(glory.param1) == kNotFinished && glory.param2 != kNotFinished)
        CountFinished(achievement->type);
    m_AchieveMap[glory.param1] = glory;
    if (AchieveWnd* window = GetWnd<AchieveWnd>()) {
        window->SetOpenUILinkParam(std::to_string(glory.param1));
        window->UpdateUI();
    }
}

void CAchieveDataMgr::ShowFinishNotice(uint16_t achieveId, const char* name)
{
    // The link is UTF-8, so the GBK name is converted here, while the announcement below takes the
    // name unconverted because its queue holds GBK. For id 12 the link carries PARAM:12.
    const std::string link = "\"#COLORCOLOR_GREENG##UILINK<WND:成就,PARAM:" + std::to_string(achieveId) +
                             ",STR:" + Utf8(name) + ">##COLOREND#\"";
    Tools::AddTempSystemInfo(Text(kTextAchieveNoticeStart) + link + Text(kTextAchieveNoticeEnd),
                             RDColor::COLORTABLE[RDColor::kWhite], RDColor::COLORTABLE[RDColor::kPureRed]);
    CAnnPlayDataMgr::GetInstance()->AddActAnnString(GbkText(kTextAchieveAnnouncement), name, achieveId);
}
