/*
 * Drives the market and mall windows through their real handlers and checks what they show and
 * what they ask of the server. A typical test opens a window with ShowWnd, hands it an answer
 * message built in memory, then calls a button handler, raises a control event or types through
 * the client. The results are read back in two places: the controls' texts, images and states, and
 * the requests that TakeSent returns. Because the dealer closes itself at the next frame, its
 * steps run without waiting in between, while steps that depend on a frame or on the server's
 * reply call client.Wait first.
 */
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/DealerWndMenu.h"
#include "Classes/Windows/Trade/DelegateBuy.h"
#include "Classes/Windows/Trade/DelegateSell.h"
#include "Classes/Windows/Trade/GameMall.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/Windows/Trade/MarketBuy.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Classes/Windows/Trade/MarketSell.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Holds the helpers that the tests share: reading a control as UTF-8, and building the sell list
// and the mall list that a server would send. It keeps no fields of its own, so what a test needs
// is set up in its body or comes from the bases.
class MarketWindows : public testing::Test, public ItemStage {
protected:
    // Converts the control's GBK text to UTF-8, so that it compares with the literals written
    // here. A path that finds no control gives "<missing>", which fails the comparison with a
    // readable message instead of dereferencing null. Inside the fixture this name hides the free
    // function TextOf, which therefore has to be called as ::TextOf.
    static std::string TextOf(const GameWnd& window, std::string_view path)
    {
        const RDWndBaseCL* control = window.Child(path);
        return control ? StringHelper::convertGBKToUTF8(control->GetTextM(), true) : "<missing>";
    }

    // Builds a potion order of Bob's: param1 is the order's id, param2 the price of a lot, param3
    // the pieces in a lot. With four pieces and a lot size of 1 it offers four lots at 10; a test
    // that needs other numbers changes the copy it gets.
    static Proto::DELEGATE_SELL_ITEM SellOrder(uint64_t id, uint64_t item)
    {
        Proto::DELEGATE_SELL_ITEM order{};
        order.param1 = id;
        order.text1 = "Bob";
        order.param2 = 10;
        order.param3 = 1;
        order.item.itemGuid = item;
        order.item.itemId = kPotion;
        order.item.amount = 4;
        return order;
    }

    /// It closes itself at the next frame, with no character near: a test uses it without waiting.
    static DealerWnd* OpenDealer() { return ShowWnd<DealerWnd>(); }

    // Gives the dealer a page of `count` orders out of `total`, beginning at index `start`. The
    // two numbers are independent, so a reply may carry more rows than the window has or fewer
    // than the total. Ids and item guids run from 100 whatever the start is, so two pages filled
    // here hold the same ids.
    void AnswerSellList(DealerWnd& dealer, uint32_t total, uint32_t start, int count)
    {
        auto message = MakeMessage<Proto::DelegateSellListAck>();
        Proto::DelegateSellListAck& answer = message;
        answer.param1 = 1;
        answer.param3 = total;
        answer.param4 = start;
        for (int index = 0; index < count; ++index)
            answer.items.Append(answer.itemCount, SellOrder(100 + index, Guid(100 + index)));
        dealer.UpdateUI(answer);
    }

    // Puts `count` goods into the store by the same receiver that a server's list goes through,
    // not into the window directly. Ids run up from firstId, so the goods at index 5 of a list
    // from 700 have the id 705. The last two numbers are the old price, 20, and the present one,
    // 10.
    static void FillMall(int count, uint32_t firstId)
    {
        auto message = MakeMessage<Proto::TradeMallListAck>();
        Proto::TradeMallListAck& answer = message;
        for (int index = 0; index < count; ++index)
            answer.items.Append(answer.itemCount,
                                {firstId + index, kPotion, 0, 9, Proto::MallValueType::kGold, 20, 10});
        NetDataGS().OnRecv_TradeMallListAck(answer);
    }
};

}  // namespace

// Page numbers come from the total and the start, eight rows to a page: 9 orders make two pages,
// and start 8 is the second of them. An empty market reads "0/0", not "1/1".
TEST_F(MarketWindows, TheDealerPagesEightAtATimeAndShowsNoMoreRowsThanItHas)
{
    DealerWnd* dealer = OpenDealer();
    ASSERT_TRUE(dealer);
    // Covers a total that exactly fills a page, one order more than that, the second page with its
    // single row, no orders, and a reply longer than a page. Previous is enabled where the start
    // is past 0, Next where orders remain after the page.
    const struct {
        uint32_t total, start;
        int count;
        const char* page;
        bool previous, next;
    } cases[] = {
        {8, 0, 8, "1/1", false, false}, {9, 0, 8, "1/2", false, true},   {9, 8, 1, "2/2", true, false},
        {0, 0, 0, "0/0", false, false}, {40, 0, 20, "1/5", false, true},  // a reply of twenty fills the eight rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        AnswerSellList(*dealer, c.total, c.start, c.count);
        EXPECT_EQ(TextOf(*dealer, "EDT_PAGE"), c.page);
        EXPECT_EQ(dealer->Child("BTN_PREV")->GetEnableM(), c.previous);
        EXPECT_EQ(dealer->Child("BTN_NEXT")->GetEnableM(), c.next);
        // The reply of twenty must leave eight orders, not twenty: min(20, 8) is 8, while the page
        // with one order keeps one.
        EXPECT_EQ(dealer->GetSellOrders().size(), static_cast<size_t>(std::min(c.count, DealerWnd::kRows)));
    }
    EXPECT_EQ(dealer->GetStart(), 0);
    TakeSent<Proto::DelegateSellListReq>();  // the first page's
    OpenDealer();
    dealer = OpenDealer();
    AnswerSellList(*dealer, 40, 0, 8);
    dealer->GUI_BTN_NEXT_OnLButtonUp();
    const auto next = TakeSent<Proto::DelegateSellListReq>();
    ASSERT_TRUE(next);
    // The next page begins one window's height after the present start: 0 + 8.
    EXPECT_EQ(next->startIndex, 8u);
}

// The typed text is thirty letters and one Chinese character, which takes two bytes in GBK, 32
// bytes together. The request must carry the thirty letters alone, since a cut between the two
// bytes would send half a character.
TEST_F(MarketWindows, ASearchTextIsCutAtAWholeCharacterAndSwitchesTheSortOrders)
{
    DealerWnd* dealer = OpenDealer();
    ASSERT_TRUE(dealer);
    auto* search = dealer->Child<RDWnd2DEditCL>("EDT_SEARCH");
    // Raises the field's own limit above the length of the text, so that any shortening seen below
    // happens when the request is built and not in the field.
    search->SetMaxCharNum(64);
    search->SetGbkText(std::string(30, 'a') + Gbk("药"));
    // The window swaps the sort orders in answer to this notice of a changed text, so it is sent
    // by hand after the text is set.
    search->SendStrChange();
    auto* sort = dealer->Child<RDWnd2DComboBoxCL>("COMBO_SORT");
    EXPECT_EQ(sort->GetCurSelect(), 0) << "the price orders";
    TakeSent<Proto::DelegateSellListReq>();  // the first page's
    dealer = OpenDealer();
    search = dealer->Child<RDWnd2DEditCL>("EDT_SEARCH");
    search->SetMaxCharNum(64);
    search->SetGbkText(std::string(30, 'a') + Gbk("药"));
    search->SendStrChange();
    dealer->GUI_BTN_SEARCH_OnLButtonUp();
    search->SetTextM("");
    search->SendStrChange();
    EXPECT_EQ(dealer->Child<RDWnd2DComboBoxCL>("COMBO_SORT")->GetCurSelect(), 1) << "the time orders, newest first";
    const auto sent = TakeSent<Proto::DelegateSellListReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->keyword.View(), std::string(30, 'a'));
    // The search was sent while the text was still in the field, so it carries the first of the
    // price orders. Emptying the field afterwards changes the combo but not the request already
    // made.
    EXPECT_EQ(sent->filter, Proto::MarketOrder::kAscending);
}

// Show All must drop the search text yet stay in the category that the list shows. Here that
// category comes from the last answer, as nothing in the tree is clicked.
TEST_F(MarketWindows, AllAsksForTheWholeEntryShownAndOffersTheTimeOrdersAgain)
{
    DealerWnd* dealer = OpenDealer();
    ASSERT_TRUE(dealer);
    auto message = MakeMessage<Proto::DelegateSellListAck>();
    Proto::DelegateSellListAck& answer = message;
    answer.param1 = Proto::MarketOrder::kFunctional;
    answer.param2 = 2;
    dealer->UpdateUI(answer);
    auto* search = dealer->Child<RDWnd2DEditCL>("EDT_SEARCH");
    search->SetGbkText("Town");
    search->SendStrChange();
    auto* sort = dealer->Child<RDWnd2DComboBoxCL>("COMBO_SORT");
    ASSERT_EQ(sort->GetCurSelect(), 0) << "the cheapest first";
    dealer->GUI_BTN_SHOWALL_OnLButtonUp();
    EXPECT_EQ(search->GetTextM(), "");
    EXPECT_EQ(sort->GetCurSelect(), 1);
    // The index alone does not tell which set of orders the combo holds, so the wording of the
    // chosen row is compared as well.
    EXPECT_EQ(StringHelper::convertGBKToUTF8(sort->GetTextM(), true), Wording("按时间最新在前"))
        << "the time orders, newest first";
    const auto all = TakeSent<Proto::DelegateSellListReq>();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->itemType, Proto::MarketOrder::kFunctional) << "the entry of the answer shown";
    EXPECT_EQ(all->itemSubType, 2);
    EXPECT_EQ(all->keyword.View(), "");
    EXPECT_EQ(all->filter, Proto::MarketOrder::kDescending);
}

// The two orders have different sellers, and the second row is the one selected. A menu that took
// the first order, or kept an old name, would say Bob instead of Cy.
TEST_F(MarketWindows, TheRowMenuActsOnTheSellerOfTheSelectedOrderAndGoesWithTheWindow)
{
    auto message = MakeMessage<Proto::DelegateSellListAck>();
    Proto::DelegateSellListAck& answer = message;
    answer.param3 = 2;
    answer.items.Append(answer.itemCount, SellOrder(100, Guid(100)));
    Proto::DELEGATE_SELL_ITEM second = SellOrder(101, Guid(101));
    second.text1 = "Cy";
    answer.items.Append(answer.itemCount, second);
    RDUIManagerCL& ui = *RDGetUIManager();
    // The market closes itself at the next frame, and its menu with it: each step takes a fresh one.
    const auto openMenu = [&](bool select) -> DealerWndMenu* {
        // Fills a fresh dealer, selects the second row if asked to, and raises the right click on
        // the list itself. The cast gives null when no menu popped up, which is the expected
        // result without a selection.
        DealerWnd* dealer = OpenDealer();
        dealer->UpdateUI(answer);
        auto* list = dealer->Child<RDWnd2DListBoxCL>("ORDER_LIST");
        if (select)
            list->SetCurSel(1, 0);
        EventDataD click(list);
        list->RaiseEventM(WndEvent::RButtonUp, click);
        return dynamic_cast<DealerWndMenu*>(ui.GetPopupMenu());
    };
    // Raises the item's click event on the menu directly, so that the choice needs neither a drawn
    // menu nor a pointer position.
    const auto choose = [](DealerWndMenu* menu, int item) {
        EventDataD chosen(menu, item);
        menu->RaiseEventM(WndEvent::MenuItemClick, chosen);
    };

    EXPECT_EQ(openMenu(false), nullptr) << "no row is selected";
    const auto* list = GetWnd<DealerWnd>()->Child<RDWnd2DListBoxCL>("ORDER_LIST");
    EXPECT_EQ(list->GetStrNum(), 2) << "a row for each order";
    EXPECT_EQ(list->GetString(1, 3), "Cy") << "the seller in the fourth column";
    DealerWndMenu* menu = openMenu(true);
    ASSERT_NE(menu, nullptr);
    choose(menu, DealerWndMenu::kPrivateChat);
    ASSERT_TRUE(ChatWindow::Find());
    EXPECT_EQ(ChatWindow::Find()->Child("ChatInputEdit")->GetTextM(), "/Cy ");
    // Turns the dealer to the player's own orders while the menu made for Cy's row is still held.
    // The choice that follows must look at the page as it is now and send no friend request.
    GetWnd<DealerWnd>()->GUI_BTN_MINELIST_OnLButtonUp();
    choose(menu, DealerWndMenu::kAddFriend);
    EXPECT_FALSE(TakeSent<Proto::FriendAddReq>()) << "the own orders name nobody";

    menu = openMenu(true);
    ASSERT_NE(menu, nullptr);
    // Choosing an entry may destroy the menu, so the raw pointer must not be used after it. The
    // handle can still be asked then, and answers null once the window is gone.
    const WndHandle<DealerWndMenu> held(menu);
    choose(menu, DealerWndMenu::kAddFriend);
    const auto sent = TakeSent<Proto::FriendAddReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->roleName.View(), "Cy");
    EXPECT_EQ(ui.GetPopupMenu(), nullptr);
    EXPECT_EQ(held.GetLive(), nullptr) << "the menu closes with the market, which no merchant keeps open here";
}

// The dialog registers the offered item in the store for as long as it shows it, and an item that
// the dealer's list still uses must outlive the dialog's interest in it. Order 100 is in that list
// and its item stays on refill; orders 7 and 9 are not, so their items go with the next refill and
// with the closing.
TEST_F(MarketWindows, TheBuyDialogKeepsItsItemOnlyWhileTheDealerShowsTheOrder)
{
    DealerWnd* dealer = OpenDealer();
    ASSERT_TRUE(dealer);
    // The dealer must hold order 100 before the dialog is refilled, as its list is what keeps that
    // item alive.
    AnswerSellList(*dealer, 1, 0, 1);
    auto* buy = ShowWnd<MarketBuy>();
    ASSERT_TRUE(buy);
    buy->UpdateUI(SellOrder(100, Guid(100)));
    buy->UpdateUI(SellOrder(7, Guid(7)));  // an order that the dealer does not show
    EXPECT_TRUE(Store().GetTempItemInfoByID(Guid(100))) << "the dealer still shows it";
    buy->UpdateUI(SellOrder(9, Guid(9)));
    EXPECT_FALSE(Store().GetTempItemInfoByID(Guid(7))) << "dropped on refill";
    EXPECT_EQ(TextOf(*buy, "COUNT"), "4");
    CloseWnd<MarketBuy>();
    // Gives the closing a frame to take effect before the store is asked.
    client.Wait(100);
    EXPECT_FALSE(Store().GetTempItemInfoByID(Guid(9))) << "dropped on closing";

    buy = ShowWnd<MarketBuy>();
    buy->UpdateUI(SellOrder(8, Guid(8)));
    // A count of 0 must send nothing at all, while 3, which is within the four lots offered, goes
    // out with the order's id.
    buy->Child<RDWnd2DEditCL>("COUNT")->SetTextM("0");
    buy->GUI_BTN_OK_OnLButtonUp();
    EXPECT_FALSE(TakeSent<Proto::MarketBuyCmd>()) << "no lots";
    buy->Child<RDWnd2DEditCL>("COUNT")->SetTextM("3");
    buy->GUI_BTN_OK_OnLButtonUp();
    const auto sent = TakeSent<Proto::MarketBuyCmd>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->entryId, 8u);
    EXPECT_EQ(sent->count, 3u);
}

// Counting is in lots, not pieces: four pieces at two a lot are two lots, and at 10 a lot they
// cost 20. Three would pass a check against the pieces, so it is the number that shows which limit
// is applied.
TEST_F(MarketWindows, TheBuyDialogCountsLotsAndShowsTheTotalOfNoMoreThanAreOffered)
{
    auto* buy = ShowWnd<MarketBuy>();
    ASSERT_TRUE(buy);
    Proto::DELEGATE_SELL_ITEM order = SellOrder(8, Guid(8));
    order.param3 = 2;  // four pieces in two lots
    buy->UpdateUI(order);
    EXPECT_EQ(TextOf(*buy, "COUNT"), "2");
    EXPECT_EQ(TextOf(*buy, "TOTAL_VALUE"), "20");
    // Each text set in the field is a change, as a key typed into it is.
    auto* count = buy->Child<RDWnd2DEditCL>("COUNT");
    count->SetTextM("1");
    EXPECT_EQ(TextOf(*buy, "TOTAL_VALUE"), "10");
    count->SetTextM("3");  // within the pieces, past the lots
    EXPECT_EQ(TextOf(*buy, "COUNT"), "2") << "the lots on offer";
    EXPECT_EQ(TextOf(*buy, "TOTAL_VALUE"), "20") << "the price of the lots that the order has";
    // The corrected number is what is sent, so the message must say 2 and not the 3 that was set.
    buy->GUI_BTN_OK_OnLButtonUp();
    const auto sent = TakeSent<Proto::MarketBuyCmd>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->count, 2u);
}

// Three ways lead to an item here: a suggestion, a row of the combo's own list, and a typed name.
// The first two must leave the suggestions hidden, and the last must win over whatever row the
// combo has selected.
TEST_F(MarketWindows, ABuyOrderNamesTheItemWhoseNameWasTyped)
{
    auto* dialog = ShowWnd<DelegateBuy>();
    ASSERT_TRUE(dialog);
    RDWnd2DComboBoxCL* combo = dialog->GetItemCombo();
    ASSERT_TRUE(combo);
    RDWnd2DListBoxCL* rows = combo->GetListBoxM();
    // Row 2 is used below, so the list needs at least three rows.
    ASSERT_GT(rows->GetStrNum(), 2);
    // The suggestions hang under the combo's edit, and go once one is chosen.
    RDWnd2DListBoxCL* suggestions = dialog->GetSuggestList();
    EXPECT_EQ(suggestions->GetWindowRectM().left, combo->GetWindowRectM().left);
    EXPECT_EQ(suggestions->GetWindowRectM().top, combo->GetEditM()->GetWindowRectM().bottom);
    suggestions->SetVisibleM(true);
    suggestions->SetCurSel(1, 0);
    EventDataD chosen(suggestions);
    suggestions->RaiseEventM(WndEvent::ListSelectChange, chosen);
    EXPECT_FALSE(suggestions->GetVisibleM());
    // A name picked from the combo's own list leaves no suggestion under it.
    rows->SetCurSel(2, 0);
    rows->RaiseEventM(WndEvent::ListSelectChange, EventDataD(rows));
    EXPECT_EQ(combo->GetEditM()->GetTextM(), rows->GetString(2));
    EXPECT_FALSE(suggestions->GetVisibleM());
    // Selects row 0 before the name of row 2 is typed, so that the selection and the text
    // disagree. An order built from the selected row would then carry the wrong id.
    combo->SetCurSelect(0);
    const std::string name = rows->GetString(2);
    // The list keeps the item's id beside its text, which gives the expected id without a table of
    // items here.
    const uint32_t wanted = rows->GetTextID(2);
    combo->GetEditM()->SetTextM(name);
    dialog->Child<RDWnd2DEditCL>("EDT_COUNT")->SetTextM("2");
    dialog->Child<RDWnd2DEditCL>("EDT_PRICE")->SetTextM("15");
    dialog->ConfirmDelegate();
    const auto sent = TakeSent<Proto::DelegateBuyCmd>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemId, wanted) << "not the id of the combo's row 0";
    EXPECT_EQ(sent->count, 2u);
    EXPECT_EQ(sent->price, 15u);
}

// Compares two captures of the same screen, before and after the suggestions open, at the place
// where they lie over the field below. The list must hide that field's frame completely.
TEST_F(MarketWindows, TheSuggestionsForATypedNameCoverTheFieldsBelowAsTheCombosListDoes)
{
    auto* dialog = ShowWnd<DelegateBuy>();
    ASSERT_TRUE(dialog);
    RDWnd2DComboBoxCL* combo = dialog->GetItemCombo();
    RDWnd2DListBoxCL* suggestions = dialog->GetSuggestList();
    const RDWnd2DBaseCL* lot = FindWindow("DelegateBuy/EDT_UNIT/Ground");
    ASSERT_TRUE(combo && suggestions && lot);
    const uint32_t back = combo->GetListBoxM()->GetBackColor();
    // The pixel comparison below holds only for an opaque background, since a translucent one
    // would blend with what lies under it.
    ASSERT_EQ(RDColor(back).Alpha(), 0xFF);

    combo->GetEditM()->SetTextM("");
    // Taken while no name is typed, so that it records the frame as it looks uncovered.
    const Engine::Image bare = client.Capture();
    client.Tap("DelegateBuy/COMBO_ITEM/comboBox_edit");
    client.Type("Pot");
    ASSERT_TRUE(IsShown(suggestions));
    EXPECT_LT(suggestions->GetStrNum(), combo->GetListBoxM()->GetStrNum());
    for (int row = 0; row < suggestions->GetStrNum(); ++row)
        EXPECT_NE(suggestions->GetString(row).find("Pot"), std::string::npos) << suggestions->GetString(row);
    const Engine::Image shown = client.Capture();

    // The left edge of the Lot field's frame, left of the rows' text and its blurred first letters: it shows until
    // the list covers it.
    const RDRect list = suggestions->GetWindowRectM();
    const RDRect frame = lot->GetWindowRectM();
    // Takes a narrow strip at the list's left edge, at most three columns wide because the loop
    // includes `right`. Its rows are those that the list and the frame have in common.
    const int left = std::max(list.left, frame.left), right = list.left + 2;
    const int top = std::max(list.top, frame.top), bottom = std::min(list.bottom, frame.bottom);
    ASSERT_TRUE(left <= right && top < bottom) << "the suggestions reach over the field";
    int framed = 0, showing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Adds 1 for a point that differs from the list's background and 0 for one that equals
            // it, once for each capture.
            framed += bare.At(x, y).ToArgb() != back;
            showing += shown.At(x, y).ToArgb() != back;
        }
    }
    // Guards the check after it: if the strip held no frame colours even before the list opened,
    // finding none afterwards would prove nothing.
    EXPECT_GT(framed, 0) << "the frame's own colours";
    EXPECT_EQ(showing, 0) << "points of the frame that show through the suggestions";
}

// With eight cells to a page, 250 goods fill 31 pages (248 goods) and leave two for the 32nd.
// Those are the goods 248 and 249 in the cells 0 and 1, so the cells from 2 to 7 must be blank and
// not keep names from the page before.
TEST_F(MarketWindows, TheMallsLastPageShowsNothingPastItsGoods)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    FillMall(250, 1000);
    mall->UpdataItem();
    EXPECT_EQ(mall->GetPager().PageCount(), 32);
    mall->Right_OnLButtonUp();
    while (!mall->GetPager().IsLastPage())
        mall->Right_OnLButtonUp();
    mall->UpdataItem();
    EXPECT_NE(TextOf(*mall, "Name1"), "") << "goods 249";
    for (int cell = 2; cell < 8; ++cell)
        EXPECT_EQ(TextOf(*mall, Format("Name%d", cell)), "") << cell;
}

// Both prices are above 2147483647, the largest signed 32-bit number. Read as signed, 4294967295
// would print as -1 and 3000000000 as -1294967296. The list and the chart are checked apart, as
// they are filled by different calls.
TEST_F(MarketWindows, TheMallAndItsChartPrintPricesPast2To31Whole)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    const Proto::MALL_ITEM_INFO goods{1, kPotion, 0, 9, Proto::MallValueType::kGold, 4'294'967'295, 3'000'000'000};
    auto message = MakeMessage<Proto::TradeMallListAck>();
    Proto::TradeMallListAck& answer = message;
    answer.items.Append(answer.itemCount, goods);
    NetDataGS().OnRecv_TradeMallListAck(answer);
    mall->UpdataItem();
    mall->SetSortMallItemInfo(&goods, 1);
    for (const char* was : {"Price0", "SortPrice0"})
        EXPECT_EQ(TextOf(*mall, was), "Was 4294967295 gold") << was;
    for (const char* now : {"NowPrice0", "SortNowPrice0"})
        EXPECT_EQ(TextOf(*mall, now), "Now 3000000000 gold") << now;
}

// A lit cell shows the image after its normal one, so the normal id is read first and the lit one
// is expected to be one higher. Changing tabs must put cell 6 back before the new tab's goods
// arrive.
TEST_F(MarketWindows, AnotherTabLeavesNoCellLitFromTheTabBefore)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    FillMall(8, 700);
    const uint32_t normal = mall->Child("Image6")->GetImageID();
    mall->SelectItem(6);
    ASSERT_EQ(mall->Child("Image6")->GetImageID(), normal + 1);
    EventDataD tap(mall->Child("Tab1"));
    mall->Page_OnLButtonUp(tap);
    EXPECT_EQ(mall->Child("Image6")->GetImageID(), normal);
    const auto sent = TakeSent<Proto::TradeMallListReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->page, 1);
}

// A new list or chart clears both the choice and its light, since the two must agree. The same
// steps are made twice, once for the list's cells and once for the chart's.
TEST_F(MarketWindows, TheListAndChartThatAPurchaseBringsAnewChooseNothingAndLightNoCell)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    const Proto::MALL_ITEM_INFO featured[] = {{40, kPotion, 1, 9, Proto::MallValueType::kGold, 20, 10},
                                              {41, kPotion, 1, 9, Proto::MallValueType::kGold, 30, 30}};
    // Buys whatever is chosen and returns the id of the goods in the request. It returns 0 when no
    // purchase dialog opened or nothing was sent, which is how a missing choice shows in the
    // checks below.
    const auto buyChosen = [&] {
        mall->Buy_OnLButtonUp();
        auto* dialog = dynamic_cast<GameMallBulkBuy*>(RDGetWndDeskTop()->FindChildM(GameMallBulkBuy::kName));
        if (!dialog)
            return 0u;
        // With this question switched off the purchase is sent at once. The switch is static and
        // belongs to no one dialog, so it is turned on again right after.
        MessageBoxCL::SetNeedShow(4, false);
        EventDataD tap(dialog->GetPurchaseButton());
        mall->Purchase_OnLButtonUp(tap);
        MessageBoxCL::SetNeedShow(4, true);
        const auto sent = TakeSent<Proto::TradeMallBuy>();
        return sent ? sent->mallItemId : 0u;
    };
    client.Wait(100);  // the server's own list and chart, which the window asked for at its opening
    // Filled after the wait, because a list from the server that came later would replace this one
    // and clear the choice.
    FillMall(8, 700);
    mall->SetSortMallItemInfo(featured, 2);
    const uint32_t normal = mall->Child("Image5")->GetImageID();
    const uint32_t chartNormal = mall->Child("SortImage1")->GetImageID();

    // A cell lit after the new list would promise a Buy that buys nothing.
    mall->SelectItem(5);
    EXPECT_EQ(mall->Child("Image5")->GetImageID(), normal + 1);
    EXPECT_EQ(buyChosen(), 705u);
    FillMall(8, 700);  // the tab's list anew, with the stock left
    EXPECT_EQ(mall->Child("Image5")->GetImageID(), normal) << "chosen no longer, so not lit";
    EXPECT_EQ(buyChosen(), 0u);
    mall->SelectItem(5);
    EXPECT_EQ(buyChosen(), 705u) << "chosen again by a tap";

    mall->SelectChartItem(1);
    EXPECT_EQ(mall->Child("SortImage1")->GetImageID(), chartNormal + 1);
    EXPECT_EQ(buyChosen(), 41u);
    mall->SetSortMallItemInfo(featured, 2);
    EXPECT_EQ(mall->Child("SortImage1")->GetImageID(), chartNormal) << "the featured goods too";
    EXPECT_EQ(buyChosen(), 0u);
    TakeSent<Proto::TradeMallItemDetailReq>();
}

// The dialog is opened for index 1 of the list from 500, which is goods 501. The list that
// replaces it has a single entry, so looking the index up again at the purchase would find nothing
// there; the dialog has to hold on to the goods themselves.
TEST_F(MarketWindows, TheBulkDialogBuysTheGoodsItWasOpenedForAfterANewList)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    FillMall(3, 500);
    mall->BuyMallItemUseBulkWnd(1);
    auto* dialog = dynamic_cast<GameMallBulkBuy*>(RDGetWndDeskTop()->FindChildM(GameMallBulkBuy::kName));
    ASSERT_TRUE(dialog);
    FillMall(1, 900);  // another tab's list replaces the store's while the dialog is open
    dialog->Child<RDWnd2DEditCL>("BulkCount")->SetTextM("2");
    MessageBoxCL::SetNeedShow(4, false);
    EventDataD tap(dialog->GetPurchaseButton());
    mall->Purchase_OnLButtonUp(tap);
    MessageBoxCL::SetNeedShow(4, true);
    const auto sent = TakeSent<Proto::TradeMallBuy>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mallItemId, 501u);
    EXPECT_EQ(sent->count, 2);
}

// Goes through the keyboard alone: the count field must have the focus as soon as a dialog opens,
// and Enter must reach whichever window is in front, first the dialog, then the notice or question
// over it.
TEST_F(MarketWindows, TheBuyAndBulkDialogsTakeTheTypedCountAtOnceAndEnterAnswersThemAndTheirQuestion)
{
    auto* buy = ShowWnd<MarketBuy>();
    ASSERT_TRUE(buy);
    buy->UpdateUI(SellOrder(8, Guid(8)));
    // Empties the field, which shows the four lots on offer, so that the typed digit stands alone
    // in it.
    buy->Child<RDWnd2DEditCL>("COUNT")->SetTextM("");
    client.Type("3");
    EXPECT_EQ(TextOf(*buy, "COUNT"), "3") << "no tap on the field first";
    client.Press(Engine::Key::Enter);
    const auto bought = TakeSent<Proto::MarketBuyCmd>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->count, 3u);
    // The server knows no such lot, and says so in its notice, which Enter closes too.
    client.Wait(100);
    ASSERT_TRUE(RDGetWndDeskTop()->FindChildM("SeverReqMessageBox"));
    client.Press(Engine::Key::Enter);
    client.Wait(100);
    EXPECT_FALSE(RDGetWndDeskTop()->FindChildM("SeverReqMessageBox"));

    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    FillMall(3, 500);
    mall->BuyMallItemUseBulkWnd(1);
    // The field is not emptied here, so the digit must replace the 1 rather than join it: "12" or
    // "21" would give another count.
    client.Type("2");
    client.Press(Engine::Key::Enter);
    EXPECT_FALSE(TakeSent<Proto::TradeMallBuy>()) << "the price is asked first";
    ASSERT_TRUE(MessageBoxCL::Find("MessageBox"));
    client.Press(Engine::Key::Enter);
    const auto sent = TakeSent<Proto::TradeMallBuy>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->mallItemId, 501u);
    EXPECT_EQ(sent->count, 2) << "the typed count takes the place of the 1 shown";
}

// One Escape must close one window, the one in front. The first answers the question and leaves
// the mall alive, and the second closes the mall.
TEST_F(MarketWindows, EscapeAnswersTheQuestionOverTheMallNoAndLeavesTheMallOpen)
{
    GameMall* mall = ShowWnd<GameMall>();
    ASSERT_TRUE(mall);
    FillMall(3, 500);
    mall->BuyMallItemUseBulkWnd(1);
    client.Press(Engine::Key::Enter);
    ASSERT_TRUE(MessageBoxCL::Find("MessageBox")) << "the price is asked";
    client.Press(Engine::Key::Escape);
    client.Wait(100);
    EXPECT_FALSE(MessageBoxCL::Find("MessageBox"));
    EXPECT_FALSE(TakeSent<Proto::TradeMallBuy>()) << "answered no";
    ASSERT_EQ(GetWnd<GameMall>(), mall);
    EXPECT_TRUE(mall->IsLiveM());
    client.Press(Engine::Key::Escape);
    client.Wait(100);
    EXPECT_FALSE(GetWnd<GameMall>()) << "then the mall";
}

// The guid needs more than 32 bits: 0x1'0000'0005 has the low word 5. Compared or sent by that
// word alone, the item would be taken for the hero's own.
TEST_F(MarketWindows, AnItemGoesToTheHeroByItsWholeGuid)
{
    SummonHero();
    // Its low word is the hero's, but the item is another.
    const uint64_t item = Guid(0x1'0000'0005);
    Add(item, kPotion, kPackageSites.SiteOf(0));
    // The guid goes to the script as a quoted decimal string, so that no number type on the Lua
    // side can round it.
    ASSERT_TRUE(TestLua::Run("LuaRet = CL:MoveItemToHeroPackage('" + std::to_string(item) + "')"));
    EXPECT_TRUE(TestLua::Eval("LuaRet").GetBool());
    const auto sent = TakeSent<Proto::DummyItemMove>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemId, item);
    EXPECT_EQ(sent->toRoleId, GameSence::GetInstance()->GetPlayerHeroGUID());
    // The hero's bag is empty, so the item is sent to the first package slot.
    EXPECT_EQ(sent->toSlot, kPackageSites.first);
}

// The same tree control serves both pages and is refilled on the switch: seven categories when
// selling orders are listed, six when buying orders are. The entries whose names begin with "2_"
// are the ones that go.
TEST_F(MarketWindows, TheCategoryTreeFillsItsPlaceAndLacksEquipmentOnTheBuyPage)
{
    DealerWnd* dealer = OpenDealer();
    auto* tree = dynamic_cast<RDWnd2DTreeCtrlCL*>(dealer->FindChildM("TypeTree"));
    ASSERT_TRUE(tree);
    EXPECT_GT(tree->GetLineNum(), 10) << "as tall as the script's place";
    EXPECT_EQ(tree->GetRoot()->GetChildCount(), 7);
    EXPECT_TRUE(tree->FindItem("2_7"));
    dealer->GUI_BTN_BUYLIST_OnLButtonUp();
    EXPECT_EQ(tree->GetRoot()->GetChildCount(), 6);
    EXPECT_FALSE(tree->FindItem("2_0"));
    const auto sent = TakeSent<Proto::DelegateBuyListReq>();
    ASSERT_TRUE(sent);
    // The switch also sends a request for the new page, beginning with the ingot category.
    EXPECT_EQ(sent->itemType, Proto::MarketOrder::kIngotCategory);
}

// The time left is given in seconds: 47 hours, or 169200, must read "1d 23h", with neither the day
// nor the hours dropped. The price must name ingots as the currency.
TEST_F(MarketWindows, AnOrderRowShowsItsPriceInIngotsAndItsTimeLeftWhole)
{
    DealerWnd* dealer = OpenDealer();
    auto message = MakeMessage<Proto::DelegateSellListAck>();
    Proto::DelegateSellListAck& answer = message;
    answer.param3 = 1;
    Proto::DELEGATE_SELL_ITEM order = SellOrder(100, Guid(100));
    order.param2 = 120;
    order.param4 = (24 + 23) * 3600;
    order.param5 = Proto::MarketCurrency::kIngots;
    answer.items.Append(answer.itemCount, order);
    dealer->UpdateUI(answer);
    // Draws the list by hand, since FindText looks at drawn text and the dealer would close itself
    // if a frame were awaited.
    dealer->Child("ORDER_LIST")->DrawM(RDGetUIManager()->GetCanvas());
    for (const char* cell : {"1 @ 120 ingots", "1d 23h"}) {
        const auto drawn = FindText(cell);
        // A drawn text may go on after the wanted words, so its beginning is what is compared.
        EXPECT_TRUE(drawn && drawn->text.starts_with(cell)) << cell;
    }
}

// Checks the names as drawn, so a name that is cut short fails as well as one left in its source
// wording.
TEST_F(MarketWindows, TheCategoryTreeDrawsEveryNameInTheContentsWording)
{
    DealerWnd* dealer = OpenDealer();
    auto* tree = dynamic_cast<RDWnd2DTreeCtrlCL*>(dealer->FindChildM("TypeTree"));
    ASSERT_TRUE(tree);
    // Children of a folded entry are not drawn, so this one is opened first to bring its kinds of
    // medicine onto the canvas.
    tree->FoldItem("5_0", RDWnd2DTreeCtrlItem::kUnfolded);
    tree->DrawM(RDGetUIManager()->GetCanvas());
    for (const char* name : {"元宝", "装备", "材料", "技能书", "药品", "普通药", "瞬回药", "功能", "杂货"}) {
        const std::string shown = WordingOfText(name);
        // Without this check a name that has no wording would be compared with itself and pass.
        EXPECT_NE(shown, name) << "the starter content words every category";
        const auto drawn = FindText(shown);
        EXPECT_TRUE(drawn && drawn->text == shown) << name;
    }
}

// Follows one sale from the order to the message: the dialog opens the bag, refuses an item that
// was not asked for, takes the right one, and on closing gives back the bag and the role of item
// window.
TEST_F(MarketWindows, TheSellDialogTakesTheWantedItemFromTheBagAndSellsIt)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    Add(Guid(2), kSword, kPackageSites.SiteOf(1));
    client.Wait(100);  // the bag's records follow the store at the next frame
    auto* dialog = ShowWnd<MarketSell>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(GetWnd<Package>()) << "the bag opens beside it";
    EXPECT_EQ(GUIFormManager::GetInstance()->GetCurItemWindow(), kItemWndMarketSell) << "and sends it its items";
    Proto::DELEGATE_BUY_ITEM order{};
    order.param1 = 70;
    order.text1 = "Bob";
    // The order tells the wanted item by its name. The leading :: reaches the free function, as
    // the fixture's own TextOf hides it here.
    order.text2 = ::TextOf(Template(kPotion).name);
    order.param3 = 3;  // wanted
    order.param4 = 4;  // price of one
    order.param5 = 1;  // lot size
    dialog->UpdateUI(order);
    // Takes the path of a right click in the bag, which passes the item to the current item
    // window; the dialog is not handed the item directly.
    const auto send = [](uint64_t guid) { PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(guid); };

    send(Guid(2));
    EXPECT_FALSE(dialog->GetCell().HasData()) << "a sword for a potion order";
    ASSERT_TRUE(MessageBoxCL::Find("MessageBox"));
    EXPECT_EQ(TextOf(*MessageBoxCL::Find("MessageBox"), "MessageText"), "Bob asks for another item.");
    send(Guid(1));
    EXPECT_EQ(dialog->GetCell().m_nGUID, Guid(1));
    // The total counts what the order wants, not what the stack holds: 3 at 4 each are 12, where
    // all five would be 20.
    EXPECT_EQ(TextOf(*dialog, "TOTAL_VALUE"), "12") << "three wanted of the five";
    // Called directly so that the lock can be read at once. The potions lie in slot 0, which is
    // the one looked at.
    Package::LockHeldItems();
    EXPECT_TRUE(Slots().GetPackageData()[0].m_bLocked) << "held while it is in the dialog";

    dialog->GUI_BTN_OK_OnLButtonUp();
    const auto sent = TakeSent<Proto::MarketSellCmd>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->entryId, 70u);
    EXPECT_EQ(sent->itemGuid, Guid(1));
    client.Wait(100);
    EXPECT_FALSE(GetWnd<MarketSell>());
    EXPECT_FALSE(GetWnd<Package>()) << "the bag that it opened goes with it";
    // The role must be given up with the dialog, or later right clicks in the bag would still be
    // meant for a window that is gone.
    EXPECT_NE(GUIFormManager::GetInstance()->GetCurItemWindow(), kItemWndMarketSell);
}

// The total is the price of a piece times the pieces put in: one sword at 120 comes to 120, five
// potions to 600. The sentence has to read the same way for both.
TEST_F(MarketWindows, TheQuestionOfASellOrderReadsForASingleItemAsForAStack)
{
    Add(Guid(1), kSword, kPackageSites.SiteOf(0));
    Add(Guid(2), kPotion, kPackageSites.SiteOf(1), 5);
    client.Wait(100);  // the bag's records follow the store at the next frame
    const struct {
        uint64_t item;
        const char* question;
    } cases[] = {
        {Guid(1), "Put it on sale, 1 piece a lot, at 120 each (gold), 120 in all (gold)?"},
        {Guid(2), "Put it on sale, 1 piece a lot, at 120 each (gold), 600 in all (gold)?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        auto* dialog = ShowWnd<DelegateSell>();
        ASSERT_TRUE(dialog);
        PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(c.item);
        dialog->Child<RDWnd2DEditCL>("EDT_PRICE")->SetTextM("120");
        dialog->GUI_BTN_OK_OnLButtonUp();
        MessageBoxCL* box = MessageBoxCL::Find("MessageBox");
        ASSERT_TRUE(box);
        const std::string question = TextOf(*box, "MessageText");
        // Keeps the text up to and including the question mark. Should there be none, find returns
        // npos, npos + 1 wraps to 0, and the empty result fails the comparison.
        EXPECT_EQ(question.substr(0, question.find('?') + 1), c.question);
        EXPECT_EQ(question.find("stack"), std::string::npos);
        // The question and the dialog are both closed before the next round, so that its Find
        // returns the box of the new item and not this one.
        box->Cancle_OnLButtonUp();
        CloseWnd<DelegateSell>();
        client.Wait(100);
    }
}

// The notice must come and go with the list, and its wording depends on the page: one text for the
// market, another for the player's own orders.
TEST_F(MarketWindows, AnEmptyListSaysSoOnEachPage)
{
    DealerWnd* dealer = OpenDealer();
    ASSERT_TRUE(dealer);
    AnswerSellList(*dealer, 0, 0, 0);
    EXPECT_TRUE(dealer->Child("EmptyNotice")->GetVisibleM());
    EXPECT_EQ(TextOf(*dealer, "EmptyNotice"), "No orders here.");
    AnswerSellList(*dealer, 1, 0, 1);
    EXPECT_FALSE(dealer->Child("EmptyNotice")->GetVisibleM());
    dealer->GUI_BTN_MINELIST_OnLButtonUp();
    // The own orders arrive by another overload, a count and a pointer to the orders. With a count
    // of 0 the pointer is null, so it must not be read.
    dealer->UpdateUI(0, nullptr);
    EXPECT_TRUE(dealer->Child("EmptyNotice")->GetVisibleM());
    EXPECT_EQ(TextOf(*dealer, "EmptyNotice"), "You have no orders on the market.");
}
