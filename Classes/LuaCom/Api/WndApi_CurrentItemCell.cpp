// The members of `UI` that act on an item cell: the current window, or one that they are given.
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/StringHelper.h"

namespace {

using Cell = RDItemCtrlCL;

constexpr int kBigIconType = 10;

/// 0 for a cell without a model.
int ItemDataHandle(RDWnd2DItemCtrl& cell)
{
    const ItemGUIData* data = cell.GetItemData();
    return data ? data->GetHandle() : 0;
}

bool GetProperty(Cell& cell, int index)
{
    const auto value = ItemProps::OfSlot(ItemDataHandle(cell), index);
    return value && SetLuaRet(*value);
}

bool SetProperty(Cell& cell, int index)
{
    return ItemProps::SetOfSlot(ItemDataHandle(cell), index, GetLuaArg());
}

void Lua_RDItemCtrlSetRenderTipUI(bool inFront)
{
    if (Cell* cell = LuaAux::GetTemporary<Cell>())
        cell->SetRenderTipUI(inFront);
}

void Lua_RDItemCtrlShowQualityBG(int handle, bool show)
{
    if (Cell* cell = WndHandle<Cell>::FromId(handle).Get())
        cell->SetShowQualityBG(show);
}

void Lua_RDItemCtrlShowTipUIByItemID(int handle, uint64_t guid, uint64_t ownerGuid, const std::string& templateId)
{
    Cell* cell = WndHandle<Cell>::FromId(handle).Get();
    if (!cell)
        return;
    // A template that is no number shows no item: the cell waits for the item's own record.
    const uint16_t itemId = StringHelper::ParseNumber<uint16_t>(templateId).value_or(0);
    if (cell->SetItemInfoByID(guid, ownerGuid, itemId)) {
        cell->RequestTip();
        cell->SetRenderTipUI(true);
    } else {
        GameItemData::GetInstance()->SetTipWaitItemCtrl(cell);
    }
}

}  // namespace

LUA_TOPIC(WndApi_CurrentItemCell)
{
    WndBinder<RDWnd2DItemCtrl>(ui, gui).UiDirect("Lua_WndGetItemGUIDataHandle", [](RDWnd2DItemCtrl& c) {
        return c.GetGUIInfo() && SetLuaRet(ItemDataHandle(c));
    });

    WndBinder<Cell> cell(ui, gui);
    cell.Ui("Lua_RDItemCtrlGetGUIData", ItemDataHandle);
    cell.UiDirect("Lua_RDItemCtrlGetGUIDataPropByType", GetProperty);
    cell.UiDirect("Lua_RDItemCtrlSetGUIDataPropByType", SetProperty);
    cell.Ui("Lua_RDItemCtrlSetItemDataAutoManager", &Cell::SetItemDataAutoManager);
    cell.UiDirect("Lua_RDItemCtrlSetJson", [](Cell& c, const std::string& json) { return c.SetItemJson(json) != 0; });
    cell.Ui("Lua_RDItemCtrlSetRBtnUse", &Cell::SetRBtnUse);

    cell.Ui("Lua_RDItemCtrlSetBigIcon", [](Cell& c, bool big) { c.SetBigIconType(big ? kBigIconType : 0); });
    cell.Ui("Lua_RDItemCtrlSetBigIconOffset", [](Cell& c, Pixels x, Pixels y) { c.SetBigIconOffset(x, y); });
    cell.Ui("Lua_RDItemCtrlSetFrontImageID", &Cell::SetDrawPostImageID);
    cell.Ui("Lua_RDItemCtrlSetBackImageID", &Cell::SetBackImage);
    cell.Ui("Lua_RDItemCtrlSetHighlightImageID", &Cell::SetHighlightImage);
    cell.Ui("Lua_RDItemCtrlSetEffectImageID", &Cell::SetItemEffectImage);
    cell.Ui("Lua_RDItemCtrlUpdateRefineAnimate", [](Cell& c) { Tools::UpdateRefineAnimate(&c); });
    LUA_BIND(ui, Lua_RDItemCtrlShowQualityBG);

    cell.Ui("Lua_RDItemCtrlClearTips", [](Cell& c) { c.GetTipData().clear(); });
    LUA_BIND(ui, Lua_RDItemCtrlSetRenderTipUI);
    LUA_BIND(ui, Lua_RDItemCtrlShowTipUIByItemID);
}
