#include "Classes/DataMgr/CMessageBoxDataMgr.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Social/MailListWnd.h"

void CMessageBoxDataMgr::OnDealerWndCancelTradeOK(EventDataD&)
{
    // TODO(DealerWnd): when the consignment market is open, DealerWnd::CancelTrade(event).
}

void CMessageBoxDataMgr::OnDelegateBuyDelegateOK(EventDataD&)
{
    // TODO(DelegateBuy): when the buy order is open, DelegateBuy::ConfirmDelegate(event).
}

void CMessageBoxDataMgr::OnDelegateSellDelegateOK(EventDataD&)
{
    // TODO(DelegateSell): when the sell order is open, DelegateSell::ConfirmDelegate(event).
}

void CMessageBoxDataMgr::OnMailListWndDeleteMailOK(EventDataD&)
{
    if (auto* window = GetWnd<MailListWnd>())
        window->DeleteMail();
}

void CMessageBoxDataMgr::OnMailListWndDeleteAllMailOK(EventDataD&)
{
    if (auto* window = GetWnd<MailListWnd>())
        window->DeleteAllMail();
}

void CMessageBoxDataMgr::OnEnhanceChangeOKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EnhanceChange>())
        window->EnhanceChangeOKCancel(event);
}

void CMessageBoxDataMgr::OnEnhanceTransferOKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EnhanceTransfer>())
        window->ClearDstEnhanceOKCancel(event);
}

void CMessageBoxDataMgr::OnEquimentEnhanceOKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EquimentEnhance>())
        window->EnhanceTypeDiffOKCancel(event);
}

void CMessageBoxDataMgr::OnEquimentEnhance2OKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EquimentEnhance2>())
        window->EnhanceTypeDiffOKCancel(event);
}

void CMessageBoxDataMgr::OnVisitStallBuyItemOKCancel(EventDataD&)
{
    // TODO(VisitStallNew): when the visited stall is open, VisitStallNew::BuyItemOKCancel(event).
}

void CMessageBoxDataMgr::OnEquimentIdentifyOKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EquimentIdentify>(); window && event.m_lParam != 0)
        window->ItemIdentifyReq();
}
