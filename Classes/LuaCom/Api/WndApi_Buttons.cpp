// Buttons, check boxes and sliders for scripts.
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"

namespace {

using Button = RDWnd2DButtonCL;
using Check = RDWnd2DCheckCL;
using Slide = RDWnd2DSlideCL;

int ButtonCreate(int parent, const TextOrNil& name, uint32_t imageId, int x, int y)
{
    return CreateControl<Button>(parent, name, imageId, ToPixels(x), ToPixels(y));
}

int CheckBoxCreate(int parent, const TextOrNil& name, uint32_t imageId, const std::string& title, int x, int y)
{
    return CreateControl<Check>(parent, name, imageId, title, ToPixels(x), ToPixels(y));
}

int SlideCreate(int parent, const TextOrNil& name, uint32_t back, uint32_t fill, uint32_t thumb, int x, int y,
                int width, int height)
{
    return CreateControl<Slide>(parent, name, back, fill, thumb, ToPixels(x), ToPixels(y), ToPixels(width),
                                ToPixels(height));
}

void BindButton(WndBinder<Button> button)
{
    button.Twins("ButtonSetIsActivePageBtn", &Button::SetIsActivePageBtn);
    button.Twins("ButtonGetIsActivePageBtn", &Button::GetIsActivePageBtn);
    button.Gui("ButtonSetIsActiveBtn", &Button::SetIsActiveBtn);
    button.Gui("ButtonGetIsActiveBtn", &Button::GetIsActiveBtn);
    button.Gui("ButtonSetShowDisable", &Button::SetIsShowDisableBtn);
    button.Gui("ButtonGetShowDisable", &Button::GetIsShowDisableBtn);
    button.Twins("ButtonSetShine", &Button::SetButtonShine);
    button.Gui("ButtonGetShine", &Button::GetButtonShine);
    button.Gui("ButtonSetDrawPostTexture", &Button::SetDrawPostTexture);
    button.Gui("ButtonGetDrawPostTexture", &Button::GetDrawPostTexture);

    button.Gui("ButtonSetDownTextPosChange", &Button::SetButtonDownTextPosChange);
    button.Ui("Lua_ButtonSetIsTextPosChange", &Button::SetButtonDownTextPosChange);
    button.GuiOr("ButtonGetDownTextPosChange", &Button::GetButtonDownTextPosChange, true);
    button.Gui("ButtonSetTextFont", &Button::SetButtonFontName);
    button.GuiOr("ButtonGetTextFont", &Button::GetButtonFontName, Button::kSystemFont);
    button.Gui("ButtonSetStateTextColor", &Button::SetStatusColor);

    button.Gui("ButtonSetCheckPoint", &Button::SetCheckPointType);
    button.Gui("ButtonGetCheckPoint", &Button::GetCheckPointType);
    button.Gui("ButtonSetSelectRange",
               [](Button& b, Pixels width, Pixels height) { b.ButtonSetSelectRange(width, height); });
    button.Gui("ButtonSetMoveToActionTop", [](Button&) {});
}

void BindCheckBox(WndBinder<Check> check)
{
    check.Gui("CheckBoxSetCheck", &Check::SetCheckM);
    check.Ui("Lua_CheckSetCheck", &Check::SetCheckM);
    check.Gui("CheckBoxGetCheck", &Check::GetCheckM);
    check.Ui("Lua_CheckGetCheck", &Check::GetCheckM);
    check.Gui("CheckBoxSetAutoChange", &Check::SetAutoChange);
    check.Ui("Lua_CheckSetAutoChange", &Check::SetAutoChange);
    check.Gui("CheckBoxGetAutoChange", &Check::GetAutoChange);
    check.Gui("CheckBoxSetText", &Check::SetText);
    check.Ui("Lua_CheckSetText", &Check::SetText);
    check.Ui("Lua_CheckSetImageID", &Check::SetImageID);
}

void BindSlider(WndBinder<Slide> slide)
{
    slide.Gui("SlideSetPercent", &Slide::SetPercent);
    slide.Gui("SlideGetPercent", &Slide::GetPercent);
}

}  // namespace

LUA_TOPIC(WndApi_Buttons)
{
    LUA_BIND(gui, ButtonCreate);
    BindButton({ui, gui});
    LUA_BIND(gui, CheckBoxCreate);
    BindCheckBox({ui, gui});
    LUA_BIND(gui, SlideCreate);
    BindSlider({ui, gui});
}
