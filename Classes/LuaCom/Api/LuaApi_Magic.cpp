// Magic effects for `UI` and `CL`, and the buff, suit and attribute getters of `UI`.
#include "Classes/LuaCom/BonusProps.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/MagicProps.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/CanvasManagerCL.h"

#include <ranges>

namespace {

using namespace MagicProps;

CMagicManagerCL& Magics()
{
    return *CMagicManagerCL::GetInstance();
}

// Both adders ask this first; without a screen canvas no effect is started.
bool HasScreen()
{
    return CanvasManagerCL::GetInstance()->GetScreenCanvas() != nullptr;
}

// The two adders give nothing where they cannot even try.
std::optional<int> TryAddToPoint(int templateId, int x, int y, int ownerId, int delay)
{
    if (!HasScreen())
        return std::nullopt;
    return Magics().AddMagicToPoint(templateId, {x, y}, ownerId, delay);
}

// Besides the screen, the role must be present. An unknown GUID gives no value instead of passing
// a null role to the manager.
std::optional<int> TryAddToRole(int templateId, uint64_t guid, int ownerId, int delay)
{
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(guid);
    if (!HasScreen() || !role)
        return std::nullopt;
    return Magics().AddMagicToRole(templateId, role, ownerId, delay);
}

bool Lua_AddMagicToPoint(int templateId, int x, int y, int ownerId, int delay)
{
    const std::optional<int> id = TryAddToPoint(templateId, x, y, ownerId, delay);
    // Tests whether there is a value, not whether it is nonzero: an id of 0 from the manager would
    // still be published. Without a value the member answers false.
    return id && SetLuaRet(*id);
}

bool Lua_AddMagicToRole(int templateId, uint64_t guid, int ownerId, int delay)
{
    const std::optional<int> id = TryAddToRole(templateId, guid, ownerId, delay);
    return id && SetLuaRet(*id);
}

// The answer is true whether or not an effect was found at that point.
bool Lua_DelMagicFromPoint(int templateId, int x, int y)
{
    Magics().DelMagicFromPoint(templateId, {x, y});
    return true;
}

bool Lua_DelMagicFromRole(int templateId, uint64_t guid)
{
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(guid);
    // The role is dereferenced below, so one that is no longer in the scene has to end the call
    // here.
    if (!role)
        return false;
    Magics().DelMagicFromRole(templateId, *role);
    return true;
}

// Takes the object id, as listed by the two id lists below, where the other removers take a
// template id and a place or role.
bool Lua_DelMagicByObjID(int objectId)
{
    Magics().DelMagic(objectId);
    return true;
}

bool Lua_GetActiveMagicObjIDList()
{
    // Active effects are stored by object id, so the keys alone make the list.
    return SetLuaRet(LuaListOf(std::views::keys(Magics().GetActiveMagics())));
}

bool Lua_GetDelayMagicObjIDList()
{
    // Delayed effects have no such keys; each record carries its own object id.
    return SetLuaRet(LuaListOf(Magics().GetDelayMagics(), [](const MagicInfo& info) { return info.objectId; }));
}

// Three kinds of data are served: templates, live effects and delayed effects. Getters by id first
// turn the id into a handle and then read the property as the getters by handle do.
void BindGetters(LuaBinder& ui)
{
    ui.Def("Lua_GetActiveMagicCount", [] { return SetLuaRet(static_cast<int>(Magics().GetActiveMagics().size())); });
    ui.Def("Lua_GetDelayMagicCount", [] { return SetLuaRet(static_cast<int>(Magics().GetDelayMagics().size())); });
    LUA_BIND(ui, Lua_GetActiveMagicObjIDList);
    LUA_BIND(ui, Lua_GetDelayMagicObjIDList);

    ui.Def("Lua_GetMagicTemplateHandleByID", [](int id) { return PublishHandle(TemplateHandleByID(id)); });
    // The name is passed on as the script gave it, with no change of encoding here.
    ui.Def("Lua_GetMagicTemplateHandleByName",
           [](const std::string& name) { return PublishHandle(TemplateHandleByName(name)); });
    ui.Def("Lua_GetMagicTemplatePropByHandle",
           [](int handle, int index) { return Publish(OfTemplate(handle, index)); });
    ui.Def("Lua_GetMagicTemplatePropByID",
           [](int id, int index) { return Publish(OfTemplate(TemplateHandleByID(id), index)); });

    ui.Def("Lua_GetMagicEntityHandleByObjID", [](int id) { return PublishHandle(EntityHandleByObjID(id)); });
    ui.Def("Lua_GetMagicEntityPropByHandle", [](int handle, int index) { return Publish(OfEntity(handle, index)); });
    ui.Def("Lua_GetMagicEntityPropByObjID",
           [](int id, int index) { return Publish(OfEntity(EntityHandleByObjID(id), index)); });
    // Delayed effects are read by object id directly, without a handle in between.
    ui.Def("Lua_GetDelayMagicPropByObjID", [](int id, int index) { return Publish(OfDelayed(id, index, 1)); });

    // Attributes, buffs and suits share one pattern: a 16-bit id and a property index, with no
    // handle to fetch first.
    ui.Def("Lua_GetAttrProp", [](uint16_t id, int index) { return Publish(BonusProps::OfAttr(id, index)); });
    ui.Def("Lua_GetBuffProp", [](uint16_t id, int index) { return Publish(BonusProps::OfBuff(id, index)); });
    ui.Def("Lua_GetSuitPropByID", [](uint16_t id, int index) { return Publish(BonusProps::OfSuit(id, index)); });
}

}  // namespace

// `UI` and `CL` share the same helpers and differ in how they report: `UI` members answer success
// and publish ids, while the adders of `CL` return the id itself.
LUA_TOPIC(LuaApi_Magic)
{
    LUA_BIND(ui, Lua_AddMagicToPoint);
    LUA_BIND(ui, Lua_AddMagicToRole);
    LUA_BIND(ui, Lua_DelMagicFromPoint);
    LUA_BIND(ui, Lua_DelMagicFromRole);
    LUA_BIND(ui, Lua_DelMagicByObjID);
    BindGetters(ui);

    // With no separate sign of failure, 0 stands for "nothing was added", be it for want of a
    // screen or, in the next member, of the role.
    cl.Def("AddMagicToPoint", [](int templateId, int x, int y, int ownerId, int delay) {
        return TryAddToPoint(templateId, x, y, ownerId, delay).value_or(0);
    });
    cl.Def("AddMagicToRole", [](int templateId, uint64_t guid, int ownerId, int delay) {
        return TryAddToRole(templateId, guid, ownerId, delay).value_or(0);
    });
    // The wrappers drop the helpers' answer, so a `CL` script gets no value back, even from
    // DelMagicFromRole when the role is missing.
    cl.Def("DelMagicFromPoint", [](int templateId, int x, int y) { Lua_DelMagicFromPoint(templateId, x, y); });
    cl.Def("DelMagicFromRole", [](int templateId, uint64_t guid) { Lua_DelMagicFromRole(templateId, guid); });
    cl.Def("DelMagicByObjID", [](int objectId) { Lua_DelMagicByObjID(objectId); });
}
