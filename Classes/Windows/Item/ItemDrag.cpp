/*
 * Ends a drag out of the bag by offering the item to the item window under the pointer, and sees
 * that a refusal is explained once.
 */
#include "Classes/Windows/Item/ItemDrag.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTextNoRoom = 138;
constexpr int kTextItemInUse = 139;

}  // namespace

bool ItemDrag::DropPackageItem(const RDItemCtrlCL& cell, const RDWndBaseCL& bag, RDPoint screen)
{
    ItemWindowBase* window = ItemWindowBase::OfWindow(RDGetUIManager()->FindDropTargetAt(screen, &bag));
    ItemGUIData* item = cell.GetGUIInfo();
    if (!window || !item || !item->HasData())
        return false;
    // A locked item is not offered at all. The general text appears only when the window refused
    // and left GetRefusal empty.
    if (cell.IsItemLock())
        Tools::AddSysMsg(GbkText(kTextItemInUse));
    else if (window->MoveItemIn(item) == 0 && window->GetRefusal().empty())
        Tools::AddSysMsg(GbkText(kTextNoRoom));
    return true;
}
