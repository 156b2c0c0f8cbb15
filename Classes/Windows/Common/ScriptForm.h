// The request with which most windows act: it runs the function "main" of a script form on the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Parameter types of a form.
enum FormParamType : uint8_t { kFormParamByte = 1, kFormParamText = 9 };

/// The name is UTF-8; the function and the parameters go as they are, so texts must be GBK.
void SendScriptForm(std::string_view formName, const std::vector<std::string>& params = {},
                    std::string_view function = "main", uint8_t paramType = kFormParamText);
