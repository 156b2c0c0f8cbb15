// The buff, suit and attribute records field by field, in the numbering of `UI`. Nothing comes back for an unknown id
// or index.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"

#include <optional>

namespace BonusProps {

/// Numbered as in `CL`.
std::optional<CLuaValue> OfBuff(uint16_t buffId, int index);
/// `CL` puts the id first, so that its indices are higher by one.
std::optional<CLuaValue> OfSuit(uint16_t suitId, int index);
/// Id, name, Chinese name, key name; `CL` has the name last.
std::optional<CLuaValue> OfAttr(uint16_t attId, int index);

}  // namespace BonusProps
