// Percent-encoding for URLs and form bodies.
#pragma once

#include <string>
#include <string_view>

/// Keeps letters, digits and "-._*"; everything else is escaped, the space too.
std::string ZUrlEncode(std::string_view text);
/// "+" becomes a space. Escapes of letters, digits and reserved characters stay escapes: scripts rely on that.
std::string ZUrlDecode(std::string_view text);
