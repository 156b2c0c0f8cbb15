/*
 * Follows mail from the server's answers through the mail store into the two mail windows and the
 * Lua events, and back out as requests. The helpers List and Open feed answers straight to the
 * handlers, while TakeSent picks up what the client asked of the practice server. The tests cover
 * how lists are sorted into system and player mail, which attachments count as still there, and
 * how the windows page, resize and reuse their cells. Flags in the header, not the amounts in an
 * opened mail, decide what can still be taken.
 */
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

using Proto::MAIL_HEADER_INFO;
using Proto::MailAttachment;

constexpr uint32_t kUnread = MAIL_HEADER_INFO::kUnread;
constexpr uint32_t kGold = MAIL_HEADER_INFO::kGold;
constexpr uint32_t kThirdValue = MAIL_HEADER_INFO::kThirdValue;
constexpr uint32_t ItemFlag(int index)
{
    return MAIL_HEADER_INFO::ItemFlag(index);
}

class MailStore : public testing::Test {
protected:
    // The order matters: mail that comes with entering the world is cleared, and recording starts
    // last, so a test sees neither that mail nor its events.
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
            // 365 days after the epoch, which the list row in the first test shows as 1971-01-01.
            header->sendTime = 86400 * 365;
            header->param1 = 3600;
            header->text1 = kind != 0 ? "Bo" : "";
            header->param2 = flags;
            header->fromPlayer = kind;
        }
        m_handlers.OnRecv_MaillistAck(answer);
    }

    /// An opened mail with `items` single items of the first template.
    void Open(uint64_t id, int items)
    {
        auto answer = MakeMessage<Proto::MailOpenAck>();
        answer->mailGuid = id;
        answer->body.text = "Goods";
        answer->body.itemCount = 0;
        for (int index = 0; index < items; ++index) {
            Proto::ITEM_INFO* item = answer->body.items.Append(answer->body.itemCount);
            // Keeps the GUIDs of different mails apart: mail 7 starts at 700, mail 8 at 800.
            item->itemGuid = id * 100 + static_cast<uint64_t>(index);
            item->itemId = 1;
            item->amount = 1;
        }
        m_handlers.OnRecv_MailOpenAck(*answer);
        m_client.Step(2);
    }

    /// The last request of that type that reached the server within a moment.
    template <class Request>
    std::optional<Request> TakeSent()
    {
        // Gives the request time to reach the server. The message is copied before ClearReceived,
        // since the pointer leads into what the server has stored. Clearing also discards requests
        // of other types, so ask for one type per action.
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
    // Mail 3 is marked as system mail but follows a player mail in the same answer, so it is
    // stored as player mail.
    List({{5, 1, kUnread}, {3, 0, 0}});
    List({{9, 0, 0}});
    EXPECT_EQ(Store().GetMails(1).size(), 2u) << "both as player mail, whatever their own kind";
    EXPECT_EQ(Store().GetMails(0).size(), 1u);

    const auto events = TestLua::TakeEvents(LuaEvent::MailList);
    ASSERT_EQ(events.size(), 2u);
    // The last event carries both kinds: 9, the system mail, leads, and the player mails follow as
    // 3 and 5 although they were sent as 5 and 3.
    const CLuaValue& rows = events.back()[1];
    EXPECT_EQ(rows[1][1], CLuaValue("9"));
    EXPECT_EQ(rows[2][1], CLuaValue("3"));
    EXPECT_EQ(rows[3], LuaList("5", "1971-01-01", Tools::GetTimeDesc(3600), "Bo", true));

    // The request carries the kind and the id of the system mail already held, here 9. With an
    // empty store it carries 0.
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

TEST_F(MailStore, AnEmptyListAnswersTheKindLastAskedFor)
{
    auto* window = GUIFormManager::GetInstance()->Show<MailListWnd>();
    ASSERT_NE(window, nullptr);
    List({{4, MAIL_HEADER_INFO::kPlayerMail, 0}});
    TestLua::TakeEvents(LuaEvent::MailList);
    // An empty answer has no first header to give its kind, so the store must remember this
    // request. Without it the window would stay on the player mail of the list before.
    Store().RefreshMails(MAIL_HEADER_INFO::kSystemMail);
    List({});
    EXPECT_EQ(window->GetKind(), MAIL_HEADER_INFO::kSystemMail) << "shown as the system mail it answers";
    EXPECT_TRUE(window->GetShownMails().empty());
    EXPECT_EQ(Store().GetMails(MAIL_HEADER_INFO::kPlayerMail).size(), 1u) << "nothing stored";
    const auto events = TestLua::TakeEvents(LuaEvent::MailList);
    ASSERT_EQ(events.size(), 1u);
    // The event still lists the player mail: an empty answer removes nothing that is stored.
    EXPECT_EQ(events[0][1][1][1], CLuaValue("4"));

    Store().RefreshMails(MAIL_HEADER_INFO::kPlayerMail);
    List({});
    EXPECT_EQ(window->GetKind(), MAIL_HEADER_INFO::kPlayerMail);
    EXPECT_EQ(window->GetShownMails(), std::vector<uint64_t>{4});
}

TEST_F(MailStore, TheScriptsAskThroughTheStore)
{
    List({{7, 0, kUnread}});
    // Ids pass between Lua and the store as text. Asking to open a mail also takes its unread flag
    // away.
    ASSERT_TRUE(TestLua::Run(R"(CL:OpenMail("7"))"));
    auto opened = TakeSent<Proto::MailOpenReq>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->mailGuid, 7u);
    EXPECT_FALSE(Store().GetMailHeader(7)->Has(kUnread));

    // Cut down to a byte, 259 would become 3 and name another attachment, so the number has to be
    // refused before the conversion.
    ASSERT_TRUE(TestLua::Run(R"(CL:AttachmentMail("7", 259))"));
    EXPECT_FALSE(TakeSent<Proto::MailAttachmentGetReq>()) << "no byte holds 259";
    ASSERT_TRUE(TestLua::Run(R"(CL:AttachmentMail("7", 1))"));
    const auto taken = TakeSent<Proto::MailAttachmentGetReq>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(std::pair(taken->mailGuid, taken->attachment), std::pair(uint64_t{7}, MailAttachment::kGold));

    ASSERT_TRUE(TestLua::Run(R"(CL:OpenMail("7x"))"));
    opened = TakeSent<Proto::MailOpenReq>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->mailGuid, 0u) << "a text that is no id asks for no mail";
    ASSERT_TRUE(TestLua::Run(R"(CL:DeleteMail("7"))"));
    EXPECT_TRUE(TakeSent<Proto::MailDeleteReq>());
    EXPECT_EQ(Store().GetMailHeader(7), nullptr);
}

TEST_F(MailStore, MarksReadAndTakesOnlyTheNamedAttachment)
{
    // Starts with each flag set, so a case shows both the flag that goes and those that must stay,
    // the unread flag among them.
    const uint32_t all = kUnread | kGold | ItemFlag(0) | kThirdValue;
    const struct {
        uint8_t index;
        uint32_t flags;
    } cases[] = {
        {9, all},  // no attachment has that number
        {0, all},
        {MailAttachment::kGold, all & ~kGold},
        {MailAttachment::Item(0), all & ~ItemFlag(0)},
        {MailAttachment::kThirdValue, all & ~kThirdValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.index});
        // Sending the header again under the same id restores the flags that the case before
        // removed.
        List({{7, 0, all}});
        Store().DelAttach(7, c.index);
        EXPECT_EQ(Store().GetMailHeader(7)->param2, c.flags);
    }
    Store().MarkRead(7);
    EXPECT_EQ(Store().GetMailHeader(7)->param2 & kUnread, 0u);
    // Mail 8 is not in the store, so both calls must simply do nothing.
    Store().DelAttach(8, 1);  // unknown
    Store().MarkRead(8);
    Store().DelMail(7);
    EXPECT_EQ(Store().GetMailHeader(7), nullptr);
}

TEST_F(MailStore, AnOpenedMailShowsWhatIsStillAttached)
{
    // Gold and the items at 0 and 2 are still attached. The body below also carries ingots, a
    // third value and an item at 1, none of them flagged, and these must show as gone.
    List({{7, 0, kGold | ItemFlag(0) | ItemFlag(2)}});
    auto answer = MakeMessage<Proto::MailOpenAck2>();
    answer->mailGuid = 7;
    answer->body.text = "Wages";
    answer->body.gold = 100;
    answer->body.yuanbao = 50;
    answer->body.param1 = 9;
    // The count comes from the message and may exceed the five places of the record, so a reader
    // has to limit it.
    answer->body.itemCount = 7;  // more than the record holds
    for (int index = 0; index < 5; ++index) {
        // View(5) reaches the five real places whatever itemCount says. Amounts of index + 1 let
        // the cell counts below identify their items.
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
    // The body says 50, but without its flag the amount shows as 0 and the button is disabled.
    EXPECT_EQ(window->Child("GUI_EDT_YUANBAO")->GetTextM(), "0");
    EXPECT_FALSE(window->Child("GETYUANBAO")->GetEnableM());
    const auto count = [&](int cell) {
        return window->Child<RDItemCtrlCL>("ITEM" + std::to_string(cell))->GetGUIInfo()->m_nCount;
    };
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 0) << "taken";
    EXPECT_EQ(count(2), 3);
    // The cell of the fifth and last item is shown although its flag is missing: a taken item
    // empties its cell but does not hide it.
    EXPECT_TRUE(IsShown(window->Child("ITEM4")));

    const auto events = TestLua::TakeEvents(LuaEvent::MailOpened);
    ASSERT_EQ(events.size(), 1u);
    const CLuaValue& mail = events[0][1];
    EXPECT_EQ(mail[1], CLuaValue("7"));
    EXPECT_EQ(mail[3], CLuaValue(0)) << "no ingots flagged";
    EXPECT_EQ(mail[4], CLuaValue(100));
    EXPECT_EQ(mail[5], CLuaValue(7));
    // The last value of an item row tells whether it can still be taken: true for the first item,
    // false for the second.
    EXPECT_EQ(mail[6][1], LuaList(1, 1, 0, true));
    EXPECT_EQ(mail[6][2][4], CLuaValue(false));
    EXPECT_EQ(mail[7], CLuaValue(0)) << "no third value flagged";

    // A cell asks by its index, and a taken one asks for nothing. A tap also shows a tip, which the next one closes.
    m_client.Tap("MailWnd/ITEM2");
    const auto request = TakeSent<Proto::MailAttachmentGetReq>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->attachment, MailAttachment::Item(2));
    m_client.Tap({4, 400});
    m_client.Wait(200);
    m_client.Tap("MailWnd/ITEM1");
    EXPECT_FALSE(TakeSent<Proto::MailAttachmentGetReq>());

    auto taken = MakeMessage<Proto::MailAttachmentGetAck>();
    taken.mailGuid = 7;
    taken.attachment = MailAttachment::Item(2);
    // Result 0 is success. The cell is emptied by this answer, not by the tap that sent the
    // request.
    taken.result = 0;
    m_handlers.OnRecv_MailAttachmentGetAck(taken);
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::MailAttachmentTaken).size(), 1u);

    // Items of an opened mail live among the temporary items of the item store for as long as the
    // window needs them. Item 1000 was never taken, so its disappearance is due to closing.
    EXPECT_NE(GameItemData::GetInstance()->GetTempItemInfoByID(1000), nullptr);
    window->CloseM();
    m_client.Step(30);
    EXPECT_EQ(GameItemData::GetInstance()->GetTempItemInfoByID(1000), nullptr) << "the mail's items are forgotten";
}

// Both mails use the same window, and its cells keep their visibility. A mail with one item hides
// cell 1, so the next mail has to show its cells as well as fill them.
TEST_F(MailStore, TheNextMailShowsTheItemCellsThatTheLastOneHid)
{
    List({{7, 0, ItemFlag(0)}, {8, 0, ItemFlag(0) | ItemFlag(1) | ItemFlag(2)}});
    Open(7, 1);
    auto* window = GUIFormManager::GetInstance()->Get<MailWnd>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Child("ITEM1")->GetVisibleM());
    Open(8, 3);
    for (const char* cell : {"ITEM0", "ITEM1", "ITEM2"})
        EXPECT_TRUE(IsShown(window->Child(cell))) << cell;
    EXPECT_FALSE(window->Child("ITEM3")->GetVisibleM());
}

TEST_F(MailStore, TheMailWindowsTakeTheirSizeFromABackgroundPicture)
{
    constexpr uint32_t kPicture = 1901040008;  // a picture of the starter content
    auto* list = GUIFormManager::GetInstance()->Show<MailListWnd>();
    auto* mail = GUIFormManager::GetInstance()->Show<MailWnd>();
    ASSERT_TRUE(list && mail);
    const std::optional<RDSize> picture = GUIAPI::GetImageSize(RDGetUIManager()->GetCanvas(), kPicture);
    ASSERT_TRUE(picture);
    for (RDWnd2DBaseCL* window : std::initializer_list<RDWnd2DBaseCL*>{list, mail}) {
        SCOPED_TRACE(window->GetIDM());
        // Read before any picture is set, because an id without a picture must bring back this
        // size and reset the image id to 0.
        const RDSize own = window->GetSizeM();
        window->SetImageID(kPicture);
        EXPECT_EQ(window->GetImageID(), kPicture);
        EXPECT_EQ(window->GetSizeM(), *picture);
        window->SetImageID(1899900001);  // none such
        EXPECT_EQ(window->GetImageID(), 0u);
        EXPECT_EQ(window->GetSizeM(), own);
    }
}

// 25 mails make pages of 10, 10 and 5. No send time is set, so the ids decide the order: 25 comes
// first and 1 last.
TEST_F(MailStore, TheListPagesTenAtATimeNewestFirst)
{
    auto* window = GUIFormManager::GetInstance()->Show<MailListWnd>();
    ASSERT_NE(window, nullptr);
    auto answer = MakeMessage<Proto::MaillistAck>();
    answer.mailCount = 0;
    for (uint64_t id = 1; id <= 25; ++id) {
        Proto::MAIL_HEADER_INFO* header = answer.mails.Append(answer.mailCount);
        header->mailGuid = id;
        // One unread mail, at the top, lets the test compare the colours of an unread and a read
        // row.
        header->param2 = id == 25 ? kUnread : 0;
    }
    m_handlers.OnRecv_MaillistAck(answer);
    m_client.Step(2);

    auto* list = window->Child<RDWnd2DListBoxCL>("GUI_LIST_MAIL");
    EXPECT_EQ(list->GetString(0, 0), GbkWording("系统")) << "the list draws its texts as GBK";
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "1/3");
    EXPECT_EQ(window->GetShownMails().front(), 25u);
    EXPECT_EQ(list->GetTextColorByIdx(0, 0), RDColor::COLORTABLE[6]);
    EXPECT_EQ(list->GetTextColorByIdx(1, 0), RDColor::COLORTABLE[0]);
    EXPECT_FALSE(window->Child("GUI_PREV")->GetEnableM());

    m_client.Tap("MailListWnd/GUI_NEXT");
    m_client.Tap("MailListWnd/GUI_NEXT");
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "3/3");
    EXPECT_EQ(list->GetStrNum(), 5);
    EXPECT_EQ(window->GetShownMails().back(), 1u) << "the oldest, last";
    EXPECT_FALSE(window->Child("GUI_NEXT")->GetEnableM());

    // Deletes the ids 5 to 1 on the third page. The 20 left fill two pages, so the window must
    // step back to page 2, which ends with id 6.
    window->DeleteAllMail();
    EXPECT_EQ(Store().GetMails(0).size(), 20u) << "only the page shown";
    EXPECT_EQ(window->Child("GUI_PAGE")->GetTextM(), "2/2");
    EXPECT_EQ(window->GetShownMails().back(), 6u);
}

}  // namespace
