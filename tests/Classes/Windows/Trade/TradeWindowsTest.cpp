/*
 * Tests the windows for trading with merchants and for storage: the shop with its second-hand
 * page, the bulk-buy dialog, the sale and repair window, and both warehouses with the gold dialog.
 * Most tests open a window through a server notice or directly, act through its handlers, taps or
 * script calls, and then check control texts and the request the server received. Several types of
 * index meet here and must not be mixed: the cell on a page, the record in the shop's list and the
 * slot number sent to the server. Changes to the own role's properties and to the game status are
 * made in place, and the windows react to them.
 */
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

namespace {

// Item ids for the sale window's test: armour that is worn and can be mended, and a quest's herb
// that the merchant does not take.
constexpr uint16_t kArmour = 201;
constexpr uint16_t kMoonleaf = 501;
// Text colours of the money edits: green while the amount is covered by what the player has, red
// once it is not.
constexpr RDColor kGreen(0xFF00FF00);
constexpr RDColor kRed(0xFFFF0000);

class TradeWindows : public testing::Test, public ItemStage {
protected:
    // Returns a reference, so an assignment through it changes the own role itself. The role has
    // to exist already, as the pointer is not checked.
    static SRoleProp& Role() { return GameSence::GetInstance()->GetSelfRole()->GetRoleProperty(); }

    /// Types into an edit as the player would, so that its change handler runs.
    static void Type(GameWnd& window, std::string_view path, const std::string& text)
    {
        // A missing edit fails the test but leaves only this helper, so the caller goes on with
        // the old text.
        auto* edit = window.Child<RDWnd2DEditCL>(path);
        ASSERT_TRUE(edit);
        edit->SetTextM(text);
        edit->SendStrChange();
    }

    static std::string TextOf(const GameWnd& window, std::string_view path)
    {
        const RDWndBaseCL* control = window.Child(path);
        return control ? StringHelper::convertGBKToUTF8(control->GetTextM()) : "<missing>";
    }

    /// Whether a request of that type reached the server within a moment; forgets all that did.
    template <class Request>
    std::optional<Request> Peek()
    {
        // A request needs a moment to reach the server, and a check that nothing was sent would
        // pass too early without the wait. The message is copied, so the caller does not hold on
        // to the server's own record.
        client.Wait(200);
        const Request* sent = client.Server().LastReceived<Request>();
        return sent ? std::optional(*sent) : std::nullopt;
    }

    // Opens shop 1 with that many potions. Record r gets slot r + 1, a count of 1 and the price 10
    // + r, so each record can be told by its price: record 2 has slot 3 and costs 12. The slot is
    // a single byte, which limits goods to 255, and 0 opens an empty shop.
    NpcShop* OpenShop(int goods)
    {
        auto notice = MakeMessage<Proto::TradeNpcShopNtf>();
        notice.shopId = 1;
        for (int row = 0; row < goods; ++row) {
            const Proto::SHOP_ITEM_INFO line{static_cast<uint8_t>(row + 1), kPotion, 1,
                                             static_cast<uint32_t>(10 + row)};
            notice.items.Append(notice.itemCount, line);
        }
        handlers.OnRecv_TradeNpcShopNtf(notice);
        client.Wait(100);
        return GetWnd<NpcShop>();
    }

    // Plays the server's answer for one second-hand page. The total counts the entries of all
    // pages and is given apart from the entries sent, so a test can build an answer whose parts
    // disagree. Every entry is a single sword priced 77, which no record of the shops opened here
    // with 6 goods costs.
    void Answer(uint8_t total, uint8_t start, std::initializer_list<uint64_t> guids)
    {
        auto answer = MakeMessage<Proto::TaobaoNpcShopAck>();
        answer->shopId = 1;
        answer->totalCount = total;
        answer->startIndex = start;
        for (const uint64_t guid : guids) {
            Proto::TAOBAO_ITEM_INFO entry{};
            entry.item.itemGuid = guid;
            entry.item.itemId = kSword;
            entry.item.amount = 1;
            entry.param1 = 77;
            answer->items.Append(answer->itemCount, entry);
        }
        handlers.OnRecv_TaobaoNpcShopAck(*answer);
    }
};

TEST_F(TradeWindows, TheBulkBuyCountStaysWithinItsLimitAndItsTotalIn64Bits)
{
    auto* dialog = new GameMallBulkBuy(GameMallBulkBuy::kName);
    dialog->AttachNode();
    // All rows use one dialog, so the limit is set before the text whose change is held to it.
    // "007" loses its zeros, 9 within 5 becomes 5, and a limit of 0 or a text without digits
    // leaves the edit empty and the purchase button off.
    const struct {
        unsigned limit;
        std::string typed, shown;
        bool purchasable;
    } cases[] = {
        {GameMallBulkBuy::kNoLimit, "007", "7", true}, {5, "9", "5", true}, {5, "3", "3", true}, {0, "3", "", false},
        {GameMallBulkBuy::kNoLimit, "abc", "", false},  // digits only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " within " + std::to_string(c.limit));
        dialog->SetMaxCount(c.limit);
        Type(*dialog, "BulkCount", c.typed);
        EXPECT_EQ(TextOf(*dialog, "BulkCount"), c.shown);
        EXPECT_EQ(dialog->GetPurchaseButton()->GetEnableM(), c.purchasable);
    }

    dialog->SetMaxCount(GameMallBulkBuy::kNoLimit);
    // 2^32 times 4 is 17179869184. In 32 bits the unit price alone would already be 0.
    dialog->SetUnitPrice(0x1'0000'0000, kPriceIngot);
    Type(*dialog, "BulkCount", "4");
    EXPECT_EQ(TextOf(*dialog, "BulkPrice"), "17179869184 ingots");

    // The count of 4 is still in the edit, so the new price makes 4 x 10 = 40, just what the role
    // carries. Equal counts as enough; 5 pieces cost 50 and turn the price red, but the button
    // stays on.
    Role()[RoleExtAttr::Gold] = 40;
    dialog->SetUnitPrice(10, kPriceGold);
    const auto colour = [&] { return dialog->Child<RDWnd2DEditCL>("BulkPrice")->GetTextColor(); };
    EXPECT_EQ(colour(), kGreen) << "exactly the gold carried";
    Type(*dialog, "BulkCount", "5");
    EXPECT_EQ(colour(), kRed);
    EXPECT_TRUE(dialog->GetPurchaseButton()->GetEnableM()) << "the server decides";
    dialog->SetUnitPrice(10, kPricePoints);
    // Points have no balance in this dialog, so the player's money reads 0 for them.
    EXPECT_EQ(dialog->GetPlayerMoney(), 0u);
}

TEST_F(TradeWindows, TheShopPagesItsGoodsAndBuysTheChosenOnes)
{
    // A page holds 40 goods, so 41 is the smallest number that needs a second page.
    NpcShop* shop = OpenShop(41);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->GetPageCount(), 2);
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "1 / 2");
    EXPECT_EQ(shop->GetSelectIndex(), 0) << "the first page drawn chooses its first cell";

    // The first cell was chosen on opening. The selection is dropped to show that buying without
    // one brings up a message and sends nothing.
    shop->ClearSelect();
    shop->GlodBuy_OnLButtonUp();
    EXPECT_TRUE(MessageBoxCL::Find(MessageBoxCL::kDefaultName));
    EXPECT_FALSE(Peek<Proto::TradeNpcBuy>());

    // The argument counts from 0, so 2 is the third record with price 12. The request's itemId
    // carries the record's slot, 3, and not the id of the potion.
    shop->MobileShowUpByShopID(2);
    EXPECT_EQ(TextOf(*shop, "price"), "12");
    shop->BindGlodBuy_OnLButtonUp();
    auto bought = TakeSent<Proto::TradeNpcBuy>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(std::tuple(bought->shopId, bought->itemId, bought->count, bought->bindGold),
              std::tuple(1, 3, 1, Proto::TradeNpcBuy::kBoundGold));

    // With the slider at its end the plus button must not go beyond it: the amount stays 100 and
    // the total is 100 x 12 = 1200. The other end is checked the same way, where minus must not
    // fall below 1.
    shop->Child<RDWnd2DSlideCL>("slide")->SetPercent(100);
    shop->IncreaseLButtonUp();
    shop->SlideOnLButtonUp();
    EXPECT_EQ(TextOf(*shop, "amount"), "100");
    EXPECT_EQ(TextOf(*shop, "totalPrice"), "1200");
    shop->Child<RDWnd2DSlideCL>("slide")->SetPercent(1);
    shop->DecreaseLButtonUp();
    shop->SlideOnLButtonUp();
    EXPECT_EQ(TextOf(*shop, "amount"), "1");

    // Amount, slider and buttons share one value. A typed 7 has to move the slider too, or the
    // plus button would count on from the slider's old position instead of giving 8.
    Type(*shop, "amount", "7");
    shop->Mobile_GoldShopBuy();
    bought = TakeSent<Proto::TradeNpcBuy>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(std::tuple(bought->count, bought->bindGold), std::tuple(7, Proto::TradeNpcBuy::kGold));
    EXPECT_EQ(shop->Child<RDWnd2DSlideCL>("slide")->GetPercent(), 7) << "the slider follows a typed amount";
    shop->IncreaseLButtonUp();
    EXPECT_EQ(TextOf(*shop, "amount"), "8") << "and the plus button counts on from it";
    // An amount of 0 can be typed, and then the purchase has to stop before a request is sent.
    Type(*shop, "amount", "0");
    shop->Mobile_GoldShopBuy();
    EXPECT_FALSE(TakeSent<Proto::TradeNpcBuy>());
}

TEST_F(TradeWindows, EveryPageOfTheShopShowsPricesAndBuysItsOwnGoods)
{
    // With 40 cells a page the last page starts at record 80, whose price is 10 + 80 = 90 and
    // whose slot is 81.
    NpcShop* shop = OpenShop(81);  // the last of three pages holds one
    ASSERT_TRUE(shop);
    const auto enabled = [&](std::string_view path) { return shop->Child(path)->GetEnableM(); };
    EXPECT_FALSE(enabled("PageLeft"));
    client.Tap("NpcShop/PageRight");
    client.Tap("NpcShop/PageRight");
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "3 / 3");
    EXPECT_FALSE(enabled("PageRight"));
    EXPECT_TRUE(enabled("PageLeft"));
    EXPECT_TRUE(shop->Child("ItemList\\Name0")->GetVisibleM());
    EXPECT_FALSE(shop->Child("ItemList\\Name1")->GetVisibleM()) << "past the last entry";
    EXPECT_EQ(TextOf(*shop, "ItemList\\Price0"), "90");

    // The selection is the cell within the page, 0, while price and request must come from record
    // 80. Without the page's offset, the first record with price 10 and slot 1 would be bought.
    client.Tap("NpcShop/ItemBtn0");
    EXPECT_EQ(shop->GetSelectIndex(), 0);
    EXPECT_EQ(TextOf(*shop, "price"), "90");
    EXPECT_EQ(TextOf(*shop, "ItemList\\Level0"), "") << "a potion has no level";
    EXPECT_NE(TextOf(*shop, "info"), "") << "an ordinary description shows";
    shop->GlodBuy_OnLButtonUp();
    const auto bought = TakeSent<Proto::TradeNpcBuy>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->itemId, 81) << "the shop row of the last entry";
    // The bulk-buy dialog has to take its unit price from the same record. It is closed, with time
    // to go away, before the paging goes on by tap.
    shop->GlodBulkBuy_OnLButtonUp();
    auto* dialog = shop->FindChild<GameMallBulkBuy>(NpcShop::kBulkBuyName);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetUnitPrice(), 90u);
    dialog->CloseM();
    client.Wait(100);

    client.Tap("NpcShop/PageLeft");
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "2 / 3");
    // The last cell of the middle page is record 40 + 39 = 79, which costs 89.
    EXPECT_EQ(TextOf(*shop, "ItemList\\Price39"), "89");
}

TEST_F(TradeWindows, AShopWithoutGoodsShowsNoCellAndNoPage)
{
    // An empty shop still opens its window. The page text is 0 / 0, no cell is drawn, and the
    // notice takes the place of the goods.
    NpcShop* shop = OpenShop(0);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->GetPageCount(), 0);
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "0 / 0");
    EXPECT_FALSE(shop->Child("ItemList\\Name0")->GetVisibleM());
    EXPECT_EQ(TextOf(*shop, "EmptyNotice"), "This shop has no goods.");
    EXPECT_TRUE(shop->Child("EmptyNotice")->GetVisibleM());
    EXPECT_FALSE(shop->Child("PageRight")->GetEnableM());
}

TEST_F(TradeWindows, TheBulkBuyDialogOfTheShopBuysItsCount)
{
    NpcShop* shop = OpenShop(6);
    // Index 1 is the record with price 11 and slot 2. The button pressed next sets the currency,
    // so the dialog has to come up in bound gold.
    shop->MobileShowUpByShopID(1);
    shop->BindGlodBulkBuy_OnLButtonUp();
    auto* dialog = shop->FindChild<GameMallBulkBuy>(NpcShop::kBulkBuyName);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetUnitPrice(), 11u);
    EXPECT_EQ(dialog->GetPriceType(), kPriceBoundGold);
    shop->GlodBulkBuy_OnLButtonUp();
    // Taking the children with another name away from all children leaves the number of bulk-buy
    // dialogs. It has to be 1 although a second button was pressed.
    EXPECT_EQ(shop->GetAllChildren().size() -
                  std::ranges::count_if(shop->GetAllChildren(),
                                        [](RDWndBaseCL* child) { return child->GetIDM() != NpcShop::kBulkBuyName; }),
              1u)
        << "one dialog at a time";

    Type(*dialog, "BulkCount", "12");
    // The purchase handler gets an event that names the dialog's button as its source, as a real
    // click would. Twelve pieces of slot 2 go out in bound gold: the gold button pressed later has
    // not changed the currency of the dialog already open.
    EventDataD press(dialog->GetPurchaseButton());
    shop->Purchase_OnLButtonUp(press);
    const auto bought = TakeSent<Proto::TradeNpcBuy>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(std::tuple(bought->itemId, bought->count, bought->bindGold),
              std::tuple(2, 12, Proto::TradeNpcBuy::kBoundGold));
    client.Wait(100);
    EXPECT_FALSE(shop->FindChild(NpcShop::kBulkBuyName));
}

TEST_F(TradeWindows, TheSecondHandPageBuysSingleItemsAndFollowsItsOwnPage)
{
    NpcShop* shop = OpenShop(6);
    // Asking for the page changes nothing yet. The window sends a request for the entries from 0
    // on, 40 at most, and switches only when a fitting answer arrives.
    shop->TaobaoPage_OnLButtonUp();
    const auto asked = TakeSent<Proto::TaobaoNpcShopReq>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(std::tuple(asked->shopId, asked->startIndex, asked->pageSize), std::tuple(1, 0, 40));

    // The window waits for the page that starts at 0, so an answer that starts at 40 is dropped
    // and the shop's own goods stay.
    Answer(2, 40, {Guid(1)});
    EXPECT_EQ(shop->GetShopMode(), NpcShop::kNormalPage) << "an answer for another page";
    // A total of 2 with no entries contradicts itself, and the window asks for the page again
    // instead of showing it as empty.
    Answer(2, 0, {});
    EXPECT_TRUE(TakeSent<Proto::TaobaoNpcShopReq>()) << "entries reported but none sent";

    Answer(2, 0, {Guid(1), Guid(2)});
    EXPECT_EQ(shop->GetShopMode(), NpcShop::kTaobaoPage);
    // Second-hand items are not in the package, so their details are kept in the store's temporary
    // list under their guid for as long as the page is shown.
    EXPECT_TRUE(Store().GetTempItemInfoByID(Guid(2)));
    // The amount and the total, with their heads, stand only with goods chosen to buy.
    const auto purchaseShown = [&] {
        std::vector<bool> shown;
        for (const char* control : {"AmountHead", "amount", "increaseBtn", "slide", "TotalHead", "totalIcon"})
            shown.push_back(shop->Child(control) && shop->Child(control)->GetVisibleM());
        return shown;
    };
    EXPECT_EQ(purchaseShown(), std::vector<bool>(6, false)) << "nothing chosen on the new page";
    shop->MobileShowUpByShopID(1);
    EXPECT_EQ(purchaseShown(), std::vector<bool>(6, true));
    EXPECT_EQ(TextOf(*shop, "price"), "77") << "its own price, not the shop's";
    EXPECT_EQ(TextOf(*shop, "ItemList\\Level1"), "Lv.1");
    // Second-hand goods are not sold for bound gold, so neither button may send anything. The
    // shop's own request is checked as well, because index 1 is also a valid record there.
    shop->BindGlodBuy_OnLButtonUp();
    shop->Mobile_BindGoldShopBuy();
    EXPECT_FALSE(Peek<Proto::TaobaoNpcBuy>());
    EXPECT_FALSE(Peek<Proto::TradeNpcBuy>()) << "no goods of the shop for a second-hand entry";
    shop->Mobile_GoldShopBuy();
    EXPECT_EQ(Peek<Proto::TaobaoNpcBuy>()->itemId, Guid(2)) << "the amount's Buy buys the entry";
    // Removes a page request that may already be there from the purchase before, so that the one
    // found after the next purchase belongs to that purchase.
    TakeSent<Proto::TaobaoNpcShopReq>();
    shop->GlodBuy_OnLButtonUp();
    const auto bought = Peek<Proto::TaobaoNpcBuy>();
    ASSERT_TRUE(bought);
    // Second-hand entries are single items and are bought by guid, where the shop's own goods use
    // a slot.
    EXPECT_EQ(bought->itemId, Guid(2));
    EXPECT_TRUE(Peek<Proto::TaobaoNpcShopReq>()) << "the page again";

    // The total, not the two entries received, decides the number of pages: 41 entries at 40 a
    // page make 2.
    Answer(41, 0, {Guid(1), Guid(2)});
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "1 / 2");
    client.Tap("NpcShop/PageRight");
    const auto turned = TakeSent<Proto::TaobaoNpcShopReq>();
    ASSERT_TRUE(turned);
    // Turning the page asks the server again, now from entry 40. The answer has to carry the same
    // start to be taken.
    EXPECT_EQ(turned->startIndex, 40);
    Answer(41, 40, {Guid(3)});
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "2 / 2");
    client.Tap("NpcShop/ItemBtn0");
    shop->GlodBuy_OnLButtonUp();
    const auto last = Peek<Proto::TaobaoNpcBuy>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->itemId, Guid(3)) << "the last entry";

    client.Tap("NpcShop/PageLeft");
    // A total of 0 with no entries is consistent, unlike the answer with a total of 2 above, so it
    // is shown as an empty page.
    Answer(0, 0, {});  // all sold meanwhile
    EXPECT_TRUE(shop->Child("EmptyNotice")->GetVisibleM());
    EXPECT_EQ(TextOf(*shop, "EmptyNotice"), "Nothing second-hand is for sale here.");
    EXPECT_EQ(purchaseShown(), std::vector<bool>(6, false)) << "nothing to buy on the empty page";

    // Going back brings up the six goods of the shop again, hides the notice and drops the
    // temporary items.
    shop->ShopPage_OnLButtonUp();
    EXPECT_EQ(shop->GetShopMode(), NpcShop::kNormalPage);
    EXPECT_EQ(TextOf(*shop, "PageEdit"), "1 / 1");
    EXPECT_FALSE(shop->Child("EmptyNotice")->GetVisibleM());
    EXPECT_FALSE(Store().GetTempItemInfoByID(Guid(2)));
}

TEST_F(TradeWindows, TheSaleWindowListsWhatItsModeTakesAndAsksTheServer)
{
    // Package sites start at 22, so sites 22 to 25 become package slots 0 to 3: sword, potions,
    // bound potion and herb. Site 5 is worn equipment and keeps its number as its slot.
    Add(Guid(1), kSword, 22);
    Add(Guid(2), kPotion, 23, 5);
    Add(Guid(3), kPotion, 24, 1, [](Proto::ITEM_INFO& item) { item.bindState = 1; });
    Add(Guid(4), kArmour, 5);
    Add(Guid(5), kMoonleaf, 25);
    // The slot tables that the windows read are filled from the store by this call, so it comes
    // after the items and before the window.
    Store().UpdataItemToUI();
    auto* window = ShowWnd<FixSellItemGUI>();
    ASSERT_TRUE(window);
    window->SetType(FixSellItemGUI::kSell);
    // The merchant's list has two rows, the sword and the stack of 5 potions. The worn armour is
    // not offered for sale either.
    EXPECT_EQ(TextOf(*window, "ItemList\\ItemCount1"), "Count: 5");
    EXPECT_TRUE(window->Child("ItemList\\ItemBack1")->GetVisibleM());
    EXPECT_FALSE(window->Child("ItemList\\ItemBack2")->GetVisibleM())
        << "neither the bound potion nor the quest's herb can be sold";

    EXPECT_EQ(TextOf(*window, "Title"), "Merchant");
    window->SetType(FixSellItemGUI::kRepair);
    EXPECT_EQ(TextOf(*window, "OK"), "Repair");
    EXPECT_EQ(TextOf(*window, "Title"), "Repair");
    // For repairs the worn armour is listed too, ahead of the package and with a mark that it is
    // worn.
    EXPECT_EQ(TextOf(*window, "ItemList\\ItemName0"), "Leather Armour");
    EXPECT_TRUE(window->Child("ItemList\\Equip0")->GetVisibleM());
    EXPECT_EQ(TextOf(*window, "ItemList\\ItemName1"), "Iron Sword");
    EXPECT_FALSE(window->Child("ItemList\\Equip1")->GetVisibleM());
    EXPECT_FALSE(window->Child("ItemList\\ItemBack2")->GetVisibleM()) << "potions are not mended";

    window->MoveItemIn(&Slots().GetRoleEquiment()[5]);
    const auto query = TakeSent<Proto::ItemRepairQuery>();
    ASSERT_TRUE(query);
    EXPECT_EQ(std::tuple(query->itemGuid, query->repairType), std::tuple(Guid(4), 1));
    // The cost arrives separately after the query. A value of -1 stands for no known cost and is
    // shown as question marks.
    window->SetItemData(-1);
    EXPECT_EQ(TextOf(*window, "Edit"), "Repair costs: ????????");
    window->SetItemData(24);
    EXPECT_EQ(TextOf(*window, "Edit"), "Repair costs: 24");
    // OK sends the repair and uses up the choice, so a second press without choosing again sends
    // nothing.
    window->OK_OnLButtonUp();
    EXPECT_TRUE(TakeSent<Proto::ItemRepair>());
    window->OK_OnLButtonUp();
    EXPECT_FALSE(TakeSent<Proto::ItemRepair>()) << "each repair needs a choice";

    window->SetType(FixSellItemGUI::kSell);
    EXPECT_EQ(TextOf(*window, "Title"), "Merchant");
    // Refused items give 0, and not even a price is asked for them. Slot 2 is the bound potion and
    // slot 3 the herb.
    EXPECT_EQ(window->MoveItemIn(&Slots().GetPackageData()[2]), 0);
    EXPECT_FALSE(TakeSent<Proto::TradeNpcValueReq>()) << "the bound potion";
    EXPECT_EQ(window->MoveItemIn(&Slots().GetPackageData()[3]), 0);
    EXPECT_FALSE(TakeSent<Proto::TradeNpcValueReq>()) << "the herb";
    window->MoveItemIn(&Slots().GetPackageData()[1]);
    EXPECT_TRUE(TakeSent<Proto::TradeNpcValueReq>());
    // As with the repair, the price comes in after the choice, and OK then sells the item chosen
    // last, the potions in slot 1.
    window->SetItemData(25);
    EXPECT_EQ(TextOf(*window, "Edit"), "The merchant pays: 25");
    window->OK_OnLButtonUp();
    const auto sold = TakeSent<Proto::TradeNpcSell>();
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->itemGuid, Guid(2));
}

TEST_F(TradeWindows, TheWarehouseTakesItemsOnlyIntoItsOpenCells)
{
    // The flag keeps the warehouse open away from a keeper. Once it is cleared at the end, the
    // window has to close by itself.
    GameStatus::GetInstance()->m_remoteWarehouse = true;
    Role()[RoleAttr::WareHouseSize] = 20;
    auto* wareHouse = ShowWnd<WareHouse>();
    ASSERT_TRUE(wareHouse);
    const auto range = TakeSent<Proto::ItemSeg>();
    ASSERT_TRUE(range);
    EXPECT_EQ(std::tuple(range->firstPosition, range->lastPosition), std::tuple(222, 262));

    // Fills 19 of the 20 open cells: the warehouse starts at site 222, so sites 222 to 240 are
    // cells 0 to 18, and cell 19 is the next free one. With site 241 taken too, the answer is -1
    // although cells beyond exist.
    for (int site = 222; site < 241; ++site)
        Add(Guid(site), kSword, site);
    Store().UpdataItemToUI();
    EXPECT_EQ(wareHouse->NoUseSiteIndex(), 19);
    Add(Guid(241), kSword, 241);
    Store().UpdataItemToUI();
    EXPECT_EQ(wareHouse->NoUseSiteIndex(), -1) << "cell 20 is closed";
    Add(Guid(1), kPotion, 22);
    Store().UpdataItemToUI();
    // The package item is moved in through the general item window interface, and 0 says that no
    // open cell took it.
    EXPECT_EQ(ItemWindowBase::FindItemWindow(kItemWndWareHouse)->MoveItemIn(&Slots().GetPackageData()[0]), 0);

    GameStatus::GetInstance()->m_remoteWarehouse = false;
    client.Wait(100);
    EXPECT_FALSE(GetWnd<WareHouse>()) << "far from any keeper";
}

TEST_F(TradeWindows, TheAdvancedWarehouseShowsThePageThatItsScriptNames)
{
    GameStatus::GetInstance()->m_remoteWarehouse = true;
    auto* wareHouse = ShowWnd<AdvWareHouse>();
    ASSERT_TRUE(wareHouse);
    // The page counts from 0 and has 40 cells, so page 3 begins at record 120. Record 143 is the
    // last one and fills cell 23; cells from 24 on get data with position -1.
    wareHouse->SetWndParam(3);
    client.Wait(100);
    EXPECT_EQ(wareHouse->GetShownPage(), 3);
    const auto shown = [&](int cell) {
        return wareHouse->Child<RDItemCtrlCL>("Item" + std::to_string(cell))->GetItemData();
    };
    EXPECT_EQ(shown(0), &Slots().GetAdvWareHouseData()[120]);
    EXPECT_EQ(shown(23), &Slots().GetAdvWareHouseData()[143]);
    EXPECT_EQ(shown(24)->m_nPos, -1) << "beyond the last record";

    // More open cells keep the page in its cells, now marked open.
    Role()[RoleAttr::AdvWareHouseSize] = 130;
    client.Wait(100);
    EXPECT_EQ(shown(0), &Slots().GetAdvWareHouseData()[120]);
    EXPECT_TRUE(shown(9)->m_bFilled);
    EXPECT_FALSE(shown(10)->m_bFilled);
}

TEST_F(TradeWindows, GoldMovesOnlyWithinWhatIsThere)
{
    Role()[RoleExtAttr::Gold] = 300;
    auto* dialog = new WareHouseMoney(WareHouseMoney::kName, RDGetWndDeskTop());
    dialog->AttachNode();
    dialog->SetIsSave(true);
    EXPECT_EQ(TextOf(*dialog, "Edit1"), "300");
    // Leading zeros go while a lone zero stays, and an emptied edit stays empty so that a new
    // number can be typed.
    for (const auto& [typed, shown] : {std::pair{"007", "7"}, {"0", "0"}, {"00", "0"}, {"", ""}}) {
        Type(*dialog, "Edit2", typed);
        EXPECT_EQ(TextOf(*dialog, "Edit2"), shown) << typed;
    }
    // One more than the 300 carried turns the text red. OK then explains itself with a message box
    // and keeps the dialog open, so the test can go on with it.
    Type(*dialog, "Edit2", "301");
    EXPECT_EQ(dialog->Child<RDWnd2DEditCL>("Edit2")->GetTextColor(), kRed);
    dialog->Ok_OnLButtonUp();
    EXPECT_TRUE(MessageBoxCL::Find("WareHouseMoney_MessageBox"));
    EXPECT_FALSE(TakeSent<Proto::GoldDeposit>());

    // Max enters all that can be moved, 300. The next OK sends it and closes the dialog at once,
    // so the pointer is not used after this.
    dialog->Max_OnLButtonUp();
    dialog->Ok_OnLButtonUp();
    const auto deposit = TakeSent<Proto::GoldDeposit>();
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->gold, 300);
    EXPECT_FALSE(RDGetWndDeskTop()->FindChild(WareHouseMoney::kName)) << "closes once sent";
}

TEST_F(TradeWindows, ScriptsMoveWarehouseGoldAndOpenTheBulkBuyDialogOnce)
{
    // The first argument chooses the direction, 0 to deposit and 1 to take out. The amount comes
    // as text, so an empty or wordy one has to be told from a real number; a negative one is a
    // number and is passed on.
    client.Eval("CL:WareHouseSetGold(0, '')");
    client.Eval("CL:WareHouseSetGold(0, 'lots')");
    EXPECT_FALSE(TakeSent<Proto::GoldDeposit>()) << "no number, no gold";
    client.Eval("CL:WareHouseSetGold(0, '-5')");
    const auto deposit = TakeSent<Proto::GoldDeposit>();
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->gold, -5) << "the server refuses it";
    client.Eval("CL:WareHouseSetGold(1, '20')");
    EXPECT_TRUE(TakeSent<Proto::GoldTake>());

    // Two script functions open the same dialog on the desktop. While it is open, further calls
    // add no other one, and the item, price and currency of the first call stay.
    client.Eval("CL:ShowBulkBuyWnd('health_potion_s', 1, 10, 'First')");
    client.Eval("CL:ShowBulkBuyWnd('iron_sword', 2, 99, 'Second')");
    client.Eval("UI:Lua_ShowBulkBuyWnd('iron_sword', 2, 99, 'Third')");
    auto* dialog = RDGetWndDeskTop()->FindChild<GameMallBulkBuy>(GameMallBulkBuy::kName);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetItemInfo()->m_nConfigID, kPotion);
    EXPECT_EQ(std::tuple(dialog->GetUnitPrice(), dialog->GetPriceType()), std::tuple(10u, 1u));

    client.Eval("UI:Lua_ShowBulkBuyWnd('iron_sword', 2, 99, 'Fourth')");
    const auto scripts = dialog->GetPurchaseButton()->GetScriptList();
    const auto click = scripts.find(WndEvent::LButtonClick);
    ASSERT_NE(click, scripts.end());
    // A list of one entry shows that a new call replaces the click script. If each call added its
    // own, a single click would run them all.
    EXPECT_EQ(click->second, std::vector<std::string>{"Fourth"}) << "one purchase a click";
}

}  // namespace

TEST_F(TradeWindows, AStockNoticeReachesGoodsPastTheFirstPage)
{
    ASSERT_TRUE(OpenShop(60));
    // A notice names the goods by slot, and the record has to be found among all goods, not only
    // those on the shown page. The last two rows match nothing, because of the shop or the slot,
    // and the records they look at keep their count of 1.
    const struct {
        uint16_t shopId, slot, stock;
        int record;
        int expected;
    } cases[] = {
        {1, 50, 7, 49, 7},  // record 49 carries slot 50
        {1, 3, 9, 2, 9},
        {2, 4, 9, 3, 1},     // another shop's notice
        {1, 480, 9, 59, 1},  // past the shop's goods
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        auto notice = MakeMessage<Proto::TradeNpcShopNumNtf>();
        notice.shopId = c.shopId;
        notice.goodsIndex = c.slot;
        notice.count = c.stock;
        handlers.OnRecv_TradeNpcShopNumNtf(notice);
        EXPECT_EQ(Slots().GetNpcShopData()[c.record].m_nCount, c.expected);
    }

    // Two records with one slot: only the first changes.
    Slots().GetNpcShopData()[10].m_nMarker = 3;
    auto notice = MakeMessage<Proto::TradeNpcShopNumNtf>();
    notice.shopId = 1;
    notice.goodsIndex = 3;
    notice.count = 4;
    handlers.OnRecv_TradeNpcShopNumNtf(notice);
    EXPECT_EQ(Slots().GetNpcShopData()[2].m_nCount, 4);
    EXPECT_EQ(Slots().GetNpcShopData()[10].m_nCount, 1);
}
