// Lua values in expectations: compared by content and shown as Lua source when a test fails.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"

#include <iosfwd>

/// Equal in type and content, tables entry by entry.
bool operator==(const CLuaValue& one, const CLuaValue& other);

void PrintTo(const CLuaValue& value, std::ostream* out);
