// Edit boxes for scripts.
#include "Classes/LuaCom/WndBinder.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

using Edit = RDWnd2DEditCL;

int EditCreate(int parent, const TextOrNil& name, int x, int y, int width, int height)
{
    return CreateControlAtZ<Edit>(ZOrderOfTextControl(name.value_or("")), parent, name, ToPixels(x), ToPixels(y),
                                  ToPixels(width), ToPixels(height));
}

std::string GetClearText(Edit& edit)
{
    return StringHelper::convertGBKToUTF8(edit.GetTextM(), true);
}

/// One asterisk per GBK byte of a password, even while the box shows it.
std::string GetMaskedText(Edit& edit)
{
    return edit.GetIsPassWord() ? std::string(edit.GetTextM().size(), '*') : GetClearText(edit);
}

void BindContent(WndBinder<Edit>& edit)
{
    edit.Twins("EditSetTextM", &Edit::SetTextM);
    edit.Gui("EditGetTextM", GetMaskedText);
    edit.Ui("Lua_EditGetTextM", GetClearText);
    edit.Twins("EditSetInt", &Edit::SetInt);
    edit.Twins("EditGetInt", &Edit::GetInt);
    edit.Gui("EditSetCurSorPos", &Edit::SetCurSorPos);
}

void BindModes(WndBinder<Edit>& edit)
{
    edit.Twins("EditSetBNumber", &Edit::SetBNumber);
    edit.Twins("EditGetBNumber", &Edit::GetBNumber);
    edit.Twins("EditSetIsPassWord", &Edit::SetIsPassWord);
    edit.Gui("EditGetIsPassWord", &Edit::GetIsPassWord);
    edit.Gui("EditSetShowPassword", &Edit::SetShowPassword);
    edit.Gui("EditGetShowPassword", &Edit::GetShowPassword);
    edit.Twins("EditSetMaxCharNum", &Edit::SetMaxCharNum);
    edit.Twins("EditGetMaxCharNum", &Edit::GetMaxCharNum);
    edit.Twins("EditSetCanEdit", &Edit::SetCanEdit);
    edit.GuiOr("EditGetCanEdit", &Edit::GetCanEdit, true);
    edit.Twins("EditSetMultiLineEdit", &Edit::SetIsMultipleLine);
    edit.Gui("EditGetMultiLineEdit", &Edit::GetIsMultipleLine);
    edit.Gui("EditSetLimitStringSize", &Edit::SetLimitStringSize);
    edit.Gui("EditSetRememberStrNum", &Edit::SetRememberStrNum);
}

void BindLook(WndBinder<Edit>& edit)
{
    edit.Twins("EditSetTextColor", &Edit::SetTextColor);
    edit.Gui("EditSetFontM", &Edit::SetFontIDM);
    edit.Gui("EditSetFontCenter", [](Edit& e) { e.AddFlagsM(Edit::kCenterVertically | Edit::kCenterHorizontally); });
    edit.Gui("EditSetEditImageOffset", [](Edit& e, Pixels x, Pixels y) { e.SetEditImageOffset(x, y); });
    edit.Gui("EditSetUseTextGrow", &Edit::SetUseTextGrow);
    edit.Gui("EditGetUseTextGrow", &Edit::GetUseTextGrow);
}

}  // namespace

LUA_TOPIC(WndApi_Edits)
{
    LUA_BIND(gui, EditCreate);
    WndBinder<Edit> edit(ui, gui);
    BindContent(edit);
    BindModes(edit);
    BindLook(edit);
}
