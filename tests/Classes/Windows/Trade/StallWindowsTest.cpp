/*
 * Drives the stall windows from both sides: the seller who prices goods and opens for business,
 * and the visitor who picks and buys. Server notices go in through the stage's handlers, direct
 * handler calls or simulated taps play the user, and the checks read window text, the slot tables
 * and the messages that reached the server. The seller's path has a fixed order: package items
 * first, then the ready notice that brings up the stall, then an offer that opens the price
 * dialog, then OK, and last the start that sends the list. Visitor tests hand their goods straight
 * to the visiting window instead.
 */
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/Windows/Trade/GameStallLog.h"
#include "Classes/Windows/Trade/GameStallUpload.h"
#include "Classes/Windows/Trade/StallLog.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The helpers keep no state of their own. What they change lives in the client, the item store and
// the slot tables, and the window pointers they return are good only while that window stays open.
class StallWindows : public testing::Test, public ItemStage {
protected:
    // Control text is held in GBK and converted to UTF-8 here, so that tests can compare it with
    // plain literals. A wrong path yields "<missing>", which fails the comparison with a readable
    // message instead of dereferencing null.
    static std::string TextOf(const GameWnd& window, std::string_view path)
    {
        const RDWndBaseCL* control = window.Child(path);
        return control ? StringHelper::convertGBKToUTF8(control->GetTextM(), true) : "<missing>";
    }

    // Opens the stall the way the game does, through the server's ready notice for the own player,
    // and gives the window 100 ms to come up. The result is null if no stall opened, so callers
    // assert it before use.
    GameStall* Ready()
    {
        auto notice = MakeMessage<Proto::TradeStallReadyNtf>();
        notice.playerId = self;
        handlers.OnRecv_TradeStallReadyNtf(notice);
        client.Wait(100);
        return GetWnd<GameStall>();
    }

    /// The open price dialog, if any.
    static StallPrice* PriceDialog()
    {
        // A dialog that was closed may still be found by name for a moment, so only a live one
        // counts as open.
        auto* dialog = dynamic_cast<StallPrice*>(FindWindow(StallPrice::kName));
        return dialog && dialog->IsLiveM() ? dialog : nullptr;
    }

    /// Puts the package item onto the stall, which asks its price.
    StallPrice* Offer(GameStall& stall, uint64_t guid)
    {
        // An item is known by guid, the store answers with its site, and the stall wants the
        // package slot, so the site is turned into an index into the package data. A guid that is
        // not in the package gives null, just as a dialog that did not open does.
        int site = 0;
        if (!Store().GetPackagePosByGuid(guid, site))
            return nullptr;
        stall.MoveItemIn(&Slots().GetPackageData()[kPackageSites.IndexOf(site)]);
        client.Wait(100);
        return PriceDialog();
    }

    /// Puts the package item onto the stall at that price, in gold.
    void Put(GameStall& stall, uint64_t guid, const std::string& price)
    {
        // A failed ASSERT leaves only this helper and not the calling test, which then runs on
        // without the item on the stall. The currency is not touched, so the item is priced in the
        // one the dialog starts with.
        StallPrice* dialog = Offer(stall, guid);
        ASSERT_TRUE(dialog);
        dialog->Child<RDWnd2DEditCL>("Price")->SetTextM(price);
        dialog->OK_OnLButtonUp();
    }
};

}  // namespace

TEST_F(StallWindows, TheReadyNoticeOpensTheStallAndStartSendsEachPricedItem)
{
    // Guids, prices and currencies travel as parallel arrays in the order of the offers: the
    // potion offered first is entry 0 with price 7, the sword is entry 1 with price 0.
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    Add(Guid(2), kSword, kPackageSites.SiteOf(1));
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "7");
    Put(*stall, Guid(2), "0");  // a price of 0 is allowed
    stall->StartStall_OnLButtonUp();
    const auto sent = TakeSent<Proto::TradeStall>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemCount, 2);
    EXPECT_EQ(sent->itemGuids[0], Guid(1));
    EXPECT_EQ(sent->prices[0], 7u);
    EXPECT_EQ(sent->itemGuids[1], Guid(2));
    EXPECT_EQ(sent->prices[1], 0u);
}

TEST_F(StallWindows, ATappedCurrencyBoxEndsTheOnlyOneSetAndOKTakesItsCurrency)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    Add(Guid(2), kSword, kPackageSites.SiteOf(1));
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    StallPrice* dialog = Offer(*stall, Guid(1));
    ASSERT_TRUE(dialog);
    client.Type("4");  // the price field has the keyboard without a tap
    // Reading both boxes as one pair lets a single comparison catch two boxes set together as well
    // as none set.
    const auto boxes = [&] {
        return std::pair(dialog->Child<RDWnd2DCheckCL>("Check0")->GetCheckM(),
                         dialog->Child<RDWnd2DCheckCL>("Check1")->GetCheckM());
    };
    EXPECT_EQ(boxes(), std::pair(true, false)) << "gold to begin with";
    // The rows build on each other, since every tap starts from the state the previous one left:
    // gold, gold again, ingots, ingots again, gold. The repeated taps show that a set box is not
    // toggled off, which would leave no currency chosen.
    const struct {
        const char* box;
        bool gold, ingots;
    } taps[] = {
        {"Check0", true, false},  // the box that is set already stays set
        {"Check1", false, true},
        {"Check1", false, true},
        {"Check0", true, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.box);
        client.Tap(std::string("StallPrice/") + tap.box);
        EXPECT_EQ(boxes(), std::pair(tap.gold, tap.ingots));
    }
    // The last tap left gold set and the keyboard put 4 into the price, so OK has to store 4 in
    // gold.
    client.Tap("StallPrice/OK");
    client.Wait(100);
    EXPECT_FALSE(PriceDialog()) << "a currency was chosen";
    ASSERT_EQ(Slots().GetStallItemData().size(), 1u);
    EXPECT_EQ(Slots().GetStallItemData()[0].priceType, Proto::StallPriceType::kGold);
    EXPECT_EQ(Slots().GetStallItemData()[0].price, 4u);

    dialog = Offer(*stall, Guid(2));
    ASSERT_TRUE(dialog);
    // The second item takes the other currency, which shows that the choice is kept for each item
    // and not for the stall as a whole. Entry 0 must still be gold when the list is sent.
    client.Tap("StallPrice/Check1");
    dialog->Child<RDWnd2DEditCL>("Price")->SetTextM("9");
    client.Tap("StallPrice/OK");
    client.Wait(100);
    ASSERT_EQ(Slots().GetStallItemData().size(), 2u);
    EXPECT_EQ(Slots().GetStallItemData()[1].priceType, Proto::StallPriceType::kIngot);
    stall->StartStall_OnLButtonUp();
    const auto sent = TakeSent<Proto::TradeStall>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->priceTypes[0], Proto::StallPriceType::kGold);
    EXPECT_EQ(sent->priceTypes[1], Proto::StallPriceType::kIngot);
}

TEST_F(StallWindows, ClosingThePriceDialogWithoutOKLeavesTheSlotEmpty)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    // Each row pairs a label for the trace with the action that dismisses the dialog. The lambdas
    // have different types, so std::function gives them a common one.
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Cancel", [&] { client.Tap("StallPrice/Cancle"); }},
        {"Escape", [&] { client.Press(Engine::Key::Escape); }},
        {"the title's close button", [&] { client.Tap("StallPrice/Close"); }},
    };
    // The same item is offered in every round. The second and third rounds therefore also show
    // that a dismissed dialog gives the item back, since it could not be offered again otherwise.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_TRUE(Offer(*stall, Guid(1)));
        // Two tables are involved: the game stall data is what the cells show and is filled as
        // soon as the item is offered, while the stall item data lists priced goods. After a
        // dismissal both must be empty, after OK both hold the item.
        EXPECT_TRUE(Slots().GetGameStallData()[0].HasData()) << "shown while its price is asked";
        way.close();
        client.Wait(100);
        EXPECT_FALSE(PriceDialog());
        EXPECT_FALSE(Slots().GetGameStallData()[0].HasData());
        EXPECT_TRUE(Slots().GetStallItemData().empty());
        EXPECT_TRUE(GetWnd<GameStall>()) << "only the dialog closes";
    }
    Put(*stall, Guid(1), "7");
    EXPECT_TRUE(Slots().GetGameStallData()[0].HasData()) << "OK keeps it";
    EXPECT_EQ(Slots().GetStallItemData().size(), 1u);
}

TEST_F(StallWindows, StartCutsALongNameAtAWholeCharacter)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "7");
    // 29 ASCII bytes and then a two-byte character: the 30-byte cut would split it.
    const std::string name = std::string(29, 'a') + Gbk("摊");
    // The edit's own limit is raised before the text goes in, so that the whole 31-byte name
    // reaches the start handler and the cut seen below is the one made for the message. The text
    // is already GBK, hence the setter that takes it as it is.
    stall->Child<RDWnd2DEditCL>("StallName")->SetMaxCharNum(64);
    stall->Child<RDWnd2DEditCL>("StallName")->SetGbkText(name);
    stall->StartStall_OnLButtonUp();
    const auto sent = TakeSent<Proto::TradeStall>();
    ASSERT_TRUE(sent);
    // Of 31 bytes, 30 would fit, but byte 30 is the first half of the last character. The whole
    // character has to go, which leaves the 29 letters.
    EXPECT_EQ(sent->stallName.View(), std::string(29, 'a'));
}

TEST_F(StallWindows, AShorterStallListHidesTheOldRowsAndABuyNeedsASelection)
{
    VisitStallNew* visit = ShowWnd<VisitStallNew>();
    ASSERT_TRUE(visit);
    // Fills the visiting window with count potions as a stall listing would: stacks of 5 at 300
    // ingots each, with guids counting up from Guid(10). Prices, types and items are parallel
    // arrays, and the vectors live only until the call returns.
    const auto fill = [&](int count) {
        std::vector<Proto::ITEM_INFO> items(static_cast<size_t>(count));
        std::vector<uint64_t> prices(static_cast<size_t>(count), 300);
        std::vector<uint8_t> types(static_cast<size_t>(count), Proto::StallPriceType::kIngot);
        for (int index = 0; index < count; ++index) {
            items[index].itemGuid = Guid(10 + index);
            items[index].itemId = kPotion;
            items[index].amount = 5;
        }
        visit->SetItemInfo(count, prices.data(), types.data(), items.data());
    };
    fill(3);
    // A row shows the price of its whole stack, here 5 x 300.
    EXPECT_EQ(TextOf(*visit, "ItemList\\Price2"), "1500 ingots");
    visit->SelectItem(2);
    // Row 2 is selected when the list shrinks to one entry, so the old selection would point past
    // the new goods.
    fill(1);
    // A row consists of four separate controls, and each has to be hidden by itself. Row 0 still
    // has goods and stays visible.
    for (const char* format : {"ItemList\\Item%d", "ItemList\\ItemBtn%d", "ItemList\\Name%d", "ItemList\\Price%d"}) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(visit->Child(Format(format, 0))->GetVisibleM());
        EXPECT_FALSE(visit->Child(Format(format, 1))->GetVisibleM());
        EXPECT_FALSE(visit->Child(Format(format, 2))->GetVisibleM());
    }
    // The refill dropped the selection while a confirmation may have been open.
    EXPECT_EQ(visit->GetSelectedItem(), -1);
    // Answers yes to a confirmation for 2 pieces that was asked before the refill. Without a
    // selection there is nothing it could refer to, so no request may go out.
    visit->BuyItemOKCancel(true, 2);
    EXPECT_FALSE(TakeSent<Proto::TradeStallBuy>());

    visit->SelectItem(0);
    auto* amount = visit->Child<RDWnd2DEditCL>("AmountEdit");
    amount->SetTextM("7");
    // Setting the text is followed by the change event, whose handling holds the amount to the
    // stock: 7 typed against a stack of 5 becomes 5.
    amount->SendStrChange();
    EXPECT_EQ(TextOf(*visit, "AmountEdit"), "5") << "no more than the stall has";
    // The count sent is the one handed over with the confirmation, 2, and not the 5 that now
    // stands in the edit.
    visit->BuyItemOKCancel(true, 2);
    const auto sent = TakeSent<Proto::TradeStallBuy>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemGuid, Guid(10));
    EXPECT_EQ(sent->count, 2);
}

TEST_F(StallWindows, ASaleIsLoggedAndLowersTheStallRecordButNotBelowNothing)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 2);
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "7");
    auto notice = MakeMessage<Proto::TradeStallBuyNtf>();
    notice.buyerId = Guid(99);
    notice.sellerId = self;
    notice.itemGuid = Guid(1);
    notice.itemId = kPotion;
    // The notice reports one piece more than the stall's record holds. 2 - 3 would give -1, so the
    // record has to stop at 0, while the log still names all 3 pieces and 3 x 7 = 21 gold.
    notice.count = 3;
    notice.price = 7;
    handlers.OnRecv_TradeStallBuyNtf(notice);
    EXPECT_EQ(Slots().GetGameStallData()[0].m_nCount, 0);
    ASSERT_EQ(GameStallLog::GetInstance()->GetStallLogList().size(), 1u);
    // The leading :: picks the free function for template names, because the fixture's own TextOf
    // hides it here. The name is GBK and is converted so that it can be joined to the expected
    // UTF-8 text.
    const std::string potion = StringHelper::convertGBKToUTF8(std::string(::TextOf(Template(kPotion).name)));
    EXPECT_EQ(GameStallLog::GetInstance()->GetStallLogList()[0], "Somebody bought 3 x " + potion + " for 21 gold.");
    const std::string line = "Somebody bought 3 x " + potion + " from your stall.";
    // The message to the seller may take some frames to be drawn, so it is awaited for up to two
    // seconds instead of being checked at once.
    EXPECT_TRUE(client.WaitUntil([&] { return ShowsTextInRows(line); }, 2000)) << "the seller hears of it";
}

TEST_F(StallWindows, ASaleAtAnyUnitPriceLogsATotalHeldAtTheEndsOfTheRange)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 2);
    // Nothing is put onto the stall here, so the log entry has to come from the notice alone.
    ASSERT_TRUE(Ready());
    const std::string potion = StringHelper::convertGBKToUTF8(std::string(::TextOf(Template(kPotion).name)));
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max(), kLeast = std::numeric_limits<int64_t>::min();
    // The unit price is a signed 64-bit number and the count goes up to 65535, so the product can
    // leave the range on either side. The greatest unit price that still fits 65535 pieces is
    // 140739635871744, for a total of 9223372036854743040; one more per piece overshoots the
    // maximum by 32768 and is held there. Three pieces at the least price are held at the minimum.
    const struct {
        uint16_t count;
        int64_t price;
        std::string total;
    } cases[] = {
        {2, kMost, "9223372036854775807"},
        {65535, kMost / 65535 + 1, "9223372036854775807"},
        {65535, kMost / 65535, std::to_string(kMost / 65535 * 65535)},
        {3, kLeast, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // The log is a singleton that outlives a round. Each round expects exactly one entry at
        // index 0, so the earlier one has to go first.
        GameStallLog::GetInstance()->ClearLog();
        auto notice = MakeMessage<Proto::TradeStallBuyNtf>();
        notice.buyerId = Guid(99);
        notice.sellerId = self;
        notice.itemGuid = Guid(1);
        notice.itemId = kPotion;
        notice.count = c.count;
        notice.price = c.price;
        handlers.OnRecv_TradeStallBuyNtf(notice);
        ASSERT_EQ(GameStallLog::GetInstance()->GetStallLogList().size(), 1u);
        EXPECT_EQ(GameStallLog::GetInstance()->GetStallLogList()[0],
                  "Somebody bought " + std::to_string(c.count) + " x " + potion + " for " + c.total + " gold.");
    }
}

TEST_F(StallWindows, APriceTimesACountIsShownWholeAndASumBeyondPayingIsRefused)
{
    VisitStallNew* visit = ShowWnd<VisitStallNew>();
    ASSERT_TRUE(visit);
    constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
    // Row and total are products that may need more than 64 bits: three times the greatest unit
    // price is 55340232221128654845. Paying has a lower bound. Two pieces at 2^62 make 2^63, one
    // above the signed 64-bit maximum, and are refused; two at 2^62 - 1 make 2^63 - 2 and are let
    // through to the question.
    const struct {
        uint64_t unit;
        int amount;
        const char* row;    // of a stack of 3
        const char* total;  // of the amount
        bool asked;
    } cases[] = {
        {kMost, 2, "55340232221128654845 gold", "36893488147419103230 gold", false},
        {uint64_t{1} << 62, 2, "13835058055282163712 gold", "9223372036854775808 gold", false},
        {(kMost >> 1) / 2, 2, "13835058055282163709 gold", "9223372036854775806 gold", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Proto::ITEM_INFO item{};
        item.itemGuid = Guid(10);
        item.itemId = kPotion;
        item.amount = 3;
        const uint8_t type = Proto::StallPriceType::kGold;
        // One entry is enough, so the addresses of single values serve as arrays of length 1.
        visit->SetItemInfo(1, &c.unit, &type, &item);
        EXPECT_EQ(TextOf(*visit, "ItemList\\Price0"), c.row);
        visit->SelectItem(0);
        auto* amount = visit->Child<RDWnd2DEditCL>("AmountEdit");
        amount->SetTextM(std::to_string(c.amount));
        amount->SendStrChange();
        EXPECT_EQ(TextOf(*visit, "TotalPrice"), c.total);
        visit->Buy_OnLButtonUp();
        // Both outcomes use the message box of the default name, so finding it proves little. Its
        // text tells the question, which names the price, from the refusal.
        const MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
        ASSERT_TRUE(box);
        const std::string text = TextOf(*box, "MessageText");
        // Only the number before the space is looked for, which leaves the wording of the question
        // around it free.
        const std::string_view digits = std::string_view(c.total).substr(0, std::string_view(c.total).find(' '));
        if (c.asked)
            EXPECT_NE(text.find(digits), std::string::npos) << text;
        else
            EXPECT_EQ(text, "That costs more than can be paid at once. Buy fewer.");
        // Pressing Buy only asks. Even for the payable sum nothing is sent until the question is
        // answered.
        EXPECT_FALSE(TakeSent<Proto::TradeStallBuy>());
    }
}

TEST_F(StallWindows, AfterAPurchaseTheRowAndTheTipShowWhatIsLeft)
{
    VisitStallNew* visit = ShowWnd<VisitStallNew>();
    ASSERT_TRUE(visit);
    Proto::ITEM_INFO item{};
    item.itemGuid = Guid(10);
    item.itemId = kPotion;
    item.amount = 10;
    const uint64_t price = 20;
    const uint8_t type = Proto::StallPriceType::kGold;
    visit->SetItemInfo(1, &price, &type, &item);
    EXPECT_EQ(TextOf(*visit, "ItemList\\Price0"), "200 gold") << "a row shows what its whole stack costs";
    visit->SelectItem(0);
    client.Wait(100);
    EXPECT_EQ(TextOf(*visit, "Price"), "20 gold") << "the chosen item's price of one";
    // The tip writes a stack as its count, a slash and the template's stack limit. Taking the
    // limit from the template keeps the check independent of its value.
    const std::string stack = " / " + std::to_string(Template(kPotion).stack);
    EXPECT_TRUE(FindText("10" + stack));

    // Here the own player is the buyer, the reverse of the sale notices elsewhere, so the notice
    // has to update the visiting window: 10 - 3 leaves 7 pieces, and the row falls from 200 to 7 x
    // 20 = 140 gold.
    auto notice = MakeMessage<Proto::TradeStallBuyNtf>();
    notice.buyerId = self;
    notice.sellerId = Guid(99);
    notice.itemGuid = Guid(10);
    notice.itemId = kPotion;
    notice.count = 3;
    notice.priceType = type;
    notice.price = 20;
    handlers.OnRecv_TradeStallBuyNtf(notice);
    client.Wait(100);
    EXPECT_EQ(TextOf(*visit, "ItemList\\Price0"), "140 gold");
    EXPECT_TRUE(FindText("7" + stack)) << "the tip's stack";
    EXPECT_FALSE(FindText("10" + stack));
}

TEST_F(StallWindows, APriceStandsOnItsLabelsLineAndTheVisitorReadsThatARowIsAllItsPieces)
{
    // Compares the vertical centres of what was really drawn, with a pixel of tolerance, since
    // label and value may differ in height. Its ASSERT leaves only the lambda, so a label that is
    // not found does not stop the later checks.
    const auto expectOnOneLine = [](const char* label, const std::string& value) {
        SCOPED_TRACE(label);
        const auto drawnLabel = FindText(label);
        const auto drawnValue = FindText(value);
        ASSERT_TRUE(drawnLabel && drawnValue);
        EXPECT_NEAR(drawnLabel->center.y, drawnValue->center.y, 1.0f);
    };
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 2);
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "30");
    client.Wait(100);
    // The seller's window shows the price of one piece. The stack holds 2, so a stack price would
    // read 60 gold.
    ASSERT_EQ(TextOf(*stall, "ItemPrice"), "30 gold");
    expectOnOneLine("Price", "30 gold");
    // FindText searches by text and is given no window, and both windows show a 30 gold. The own
    // stall is therefore ended before the visitor's window is examined.
    stall->EndStall_OnLButtonUp();
    client.Wait(100);

    VisitStallNew* visit = ShowWnd<VisitStallNew>();
    ASSERT_TRUE(visit);
    Proto::ITEM_INFO item{};
    item.itemGuid = Guid(10);
    item.itemId = kPotion;
    item.amount = 3;
    const uint64_t price = 30;
    const uint8_t type = Proto::StallPriceType::kGold;
    visit->SetItemInfo(1, &price, &type, &item);
    visit->SelectItem(0);
    auto* amount = visit->Child<RDWnd2DEditCL>("AmountEdit");
    amount->SetTextM("2");
    amount->SendStrChange();
    client.Wait(100);
    EXPECT_TRUE(FindText("Goods, sold by the piece; a row shows what all its pieces cost"));
    // Three figures stand side by side: the row for all 3 pieces at 90, one piece at 30, and the
    // typed amount of 2 at 60.
    EXPECT_EQ(TextOf(*visit, "ItemList\\Price0"), "90 gold");
    expectOnOneLine("Each", "30 gold");
    expectOnOneLine("Total", "60 gold");
}

TEST_F(StallWindows, BothStallWindowsShowTheChosenItemsTipInPlaceWithoutActions)
{
    // A package item, whose tip elsewhere offers to drop or wear it.
    Add(Guid(1), kSword, kPackageSites.SiteOf(0));
    client.Wait(100);
    // The tip has to sit at its panel's origin with the given width and some height. The names in
    // the loop are the tip's action buttons, and none may exist as a child, as goods on a stall
    // are only looked at.
    const auto expectStallTip = [](const GameWnd& window, int width) {
        const RDWnd2DBaseCL* panel = window.Child("GUITipPanel");
        ASSERT_TRUE(panel);
        const auto* tip = window.Child<GUITip>("GUITipPanel\\GUITipBase0");
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->GetPosM(), RDPoint{});
        EXPECT_EQ(tip->GetSizeM().width, width);
        EXPECT_GT(tip->GetSizeM().height, 0);
        for (const char* action : {"Use", "Discard", "Split", "Drop", "UnEquip", "WarehouseBack", "AdvWarehouseBack"})
            EXPECT_FALSE(tip->FindChildM(action)) << action;
    };

    GameStallUpload* picker = ShowWnd<GameStallUpload>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->GetCandidateCount(), 1);
    picker->Select(0);
    client.Wait(100);
    expectStallTip(*picker, 350);
    CloseWnd<GameStallUpload>();

    VisitStallNew* visit = ShowWnd<VisitStallNew>();
    ASSERT_TRUE(visit);
    Proto::ITEM_INFO item{};
    item.itemGuid = Guid(10);
    item.itemId = kSword;
    item.amount = 1;
    const uint64_t price = 300;
    const uint8_t type = Proto::StallPriceType::kGold;
    visit->SetItemInfo(1, &price, &type, &item);
    visit->SelectItem(0);
    // Here the width is taken from the panel itself, and there is no wait after the selection, so
    // the tip has to be in place as soon as the item is chosen.
    expectStallTip(*visit, visit->Child("GUITipPanel")->GetSizeM().width);
}

TEST_F(StallWindows, ThePickerPutsTheChosenItemOntoTheStallAndAsksItsPrice)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    Add(Guid(2), kSword, kPackageSites.SiteOf(1));
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    client.Tap("GameStall/UploadItem");
    GameStallUpload* picker = GetWnd<GameStallUpload>();
    ASSERT_TRUE(picker);
    // Candidates follow the package order, so cell 1 is the sword. Choosing the second one tells a
    // real choice from a default to the first.
    ASSERT_EQ(picker->GetCandidateCount(), 2);
    // By touch, as a player picks: the tap on the cell must not keep the next tap from the button.
    client.Tap("GameStallUpload/PakageItem1");
    client.Wait(500);  // the tip of the chosen item comes up meanwhile
    client.Tap("GameStallUpload/EquipUpload");
    client.Wait(100);
    auto* dialog = dynamic_cast<StallPrice*>(RDGetWndDeskTop()->FindChildM(StallPrice::kName));
    ASSERT_TRUE(dialog) << "the price dialog";
    dialog->Child<RDWnd2DEditCL>("Price")->SetTextM("9");
    dialog->OK_OnLButtonUp();
    stall->StartStall_OnLButtonUp();
    const auto sent = TakeSent<Proto::TradeStall>();
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->itemCount, 1);
    EXPECT_EQ(sent->itemGuids[0], Guid(2));
}

TEST_F(StallWindows, AStallSetUpAgainAfterASaleShowsWhatIsLeftWithItsPicture)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 2);
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "7");
    // The stall opens for business under a name before the sale, so the sale falls on a running
    // stall as it would in play.
    auto open = MakeMessage<Proto::TradeStallNtf>();
    open.playerId = self;
    open.stallName = "Corner";
    handlers.OnRecv_TradeStallNtf(open);
    // One of the two is sold: the package's stack is the server's word for what is left.
    auto sale = MakeMessage<Proto::TradeStallBuyNtf>();
    sale.buyerId = Guid(99);
    sale.sellerId = self;
    sale.itemGuid = Guid(1);
    sale.itemId = kPotion;
    sale.count = 1;
    sale.price = 7;
    handlers.OnRecv_TradeStallBuyNtf(sale);
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 1);
    stall->EndStall_OnLButtonUp();
    // The server confirms the end of the stall with its own notice. After that the window must be
    // gone, and the old pointer may no longer be used.
    auto closed = MakeMessage<Proto::TradeStallCloseNtf>();
    closed.playerId = self;
    handlers.OnRecv_TradeStallCloseNtf(closed);
    client.Wait(100);
    ASSERT_FALSE(GetWnd<GameStall>());

    // Nothing is offered this time: the cell has to be refilled from the goods already priced. A
    // count of 2 would be the record from before the sale, and 0 would mean that the sold piece
    // was taken off the package's stack once more.
    stall = Ready();
    ASSERT_TRUE(stall);
    const auto* cell = stall->Child<RDItemCtrlCL>("Item0");
    ASSERT_TRUE(cell && cell->GetItemData());
    EXPECT_EQ(cell->GetItemData()->m_nGUID, Guid(1));
    EXPECT_EQ(cell->GetItemData()->m_nCount, 1);
    EXPECT_EQ(cell->GetItemData()->m_nIconID, Template(kPotion).icon) << "the picture of what is on sale";
}
