// What scripts read of stored items and of slot models, for `UI`, `GUI` and `CL` alike. Nothing comes back for a dead
// handle or an index that has no value.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Network/Protocol/CCustomMap.h"

#include <optional>

namespace ItemProps {

enum class NameEncoding { Gbk, Utf8 };

// A handle is 0 when the store has no such item.
int EntityHandleByGUID(uint64_t guid);
int TemplateHandleByGUID(uint64_t guid);

/// The first indices are those of its template; `nameEncoding` is for the item's own name.
std::optional<CLuaValue> OfEntity(int handle, int index, NameEncoding nameEncoding);
/// Also nothing when the variables cannot be read.
std::optional<CCustomMap> CustomVarsOf(int handle);

std::optional<CLuaValue> OfSlot(int handle, int index);
/// False, and no change, also for a value of another Lua type than OfSlot gives.
bool SetOfSlot(int handle, int index, const CLuaValue& value);

}  // namespace ItemProps
