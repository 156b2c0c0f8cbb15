/*
 * Passes the answers of confirmation boxes on to the windows that asked. Each handler looks its
 * window up anew and does nothing when there is none, so no pointer is kept while the box is open.
 * Some handlers ignore the event and act whenever they are called, some hand it on whole for the
 * window to tell OK from Cancel, and the last two read the button's parameter themselves.
 */
#include "Classes/DataMgr/CMessageBoxDataMgr.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/DelegateBuy.h"
#include "Classes/Windows/Trade/DelegateSell.h"
#include "Classes/Windows/Trade/VisitStallNew.h"

// The event is not examined, so this must be bound to the OK button alone.
void CMessageBoxDataMgr::OnDealerWndCancelTradeOK(EventDataD&)
{
    if (auto* window = GetWnd<DealerWnd>())
        window->CancelTrade();
}

void CMessageBoxDataMgr::OnDelegateBuyDelegateOK(EventDataD&)
{
    if (auto* window = GetWnd<DelegateBuy>())
        window->ConfirmDelegate();
}

void CMessageBoxDataMgr::OnDelegateSellDelegateOK(EventDataD&)
{
    if (auto* window = GetWnd<DelegateSell>())
        window->ConfirmDelegate();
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

// Cancel must reach the window too, so the event is passed on unfiltered.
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

void CMessageBoxDataMgr::OnVisitStallBuyItemOKCancel(EventDataD& event)
{
    // The amount is read from the window when the button is pressed, not when the box was opened.
    // Parameter 1 gives true, 0 gives false.
    if (auto* window = GetWnd<VisitStallNew>())
        window->BuyItemOKCancel(event.m_lParam != 0, window->GetAmount());
}

void CMessageBoxDataMgr::OnEquimentIdentifyOKCancel(EventDataD& event)
{
    if (auto* window = GetWnd<EquimentIdentify>(); window && event.m_lParam != 0)
        window->ItemIdentifyReq();
}
