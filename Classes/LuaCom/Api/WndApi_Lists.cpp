// List boxes, combo boxes and scroll bars for scripts, which always give a bar's images as up, down, thumb and back.
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

namespace {

using List = RDWnd2DListBoxCL;
using Combo = RDWnd2DComboBoxCL;
using Bar = RDWnd2DScrollBarVCL;

/// The skin's gold selection, translucent, for the chosen row and the touched one alike: a row looks the same
/// whether the player picked it or the window did, in every list that a script makes.
constexpr RDColor kSkinSelection = 0x64DCB565;

void UseSkinSelection(List* list)
{
    if (!list)
        return;
    list->SetSelBackColor(kSkinSelection);
    list->SetMouseOnBackColor(kSkinSelection);
}

int ListBoxCreate(int parent, const TextOrNil& name, int x, int y, int width, int height)
{
    const int handle = CreateControl<List>(parent, name, ToPixels(x), ToPixels(y), ToPixels(width), ToPixels(height));
    UseSkinSelection(dynamic_cast<List*>(RDWndBaseCL::GetWndHandle(handle)));
    return handle;
}

int ComboBoxCreate(int parent, const TextOrNil& name, uint32_t imageId, int x, int y, int width, int height,
                   int listLength)
{
    const int handle = CreateControl<Combo>(parent, name, imageId, ToPixels(x), ToPixels(y), ToPixels(width),
                                            ToPixels(height), ToPixels(listLength));
    if (const auto* combo = dynamic_cast<const Combo*>(RDWndBaseCL::GetWndHandle(handle)))
        UseSkinSelection(combo->GetListBoxM());
    return handle;
}

template <bool Vertical>
int CreateScrollBar(int parent, const TextOrNil& name, uint32_t up, uint32_t down, uint32_t thumb, uint32_t back, int x,
                    int y, int length)
{
    return CreateControl<Bar>(parent, name, up, down, thumb, back, ToPixels(x), ToPixels(y), ToPixels(length),
                              Vertical);
}

template <class Control>
void SetBarImages(Control& control, uint32_t up, uint32_t down, uint32_t thumb, uint32_t back)
{
    control.SetScrollBarImage(up, thumb, down, back);
}

template <class Control>
CLuaValue BarImages(const Control& control, void (Control::*getter)(uint32_t*, uint32_t*, uint32_t*, uint32_t*) const)
{
    uint32_t up = 0, down = 0, thumb = 0, back = 0;
    (control.*getter)(&up, &down, &thumb, &back);
    return LuaList(up, down, thumb, back);
}

void AddColoredRow(Combo& combo, const std::string& text, uint32_t id, RDColor color)
{
    combo.AddString(text, id, color);
}

void BindListBox(WndBinder<List> list)
{
    list.Gui("ListBoxAddString", [](List& l, const std::string& text, RDColor color) { l.ListAddString(text, color); });
    list.Gui("ListBoxDelString", &List::DelString);
    list.Gui("ListBoxClear", &List::Clear);
    list.Gui("ListBoxGetLineCount", &List::GetStrNum);
    list.Gui("ListBoxGetLineString", [](List& l, int row) { return l.GetString(row); });
    list.Gui("ListBoxGetString", &List::GetString);

    list.Gui("ListBoxSetCurSel", &List::SetCurSel);
    list.Gui("ListBoxGetCurSelLine", [](List& l) { return l.GetCurSel().row; });
    list.Gui("ListBoxGetCurSelCol", [](List& l) { return l.GetCurSel().column; });

    list.Gui("ListBoxSetColumnNum", &List::SetColumnNum);
    list.Gui("ListBoxSetColumnPos", [](List& l, int column, Pixels x) { l.SetColumnPos(column, x); });
    list.Gui("ListBoxSetColumnFmt", &List::SetColumnFmt);
    list.Gui("ListBoxSetOffsetX", [](List& l, Pixels offset) { l.SetOffsetX(offset); });
    list.Gui("ListBoxSetOffsetY", [](List& l, Pixels offset) { l.SetOffsetY(offset); });
    list.Gui("ListBoxSetFillAllLineBack", &List::SetFillAllLineBack);
    list.Gui("ListBoxSetScrollBarImage", SetBarImages<List>);
    list.Gui("ListBoxGetScrollBarImageData", [](List& l) { return BarImages(l, &List::GetScrollBarImageData); });
}

void BindComboBox(WndBinder<Combo> combo)
{
    combo.Gui("ComboBoxAddString", AddColoredRow);
    combo.Ui("Lua_ComboBoxAddStringEx", AddColoredRow);
    combo.Ui("Lua_ComboBoxAddString", [](Combo& c, const std::string& text, uint32_t id) { c.AddString(text, id); });
    combo.Twins("ComboBoxClear", &Combo::Clear);
    combo.Twins("ComboBoxSetCurSelect", &Combo::SetCurSelect);
    combo.Twins("ComboBoxGetCurSelect", &Combo::GetCurSelect);
    combo.Twins("ComboBoxGetCurSelectID", [](Combo& c) { return static_cast<int>(c.GetCurSelectID()); });
    combo.Ui("Lua_ComboBoxSetText", &Combo::SetTextM);
    combo.Ui("Lua_ComboBoxGetText", &Combo::GetTextM);

    combo.Twins("ComboBoxGetEdit", [](Combo& c) { return HandleOfWindow(c.GetEditM()); });
    combo.Gui("ComboBoxGetListHandle", [](Combo& c) { return HandleOfWindow(c.GetListBoxM()); });
    combo.Twins("ComboBoxSetEditSize", [](Combo& c, Pixels width, Pixels height) { c.SetEditSizeM(width, height); });
    combo.Gui("ComboBoxGetEditSize", [](Combo& c) { return RDSize{c.GetComboxWidth(), c.GetComboxHeight()}; });
    combo.Twins("ComboBoxSetListLength", [](Combo& c, Pixels length) { c.SetListLengthM(length); });
    combo.Gui("ComboBoxGetListLength", &Combo::GetListLength);

    combo.Ui("Lua_ComboBoxSetImageID", &Combo::SetImageID);
    combo.Twins("ComboBoxSetScrollBarImage", SetBarImages<Combo>);
    combo.Gui("ComboBoxGetScrollBarImage", [](Combo& c) { return BarImages(c, &Combo::GetComboxScrollBarIamgeData); });
    combo.Twins("ComboBoxSetListFillImage", [](Combo& c, uint32_t imageId) { c.SetListFillImage(imageId, true); });
    combo.Gui("ComboBoxGetListFillImage", &Combo::GetComboxFillImage);
}

void BindScrollBar(WndBinder<Bar> bar)
{
    bar.Gui("ScrollBarGetImageData", [](Bar& b) { return BarImages(b, &Bar::GetImageDataM); });
    bar.Gui("ScrollBarSetSetp", &Bar::SetStep);
    bar.Gui("ScrollBarGetSetp", &Bar::GetStep);
    bar.Gui("ScrollBarSetPos", &Bar::SetCurPosNoEvent);
    bar.Gui("ScrollBarGetPos", &Bar::GetCurPos);
    bar.Gui("ScrollBarGetLenght", &Bar::GetHeight);
}

}  // namespace

LUA_TOPIC(WndApi_Lists)
{
    LUA_BIND(gui, ListBoxCreate);
    BindListBox({ui, gui});
    LUA_BIND(gui, ComboBoxCreate);
    BindComboBox({ui, gui});
    gui.Def("ScrollBarVCreate", CreateScrollBar<true>);
    gui.Def("ScrollBarHCreate", CreateScrollBar<false>);
    BindScrollBar({ui, gui});
}
