// What second players do in families: found one, apply, take up an alliance and leave.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <stdexcept>

namespace {

/// `bot_family(name, action, text)`: "found" a family of that name, "apply" to the family named, "ally" to answer
/// the alliance that the family named proposed, "accept" the applicant of that GUID, or "quit" with parting words.
CLuaValue BotFamily(Driver& driver, const CLuaValue& arguments)
{
    TestClient& client = driver.Client();
    PracticeBot& bot = client.Bot(arguments[1].GetString());
    const std::string action = arguments[2].GetString();
    const std::string text = Gbk(arguments[3].IsNil() ? std::string() : arguments[3].GetString());
    if (action == "found") {
        auto request = MakeMessage<Proto::FamilyNameInputAck>();
        request.familyName = text;
        bot.Send(request);
    } else if (action == "apply") {
        auto request = MakeMessage<Proto::FamilyJoinReq>();
        const std::string family[] = {arguments[3].GetString()};
        request.familyGuid = std::stoull(client.Server().RunCommand("family_id", family));
        bot.Send(request);
    } else if (action == "ally") {
        auto answer = MakeMessage<Proto::FamilyAddAllyAck>();
        answer.familyName = text;
        answer.accept = 1;
        bot.Send(answer);
    } else if (action == "accept") {
        auto answer = MakeMessage<Proto::FamilyJoinAck>();
        answer.roleGuid = std::stoull(arguments[3].GetString());
        answer.accept = 1;
        bot.Send(answer);
    } else if (action == "quit") {
        auto request = MakeMessage<Proto::FamilyLeaveOrLastMsgReq>();
        request.text = text;
        bot.Send(request);
    } else {
        throw std::runtime_error("bot_family: no action " + action);
    }
    return {};
}

const DriverFunctions kFunctions = {
    {"bot_family", BotFamily},
};

}  // namespace
