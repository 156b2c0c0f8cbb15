#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kUnread = CMailDataMgr::kUnread;
constexpr uint32_t kGold = CMailDataMgr::kGold;
constexpr uint32_t kFirstItem = CMailDataMgr::kFirstItem;

class MailStore : public testing::Test {
protected:
    void SetUp() override
    {
        m_client.EnterWorld();
        Store().ClearData();
        TestLua::RecordEvents();
    }
    static CMailDataMgr& Store() { return *CMailDataMgr::GetInstance(); }

    /// A list answer: id, kind and flags of each header.
    void List(std::initializer_list<std::tuple<uint64_t, uint8_t, uint32_t>> headers)
    {
        auto answer = MakeMessage<Proto::MaillistAck>();
        answer.mailCount = 0;
        for (const auto& [id, kind, flags] : headers) {
            Proto::MAIL_HEADER_INFO* header = answer.mails.Append(answer.mailCount);
            header->mailGuid = id;
            header->sendTime = 86400 * 365;
            header->param1 = 3600;
            header->text1 = kind != 0 ? "Bo" : "";
            header->param2 = flags;
            header->fromPlayer = kind;
        }
        m_handlers.OnRecv_MaillistAck(answer);
    }

    /// The last request of that type that reached the server within a moment.
    template <class Request>
    std::optional<Request> TakeSent()
    {
        m_client.Wait(200);
        const Request* sent = m_client.Server().LastReceived<Request>();
        const std::optional<Request> copy = sent ? std::optional(*sent) : std::nullopt;
        m_client.Server().ClearReceived();
        return copy;
    }

    TestClient m_client;
    NetDataCS m_handlers;
};

TEST_F(MailStore, TheFirstHeaderChoosesTheKindAndLuaHearsSystemMailFirst)
{
    List({{5, 1, kUnread}, {3, 0, 0}});
    List({{9, 0, 0}});
    EXPECT_EQ(Store().GetMails(1).size(), 2u) << "both as player mail, whatever their own kind";
    EXPECT_EQ(Store().GetMails(0).size(), 1u);

    const auto events = TestLua::TakeEvents(LuaEvent::MailList);
    ASSERT_EQ(events.size(), 2u);
    const CLuaValue& rows = events.back()[1];
    EXPECT_EQ(rows[1][1], CLuaValue("9"));
    EXPECT_EQ(rows[2][1], CLuaValue("3"));
    EXPECT_EQ(rows[3], LuaList("5", "1971-01-01", Tools::GetTimeDesc(3600), "Bo", true));

    Store().RefreshMails(0);
    auto request = TakeSent<Proto::MaillistReq>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::pair(int{request->param1}, request->param2), std::pair(0, uint64_t{9}));
    Store().ClearData();
    Store().RefreshMails(1);
    request = TakeSent<Proto::MaillistReq>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::pair(int{request->param1}, request->param2), std::pair(1, uint64_t{0}));
}

TEST_F(MailStore, MarksReadAndTakesOnlyTheNamedAttachment)
{
    const uint32_t all = kUnread | kGold | kFirstItem | 256;
    const struct {
        uint8_t index;
        uint32_t flags;
    } cases[] = {{9, all}, {0, all}, {1, all & ~kGold}, {3, all & ~kFirstItem}, {8, all & ~256u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.index});
        List({{7, 0, all}});
        Store().DelAttach(7, c.index);
        EXPECT_EQ(Store().GetMailHeader(7)->param2, c.flags);
    }
    Store().MarkRead(7);
    EXPECT_EQ(Store().GetMailHeader(7)->param2 & kUnread, 0u);
    Store().DelAttach(8, 1);  // unknown
    Store().MarkRead(8);
    Store().DelMail(7);
    EXPECT_EQ(Store().GetMailHeader(7), nullptr);
}

TEST_F(MailStore, AnOpenedMailShowsWhatIsStillAttached)
{
    List({{7, 0, kGold | kFirstItem | (kFirstItem << 2)}});
    auto answer = MakeMessage<Proto::MailOpenAck2>();
    answer->mailGuid = 7;
    answer->body.text = "Wages";
    answer->body.gold = 100;
    answer->body.yuanbao = 50;
    answer->body.param1 = 9;
    answer->body.itemCount = 7;  // more than the record holds
    for (int index = 0; index < 5; ++index) {
        Proto::ITEM_INFO& item = answer->body.items.View(5)[static_cast<size_t>(index)];
        item.itemGuid = 1000 + static_cast<uint64_t>(index);
        item.itemId = 1;
        item.amount = static_cast<uint16_t>(index + 1);
    }
    m_handlers.OnRecv_MailOpenAck2(answer);

    auto* window = GUIFormManager::GetInstance()->Get<MailWnd>();
    ASSERT_NE(window, nullptr);
    m_client.Step(2);
    EXPECT_EQ(window->Child("GUI_EDT_GOLD")->GetTextM(), "100");
    EXPECT_TRUE(window->Child("GETGOLD")->GetEnableM());
    EXPECT_EQ(window->Child("GUI_EDT_YUANBAO")->GetTextM(), "0");
    EXPECT_FALSE(window->Child("GETYUANBAO")->GetEnableM());
    const auto count = [&](int cell) {
        return window->Child<RDItemCtrlCL>("ITEM" + std::to_string(cell))->GetGUIInfo()->m_nCount;
    };
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 0) << "taken";
    EXPECT_EQ(count(2), 3);
    EXPECT_TRUE(IsShown(window->Child("ITEM4")));

    const auto events = TestLua::TakeEvents(LuaEvent::MailOpened);
    ASSERT_EQ(events.size(), 1u);
    const CLuaValue& mail = events[0][1];
    EXPECT_EQ(mail[1], CLuaValue("7"));
    EXPECT_EQ(mail[3], CLuaValue(0)) << "no ingots flagged";
    EXPECT_EQ(mail[4], CLuaValue(100));
    EXPECT_EQ(mail[5], CLuaValue(7));
    EXPECT_EQ(mail[6][1], LuaList(1, 1, 0, true));
    EXPECT_EQ(mail[6][2][4], CLuaValue(false));
    EXPECT_EQ(mail[7], CLuaValue(0)) << "no third value flagged";

    // A cell asks by its index, and a taken one asks for nothing. A tap also shows a tip, which the next one closes.
    m_client.Tap("MailWnd/ITEM2");
    const auto request = TakeSent<Proto::MailAttachmentGetReq>();
    ASSERT_TRUE(request);
    EXPECT_EQ(int{request->attachment}, 5);
    m_client.Tap({4, 400});
    m_client.Wait(200);
    m_client.Tap("MailWnd/ITEM1");
    EXPECT_FALSE(TakeSent<Proto::MailAttachmentGetReq>());

    auto taken = MakeMessage<Proto::MailAttachmentGetAck>();
    taken.mailGuid = 7;
    taken.attachment = 5;
    taken.result = 0;
    m_handlers.OnRecv_MailAttachmentGetAck(taken);
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::MailAttachmentTaken).size(), 1u);

    EXPECT_NE(GameItemData::GetInstance()->GetTempItemInfoByID(1000), nullptr);
    window->CloseM();
    m_client.Step(30);
    EXPECT_EQ(GameItemData::GetInstance()->GetTempItemInfoByID(1000), nullptr) << "the mail's items are forgotten";
}

TEST_F(MailStore, TheListPagesTenAtATimeNewestFirst)
{
    auto* window = GUIFormManager::GetInstance()->Show<MailListWnd>();
    ASSERT_NE(window, nullptr);
    auto answer = MakeMessage<Proto::MaillistAck>();
    answer.mailCount = 0;
    for (uint64_t id = 1; id <= 25; ++id) {
        Proto::MAIL_HEADER_INFO* header = answer.mails.Append(answer.mailCount);
        header->mailGuid = id;
        header->param2 = id == 25 ? kUnread : 0;
    }
    m_handlers.OnRecv_MaillistAck(answer);
    m_client.Step(2);

    auto* list = window->Child<RDWnd2DListBoxCL>("GUI_LIST_MAIL");
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "1/3");
    EXPECT_EQ(window->GetShownMails().front(), 25u);
    EXPECT_EQ(list->GetTextColorByIdx(0, 0), RDColor::COLORTABLE[6]);
    EXPECT_EQ(list->GetTextColorByIdx(1, 0), RDColor::COLORTABLE[0]);
    EXPECT_FALSE(window->Child("GUI_PREV")->GetEnableM());

    m_client.Tap("MailListWnd/GUI_NEXT");
    m_client.Tap("MailListWnd/GUI_NEXT");
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "3/3");
    EXPECT_EQ(list->GetStrNum(), 5);
    EXPECT_FALSE(window->Child("GUI_NEXT")->GetEnableM());

    window->DeleteAllMail();
    EXPECT_EQ(Store().GetMails(0).size(), 20u) << "only the page shown";
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "2/2");
    EXPECT_EQ(window->GetShownMails().back(), 6u);
}

}  // namespace
