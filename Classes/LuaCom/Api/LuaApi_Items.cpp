// Stored items, slot models, the package, the skill bar and the equipment, for `UI` and `CL`.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"

#include <ranges>

namespace {

using namespace ItemProps;

GUIDataManager& Slots()
{
    return *GUIDataManager::GetInstance();
}

// The encoding is a template argument, so each instance is a plain function of handle and index
// that can be bound directly. BindEntities gives `UI` the GBK instance and `CL` the UTF-8 one.
template <NameEncoding kEncoding>
bool GetEntityPropByHandle(int handle, int index)
{
    return Publish(OfEntity(handle, index, kEncoding));
}

// Turns the GUID into a handle and then takes the same path as the getter by handle, so both treat
// an index alike.
template <NameEncoding kEncoding>
bool GetEntityPropByGUID(uint64_t guid, int index)
{
    return GetEntityPropByHandle<kEncoding>(EntityHandleByGUID(guid), index);
}

bool GetItemGUIDataPropByType(int handle, int index)
{
    return Publish(OfSlot(handle, index));
}

// Answers false, with nothing published, when the handle has no custom variables.
bool Lua_GetItemEntityCustomVarInt(int handle, std::string_view name)
{
    const std::optional<CCustomMap> variables = CustomVarsOf(handle);
    return variables && SetLuaRet(variables->GetVarInt(name));
}

bool Lua_GetItemEntityCustomVarStr(int handle, std::string_view name)
{
    const std::optional<CCustomMap> variables = CustomVarsOf(handle);
    // The variable's text is GBK and is converted to UTF-8 before it reaches the script.
    return variables && SetLuaRet(StringHelper::convertGBKToUTF8(variables->GetVarStr(name), true));
}

// The `CL` form returns the value itself and has no way to report failure. A handle without
// variables is read as an empty map, so it gives the same as a name that is not set.
int GetItemEntityCustomVarInt(int handle, std::string_view name)
{
    return CustomVarsOf(handle).value_or(CCustomMap()).GetVarInt(name);
}

std::string GetItemEntityCustomVarStr(int handle, std::string_view name)
{
    // The temporary map lives until the end of the whole expression, so its text is still valid
    // during the conversion.
    return StringHelper::convertGBKToUTF8(CustomVarsOf(handle).value_or(CCustomMap()).GetVarStr(name), true);
}

/// Publishes what `describe` gives for each item of the package, and tells whether there is any.
bool PublishPackage(auto describe)
{
    CLuaValue list = CLuaValue::EmptyTable();
    for (const ItemGUIData& slot : Slots().GetPackageData()) {
        // A GUID of 0 marks an empty slot, which is left out. Slots with the GUIDs 0, 7, 0 and 9
        // give a list of two entries, so a place in the list is not a slot number.
        if (slot.m_nGUID != 0)
            list.Append(std::invoke(describe, slot));
    }
    // An empty list is published too; only the answer tells the script that the package held
    // nothing.
    SetLuaRet(list);
    return list.Length() > 0;
}

bool Lua_GetPackageItemGUIDList()
{
    // Published first, so that a script finds an empty table even when there is no own role and
    // PublishPackage is not reached.
    SetLuaRet(CLuaValue::EmptyTable());
    return GameSence::GetInstance()->GetSelfRole() && PublishPackage(&ItemGUIData::m_nGUID);
}

// The GUID is published even when it is 0, together with the answer false.
bool Lua_PackageGetGUIDByPos(int index)
{
    const uint64_t guid = GameItemData::GetInstance()->GetItemGUIDByPackagePos(index);
    SetLuaRet(guid);
    return guid != 0;
}

bool Lua_PackageFindItemPosById(int itemId)
{
    int page = 0;
    int slot = 0;
    // Page and slot are published, in this order, only if the item was found; otherwise their
    // starting zeros stay unseen.
    return GameItemData::GetInstance()->GetPackagePos(static_cast<uint64_t>(itemId), page, slot) &&
           SetLuaRet(LuaList(page, slot));
}

bool Lua_SkillBarGetItemIdByPos(int index)
{
    const SkillBarData& slots = Slots().GetSkillBarData();
    // The cast turns a negative index into a huge one, so a single comparison refuses both ends:
    // -1 becomes the largest size_t.
    if (static_cast<size_t>(index) >= slots.size())
        return false;
    const ItemGUIData& slot = slots[static_cast<size_t>(index)];
    // An empty slot within the bar succeeds with the id 0, while an index outside the bar answers
    // false.
    return SetLuaRet(slot.HasData() ? slot.m_nConfigID : 0);
}

// Lists the GUIDs in the order of the container and without their keys. Unlike in PublishPackage,
// slots are not filtered here.
bool PublishEquipment(const RoleEquimentData& slots)
{
    return SetLuaRet(LuaListOf(std::views::values(slots), &ItemGUIData::m_nGUID));
}

bool Lua_GetPlayerTargetEquipData()
{
    // The target's equipment is given only while the form that shows it can be found.
    return GUIFormManager::GetInstance()->Find("OtherRoleEquiment") && PublishEquipment(Slots().GetTarRoleEquiment());
}

bool Lua_GetBrokenEquiment()
{
    const std::vector<BrokenHintData> hints = Tools::GetBrokenHintStringList();
    // The list starts with the number of hints and the texts follow, so two hints make three
    // entries.
    CLuaValue list = LuaList(static_cast<int>(hints.size()));
    for (const BrokenHintData& hint : hints)
        list.Append(hint.text);
    return SetLuaRet(list);
}

// Works only while the player is in the mode for moving to the hero and has a current hero. The
// item must also be known before a slot is sought for it.
bool Lua_MoveItemToHeroPackage(uint64_t guid)
{
    const GameSence& scene = *GameSence::GetInstance();
    const RDSmartPtr<CPlayerSelfCL> player = scene.GetPlayerSelf();
    if (!player || player->itemMoveMode != CPlayerSelf::kMoveToHero || player->GetCurHeroGUID() == 0)
        return false;
    return GameItemData::GetInstance()->GetItemInfoByID(guid) &&
           Tools::MoveItemToEmptySlot(guid, player->GetID(), scene.GetPlayerHeroGUID(), Slots().GetHeroPackageData());
}

// Both tables get the same queries under different contracts: `UI` members publish the result and
// answer whether there was one, while the handle and variable getters of `CL` return the value
// itself.
void BindEntities(LuaBinder& ui, LuaBinder& cl)
{
    ui.Def("Lua_GetItemTemplateHandleByGUID", [](uint64_t guid) { return PublishHandle(TemplateHandleByGUID(guid)); });
    ui.Def("Lua_GetItemEntityHandleByGUID", [](uint64_t guid) { return PublishHandle(EntityHandleByGUID(guid)); });
    ui.Def("Lua_GetItemEntityPropByHandle", GetEntityPropByHandle<NameEncoding::Gbk>);
    ui.Def("Lua_GetItemEntityPropByGUID", GetEntityPropByGUID<NameEncoding::Gbk>);
    LUA_BIND(ui, Lua_GetItemEntityCustomVarInt);
    LUA_BIND(ui, Lua_GetItemEntityCustomVarStr);

    cl.Def("GetItemTemplateHandleByGUID", TemplateHandleByGUID);
    cl.Def("GetItemEntityHandleByGUID", EntityHandleByGUID);
    cl.Def("GetItemEntityPropByHandle", GetEntityPropByHandle<NameEncoding::Utf8>);
    cl.Def("GetItemEntityPropByGUID", GetEntityPropByGUID<NameEncoding::Utf8>);
    LUA_BIND(cl, GetItemEntityCustomVarInt);
    LUA_BIND(cl, GetItemEntityCustomVarStr);
}

}  // namespace

LUA_TOPIC(LuaApi_Items)
{
    BindEntities(ui, cl);

    LUA_BIND(cl, GetItemGUIDataPropByType);
    ui.Def("Lua_GetItemGUIDataPropByType", GetItemGUIDataPropByType);
    // The new value is no parameter: it is read with GetLuaArg during the call, so the script has
    // to provide it beforehand.
    ui.Def("Lua_SetItemGUIDataPropByType", [](int handle, int index) { return SetOfSlot(handle, index, GetLuaArg()); });

    LUA_BIND(ui, Lua_GetPackageItemGUIDList);
    // `describe` goes through std::invoke, so a member function such as GetHandle works as well as
    // the data member used for the GUID list.
    ui.Def("Lua_GetPackageItemGUIDataList", [] { return PublishPackage(&ItemGUIData::GetHandle); });
    LUA_BIND(ui, Lua_PackageGetGUIDByPos);
    LUA_BIND(ui, Lua_PackageFindItemPosById);
    LUA_BIND(ui, Lua_SkillBarGetItemIdByPos);
    LUA_BIND(ui, Lua_MoveItemToHeroPackage);

    ui.Def("Lua_GetPlayerSelfEquipData", [] { return PublishEquipment(Slots().GetRoleEquiment()); });
    ui.Def("Lua_GetPlayerHeroEquipData", [] { return PublishEquipment(Slots().GetHeroEquiment()); });
    LUA_BIND(ui, Lua_GetPlayerTargetEquipData);
    LUA_BIND(ui, Lua_GetBrokenEquiment);
    ui.Def("Lua_GetViewEquipTarPlayerGUID", [] {
        const OtherRoleEquiment* view = GetWnd<OtherRoleEquiment>();
        // A view that shows no player has the GUID 0 and is answered like a missing window.
        return view && view->GetPlayerGUID() != 0 && SetLuaRet(view->GetPlayerGUID());
    });
}
