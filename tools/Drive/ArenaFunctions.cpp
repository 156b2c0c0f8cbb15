// What second players do in the arena lobby's rooms.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

#include <stdexcept>

namespace {

/// `bot_room(name, action, ...)`: "create" a room of that name, "enter" the room of that number, "seat" in a camp
/// with a character, "ready", or "leave". Gives the number of the bot's room after the last member list it heard.
CLuaValue BotRoom(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    const std::string action = arguments[2].GetString();
    if (action == "create") {
        auto request = MakeMessage<Proto::CreateMobaRoomReq>();
        request.param1 = request.param2 = request.param3 = 0;
        request.password = "";
        request.roomName = Gbk(arguments[3].GetString());
        bot.Send(request);
    } else if (action == "enter") {
        auto request = MakeMessage<Proto::EnterMobaRoomReq>();
        request.roomId = arguments[3].GetInt();
        request.password = "";
        bot.Send(request);
    } else if (action == "seat") {
        auto request = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
        request.camp = static_cast<uint8_t>(arguments[3].GetInt());
        request.position = static_cast<uint8_t>(arguments[4].GetInt());
        bot.Send(request);
    } else if (action == "ready") {
        bot.Send(MakeMessage<Proto::MobaRoomMemberReadyReq>());
    } else if (action == "leave") {
        bot.Send(MakeMessage<Proto::ExitMobaRoomReq>());
    } else if (action != "room") {
        throw std::runtime_error("bot_room: no action " + action);
    }
    const auto* members = bot.LastReceived<Proto::MobaRoomMemberListNtf>();
    return members ? CLuaValue(members->param1) : CLuaValue(0);
}

const DriverFunctions kFunctions = {
    {"bot_room", BotRoom},
};

}  // namespace
