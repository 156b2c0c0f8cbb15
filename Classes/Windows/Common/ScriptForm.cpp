/*
 * Packs a form name, a function name and typed parameters into a SubmitForm message.
 * SendScriptForm is the short way for plain strings: it gives them all one type, has
 * MakeScriptForm build the message and sends it at once.
 */
#include "Classes/Windows/Common/ScriptForm.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"

std::shared_ptr<Proto::SubmitForm> MakeScriptForm(std::string_view formName, const std::vector<FormParam>& params,
                                                  std::string_view function)
{
    auto form = std::make_shared<Proto::SubmitForm>();
    // Assigns through the base class, so only the message header is written.
    static_cast<Proto::Message&>(*form) = Proto::IdOf<Proto::SubmitForm>::kHeader;
    form->formName = formName;
    form->functionName = function;
    for (const FormParam& given : params) {
        // The braces give every field a defined start before two are set.
        Proto::PARAM_INFO param{};
        param.paramType = given.type;
        param.paramValue = given.value;
        form->params.Append(form->paramCount, param);
    }
    return form;
}

void SendScriptForm(std::string_view formName, const std::vector<std::string>& params, std::string_view function,
                    uint8_t paramType)
{
    std::vector<FormParam> typed;
    for (const std::string& text : params)
        typed.push_back({paramType, text});
    CNetMgr::GetInstance()->SendSubmitForm(*MakeScriptForm(Gbk(formName), typed, function));
}
