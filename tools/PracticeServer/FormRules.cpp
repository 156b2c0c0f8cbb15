/*
 * Takes in script forms of both message types, checks them and hands them to the handler
 * registered under their name. `IssueCheck` stores random check data with the role, and
 * `IsSignedRightly` measures later forms against it. Since `Answer` issues new data with each
 * reply, the server's copy and the client's move on together. Other rules register through
 * `OnForm`, usually in their constructors, and reply through `Answer`.
 */
#include "tools/PracticeServer/FormRules.h"

#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/CheckedForm.h"
#include "Network/Protocol/Messages/FormMessages.h"

namespace Practice {

namespace {

/// What the player's client holds, as far as the server knows; all zero for none.
struct HeldCheck {
    FormRules::CheckData data{};
};

constexpr FormRules::CheckData kNoCheck{};

const FormRules::CheckData* CheckValueOf(const Proto::SubmitForm&)
{
    return nullptr;
}

// Overload resolution picks this one for signed forms, so the template `OnSubmit` serves both
// types. The pointer leads into the form and is good only as long as the form is.
const FormRules::CheckData* CheckValueOf(const Proto::SubmitForm2& form)
{
    return &form.checkBytes;
}

}  // namespace

FormRules::FormRules(PracticeServer& server) : WorldRules(server)
{
    On(&FormRules::OnSubmit<Proto::SubmitForm>);
    On(&FormRules::OnSubmit<Proto::SubmitForm2>);
}

void FormRules::OnEnter(Role& role)
{
    role.State<HeldCheck>() = {};
}

void FormRules::OnForm(std::string_view name, Handler handler)
{
    // The key is converted once here, as `OnSubmit` looks up the name's bytes just as they arrive.
    // Registering a name again replaces its earlier handler.
    m_handlers[StringHelper::convertUTF8ToGBK(name)] = std::move(handler);
}

void FormRules::OnFormNamedInUtf8(std::string_view name, Handler handler)
{
    m_handlers[std::string(name)] = std::move(handler);
}

FormRules::CheckData FormRules::IssueCheck(Player& player)
{
    CheckData data;
    data[0] = static_cast<uint8_t>(m_world.Roll(Proto::kFormCheckOf4, Proto::kFormCheckOf8));
    for (size_t index = 1; index < data.size(); ++index)
        data[index] = static_cast<uint8_t>(m_world.Roll(0, 255));
    // Overwrites what was held before, so the returned data must reach the client: its next form
    // is measured against this copy alone.
    player.role->State<HeldCheck>().data = data;
    return data;
}

void FormRules::VoidCheck(Player& player)
{
    player.role->State<HeldCheck>() = {};
}

void FormRules::Answer(Player& player, std::string_view formName, std::string_view result)
{
    auto answer = MakeMessage<Proto::SubmitFormAck2>();
    answer.formName = formName;
    answer.result = result;
    answer.checkData = IssueCheck(player);
    m_world.Tell(player, answer);
}

/// Without check data a plain form is right; with it, only the value that it and the form give.
bool FormRules::IsSignedRightly(Player& player, const Proto::SubmitForm& form, const CheckData* value)
{
    const CheckData& held = player.role->State<HeldCheck>().data;
    // With nothing held, a form that does bring a value is refused, since there is no data from
    // which that value could have come.
    if (held == kNoCheck)
        return !value;
    return value && *value == Proto::FormCheckValue(form, held, KeySettings::GetInstance()->m_formCheckKey);
}

template <class Form>
void FormRules::OnSubmit(Player& player, const Form& form)
{
    if (!IsSignedRightly(player, form, CheckValueOf(form))) {
        // The refusal goes out through `Answer` and so brings fresh check data, with which the
        // client can sign its next attempt.
        Answer(player, form.formName.View(), kRefusal);
        return m_world.TellError(player,
                                 "The server refused the form " + form.formName.Str() + ": its check value is wrong.");
    }
    if (const auto handler = m_handlers.find(form.formName.Str()); handler != m_handlers.end())
        handler->second(player, form);
}

}  // namespace Practice
