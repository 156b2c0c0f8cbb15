// The members of `GUI` for item cells.
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

using Cell = RDWnd2DItemCtrl;

int ItemCtrlCreate(int parentHandle, const std::optional<std::string>& name, uint32_t image, int x, int y, int width,
                   int height)
{
    RDWndBaseCL* parent = WindowOrDesktop(parentHandle);
    if (!parent || !name)
        return 0;
    Cell* cell = GameGUIDataBridge::GetInstance()->CreateItemCtrl(*name, parent, image, kOpaqueWhite, ToPixels(x),
                                                                  ToPixels(y), ToPixels(width), ToPixels(height), 0);
    if (!cell)
        return 0;
    cell->SetItemDataAutoManager(true);
    cell->AttachNode();
    return cell->GetGUIID();
}

int ModelHandleOf(Cell& cell)
{
    return cell.GetItemData() ? cell.GetItemData()->GetHandle() : 0;
}

void ShowModel(Cell& cell, int handle)
{
    if (ItemGUIData* model = ItemGUIData::FromHandle(handle))
        cell.SetItemInfoData(model);
}

void ClearModel(Cell& cell)
{
    if (ItemGUIData* model = cell.GetItemData())
        model->ClearData();
}

/// True for any cell with a model, whatever the bridge makes of it.
template <void (GameGUIDataBridge::*Access)(ItemGUIData*, int)>
bool AccessProperty(Cell& cell, int type)
{
    ItemGUIData* model = cell.GetItemData();
    if (model)
        (GameGUIDataBridge::GetInstance()->*Access)(model, type);
    return model != nullptr;
}

void BindModel(WndBinder<Cell>& cell)
{
    cell.Gui("ItemCtrlSetItemDataAutoManager", &Cell::SetItemDataAutoManager);
    cell.Gui("ItemCtrlGetItemDataAutoManager", &Cell::GetItemDataAutoManager);
    cell.Gui("ItemCtrlGetGUIData", ModelHandleOf);
    cell.Gui("WndGetItemGUIDataHandle", ModelHandleOf);
    cell.Gui("ItemCtrlSetGUIData", ShowModel);
    cell.Gui("ItemCtrlClearItemData", ClearModel);
    cell.Gui("ItemCtrlSetGUIDataPropByType", AccessProperty<&GameGUIDataBridge::SetItemGUIDataPropByType>);
    cell.Gui("ItemCtrlGetGUIDataPropByType", AccessProperty<&GameGUIDataBridge::GetItemGUIDataPropByType>);
    cell.Gui("ItemCtrlSetJson", [](Cell& c, const std::string& json) { c.SetItemJson(json); });
    cell.Gui("ItemCtrlClearTips", [](Cell& c) { c.GetTipData().clear(); });
}

void BindImages(WndBinder<Cell>& cell)
{
    cell.Gui("ItemCtrlSetBigIcon", &Cell::SetBigIconType);
    cell.Gui("ItemCtrlGetBigIcon", &Cell::GetBigIconType);
    cell.Gui("ItemCtrlSetBigIconOffset", [](Cell& c, Pixels x, Pixels y) { c.SetBigIconOffset(x, y); });
    cell.Gui("ItemCtrlGetBigIconOffset", &Cell::GetBigIconOffset);
    cell.Gui("ItemCtrlSetFrontImageID", &Cell::SetDrawPostImageID);
    cell.Gui("ItemCtrlGetFrontImageID", &Cell::GetDrawPostImageID);
    cell.Gui("ItemCtrlSetFrontImageOffset", [](Cell& c, Pixels x, Pixels y) { c.SetDrawPostOffset(x, y); });
    cell.Gui("ItemCtrlSetBackImageID", &Cell::SetBackImage);
    cell.Gui("ItemCtrlGetBackImageID", &Cell::GetBackImage);
    cell.Gui("ItemCtrlSetTopImageID", &Cell::SetTopImage);
    cell.Gui("ItemCtrlGetTopImageID", &Cell::GetTopImage);
    cell.Gui("ItemCtrlSetHighlightImageID", &Cell::SetHighlightImage);
    cell.Gui("ItemCtrlGetHighlightImageID", &Cell::GetHighlightImage);
    cell.Gui("ItemCtrlSetEffectImageID", &Cell::SetItemEffectImage);
    cell.Gui("ItemCtrlSetDefaultImage", &Cell::SetDefaultID);
    cell.Gui("ItemCtrlGetDefaultImage", &Cell::GetDefaultImageID);
    cell.Gui("ItemCtrlSetIconImageType", &Cell::SetIconImageType);
    cell.Gui("ItemCtrlGetIconImageType", &Cell::GetIconImageType);
    cell.Gui("ItemCtrlSetIconSize", [](Cell& c, Pixels width, Pixels height) { c.SetIconSize(width, height); });
}

void BindSwitches(WndBinder<Cell>& cell)
{
    cell.Gui("ItemCtrlSetRBtnUse", &Cell::SetRBtnUse);
    cell.Gui("ItemCtrlGetRBtnUse", &Cell::GetRBtnUse);
    cell.Gui("ItemCtrlSetShowItemCount", &Cell::SetShowItemCount);
    cell.Gui("ItemCtrlIsShowItemCount", &Cell::GetShowItemCount);
    cell.Gui("ItemCtrlSetForceDisableTip", &Cell::SetForceDisableTip);
    cell.Gui("ItemCtrlGetForceDisableTip", &Cell::GetForceDisableTip);
    cell.Gui("ItemCtrlSetShowQualityArrow", &Cell::SetShowQualityArrow);
    cell.Gui("ItemCtrlSetShowLockImage", &Cell::SetShowLockImage);
}

}  // namespace

LUA_TOPIC(WndApi_ItemCells)
{
    LUA_BIND(gui, ItemCtrlCreate);
    WndBinder<Cell> cell(ui, gui);
    BindModel(cell);
    BindImages(cell);
    BindSwitches(cell);
}
