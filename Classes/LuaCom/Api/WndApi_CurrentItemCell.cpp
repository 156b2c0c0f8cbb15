// The members of `UI` that act on the current window as an item cell.
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

namespace {

using Cell = RDWnd2DItemCtrl;

constexpr int kBigIconType = 10;

/// 0 for a cell without a model.
int ItemDataHandle(Cell& cell)
{
    const ItemGUIData* data = cell.GetItemData();
    return data ? data->GetHandle() : 0;
}

}  // namespace

LUA_TOPIC(WndApi_CurrentItemCell)
{
    WndBinder<Cell> cell(ui, gui);
    cell.UiDirect("Lua_WndGetItemGUIDataHandle",
                  [](Cell& c) { return c.GetGUIInfo() && SetLuaRet(ItemDataHandle(c)); });
    cell.Ui("Lua_RDItemCtrlGetGUIData", ItemDataHandle);
    cell.Ui("Lua_RDItemCtrlSetItemDataAutoManager", &Cell::SetItemDataAutoManager);
    cell.UiDirect("Lua_RDItemCtrlSetJson", [](Cell& c, const std::string& json) { return c.SetItemJson(json) != 0; });
    cell.Ui("Lua_RDItemCtrlSetRBtnUse", &Cell::SetRBtnUse);

    cell.Ui("Lua_RDItemCtrlSetBigIcon", [](Cell& c, bool big) { c.SetBigIconType(big ? kBigIconType : 0); });
    cell.Ui("Lua_RDItemCtrlSetBigIconOffset", [](Cell& c, Pixels x, Pixels y) { c.SetBigIconOffset(x, y); });
    cell.Ui("Lua_RDItemCtrlSetFrontImageID", &Cell::SetDrawPostImageID);
    cell.Ui("Lua_RDItemCtrlSetBackImageID", &Cell::SetBackImage);
    cell.Ui("Lua_RDItemCtrlSetHighlightImageID", &Cell::SetHighlightImage);
    cell.Ui("Lua_RDItemCtrlSetEffectImageID", &Cell::SetItemEffectImage);
    // TODO(RDItemCtrlCL): the Lua_RDItemCtrl members want that class. Also bind Lua_RDItemCtrlUpdateRefineAnimate()
    // to Tools::UpdateRefineAnimate, Lua_RDItemCtrlClearTips() to emptying its tip lines, and
    // Lua_RDItemCtrlSetRenderTipUI(flag), which returns nothing, to its tip-rendering flag.
}
