/*
 * Follows rank lists from the server's answer through the net handler into the rank store, and
 * from there to the window and the Lua callback. The store keeps a list per type for the seconds
 * the answer names, and asks the server again when an expired one is wanted. Answers are handed
 * straight to the handler, while requests are counted at the practice server. Time moves only as
 * the tests wait, step or advance the clock, so the limits can be checked to the second.
 */
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "Classes/Windows/Social/RankWndMenu.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Platform/Engine/Clock.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

class RankStore : public testing::Test {
protected:
    void SetUp() override
    {
        // The name matters: the window looks for Ann among the entries to find the player's own
        // place.
        m_client.EnterWorld({.name = "Ann"});
        Store().ClearData();
        // What was sent on entering the world must not count as a request of the test.
        m_client.Server().ClearReceived();
    }
    static CRankDataMgr& Store() { return *CRankDataMgr::GetInstance(); }

    struct Entry {
        const char* name;
        uint32_t value;
        const char* guild = "";
    };
    /// An answer whose entries have these names, values and guilds.
    void Answer(uint8_t type, uint32_t validity, std::initializer_list<Entry> entries)
    {
        auto answer = MakeMessage<Proto::ToplistAck>();
        answer.listType = type;
        answer.param1 = validity;
        // Append is handed this count for each entry, so it has to start at zero.
        answer.entryCount = 0;
        for (const auto& [name, value, guild] : entries) {
            Proto::TOPLIST_INFO* entry = answer.entries.Append(answer.entryCount);
            entry->roleName = name;
            entry->value = value;
            entry->text1 = guild;
            entry->param1 = 1;
            entry->param2 = 1;
        }
        m_handlers.OnRecv_ToplistAck(answer);
    }

    /// The types asked for within a moment.
    int Asked()
    {
        // A request needs time to reach the server. The wait also moves the clock by 200
        // milliseconds, which a test of expiry has to subtract.
        m_client.Wait(200);
        const int asked = m_client.Server().CountReceived<Proto::ToplistReq>();
        // Clearing here makes the next call count only newer requests.
        m_client.Server().ClearReceived();
        return asked;
    }

    TestClient m_client;
    NetDataCS m_handlers;
};

TEST_F(RankStore, AListLastsToTheEndOfItsLastSecond)
{
    Answer(2, 10, {{"Bo", 5}});
    const Proto::TOPLIST_INFO* list = nullptr;
    // GetRank returns the number of entries, or -1 when it has no valid list.
    EXPECT_EQ(Store().GetRank(2, list), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0].roleName.View(), "Bo");
    EXPECT_EQ(Asked(), 0);

    // With the 200 milliseconds already spent, the clock now stands exactly 10 seconds after the
    // answer, and the list still holds. One second later it is refused, and that same call sends
    // the request counted below.
    Engine::Clock::Advance(10'000 - 200);  // the moment of Asked
    EXPECT_EQ(Store().GetRank(2, list), 1);
    Engine::Clock::Advance(1'000);
    EXPECT_EQ(Store().GetRank(2, list), -1);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(Store().GetRank(14, list), -1);
    EXPECT_EQ(Asked(), 0) << "no such type";

    GUIFormManager::GetInstance()->Close<RankWnd>();
    Answer(0, 60, {{"Bo", 5}});
    // The answer has opened the window again. It is closed, and what was sent until then is
    // dropped, so that the request found below comes from FirstReq.
    GUIFormManager::GetInstance()->Close<RankWnd>();
    m_client.Step(30);
    m_client.Server().ClearReceived();
    Store().FirstReq();
    m_client.Wait(200);
    const auto* request = m_client.Server().LastReceived<Proto::ToplistReq>();
    ASSERT_NE(request, nullptr) << "even with a list held";
    EXPECT_EQ(int{request->listType}, 0);
}

TEST_F(RankStore, TheFirstAnswerOpensTheWindowAndOthersReachOnlyLua)
{
    // The script keeps the parameters of each call in a table, so both the number of calls and
    // their contents can be checked.
    m_client.Eval(R"(
        RankCalls = {}
        function KeepRanks() table.insert(RankCalls, LuaParam) end
    )");
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::RankList, "Test", "KeepRanks");
    // The window keeps this order, which puts Ann in rows 2 and 4. Lua gets the entries by falling
    // value: Ann 9, Cy 7, Bo 3, Ann 1.
    Answer(1, 60, {{"Bo", 3}, {"Ann", 9}, {"Cy", 7}, {"Ann", 1}});
    auto* window = GUIFormManager::GetInstance()->Get<RankWnd>();
    ASSERT_NE(window, nullptr);
    m_client.Step(2);
    EXPECT_EQ(window->GetRankType(), 1);
    auto* list = window->Child<RDWnd2DListBoxCL>("RANK_LIST");
    EXPECT_EQ(list->GetStrNum(), 4);
    EXPECT_EQ(list->GetString(0, 1), "Bo") << "in the server's order";
    EXPECT_EQ(window->Child("EDIT_MYRANK")->GetTextM(), "Your place: 4") << "the last of the own name";
    EXPECT_TRUE(IsShown(window->Child("GUI_LEVEL")));

    const CLuaValue calls = m_client.Eval("RankCalls");
    ASSERT_EQ(calls.GetTable().size(), 1u);
    // The parameters are the list type, the number of entries, the validity in seconds and the
    // entries themselves. Lua counts from 1, so the first index picks the only call.
    EXPECT_EQ(calls[1][1], CLuaValue(1));
    EXPECT_EQ(calls[1][2], CLuaValue(4));
    EXPECT_EQ(calls[1][3], CLuaValue(60));
    EXPECT_EQ(calls[1][4][1], LuaList(1, "Ann", 1, 1, 9, "", "", ""));
    EXPECT_EQ(calls[1][4][4][2], CLuaValue("Ann")) << "value descending";

    // The window shows type 1, so it keeps its four rows, while the store holds the new list under
    // type 3.
    Answer(3, 60, {{"Dee", 2}});
    EXPECT_EQ(list->GetStrNum(), 4) << "another type leaves the window";
    const Proto::TOPLIST_INFO* stored = nullptr;
    EXPECT_EQ(Store().GetRank(3, stored), 1);
}

TEST_F(RankStore, AChosenRowIsMarkedAcrossAllItsColumns)
{
    Answer(0, 60, {{"Bo", 3}, {"Cy", 2}});
    auto* window = GUIFormManager::GetInstance()->Get<RankWnd>();
    ASSERT_NE(window, nullptr);
    auto* list = window->Child<RDWnd2DListBoxCL>("RANK_LIST");
    ASSERT_NE(list, nullptr);
    list->SetCurSel(1, 1);  // the name of the second row
    m_client.Wait(500);     // for the pictures to load
    // The mark is found by its size alone: the widest child of the list must span the full line. A
    // mark over just the name cell would stay narrower.
    float widest = 0;
    for (const auto& part : list->GetNode()->GetChildren())
        widest = std::max(widest, part->GetContentSize().width);
    EXPECT_GE(widest, static_cast<float>(list->GetLineWidth())) << "a mark as wide as the row, not its name cell";
}

TEST_F(RankStore, TheAccordionOpensOneGroupAtATime)
{
    Answer(0, 60, {{"Bo", 3}});
    auto* window = GUIFormManager::GetInstance()->Get<RankWnd>();
    ASSERT_NE(window, nullptr);
    m_client.Step(2);
    const auto shown = [&](const char* name) { return window->Child(name)->GetVisibleM(); };
    EXPECT_TRUE(shown("BTN_LEVEL_TAO"));
    // The level group is open because the answer had type 0. Pressing an open group folds it, and
    // pressing it again unfolds it.
    window->ButtonExpand("BTN_LEVEL");
    EXPECT_FALSE(shown("BTN_LEVEL_TOTAL")) << "folded";
    window->ButtonExpand("BTN_LEVEL");
    EXPECT_TRUE(shown("BTN_LEVEL_TOTAL"));
    // Opening another group folds the level group without a press of its own.
    window->ButtonExpand("BTN_BEAUTY");
    EXPECT_FALSE(shown("BTN_LEVEL_TOTAL"));
    EXPECT_TRUE(shown("BTN_BEAUTY_FEMALE"));
    EXPECT_EQ(window->GetExpandedGroup(), 1);
    const RDWnd2DBaseCL* group = window->Child("BTN_BEAUTY");
    const RDWnd2DBaseCL* first = window->Child("BTN_BEAUTY_TOTAL");
    // The entries of an open group stand below its button and are indented to the right.
    EXPECT_GT(first->GetPosM().y, group->GetPosM().y);
    EXPECT_GT(first->GetPosM().x, group->GetPosM().x);
}

TEST_F(RankStore, TheRowMenuCopiesOrAsksAboutTheSelectedPlayerAndGoesWithTheWindow)
{
    // Bo has a guild and Cy has none, which the copy command needs for its two outcomes.
    Answer(0, 60, {{"Bo", 3, "Oak"}, {"Cy", 2}});
    auto* window = GUIFormManager::GetInstance()->Get<RankWnd>();
    ASSERT_NE(window, nullptr);
    m_client.Step(2);
    auto* list = window->Child<RDWnd2DListBoxCL>("RANK_LIST");
    RDUIManagerCL& ui = *RDGetUIManager();
    EventDataD click(list);
    list->RaiseEventM(WndEvent::RButtonClick, click);
    EXPECT_EQ(ui.GetPopupMenu(), nullptr) << "no row is selected";

    // Row 1 is the second one, Cy. The menu opens only now that a row is selected.
    list->SetCurSel(1, 0);
    list->RaiseEventM(WndEvent::RButtonClick, click);
    auto* menu = dynamic_cast<RankWndMenu*>(ui.GetPopupMenu());
    ASSERT_NE(menu, nullptr);
    m_client.Server().ClearReceived();
    // Item 2 asks the server about the player, and item 1, used further down, copies the guild.
    EventDataD item(menu, 2);
    menu->RaiseEventM(WndEvent::MenuItemClick, item);
    m_client.Wait(200);
    const auto* query = m_client.Server().LastReceived<Proto::PlayerQuery>();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->playerName.View(), "Cy");

    // Copying the guild of a player without one reports no copy; with one, it names the guild.
    const auto lastLine = [] {
        const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
        return records.empty() ? std::string() : std::string(records.back().text);
    };
    // A known line goes in first, so that a copy which reports nothing can be told by this line
    // still being the last.
    CChatDataMgr::GetInstance()->AddSystemInfo("-", 0, 0);
    EventDataD guild(menu, 1);
    menu->RaiseEventM(WndEvent::MenuItemClick, guild);
    EXPECT_EQ(lastLine(), "-");
    // The menu was opened on Cy, but the command reads the selection when it is clicked, so it now
    // copies Bo's guild.
    list->SetCurSel(0, 0);
    menu->RaiseEventM(WndEvent::MenuItemClick, guild);
    EXPECT_EQ(lastLine(), "Family name copied: Oak");

    // The plain pointer would dangle once the menu is gone. The handle can still be asked and then
    // gives null.
    const WndHandle<RankWndMenu> held(menu);
    menu->ShowPopupMenu(true);
    GUIFormManager::GetInstance()->Close<RankWnd>();
    m_client.Step(2);
    EXPECT_EQ(ui.GetPopupMenu(), nullptr);
    EXPECT_EQ(held.GetLive(), nullptr) << "the menu is closed with its window";
}

}  // namespace
