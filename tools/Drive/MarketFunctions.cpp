// What second players do at the consignment market, through the messages that a client sends.
#include "tools/Drive/Driver.h"

#include "Network/Protocol/Messages/MarketMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

#include <stdexcept>

namespace {

/// `bot_market(name, "ask", item_id, count, price, [ingots])`: posts a buy order for that many pieces of the item at
/// that price of one, in gold unless `ingots` is true.
CLuaValue BotMarket(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    const std::string action = arguments[2].GetString();
    if (action != "ask")
        throw std::runtime_error("bot_market: no action " + action);
    auto request = MakeMessage<Proto::DelegateBuyCmd>();
    request.itemId = static_cast<uint16_t>(arguments[3].GetInt());
    request.count = static_cast<uint32_t>(arguments[4].GetInt());
    request.price = static_cast<uint32_t>(arguments[5].GetInt());
    request.unit = Proto::MarketOrder::kLot;
    request.ingotPrice = Proto::MarketCurrency::Of(arguments[6].GetBool());
    bot.Send(request);
    return {};
}

const DriverFunctions kFunctions = {
    {"bot_market", BotMarket},
};

}  // namespace
