// What second players ask of the local player: to join their team, and to trade.
#include "tools/Drive/Driver.h"

#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

#include <string>

namespace {

/// `bot_invite(name, invitee)`: invites the player of that name into the bot's team.
CLuaValue BotInvite(Driver& driver, const CLuaValue& arguments)
{
    auto request = MakeMessage<Proto::TeamInvite>();
    request.roleName = Gbk(arguments[2].GetString());
    driver.Client().Bot(arguments[1].GetString()).Send(request);
    return {};
}

/// `bot_ask_trade(name, guid)`: asks the player of that GUID, given as decimal text, to trade.
CLuaValue BotAskTrade(Driver& driver, const CLuaValue& arguments)
{
    auto request = MakeMessage<Proto::TradeP2PRequest>();
    request.targetId = std::stoull(arguments[2].GetString());
    driver.Client().Bot(arguments[1].GetString()).Send(request);
    return {};
}

const DriverFunctions kFunctions = {
    {"bot_invite", BotInvite},
    {"bot_ask_trade", BotAskTrade},
};

}  // namespace
