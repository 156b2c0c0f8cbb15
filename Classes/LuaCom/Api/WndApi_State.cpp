// What scripts read and set on any window: state, flags, geometry, text, and the values kept for them.
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

using Wnd = RDWnd2DBaseCL;

// Converts the mouse position into the window's own client coordinates. A handle that resolves to
// no window still publishes a point, the default RDPoint, so the script has a result to read in
// either case.
void GetWndMousePos(int handle)
{
    const Wnd* window = WndHandle<Wnd>::FromId(handle).Get();
    WndBinding::Publish(window ? window->ChangeScreenToClientM(RDGetUIManager()->GetMousePos()) : RDPoint());
}

// One call moves the window to x, y and makes it draggable and modal. The flags name the three
// properties to change, and the point is the target of the move.
void MakeModalAt(Wnd& window, Pixels x, Pixels y)
{
    Tools::ModifyWndProperty(&window, Tools::kWndMove | Tools::kWndDraggable | Tools::kWndModal, {x, y});
}

// The window's own text. What an edit box or a rich edit shows is another, with members of its own.
void SetOwnText(Wnd& window, const std::string& text)
{
    // Naming the base class switches off virtual dispatch. A plain window.SetTextM(text) could end
    // in the override of a derived control and change the text it shows.
    window.RDWndBaseCL::SetTextM(text);
}

std::string GetOwnText(Wnd& window)
{
    // Combo boxes are the exception: they answer through normal dispatch, while other windows give
    // the base text. The exception holds for reading only, as SetOwnText writes the base text of a
    // combo box too.
    return dynamic_cast<RDWnd2DComboBoxCL*>(&window) ? window.GetTextM() : window.RDWndBaseCL::GetTextM();
}

void BindState(WndBinder<Wnd>& wnd)
{
    wnd.Twins("WndInvalidate", &Wnd::Invalidate);
    wnd.Twins("WndSetVisible", &Wnd::SetVisibleM);
    // The getter is called WndGetVisible in one table and Lua_WndGetVisibleM in the other, so it
    // takes two separate bindings to the same method.
    wnd.Gui("WndGetVisible", &Wnd::GetVisibleM);
    wnd.Ui("Lua_WndGetVisibleM", &Wnd::GetVisibleM);
    wnd.Twins("WndSetEnableM", &Wnd::SetEnableM);
    wnd.Twins("WndGetEnableM", &Wnd::GetEnableM);
    wnd.Twins("WndSetActiveM", &Wnd::SetActiveM);
    wnd.Twins("WndSetKeyFocusM", &Wnd::SetKeyFocusM);
    // Accepts the call and does nothing. Without the entry, a script calling it would fail on a
    // nil value. Keyboard focus is set through WndSetKeyFocusM.
    wnd.Gui("WndSetFocusM", [](Wnd&) {});

    wnd.Twins("WndSetMoveWithLBM", &Wnd::SetMoveWithLBM);
    wnd.Gui("WndGetMoveWithLBM", &Wnd::GetMoveWithLBM);
    wnd.Gui("WndSetMouseEnableIN", &Wnd::SetMouseEnableIN);
    wnd.Gui("WndGetMouseEnableIN", &Wnd::GetMouseEnableIN);
    wnd.Twins("WndSetIsESCClose", &Wnd::SetIsESCClose);
    wnd.Gui("WndSetAsksForText", &Wnd::SetAsksForText);
    wnd.Gui("WndGetIsESCClose", &Wnd::GetIsESCClose);
    wnd.Twins("WndSetCanRevMsg", &Wnd::SetCanRevMsg);
    wnd.Gui("WndGetCanRevMsg", &Wnd::IsCanRevMsg);
    wnd.Gui("WndSetPenetratType", &Wnd::SetPenetratType);

    wnd.Twins("WndSetFlagsM", &Wnd::SetFlagsM);
    // WndSetFlags is a second `GUI` name for the method already bound as WndSetFlagsM, so the two
    // are interchangeable there.
    wnd.Gui("WndSetFlags", &Wnd::SetFlagsM);
    wnd.Gui("WndAddFlags", &Wnd::AddFlagsM);
    wnd.Gui("WndGetFlags", &Wnd::GetFlagsM);
    wnd.Gui("WndFlagMask", &Wnd::FlagsMask);
}

void BindGeometry(WndBinder<Wnd>& wnd)
{
    // The lambda lets scripts pass two separate numbers, typed as Pixels, instead of a point. The
    // size, hit test and viewport members below work the same way.
    wnd.Twins("WndSetPosM", [](Wnd& w, Pixels x, Pixels y) { w.SetPosM(x, y); });
    wnd.Twins("WndGetPosM", &Wnd::GetPosM);
    wnd.Twins("WndSetSizeM", [](Wnd& w, Pixels width, Pixels height) { w.SetSizeM(width, height); });
    wnd.Twins("WndGetSizeM", &Wnd::GetSizeM);
    wnd.Twins("WndCalSize", &Wnd::CalSize);
    wnd.Twins("WndGetScreenPos", [](Wnd& w) { return w.GetPosInScreenM(); });
    wnd.TwinsDirect("WndPtInWindowM", [](Wnd& w, Pixels x, Pixels y) { return w.PtInWindowM(x, y); });
    wnd.Gui("WndSetPosByDeviceSize", &Wnd::MakePosByDeviceSize);
    wnd.Gui("WndSetViewPortSize", [](Wnd& w, Pixels width, Pixels height) { w.SetWndViewPortSize(width, height); });
    // The name says "Model", but the function bound makes the window modal and also moves it.
    wnd.Gui("SetWndModel", MakeModalAt);
}

void BindLook(WndBinder<Wnd>& wnd)
{
    wnd.Gui("WndSetImageID", &Wnd::SetImageID);
    // Despite their names, these two act on any control.
    wnd.Ui("Lua_ButtonSetImageID", &Wnd::SetImageID);
    wnd.Ui("Lua_ImageSetImageID", &Wnd::SetImageID);
    wnd.Gui("WndGetImageID", &Wnd::GetImageID);

    wnd.Twins("WndSetTextM", SetOwnText);
    // The getter goes through GetOwnText so that combo boxes can answer for themselves. Binding
    // the method directly would lose the distinction between own and shown text.
    wnd.Gui("WndGetText", GetOwnText);
    wnd.Twins("WndSetTextColorM", &Wnd::SetTextColorM);
    wnd.Gui("WndGetTextColorM", &Wnd::GetWndTextColor);
    wnd.Gui("WndSetTextOffset", [](Wnd& w, Pixels x, Pixels y) { w.SetTextOffset(x, y); });
    wnd.Gui("WndSetTextArrangeType", [](Wnd& w, Pixels x, Pixels y, Pixels spacing, int vertical) {
        w.SetTextArrangeType(x, y, spacing, vertical);
    });
}

void BindData(WndBinder<Wnd>& wnd)
{
    wnd.Twins("WndSetParam", &Wnd::SetWndParam);
    wnd.Twins("WndGetParam", &Wnd::GetWndParam);
    wnd.Gui("WndSetIDParam", &Wnd::SetWndIDParam);
    wnd.Gui("WndGetIDParam", &Wnd::GetWndIDParam);
    // ScriptMenus keeps the handle of a window's menu in this same user data, under kMenuSlot. A
    // script that writes to that slot changes which menu the window is taken to own.
    wnd.Gui("WndSetUserData", &Wnd::SetUserData);
    wnd.Gui("WndGetUserData", &Wnd::GetUserData);
    // Properties can be added, read and deleted again from both tables. The parameters and user
    // data above have only a setter and a getter.
    wnd.Twins("WndAddProperty", &Wnd::AddWndProperty);
    wnd.Twins("WndDelProperty", &Wnd::DelWndProperty);
    wnd.Twins("WndGetProperty", &Wnd::GetWndProperty);
}

}  // namespace

LUA_TOPIC(WndApi_State)
{
    WndBinder<Wnd> wnd(ui, gui);
    BindState(wnd);
    BindGeometry(wnd);
    BindLook(wnd);
    BindData(wnd);
    // Takes a raw handle instead of going through the binder, because the function itself decides
    // what to publish when the window is gone.
    LUA_BIND(gui, GetWndMousePos);
}
