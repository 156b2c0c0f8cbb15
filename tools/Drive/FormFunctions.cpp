// What second players ask and answer through script forms.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

namespace {

constexpr uint8_t kTextParam = 9;
constexpr uint8_t kByteParam = 1;

void AddParam(Proto::SubmitForm& form, uint8_t type, const std::string& value)
{
    Proto::PARAM_INFO param{};
    param.paramType = type;
    param.paramValue = value;
    form.params.Append(form.paramCount, param);
}

/// bot_form(name, form, {texts...}): the form's "main" with those texts.
CLuaValue BotForm(Driver& driver, const CLuaValue& arguments)
{
    auto form = MakeMessage<Proto::SubmitForm>();
    form->formName = Gbk(arguments[2].GetString());
    form->functionName = "main";
    const CLuaValue& texts = arguments[3];
    for (int index = 1; index <= texts.Length(); ++index)
        AddParam(*form, kTextParam, Gbk(texts[index].GetString()));
    driver.Client().Bot(arguments[1].GetString()).Send(*form);
    return {};
}

/// bot_answer(name, accept): answers the last question that reached the bot as a yes-or-no form.
CLuaValue BotAnswer(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    const auto* question = bot.LastReceived<Proto::ShowFormNtf>();
    if (!question || question->formName.View() != Gbk("结婚表单"))
        throw std::runtime_error("the bot has not been asked anything");
    auto form = MakeMessage<Proto::SubmitForm>();
    form->formName = Gbk("结婚表单");
    form->functionName = "main";
    AddParam(*form, kTextParam, std::string(question->data.Chars(question->dataLength)));
    AddParam(*form, kByteParam, std::string(1, arguments[2].GetBool() ? '\1' : '\0'));
    bot.Send(*form);
    return {};
}

/// bot_question(name): the text of the last yes-or-no form that reached the bot, or nil.
CLuaValue BotQuestion(Driver& driver, const CLuaValue& arguments)
{
    const auto* question = driver.Client().Bot(arguments[1].GetString()).LastReceived<Proto::ShowFormNtf>();
    if (!question)
        return {};
    return StringHelper::convertGBKToUTF8(std::string(question->data.Chars(question->dataLength)));
}

/// bot_notice(name): the last notice that the server showed the bot, or nil.
CLuaValue BotNotice(Driver& driver, const CLuaValue& arguments)
{
    const auto* notice = driver.Client().Bot(arguments[1].GetString()).LastReceived<Proto::ErrorNtf>();
    return notice ? CLuaValue(StringHelper::convertGBKToUTF8(notice->text.Str())) : CLuaValue();
}

const DriverFunctions kFunctions = {
    {"bot_form", BotForm},
    {"bot_answer", BotAnswer},
    {"bot_question", BotQuestion},
    {"bot_notice", BotNotice},
};

}  // namespace
