#pragma once

#include <string>
#include <string_view>

/// A string literal, quotes included, that Lua reads back as exactly these bytes.
/// All text that is placed into Lua source goes through this.
std::string QuoteLua(std::string_view text);
