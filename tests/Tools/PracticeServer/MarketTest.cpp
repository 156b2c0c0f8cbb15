/*
 * Tests the player stalls, the market's sell and buy orders and the mall by sending requests for
 * connected visitors and reading their packages, purses and messages. PracticeStall puts three
 * visitors in the market square, PracticeMarket adds the order requests, and PracticeMarketTree
 * fills the market with one order per item. An order's id is learned from the lists that Search
 * and BuyOrders return, and is then used to buy, fill or cancel it. Census totals items and coins
 * over players, mall and market, so comparing it before and after a request shows whether anything
 * was lost or made.
 */
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Market/MallRules.h"
#include "tools/PracticeServer/Market/MarketRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"
#include "tools/PracticeServer/World/World.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>

namespace {

constexpr uint16_t kHealthPotion = 1;
constexpr uint16_t kTownScroll = 8;
// The gold each visitor starts with; the expected purses below are reckoned from it.
constexpr int kStarterGold = 500;
constexpr uint8_t kGold = Proto::StallPriceType::kGold;
constexpr uint8_t kIngot = Proto::StallPriceType::kIngot;

class PracticeStall : public WorldFixture {
protected:
    // The visitors are members with initialisers, so all three have entered before this body runs
    // and can be placed.
    PracticeStall()
    {
        for (const char* name : {"Ann", "Bob", "Cid"})
            Run(std::string("place ") + name + " village 10 18");
        Settle();
    }

    // Each of the goods is an item's guid, a price type and a price for one piece. No amount is
    // given: the whole stack is on offer, and the buyer names his count.
    void Open(Visitor& seller, std::vector<std::tuple<uint64_t, uint8_t, uint64_t>> goods)
    {
        // The request to set up comes before the one that lists the goods, and each of the two is
        // answered on its own.
        Send(seller, MakeMessage<Proto::TradeStallReady>());
        auto message = MakeMessage<Proto::TradeStall>();
        Proto::TradeStall& request = message;
        request.stallName = "Ann's goods";
        for (const auto& [guid, type, price] : goods) {
            // itemCount is both the next free place and the number filled, so it goes up only
            // after all three arrays have been written.
            request.itemGuids[request.itemCount] = guid;
            request.priceTypes[request.itemCount] = type;
            request.prices[request.itemCount] = price;
            ++request.itemCount;
        }
        Send(seller, request);
    }

    // Only builds the request, so that a test can choose to send several before the server answers
    // any.
    static Proto::TradeStallBuy Buying(const Visitor& seller, uint64_t item, uint16_t count)
    {
        auto request = MakeMessage<Proto::TradeStallBuy>();
        request.playerId = seller.Guid();
        request.itemGuid = item;
        request.count = count;
        return request;
    }

    // The visitor's own record of his purse, kept from what the server tells him. Census reads the
    // server's figures instead.
    int64_t Gold(Visitor& visitor) { return visitor.wealth[RoleExtAttr::Gold]; }

    Visitor& m_ann = Enter("Ann");
    Visitor& m_bob = Enter("Bob");
    Visitor& m_cid = Enter("Cid");
};

}  // namespace

TEST_F(PracticeStall, OfTwoBuyersOfOneStackOnlyOneGetsIt)
{
    Open(m_ann, {{m_ann.FindItem(kHealthPotion), kGold, 5}});
    ASSERT_EQ(m_bob.bot.CountReceived("TradeStallNtf"), 1) << "Bob sees the stall open";

    // Both ask before the server has answered either.
    const uint64_t potions = m_ann.FindItem(kHealthPotion);
    m_bob.bot.Send(Buying(m_ann, potions, 10));
    m_cid.bot.Send(Buying(m_ann, potions, 10));
    Settle();
    // Both requests are in flight together, so the server has to deal with each before the counts
    // below are read.
    Settle();

    // Each visitor starts with ten potions. After one sale the buyer has 20 and the other still
    // 10, 30 together, while the maximum of 20 rules out that the stack was split between them.
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 0);
    EXPECT_EQ(m_bob.CountItems(kHealthPotion) + m_cid.CountItems(kHealthPotion), 30) << "ten moved, none made";
    EXPECT_EQ(std::max(m_bob.CountItems(kHealthPotion), m_cid.CountItems(kHealthPotion)), 20);
    // Ten potions at 5 gold make 50, which the seller gains and the two buyers together lose once.
    EXPECT_EQ(Gold(m_ann), kStarterGold + 50);
    EXPECT_EQ(Gold(m_bob) + Gold(m_cid), 2 * kStarterGold - 50);
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallBuyNtf"), 1) << "one sale";
    Visitor& buyer = m_bob.CountItems(kHealthPotion) == 20 ? m_bob : m_cid;
    const auto* line = buyer.bot.LastReceived<Proto::CSSysMsgNtf>();
    ASSERT_TRUE(line) << "the buyer hears what he bought";
    EXPECT_EQ(line->text.Str(), "You buy Small Health Potion (10) for 50 gold.");
}

TEST_F(PracticeStall, RefusesWhatTheStallOrTheBuyerCannotCover)
{
    const uint64_t scrolls = m_ann.FindItem(kTownScroll);
    Open(m_ann, {{scrolls, kGold, 300}, {m_ann.FindItem(kHealthPotion), kIngot, 2}});
    // Each row fails for its own reason: Ann has three scrolls, not four; two at 300 cost 600 and
    // Bob has 500; he has no ingots for the potion.
    const struct {
        const char* what;
        uint64_t item;
        uint16_t count;
    } refused[] = {
        {"nothing", scrolls, 0},
        {"more than the stall has", scrolls, 4},
        {"more gold than Bob carries", scrolls, 2},
        {"ingots that Bob lacks", m_ann.FindItem(kHealthPotion), 1},
        {"an item not on the stall", m_ann.FindItem(2), 1},
    };
    for (const auto& buy : refused) {
        SCOPED_TRACE(buy.what);
        // Boxes add up over the rows, so each row counts from where the last one ended.
        const int boxes = m_bob.bot.CountReceived("MsgDlgReq");
        Send(m_bob, Buying(m_ann, buy.item, buy.count));
        EXPECT_EQ(m_ann.bot.CountReceived("TradeStallBuyNtf"), 0);
        EXPECT_EQ(m_bob.bot.CountReceived("MsgDlgReq"), boxes + 1) << "a box, in front of the stall, says why";
    }
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 3);
    EXPECT_EQ(Gold(m_bob), kStarterGold);

    // One scroll at 300 is within Bob's 500 gold, so the same stall that refused him now sells.
    Send(m_bob, Buying(m_ann, scrolls, 1));
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 2);
    EXPECT_EQ(m_bob.CountItems(kTownScroll), 4);
    EXPECT_EQ(Gold(m_ann), kStarterGold + 300);

    Send(m_ann, MakeMessage<Proto::TradeStallClose>());
    EXPECT_EQ(m_bob.bot.CountReceived("TradeStallCloseNtf"), 1);
    Send(m_bob, Buying(m_ann, scrolls, 1));
    EXPECT_EQ(m_bob.CountItems(kTownScroll), 4) << "the stall is closed";
}

TEST_F(PracticeStall, OpensOnlyInTheMarketSquareWithPricesThatFit)
{
    // Leaves the square in which the fixture placed her, while the village stays the same.
    Run("place Ann village 30 30");
    Settle();
    // A box, in front of the package, says where, by the stall region of the content.
    Send(m_ann, MakeMessage<Proto::TradeStallReady>());
    Settle();
    EXPECT_EQ(m_ann.LastBox(), "Stalls may only be set up in the market square of Willow Village, around 11,18.");
    // The stall that Ann then asks to open is refused in another.
    Open(m_ann, {{m_ann.FindItem(kTownScroll), kGold, 5}});
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallReadyNtf"), 0);
    // One box comes from the first request to set up, and two from Open, which sends that request
    // again and then the goods: three in all.
    EXPECT_EQ(m_ann.bot.CountReceived("MsgDlgReq"), 3);

    Run("place Ann village 10 18");
    Settle();
    // This is 2 to the power of 32, one more than 32 bits hold; cut to that size it would become
    // 0.
    Open(m_ann, {{m_ann.FindItem(kTownScroll), kGold, 0x100000000}});
    // The request to set up is granted here, so it is the price that keeps the stall shut.
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallReadyNtf"), 1);
    EXPECT_EQ(m_bob.bot.CountReceived("TradeStallNtf"), 0) << "a price past 32 bits";
}

namespace {

class PracticeMarket : public PracticeStall {
protected:
    // Offers the whole stack, as no amount is sent. The price is for one lot, and with a unit of 1
    // a lot is one piece: two scrolls at 20 cost 40.
    void SellOrder(Visitor& seller, uint64_t item, uint32_t price, bool ingots = false)
    {
        auto request = MakeMessage<Proto::DelegateSellCmd>();
        request.itemGuid = item;
        request.price = price;
        request.unit = 1;
        request.ingotPrice = Proto::MarketCurrency::Of(ingots);
        Send(seller, request);
    }

    /// The sell orders that a search finds, as the visitor's client hears them.
    const Proto::DelegateSellListAck* Search(Visitor& visitor, const std::string& text, uint32_t start = 0,
                                             uint16_t category = Proto::MarketOrder::kEveryCategory)
    {
        // Returns the newest list that the visitor has received, or null if there has been none.
        // An order's id is in param1 of its entry, and the total over all pages in param3 of the
        // answer.
        auto request = MakeMessage<Proto::DelegateSellListReq>();
        request.startIndex = start;
        request.pageSize = 8;
        request.itemType = category;
        request.keyword = text;
        Send(visitor, request);
        return visitor.bot.LastReceived<Proto::DelegateSellListAck>();
    }

    // Places a buy order with the price for one piece. The market sets the coins aside when the
    // order is made, so the buyer has to be able to pay for the full count.
    void AskFor(Visitor& buyer, uint16_t item, uint32_t count, uint32_t price, bool ingots = false)
    {
        auto ask = MakeMessage<Proto::DelegateBuyCmd>();
        ask.itemId = item;
        ask.count = count;
        ask.price = price;
        ask.ingotPrice = Proto::MarketCurrency::Of(ingots);
        Send(buyer, ask);
    }

    /// The first page of buy orders, as the visitor's client hears it.
    const Proto::DelegateBuyListAck* BuyOrders(Visitor& visitor, uint16_t category = Proto::MarketOrder::kEveryCategory)
    {
        auto request = MakeMessage<Proto::DelegateBuyListReq>();
        request.pageSize = 8;
        request.itemType = category;
        Send(visitor, request);
        return visitor.bot.LastReceived<Proto::DelegateBuyListAck>();
    }

    // The server's own state of the visitor. The result of Find is dereferenced unchecked, so his
    // role has to be in the world.
    Practice::Player& PlayerOf(const Visitor& visitor)
    {
        return *m_server.GetRules<Practice::World>().Find<Practice::Player>(visitor.Guid());
    }

    /// Every piece of every item and every coin, over the players, the mall and the market.
    std::map<std::string, int64_t> Census()
    {
        // Mall and market count as holders like the players: goods put up for sale and coins set
        // aside for a buy order leave a player but not the total.
        auto& mall = m_server.GetRules<Practice::MallRules>();
        auto& market = m_server.GetRules<Practice::MarketRules>();
        std::map<std::string, int64_t> census;
        std::set<uint16_t> ids;
        // Goes over every visitor that the fixture knows, and PlayerOf needs each of them in the
        // world.
        for (Visitor& visitor : m_visitors) {
            Practice::Player& player = PlayerOf(visitor);
            for (const Practice::Item& item : player.items.All()) {
                census["item " + std::to_string(item.id)] += item.count;
                ids.insert(item.id);
            }
            for (const RoleExtAttr coin : {RoleExtAttr::Gold, RoleExtAttr::Ingot})
                census["coin " + std::to_string(static_cast<int>(coin))] += player.GetWealth(coin);
        }
        // Mall and market are asked item by item from the content, so a piece they hold is counted
        // only while its row is there.
        for (const DATA::Item* row : Practice::AllRows<DATA::ItemConfig>()) {
            const int64_t held = mall.StockOf(row->id) + market.HeldItems(row->id);
            // An item that nobody holds gets no entry. Otherwise equal totals could differ in
            // their keys, and the maps would not compare equal.
            if (held != 0 || ids.contains(row->id))
                census["item " + std::to_string(row->id)] += held;
        }
        // What a purse pays to the mall is found in the till, and what the market takes or keeps
        // is found among its held coins.
        for (const RoleExtAttr coin : {RoleExtAttr::Gold, RoleExtAttr::Ingot})
            census["coin " + std::to_string(static_cast<int>(coin))] += mall.TillOf(coin) + market.HeldCoins(coin);
        return census;
    }
};

}  // namespace

TEST_F(PracticeMarket, ASellOrderIsFoundBoughtOrCancelledWithoutLosingAnything)
{
    const uint64_t scrolls = m_ann.FindItem(kTownScroll);
    SellOrder(m_ann, scrolls, 20);
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 0) << "the market holds the scrolls";
    EXPECT_EQ(Gold(m_ann), kStarterGold - 1) << "the fee";

    const Proto::DelegateSellListAck* found = Search(m_bob, "Town");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->itemCount, 1u);
    EXPECT_EQ(found->items[0].item.amount, 3);
    // The id of the order, which later purchases and cancels use.
    const uint64_t order = found->items[0].param1;
    EXPECT_EQ(Search(m_bob, "Wolf")->itemCount, 0u);

    // The order has three lots at 20. Once Bob is down to 40 gold, the last row fails on his
    // purse, as 3 times 20 is 60, and not on the amount.
    const struct {
        const char* what;
        uint32_t lots;
    } refused[] = {{"no lots", 0}, {"more than offered", 4}, {"more gold than Bob has", 3}};
    SellOrder(m_cid, m_cid.FindItem(kHealthPotion), 1);  // puts Bob's gold to the test below
    // Leaves 40 of his 500 gold, the exact price of the two scrolls that he buys further down.
    Run("gold Bob -460");
    Settle();
    for (const auto& buy : refused) {
        SCOPED_TRACE(buy.what);
        auto request = MakeMessage<Proto::MarketBuyCmd>();
        request.entryId = order;
        request.count = buy.lots;
        Send(m_bob, request);
        EXPECT_EQ(m_bob.CountItems(kTownScroll), 3);
    }
    auto request = MakeMessage<Proto::MarketBuyCmd>();
    request.entryId = order;
    request.count = 2;
    // Earlier steps may have sent lines already, so the sale is measured as one more than now.
    const int annLines = m_ann.bot.CountReceived("CSSysMsgNtf");
    const int bobLines = m_bob.bot.CountReceived("CSSysMsgNtf");
    Send(m_bob, request);
    ASSERT_EQ(m_bob.bot.CountReceived("CSSysMsgNtf"), bobLines + 1) << "the buyer hears what he bought";
    EXPECT_EQ(m_bob.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), "You buy Town Scroll (2) for 40 gold.");
    EXPECT_EQ(m_bob.CountItems(kTownScroll), 5);
    EXPECT_EQ(Gold(m_bob), 0);
    // 500 less the fee of 1, plus 2 times 20, makes 539.
    EXPECT_EQ(Gold(m_ann), kStarterGold - 1 + 40) << "paid on the spot";
    ASSERT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), annLines + 1) << "the seller hears of the sale";
    EXPECT_EQ(m_ann.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), "Your Town Scroll (2) sold for 40 gold.");

    auto cancel = MakeMessage<Proto::DelegateCancel>();
    cancel.entryId = order;
    // Bob names a real order, but not his own, so nothing may come back to Ann.
    Send(m_bob, cancel);
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 0) << "only the owner cancels";
    Send(m_ann, cancel);
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 1) << "the last scroll comes back";
    Send(m_ann, cancel);
    EXPECT_EQ(m_ann.LastBox(), "You have no such order.") << "cancelled, not filled";
    EXPECT_EQ(Search(m_bob, "Town")->itemCount, 0u);
    // A purchase that comes after the cancel gets nothing, and hears so in front of the market.
    const int boxes = m_bob.bot.CountReceived("MsgDlgReq");
    // The same request that succeeded before; only the cancel in between makes it fail.
    Send(m_bob, request);
    EXPECT_EQ(m_bob.CountItems(kTownScroll), 5);
    EXPECT_EQ(m_bob.bot.CountReceived("MsgDlgReq"), boxes + 1);

    // An order bought up just before its seller cancels it was filled.
    SellOrder(m_ann, m_ann.FindItem(kTownScroll), 20);
    const uint64_t last = Search(m_bob, "Town")->items[0].param1;
    // Bob spent his last coin on the two scrolls, so he gets just the price of this one.
    Run("gold Bob 20");
    auto buyLast = MakeMessage<Proto::MarketBuyCmd>();
    buyLast.entryId = last;
    buyLast.count = 1;
    Send(m_bob, buyLast);
    auto cancelLast = MakeMessage<Proto::DelegateCancel>();
    cancelLast.entryId = last;
    Send(m_ann, cancelLast);
    EXPECT_EQ(m_ann.LastBox(), "That order has been filled already.");
}

TEST_F(PracticeMarket, AnOwnerHearsOfHisOrdersFilledLatelyWhileHeStaysInTheWorld)
{
    constexpr uint16_t kArmour = 201;  // one to a cell
    std::vector<uint64_t> filled;
    // One more order than the five a seller can hold at once. The record of filled orders keeps
    // five, so the sixth pushes out the first: filled[1] to filled[5] are still known and
    // filled[0] is not.
    for (int order = 0; order < 6; ++order) {
        Run("give Ann " + std::to_string(kArmour));
        Run("market Ann sell " + std::to_string(kArmour) + " 10");
        const Proto::DelegateSellListAck* found = Search(m_bob, "Leather");
        // Each order is bought before the next is made, so the single one found is the one just
        // posted.
        ASSERT_TRUE(found && found->itemCount == 1);
        filled.push_back(found->items[0].param1);
        Run("market Bob buy Leather 1");
    }
    const auto cancel = [&](Visitor& owner, uint64_t order) {
        return ToldAfter(owner, [&] {
            auto request = MakeMessage<Proto::DelegateCancel>();
            request.entryId = order;
            owner.bot.Send(request);
        });
    };
    // As many as he can hold at once, and his page can show.
    EXPECT_EQ(cancel(m_ann, filled.back()), "That order has been filled already.");
    EXPECT_EQ(cancel(m_ann, filled[1]), "That order has been filled already.");
    EXPECT_EQ(cancel(m_ann, filled.front()), "You have no such order.");
    // His page leaves with him.
    Run("kick bot_Ann");
    // Entering again gives a new visitor with a connection of its own, so the question goes
    // through back and not m_ann. Even the newest filled order, known a moment ago, is now
    // forgotten.
    Visitor& back = Enter("Ann");
    EXPECT_EQ(cancel(back, filled.back()), "You have no such order.");
}

TEST_F(PracticeMarket, TheIngotsEntryWhereTheMarketOpensListsEveryOrderInGoldOrIngots)
{
    using Proto::MarketOrder;
    // Bob needs ingots before he can ask for two potions at 3 ingots, which sets 6 aside.
    Run("wealth Bob ingots 100");
    SellOrder(m_ann, m_ann.FindItem(kTownScroll), 20);
    SellOrder(m_ann, m_ann.FindItem(kHealthPotion), 2, true);
    SellOrder(m_cid, m_cid.FindItem(kTownScroll), 3, true);
    AskFor(m_bob, kHealthPotion, 2, 3, true);
    AskFor(m_bob, kTownScroll, 1, 30);
    // Turns either kind of list into names with their currency. A multiset ignores the order of
    // the list but still shows an entry that is listed twice.
    const auto items = [](const auto* answer) {
        std::multiset<std::string> names;
        for (const auto& order : answer->items.View(answer->itemCount)) {
            using Proto::MarketCurrency;
            // Only sell orders carry the item itself. Buy orders have its key in text2 and their
            // currency in another field, and the branch not taken is never compiled for the type
            // at hand.
            if constexpr (requires { order.item; }) {
                names.insert(Practice::ItemRules::NameOf(order.item.itemId, 1) +
                             (MarketCurrency::IsIngots(order.param5) ? " ingots" : " gold"));
            } else {
                names.insert(order.text2.Str() + (MarketCurrency::IsIngots(order.param6) ? " ingots" : " gold"));
            }
        }
        return names;
    };
    const struct {
        uint16_t category;
        const char* search;
        std::multiset<std::string> sold;
    } lists[] = {
        // The window's first page, and its All from there.
        {MarketOrder::kIngotCategory, "", {"Town Scroll gold", "Small Health Potion ingots", "Town Scroll ingots"}},
        {MarketOrder::kIngotCategory, "Town", {"Town Scroll gold", "Town Scroll ingots"}},
        {MarketOrder::kFunctional, "", {"Town Scroll gold", "Town Scroll ingots"}},
        {MarketOrder::kMedicine, "", {"Small Health Potion ingots"}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(std::to_string(list.category) + " " + list.search);
        const auto* answer = Search(m_bob, list.search, 0, list.category);
        ASSERT_TRUE(answer);
        EXPECT_EQ(items(answer), list.sold);
        // param3 must follow the chosen category and search text, as the client would otherwise
        // show pages that do not exist.
        EXPECT_EQ(answer->param3, list.sold.size()) << "the total counts only what the entry lists";
    }
    // Buy orders are listed by key and not by display name, hence the different spelling.
    EXPECT_EQ(items(BuyOrders(m_ann, MarketOrder::kIngotCategory)),
              (std::multiset<std::string>{"health_potion_s ingots", "town_scroll gold"}));
    EXPECT_EQ(items(BuyOrders(m_ann, MarketOrder::kFunctional)), std::multiset<std::string>{"town_scroll gold"});
}

TEST_F(PracticeMarket, AnItemThatMayNotBeSoldOrTradedStaysOffTheMarket)
{
    constexpr uint16_t kMoonleaf = 501;  // a quest item
    Run("give Ann " + std::to_string(kMoonleaf));
    // Read before the order is tried, so that a fee charged for a refused order would show.
    const int64_t gold = Gold(m_ann);
    SellOrder(m_ann, m_ann.FindItem(kMoonleaf), 5);
    EXPECT_EQ(m_ann.LastBox(), "Moonleaf cannot be sold on the market.");
    EXPECT_EQ(m_ann.CountItems(kMoonleaf), 1) << "still in the bag";
    EXPECT_EQ(Gold(m_ann), gold) << "no fee";
    EXPECT_EQ(Search(m_bob, "")->itemCount, 0u);

    AskFor(m_bob, kMoonleaf, 1, 5);
    EXPECT_EQ(m_bob.LastBox(), "Moonleaf cannot be bought on the market.") << "no one could fill it";
    // A buy order pays when it is made, so an untouched purse shows that none was.
    EXPECT_EQ(Gold(m_bob), kStarterGold);
    EXPECT_EQ(BuyOrders(m_ann)->itemCount, 0u);

    EXPECT_THROW(Run("market Ann sell " + std::to_string(kMoonleaf) + " 5"), std::runtime_error);
}

TEST_F(PracticeMarket, ABoundItemStaysOffTheMarketAndTheRefusalNamesIt)
{
    constexpr uint16_t kJadeRing = 302;
    Run("give Ann " + std::to_string(kJadeRing) + " 1 1");  // bound to her
    const uint64_t ring = m_ann.FindItem(kJadeRing);
    // Bob's order is made before the census, as it is part of the state that both attempts must
    // leave alone. It also gives the second attempt an order that asks for just this ring.
    AskFor(m_bob, kJadeRing, 1, 5);
    const uint64_t order = BuyOrders(m_ann)->items[0].param1;
    const auto before = Census();
    // A bound item could reach the market in two ways, as a new sell order or as the filling of
    // another's buy order, and both have to give the same refusal.
    const struct {
        const char* what;
        std::function<void()> send;
    } ways[] = {
        {"a sell order", [&] { SellOrder(m_ann, ring, 5); }},
        {"a buy order filled",
         [&] {
             auto fill = MakeMessage<Proto::MarketSellCmd>();
             fill.entryId = order;
             fill.itemGuid = ring;
             Send(m_ann, fill);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        EXPECT_EQ(ToldAfter(m_ann, way.send), "Jade Ring is bound to you and cannot be sold on the market.");
        EXPECT_EQ(Census(), before);
        EXPECT_EQ(m_ann.CountItems(kJadeRing), 1) << "still in the bag";
    }
    EXPECT_EQ(Search(m_bob, "")->itemCount, 0u);
}

TEST_F(PracticeMarket, ABuyOrderNamesItsItemByKey)
{
    AskFor(m_ann, kHealthPotion, 2, 3);
    const auto* found = BuyOrders(m_bob);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->itemCount, 1u);
    // The item's display name is Small Health Potion; the list holds its key, which can be matched
    // with keyName in the content.
    EXPECT_EQ(found->items[0].text2.View(), "health_potion_s");
}

TEST_F(PracticeMarket, ASellerWhoFillsABuyOrderHearsWhatHeSoldAndForHowMuch)
{
    AskFor(m_ann, kHealthPotion, 2, 3);
    auto fill = MakeMessage<Proto::MarketSellCmd>();
    fill.entryId = BuyOrders(m_bob)->items[0].param1;
    // Names Bob's whole stack, though the order takes only the two pieces it asks for: 2 times 3
    // gold is the 6 he gains.
    fill.itemGuid = m_bob.FindItem(kHealthPotion);
    const int64_t gold = Gold(m_bob);
    const int lines = m_bob.bot.CountReceived("CSSysMsgNtf");
    Send(m_bob, fill);
    EXPECT_EQ(Gold(m_bob), gold + 6);
    ASSERT_EQ(m_bob.bot.CountReceived("CSSysMsgNtf"), lines + 1) << "as a sale to the merchant says";
    EXPECT_EQ(m_bob.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), "You sell Small Health Potion (2) for 6 gold.");
}

TEST_F(PracticeMarket, ASeededRunOfStallsMallAndMarketKeepsEveryItemAndCoin)
{
    // Trades in ingots would all fail on empty purses. The ingots are added before the first
    // census, so they belong to the total to keep.
    for (Visitor* visitor : {&m_ann, &m_bob, &m_cid})
        m_server.GetRules<Practice::AttributeRules>().AddWealth(PlayerOf(*visitor), RoleExtAttr::Ingot, 300);
    Settle();
    const std::map<std::string, int64_t> before = Census();
    // The fixed seed makes a run repeat itself. The standard leaves the method of
    // uniform_int_distribution open, so another library may give other steps from the same seed.
    std::mt19937 random(20261228);
    const auto roll = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    Visitor* everyone[] = {&m_ann, &m_bob, &m_cid};
    const uint16_t items[] = {kHealthPotion, 2, kTownScroll};
    std::vector<uint64_t> sellOrders;
    int sales = 0;
    // The ranges reach past what is valid, such as a count of 0, a price of 0 or an order id that
    // does not exist, so refused requests are mixed with good ones and must keep the total as
    // well.
    for (int step = 0; step < 400; ++step) {
        Visitor& who = *everyone[roll(0, 2)];
        // May be the same visitor as who, so buying from one's own stall is tried too.
        Visitor& other = *everyone[roll(0, 2)];
        const uint64_t item = who.FindItem(items[roll(0, 2)]);
        const int op = roll(0, 7);
        SCOPED_TRACE(op);
        switch (op) {
        case 0: {
            // A stall left open from an earlier step is closed first, so that Open starts afresh.
            Send(who, MakeMessage<Proto::TradeStallClose>());
            Open(who, {{item, roll(0, 1) ? kIngot : kGold, static_cast<uint64_t>(roll(0, 30))}});
            break;
        }
        case 1: {
            const uint64_t goods = other.FindItem(items[roll(0, 2)]);
            Send(who, Buying(other, goods, static_cast<uint16_t>(roll(0, 12))));
            break;
        }
        case 2: {
            auto request = MakeMessage<Proto::TradeMallBuy>();
            request.mallItemId = static_cast<uint32_t>(roll(1, 13));
            request.count = static_cast<uint16_t>(roll(0, 4));
            Send(who, request);
            break;
        }
        case 3:
            SellOrder(who, item, static_cast<uint32_t>(roll(0, 40)));
            break;
        case 4: {
            auto request = MakeMessage<Proto::DelegateBuyCmd>();
            request.itemId = items[roll(0, 2)];
            request.count = static_cast<uint32_t>(roll(0, 5));
            request.price = static_cast<uint32_t>(roll(0, 20));
            request.ingotPrice = static_cast<uint8_t>(roll(0, 1));
            Send(who, request);
            break;
        }
        // Two of the eight values lead here, so market purchases are tried twice as often as any
        // other step.
        case 5:
        case 6: {
            const Proto::DelegateSellListAck* found = Search(who, "");
            // An empty list would make the upper end of the roll -1, below its lower end.
            if (found && found->itemCount > 0) {
                const auto& order = found->items[static_cast<size_t>(roll(0, static_cast<int>(found->itemCount) - 1))];
                auto request = MakeMessage<Proto::MarketBuyCmd>();
                request.entryId = order.param1;
                request.count = static_cast<uint32_t>(roll(0, 4));
                Send(who, request);
                // Counts the purchases asked for, including those for 0 lots.
                ++sales;
            }
            break;
        }
        default: {
            auto request = MakeMessage<Proto::DelegateCancel>();
            request.entryId = static_cast<uint64_t>(roll(1, 60));
            Send(who, request);
            break;
        }
        }
        // Compared after each step, so the first one that loses or makes something is named,
        // together with its kind from the trace.
        ASSERT_EQ(Census(), before) << "after step " << step;
    }
    // Guards against a run in which nearly everything is refused: the census would then hold
    // without proving much.
    EXPECT_GT(sales, 10);
    EXPECT_GE(m_ann.bot.CountReceived("TradeStallBuyNtf") + m_bob.bot.CountReceived("TradeStallBuyNtf") +
                  m_cid.bot.CountReceived("TradeStallBuyNtf"),
              4)
        << "some stall sales, each told to both sides";
}

TEST_F(PracticeMarket, AnItemWhoseTemplateHasLeftTheContentIsRefusedWhereverItIsUsedAndStaysWhereItIs)
{
    // Made while the potion is still in the content, since an unknown item could not be ordered.
    AskFor(m_ann, kHealthPotion, 1, 3);
    ASSERT_EQ(BuyOrders(m_bob)->itemCount, 1u);
    const uint32_t buyOrder = BuyOrders(m_bob)->items[0].param1;
    const uint64_t potions = m_bob.FindItem(kHealthPotion);
    const int carried = m_bob.CountItems(kHealthPotion);
    ASSERT_GT(carried, 1) << "a part of the stack fills the order";

    // The content of a later start no longer has the potion.
    auto& templates = DATA::ItemConfig::sm_poInstance->byId;
    // Takes the entry out of the table whole, without copying it, so that the very same one can be
    // put back. The table belongs to the whole process and not to this server.
    auto removed = templates.extract(kHealthPotion);
    ASSERT_FALSE(removed.empty());

    auto fill = MakeMessage<Proto::MarketSellCmd>();
    fill.entryId = buyOrder;
    fill.itemGuid = potions;
    auto sell = MakeMessage<Proto::DelegateSellCmd>();
    sell.itemGuid = potions;
    sell.price = 5;
    sell.unit = Proto::MarketOrder::kLot;
    auto use = MakeMessage<Proto::ItemApply>();
    use.itemGuid = potions;
    auto drop = MakeMessage<Proto::ItemDrop>();
    drop.itemGuid = potions;
    auto split = MakeMessage<Proto::ItemSplit>();
    split.itemGuid = potions;
    split.amount = 1;
    auto move = MakeMessage<Proto::ItemMove>();
    move.itemGuid = potions;
    move.position = static_cast<uint16_t>(Practice::Site::kPackage + 70);
    // Holds references to the requests built above, one for each way to use an item, all naming
    // the same stack.
    const struct {
        const char* what;
        const Proto::Message& request;
    } uses[] = {
        {"into a buy order", fill}, {"on the market", sell}, {"used", use},
        {"thrown away", drop},      {"split", split},        {"moved", move},
    };
    for (const auto& c : uses) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToldAfter(m_bob, [&] { Send(m_bob, c.request); }), "That item is no longer in the game.");
        // Looks at the server's package as well as the client's view of it, since a change made
        // without telling the player would show only here.
        const Practice::Item* kept = PlayerOf(m_bob).items.Find(potions);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->count, carried);
        EXPECT_EQ(m_bob.CountItems(kHealthPotion), carried);
    }
    // The command that sells says so too, where it made no order.
    try {
        Run("market Bob sell " + std::to_string(kHealthPotion) + " 5");
        ADD_FAILURE() << "the sale of an item that the content lacks is answered as done";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "That item is no longer in the game.");
    }
    // Later tests in this process read the same table and expect the potion in it.
    templates.insert(std::move(removed));
}

TEST_F(PracticeMarket, EachRefusedRequestChangesNothingAndTellsThePlayerWhy)
{
    // At 400 a scroll Bob's 500 gold pays for one but not for two, which the row on carried gold
    // needs.
    SellOrder(m_ann, m_ann.FindItem(kTownScroll), 400);  // three scrolls
    AskFor(m_ann, kHealthPotion, 2, 3);
    const uint32_t sellOrder = Search(m_bob, "Town")->items[0].param1;
    const uint32_t buyOrder = BuyOrders(m_bob)->items[0].param1;
    // Taken with both orders in place, so the goods and coins that the market holds are part of
    // what must not change.
    const std::map<std::string, int64_t> before = Census();

    const auto buying = [](uint32_t order, uint32_t lots) {
        auto request = MakeMessage<Proto::MarketBuyCmd>();
        request.entryId = order;
        request.count = lots;
        return request;
    };
    const auto filling = [](uint32_t order, uint64_t item) {
        auto request = MakeMessage<Proto::MarketSellCmd>();
        request.entryId = order;
        request.itemGuid = item;
        return request;
    };
    const auto selling = [](uint64_t item, uint32_t price) {
        auto request = MakeMessage<Proto::DelegateSellCmd>();
        request.itemGuid = item;
        request.price = price;
        request.unit = Proto::MarketOrder::kLot;
        return request;
    };
    const auto asking = [](uint16_t item, uint32_t count, uint32_t price) {
        auto request = MakeMessage<Proto::DelegateBuyCmd>();
        request.itemId = item;
        request.count = count;
        request.price = price;
        return request;
    };
    auto cancel = MakeMessage<Proto::DelegateCancel>();
    cancel.entryId = sellOrder;
    const uint64_t potions = m_bob.FindItem(kHealthPotion);
    const uint64_t scrolls = m_bob.FindItem(kTownScroll);
    // Each row names who sends, as the same order is his own to Ann and another's to Bob. Where a
    // limit is tested the numbers lie just past it, such as 1000 pieces against a most of 999.
    const struct {
        const char* what;
        Visitor& who;
        std::function<void(Visitor&)> send;
        const char* told;
    } refused[] = {
        {"its own sell order", m_ann, [&](Visitor& v) { Send(v, buying(sellOrder, 1)); }, "That is your own order."},
        {"its own buy order", m_ann, [&](Visitor& v) { Send(v, filling(buyOrder, m_ann.FindItem(kHealthPotion))); },
         "That is your own order."},
        {"an order that is gone", m_bob, [&](Visitor& v) { Send(v, buying(999, 1)); }, "That order is gone."},
        {"no lots", m_bob, [&](Visitor& v) { Send(v, buying(sellOrder, 0)); }, "The order has fewer than that."},
        {"more lots than offered", m_bob, [&](Visitor& v) { Send(v, buying(sellOrder, 4)); },
         "The order has fewer than that."},
        {"more gold than carried", m_bob, [&](Visitor& v) { Send(v, buying(sellOrder, 2)); },
         "You do not carry that much gold."},
        {"a buy order that is gone", m_bob, [&](Visitor& v) { Send(v, filling(999, potions)); }, "That order is gone."},
        {"another item than asked for", m_bob, [&](Visitor& v) { Send(v, filling(buyOrder, scrolls)); },
         "That is not what the order asks for."},
        {"an item not carried", m_bob, [&](Visitor& v) { Send(v, selling(12345, 5)); },
         "That item cannot be put on the market."},
        {"no price", m_bob, [&](Visitor& v) { Send(v, selling(potions, 0)); }, "Enter a price."},
        {"an item the market does not know", m_bob, [&](Visitor& v) { Send(v, asking(65000, 1, 5)); },
         "The market does not know that item."},
        {"none wanted", m_bob, [&](Visitor& v) { Send(v, asking(kHealthPotion, 0, 5)); }, "Ask for between 1 and 999."},
        {"too many wanted", m_bob, [&](Visitor& v) { Send(v, asking(kHealthPotion, 1000, 5)); },
         "Ask for between 1 and 999."},
        {"a wish without a price", m_bob, [&](Visitor& v) { Send(v, asking(kHealthPotion, 1, 0)); }, "Enter a price."},
        {"an order past its purse", m_bob, [&](Visitor& v) { Send(v, asking(kHealthPotion, 999, 1000)); },
         "You cannot pay for that order."},
        {"another's order cancelled", m_bob, [&](Visitor& v) { Send(v, cancel); }, "You have no such order."},
    };
    // What the store is given in pumps where nothing changes: a refusal gives it no more, and puts no order again.
    const auto rowsPut = [this] { return m_server.GetStore().CountRowsPut(); };
    // The server may put rows even when nothing happens, so the refusals are held against an idle
    // stretch and not against zero. That works only if the stretch matches what passes during one
    // refused request.
    const int64_t idleFrom = rowsPut();
    Settle();
    Settle();
    const int64_t idle = rowsPut() - idleFrom;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const int64_t puts = rowsPut();
        EXPECT_EQ(ToldAfter(c.who, [&] { c.send(c.who); }), c.told);
        // More rows than in the idle stretch would mean that a refused request had written
        // something.
        EXPECT_EQ(rowsPut() - puts, idle);
        EXPECT_EQ(Census(), before);
    }
    EXPECT_EQ(Search(m_bob, "Town")->itemCount, 1u);
}

TEST_F(PracticeMarket, EachRefusedMallPurchaseTellsThePlayerWhyAndTakesNothing)
{
    constexpr uint32_t kScrollGoods = 5;
    constexpr uint32_t kWanderScrollGoods = 6;  // which the starter package lacks
    const auto buying = [](uint32_t goods, uint16_t count) {
        auto request = MakeMessage<Proto::TradeMallBuy>();
        request.mallItemId = goods;
        request.count = count;
        return request;
    };
    // Fills the package with swords, one to a cell: its size less the places in use. Only items
    // whose site is in the package count, so what she wears does not.
    const auto fillBag = [this] {
        int used = 0;
        for (const Practice::Item& item : PlayerOf(m_ann).items.All())
            used += PlayerOf(m_ann).items.IsInPackage(item.site) ? 1 : 0;
        Run("give Ann iron_sword " + std::to_string(PlayerOf(m_ann).items.packageSize - used));
    };
    // The rows build on each other. The fourth empties Ann's purse, so the fifth gives her 1000
    // gold first; otherwise it would be refused for the price and not for the full bag.
    const struct {
        const char* what;
        std::function<void()> prepare;
        Proto::TradeMallBuy request;
        const char* told;
    } refused[] = {
        {"goods the mall lacks", [] {}, buying(999, 1), "The mall does not sell that."},
        {"nothing", [] {}, buying(kScrollGoods, 0), "Buy at least one."},
        {"more than its stock", [] {}, buying(kScrollGoods, Practice::MallRules::kStock + 1),
         "The mall has fewer than that left."},
        {"more than the purse holds", [&] { Run("gold Ann -" + std::to_string(Gold(m_ann))); }, buying(kScrollGoods, 1),
         "You cannot afford that."},
        {"goods for a full bag",
         [&] {
             Run("gold Ann 1000");
             fillBag();
         },
         buying(kWanderScrollGoods, 1), "Your package is full."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Taken after the preparation, which itself makes gold and swords or takes gold away.
        const std::map<std::string, int64_t> before = Census();
        EXPECT_EQ(ToldAfter(m_ann, [&] { Send(m_ann, c.request); }), c.told);
        EXPECT_EQ(Census(), before);
    }
}

TEST_F(PracticeMarket, AnItemThatTwoTabsSellHasOneStockOnBoth)
{
    // Two entries of the mall with ids of their own that sell the same gown, one on each tab.
    constexpr uint32_t kPopularGown = 2, kFashionGown = 20;
    constexpr uint8_t kPopularTab = 0, kFashionTab = 3;
    // Asks for a tab and gives the stock shown for the goods. A missing list or entry gives -1,
    // which cannot be mistaken for a stock.
    const auto left = [this](uint8_t tab, uint32_t goods) {
        auto request = MakeMessage<Proto::TradeMallListReq>();
        request.page = tab;
        Send(m_ann, request);
        const auto* list = m_ann.bot.LastReceived<Proto::TradeMallListAck>();
        if (!list)
            return -1;
        for (const Proto::MALL_ITEM_INFO& info : list->items.View(list->itemCount)) {
            if (info.param1 == goods)
                return int{info.param4};
        }
        return -1;
    };
    Run("wealth Ann ingots 500");
    ASSERT_EQ(left(kFashionTab, kFashionGown), Practice::MallRules::kStock);
    auto buy = MakeMessage<Proto::TradeMallBuy>();
    buy.mallItemId = kPopularGown;
    buy.count = 2;
    Send(m_ann, buy);
    EXPECT_EQ(left(kPopularTab, kPopularGown), Practice::MallRules::kStock - 2);
    EXPECT_EQ(left(kFashionTab, kFashionGown), Practice::MallRules::kStock - 2) << "the same gowns on the other tab";
    // Buys two more through the other entry. Both purchases come off one stock, so the first tab
    // shows four fewer than at the start.
    buy.mallItemId = kFashionGown;
    Send(m_ann, buy);
    EXPECT_EQ(left(kPopularTab, kPopularGown), Practice::MallRules::kStock - 4);
}

TEST_F(PracticeMarket, EveryTabAndTheFeaturedGoodsShowAnItemWithOneStockAndOnePrice)
{
    Run("wealth Ann ingots 500");
    auto buy = MakeMessage<Proto::TradeMallBuy>();
    // Without a purchase every entry would show a full stock, and separate stocks for each tab
    // would go unnoticed.
    buy.mallItemId = 2;  // a gown, which two tabs sell
    buy.count = 1;
    Send(m_ann, buy);

    struct Shown {
        uint16_t left;
        uint8_t currency;
        uint32_t listPrice, price;
        std::string where;
    };
    std::map<uint16_t, Shown> firstSeen;  // by item
    const auto compare = [&](const Proto::MALL_ITEM_INFO& info, const std::string& where) {
        const Shown shown{info.param4, info.param5, info.param6, info.param7, where};
        // try_emplace keeps the first sighting of an item and leaves it alone afterwards, so each
        // later one is compared with the same entry.
        const auto [first, isNew] = firstSeen.try_emplace(info.param2, shown);
        if (isNew)
            return;
        // Names both places, as a difference alone does not tell which of the two is wrong.
        SCOPED_TRACE("item " + std::to_string(info.param2) + " on " + where + " and " + first->second.where);
        EXPECT_EQ(shown.left, first->second.left);
        EXPECT_EQ(shown.currency, first->second.currency);
        EXPECT_EQ(shown.listPrice, first->second.listPrice);
        EXPECT_EQ(shown.price, first->second.price);
    };
    constexpr uint8_t kTabs = 7;
    for (uint8_t tab = 0; tab < kTabs; ++tab) {
        auto request = MakeMessage<Proto::TradeMallListReq>();
        request.page = tab;
        Send(m_ann, request);
        const auto* list = m_ann.bot.LastReceived<Proto::TradeMallListAck>();
        ASSERT_NE(list, nullptr);
        for (const Proto::MALL_ITEM_INFO& info : list->items.View(list->itemCount))
            compare(info, "tab " + std::to_string(tab));
    }
    Send(m_ann, MakeMessage<Proto::TradeMallChartsReq>());
    const auto* chart = m_ann.bot.LastReceived<Proto::TradeMallChartsAck>();
    ASSERT_NE(chart, nullptr);
    for (const Proto::MALL_ITEM_INFO& info : chart->items.View(chart->itemCount))
        compare(info, "the featured goods");
    // Item 204 is the gown sold as goods 2. at() throws if no tab and no chart has shown it.
    EXPECT_EQ(firstSeen.at(204).left, Practice::MallRules::kStock - 1) << "the gown bought";
}

namespace {

/// One sell order of every item that the market takes, so that each entry of the dealer's tree has what it lists.
class PracticeMarketTree : public PracticeMarket {
protected:
    PracticeMarketTree()
    {
        std::vector<std::string> sellers{"Ann", "Bob", "Cid"};
        size_t posted = 0;
        for (const DATA::Item* row : Practice::AllRows<DATA::ItemConfig>()) {
            // An item that the market refuses would make the sell command below throw.
            if (!row->canAuction)
                continue;
            // Fills up one seller before the next. At five orders each, numbers 0 to 4 go to Ann,
            // 5 to 9 to Bob and 10 to 14 to Cid, and number 15 needs a fourth seller.
            const size_t seller = posted / Practice::MarketRules::kOrdersEach;
            // posted grows by one at a time, so the index is never more than one past the end and
            // a single new name is enough. Index 3 gives 'A' + 3, so that seller is called
            // SellerD.
            if (seller == sellers.size()) {
                sellers.push_back("Seller" + std::string(1, static_cast<char>('A' + seller)));
                Enter(sellers.back());
            }
            const std::string id = std::to_string(row->id);
            Run("give " + sellers[seller] + " " + id);
            Run("market " + sellers[seller] + " sell " + id + " 1");
            m_posted.insert(row->id);
            ++posted;
        }
    }

    /// The items of every order that the list shows under the entry, page after page, as the dealer asks for them.
    template <class Request, class Answer>
    std::set<uint16_t> Listed(uint16_t category, uint16_t subcategory, const std::string& search = "")
    {
        std::set<uint16_t> items;
        uint32_t start = 0;
        uint32_t total = 0;
        // The total is known only from an answer, so at least one page is asked for. With pages of
        // 8 and 20 orders the starts would be 0, 8 and 16, and the loop would end at 24.
        do {
            auto message = MakeMessage<Request>();
            Request& request = message;
            request.startIndex = start;
            request.pageSize = Practice::MarketRules::kPageSize;
            request.itemType = category;
            request.itemSubType = subcategory;
            request.keyword = search;
            Send(m_bob, request);
            const Answer* answer = m_bob.bot.LastReceived<Answer>();
            // Without an answer the total would stay unknown, so the search ends with nothing
            // found.
            if (!answer)
                return {};
            EXPECT_EQ(answer->param1, category) << "the answer names the entry, which the next search keeps";
            EXPECT_EQ(answer->param2, subcategory);
            for (const auto& order : answer->items.View(answer->itemCount))
                items.insert(ItemOf(order));
            total = answer->param3;
            start += Practice::MarketRules::kPageSize;
        } while (start < total);
        return items;
    }

    static uint16_t ItemOf(const Proto::DELEGATE_SELL_ITEM& order) { return order.item.itemId; }
    static uint16_t ItemOf(const Proto::DELEGATE_BUY_ITEM& order)
    {
        // A buy order tells its item only by key, so the id is looked up in the content. An
        // unknown key gives 0, which none of the expected sets holds.
        for (const DATA::Item* row : Practice::AllRows<DATA::ItemConfig>()) {
            if (order.text2.Str() == row->keyName)
                return row->id;
        }
        return 0;
    }

    std::set<uint16_t> Offered(uint16_t category, uint16_t subcategory, const std::string& search = "")
    {
        return Listed<Proto::DelegateSellListReq, Proto::DelegateSellListAck>(category, subcategory, search);
    }

    // The ids of all items put up for sale, against which the tests check that no entry leaves one
    // out.
    std::set<uint16_t> m_posted;
};

}  // namespace

TEST_F(PracticeMarketTree, EachEntryOfTheTreeListsExactlyTheItemsOfItsKind)
{
    using Proto::MarketOrder;
    const struct {
        uint16_t category;
        uint16_t subcategory;  // the tree's leaves, by their place under the category
        std::set<uint16_t> items;
    } leaves[] = {
        {MarketOrder::kEquipment, 1, {101, 102, 103, 111, 112, 113}},            // weapons
        {MarketOrder::kEquipment, 2, {201, 202, 203, 204, 205, 206, 207}},       // armour
        {MarketOrder::kEquipment, 3, {301, 303, 304}},                           // helmets
        {MarketOrder::kEquipment, 4, {}},                                        // necklaces
        {MarketOrder::kEquipment, 5, {}},                                        // bracelets
        {MarketOrder::kEquipment, 6, {302}},                                     // rings
        {MarketOrder::kEquipment, 7, {}},                                        // boots
        {MarketOrder::kMaterials, 1, {}},                                        // patterns
        {MarketOrder::kMaterials, 2, {451, 452, 453, 454}},                      // essences
        {MarketOrder::kMaterials, 3, {402}},                                     // ores
        {MarketOrder::kMaterials, 4, {411, 421, 431, 441, 442, 443, 444, 462}},  // refining
        {MarketOrder::kMaterials, 5, {401}},                                     // others
        {MarketOrder::kSkillBooks, 1, {}},
        {MarketOrder::kSkillBooks, 2, {}},
        {MarketOrder::kSkillBooks, 3, {}},
        {MarketOrder::kMedicine, 1, {1, 2, 3, 4, 5, 6, 7}},  // plain potions
        {MarketOrder::kMedicine, 2, {}},                     // instant potions
        {MarketOrder::kMedicine, 3, {10, 481}},              // others
        {MarketOrder::kFunctional, 1, {}},                   // charms and poisons
        {MarketOrder::kFunctional, 2, {8, 9}},               // teleports: the scrolls
        {MarketOrder::kFunctional, 3, {}},                   // bag space
        {MarketOrder::kFunctional, 4, {}},                   // others
        {MarketOrder::kSundries, 0, {461, 471, 601}},        // the mounts, and a mount still to identify
    };
    std::map<uint16_t, std::set<uint16_t>> ofCategory;
    std::set<uint16_t> placed;
    for (const auto& leaf : leaves) {
        SCOPED_TRACE(std::to_string(leaf.category) + "_" + std::to_string(leaf.subcategory));
        EXPECT_EQ(Offered(leaf.category, leaf.subcategory), leaf.items);
        // Indexing makes an entry even for a leaf without items, so a category that is wholly
        // empty, like the skill books, is still asked for below and must list nothing.
        ofCategory[leaf.category].insert(leaf.items.begin(), leaf.items.end());
        placed.insert(leaf.items.begin(), leaf.items.end());
    }
    for (const auto& [category, items] : ofCategory) {
        SCOPED_TRACE("category " + std::to_string(category));
        // Subcategory 0 asks for the whole category, so the answer has to be the union of its
        // leaves.
        EXPECT_EQ(Offered(category, 0), items) << "a category lists what its entries do";
    }
    // An item newly allowed on the market fails here until it is added to a leaf of the table.
    EXPECT_EQ(placed, m_posted) << "every item on the market stands under one entry";
    EXPECT_EQ(Offered(MarketOrder::kIngotCategory, 0), m_posted) << "the first entry lists every lot";

    AskFor(Enter("Dan"), kTownScroll, 1, 1);  // the sellers have their five orders
    // The same paging as for sell orders, with the item found by key.
    const auto wanted = Listed<Proto::DelegateBuyListReq, Proto::DelegateBuyListAck>(MarketOrder::kFunctional, 2);
    EXPECT_EQ(wanted, std::set<uint16_t>{kTownScroll}) << "buy orders stand under the same entries";
}

TEST_F(PracticeMarketTree, ASearchFindsTheItemsOfTheEntryShownWhoseNamesHoldTheText)
{
    using Proto::MarketOrder;
    // The same word finds different items under different entries: "Scroll" gives 8 and 9 among
    // the teleports, but 431 and 462 among the refining materials. "Town" finds nothing under
    // medicine, although the market does hold a Town Scroll.
    const struct {
        uint16_t category;
        uint16_t subcategory;
        const char* search;
        std::set<uint16_t> items;
    } searches[] = {
        {MarketOrder::kFunctional, 0, "Town", {kTownScroll}},
        {MarketOrder::kFunctional, 2, "Town", {kTownScroll}},
        {MarketOrder::kFunctional, 2, "Scroll", {kTownScroll, 9}},
        {MarketOrder::kMaterials, 4, "Scroll", {431, 462}},
        {MarketOrder::kMedicine, 0, "Town", {}},
        {MarketOrder::kIngotCategory, 0, "Town", {kTownScroll}},  // priced in gold: the first entry lists every lot
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(std::to_string(search.category) + "_" + std::to_string(search.subcategory) + " " + search.search);
        EXPECT_EQ(Offered(search.category, search.subcategory, search.search), search.items);
    }
}
