/*
 * Plays one character, Ann, who trades with the practice server by messages, and checks what she
 * then holds in items, purse and warehouse, and what she was told. A purchase, sale, deposit or
 * repair needs Choose first, because the chosen line of talk opens that service. Each test has a
 * fixture of its own and so begins with the starter package and 500 gold, while the steps inside
 * one test build on each other. Where rows put into the store are counted, the puts of idle rounds
 * are measured first and taken into account.
 */
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr uint16_t kHealthPotion = 1;
constexpr uint16_t kTownScroll = 8;
constexpr uint16_t kMerchant = 2;
constexpr uint16_t kSmith = 3;
// Rows of the merchant's shop, which are not item ids: a town scroll is item 8 in the bag but row
// 5 in the shop. The small potion has 1 for both, which would hide a mix-up.
constexpr uint8_t kHealthPotionRow = 1;
constexpr uint8_t kMediumManaPotionRow = 4;  // which the starter package lacks
constexpr uint8_t kTownScrollRow = 5;
constexpr int kStarterGold = 500;

class PracticeShop : public WorldFixture {
protected:
    int64_t Gold() { return m_ann.wealth[RoleExtAttr::Gold]; }
    int64_t Stored() { return m_ann.wealth[RoleExtAttr::WareHouseGold]; }

    /// Stands beside the character and chooses a line of its talk.
    void Choose(uint16_t npcTemplate, const char* line, Practice::Cell beside)
    {
        // Settle has to come between the placing and the search: the character is looked up among
        // those in Ann's view, and that view must first catch up with her new place.
        Run("place Ann village " + std::to_string(beside.x) + " " + std::to_string(beside.y));
        Settle();
        const auto npc =
            std::ranges::find(m_ann.inView, npcTemplate, [](const auto& seen) { return seen.second.templateId; });
        ASSERT_NE(npc, m_ann.inView.end());
        auto request = MakeMessage<Proto::NpcTalkReq>();
        request.npcId = npc->first;
        request.link = line;
        Send(m_ann, request);
    }

    // The row travels in the field called itemId, though it is no item's id. shopId has to name
    // the shop that is open: beside the merchant that is 1, and a purchase from 2 is refused.
    void Buy(uint8_t row, uint16_t count, uint16_t shopId = 1)
    {
        auto request = MakeMessage<Proto::TradeNpcBuy>();
        request.shopId = shopId;
        request.itemId = row;
        request.count = count;
        Send(m_ann, request);
    }

    // Request is GoldDeposit or GoldTake, which both have a gold field. The amount is signed, so a
    // test can ask for a negative sum too.
    template <class Request>
    void MoveGold(int64_t amount)
    {
        auto request = MakeMessage<Request>();
        request.gold = amount;
        Send(m_ann, request);
    }

    // Initialised while the fixture is built, after its WorldFixture base, so Ann is in the world
    // before a test body starts.
    Visitor& m_ann = Enter("Ann");
};

}  // namespace

TEST_F(PracticeShop, GoodsAreSoldOnlyByTheShopNearbyAndOnlyForTheirPrice)
{
    Buy(kHealthPotionRow, 1);
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 10) << "no shop has been opened";

    Choose(kMerchant, "shop", {18, 9});
    EXPECT_EQ(m_ann.bot.CountReceived("TradeNpcShopNtf"), 1);
    Buy(kHealthPotionRow, 3);
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 13);
    EXPECT_EQ(Gold(), kStarterGold - 30);

    // The first purchase names shop 2 while shop 1 is open. The second would cost 10 x 50 = 500,
    // and 500 - 30 = 470 is left.
    Buy(kHealthPotionRow, 1, 2);
    Buy(kTownScrollRow, 10);  // 500 gold, more than is left
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 3);
    EXPECT_EQ(Gold(), kStarterGold - 30);

    Run("place Ann village 30 30");
    Settle();
    Buy(kHealthPotionRow, 1);
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 13) << "away from the merchant";
}

TEST_F(PracticeShop, EachPurchaseSaysInTheChatWhatItGaveAndWhatItCost)
{
    // What a sale says of the merchant, a purchase says too: of the merchant's goods and of the mall's, in each purse.
    Choose(kMerchant, "shop", {18, 9});
    Run("wealth Ann bound_gold 100");
    Run("wealth Ann ingots 100");
    const auto atMerchant = [this](uint8_t currency) {
        return [this, currency] {
            auto request = MakeMessage<Proto::TradeNpcBuy>();
            request.shopId = 1;
            request.itemId = kHealthPotionRow;
            request.count = 3;
            request.bindGold = currency;
            Send(m_ann, request);
        };
    };
    const auto atMall = [this](uint32_t goods, uint16_t count) {
        return [this, goods, count] {
            auto request = MakeMessage<Proto::TradeMallBuy>();
            request.mallItemId = goods;
            request.count = count;
            Send(m_ann, request);
        };
    };
    constexpr uint32_t kMallPotion = 3, kMallGown = 2,
                       kMallRefineStone = 24;  // gold at a fifth off, ingots, bound gold
    // The text gives a count in brackets when it is above one, and none for a single gown or
    // stone. The price is for the whole purchase: 3 potions at 10 are 30, and 2 from the mall at 8
    // are 16.
    const struct {
        const char* what;
        std::function<void()> buy;
        std::string said;
    } cases[] = {
        {"the merchant's, for gold", atMerchant(Proto::TradeNpcBuy::kGold),
         "You buy Small Health Potion (3) for 30 gold."},
        {"the merchant's, for bound gold", atMerchant(Proto::TradeNpcBuy::kBoundGold),
         "You buy Small Health Potion (3) for 30 bound gold."},
        {"the mall's, for gold", atMall(kMallPotion, 2), "You buy Small Health Potion (2) for 16 gold."},
        {"the mall's, for ingots", atMall(kMallGown, 1), "You buy Festival Gown for 50 ingots."},
        {"the mall's, for bound gold", atMall(kMallRefineStone, 1), "You buy Refine Stone for 20 bound gold."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int lines = m_ann.bot.CountReceived("CSSysMsgNtf");
        c.buy();
        ASSERT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), lines + 1);
        EXPECT_EQ(m_ann.bot.LastReceived<Proto::CSSysMsgNtf>()->text.Str(), c.said);
    }
    const int lines = m_ann.bot.CountReceived("CSSysMsgNtf");
    atMall(kMallGown, 2)();  // 100 ingots, and 50 are left
    EXPECT_EQ(m_ann.LastBox(), "You cannot afford that.");
    EXPECT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), lines) << "a refused purchase says only why";
}

TEST_F(PracticeShop, APurchasePutsAgainTheStackThatItJoinedAndNotTheBag)
{
    Choose(kMerchant, "shop", {18, 9});
    Settle();
    const Practice::Store::Database& store = m_server.GetStore();
    // Counts the rows put while act runs. Rounds in which nothing happens may put rows as well, so
    // the checks subtract idle from what this returns.
    const auto rowsPutBy = [&](const std::function<void()>& act) {
        const int64_t before = store.CountRowsPut();
        act();
        return store.CountRowsPut() - before;
    };
    // Its row of place and wealth is put when either changes: a step puts it, a purchase it and the stack that it
    // joined. Full stacks of the potion ahead of the open one take nothing of the purchase, so nothing of them is put.
    const int64_t idle = rowsPutBy([&] { Settle(); });
    auto step = MakeMessage<Proto::MoveReq>();
    step.moveFlag = 1;
    Practice::SetCell(step, {19, 9});
    const int64_t stepped = rowsPutBy([&] { Send(m_ann, step); });
    EXPECT_EQ(stepped - idle, 1);
    constexpr int kPotionStack = 99;
    // The second case goes on with the bag of the first. At first 10 + 1 = 11 potions are held;
    // then 2 x 99 = 198 are given and one more is bought, which makes 11 + 198 + 1 = 210.
    const struct {
        int fullStacksGiven;
        int held;
    } cases[] = {
        {0, 11},
        {2, 11 + 2 * kPotionStack + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullStacksGiven);
        if (c.fullStacksGiven > 0)
            Run("give Ann health_potion_s " + std::to_string(c.fullStacksGiven * kPotionStack));
        // Lets the given stacks be put before the count starts, or their rows would be taken for
        // the purchase's.
        Settle();
        const int64_t bought = rowsPutBy([&] { Buy(kHealthPotionRow, 1); });
        ASSERT_EQ(m_ann.CountItems(kHealthPotion), c.held);
        EXPECT_EQ(bought - idle, 2);
    }
}

TEST_F(PracticeShop, TheWarehouseMovesGoldOnlyInTheDirectionAsked)
{
    MoveGold<Proto::GoldDeposit>(100);
    EXPECT_EQ(Gold(), kStarterGold) << "no warehouse is open";

    Choose(kMerchant, "storage", {18, 9});
    EXPECT_EQ(m_ann.attributes[m_ann.Guid()][RoleAttr::WareHouseSize], 40);
    // A negative deposit would be a withdrawal past the warehouse's own check.
    MoveGold<Proto::GoldDeposit>(-5);
    // A negative withdrawal would be a deposit in turn. The next request asks for 501 from a purse
    // of 500, and both balances must stay as they were.
    MoveGold<Proto::GoldTake>(-5);
    MoveGold<Proto::GoldDeposit>(kStarterGold + 1);
    EXPECT_EQ(Gold(), kStarterGold);
    EXPECT_EQ(Stored(), 0);

    MoveGold<Proto::GoldDeposit>(kStarterGold);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Stored(), kStarterGold);
    MoveGold<Proto::GoldTake>(kStarterGold + 1);
    MoveGold<Proto::GoldTake>(200);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(Stored(), kStarterGold - 200);
}

TEST_F(PracticeShop, TheMerchantBuysWhatCanBeSoldAndTheSmithMendsWhatIsWorn)
{
    const uint64_t scrolls = m_ann.FindItem(kTownScroll);
    auto sale = MakeMessage<Proto::TradeNpcSell>();
    sale.itemGuid = scrolls;
    Send(m_ann, sale);
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 3) << "no merchant asked";

    Choose(kMerchant, "sell", {18, 9});
    Send(m_ann, sale);
    // The sale names a stack and no count, and the whole stack goes: 3 scrolls at 25 each bring 75
    // gold.
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 0);
    EXPECT_EQ(Gold(), kStarterGold + 3 * 25);

    const auto clothes =
        std::ranges::find(m_ann.items, Practice::Site::kClothes, [](const auto& held) { return held.second.site; });
    ASSERT_NE(clothes, m_ann.items.end());
    const int full = clothes->second.durability;
    Run("wear Ann 5 4000");
    Settle();
    Choose(kSmith, "repair", {18, 15});
    auto repair = MakeMessage<Proto::ItemRepair>();
    repair.itemGuid = clothes->first;
    repair.repairType = 1;
    Send(m_ann, repair);
    EXPECT_EQ(m_ann.items.at(clothes->first).durability, full);
    // The smith's price is what is missing from 500 + 75. The test asks only that it is above
    // zero, so it does not depend on the exact price, and a wear command that spoiled nothing
    // would show here too.
    const int64_t paid = kStarterGold + 75 - Gold();
    EXPECT_GT(paid, 0);

    Send(m_ann, repair);
    EXPECT_EQ(Gold(), kStarterGold + 75 - paid) << "nothing more to mend";
}

// The cases run in order in one world and lean on each other's refusals: as nothing is taken, the
// purse still holds 500 and the warehouse 0 until the last case empties the purse.
TEST_F(PracticeShop, EachRefusedRequestTellsThePlayerWhyAndTakesNothing)
{
    Run("give Ann health_potion_m 1 1");  // bound
    Settle();
    const auto bound = std::ranges::find_if(m_ann.items, [&](const auto& held) { return held.second.id == 2; });
    ASSERT_NE(bound, m_ann.items.end());
    const auto clothes =
        std::ranges::find(m_ann.items, Practice::Site::kClothes, [](const auto& held) { return held.second.site; });
    ASSERT_NE(clothes, m_ann.items.end());
    auto sale = MakeMessage<Proto::TradeNpcSell>();
    sale.itemGuid = bound->first;
    auto repair = MakeMessage<Proto::ItemRepair>();
    repair.itemGuid = clothes->first;
    repair.repairType = 1;
    // Counts the items at the 80 sites of the package and gives a sword for each free one: with 12
    // used, 68 swords. This fills the bag only if each sword takes a place of its own.
    const auto fillBag = [this] {
        int used = 0;
        for (const auto& [guid, held] : m_ann.items)
            used += held.site >= Practice::Site::kPackage && held.site < Practice::Site::kPackage + 80 ? 1 : 0;
        Run("give Ann iron_sword " + std::to_string(80 - used));
    };
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> prepare;  // what brings the player where the request is refused
        std::function<void()> request;
        const char* told;
    } refused[] = {
        {"more than the purse holds",
         [&] {
             Choose(kMerchant, "shop", {18, 9});
         },
         [&] { Buy(kTownScrollRow, 11); }, "You cannot afford that."},
        {"a bound item sold",
         [&] {
             Choose(kMerchant, "sell", {18, 9});
         },
         [&] { Send(m_ann, sale); }, "The merchant will not buy that."},
        {"a deposit past the purse",
         [&] {
             // The case after this one prepares nothing and needs this warehouse open. The deposit
             // of 501 is refused, so a withdrawal of 1 finds an empty store.
             Choose(kMerchant, "storage", {18, 9});
         },
         [&] { MoveGold<Proto::GoldDeposit>(kStarterGold + 1); }, "You do not have that much gold."},
        {"a withdrawal past the store", none, [&] { MoveGold<Proto::GoldTake>(1); }, "You do not have that much gold."},
        {"goods for a full bag",
         [&] {
             fillBag();
             Choose(kMerchant, "shop", {18, 9});
         },
         [&] { Buy(kMediumManaPotionRow, 1); }, "Your package is full."},
        {"a repair past the purse",
         [&] {
             Run("wear Ann 5 4000");
             // Takes away the 500 that the earlier refusals left untouched, so the repair meets an
             // empty purse.
             Run("gold Ann -" + std::to_string(kStarterGold));
             Choose(kSmith, "repair", {18, 15});
         },
         [&] { Send(m_ann, repair); }, "You cannot afford the repair."},
    };
    // The keep puts no more than in pumps where nothing happens: a refusal takes nothing of the bag for change.
    const auto rowsPut = [this] { return m_server.GetStore().CountRowsPut(); };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // The Settle above has let the preparation's rows be put. What two quiet rounds add from
        // here is the measure for the refused request.
        const int64_t idleFrom = rowsPut();
        Settle();
        Settle();
        const int64_t idle = rowsPut() - idleFrom;
        const int64_t gold = Gold();
        const int64_t puts = rowsPut();
        EXPECT_EQ(ToldAfter(m_ann, c.request), c.told);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(rowsPut() - puts, idle);
    }
    EXPECT_EQ(m_ann.items.at(bound->first).count, 1);
}
