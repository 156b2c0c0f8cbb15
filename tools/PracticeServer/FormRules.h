// Script forms: many features share the one message, and tell theirs by its name.
//
// Every talk page but a character's first, and every answer to a form, carries new check data. While a player holds
// check data, a form must come back as SubmitForm2 with the value that the data and the form give
// (Proto::FormCheckValue, with FormCheckKey of Keys.xml); any other form is refused with an answer that says so.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class FormRules final : public WorldRules {
public:
    using Handler = std::function<void(Player&, const Proto::SubmitForm&)>;
    using CheckData = Proto::Bytes<32>;

    static constexpr std::string_view kRefusal = "The form's check value is wrong. Please try again.";

    explicit FormRules(PracticeServer& server);

    /// A new stay on the server begins without check data, as the client does.
    void OnEnter(Role& role) override;

    /// The name is UTF-8. A form that nobody answers is dropped.
    void OnForm(std::string_view name, Handler handler);
    /// For a form whose name the client sends as the bytes of its UTF-8 text, as the smith's workbenches do.
    void OnFormNamedInUtf8(std::string_view name, Handler handler);

    /// Check data for a talk page that is about to go to the player, which holds it from then on.
    CheckData IssueCheck(Player& player);
    /// A talk page without check data voids what the player held.
    void VoidCheck(Player& player);
    /// SubmitFormAck2, with new check data. Both texts are GBK.
    void Answer(Player& player, std::string_view formName, std::string_view result);

private:
    template <class Form>
    void OnSubmit(Player& player, const Form& form);
    bool IsSignedRightly(Player& player, const Proto::SubmitForm& form, const CheckData* value);

    std::map<std::string, Handler> m_handlers;  // by GBK name
};

}  // namespace Practice
