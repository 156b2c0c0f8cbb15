/*
 * Drives the family windows in a running test client and checks what they show and send. Tests
 * usually build the server's answers by hand and give them straight to CFamilyDataMgr or
 * CChatDataMgr, then read controls by path and ask the practice server which requests reached it.
 * Because that server also answers the client's own requests, a window is opened and given time to
 * settle before the handmade data goes in. Only the last test plays a whole exchange through the
 * server, with a bot as the other player.
 */
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/FamilyApplierWnd.h"
#include "Classes/Windows/Social/FamilyChatWnd.h"
#include "Classes/Windows/Social/FamilyListWnd.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyNoticeEditWnd.h"
#include "Classes/Windows/Social/FamilyTitleWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class FamilyWindows : public testing::Test {
protected:
    // The id returned on entering is kept, because the last test needs it to name the player as
    // the accepted applicant.
    void SetUp() override { m_self = m_client.EnterWorld(); }

    static CFamilyDataMgr& Families() { return *CFamilyDataMgr::GetInstance(); }

    /// Opens the family window, and lets the server's first answers arrive before the test's own.
    FamilyWnd& Open(int page = FamilyWnd::kMainPage)
    {
        FamilyWnd* window = ShowWnd<FamilyWnd>();
        // The page is chosen before the wait, so answers to whatever the page asks for on being
        // shown also arrive within the 200.
        window->SelectPage(page);
        m_client.Wait(200);
        return *window;
    }

    // Puts the player in family 7 with the given title in param3 and the family's size in param1.
    // Nothing passes over the network, so the data manager has the values as soon as this returns.
    static void ReceiveBase(uint8_t title, uint32_t members = 2)
    {
        auto base = MakeMessage<Proto::FamilyBaseInfoAck>();
        base.familyGuid = 7;
        base.familyName = "Oak";
        base.param1 = members;
        base.param3 = title;
        Families().OnRecv_FamilyBaseInfoAck(base);
    }

    // The total counts members over all pages, while the list holds only this page's rows: a
    // single row with a total of 49 stands for one page of a larger family. Each tuple is the id,
    // the name and the online value.
    static void ReceiveMembers(const std::vector<std::tuple<uint64_t, std::string, uint8_t>>& members, int total = 0)
    {
        auto page = MakeMessage<Proto::FamilyMembersAck>();
        page.param1 = total;
        for (const auto& [id, name, online] : members) {
            Proto::MEMBER_INFO* member = page.members.Append(page.memberCount);
            member->roleGuid = id;
            member->roleName = name;
            member->param7 = online;
        }
        Families().OnRecv_FamilyMemberAck(page);
    }

    static void ReceiveTitles()
    {
        auto titles = MakeMessage<Proto::FamilyTitlesAck>();
        for (const char* name : {"Member", "Leader", "Elder", "Officer"}) {
            // Append raises titleCount, so the id is read as the count less one. This makes Member
            // 0, Leader 1, Elder 2 and Officer 3, the ids the tests pass to ReceiveBase and expect
            // in requests.
            Proto::FAMILY_TITLE* title = titles.titles.Append(titles.titleCount);
            title->titleId = static_cast<uint8_t>(titles.titleCount - 1);
            title->titleName = name;
        }
        Families().OnRecv_FamilyTitlesAck(titles);
    }

    // A path that finds no control gives false, just as a disabled control does.
    static bool Enabled(std::string_view path)
    {
        const RDWnd2DBaseCL* control = FindWindow(path);
        return control && control->GetEnableM();
    }

    // The wait gives a request time to reach the server before it is looked up. The result is null
    // when no message of that type has arrived, so tests assert on it before reading fields where
    // that could happen.
    template <class T>
    const T* LastSent()
    {
        m_client.Wait(100);
        return m_client.Server().template LastReceived<T>();
    }
    // This is a running total, not the number since the last call. Tests take it before an action
    // and compare it afterwards, and the wait lets earlier requests be counted in the first
    // figure.
    template <class T>
    int Sent()
    {
        m_client.Wait(100);
        return m_client.Server().template CountReceived<T>();
    }

    TestClient m_client;
    uint64_t m_self = 0;
};

TEST_F(FamilyWindows, ButtonsFollowTheOwnTitleAndStaySoAfterEveryUpdate)
{
    Open(FamilyWnd::kMemberPage);
    // Each row is a title id and the buttons it may use. Title 1, the leader, may do everything
    // but quit; title 2 loses the notice but may quit; title 3 may only quit. The titles column
    // also decides the applicants button.
    const struct {
        uint8_t title;
        bool notice, relations, titles, quit;
    } cases[] = {
        {1, true, true, true, false},
        {2, false, true, true, true},
        {3, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.title});
        ReceiveBase(c.title);
        m_client.Step(3);  // the window's updates must not undo the table
        EXPECT_EQ(Enabled("FamilyWnd/FamilyMain/NoticeEditBtn"), c.notice);
        EXPECT_EQ(Enabled("FamilyWnd/FamilyRelation/AllyDelBtn"), c.relations);
        EXPECT_EQ(Enabled("FamilyWnd/FamilyMember/TitleSetBtn"), c.titles);
        EXPECT_EQ(Enabled("FamilyWnd/ApplyListBtn"), c.titles);
        EXPECT_EQ(Enabled("FamilyWnd/FamilyMember/QuitMemberBtn"), c.quit);
    }
}

TEST_F(FamilyWindows, AMemberWhoLeftThePageIsNoLongerSelected)
{
    FamilyWnd& window = Open(FamilyWnd::kMemberPage);
    ReceiveBase(1);
    ReceiveMembers({{501, "Ann", 1}, {502, "Bob", 2}});
    m_client.Step();
    auto* list = dynamic_cast<RDWnd2DListBoxCL*>(FindWindow("FamilyWnd/FamilyMember/MembersLB"));
    // The second argument of GetTextColorByIdx picks the row here, so (0, 1) is Bob and (0, 0) is
    // Ann. SetCurSel, used further down, takes the row first.
    ASSERT_NE(list, nullptr);
    // Any online value but 1 shows as offline.
    EXPECT_EQ(list->GetTextColorByIdx(0, 1), RDColor::COLORTABLE[RDColor::kGray]);
    EXPECT_EQ(list->GetTextColorByIdx(0, 0), RDColor::COLORTABLE[RDColor::kWhite]);

    // A point 12 in from the list's corner falls in the first row, Ann's. The tap goes through the
    // client's input, so selecting the row and opening the card are both tested.
    const RDPoint cell = list->GetPosInScreenM() + RDPoint{12, 12};
    m_client.Tap({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    ASSERT_NE(window.GetMemberPage()->GetSelectedMember(), nullptr);
    EXPECT_EQ(window.GetMemberPage()->GetSelectedMember()->roleGuid, 501u);
    EXPECT_TRUE(FindWindow("FamilyWnd/FamilyMemberInfoWnd")->GetVisibleM());

    // The next page no longer holds Ann: removing sends nothing.
    ReceiveMembers({{502, "Bob", 1}});
    EXPECT_EQ(window.GetMemberPage()->GetSelectedMember(), nullptr);
    // Counted before the tap, so an equal count afterwards proves that the button sent nothing
    // without a selection.
    const int removed = Sent<Proto::FamilyExpellReq>();
    m_client.Tap("FamilyWnd/FamilyMember/DelMemberBtn");
    EXPECT_EQ(Sent<Proto::FamilyExpellReq>(), removed);
}

TEST_F(FamilyWindows, TheMemberCardOpensWhollyOnTheScreenWhereverTheWindowStands)
{
    FamilyWnd& window = Open(FamilyWnd::kMemberPage);
    ReceiveBase(1);
    ReceiveMembers({{501, "Ann", 1}});
    m_client.Step();
    const RDSize screen = RDGetWndDeskTop()->GetSizeM();
    // The window stands flush with the left edge, then with the right. A card placed at one fixed
    // offset from it could fit in the first case and run off the screen in the second.
    for (const int x : {0, screen.width - window.GetSizeM().width}) {
        SCOPED_TRACE(x);
        window.SetPosM(x, 0);
        const RDWnd2DBaseCL* list = FindWindow("FamilyWnd/FamilyMember/MembersLB");
        ASSERT_NE(list, nullptr);
        // The list moves with its window, so the point to tap is worked out again for each
        // position.
        const RDPoint cell = list->GetPosInScreenM() + RDPoint{12, 12};
        m_client.Tap({static_cast<float>(cell.x), static_cast<float>(cell.y)});
        const auto* card = dynamic_cast<const RDWnd2DBaseCL*>(FindWindow("FamilyWnd/FamilyMemberInfoWnd"));
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->GetVisibleM());
        const RDPoint place = card->GetPosInScreenM();
        EXPECT_GE(place.x, 0);
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.x + card->GetSizeM().width, screen.width);
        EXPECT_LE(place.y + card->GetSizeM().height, screen.height);
        window.GetMemberPage()->DisplayPlayerInfo(nullptr);  // hides it for the next place
    }
}

TEST_F(FamilyWindows, MembersPageByTheTitleToTheLastAndTheOnlineBoxAsksForThoseOnline)
{
    FamilyWnd& window = Open(FamilyWnd::kMemberPage);
    // With 24 rows to a page, 49 members make three pages, starting at 0, 24 and 48, and the last
    // holds a single member.
    ReceiveBase(1, 49);
    ReceiveTitles();
    // The lowest id is the last row, and chosen.
    EXPECT_EQ(window.GetMemberPage()->TitlesLBGetCurStr(), "Member");
    ReceiveMembers({{501, "Ann", 1}}, 49);
    const ListPager& pager = window.GetMemberPage()->GetPager();
    EXPECT_EQ(pager.PageCount(), 3);
    EXPECT_FALSE(Enabled("FamilyWnd/FamilyMember/PrevBtn"));
    m_client.Tap("FamilyWnd/FamilyMember/NextBtn");
    m_client.Tap("FamilyWnd/FamilyMember/NextBtn");
    const auto* asked = LastSent<Proto::GetFamilyInfoReq>();
    ASSERT_NE(asked, nullptr);
    // Two steps forward from the first page ask for the rows from 48 on, 24 of them. The last
    // value, 0, is the id of "Member", the title chosen above.
    EXPECT_EQ(std::tuple(asked->infoType, asked->param1, asked->param2, asked->param3), std::tuple(8u, 48u, 24u, 0u));
    ReceiveMembers({{549, "Zed", 1}}, 49);
    EXPECT_FALSE(Enabled("FamilyWnd/FamilyMember/NextBtn"));
    EXPECT_EQ(FindWindow("FamilyWnd/FamilyMember/PageEdit")->GetTextM(), "3/3");

    m_client.Tap("FamilyWnd/ShowOnlineCB");
    // The request is fetched again after the tap. Its type changes from 8 to 512 and its start
    // goes from 48 back to 0, so ticking the box also returns to the first page.
    asked = LastSent<Proto::GetFamilyInfoReq>();
    EXPECT_EQ(std::tuple(asked->infoType, asked->param1), std::tuple(512u, 0u));
}

TEST_F(FamilyWindows, AMembersChatLineKeepsOnlyItsItemLinks)
{
    FamilyWnd& window = Open(FamilyWnd::kChatPage);
    auto line = MakeMessage<Proto::RelationChatAck>();
    line.channel = kChannelFamily;
    // The sender arrives with a colour tag in front and fields joined by colons behind. Only "Ann"
    // may be left, set in brackets directly before the text, whose own colour tag must go too.
    line.msg.senderName = "#COLORCOLOR_RED#Ann:1:0:1:1";
    line.msg.text = "#COLORCOLOR_RED#Meet at the mill";
    CChatDataMgr::GetInstance()->OnRecv_RelationChatAck(line);
    ASSERT_NE(window.GetChatPage(), nullptr);
    const std::string shown = FindWindow("FamilyWnd/FamilyChat/ChatContentRE")->GetTextM();
    EXPECT_NE(shown.find("[Ann]Meet at the mill"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("#COLOR"), std::string::npos) << shown;
}

TEST_F(FamilyWindows, TheNoticeEditorSendsTheNoticeWithItsZero)
{
    Open();
    ReceiveBase(1);
    auto* editor = ShowWnd<FamilyNoticeEditWnd>();
    ASSERT_NE(editor, nullptr);
    // In GBK the "a" takes one byte and each of the 40 characters two, which gives 81, and the
    // closing zero makes 82. The single byte in front also puts every two-byte character at an odd
    // offset.
    std::string notice = "a";
    for (int i = 0; i < 40; ++i)
        notice += "族";
    FindWindow("FamilyNoticeEditWnd/NoticeRE")->SetTextM(notice);
    editor->ConfirmBtn_OnLButtonUp();
    const auto* sent = LastSent<Proto::FamilyNoticeEditReq>();
    ASSERT_NE(sent, nullptr);
    // The text goes whole, and the zero after it.
    EXPECT_EQ(sent->noticeLength, 82);
    // The view is built with an explicit length so that the closing zero is compared as well.
    // Appending the character '\0' keeps it on the expected side, where appending the literal "\0"
    // would add nothing.
    const std::string_view carried = sent->notice.Chars(sent->noticeLength);
    EXPECT_EQ(carried, Gbk(notice) + '\0');
    // Confirming also closes the editor, so it can no longer be found.
    EXPECT_EQ(GetWnd<FamilyNoticeEditWnd>(), nullptr);
}

TEST_F(FamilyWindows, TheApplicantsPageThroughToTheLastAndAcceptanceAsksAgain)
{
    Open(FamilyWnd::kMemberPage);
    ReceiveBase(1);
    ReceiveTitles();
    auto* appliers = ShowWnd<FamilyApplierWnd>();
    // The total covers all applicants and rows only this page. Ids run from 900 by row, so a
    // button's row can be read back from the id that is sent.
    const auto receive = [](int total, int rows) {
        auto page = MakeMessage<Proto::FamilyJoinListAck>();
        page.param1 = total;
        for (int row = 0; row < rows; ++row) {
            Proto::APPLICANTS_INFO* applicant = page.applicants.Append(page.applicantCount);
            applicant->roleGuid = 900 + static_cast<uint64_t>(row);
            applicant->roleName = "P" + std::to_string(row);
            applicant->param2 = 1;
        }
        Families().OnRecv_FamilyApplierAck(page);
    };
    // Lets answers to the window's own opening request come in first, so that they do not replace
    // the handmade page.
    m_client.Wait(200);
    receive(23, 10);
    EXPECT_EQ(appliers->GetPager().PageCount(), 3);
    m_client.Tap("FamilyApplierWnd/NextBtn");
    m_client.Tap("FamilyApplierWnd/NextBtn");
    const auto* asked = LastSent<Proto::GetFamilyInfoReq>();
    // 23 applicants at 10 to a page give starts of 0, 10 and 20, so the third page is asked for
    // from 20.
    EXPECT_EQ(std::tuple(asked->infoType, asked->param1, asked->param2), std::tuple(64u, 20u, 10u));
    receive(23, 3);
    // Three applicants are left for the last page, so rows 0 to 2 show their buttons and the
    // remaining rows must hide those of the page before.
    for (int row = 0; row < FamilyApplierWnd::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(FindWindow("FamilyApplierWnd/AcceptBtn_" + std::to_string(row))->GetVisibleM(), row < 3);
        EXPECT_EQ(FindWindow("FamilyApplierWnd/RefuseBtn_" + std::to_string(row))->GetVisibleM(), row < 3);
    }
    EXPECT_FALSE(Enabled("FamilyApplierWnd/NextBtn"));
    EXPECT_EQ(FindWindow("FamilyApplierWnd/PageEdit")->GetTextM(), "3/3");

    const int asks = Sent<Proto::GetFamilyInfoReq>();
    m_client.Tap("FamilyApplierWnd/AcceptBtn_2");
    // Here the client is the sender of FamilyJoinAck: it carries the family's answer to an
    // applicant. Row 2 gives 900 + 2 = 902, and 1 means accepted.
    const auto* accepted = LastSent<Proto::FamilyJoinAck>();
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(std::tuple(accepted->roleGuid, accepted->accept), std::tuple(uint64_t{902}, uint8_t{1}));
    EXPECT_GE(Sent<Proto::GetFamilyInfoReq>(), asks + 2);  // the base and titles, then the first member page
}

TEST_F(FamilyWindows, AFamilyThatTakesNobodyOffersNoApplication)
{
    Families().ClearFamilyData(false);  // no family
    auto* list = ShowWnd<FamilyListWnd>();
    auto page = MakeMessage<Proto::FamilyListNtfAck>();
    page.param1 = 2;
    // Makes family 70, "Open", with param2 at 0, and family 71, "Full", with param2 at 1.
    for (const uint8_t blocked : {0, 1}) {
        Proto::FAMILY_APPLY_INFO* family = page.families.Append(page.familyCount);
        family->familyGuid = 70 + blocked;
        family->familyName = blocked ? "Full" : "Open";
        family->param2 = blocked;
    }
    Families().OnRecv_FamilyListNtfAck(page);
    // The list may order its rows differently from the message, so each button is asked for its
    // family, and the row of the open one is remembered for the tap.
    int open = -1;
    for (int row = 0; row < 2; ++row) {
        const Proto::FAMILY_APPLY_INFO* family =
            list->GetCurSelItem(FindWindow("FamilyListWnd/ApplyBtn_" + std::to_string(row)));
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(Enabled("FamilyListWnd/ApplyBtn_" + std::to_string(row)), family->param2 == 0);
        if (family->param2 == 0)
            open = row;
    }
    EXPECT_FALSE(FindWindow("FamilyListWnd/ApplyBtn_2")->GetVisibleM());
    const std::string button = "FamilyListWnd/ApplyBtn_" + std::to_string(open);
    m_client.Tap(button);
    EXPECT_EQ(LastSent<Proto::FamilyJoinReq>()->familyGuid, 70u);
    EXPECT_FALSE(Enabled(button));  // until the list is rebuilt
}

TEST_F(FamilyWindows, TheTitleDialogHandsOverAndKeepsTheFixedTitles)
{
    Open(FamilyWnd::kMemberPage);
    ReceiveBase(1);
    ReceiveTitles();
    ReceiveMembers({{501, "Ann", 1}});
    auto* dialog = ShowWnd<FamilyTitleWnd>();
    // Only the id is filled in, which is all the award request is checked for.
    Proto::MEMBER_INFO ann{};
    ann.roleGuid = 501;
    dialog->SetInfo(FamilyTitleWnd::kGiveTitle, &ann);
    EXPECT_TRUE(FindWindow("FamilyTitleWnd/SetBtn")->GetVisibleM());
    EXPECT_FALSE(FindWindow("FamilyTitleWnd/DelBtn")->GetVisibleM());
    auto* titles = dynamic_cast<RDWnd2DListBoxCL*>(FindWindow("FamilyTitleWnd/TitlesLB"));
    ASSERT_NE(titles, nullptr);
    // The row is not the title's id: "Leader" is in row 0 but has id 1, and the request must carry
    // the id.
    titles->SetCurSel(0, 0);  // "Leader": the family changes hands
    const int asks = Sent<Proto::GetFamilyInfoReq>();
    dialog->SetBtn_OnLButtonUp();
    const auto* award = LastSent<Proto::FamilyTitleAwardReq>();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(std::tuple(award->roleGuid, award->titleId), std::tuple(uint64_t{501}, uint8_t{1}));
    // The base and the titles, then the member page again.
    EXPECT_GE(Sent<Proto::GetFamilyInfoReq>(), asks + 2);
    EXPECT_EQ(LastSent<Proto::GetFamilyInfoReq>()->infoType, Proto::kFamilyInfoMembers);
    EXPECT_EQ(GetWnd<FamilyTitleWnd>(), nullptr);

    // Setting the title closed the dialog, so the old pointer is of no more use and a new window
    // is fetched for the editing mode.
    dialog = ShowWnd<FamilyTitleWnd>();
    dialog->SetInfo(FamilyTitleWnd::kEditTitles, nullptr);
    dynamic_cast<RDWnd2DListBoxCL*>(FindWindow("FamilyTitleWnd/TitlesLB"))->SetCurSel(1, 0);  // "Elder"
    // Deleting a title would go out as a modify request, so an unchanged count shows that "Elder"
    // was left alone.
    const int modified = Sent<Proto::FamilyTitleModifyReq>();
    dialog->DelBtn_OnLButtonUp();
    EXPECT_EQ(Sent<Proto::FamilyTitleModifyReq>(), modified);
}

TEST_F(FamilyWindows, TheServerRefusesAMemberWithoutTheRightAndThePlayerReadsWhy)
{
    PracticeBot& ann = m_client.AddBot({.name = "Ann", .account = "ann"});
    auto found = MakeMessage<Proto::FamilyNameInputAck>();
    found.familyName = "Oak";
    ann.Send(found);
    m_client.Wait(200);
    // The server gives the family's id as text, which is placed in quotes in the Lua call below.
    const std::string oak = m_client.Server().RunCommand("family_id", std::vector<std::string>{"Oak"});
    m_client.Eval("CL:FamilyJoinRequest('" + oak + "')");
    // The application has to reach the server before Ann accepts it.
    m_client.Wait(200);
    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = m_self;
    accept.accept = 1;
    ann.Send(accept);
    // A family id of 0 means no family. Without membership, the request below would not test what
    // a title allows.
    ASSERT_TRUE(m_client.WaitUntil([] { return Families().GetFamilyID() != 0; }));

    // Called on the data manager directly, past the window's buttons, so the refusal has to come
    // from the server. It reaches the player as the newest chat record.
    Families().FamilyMemberDelReq(ann.Guid());
    ASSERT_TRUE(m_client.WaitUntil([] {
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return !records.empty() && std::string_view(records.back().text) == "Your title does not allow that.";
    }));
    EXPECT_EQ(m_client.Server().RunCommand("family_of", std::vector<std::string>{"Ann"}), "Oak");
}

}  // namespace
