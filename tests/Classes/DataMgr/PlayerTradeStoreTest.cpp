#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDWndBaseCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class PlayerTrade : public testing::Test {
protected:
    void SetUp() override
    {
        m_self = m_client.EnterWorld();
        m_bob = m_client.AddBot({.name = "Bob", .account = "bob"}).Guid();
        TestLua::RecordEvents();
    }

    static CTradeP2PDataMgr& Trades() { return *CTradeP2PDataMgr::GetInstance(); }

    template <class T>
    int Sent()
    {
        m_client.Wait(100);
        return m_client.Server().template CountReceived<T>();
    }

    static void Request(uint64_t requester, const std::string& name)
    {
        auto notice = MakeMessage<Proto::TradeP2PRequestNtf>();
        notice.requesterId = requester;
        notice.requesterName = name;
        Trades().OnRecv_TradeP2PRequestNtf(notice);
    }

    std::string Server(const std::vector<std::string>& words)
    {
        return m_client.Server().RunCommand(words[0], {words.begin() + 1, words.end()});
    }

    /// Hero asks Bob, and Bob accepts.
    void OpenTrade()
    {
        Trades().DoTradeP2PRequest(m_bob);
        ASSERT_TRUE(m_client.WaitUntil([this] {
            return Server({"trade", "Bob", "answer", "Hero", "1"}) == "trading";
        }));
        ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<ItemExchange>() != nullptr; }));
    }

    bool OkEnabled() const
    {
        const auto* window = GetWnd<ItemExchange>();
        const RDWndBaseCL* ok = window ? window->FindChildM("ExchangeOk") : nullptr;
        return ok && ok->GetEnableM();
    }

    TestClient m_client;
    uint64_t m_self = 0;
    uint64_t m_bob = 0;
};

TEST_F(PlayerTrade, KeepsThreeRequestsAndRefusesTheOldest)
{
    Request(11, "Ann");
    Request(12, "Cy");
    Request(11, "Ann");  // already waiting
    Request(13, "Dee");
    EXPECT_EQ(Sent<Proto::TradeP2PResponse>(), 0);
    Request(14, "Eve");

    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount(CTradeP2PDataMgr::kRequestQueue), 3);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TradeRequested).size(), 5u);
    EXPECT_EQ(Sent<Proto::TradeP2PResponse>(), 1);
    const auto* refusal = m_client.Server().LastReceived<Proto::TradeP2PResponse>();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(std::tuple(refusal->requesterId, refusal->accept), std::tuple(uint64_t{11}, uint8_t{0}));
}

TEST_F(PlayerTrade, RequestsOnlyAPlayerNearby)
{
    for (const uint64_t target : {uint64_t{0}, m_self, uint64_t{3} << 60, uint64_t{12345}})
        Trades().DoTradeP2PRequest(target);
    EXPECT_EQ(Sent<Proto::TradeP2PRequest>(), 0);
    Trades().DoTradeP2PRequest(m_bob);
    EXPECT_EQ(Sent<Proto::TradeP2PRequest>(), 1);
}

TEST_F(PlayerTrade, ConfirmsOnlyWhenBothLockedAndMovesEverythingAtOnce)
{
    OpenTrade();
    const std::string scrolls = Server({"count", "Hero", "town_scroll"});
    const int64_t heroGold = std::stoll(Server({"gold", "Hero"}));
    const int64_t bobGold = std::stoll(Server({"gold", "Bob"}));

    // An offer beyond what is carried, or negative, changes nothing on the server either.
    auto gold = MakeMessage<Proto::TradeP2PGold>();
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
    m_client.Eval("CL:SetP2pGold('30')");
    Server({"trade", "Bob", "lock", "1"});
    m_client.Eval("CL:OnLockP2p(1)");
    m_client.Wait(200);
    ASSERT_TRUE(Trades().BothLocked());
    EXPECT_TRUE(OkEnabled());

    // Unlocking after confirming takes the confirmation back.
    m_client.Eval("CL:OnConfirmP2p()");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().IsSelfConfirmed(); }));
    EXPECT_FALSE(OkEnabled());
    m_client.Eval("CL:OnLockP2p(0)");
    ASSERT_TRUE(m_client.WaitUntil([] { return !Trades().IsSelfLocked(); }));
    EXPECT_FALSE(Trades().IsSelfConfirmed());
    EXPECT_FALSE(OkEnabled());
    const int confirms = Sent<Proto::TradeP2PConfirme>();
    m_client.Eval("CL:OnConfirmP2p()");
    EXPECT_EQ(Sent<Proto::TradeP2PConfirme>(), confirms);

    m_client.Eval("CL:OnLockP2p(1)");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().BothLocked(); }));
    m_client.Eval("CL:OnConfirmP2p()");
    ASSERT_TRUE(m_client.WaitUntil([] { return Trades().IsSelfConfirmed(); }));
    EXPECT_EQ(Server({"gold", "Hero"}), std::to_string(heroGold)) << "nothing moves before both confirm";
    Server({"trade", "Bob", "confirm"});
    ASSERT_TRUE(m_client.WaitUntil([] { return GetWnd<ItemExchange>() == nullptr; }));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::TradeCompleted).size(), 1u);
    EXPECT_EQ(Server({"gold", "Hero"}), std::to_string(heroGold - 30 + 5));
    EXPECT_EQ(Server({"gold", "Bob"}), std::to_string(bobGold + 30 - 5));
    EXPECT_EQ(Server({"count", "Hero", "town_scroll"}), scrolls);
}

TEST_F(PlayerTrade, ALockedOfferTakesNeitherItemsNorGoldFromThePackageOrTheMoneyField)
{
    OpenTrade();
    auto* window = GetWnd<ItemExchange>();
    ASSERT_TRUE(window);
    const auto scroll =
        std::ranges::find(GUIDataManager::GetInstance()->GetPackageData(), uint16_t{8}, &ItemGUIData::m_nConfigID);
    ASSERT_NE(scroll, GUIDataManager::GetInstance()->GetPackageData().end()) << "the starter scrolls";
    const auto offer = [&] {
        window->Child<RDWnd2DEditCL>("WndInputMoney")->SetTextM("10");
        EventDataD tap(window->Child("InputMoneyOK"));
        window->Child("InputMoneyOK")->RaiseEventM(WndEvent::LButtonUp, tap);
        window->MoveItemIn(&*scroll);
    };

    m_client.Eval("CL:OnLockP2p(1)");
    ASSERT_TRUE(m_client.WaitUntil([window] { return window->IsSelfLocked(); }));
    offer();
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 0);
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 0);
    EXPECT_TRUE(m_client.WaitUntil([] { return FindText("Unlock your offer to change it.").has_value(); }));

    m_client.Eval("CL:OnLockP2p(0)");
    ASSERT_TRUE(m_client.WaitUntil([window] { return !window->IsSelfLocked(); }));
    offer();
    EXPECT_EQ(Sent<Proto::TradeP2PGold>(), 1);
    EXPECT_EQ(Sent<Proto::TradeP2PArrange>(), 1);
}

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
    for (const ItemGUIDataCL& slot : GUIDataManager::GetInstance()->GetItemTradeData())
        EXPECT_FALSE(slot.HasData());

    const int closes = Sent<Proto::TradeP2PClose>();
    auto lock = MakeMessage<Proto::TradeP2PLockNtf>();
    lock.playerId = m_bob;
    lock.lockState = 1;
    Trades().OnRecv_TradeP2PLockNtf(lock);
    EXPECT_EQ(Sent<Proto::TradeP2PClose>(), closes + 1);
}

}  // namespace
