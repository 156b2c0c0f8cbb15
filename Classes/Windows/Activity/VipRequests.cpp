/*
 * Builds the VIP messages and sends them through the network manager. The two purchases are also
 * counted on the VIP panel, which uses the count to match answers to them; queries and uses are
 * not.
 */
#include "Classes/Windows/Activity/VipRequests.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Network/Protocol/Messages/ShopMessages.h"

namespace {

// Without an open panel the purchase is still sent but not counted.
void CountPurchase()
{
    if (VipWnd* panel = GetWnd<VipWnd>())
        panel->OnPurchaseAsked();
}

}  // namespace

void VipRequests::AskForList()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::VipItemListReq>());
}

void VipRequests::AskForLevels()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::VipLevelListReq>());
}

void VipRequests::BuyLevel(int level)
{
    auto request = MakeMessage<Proto::VipLevelBuyReq>();
    request.vipLevel = static_cast<uint16_t>(level);
    CNetMgr::GetInstance()->SendPkg(request);
    // A new purchase request needs this call too, or TakePurchaseAnswer would not expect its
    // answer.
    CountPurchase();
}

void VipRequests::BuyAction(uint16_t id)
{
    auto request = MakeMessage<Proto::VipItemBuyReq>();
    request.vipItemId = id;
    CNetMgr::GetInstance()->SendPkg(request);
    CountPurchase();
}

void VipRequests::UseAction(uint16_t id)
{
    auto request = MakeMessage<Proto::VipItemApplyReq>();
    request.vipItemId = id;
    CNetMgr::GetInstance()->SendPkg(request);
}
