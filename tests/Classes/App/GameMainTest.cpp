/*
 * Runs a whole client through TestClient and checks what the game does from frame to frame: how
 * its tick advances, how long a frame lasts, where touches and keys go, when the server link is
 * fed or closed, and when scripts are reloaded. Time passes only as the tests move it, by
 * advancing the engine clock or by stepping and waiting on the client. Much of the state sits in
 * singletons such as GameStatus and the UI manager, so the order of the calls inside a test
 * matters.
 */
#include "Classes/App/GameMain.h"

#include "Classes/App/CHotKeyHandle.h"
#include "Classes/App/GameStatus.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Network/Protocol/MessageIds.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/MainLoop.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <cmath>
#include <gtest/gtest.h>

using Engine::Input;

namespace {

class GameMainTest : public testing::Test {
protected:
    /// A panel at (100, 100) that counts its presses and is on top of whatever the client shows.
    void AddPanel()
    {
        RDGetWndDeskTop()->CloseAllChildM();
        auto* panel = new RDWnd2DBaseCL("Panel", RDGetWndDeskTop());
        panel->AttachNode();
        panel->SetPosM(100, 100);
        panel->SetSizeM(200, 200);
        panel->SetOnLButtonDown([this](auto&&...) { ++m_presses; });
        m_client.Step(2);
    }

    // Runs exactly one frame after moving the clock, so the result is the tick which that single
    // frame set.
    uint32_t TickAfter(int milliseconds)
    {
        Engine::Clock::Advance(milliseconds);
        Engine::MainLoop::Get().RunFrame();
        return RDGetTickCount();
    }

    int FrameInterval() const
    {
        // The interval is a fraction of a second; rounding keeps a value just under 17 ms from
        // being cut to 16.
        return static_cast<int>(std::lround(Engine::MainLoop::Get().GetFrameInterval() * 1000));
    }

    TestClient m_client;
    int m_presses = 0;
};

TEST_F(GameMainTest, TheTickStepsEvenlyUntilItDriftsFromTheClock)
{
    // A jump of a whole second is far more than one step, so the tick is set to the clock and both
    // start equal.
    const uint32_t start = TickAfter(1000);
    EXPECT_EQ(start, SystemUtil::getTime());
    // The tick moves by 17 although the clock moved by 35, which leaves it 18 behind. After 17
    // more it is at 34 against 52, still 18 behind. At 70 another step would give 51, a lag of 19,
    // so the tick jumps to the clock instead.
    EXPECT_EQ(TickAfter(35), start + 17);
    EXPECT_EQ(TickAfter(17), start + 34);
    EXPECT_EQ(TickAfter(18), start + 70);
}

TEST_F(GameMainTest, RunsAtHalfTheRateUnlessSomethingMovesInTheGame)
{
    EXPECT_EQ(FrameInterval(), 34);
    m_client.LogIn();
    GameStatus::GetInstance()->m_inGame = true;
    // The touch is held across the step, since the full rate is expected while it lasts. The
    // return to 34 ms may take several frames, hence the wait further down.
    Input::Get().BeginTouch({-1, -1});
    m_client.Step();
    EXPECT_EQ(FrameInterval(), 17);
    Input::Get().EndTouch({-1, -1});
    EXPECT_TRUE(m_client.WaitUntil([&] { return FrameInterval() == 34; }));
}

TEST_F(GameMainTest, TracksOneTouchAndCanRefuseAll)
{
    AddPanel();
    // Finger 0 goes down outside the panel, which covers 100 to 300 on both axes. Finger 1 then
    // taps inside it, but counts for nothing while finger 0 is still held.
    Input::Get().BeginTouch({500, 500}, 0);
    Input::Get().BeginTouch({150, 150}, 1);
    Input::Get().EndTouch({150, 150}, 1);
    Input::Get().EndTouch({500, 500}, 0);
    EXPECT_EQ(m_presses, 0);

    m_client.Tap("Panel");
    EXPECT_EQ(m_presses, 1);

    GameMain::GetInstance()->SetCanTouch(false);
    // The frame count has to rise during the refused tap; otherwise a stalled game would also
    // explain the missing press.
    const int frames = RDGetFrameCount();
    m_client.Tap("Panel");
    EXPECT_EQ(m_presses, 1);
    EXPECT_GT(RDGetFrameCount(), frames);
}

TEST_F(GameMainTest, TheKeyboardServesTheEditThatWasTapped)
{
    RDGetWndDeskTop()->CloseAllChildM();
    auto* edit = new RDWnd2DEditCL("Edit", RDGetWndDeskTop(), 0, 0, 200, 40);
    edit->AttachNode();
    m_client.Step(2);

    m_client.Tap("Edit");
    m_client.Type("abc");
    m_client.Press(Engine::Key::Backspace);
    EXPECT_EQ(edit->GetTextM(), "ab");

    // The point lies outside the 200 by 40 edit, so the tap takes the keyboard away from it.
    m_client.Tap({500, 500});
    EXPECT_FALSE(GameGUIDataBridge::GetInstance()->isShowIME());
}

TEST_F(GameMainTest, AnEditThatADialogGivesTheCaretTakesKeysBeforeAnyTap)
{
    RDGetWndDeskTop()->CloseAllChildM();
    auto* edit = new RDWnd2DEditCL("Edit", RDGetWndDeskTop(), 0, 0, 200, 40);
    edit->AttachNode();
    RDGetUIManager()->SetActiveWndM(edit);
    m_client.Step(2);
    ASSERT_TRUE(edit->IsShowCursor());
    m_client.Type("12");
    EXPECT_EQ(edit->GetTextM(), "12");

    edit->SetCanEdit(false);
    // The caret is taken away and the keyboard dismissed first, so that the check after the next
    // activation sees what the read-only edit itself causes.
    RDGetUIManager()->SetActiveWndM(nullptr);
    m_client.Tap({500, 500});
    RDGetUIManager()->SetActiveWndM(edit);
    EXPECT_FALSE(GameGUIDataBridge::GetInstance()->isShowIME()) << "a read-only field takes no keys";
}

TEST_F(GameMainTest, KeepsTheLinkAliveAndHangsUpWhenLeavingIsNotAnswered)
{
    m_client.LogIn();
    GameStatus::GetInstance()->m_inGame = true;
    PracticeServer& server = m_client.Server();
    // Forgets what the login sent, so that only messages from the wait are counted. Two to four in
    // 9.5 seconds fit an interval of about three seconds.
    server.ClearReceived();
    m_client.Wait(9500);
    EXPECT_NEAR(server.CountReceived<Proto::ClientKeepAlive>(), 3, 1);

    GameStatus::GetInstance()->m_quitting = true;
    // The wait for an answer is measured from this tick. The link still stands after 4.9 seconds
    // and is gone after 5.3.
    GameStatus::GetInstance()->m_quitTick = RDGetTickCount();
    m_client.Wait(4900);
    EXPECT_EQ(server.GetLinks().size(), 1u);
    m_client.Wait(400);
    EXPECT_TRUE(server.GetLinks().empty());
}

TEST_F(GameMainTest, ReloadsTheScriptsInTheNextFrame)
{
    // A global set by hand exists only in the current script state. It survives the reload call,
    // which merely asks for the reload, and is gone a frame later, while OnGameLuaEvent shows that
    // the scripts were loaded again.
    m_client.Eval("Marker = 1");
    CHotKeyHandle::HkcbhReloadLuaFilesMethod();
    EXPECT_EQ(m_client.Eval("Marker").GetInt(), 1);
    m_client.Step();
    EXPECT_TRUE(m_client.Eval("Marker").IsNil());
    EXPECT_TRUE(m_client.Eval("OnGameLuaEvent ~= nil").GetBool());
}

}  // namespace
