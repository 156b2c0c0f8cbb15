// A window's events and timers.
#include "QVGUI/Core/RDWndBaseCL.h"

#include "Foundation/Core/SystemUtil.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

#include <algorithm>

// Receivers run in a fixed order: the handler, then the script names in order of registration,
// then the single name from GetRegistScriptEvet. Each map is looked up only when its turn comes,
// so a name that the handler registers for this id is called for the same event.
void RDWndBaseCL::RaiseEventM(WndEvent id, EventDataD data)
{
    if (!m_bEnable && isMouseKeyMsgM(id))
        return;
    const DispatchScope scope;

    // Each receiver is copied first: it may close the window, or change the receivers.
    if (const auto found = m_mapEvent.find(id); found != m_mapEvent.end() && found->second) {
        const EventHandler handler = found->second;
        handler(data);
    }
    if (const auto found = m_mapScriptEvent.find(id); found != m_mapScriptEvent.end()) {
        const std::vector<std::string> names = found->second;
        for (const std::string& name : names)
            GameGUIDataBridge::GetInstance()->CallUIEventLuaFunc(name, &data);
    }
    if (const std::string name = GetRegistScriptEvet(id); !name.empty()) {
        const int sender = data.m_pWnd ? data.m_pWnd->GetGUIID() : 0;
        GameGUIDataBridge::GetInstance()->CallScriptEvent(name, sender, static_cast<uint32_t>(data.m_lParam));
    }
}

void RDWndBaseCL::RegistScriptEvent(WndEvent id, const std::string& name)
{
    if (name.empty())
        return;
    // The list is made on first use. A name is kept once, so registering it twice still calls it
    // once per event.
    std::vector<std::string>& names = m_mapScriptEvent[id];
    if (std::ranges::find(names, name) == names.end())
        names.push_back(name);
}

void RDWndBaseCL::UnRegistScriptEvent(WndEvent id, const std::string& name)
{
    if (const auto found = m_mapScriptEvent.find(id); found != m_mapScriptEvent.end())
        std::erase(found->second, name);
}

std::string RDWndBaseCL::GetRegistScriptEvet(WndEvent id) const
{
    const auto found = m_mapNewScriptEvent.find(id);
    return found != m_mapNewScriptEvent.end() ? found->second : std::string();
}

bool RDWndBaseCL::AddTimer(int id, int intervalMs, std::function<void(int)> callback)
{
    return callback && AddTimer({.m_nID = id, .m_nElapse = intervalMs, .m_fnCallBack = std::move(callback)});
}

bool RDWndBaseCL::AddTimer(int id, int intervalMs, const std::string& scriptName)
{
    return !scriptName.empty() && AddTimer({.m_nID = id, .m_nElapse = intervalMs, .m_strLuaFunc = scriptName});
}

bool RDWndBaseCL::AddTimer(TimerItemD timer)
{
    // An id stays taken until HandleTimer erases its timer, so one that DelTimer has queued still
    // blocks a new one.
    if (HasTimer(timer.m_nID))
        return false;
    timer.m_nLastTime = SystemUtil::getTime();
    m_vTimer.push_back(std::move(timer));
    return true;
}

bool RDWndBaseCL::HasTimer(int id) const
{
    return std::ranges::find(m_vTimer, id, &TimerItemD::m_nID) != m_vTimer.end();
}

bool RDWndBaseCL::DelTimer(int id)
{
    if (!HasTimer(id))
        return false;
    // Only queued: HandleTimer may be walking m_vTimer, and erasing here would shift the entries
    // under its index.
    m_vDelTimer.push_back(id);
    return true;
}

void RDWndBaseCL::HandleTimer()
{
    if (m_vTimer.empty() && m_vDelTimer.empty())
        return;
    const DispatchScope scope;
    // Timers added by callbacks lie beyond count and wait for the next call. The current size is
    // checked too, since a nested call may have erased some.
    const size_t count = m_vTimer.size();
    for (size_t i = 0; i < count && i < m_vTimer.size(); ++i) {
        // Read anew for each: a callback may have put in a timer that started after the pass did.
        const uint32_t now = SystemUtil::getTime();
        // With m_nElapse 100, a difference of 100 is not yet due and 101 is.
        if (int64_t{now - m_vTimer[i].m_nLastTime} <= m_vTimer[i].m_nElapse)
            continue;
        // Set before the callback, and to now, so a timer that is several intervals late runs
        // once, not once for each.
        m_vTimer[i].m_nLastTime = now;
        // A copy, because a callback that adds a timer can make m_vTimer reallocate.
        const TimerItemD timer = m_vTimer[i];
        if (timer.m_fnCallBack)
            timer.m_fnCallBack(timer.m_nID);
        if (!timer.m_strLuaFunc.empty()) {
            EventDataD data(this, timer.m_nID, timer.m_nElapse, static_cast<int>(now));
            GameGUIDataBridge::GetInstance()->CallUIEventLuaFunc(timer.m_strLuaFunc, &data);
        }
    }
    for (const int id : std::exchange(m_vDelTimer, {}))
        std::erase_if(m_vTimer, [id](const TimerItemD& timer) { return timer.m_nID == id; });
}
