/*
 * Tests the queue of guides through the Lua functions that content scripts call. Guides are added
 * by number and one shows at a time; closing it brings up the next that has a usable place.
 * ListenForGuides supplies the places and appends each shown number to the Lua global Shown, so a
 * test reads the order as one string. It has to run after the world is entered, and again after a
 * restart.
 */
#include "Classes/Windows/Hud/GuideDlg.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GuideHelp.h"
#include "Classes/World/GameSence.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

class Guides : public testing::Test {
protected:
    void SetUp() override
    {
        // The content's own guides for a new player would start a second after the world shows, and take the
        // queue from these.
        m_client.Eval("LuaGlobal.NewPlayerGuides = false");
        m_client.EnterWorld();
        ListenForGuides();
    }
    // Guides are held behind GuideDlg's static functions, so any still showing or waiting are
    // dropped before the next test.
    void TearDown() override { GuideDlg::DelAllGuideDlg(); }

    /// Guides by number: 3 has no window, 4 a window that is not there, 5 a malformed place; the rest go on the
    /// desktop.
    void ListenForGuides()
    {
        m_client.Eval(R"(
            local info = { [3] = "", [4] = "Guide|Nowhere", [5] = "a|b|c", [7] = " Guide | GameMainInterface " }
            function GetGuideInfo(id) return info[id] or "Guide" end
            Shown = ""
            GameEvent.On("GuideShown", "Test", function(id)
                Shown = Shown .. id
                UI:Lua_GuideGet()
                Widgets.Wrap(Temporary):Label { "Words", text = "Here", w = 80 }
            end))");
    }

    TestClient m_client;
};

TEST_F(Guides, TakeTurnsAndThoseWithoutAPlaceAreSkipped)
{
    // Guide 2 shows at once and 6 leaves the queue while waiting. Closing 2 passes over 3, 4 and 5
    // and stops at 7, hence "27", with 8 and 9 still waiting.
    m_client.Eval("for id = 2, 9 do UI:Lua_GuideAdd(id) end UI:Lua_GuideCloseById(6) UI:Lua_GuideClose()");
    EXPECT_EQ(m_client.Eval("Shown"), CLuaValue("27"));
    EXPECT_EQ(m_client.Eval("UI:Lua_GuideGetId() and LuaRet"), CLuaValue(7));
    EXPECT_EQ(GuideDlg::GetCurrent()->GetParentM()->GetIDM(), "GameMainInterface");
    // Lua evaluates from left to right, so Temporary is read after the failed search for 'None'
    // and must still hold the id found for 'Words'.
    EXPECT_EQ(m_client.Eval("UI:Lua_GuideGetWindow('Words') and not UI:Lua_GuideGetWindow('None') and Temporary"),
              CLuaValue(GuideDlg::GetCurrent()->FindChildM("Words")->GetGUIID()));

    // This also empties the queue: 8 and 9 never appear in the final "2710".
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    EXPECT_TRUE(m_client.Eval("UI:Lua_GuideClose() and not UI:Lua_GuideBindGrid(1, 1)").GetBool());
    m_client.Eval("UI:Lua_GuideAdd(10) MonsterDeadGUID = '77'");
    GuideHelp::OnMonsterDeadBodyRemove(76);
    EXPECT_TRUE(GuideDlg::GetCurrent());
    GuideHelp::OnMonsterDeadBodyRemove(77);
    EXPECT_FALSE(GuideDlg::GetCurrent());
    EXPECT_EQ(m_client.Eval("Shown .. MonsterDeadGUID"), CLuaValue("2710"));
}

TEST_F(Guides, ThoseWaitingWhenTheGameEndsAreGoneFromTheNextGame)
{
    m_client.Eval("UI:Lua_GuideAdd(8) UI:Lua_GuideAdd(9)");
    ASSERT_EQ(m_client.Eval("Shown"), CLuaValue("8"));
    m_client.Restart();
    m_client.EnterWorld();
    ListenForGuides();
    // Had 9 survived the restart, it would show before or after 2 and appear in the string.
    m_client.Eval("UI:Lua_GuideAdd(2) UI:Lua_GuideClose()");
    EXPECT_EQ(m_client.Eval("Shown"), CLuaValue("2"));
    EXPECT_FALSE(GuideDlg::GetCurrent());
}

TEST_F(Guides, FollowACellAndKeepTheirPlaceAmongTheWindows)
{
    m_client.Eval("UI:Lua_GuideAdd(1) UI:Lua_GuideBindGrid(12, 10) Widgets.Screen():Group { 'Later' }");
    m_client.Wait(200);
    const GuideDlg& guide = *GuideDlg::GetCurrent();
    const RDPoint before = guide.GetPosM();
    const Engine::Vec2 player = GameSence::GetInstance()->GetSelfRole()->GetCurPos();
    // Cells are 64 wide, so column 12 starts at 768; the view is centred on the player.
    EXPECT_EQ(before.x, 12 * 64 + guide.GetParentM()->GetSizeM().width / 2 - player.x);
    EXPECT_EQ(guide.GetParentM()->GetChildLstM().back(), &guide);
    EXPECT_TRUE(FindText("Here"));

    m_client.Eval("UI:Lua_GuideBindGrid(13, 10) UI:Lua_GuideSetBindOffset(1, -5) UI:Lua_GuideSetZOrder(1)");
    m_client.Wait(200);
    // One column further adds 64 and the offset 1, making 65. The row is unchanged, so only the
    // offset of -5 moves it vertically.
    EXPECT_EQ(guide.GetPosM(), (before + RDPoint{65, -5}));
    EXPECT_EQ(guide.GetParentM()->GetChildLstM().front(), &guide);
}

}  // namespace
