#include "tools/PracticeServer/FormRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"

namespace Practice {

template <class Form>
void FormRules::OnSubmit(Player& player, const Form& form)
{
    if (const auto handler = m_handlers.find(form.formName.Str()); handler != m_handlers.end())
        handler->second(player, form);
}

FormRules::FormRules(PracticeServer& server) : WorldRules(server)
{
    On(&FormRules::OnSubmit<Proto::SubmitForm>);
    On(&FormRules::OnSubmit<Proto::SubmitForm2>);
}

void FormRules::OnForm(std::string_view name, Handler handler)
{
    m_handlers[StringHelper::convertUTF8ToGBK(name)] = std::move(handler);
}

}  // namespace Practice

namespace Practice {

void FormRules::OnFormNamedInUtf8(std::string_view name, Handler handler)
{
    m_handlers[std::string(name)] = std::move(handler);
}

}  // namespace Practice
