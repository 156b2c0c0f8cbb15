// Campaigns, achievements and VIP privileges. The VIP answers matter only while their window is open.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/Windows/Activity/VipRequests.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/CErrInfo.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"

namespace {

// Hands campaign and glory messages to their data managers, and VIP answers to the VIP window
// while it exists. Both purchase answers share one path: the window claims the answer, then the
// player sees either the error or a success box, and a success also asks for the VIP list anew.
// The list answer in turn asks for the levels, so a purchase is followed by two more answers
// before the window is up to date. A campaign notice either reloads the open campaign window or
// queues a reminder.
constexpr int kTextVipBought = 518;
/// Each entry of this queue stands for a campaign that the player has not looked at.
constexpr char kNewCampaignQueue[] = "新活动提醒";

bool IsOpen(std::string_view windowName)
{
    return GUIFormManager::GetInstance()->Find(windowName) != nullptr;
}

void ShowVipBox(const std::string& text)
{
    MessageBoxCL::Show(text)->SetIsESCClose(true);
}

void ShowVipError(uint32_t code)
{
    // The wording is stored in GBK, while the boxes here are given UTF-8, so it is converted
    // first.
    ShowVipBox(StringHelper::convertGBKToUTF8(CErrInfo::GetWording(code), true));
}

/// Only for a purchase that the open panel asked for.
void OnVipPurchase(uint32_t result)
{
    // TakePurchaseAnswer runs before the result is looked at, so a refused purchase is claimed
    // just like a successful one. When it returns false, neither a box nor a new list request
    // follows.
    VipWnd* panel = GetWnd<VipWnd>();
    if (!panel || !panel->TakePurchaseAnswer())
        return;
    if (result != Proto::kVipDone)
        return ShowVipError(result);
    VipRequests::AskForList();
    ShowVipBox(Text(kTextVipBought));
}

}  // namespace

void NetDataGS::OnRecv_CampaignListAck(Proto::CampaignListAck& message)
{
    CampaignDataMgr::GetInstance()->OnRecv_CampaignListAck(message);
}

void NetDataGS::OnRecv_CampaignDetailAck(Proto::CampaignDetailAck& message)
{
    CampaignDataMgr::GetInstance()->OnRecv_CampaignDetailAck(message);
}

void NetDataGS::OnRecv_CampaignRunNtf(Proto::CampaignRunNtf&)
{
    if (IsOpen("Campaign")) {
        // The old data is cleared before the request goes out. In the other order, the data being
        // waited for and the data being dropped could be mixed up.
        CampaignDataMgr::GetInstance()->ClearCampaignData();
        CampaignDataMgr::SendCampaignListReq();
        return;
    }
    CallBackFunData reminder;
    // The queue's name doubles as the sub key, so every reminder added here carries the same one.
    reminder.m_subKey = kNewCampaignQueue;
    ZCallBackMgr::s_instance.AddCallBack(kNewCampaignQueue, reminder);
}

void NetDataGS::OnRecv_GloryFinishNtf(Proto::GloryFinishNtf& message)
{
    CAchieveDataMgr::GetInstance()->OnRecv_GloryFinishNtf(message);
}

void NetDataGS::OnRecv_GloryStateAck(Proto::GloryStateAck& message)
{
    CAchieveDataMgr::GetInstance()->OnRecv_GloryStateAck(message);
}

void NetDataGS::OnRecv_VipLevelBuyAck(Proto::VipLevelBuyAck& message)
{
    OnVipPurchase(message.result);
}

void NetDataGS::OnRecv_VipItemBuyAck(Proto::VipItemBuyAck& message)
{
    OnVipPurchase(message.result);
}

void NetDataGS::OnRecv_VipItemApplyAck(Proto::VipItemApplyAck& message)
{
    // Success stays silent here; only a refusal shows a box, and only while the window is open.
    if (IsOpen("VipWnd") && message.result != Proto::kVipDone)
        ShowVipError(message.result);
}

void NetDataGS::OnRecv_VipItemListAck(Proto::VipItemListAck& message)
{
    VipWnd* panel = GetWnd<VipWnd>();
    if (!panel)
        return;
    // The level table comes in an answer of its own, OnRecv_VipLevelListAck, so it is set later
    // than the values below. UpdateUI stands last because it has to draw with the states, level
    // and time already in place.
    VipRequests::AskForLevels();
    panel->SetActionStates(message.items.View(message.itemCount));
    panel->SetLevel(message.vipLevel);
    panel->SetRemainTime(static_cast<int>(message.remainTime));
    panel->UpdateUI();
}

void NetDataGS::OnRecv_VipLevelListAck(Proto::VipLevelListAck& message)
{
    if (VipWnd* panel = GetWnd<VipWnd>())
        panel->SetLevelTable(message.levels.View(message.levelCount));
}

void NetDataGS::OnRecv_VipExpireNtf(Proto::VipExpireNtf&)
{
    if (VipWnd* panel = GetWnd<VipWnd>())
        panel->OnLevelExpire();
}
