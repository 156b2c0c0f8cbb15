// The members of `CL` and `UI` that the package, its cells and their tips need.
#include "Classes/Actors/CPlayer.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/ItemCtrlCLFactoryCL.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

// A gender or job of 0 in the item table means no restriction: an item with gender 0 and job 2
// suits either sex, but only job 2.
bool Suits(const DATA::Item& item, const SRoleProp& role)
{
    return (item.gender == 0 || item.gender == role[RoleAttr::Sex]) &&
           (item.job == 0 || item.job == role[RoleAttr::Job]);
}

bool Lua_PackageActivePage(int page)
{
    auto* package = GetWnd<Package>();
    if (package)
        package->DoActivePage(page);
    // Tells the script whether there was a package window to switch. The `cl` entry
    // PackageActivePage drops this result.
    return package != nullptr;
}

}  // namespace

bool GameLuaAPI::CompareBetter(uint64_t guid)
{
    const DBManager* tables = DBManager::GetInstance();
    // Each lookup depends on the one before: guid to record, record to table row. An unknown guid,
    // a non-equipment item or one the role can't wear ends in false.
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(guid);
    const DATA::Item* item = record ? tables->GetItemData(record->itemId) : nullptr;
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!item || item->type != ItemData::kEquipmentType || !player || !Suits(*item, player->GetRoleProperty()))
        return false;

    // Set once a worn piece of the same subType is found that the item does not beat.
    bool rivalled = false;
    for (const auto& [site, slot] : GUIDataManager::GetInstance()->GetRoleEquiment()) {
        const DATA::Item* worn = slot.HasData() ? tables->GetItemData(slot.m_nConfigID) : nullptr;
        if (!worn || worn->subType != item->subType)
            continue;
        // Beating one worn piece is enough: with qualities 3 and 5 worn, an item of 4 is better
        // because of the 3, while an item of 3 is not. Equal quality does not count.
        if (worn->quality < item->quality)
            return true;
        rivalled = true;
    }
    // With nothing of that subType worn, any suitable item counts as better.
    return !rivalled;
}

LUA_TOPIC(GameLuaAPI_Package)
{
    LUA_BIND(ui, Lua_PackageActivePage);
    cl.Def("PackageActivePage", [](int page) { Lua_PackageActivePage(page); });
    cl.Def("MobilePackItem_OnRButtonUp", &PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp);
    cl.Def("CompareBetter", &GameLuaAPI::CompareBetter);
    cl.Def("SetQualityImageData", &ItemCtrlCLFactoryCL::SetQualityColorData);
}
