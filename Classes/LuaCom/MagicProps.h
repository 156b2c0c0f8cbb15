// What scripts read of magics and their templates, for `UI` and `CL` alike. Nothing comes back for a dead handle, an
// unknown id or an index that has no value.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"

#include <optional>

namespace MagicProps {

// A handle is 0 when there is no such thing.
int TemplateHandleByID(int templateId);
int TemplateHandleByName(const std::string& utf8Name);
int EntityHandleByObjID(int objectId);

std::optional<CLuaValue> OfTemplate(int handle, int index);
std::optional<CLuaValue> OfEntity(int handle, int index);
/// `firstKey` is the key of the emitter's end in the pairs of points and of roles.
std::optional<CLuaValue> OfDelayed(int objectId, int index, int firstKey);

}  // namespace MagicProps
