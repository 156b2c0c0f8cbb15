// The configuration tables, record by record, for `UI` and `CL`.
#include "Classes/LuaCom/BonusProps.h"
#include "Classes/LuaCom/FieldGetters.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/MagicProps.h"
#include "Classes/LuaCom/TemplateProps.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/FashionConfig.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/MonsterConfig.h"

namespace {

using namespace FieldGetters;
using namespace TemplateProps;

const DBManager& Tables()
{
    return *DBManager::GetInstance();
}

bool GetItemTemplatePropByHandle(int handle, int index)
{
    return Publish(OfItem(handle, index));
}

bool GetSkillPropByHandle(int handle, int index)
{
    return Publish(OfSkill(handle, index));
}

bool GetSuitItemListByID(int suitId)
{
    const std::vector<int>* items = Tables().GetSuitData(suitId);
    return items && SetLuaRet(LuaListOf(*items));
}

bool Lua_GetMapNameByKeyName(std::string_view keyName)
{
    const DATA::MapConfig* maps = Tables().GetMapConfig();
    const DATA::Map* map = maps ? maps->GetByKeyName(StringHelper::convertUTF8ToGBK(keyName, true)) : nullptr;
    return map && SetLuaRet(map->name);
}

/// `UI` has the same fields, without the id in front.
bool GetSuitPropByID(uint16_t suitId, int index)
{
    if (index > 0)
        return Publish(BonusProps::OfSuit(suitId, index - 1));
    return index == 0 && BonusProps::OfSuit(suitId, 0) && SetLuaRet(suitId);
}

bool GetAttrProp(uint16_t attId, int index)
{
    static constexpr int kIndexInUI[] = {0, 2, 3, 1};
    return static_cast<size_t>(index) < std::size(kIndexInUI) && Publish(BonusProps::OfAttr(attId, kIndexInUI[index]));
}

bool GetMonsterTemplateProperty(std::string_view keyName, int index)
{
    using DATA::Monster;
    static constexpr Getter<Monster> kFields[] = {
        Stored<&Monster::name>,         // 1
        Stored<&Monster::type>,         // 2
        As<uint32_t, &Monster::head>,   // 3
        As<uint32_t, &Monster::level>,  // 4
    };
    const DATA::MonsterConfig* monsters = Tables().GetMonsterConfig();
    const Monster* monster = monsters ? monsters->GetByKeyName(StringHelper::convertUTF8ToGBK(keyName, true)) : nullptr;
    return index > 0 && Publish(Read(kFields, monster, index - 1));
}

CLuaValue FashionLayer(uint8_t shown, int32_t bigIcon, uint16_t x, uint16_t y)
{
    return LuaList(shown, static_cast<uint32_t>(bigIcon), static_cast<int16_t>(x), static_cast<int16_t>(y));
}

bool GetFashionInfo(uint32_t fashionId)
{
    SetLuaRet(CLuaValue::EmptyTable());
    const DATA::FashionConfig* fashions = Tables().GetFashionConfig();
    const DATA::Fashion* look = fashions ? fashions->Get(fashionId) : nullptr;
    if (!look)
        return false;
    return SetLuaRet(LuaList(FashionLayer(1, look->clothBigIcon, 0, 0),
                             FashionLayer(look->bigIconWeaponsShow, look->weapBigIcon, look->weapOffX, look->weapOffY),
                             FashionLayer(look->bigIconHairShow, look->hairBigIcon, look->hairOffX, look->hairOffY),
                             FashionLayer(look->bigIconWingShow, look->wingBigIcon, look->wingOffX, look->wingOffY),
                             FashionLayer(look->bigIconHatShow, look->hatBigIcon, look->hatOffX, look->hatOffY),
                             FashionLayer(0, look->sheildBigIcon, look->sheildOffX, look->sheildOffY)));
}

void BindUI(LuaBinder& ui)
{
    ui.Def("Lua_GetItemTemplateHandleByID", [](uint16_t id) { return PublishHandle(ItemHandleByID(id)); });
    ui.Def("Lua_GetItemTemplateHandleByKeyName",
           [](std::string_view name) { return PublishHandle(ItemHandleByKeyName(name)); });
    ui.Def("Lua_GetSkillTemplateHandleByID", [](uint16_t id) { return PublishHandle(SkillHandleByID(id)); });
    ui.Def("Lua_GetMallItemHandleByName",
           [](std::string_view name) { return PublishHandle(MallHandleByKeyName(name)); });

    ui.Def("Lua_GetItemTemplatePropByHandle", GetItemTemplatePropByHandle);
    ui.Def("Lua_GetSkillPropByHandle", GetSkillPropByHandle);
    // An unknown index leaves the record's handle in `LuaRet`.
    ui.Def("Lua_GetItemTemplatePropByID", [](uint16_t id, int index) {
        const int handle = ItemHandleByID(id);
        return PublishHandle(handle) && GetItemTemplatePropByHandle(handle, index);
    });
    ui.Def("Lua_GetSkillTemplatePropByID", [](uint16_t id, int index) {
        const int handle = SkillHandleByID(id);
        return PublishHandle(handle) && GetSkillPropByHandle(handle, index);
    });

    ui.Def("Lua_GetSuitItemListByID", GetSuitItemListByID);
    LUA_BIND(ui, Lua_GetMapNameByKeyName);
    ui.Def("Lua_GetCurMapKeyName", [] { return SetLuaRet(GameSence::GetInstance()->GetMapKeyName()); });
}

void BindCL(LuaBinder& cl)
{
    cl.Def("GetItemTemplateHandleByID", ItemHandleByID);
    cl.Def("GetItemTemplateHandleByKeyName", ItemHandleByKeyName);
    cl.Def("GetSkillTemplateHandleByID", SkillHandleByID);
    cl.Def("GetMallItemHandleByName", MallHandleByKeyName);

    LUA_BIND(cl, GetItemTemplatePropByHandle);
    LUA_BIND(cl, GetSkillPropByHandle);
    cl.Def("GetItemTemplatePropByID",
           [](uint16_t id, int index) { return GetItemTemplatePropByHandle(ItemHandleByID(id), index); });
    cl.Def("GetSkillTemplatePropByID",
           [](uint16_t id, int index) { return GetSkillPropByHandle(SkillHandleByID(id), index); });

    cl.Def("GetBuffProp", [](uint16_t id, int index) { return Publish(BonusProps::OfBuff(id, index)); });
    LUA_BIND(cl, GetSuitPropByID);
    LUA_BIND(cl, GetSuitItemListByID);
    LUA_BIND(cl, GetAttrProp);
    LUA_BIND(cl, GetMonsterTemplateProperty);
    LUA_BIND(cl, GetFashionInfo);
}

void BindMagicsOfCL(LuaBinder& cl)
{
    using namespace MagicProps;
    cl.Def("GetMagicTemplateHandleByID", TemplateHandleByID);
    cl.Def("GetMagicTemplateHandleByName", TemplateHandleByName);
    cl.Def("GetMagicTemplatePropByHandle", [](int handle, int index) { return Publish(OfTemplate(handle, index)); });
    cl.Def("GetMagicTemplatePropByID",
           [](int id, int index) { return Publish(OfTemplate(TemplateHandleByID(id), index)); });

    cl.Def("GetMagicEntityHandleByObjID", EntityHandleByObjID);
    cl.Def("GetMagicEntityPropByHandle", [](int handle, int index) { return Publish(OfEntity(handle, index)); });
    cl.Def("GetMagicEntityPropByObjID",
           [](int id, int index) { return Publish(OfEntity(EntityHandleByObjID(id), index)); });
    cl.Def("GetDelayMagicPropByObjID", [](int id, int index) { return Publish(OfDelayed(id, index, 0)); });
}

}  // namespace

LUA_TOPIC(LuaApi_Templates)
{
    BindUI(ui);
    BindCL(cl);
    BindMagicsOfCL(cl);
}
