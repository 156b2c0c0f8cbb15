/*
 * Tests trading between two players, from the request and its question to the offers, locks,
 * confirmation and cancelling, along with the windows that take part. A client enters the world of
 * a practice server with a bot named Bob as partner. Tests act for the player through taps, keys,
 * Lua calls or the data manager, and for Bob through server commands. They then compare the
 * client's windows and records with the messages the server has received and the gold and items it
 * reports. Answers take time to arrive, so tests wait for a state before relying on it. Most of
 * what concerns the trade window needs OpenTrade first.
 */
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/MarketBuy.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/RDWndBaseCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Config id by which Scrolls() finds the town scrolls in the bag's records.
constexpr uint16_t kTownScroll = 8;

class PlayerTrade : public testing::Test {
protected:
    // The client enters the world before the bot is added, and Lua events are recorded from the
    // end of this set-up on, so the events a test takes are those that follow.
    void SetUp() override
    {
        m_self = m_client.EnterWorld();
        m_bob = m_client.AddBot({.name = "Bob", .account = "bob"}).Guid();
        TestLua::RecordEvents();
    }

    static CTradeP2PDataMgr& Trades() { return *CTradeP2PDataMgr::GetInstance(); }

    // Waits first, so that a message already on its way is counted too. The result is a running
    // total for the test, not the number since the last call: an offer followed by taking it back
    // gives 1, then 2. To show that a step sends nothing, compare with the total from before it.
    template <class T>
    int Sent()
    {
        m_client.Wait(100);
        return m_client.Server().template CountReceived<T>();
    }

    // Hands the notice straight to the handler without passing through the server, so the
    // requester can be an invented id such as 11 that no player in the world has.
    static void Request(uint64_t requester, const std::string& name)
    {
        auto notice = MakeMessage<Proto::TradeP2PRequestNtf>();
        notice.requesterId = requester;
        notice.requesterName = name;
        Trades().OnRecv_TradeP2PRequestNtf(notice);
    }

    // The first word is the command and the rest are its arguments, so the list must not be empty.
    // The reply comes back as text, and callers convert it where they need a number.
    std::string Server(const std::vector<std::string>& words)
    {
        return m_client.Server().RunCommand(words[0], {words.begin() + 1, words.end()});
    }

    /// Hero asks Bob, and Bob accepts.
    void OpenTrade()
    {
        // The answer command is repeated until it returns "trading", because Bob can accept only
        // once Hero's request has reached the server. Waiting for the window to settle afterwards
        // lets later taps find its controls in their final places.
        Trades().DoTradeP2PRequest(m_bob);
        ASSERT_TRUE(m_client.WaitUntil([this] {
            return Server({"trade", "Bob", "answer", "Hero", "1"}) == "trading";
        }));
        ASSERT_TRUE(m_client.WaitUntil([] { return IsSettled(GetWnd<ItemExchange>()); }));
    }

    static ItemExchange* Window() { return GetWnd<ItemExchange>(); }
    // The trade records of both sides lie in one array with the partner's slots first, so the
    // player's own slot 0 sits at kTradeSlotsPerSide.
    static ItemGUIDataCL& SelfSlot(int index)
    {
        return GUIDataManager::GetInstance()->GetItemTradeData()[kTradeSlotsPerSide + index];
    }
    // Returns the live record, not a copy, and searches again at each call. The bag must hold town
    // scrolls, since the result of the search is dereferenced without a test.
    static ItemGUIData& Scrolls()
    {
        PackData& records = GUIDataManager::GetInstance()->GetPackageData();
        return *std::ranges::find(records, uint16_t{kTownScroll}, &ItemGUIData::m_nConfigID);
    }
    // Compares addresses, because a cell of the copy points at the very record of the package that
    // it shows. The loop ends at the first index without a cell, and a record that no cell shows
    // gives null.
    static RDItemCtrlCL* CopyCellOf(const ItemGUIData& record)
    {
        for (int index = 0; RDItemCtrlCL* cell = Window()->GetPackageCell(index); ++index) {
            if (cell->GetItemData() == &record)
                return cell;
        }
        return nullptr;
    }

    /// Through the money panel, which "Offer gold" opens.
    void OfferGold(const std::string& amount)
    {
        m_client.Tap("ItemExchange/InputMoneyBtn");
        // Sets the whole text at once, so an amount left from an earlier refused try is not added
        // to.
        Window()->Child<RDWnd2DEditCL>("InputMoneyWnd\\WndInputMoney")->SetTextM(amount);
        m_client.Tap("ItemExchange/InputMoneyOK");
    }

    /// What the box over the window refuses, which the player then closes; empty without a box.
    std::string TakeRefusal()
    {
        // The text is read before the tap that closes the box. Closing it also clears the way for
        // the next tap on the window beneath.
        RDWnd2DBaseCL* text = FindWindow("MessageBox/MessageText");
        if (!IsShown(text))
            return {};
        std::string refusal = text->GetTextM();
        m_client.Tap("MessageBox/MessageBox_OK");
        return refusal;
    }

    /// A tapped cell opens its item's tip as well, which takes the next tap.
    void TapCell(const RDWnd2DBaseCL& cell)
    {
        // The first wait gives the tip time to open so that it can be found and closed, and the
        // second lets it go before the next tap.
        m_client.Tap(CenterOf(cell));
        m_client.Wait(100);
        if (RDWnd2DBaseCL* tips = FindWindow("GUITipPanel"))
            tips->CloseM();
        m_client.Wait(100);
    }

    // A missing window or button counts as disabled, so a false result alone does not show that
    // the window is open.
    bool OkEnabled() const
    {
        const auto* window = GetWnd<ItemExchange>();
        const RDWndBaseCL* ok = window ? window->FindChildM("ExchangeOk") : nullptr;
        return ok && ok->GetEnableM();
    }

    // The connected client, which also gives access to the practice server and its bots.
    TestClient m_client;
    // GUIDs of Hero and Bob, both 0 until SetUp has run.
    uint64_t m_self = 0;
    uint64_t m_bob = 0;
};

// Requests from 11, 12 and 13 fill the queue. The second one from 11 adds no entry and does not
// renew its place, so 14 pushes out 11 as the oldest, and 12, 13 and 14 remain. The repeated
// request still raises its event, which makes five events for four players.
TEST_F(PlayerTrade, KeepsThreeRequestsAndRefusesTheOldest)
{
    Request(11, "Ann");
    Request(12, "Cy");
    Request(11, "Ann");  // already waiting
    Request(13, "Dee");
    // Three waiting requests are still within the limit, so nobody has been refused yet.
    EXPECT_EQ(Sent<Proto::TradeP2PResponse>(), 0);
    Request(14, "Eve");

    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount(CTradeP2PDataMgr::kRequestQueue), 3);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TradeRequested).size(), 5u);
    EXPECT_EQ(Sent<Proto::TradeP2PResponse>(), 1);
    const auto* refusal = m_client.Server().LastReceived<Proto::TradeP2PResponse>();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(std::tuple(refusal->requesterId, refusal->accept), std::tuple(uint64_t{11}, uint8_t{0}));
}

// The question is built from two content texts with the name between them. The first check
// compares with those texts as they are, and the second with the full sentence, which would read
// "Player Bobwants" or "PlayerBob" if a blank were trimmed on joining.
TEST_F(PlayerTrade, TheQuestionPutsTheRequestersNameBetweenItsTwoTextsAsTheyStand)
{
    constexpr int kAskedBefore = 375;
    constexpr int kAskedAfter = 376;
    Request(m_bob, "Bob");
    GameWndLibAPI::OnTradeBtn();
    RDWnd2DBaseCL* question = FindWindow("MessageBox/MessageText");
    ASSERT_TRUE(IsShown(question));
    EXPECT_EQ(question->GetTextM(), GbkText(kAskedBefore) + "Bob" + GbkText(kAskedAfter));
    EXPECT_EQ(question->GetTextM(), "Player Bob wants to trade with you. Accept?")
        << "the content's text ends in a blank";
}

// None of the first four targets, among them no one and Hero himself, may reach the server. The
// same call with Bob then sends one request, which shows that the earlier silence came from the
// targets and not from a path that sends nothing at all.
TEST_F(PlayerTrade, RequestsOnlyAPlayerNearby)
{
    for (const uint64_t target : {uint64_t{0}, m_self, uint64_t{3} << 60, uint64_t{12345}})
        Trades().DoTradeP2PRequest(target);
    EXPECT_EQ(Sent<Proto::TradeP2PRequest>(), 0);
    Trades().DoTradeP2PRequest(m_bob);
    EXPECT_EQ(Sent<Proto::TradeP2PRequest>(), 1);
}

// Follows a whole trade: refused offers, both locks, a confirmation taken back, then both
// confirmations. The amounts read at the start are the base for the sums at the end.
TEST_F(PlayerTrade, ConfirmsOnlyWhenBothLockedAndMovesEverythingAtOnce)
{
    OpenTrade();
    const std::string scrolls = Server({"count", "Hero", "town_scroll"});
    const int potions = std::stoi(Server({"count", "Hero", "health_potion_s"}));
    const int64_t heroGold = std::stoll(Server({"gold", "Hero"}));
    const int64_t bobGold = std::stoll(Server({"gold", "Bob"}));

    // An offer beyond what is carried, or negative, changes nothing on the server either.
    auto gold = MakeMessage<Proto::TradeP2PGold>();
    // The two amounts lie just outside what Bob can offer on either side: below zero, and one more
    // than he carries.
    gold.gold = -100;
    m_client.Bot("Bob").Send(gold);
    gold.gold = bobGold + 1;
    m_client.Bot("Bob").Send(gold);
    // Hero's GUID is not one of Bob's items.
    auto foreign = MakeMessage<Proto::TradeP2PArrange>();
    foreign.arrangeType = 0;
    foreign.itemGuid = m_self;
    m_client.Bot("Bob").Send(foreign);
    m_client.Wait(200);

    Server({"trade", "Bob", "gold", "5"});
    Server({"trade", "Bob", "put", "1"});  // Bob's small health potions
    m_client.Eval("CL:SetP2pGold('30')");
    // Hero's offer must arrive before Bob locks: a change after it would take Bob's lock off again.
    m_client.Wait(200);
    Server({"trade", "Bob", "lock", "1"});
    m_client.Eval("CL:OnLockP2p(1)");
    m_client.Wait(200);
    // Both locks are needed before the OK button can be pressed. The partner's lock button shows
    // its state through its picture: the lit one has the id that follows the button's own image
    // id.
    ASSERT_TRUE(Trades().BothLocked());
    EXPECT_TRUE(OkEnabled());
    const auto* partnerLock = Window()->Child<RDWnd2DButtonCL>("TargetLock");
    EXPECT_TRUE(partnerLock->GetEnableM());
    EXPECT_EQ(partnerLock->GetTextureID(RDWnd2DButtonCL::kNormal), partnerLock->GetImageID() + 1) << "lit";

    // Unlocking after confirming takes the confirmation back.
    m_client.Eval("CL:OnConfirmP2p()");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().IsSelfConfirmed(); }));
    // After confirming there is nothing left to press, so the button goes dark although both sides
    // are still locked.
    EXPECT_FALSE(OkEnabled());
    m_client.Eval("CL:OnLockP2p(0)");
    ASSERT_TRUE(m_client.WaitUntil([] { return !Trades().IsSelfLocked(); }));
    EXPECT_FALSE(Trades().IsSelfConfirmed());
    EXPECT_FALSE(OkEnabled());
    // Without the player's own lock a confirmation must not leave the client, so the total has to
    // stay at the number taken here.
    const int confirms = Sent<Proto::TradeP2PConfirme>();
    m_client.Eval("CL:OnConfirmP2p()");
    EXPECT_EQ(Sent<Proto::TradeP2PConfirme>(), confirms);

    m_client.Eval("CL:OnLockP2p(1)");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().BothLocked(); }));
    m_client.Eval("CL:OnConfirmP2p()");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().IsSelfConfirmed(); }));
    // Only Hero has confirmed at this point, so his gold on the server must still be the starting
    // amount.
    EXPECT_EQ(Server({"gold", "Hero"}), std::to_string(heroGold)) << "nothing moves before both confirm";
    Server({"trade", "Bob", "confirm"});
    // The window closes by itself once Bob's confirmation completes the trade. Waiting for that
    // keeps the checks below from running ahead of the result.
    ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<ItemExchange>() == nullptr; }));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TradeCompleted).size(), 1u);
    EXPECT_EQ(std::string(CChatDataMgr::GetInstance()->GetChatRecords().back().text), "The trade is done.");
    // Hero gives 30 and receives 5, so 1000 would become 975, while Bob gains the same 25. The
    // scrolls were not offered and keep their number.
    EXPECT_EQ(Server({"gold", "Hero"}), std::to_string(heroGold - 30 + 5));
    EXPECT_EQ(Server({"gold", "Bob"}), std::to_string(bobGold + 30 - 5));
    EXPECT_EQ(Server({"count", "Hero", "town_scroll"}), scrolls);
    // The potions received join the stack that Hero had.
    const int received = std::stoi(Server({"count", "Hero", "health_potion_s"})) - potions;
    EXPECT_GT(received, 0);
    std::vector<int> stacks;
    // The list is rebuilt at each poll, as the package may still lag behind the server. Cells with
    // GUID 0 are empty and are passed over.
    EXPECT_TRUE(m_client.WaitUntil([&] {
        stacks.clear();
        for (const ItemGUIData& cell : GUIDataManager::GetInstance()->GetPackageData()) {
            if (cell.m_nGUID != 0 && cell.m_nConfigID == 1)
                stacks.push_back(cell.m_nCount);
        }
        return std::accumulate(stacks.begin(), stacks.end(), 0) == potions + received;
    }));
    // The wait compares only the sum, which two separate stacks would satisfy as well. With 20
    // potions before and 5 received, {20, 5} passes the wait but fails here, where a single stack
    // of 25 is required.
    EXPECT_EQ(stacks, std::vector{potions + received});
}

// Makes the same three tries twice, first with the offer locked and then unlocked, so that the
// lock is the only difference between being refused and being sent.
TEST_F(PlayerTrade, ALockedOfferTakesNeitherItemsNorGoldFromTheBagCopyThePackageOrTheMoneyPanel)
{
    OpenTrade();
    auto* window = Window();
    RDItemCtrlCL* cell = CopyCellOf(Scrolls());
    ASSERT_NE(cell, nullptr) << "the starter scrolls in the copy of the bag";
    // Each refusal, told in a box over the window, is closed before the next try.
    const auto offer = [&] {
        // The order is fixed: money panel, tap in the bag copy, move from the package. An empty
        // text stands for a try that raised no box, so three empty texts mean that all were
        // accepted.
        std::vector<std::string> refusals;
        OfferGold("10");
        refusals.push_back(TakeRefusal());
        TapCell(*cell);
        refusals.push_back(TakeRefusal());
        window->MoveItemIn(&Scrolls());
        refusals.push_back(TakeRefusal());
        return refusals;
    };

    m_client.Eval("CL:OnLockP2p(1)");
    // The lock takes effect when the server's answer arrives, so trying earlier would test an
    // offer that is still open.
    ASSERT_TRUE(m_client.WaitUntil([window] { return window->IsSelfLocked(); }));
    EXPECT_EQ(offer(), std::vector<std::string>(3, "Unlock your offer to change it."));
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 0);
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 0);
    EXPECT_TRUE(IsShown(window->Child("InputMoneyWnd"))) << "a refused offer may be mended";

    m_client.Eval("CL:OnLockP2p(0)");
    ASSERT_TRUE(m_client.WaitUntil([window] { return !window->IsSelfLocked(); }));
    EXPECT_EQ(offer(), std::vector<std::string>(3));
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 1);
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 2) << "from the copy and from the package";
    // Unlike the refused try, the accepted one puts the money panel away.
    EXPECT_FALSE(IsShown(window->Child("InputMoneyWnd")));
}

// Takes an item through its whole round: offered by a tap, marked in the bag copy, taken back by a
// tap on its slot, unmarked.
TEST_F(PlayerTrade, TheBagCopyOffersAnItemMarksItWhileOfferedAndFollowsThePackage)
{
    OpenTrade();
    auto* window = Window();
    RDItemCtrlCL* cell = CopyCellOf(Scrolls());
    ASSERT_NE(cell, nullptr);
    // The addresses are equal, so the cell shows the package's own record and later changes to it
    // need no copying.
    EXPECT_EQ(window->GetPackageCell(0)->GetItemData(), &GUIDataManager::GetInstance()->GetPackageData()[0]);
    EXPECT_FALSE(IsShown(FindWindow("Package"))) << "the copy stands in for the package";

    TapCell(*cell);
    ASSERT_TRUE(m_client.WaitUntil([] { return SelfSlot(0).m_nGUID == Scrolls().m_nGUID; }));
    // The mark has to be there before the second tap, since that tap tests whether a marked item
    // is held back.
    EXPECT_TRUE(m_client.WaitUntil([cell] { return cell->IsItemLock(); })) << "marked while offered";
    TapCell(*cell);
    EXPECT_FALSE(SelfSlot(1).HasData()) << "an offered item is not offered twice";
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 1);

    // The control names count from 1 and the records from 0, so SelfItem1 shows SelfSlot(0).
    TapCell(*window->Child("SelfItem1"));
    ASSERT_TRUE(m_client.WaitUntil([] { return !SelfSlot(0).HasData(); }));
    EXPECT_TRUE(m_client.WaitUntil([cell] { return !cell->IsItemLock(); }));
    TapCell(*window->Child("SelfItem1"));
    // The two messages are the offer and the taking back. The tap on the emptied slot adds none.
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 2) << "an empty own slot ignores a tap";

    // What comes into the bag shows in the copy, without the package window.
    const auto shownItems = [window] {
        // Counts cells whose record has a GUID, that is, cells that hold an item.
        int shown = 0;
        for (int index = 0; index < kPackagePageSize; ++index)
            shown += window->GetPackageCell(index)->GetItemData()->m_nGUID != 0 ? 1 : 0;
        return shown;
    };
    const int before = shownItems();
    // The server gives the item while only the trade window is open, and one more filled cell must
    // appear in the copy.
    Server({"give", "Hero", "pony"});
    EXPECT_TRUE(m_client.WaitUntil([&] { return shownItems() == before + 1; }));
}

TEST_F(PlayerTrade, WithMoreCellsAPageTheCopyLaysAllPagesSideBySide)
{
    // Set before the window opens, so that the window is built with the larger page.
    m_client.Eval("LuaGlobal.PakagePageSize = 200");
    OpenTrade();
    auto* window = Window();
    const PackData& records = GUIDataManager::GetInstance()->GetPackageData();
    // The bag has two open pages of forty.
    EXPECT_EQ(window->GetPackageCell(41)->GetItemData(), &records[41]);
    // Two open pages fill cells 0 to 79, so 80 is the first one past them. Cells 80 and 199 share
    // one unfilled record, and 200 is the first index that has no cell.
    EXPECT_FALSE(window->GetPackageCell(80)->GetItemData()->m_bFilled);
    EXPECT_EQ(window->GetPackageCell(199)->GetItemData(), window->GetPackageCell(80)->GetItemData());
    EXPECT_EQ(window->GetPackageCell(200), nullptr);
    // Image id of an unlit page dot. The lit picture is the next id, which is expected for the
    // first page and not for the fifth.
    constexpr uint32_t kDotOff = 1801001132;
    m_client.Wait(100);
    EXPECT_EQ(window->Child("PackageItemBg\\PageImage0")->GetImageID(), kDotOff + 1);
    EXPECT_EQ(window->Child("PackageItemBg\\PageImage4")->GetImageID(), kDotOff);
    TapCell(*CopyCellOf(Scrolls()));
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 1) << "a tap on a page at rest offers";
}

// Tries both sides of the limit: one more than Hero carries is refused, and exactly what he
// carries is sent.
TEST_F(PlayerTrade, TheMoneyPanelOffersOnlyGoldThatIsCarried)
{
    OpenTrade();
    const int64_t carried = std::stoll(Server({"gold", "Hero"}));
    // Each is refused in a box over the window, which says why. The field keeps neither a sign nor more digits than
    // an amount has, so those offer nothing.
    const struct {
        std::string amount;
        std::string refusal;
    } refused[] = {
        {std::to_string(carried + 1), "You do not carry that much gold."},
        {"4294967296", "Enter an amount of gold."},
        {"-5", "Enter an amount of gold."},
        {"", "Enter an amount of gold."},
    };
    for (const auto& [amount, refusal] : refused) {
        SCOPED_TRACE(amount);
        // The panel stays open after a refusal, so each round replaces the text of the last one.
        // Its box must be taken before the next round can tap the window.
        OfferGold(amount);
        EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 0);
        EXPECT_EQ(TakeRefusal(), refusal);
    }

    OfferGold(std::to_string(carried));
    ASSERT_EQ(Sent<Proto::TradeP2PGold>(), 1);
    EXPECT_EQ(m_client.Server().LastReceived<Proto::TradeP2PGold>()->gold, carried);
    // The offered amount must also show on the screen, which happens only after the server has
    // answered.
    EXPECT_TRUE(m_client.WaitUntil([&] { return FindText(std::to_string(carried)).has_value(); }));
}

TEST_F(PlayerTrade, TheGoldCarriedStaysInSightBesideTheMoneyPanel)
{
    OpenTrade();
    const std::string carried = Server({"gold", "Hero"});
    RDWnd2DBaseCL* gold = FindWindow("ItemExchange/YinLiang");
    ASSERT_TRUE(IsShown(gold));
    EXPECT_EQ(gold->GetTextM(), carried);

    m_client.Tap("ItemExchange/InputMoneyBtn");
    const RDWnd2DBaseCL* panel = FindWindow("ItemExchange/InputMoneyWnd");
    ASSERT_TRUE(IsShown(panel));
    // Builds a window's rectangle in screen coordinates, so that windows with different parents
    // can be compared.
    const auto box = [](const RDWnd2DBaseCL& window) {
        const RDPoint at = window.GetPosInScreenM();
        return RDRect::FromSize(at.x, at.y, window.GetSizeM().width, window.GetSizeM().height);
    };
    const RDRect under = box(*panel);
    const RDRect shown = box(*gold);
    // Two rectangles are apart if one ends before the other begins, either across or down.
    // Touching edges count as apart: gold that ends at x 300 beside a panel that starts at 300
    // passes.
    EXPECT_TRUE(shown.right <= under.left || under.right <= shown.left || shown.bottom <= under.top ||
                under.bottom <= shown.top)
        << "the panel covers the gold that it asks about";
}

// Uses real key presses where OfferGold sets the text directly, so it covers the field's typing
// and its handling of Enter.
TEST_F(PlayerTrade, EnterInTheMoneyPanelOffersTheTypedGoldAsItsButtonDoes)
{
    OpenTrade();
    m_client.Tap("ItemExchange/InputMoneyBtn");
    m_client.Tap("ItemExchange/InputMoneyWnd/WndInputMoney");
    m_client.Type("25");
    m_client.Press(Engine::Key::Enter);
    ASSERT_EQ(Sent<Proto::TradeP2PGold>(), 1);
    EXPECT_EQ(m_client.Server().LastReceived<Proto::TradeP2PGold>()->gold, 25);
    EXPECT_FALSE(IsShown(Window()->Child("InputMoneyWnd")));
}

TEST_F(PlayerTrade, TheMoneyPanelHasATitlePlateAndACloseButtonThatPutsItAwayOfferingNothing)
{
    constexpr uint32_t kTitlePlate = 1801000100;
    OpenTrade();
    m_client.Tap("ItemExchange/InputMoneyBtn");
    RDWnd2DBaseCL* panel = FindWindow("ItemExchange/InputMoneyWnd");
    ASSERT_TRUE(IsShown(panel));
    const RDWndBaseCL::WndList children = panel->GetAllChildren();
    // The plate is found by its picture, as it is looked for among all the panel's children and
    // not by a window name.
    const auto plate = std::ranges::find_if(children, [](const RDWndBaseCL* child) {
        const auto* image = dynamic_cast<const RDWnd2DImageCL*>(child);
        return image && image->GetImageID() == kTitlePlate;
    });
    ASSERT_NE(plate, children.end()) << "a title plate, as the other gold dialogs have";
    const std::optional<ScreenText> title = FindText("Offer gold");
    ASSERT_TRUE(title);
    const RDRect box = (*plate)->As2D()->GetWindowRectM();
    const auto [x, y] = title->center;
    // The title's centre must lie on the plate. Left and top belong to the rectangle, right and
    // bottom do not.
    EXPECT_TRUE(box.left <= x && x < box.right && box.top <= y && y < box.bottom) << "the title stands on its plate";

    // The amount is typed before closing, so that the check at the end shows that a filled field
    // is dropped and not sent.
    m_client.Type("30");
    m_client.Tap("ItemExchange/InputMoneyWnd/InputMoneyClose");
    EXPECT_FALSE(IsShown(panel));
    EXPECT_TRUE(IsShown(Window())) << "the trade goes on";
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 0);
}

// Runs the same steps on five boxes that ask for an amount, each opened in its own way.
TEST_F(PlayerTrade, EscapeClosesTheBoxThatAsksForAnAmountAndLeavesTheWindowBeneathOpen)
{
    const struct {
        const char* what;
        std::function<void()> open;
        const char* closes;
        const char* stays;  // null: only the world lies beneath
    } cases[] = {
        {"the trade's Offer gold",
         [this] {
             OpenTrade();
             m_client.Tap("ItemExchange/InputMoneyBtn");
         },
         "ItemExchange/InputMoneyWnd", "ItemExchange"},
        {"the warehouse's Put gold in",
         [] { (new WareHouseMoney(WareHouseMoney::kName, RDGetWndDeskTop()))->AttachNode(); }, "WareHouseMoney",
         nullptr},
        {"the mall's Buy several", [this] { m_client.Eval("CL:ShowBulkBuyWnd('health_potion_s', 1, 10, 'First')"); },
         "GameMallBulkBuy", nullptr},
        {"the stall's Price", [] { (new StallPrice(StallPrice::kName))->AttachNode(); }, "StallPrice", nullptr},
        {"the market's Buy", [] { ShowWnd<MarketBuy>(); }, "MarketBuy", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        m_client.Wait(300);
        // Typing throws when no field has the keys, so this line also checks that the box took
        // them on opening.
        m_client.Type("5");  // the box's field has the keys as it opens
        ASSERT_TRUE(IsShown(FindWindow(c.closes)));
        m_client.Press(Engine::Key::Escape);
        m_client.Wait(300);
        EXPECT_FALSE(IsShown(FindWindow(c.closes)));
        EXPECT_FALSE(IsShown(FindWindow("MessageBox"))) << "no question about the window beneath";
        if (c.stays) {
            EXPECT_TRUE(IsShown(FindWindow(c.stays)));
        }
    }
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 0) << "the closed panel offers nothing";
}

// Cancels at the last moment: both sides have offered and locked, and Bob has confirmed, so only
// Hero's confirmation is lacking.
TEST_F(PlayerTrade, ACancelledTradeMovesNothingAndANoticeWithoutTheWindowCancels)
{
    OpenTrade();
    const std::string heroGold = Server({"gold", "Hero"});
    Server({"trade", "Bob", "put", "8"});
    m_client.Eval("CL:SetP2pGold('40')");
    Server({"trade", "Bob", "lock", "1"});
    m_client.Eval("CL:OnLockP2p(1)");
    m_client.Wait(200);
    Server({"trade", "Bob", "confirm"});
    m_client.Eval("CL:OnCancelP2p()");
    ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<ItemExchange>() == nullptr; }));
    EXPECT_TRUE(TestLua::TakeEvents(LuaEvent::TradeCompleted).empty());
    EXPECT_EQ(Server({"gold", "Hero"}), heroGold);
    m_client.Wait(100);  // the closed window goes at the next frame
    // Covers the slots of both sides, so Bob's item must be gone from the records as well as
    // Hero's.
    for (const ItemGUIDataCL& slot : GUIDataManager::GetInstance()->GetItemTradeData())
        EXPECT_FALSE(slot.HasData());

    const int closes = Sent<Proto::TradeP2PClose>();
    // A lock notice that arrives with no trade window open is answered with one close message,
    // which tells the server that this client is not trading.
    auto lock = MakeMessage<Proto::TradeP2PLockNtf>();
    lock.playerId = m_bob;
    lock.lockState = 1;
    Trades().OnRecv_TradeP2PLockNtf(lock);
    EXPECT_EQ(Sent<Proto::TradeP2PClose>(), closes + 1);
}

}  // namespace

// Guards against taps made on an outdated picture: while a lock request is unanswered, further
// taps are ignored.
TEST_F(PlayerTrade, QuickTapsOnLockWaitForTheAnswerSoThatBothSidesShowWhatThePlayerSaw)
{
    OpenTrade();
    auto* window = Window();
    auto* lock = window->Child("SelfLock");
    ASSERT_NE(lock, nullptr);
    // Three taps before the answer to the first can come: the first locks, and the others undo nothing unseen.
    for (int tap = 0; tap < 3; ++tap)
        lock->RaiseEventM(WndEvent::LButtonUp);
    ASSERT_TRUE(m_client.WaitUntil([window] { return window->IsSelfLocked(); }));
    EXPECT_EQ(Sent<Proto::TradeP2PLock>(), 1);
    EXPECT_TRUE(window->IsSelfLocked()) << "the player saw the lock";
    // The caption names what the next tap will do, so a locked offer reads "Unlock". The window's
    // text is GBK and is converted before comparing.
    EXPECT_EQ(StringHelper::convertGBKToUTF8(lock->GetTextM()), "Unlock");

    lock->RaiseEventM(WndEvent::LButtonUp);
    ASSERT_TRUE(m_client.WaitUntil([window] { return !window->IsSelfLocked(); })) << "once answered, a tap unlocks";
    EXPECT_EQ(Sent<Proto::TradeP2PLock>(), 2);
}

// Tries both keys in three situations. In each, Hero locks, Bob changes his gold, and the notice
// that follows must take the key without passing it to the field, the chat or the trade window.
TEST_F(PlayerTrade, TheNoticeThatAChangeUnlockedTheTradeTakesEnterAndEscapeWhateverHadTheKeysBeneathIt)
{
    // Where the keys were when Bob's change took the lock off.
    enum Keys { kGoldOfferedAndLocked, kGoldBeingTyped, kChatBeingTyped };
    const struct {
        const char* what;
        Keys keys;
        Engine::Key key;
    } cases[] = {
        {"gold offered by typing, then the lock tapped; Enter", kGoldOfferedAndLocked, Engine::Key::Enter},
        {"gold offered by typing, then the lock tapped; Escape", kGoldOfferedAndLocked, Engine::Key::Escape},
        {"digits typed in the money panel; Enter", kGoldBeingTyped, Engine::Key::Enter},
        {"digits typed in the money panel; Escape", kGoldBeingTyped, Engine::Key::Escape},
        {"words typed on the chat's line; Enter", kChatBeingTyped, Engine::Key::Enter},
        {"words typed on the chat's line; Escape", kChatBeingTyped, Engine::Key::Escape},
    };
    OpenTrade();
    const auto shown = [](const char* path) { return IsShown(FindWindow(path)); };
    const auto textOf = [](const char* path) { return FindWindow(path)->GetTextM(); };
    constexpr const char* kGoldField = "ItemExchange/InputMoneyWnd/WndInputMoney";
    constexpr const char* kChatLine = "ChatWindow/ChatInputEdit";
    // Raised in every round, from 1 to 6, because only a different amount is a change that takes
    // the lock off. That also leaves Hero unlocked for the next round's tap on the lock.
    int bobsGold = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* field = c.keys == kChatBeingTyped ? kChatLine : kGoldField;
        if (c.keys == kGoldOfferedAndLocked) {
            m_client.Tap("ItemExchange/InputMoneyBtn");
            m_client.Type("5");
            m_client.Tap("ItemExchange/InputMoneyOK");
            ASSERT_FALSE(shown("ItemExchange/InputMoneyWnd"));
        }
        m_client.Tap("ItemExchange/SelfLock");
        ASSERT_TRUE(m_client.WaitUntil([] { return Window()->IsSelfLocked(); }));
        if (c.keys == kGoldBeingTyped) {
            m_client.Tap("ItemExchange/InputMoneyBtn");
            m_client.Type("5");
        } else if (c.keys == kChatBeingTyped) {
            ChatWindow::Find()->SetVisibleM(true);
            m_client.Tap(kChatLine);
            m_client.Type("hi");
        }
        // Taken just before Bob's change. The text is read back and not assumed, as a field may
        // still hold what an earlier round typed.
        const std::string typed = textOf(field);
        const int chatLines = m_client.Server().CountReceived<Proto::RelationChatReq>();
        const int answers = m_client.Server().CountReceived<Proto::MsgDlgAck>();

        Server({"trade", "Bob", "gold", std::to_string(bobsGold++)});
        ASSERT_TRUE(m_client.WaitUntil([&] { return shown("SeverReqMessageBox"); }));
        m_client.Press(c.key);
        m_client.Step(3);
        EXPECT_FALSE(shown("SeverReqMessageBox")) << "the notice answers the key";
        EXPECT_TRUE(shown("ItemExchange"));
        EXPECT_FALSE(shown("MessageBox")) << "the trade beneath asked to cancel";
        EXPECT_EQ(textOf(field), typed);
        EXPECT_EQ(m_client.Server().CountReceived<Proto::RelationChatReq>(), chatLines) << "the chat's line said";
        // Only Enter sends an answer to the server: with 2 answers before, Enter makes 3 and
        // Escape leaves 2.
        EXPECT_EQ(m_client.Server().CountReceived<Proto::MsgDlgAck>(), answers + (c.key == Engine::Key::Enter ? 1 : 0))
            << "Enter presses its OK, Escape closes it as its Close does";

        // The field that was being typed in takes the keys again; one in the panel put away takes none.
        if (c.keys == kGoldOfferedAndLocked) {
            // The panel was put away before the lock was tapped, so its field must not get the
            // keys back when the notice closes. Typing then finds no field and throws, and the
            // hidden field keeps its text.
            EXPECT_THROW(m_client.Type("7"), std::runtime_error) << "a field takes typing";
            EXPECT_EQ(textOf(field), typed);
        } else {
            m_client.Type("7");
            // The new digit must follow the old text, so "5" becomes "57" in the field that had
            // the keys before the notice.
            EXPECT_EQ(textOf(field), typed + "7");
        }
        // Closes whatever a failed check may have left open, so that one round cannot disturb the
        // next.
        for (const char* left : {"SeverReqMessageBox", "MessageBox"}) {
            if (RDWnd2DBaseCL* box = FindWindow(left))
                box->CloseM();
        }
        if (c.keys == kGoldBeingTyped)
            m_client.Tap("ItemExchange/InputMoneyWnd/InputMoneyCancel");
        ChatWindow::Find()->SetVisibleM(false);
        m_client.Step(3);
    }
}
