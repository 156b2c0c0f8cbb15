// The buttons of the confirmation boxes that trade, mail, refining and stall windows ask with. Each finds its window
// again, since it may have closed meanwhile, and hands it the button's event: parameter 1 for OK, 0 for Cancel.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/WndEvent.h"

class CMessageBoxDataMgr : public T_Singleton<CMessageBoxDataMgr> {
public:
    void OnDealerWndCancelTradeOK(EventDataD& event);
    void OnDelegateBuyDelegateOK(EventDataD& event);
    void OnDelegateSellDelegateOK(EventDataD& event);
    void OnMailListWndDeleteMailOK(EventDataD& event);
    void OnMailListWndDeleteAllMailOK(EventDataD& event);
    void OnEnhanceChangeOKCancel(EventDataD& event);
    void OnEnhanceTransferOKCancel(EventDataD& event);
    void OnEquimentEnhanceOKCancel(EventDataD& event);
    void OnEquimentEnhance2OKCancel(EventDataD& event);
    void OnVisitStallBuyItemOKCancel(EventDataD& event);
    /// Cancel does nothing here.
    void OnEquimentIdentifyOKCancel(EventDataD& event);
};
