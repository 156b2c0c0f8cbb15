// The glow that shows in an item cell how far its item is refined.
#include "Classes/App/Tools.h"

#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

constexpr uint32_t kRefineGlows[] = {1096000100, 1096000200, 1096000300};
// Levels 1 to 5 share the first glow, 6 to 10 the second, and 11 upwards the third.
constexpr int kLevelsPerGlow = 5;

/// The one that the server's scripts have chosen for this very item, or 0.
uint32_t CustomGlowOf(const Proto::ITEM_INFO& item, bool worn)
{
    // An item without variables gives 0, which the caller takes as no custom glow. Worn items read
    // another variable than the rest, so the two can differ.
    const auto variables = ItemProps::CustomVarsOf(LuaHelp::ConverPointerToID(&item));
    return variables ? variables->GetVarInt(worn ? "_ee_" : "_be_") : 0;
}

uint32_t RefineGlowOf(const Proto::ITEM_INFO& item)
{
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(item.itemId);
    // Unknown items and those that are no equipment count as level 0 and leave before the grade is
    // worked out.
    const int level = config && config->type == ItemData::kEquipmentType ? ItemData::Of(item).refineLevel : 0;
    if (level == 0)
        return 0;
    // Level 7 gives (7 - 1) / 5 = 1, the second glow; level 16 gives 3, which is cut to 2, the
    // last index.
    const size_t grade = std::min<size_t>((level - 1) / kLevelsPerGlow, std::size(kRefineGlows) - 1);
    const auto chosen = StringHelper::stringSplit(LuaAux::GetLuaGlobal("RefineImage", ""), ',');
    // The script's list counts only with exactly one entry per grade, so the index is valid in
    // either list.
    return chosen.size() == std::size(kRefineGlows) ? StringHelper::stringToUint(chosen[grade]) : kRefineGlows[grade];
}

}  // namespace

void Tools::UpdateRefineAnimate(RDWnd2DItemCtrl* cell)
{
    if (!cell)
        return;
    // Cleared before the lookups, so a cell whose item is gone does not keep the former glow.
    cell->SetItemEffectImage(0, 1);
    const ItemGUIData* slot = cell->GetItemData();
    const Proto::ITEM_INFO* item = slot ? GameItemData::GetInstance()->GetItemInfoByID(slot->m_nGUID) : nullptr;
    if (!item)
        return;

    const uint32_t custom = CustomGlowOf(*item, slot->GetItemPos() == kItemPosEquipment);
    // A custom glow goes before both others. Without one, the switch leaves the choice to the
    // script, and the refine level is not looked at.
    if (custom == 0 && RDItemCtrlCL::m_UseUserQualityEffect)
        CallLua("GetItemCtrlEffectImageID", cell->GetGUIID(), LuaHelp::ConverPointerToID(item));
    else if (const uint32_t glow = custom != 0 ? custom : RefineGlowOf(*item); glow != 0)
        cell->SetItemEffectImage(glow, LuaAux::GetLuaGlobal("RegineImageScale", 0.65f));
}
