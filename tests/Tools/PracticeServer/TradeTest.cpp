/*
 * Drives trades between players, and stalls in the last test, through the messages a client sends,
 * and judges them by the line a player is told, the items and the gold. A trade is a request, an
 * acceptance, items or gold put in, a lock from both sides and a confirmation from both. The order
 * matters, since a lock closes an offer to changes and a confirmation before both locks is
 * refused. Items and gold are read from what the visitors have learnt, so the messages must have
 * settled before a check.
 */
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/ItemRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr uint16_t kHealthPotion = 1;

class PracticeTrade : public WorldFixture {
protected:
    // The visitors are entered by the member initialisers, so all four are in the world before
    // this body places them. Ann, Bob and Cid stand in a row one cell apart; Dan is 60 cells from
    // Ann on both axes, for the request that is refused for distance.
    PracticeTrade()
    {
        Run("place Ann village 30 30");
        Run("place Bob village 31 30");
        Run("place Cid village 32 30");
        Run("place Dan village 90 90");
        Settle();
    }

    static Proto::TradeP2PRequest Asking(const Visitor& whom)
    {
        auto request = MakeMessage<Proto::TradeP2PRequest>();
        request.targetId = whom.Guid();
        return request;
    }

    static Proto::TradeP2PResponse Answering(const Visitor& asker, bool accept)
    {
        auto response = MakeMessage<Proto::TradeP2PResponse>();
        response.requesterId = asker.Guid();
        response.accept = accept ? 1 : 0;
        return response;
    }

    static Proto::TradeP2PGold Offering(int64_t gold)
    {
        auto offer = MakeMessage<Proto::TradeP2PGold>();
        offer.gold = gold;
        return offer;
    }

    Visitor& m_ann = Enter("Ann");
    Visitor& m_bob = Enter("Bob");
    Visitor& m_cid = Enter("Cid");
    Visitor& m_dan = Enter("Dan");
};

}  // namespace

TEST_F(PracticeTrade, EachRefusedStepTellsThePlayerWhyAndMovesNothing)
{
    const int64_t annGold = m_ann.wealth[RoleExtAttr::Gold];
    const int64_t bobGold = m_bob.wealth[RoleExtAttr::Gold];
    auto lock = MakeMessage<Proto::TradeP2PLock>();
    lock.lockState = 1;
    auto put = MakeMessage<Proto::TradeP2PArrange>();
    put.arrangeType = Proto::TradeP2PArrange::kPutIn;
    put.itemGuid = m_ann.FindItem(kHealthPotion);
    // The rows share one world and run in order, so a row inherits what earlier ones left. The
    // trade that the fourth row opens between Ann and Bob carries the gold, confirmation and lock
    // rows after it, and Ann's lock from the eighth row still stands in the ninth. Moving or
    // removing a row changes what the later ones meet.
    const struct {
        const char* what;
        std::function<void()> before;  // what brings the trade where the step is refused
        Visitor& who;
        std::function<void(Visitor&)> step;
        Visitor& told;
        std::string text;
    } refused[] = {
        {"with oneself", [] {}, m_ann, [&](Visitor& v) { Send(v, Asking(m_ann)); }, m_ann,
         "That player is not near enough to trade."},
        {"with a player far away", [] {}, m_ann, [&](Visitor& v) { Send(v, Asking(m_dan)); }, m_ann,
         "That player is not near enough to trade."},
        {"declined", [&] { Send(m_ann, Asking(m_bob)); }, m_bob, [&](Visitor& v) { Send(v, Answering(m_ann, false)); },
         m_ann, "Bob does not want to trade."},
        {"with a player who trades",
         [&] {
             Send(m_ann, Asking(m_bob));
             Send(m_bob, Answering(m_ann, true));
         },
         m_cid, [&](Visitor& v) { Send(v, Asking(m_ann)); }, m_cid, "One of you is trading already."},
        {"more gold than carried", [] {}, m_ann, [&](Visitor& v) { Send(v, Offering(annGold + 1)); }, m_ann,
         "You do not carry that much gold."},
        {"gold below nothing", [] {}, m_ann, [&](Visitor& v) { Send(v, Offering(-5)); }, m_ann,
         "You do not carry that much gold."},
        {"a confirmation before both lock", [] {}, m_ann,
         [&](Visitor& v) { Send(v, MakeMessage<Proto::TradeP2PConfirme>()); }, m_ann, "Both sides must lock first."},
        {"gold on a locked offer", [&] { Send(m_ann, lock); }, m_ann, [&](Visitor& v) { Send(v, Offering(1)); }, m_ann,
         "Unlock your offer to change it."},
        {"an item on a locked offer", [] {}, m_ann, [&](Visitor& v) { Send(v, put); }, m_ann,
         "Unlock your offer to change it."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // Runs outside ToldAfter, so that what the preparation tells the players is not counted
        // with the refusal.
        c.before();
        EXPECT_EQ(ToldAfter(c.told, [&] { c.step(c.who); }), c.text);
    }
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], annGold);
    EXPECT_EQ(m_bob.wealth[RoleExtAttr::Gold], bobGold);
    EXPECT_NE(m_ann.FindItem(kHealthPotion), 0u);
}

TEST_F(PracticeTrade, ATradeMovesItemsOnlyIntoFreeCellsOfThePackage)
{
    constexpr uint16_t kManaPotion = 4;
    constexpr uint16_t kTownScroll = 8;
    int used = 0;
    for (const auto& [guid, held] : m_bob.items)
        used += held.site >= Practice::Site::kPackage && held.site < Practice::Site::kPackage + 80 ? 1 : 0;
    // Leaves two of the package's 80 cells free, a sword filling one cell: with 5 used, 73 swords
    // are given and 78 cells are taken.
    Run("give Bob iron_sword " + std::to_string(80 - used - 2));
    Settle();
    auto lock = MakeMessage<Proto::TradeP2PLock>();
    lock.lockState = 1;
    // Brings a trade as far as Ann's confirmation and leaves Bob's to the caller, since his is the
    // one that completes the trade and meets the check for room.
    const auto offer = [&](std::initializer_list<uint16_t> ids) {
        Send(m_ann, Asking(m_bob));
        Send(m_bob, Answering(m_ann, true));
        for (const uint16_t id : ids) {
            auto put = MakeMessage<Proto::TradeP2PArrange>();
            put.arrangeType = Proto::TradeP2PArrange::kPutIn;
            put.itemGuid = m_ann.FindItem(id);
            Send(m_ann, put);
        }
        Send(m_ann, lock);
        Send(m_bob, lock);
        Send(m_ann, MakeMessage<Proto::TradeP2PConfirme>());
    };

    // Each item offered needs a free cell of its own, even one that would join a stack of the partner's.
    EXPECT_EQ(ToldAfter(m_bob,
                        [&] {
                            offer({kHealthPotion, kManaPotion, kTownScroll});
                            Send(m_bob, MakeMessage<Proto::TradeP2PConfirme>());
                        }),
              Practice::ItemRules::kPackageFull);
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 3);
    EXPECT_EQ(m_bob.CountItems(kTownScroll), 3);

    // Two items for the two free cells go through. CountItems sums over stacks, so Bob's 20 does
    // not depend on how the potions are stacked.
    offer({kHealthPotion, kManaPotion});
    Send(m_bob, MakeMessage<Proto::TradeP2PConfirme>());
    Settle();
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 0);
    EXPECT_EQ(m_ann.CountItems(kManaPotion), 0);
    EXPECT_EQ(m_bob.CountItems(kHealthPotion), 20);
    EXPECT_EQ(m_bob.CountItems(kManaPotion), 20);
}

TEST_F(PracticeTrade, AnItemThatMustStayWithItsOwnerGoesIntoNoTradeOrStall)
{
    constexpr uint16_t kMoonleaf = 501;  // a quest item, whose template says it may not be traded
    constexpr uint16_t kJadeRing = 302;
    // Beside each other, where stalls may stand.
    Run("place Ann village 10 18");
    Run("place Bob village 10 18");
    Run("give Ann " + std::to_string(kMoonleaf));
    Run("give Ann " + std::to_string(kJadeRing) + " 1 1");  // bound to her
    Settle();
    auto lock = MakeMessage<Proto::TradeP2PLock>();
    lock.lockState = 1;
    // Goes on to lock and confirm even when the item was refused, so that the trade ends on both
    // sides and the next one can be asked for.
    const auto trade = [&](uint16_t id) {
        Send(m_ann, Asking(m_bob));
        Send(m_bob, Answering(m_ann, true));
        auto put = MakeMessage<Proto::TradeP2PArrange>();
        put.arrangeType = Proto::TradeP2PArrange::kPutIn;
        put.itemGuid = m_ann.FindItem(id);
        Send(m_ann, put);
        Send(m_ann, lock);
        Send(m_bob, lock);
        Send(m_ann, MakeMessage<Proto::TradeP2PConfirme>());
        Send(m_bob, MakeMessage<Proto::TradeP2PConfirme>());
    };
    // Bob tries to buy even if the listing was refused, so his count and the gold show that
    // nothing was sold. Closing the stall clears the way for the next pass.
    const auto stall = [&](uint16_t id) {
        Send(m_ann, MakeMessage<Proto::TradeStallReady>());
        auto message = MakeMessage<Proto::TradeStall>();
        Proto::TradeStall& request = message;
        request.stallName = "Ann's goods";
        request.itemGuids[0] = m_ann.FindItem(id);
        request.priceTypes[0] = Proto::StallPriceType::kGold;
        request.prices[0] = 5;
        request.itemCount = 1;
        Send(m_ann, request);
        auto buy = MakeMessage<Proto::TradeStallBuy>();
        buy.playerId = m_ann.Guid();
        buy.itemGuid = request.itemGuids[0];
        buy.count = 1;
        Send(m_bob, buy);
        Run("stall Ann close");
    };
    // The stall comes first because Bob buys a single potion there, while a trade hands over the
    // whole stack put in; the other way round Ann could have none left to sell.
    const struct {
        const char* where;
        std::function<void(uint16_t)> pass;
    } ways[] = {{"stall", stall}, {"trade", trade}};
    const struct {
        uint16_t id;
        std::string refusal;  // empty: it goes
    } items[] = {
        {kMoonleaf, "Moonleaf cannot be traded."},
        {kJadeRing, "Jade Ring is bound to you and cannot be traded."},
        {kHealthPotion, ""},
    };
    for (const auto& way : ways) {
        for (const auto& item : items) {
            SCOPED_TRACE(std::string(way.where) + " " + std::to_string(item.id));
            const int annHas = m_ann.CountItems(item.id);
            const int bobHas = m_bob.CountItems(item.id);
            const int64_t annGold = m_ann.wealth[RoleExtAttr::Gold];
            const int64_t bobGold = m_bob.wealth[RoleExtAttr::Gold];
            // ToldAfter covers the whole pass, so a refusal must be the single line Ann gets from
            // it. For the item that goes, the text is merely printed if the check fails.
            const std::string told = ToldAfter(m_ann, [&] { way.pass(item.id); });
            if (!item.refusal.empty()) {
                EXPECT_EQ(told, item.refusal);
                EXPECT_EQ(m_ann.CountItems(item.id), annHas);
                EXPECT_EQ(m_bob.CountItems(item.id), bobHas);
                EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], annGold);
                EXPECT_EQ(m_bob.wealth[RoleExtAttr::Gold], bobGold);
            } else {
                EXPECT_LT(m_ann.CountItems(item.id), annHas) << told;
                EXPECT_GT(m_bob.CountItems(item.id), bobHas);
            }
        }
    }
}
