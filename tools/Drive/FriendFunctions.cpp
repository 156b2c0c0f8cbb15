// What second players do with their friend lists, through the messages that a client sends.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

namespace {

/// `bot_add_friend(name, partner)`: asks to add the partner as a friend.
CLuaValue BotAddFriend(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    auto request = MakeMessage<Proto::FriendAddReq>();
    request.roleName = Gbk(arguments[2].GetString());
    bot.Send(request);
    return {};
}

const DriverFunctions kFunctions = {
    {"bot_add_friend", BotAddFriend},
};

}  // namespace
