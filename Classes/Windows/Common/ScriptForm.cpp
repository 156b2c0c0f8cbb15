#include "Classes/Windows/Common/ScriptForm.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"

void SendScriptForm(std::string_view formName, const std::vector<std::string>& params, std::string_view function,
                    uint8_t paramType)
{
    auto form = MakeMessage<Proto::SubmitForm>();
    form->formName = Gbk(formName);
    form->functionName = function;
    for (const std::string& text : params) {
        Proto::PARAM_INFO param{};
        param.paramType = paramType;
        param.paramValue = text;
        form->params.Append(form->paramCount, param);
    }
    CNetMgr::GetInstance()->SendSubmitForm(*form);
}
