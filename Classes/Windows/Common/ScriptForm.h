// The request with which most windows act: it runs the function "main" of a script form on the server.
#pragma once

#include "Network/Protocol/Records/VariableRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Proto {
struct SubmitForm;
}  // namespace Proto

/// One parameter of a form: its type and its bytes.
struct FormParam {
    uint8_t type = Proto::kFormParamText;
    std::string value;
};

/// The one way a form is made: the name, the function and the values go as their bytes. Whatever sends it goes
/// through CNetMgr::SendSubmitForm, which adds the server's check data; a confirmation box may hold it till then.
std::shared_ptr<Proto::SubmitForm> MakeScriptForm(std::string_view formName, const std::vector<FormParam>& params,
                                                  std::string_view function = "main");

/// The name is UTF-8; the function and the parameters go as they are, so texts must be GBK.
void SendScriptForm(std::string_view formName, const std::vector<std::string>& params = {},
                    std::string_view function = "main", uint8_t paramType = Proto::kFormParamText);
