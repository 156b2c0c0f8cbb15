// Script forms: many features share the one message, and tell theirs by its name.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class FormRules final : public WorldRules {
public:
    using Handler = std::function<void(Player&, const Proto::SubmitForm&)>;

    explicit FormRules(PracticeServer& server);

    /// The name is UTF-8. A form that nobody answers is dropped.
    void OnForm(std::string_view name, Handler handler);
    /// For a form whose name the client sends as the bytes of its UTF-8 text, as the smith's workbenches do.
    void OnFormNamedInUtf8(std::string_view name, Handler handler);

private:
    template <class Form>
    void OnSubmit(Player& player, const Form& form);

    std::map<std::string, Handler> m_handlers;  // by GBK name
};

}  // namespace Practice
