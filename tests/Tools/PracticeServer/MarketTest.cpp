#include "Network/Protocol/Messages/TradeMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"

namespace {

constexpr uint16_t kHealthPotion = 1;
constexpr uint16_t kTownScroll = 8;
constexpr int kStarterGold = 500;

class PracticeStall : public WorldFixture {
protected:
    PracticeStall()
    {
        for (const char* name : {"Ann", "Bob", "Cid"})
            Run(std::string("place ") + name + " village 10 18");
        Settle();
    }

    void Open(Visitor& seller, std::vector<std::tuple<uint64_t, uint8_t, uint64_t>> goods)
    {
        Send(seller, MakeMessage<Proto::TradeStallReady>());
        auto message = MakeMessage<Proto::TradeStall>();
        Proto::TradeStall& request = message;
        request.stallName = "Ann's goods";
        for (const auto& [guid, type, price] : goods) {
            request.itemGuids[request.itemCount] = guid;
            request.priceTypes[request.itemCount] = type;
            request.prices[request.itemCount] = price;
            ++request.itemCount;
        }
        Send(seller, request);
    }

    static Proto::TradeStallBuy Buying(const Visitor& seller, uint64_t item, uint16_t count)
    {
        auto request = MakeMessage<Proto::TradeStallBuy>();
        request.playerId = seller.Guid();
        request.itemGuid = item;
        request.count = count;
        return request;
    }

    int64_t Gold(Visitor& visitor) { return visitor.wealth[RoleExtAttr::Gold]; }

    Visitor& m_ann = Enter("Ann");
    Visitor& m_bob = Enter("Bob");
    Visitor& m_cid = Enter("Cid");
};

}  // namespace

TEST_F(PracticeStall, OfTwoBuyersOfOneStackOnlyOneGetsIt)
{
    Open(m_ann, {{m_ann.FindItem(kHealthPotion), 0, 5}});
    ASSERT_EQ(m_bob.bot.CountReceived("TradeStallNtf"), 1) << "Bob sees the stall open";

    // Both ask before the server has answered either.
    const uint64_t potions = m_ann.FindItem(kHealthPotion);
    m_bob.bot.Send(Buying(m_ann, potions, 10));
    m_cid.bot.Send(Buying(m_ann, potions, 10));
    Settle();
    Settle();

    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 0);
    EXPECT_EQ(m_bob.CountItems(kHealthPotion) + m_cid.CountItems(kHealthPotion), 30) << "ten moved, none made";
    EXPECT_EQ(std::max(m_bob.CountItems(kHealthPotion), m_cid.CountItems(kHealthPotion)), 20);
    EXPECT_EQ(Gold(m_ann), kStarterGold + 50);
    EXPECT_EQ(Gold(m_bob) + Gold(m_cid), 2 * kStarterGold - 50);
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallBuyNtf"), 1) << "one sale";
}

TEST_F(PracticeStall, RefusesWhatTheStallOrTheBuyerCannotCover)
{
    const uint64_t scrolls = m_ann.FindItem(kTownScroll);
    Open(m_ann, {{scrolls, 0, 300}, {m_ann.FindItem(kHealthPotion), 1, 2}});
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
        Send(m_bob, Buying(m_ann, buy.item, buy.count));
        EXPECT_EQ(m_ann.bot.CountReceived("TradeStallBuyNtf"), 0);
    }
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 3);
    EXPECT_EQ(Gold(m_bob), kStarterGold);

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
    Run("place Ann village 30 30");
    Settle();
    Open(m_ann, {{m_ann.FindItem(kTownScroll), 0, 5}});
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallReadyNtf"), 0);

    Run("place Ann village 10 18");
    Settle();
    Open(m_ann, {{m_ann.FindItem(kTownScroll), 0, 0x100000000}});
    EXPECT_EQ(m_ann.bot.CountReceived("TradeStallReadyNtf"), 1);
    EXPECT_EQ(m_bob.bot.CountReceived("TradeStallNtf"), 0) << "a price past 32 bits";
}
