/*
 * Reacts to a click at once and merely marks the window as waiting, until a double click or a
 * later tick ends the wait.
 */
#include "QVGUI/Core/DBLMessageBase.h"

#include "Foundation/Core/TickCount.h"

void DBLMessageBase::DBL_OnLBtnClick(const EventDataD& event)
{
    m_sender = WndHandle<>(event.m_pWnd);
    m_dwLastClick = RDGetTickCount();
    m_bWaitDBL = true;
    if (!event.m_pWnd)
        return;
    event.m_pWnd->SetWaitDBClick(true);
    DBL_DOLBtn(event);
}

void DBLMessageBase::DBL_OnDBLClick()
{
    EndWait();
}

void DBLMessageBase::UpdataTick()
{
    const RDWndBaseCL* sender = m_sender.Get();
    // At exactly 300 ms the wait still holds; the unsigned difference survives a wrap of the tick
    // count.
    if (sender && (!m_bWaitDBL || (RDGetTickCount() - m_dwLastClick > kDoubleClickMs && sender->GetWaitDBClick())))
        EndWait();
}

void DBLMessageBase::EndWait()
{
    m_bWaitDBL = false;
    if (RDWndBaseCL* sender = m_sender.Get())
        sender->SetWaitDBClick(false);
}
