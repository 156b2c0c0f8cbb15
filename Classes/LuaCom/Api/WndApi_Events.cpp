// Connecting windows to Lua functions: events, timers and simulated clicks; also tips, hints and the open effect.
#include "Classes/LuaCom/WndBinder.h"
#include "Foundation/Text/CPP_AUX.h"
#include "QVGUI/Controls/RDWndDlg.h"

namespace {

using Wnd = RDWnd2DBaseCL;

constexpr int kFirstBriefTimerId = 10000;
constexpr int kBriefTimerIdCount = 99999;
constexpr RDPoint kSimulatedTouch{10, 10};
constexpr int kScaleAndFadeEffect = 1;

bool SetScriptEvent(Wnd& window, WndEvent event, const std::string& function)
{
    window.NewRegistScriptEvent(event, function);
    return true;
}

bool ClearScriptEvent(Wnd& window, WndEvent event)
{
    window.NewClearScriptEvent(event);
    return true;
}

bool AddTimer(Wnd& window, int id, int intervalMs, const std::string& function)
{
    return window.AddTimer(id, intervalMs, function);
}

/// Takes the first free id from a random one on. 0 when no timer was added.
int AddTimerBrief(Wnd& window, int intervalMs, const std::string& function)
{
    if (function.empty())
        return 0;
    const int start = CPP_AUX::GetRandomINTNum(kBriefTimerIdCount);
    for (int tried = 0; tried < kBriefTimerIdCount; ++tried) {
        const int id = kFirstBriefTimerId + (start + tried) % kBriefTimerIdCount;
        if (window.AddTimer(id, intervalMs, function))
            return id;
    }
    return 0;
}

/// The one function that `GUI` registers for an event does not count as a receiver.
void RaiseIfReceived(Wnd& window, WndEvent event)
{
    if (window.IsEventExist(event))
        window.RaiseEventM(event);
}

void Click(Wnd& window, WndEvent release, WndEvent click)
{
    if (window.IsEventExist(release))
        window.RaiseEventM(release, EventDataD(&window, 0, kSimulatedTouch.x, kSimulatedTouch.y));
    else
        RaiseIfReceived(window, click);
}

void SetEffect(Wnd& window, int scaleFrom, int scaleTo, int scaleMs, int alphaFrom, int alphaTo, int alphaMs)
{
    window.SetMagicUI(kScaleAndFadeEffect);
    window.SetMagicUIWithParam(scaleFrom, scaleTo, scaleMs, alphaFrom, alphaTo, alphaMs);
}

void BindEvents(WndBinder<Wnd>& wnd)
{
    // `GUI` sets the event's one function(sender, parameter); `UI` keeps a list of function(sender, parameter, x, y).
    wnd.Gui("WndRegistScript", SetScriptEvent);
    wnd.Gui("WndClearScript", ClearScriptEvent);
    wnd.Gui("WndGetRegistScript", &Wnd::GetRegistScriptEvet);
    wnd.Ui("Lua_WndRegistScript", &Wnd::RegistScriptEvent);
    wnd.Ui("Lua_WndUnRegistScript", &Wnd::UnRegistScriptEvent);
    wnd.Ui("Lua_WndPurgeScript", &Wnd::ClearScriptEvent);

    wnd.Twins("WndClick", [](Wnd& w) { Click(w, WndEvent::LButtonUp, WndEvent::LButtonClick); });
    wnd.Twins("WndRClick", [](Wnd& w) { Click(w, WndEvent::RButtonUp, WndEvent::RButtonClick); });
    wnd.Twins("WndDbClick", [](Wnd& w) { RaiseIfReceived(w, WndEvent::LButtonDbClick); });
    wnd.Twins("WndRDbClick", [](Wnd& w) { RaiseIfReceived(w, WndEvent::RButtonDbClick); });
}

void BindTimers(WndBinder<Wnd>& wnd)
{
    // Only `UI` tells of a timer that was refused.
    wnd.UiDirect("Lua_WndAddTimer", AddTimer);
    wnd.Gui("WndAddTimer", [](Wnd& w, int id, int intervalMs, const std::string& function) {
        AddTimer(w, id, intervalMs, function);
        return true;
    });
    wnd.Gui("WndAddTimerBrief", AddTimerBrief);
    wnd.UiDirect("Lua_WndAddTimerBrief", [](Wnd& w, int intervalMs, const std::string& function) {
        const int id = AddTimerBrief(w, intervalMs, function);
        return id != 0 && SetLuaRet(id);
    });
    wnd.TwinsDirect("WndDelTimer", &Wnd::DelTimer);
    wnd.Twins("WndDelAllTimer", &Wnd::DelAllTimer);
}

void BindTipsAndEffect(WndBinder<Wnd>& wnd)
{
    wnd.Twins("WndSetTipFunction", &Wnd::SetTipFunction);
    wnd.Twins("WndSetTipInfo", &Wnd::SetTipInfo);
    wnd.Twins("WndSetTipAutoRemove", &Wnd::SetTipAutoRemove);

    wnd.Gui("WndSetHint", &Wnd::SetHint);
    wnd.Gui("WndSetHintWidth", &Wnd::SetHintWidth);
    wnd.Gui("WndGetHint", &Wnd::GetHintString);

    wnd.Twins("WndSetMagicUI", &Wnd::SetMagicUI);
    wnd.Gui("WndGetMagicUI", &Wnd::GetMagicUIType);
    wnd.Gui("WndSetMagicUIWithParam", SetEffect);
}

}  // namespace

LUA_TOPIC(WndApi_Events)
{
    WndBinder<Wnd> wnd(ui, gui);
    BindEvents(wnd);
    BindTimers(wnd);
    BindTipsAndEffect(wnd);
    WndBinder<RDWndDlg>(ui, gui).Gui("WndSetTipsContent", &RDWndDlg::SetTipsContent);
}
