/*
 * Turns data of magics and their templates into Lua values, picked by a numeric index. Objects
 * found by id or name are handed out as integer handles, and OfTemplate and OfEntity turn such a
 * handle back into a pointer on each call. Live and delayed magics share OfInfo for what MagicInfo
 * holds; OfEntity adds the two values that just a live magic answers.
 */
#include "Classes/LuaCom/MagicProps.h"

#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Magic/CMagicTemplateManagerCL.h"
#include "Foundation/Text/StringHelper.h"

namespace MagicProps {
namespace {

// The positions are the indices that scripts pass, from 0 for kObjectId to 5 for kRoles, so
// reordering them changes what existing scripts read.
enum Index { kObjectId, kTemplateId, kTemplateHandle, kTopParentId, kPoints, kRoles };

template <class T>
CLuaValue ToLua(const T& value)
{
    return CLuaValue(value);
}

// Being more specialised, this overload wins for vectors; the visit in OfTemplate thus gets a Lua
// list for them and a single value for other types.
template <class T>
CLuaValue ToLua(const std::vector<T>& list)
{
    return LuaListOf(list);
}

// With firstKey 1 the emitter's end is at [1] and the target's at [2]; with 0 they are at [0] and
// [1]. `describe` is a plain function pointer, so the lambdas passed in cannot capture.
CLuaValue PairOf(const MagicInfo& info, int firstKey, CLuaValue (*describe)(const MagicEnd&))
{
    CLuaValue pair = CLuaValue::EmptyTable();
    pair[firstKey] = describe(info.emitter);
    pair[firstKey + 1] = describe(info.target);
    return pair;
}

std::optional<CLuaValue> OfInfo(const MagicInfo& info, int index, int firstKey)
{
    switch (index) {
    case kTemplateId:
        return CLuaValue(info.templateId);
    case kTopParentId:
        return CLuaValue(info.topParentId);
    case kPoints:
        return PairOf(info, firstKey, [](const MagicEnd& end) { return LuaList(end.point.x, end.point.y); });
    case kRoles:
        // Role ids are given as decimal text, and an end without a role gives "0", so both keys
        // are present either way.
        return PairOf(info, firstKey,
                      [](const MagicEnd& end) { return CLuaValue(std::to_string(end.role ? end.role->GetID() : 0)); });
    // kObjectId and kTemplateHandle end up here as well: OfEntity answers them before calling, and
    // for a delayed magic they give nothing.
    default:
        return std::nullopt;
    }
}

}  // namespace

int TemplateHandleByID(int templateId)
{
    return LuaHelp::ConverPointerToID(CMagicTemplateManagerCL::GetInstance()->GetTemplateByID(templateId).get());
}

int TemplateHandleByName(const std::string& utf8Name)
{
    // Scripts pass UTF-8 while the lookup is made with GBK text.
    const std::string name = StringHelper::convertUTF8ToGBK(utf8Name, true);
    return LuaHelp::ConverPointerToID(CMagicTemplateManagerCL::GetInstance()->GetTemplateByName(name).get());
}

int EntityHandleByObjID(int objectId)
{
    return LuaHelp::ConverPointerToID(CMagicManagerCL::GetInstance()->GetMagicByID(objectId).get());
}

std::optional<CLuaValue> OfTemplate(int handle, int index)
{
    const auto* magic = LuaHelp::ConverIDToPointer<CMagicNewTemplateCL>(handle);
    const CMagicNewTemplateCL::Value* field = magic ? magic->GetField(index) : nullptr;
    if (!field)
        return std::nullopt;
    return std::visit([](const auto& value) { return ToLua(value); }, *field);
}

std::optional<CLuaValue> OfEntity(int handle, int index)
{
    const auto* magic = LuaHelp::ConverIDToPointer<CMagicCL>(handle);
    if (!magic)
        return std::nullopt;
    if (index == kObjectId)
        return CLuaValue(magic->GetInfo().objectId);
    if (index == kTemplateHandle)
        return CLuaValue(LuaHelp::ConverPointerToID(magic->GetMagicProp()));
    return OfInfo(magic->GetInfo(), index, 1);
}

std::optional<CLuaValue> OfDelayed(int objectId, int index, int firstKey)
{
    // Delayed magics have no handle here; they are looked up by object id on each call.
    const MagicInfo* info = CMagicManagerCL::GetInstance()->GetDelayMagicByID(objectId);
    return info ? OfInfo(*info, index, firstKey) : std::nullopt;
}

}  // namespace MagicProps
