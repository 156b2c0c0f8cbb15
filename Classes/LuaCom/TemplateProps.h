// What scripts read of the item and skill templates, for `UI` and `CL` alike. Nothing comes back for a dead handle, the
// handle of another kind of record, or an unknown index.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"

#include <optional>

namespace TemplateProps {

inline constexpr int kItemFieldCount = 147;

// A handle is 0 when there is no such record.
int ItemHandleByID(uint16_t itemId);
int ItemHandleByKeyName(std::string_view utf8Name);
int SkillHandleByID(uint16_t skillId);
int MallHandleByKeyName(std::string_view utf8Name);

std::optional<CLuaValue> OfItem(int handle, int index);
std::optional<CLuaValue> OfSkill(int handle, int index);

}  // namespace TemplateProps
