/*
 * Drives the GUI manager with simulated touches, right clicks, keys and clock ticks, and checks
 * which window hears of them and in what order. A test builds a small tree of panels, has an event
 * log watch them, sends input through the fixture, and compares the log's text, in which an entry
 * is a window's name and an event's number, such as "panel:1001". Reading the log empties it, so
 * an expectation covers what happened since the last reading. Time passes through frames of a
 * chosen length, on which the tests of guarded places and second clicks depend. The last test
 * replaces fixed expectations with random input and counts the windows left.
 */
#include "Foundation/Core/TickCount.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/StrayPresses.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>
#include <random>
#include <vector>

using testing::ElementsAre;
using enum WndEvent;

namespace {

// Opaque red in alpha, red, green, blue order. The caret is painted in it so that one pixel tells
// whether it is drawn.
constexpr uint32_t kRed = 0xFFFF0000;

// Adds an event log to the GUI fixture. Of the numbers that the log writes, 1001 is the left
// press, 1003 the click and 1002 the release, and a tap yields them in that order: the click comes
// before the release.
class RoutingTest : public testing::Test, public GuiFixture {
protected:
    /// A window whose presses, releases and clicks are logged.
    RDWnd2DBaseCL* Watched(const std::string& name, RDPoint at, RDSize size, RDWndBaseCL* parent = nullptr,
                           uint32_t flags = 0)
    {
        auto* window = MakePanel(name, at, size, parent, flags);
        // The log takes the handler of these three events on the window. A test that later sets
        // its own handler for one of them replaces the log's, and that event then vanishes from
        // the text.
        log.Watch(window, {LButtonDown, LButtonUp, LButtonClick});
        // Tests tap right after calling this. Where they make a tappable window with MakePanel
        // instead, they update first.
        Update();
        return window;
    }

    /// Opens a dialog at the corner whose button, from 10 to 40, closes it, and clicks that at (20, 20). What was
    /// heard.
    std::string ClickTheButtonThatClosesADialog()
    {
        auto* dialog = Watched("dialog", {0, 0}, {100, 100});
        auto* accept = Watched("accept", {10, 10}, {30, 30}, dialog);
        // Replaces the log's handler for the release, so what this returns is "accept:1001
        // accept:1003" without a 1002. Callers compare against that text first, to be sure that
        // the dialog really closed by the click.
        accept->SetEventM(LButtonUp, [dialog](EventDataD&) { dialog->CloseM(); });
        Update();
        // Drops whatever was logged while the dialog was being built.
        log.Take();
        TouchDown({20, 20});
        TouchUp({20, 20});
        return log.Take();
    }

    /// A click that moves a little on its way, `gapMs` after the last.
    void QuickClick(RDPoint at, int gapMs)
    {
        // The gap runs from the previous release to this press, in a single frame.
        Frame(1, gapMs);
        TouchDown(at);
        TouchMove(at);
        TouchUp(at);
    }

    // Take returns the text and empties it, while Last still gives the latest event after a Take;
    // several tests read them in that order.
    EventLog log;
};

// Two children share the same place, and the one made later lies on top. The test follows a tap on
// both, then hides the upper one to see the lower take over.
TEST_F(RoutingTest, ATapGoesToTheTopmostChildInOrder)
{
    auto* panel = Watched("panel", {100, 100}, {200, 200});
    Watched("under", {10, 10}, {50, 50}, panel);
    auto* over = Watched("over", {10, 10}, {50, 50}, panel);
    // Adds three events to those already watched: 1011 for the pointer coming in, 1012 for its
    // leaving and 1016 for a change of activity.
    log.Watch(over, {MouseIn, MouseOut, Active});

    EXPECT_EQ(TouchDown({120, 130}), kMsgConsumed);
    EXPECT_EQ(TouchUp({120, 130}), kMsgConsumed);
    // The pointer's entry and the activation both come before the press itself.
    EXPECT_EQ(log.Take(), "over:1011 over:1016 over:1001 over:1003 over:1002");
    // Events carry positions relative to the window that hears them: 120 - 100 - 10 = 10 and 130 -
    // 100 - 10 = 20.
    EXPECT_EQ((RDPoint{log.Last().m_nX, log.Last().m_nY}), (RDPoint{10, 20}));

    // The panel ends at 300, so this point hits nothing. The touch is reported as passed, which
    // leaves it to whatever lies behind the GUI.
    EXPECT_EQ(TouchDown({900, 600}), kMsgPassed);
    over->SetVisibleM(false);
    Tap({120, 130});
    // Event 1016 is heard a second time by the window that stops being active, so it marks a
    // change and not a gain.
    EXPECT_EQ(log.Take(), "over:1012 over:1016 under:1001 under:1003 under:1002");
}

// The order of the window list and the order of drawing can differ, because a window's node may be
// hung elsewhere than its window. The touch has to follow the drawing.
TEST_F(RoutingTest, ATapGoesToTheWindowDrawnOnTopWhateverTheOrderOfTheList)
{
    // A dialog over the main interface's chat lines, whose node hangs on the desktop's beneath the dialogs.
    const RDSize size{100, 100};
    // Made first, the dialog stands before the hud in the list; its node's order of 2 is what
    // lifts it over the hud.
    auto* dialog = Watched("dialog", {}, size);
    dialog->GetNode()->SetZOrder(2);
    // The hud has no area of its own. It serves as the holder of the two windows below.
    auto* hud = Watched("hud", {}, {});
    auto* lines = Watched("lines", {}, size, hud);
    // Moves the node alone: in the window tree, the lines remain a child of the hud. Drawing order
    // and tree order now disagree, which is the situation under test.
    Desktop()->GetNode()->AddChild(lines->GetNode(), 0);
    Watched("overlay", {50, 50}, {10, 10}, hud);
    Update();

    Tap({20, 20});
    EXPECT_EQ(log.Take(), "dialog:1001 dialog:1003 dialog:1002") << "the list offers the later hud first";
    dialog->SetVisibleM(false);
    Tap({20, 20});
    EXPECT_EQ(log.Take(), "lines:1001 lines:1003 lines:1002") << "offered once, from the desktop";
    Tap({55, 55});
    EXPECT_EQ(log.Take(), "overlay:1001 overlay:1003 overlay:1002") << "the hud's own node lies over the lines";
    dialog->SetVisibleM(true);

    // A tapped panel that comes to the top of the list is drawn there too.
    Watched("lower", {200, 0}, size, nullptr, kWndTopOnActivate);
    // The two overlap from x = 250 to 300. The tap at 210 hits the lower one alone and raises it;
    // the tap at 260 lies in both and must reach the one raised.
    Watched("upper", {250, 0}, size);
    Tap({210, 10});
    Update();
    log.Take();
    Tap({260, 10});
    EXPECT_EQ(log.Take(), "lower:1001 lower:1003 lower:1002");
}

// CloseM leaves the window in place until the next update. Touches that come in between must treat
// it as gone, even if it held a privilege that puts it before other windows.
TEST_F(RoutingTest, AClosedWindowSwallowsNoTapWhileItAwaitsItsDeletion)
{
    // Each entry gives the cover, or the child inside it, a different claim to be asked early; the
    // first gives none and serves as the plain case. The child matters because it is not closed
    // itself: it goes with its parent.
    const std::function<void(RDWnd2DBaseCL*)> privileges[] = {
        [](RDWnd2DBaseCL*) {},
        [&](RDWnd2DBaseCL* cover) { Manager().PushPopUpDialogM(cover); },
        [&](RDWnd2DBaseCL* cover) { Manager().PushPopUpDialogM(cover->FindChildM("inner")); },
        [&](RDWnd2DBaseCL* cover) { Manager().SetPopupMenu(cover, false); },
        [&](RDWnd2DBaseCL* cover) { Manager().SetHighPriorityUIName(cover->GetIDM()); },
    };
    Watched("under", {100, 100}, {50, 50});
    for (const auto& privilege : privileges) {
        auto* cover = Watched("cover", {0, 0}, {300, 300});
        Watched("inner", {0, 0}, {300, 300}, cover);
        privilege(cover);
        cover->CloseM();
        // Sent without an update after the close, so that the cover still awaits its deletion as
        // the touch is routed.
        TouchDown({120, 120});
        TouchUp({120, 120});
        // The pointer difference is the index of the privilege, printed when the expectation
        // fails.
        EXPECT_EQ(log.Take(), "under:1001 under:1003 under:1002") << &privilege - privileges;
        // Completes the deletion, so that the next round starts without the old cover.
        Update();
    }
}

// A pressed window keeps hearing of its touch wherever that goes, until the same touch is
// released. A click needs the release to fall on the window too.
TEST_F(RoutingTest, APressCapturesItsTouchUntilTheRelease)
{
    auto* left = Watched("left", {100, 100}, {50, 50});
    auto* right = Watched("right", {200, 100}, {50, 50});
    log.Watch(left, {MouseMove});
    TouchDown({110, 110});
    EXPECT_EQ(TouchMove({3, 110}), kMsgConsumed);
    // The move to x = 3 reaches the window as x = 10 on the screen, so it hears 10 - 100 = -90.
    EXPECT_EQ(log.Last().m_nX, 10 - 100);
    // Touch 1 is not the one that pressed. Its release, though right on the window, must not end
    // the capture of touch 0, and the log shows no event for it.
    TouchUp({110, 110}, 1);
    TouchUp({210, 110});
    // The release at 210 is outside, so the left window hears 1002 without a 1003. The right
    // window, under the release, hears nothing.
    EXPECT_EQ(log.Take(), "left:1001 left:1009 left:1002");

    // With this set, a window also hears the click and the release of a touch that was pressed on
    // another. The first window still gets its own release before that.
    right->SetDragItemIn(true);
    Drag({110, 110}, {210, 110}, 0);
    EXPECT_EQ(log.Take(), "left:1001 left:1002 right:1003 right:1002");
}

// Right button events are 1005 for the press, 1007 for the click and 1006 for the release. Unlike
// the left button, they capture nothing.
TEST_F(RoutingTest, TheRightButtonGoesToTheWindowUnderThePointerAndIsNoTap)
{
    auto* panel = Watched("panel", {100, 100}, {200, 200});
    auto* inner = Watched("inner", {10, 10}, {50, 50}, panel);
    for (RDWnd2DBaseCL* window : {panel, inner})
        log.Watch(window, {RButtonDown, RButtonUp, RButtonClick});

    EXPECT_EQ(RightDown({120, 130}), kMsgConsumed);
    EXPECT_EQ(RightUp({120, 130}), kMsgConsumed);
    EXPECT_EQ(log.Take(), "inner:1005 inner:1007 inner:1006");
    EXPECT_EQ((RDPoint{log.Last().m_nX, log.Last().m_nY}), (RDPoint{10, 20}));
    EXPECT_EQ(Manager().GetActiveWndM(), nullptr) << "the right button activates nothing";

    // The release goes where the pointer is; a window that was pressed keeps no claim on it.
    RightDown({120, 130});
    // The point lies in the panel, which spans 100 to 300, but outside the inner window, which
    // spans 110 to 160. The panel hears a click although the press was not on it.
    RightUp({250, 250});
    EXPECT_EQ(log.Take(), "inner:1005 panel:1007 panel:1006");
    EXPECT_EQ(RightUp({900, 600}), kMsgPassed);
    EXPECT_EQ(log.Take(), "");
}

// A pointer beyond the edge is held to the desktop's bounds, and what is placed by the pointer
// relies on that.
TEST_F(RoutingTest, ThePointerPositionStaysOnTheDesktop)
{
    TouchMove({-5, 9000});
    EXPECT_EQ(Manager().GetMousePos(), (RDPoint{0, 720}));
    auto* menu = MakePanel("menu", {}, {100, 200});
    Manager().SetPopupMenu(menu, true);
    // Placed at the pointer, the menu would reach down to 920 on a desktop that is 720 high. It
    // goes above the pointer instead, a pixel further up and left: 0 - 1 = -1 and 720 - 200 - 1 =
    // 519.
    EXPECT_EQ(menu->GetPosM(), (RDPoint{-1, 519}));
}

// A shown modal dialog consumes touches beside it as well, so neither the windows beneath nor what
// lies behind the GUI gets them.
TEST_F(RoutingTest, AVisibleModalDialogSwallowsEveryTouch)
{
    Watched("panel", {0, 0}, {100, 100});
    auto* dialog = Watched("dialog", {500, 300}, {100, 100});
    Manager().PushPopUpDialogM(dialog);
    // The panel is right under this point, yet the log read below holds the dialog's tap alone.
    EXPECT_EQ(TouchDown({50, 50}), kMsgConsumed);
    EXPECT_EQ(TouchUp({900, 50}), kMsgConsumed);
    Tap(dialog);
    EXPECT_EQ(log.Take(), "dialog:1001 dialog:1003 dialog:1002");

    // The dialog is still in the manager's list of modal dialogs. Being hidden is enough to let
    // touches through again.
    dialog->SetVisibleM(false);
    TouchDown({50, 50});
    EXPECT_EQ(log.Take(), "panel:1001");
}

// The search for a drop target starts at the window under the point and climbs through its parents
// to the nearest that takes drops, leaving out the window that the drag came from.
TEST_F(RoutingTest, ADropGoesToTheWindowUnderItOrItsNearestHolderThatTakesDrops)
{
    auto* target = MakePanel("target", {100, 100}, {100, 100});
    auto* inner = MakePanel("inner", {10, 10}, {20, 20}, target);
    target->SetTakesDrops(true);
    MakePanel("plain", {300, 100}, {100, 100});
    auto* source = MakePanel("source", {500, 100}, {100, 100});
    // The source takes drops as well. So the null expected at (550, 150) can come from nothing but
    // its being the source.
    source->SetTakesDrops(true);
    Update();
    const struct {
        RDPoint at;
        // The point (115, 115) lies in the inner window, which spans 110 to 130 and takes no drops
        // itself, so its parent is found.
        RDWndBaseCL* found;
    } cases[] = {
        {{150, 150}, target}, {{115, 115}, target}, {{350, 150}, nullptr}, {{550, 150}, nullptr}, {{900, 600}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(Manager().FindDropTargetAt(c.at, source), c.found);
    }

    // A shown modal dialog takes every press, so a drop anywhere goes to it, or to what holds it.
    Manager().PushPopUpDialogM(inner);
    EXPECT_EQ(Manager().FindDropTargetAt({350, 150}, source), target);
    EXPECT_EQ(Manager().FindDropTargetAt({350, 150}, target), nullptr) << "dragged out of the dialog's own window";
    target->CloseM();
    EXPECT_EQ(Manager().FindDropTargetAt({150, 150}, source), nullptr) << "closed, it awaits its deletion";
}

// Checks the manager's references against a window that is named to it in the midst of its own
// deletion. A pointer kept from that moment would dangle as soon as the deletion ends.
TEST_F(RoutingTest, AWindowNamedAsADialogOrCaptureWhileItIsDeletedIsNoneOnceGone)
{
    Watched("under", {0, 0}, {100, 100});
    auto* doomed = MakePanel("doomed", {0, 0}, {100, 100});
    auto* part = MakePanel("part", {0, 0}, {10, 10}, doomed);
    Update();
    // A child hears of its own deletion after the manager has let go of its parent, and names the parent once more.
    part->SetEventM(Destroy, [&](EventDataD&) {
        Manager().PushPopUpDialogM(doomed);
        Manager().CaptureTouch(0, doomed);
    });
    // Deletes within this call, unlike CloseM: the expectations follow with no update between, and
    // the child's handler has already run by then.
    RDWndBaseCL::SafeDelete(doomed);
    EXPECT_EQ(Manager().GetCurPopUpDialogM(), nullptr);
    EXPECT_TRUE(Manager().GetPopUpDialogListM().empty());
    // Asked by name, as the pointer must not be used any more.
    EXPECT_FALSE(Manager().IsTouchCapturedBy("doomed"));
    Tap({50, 50});
    // The doomed window covered exactly this place, so a leftover capture or modal entry would
    // keep the tap from the window beneath.
    EXPECT_EQ(log.Take(), "under:1001 under:1003 under:1002");
}

// The tip is sought among visible elements under the finger, from the innermost outwards,
// including those that let touches through. The bridge records the names of the elements whose
// tips are asked for.
TEST_F(RoutingTest, ATapAsksForTheTipOfTheInnermostElementUnderItThatHasOne)
{
    auto* panel = Watched("panel", {100, 100}, {300, 200});
    // Even an empty list as tip info counts as having a tip, as the case at (220, 130) expects.
    panel->SetTipInfo("[]");
    auto* badge = Watched("badge", {10, 10}, {40, 40}, panel);
    badge->SetTipFunction("tipLayoutFunctionBadge");
    badge->SetCanRevMsg(false);  // a picture, which lets the touch through to the panel
    // Spans 200 to 240 across and has no tip, so a tap at (220, 130) falls back to the panel that
    // holds it.
    Watched("plain", {100, 10}, {40, 40}, panel);
    auto* cover = Watched("cover", {400, 400}, {100, 100});
    auto* hidden = Watched("hidden", {10, 10}, {40, 40}, cover);
    hidden->SetTipInfo("[]");
    hidden->SetVisibleM(false);
    Update();

    const struct {
        RDPoint from, to;
        const char* owner;  // empty: none
    } cases[] = {
        {{130, 130}, {130, 130}, "badge"},  // a picture lets the touch through
        {{130, 130}, {145, 140}, "badge"},  // a finger trembles
        {{130, 130}, {200, 130}, ""},       // a swipe
        {{220, 130}, {220, 130}, "panel"},  // the plain element has none of its own
        {{420, 420}, {420, 420}, ""},       // a hidden element has none
    };
    // The tremble moves 15 across and 10 down and still counts as a tap; the swipe moves 70 and
    // does not. The second argument of Drag is where the finger lets go, the third how many moves
    // it makes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.x);
        Drag(c.from, c.to, 2);
        EXPECT_EQ(Bridge().tipOwners, c.owner[0] ? std::vector<std::string>{c.owner} : std::vector<std::string>{});
        // The bridge keeps adding to this list, so a case has to leave it empty for the next.
        Bridge().tipOwners.clear();
    }

    // Under a window that takes the touch, or a modal dialog, nothing shows.
    auto* over = Watched("over", {100, 100}, {60, 60});
    Tap({130, 130});
    over->SetVisibleM(false);
    auto* dialog = Watched("dialog", {600, 300}, {100, 100});
    Manager().PushPopUpDialogM(dialog);
    Tap({130, 130});
    EXPECT_TRUE(Bridge().tipOwners.empty());
}

// All the windows here share one place, and the window named top, made last, lies over the others.
// The taps show the order of precedence: the web view, the window named as high priority, the
// window that the chat opened, then the chat.
TEST_F(RoutingTest, SomeWindowsAreAskedBeforeThoseAboveThem)
{
    const RDSize size{100, 100};
    auto* chat = Watched("ChatWindow", {}, size, MakePanel("GameMainInterface", {}, {}));
    Manager().SetTouchFirstWndPath("GameMainInterface\\ChatWindow");
    // A window that a link of the chat opens, as the other player's equipment, stands over the chat.
    RDWnd2DBaseCL* equipment = nullptr;
    chat->SetEventM(LButtonUp, [&](EventDataD&) {
        equipment = Watched("equipment", {}, size);
        // Announced while the chat is still serving the tap. That ties the new window to the chat,
        // so it is asked ahead of the chat from then on.
        Manager().OnWindowOpened(equipment);
    });
    Tap({50, 50});
    ASSERT_TRUE(equipment);
    // Keeps further taps on the chat from opening more windows. It also leaves the chat's release
    // without the log's handler, which is why the loop compares just the beginning of the text.
    chat->SetEventM(LButtonUp, nullptr);
    auto* favoured = Watched("favoured", {}, size);
    Bridge().webView = WndHandle<>(Watched("web", {}, size));
    Watched("top", {}, size);
    Manager().SetHighPriorityUIName("favoured");
    log.Take();

    // Hiding the window that answered lets the next in rank answer the next tap. The window named
    // top stays shown throughout and must not come before any of the four.
    for (RDWndBaseCL* expected :
         std::initializer_list<RDWndBaseCL*>{Bridge().webView.Get(), favoured, equipment, chat}) {
        Tap({50, 50});
        EXPECT_THAT(log.Take(), testing::StartsWith(expected->GetIDM() + ":1001"));
        expected->SetVisibleM(false);
    }
}

// When a click closes a window, the player's next click on the same spot was probably meant for it
// and must not hit what was beneath. The guard depends on the time since the last click, on the
// closed window's place and on the distance from the first click.
TEST_F(RoutingTest, QuickClicksAfterTheOneThatClosedAWindowGoNowhere)
{
    // The cases use the constant itself for the far end of the wait: 650 ms still falls within it,
    // 20 ms more than the constant does not.
    constexpr int kSecondClick = StrayPresses::kSecondClickMs;
    // The closing click is at (20, 20) in a dialog that spans 0 to 100. So (150, 20) misses the
    // dialog's place, while (90, 90) is inside it but too far from the first click to be its
    // second.
    const struct {
        const char* what;
        RDPoint at;
        int gap;
        const char* heard;
    } cases[] = {
        {"where the dialog stood, 40 ms later", {20, 20}, 40, ""},
        // Past the 300 ms that a window waits for a second click, as a player's slow double click comes.
        {"where it stood, 400 ms later", {20, 20}, 400, ""},
        // A slow double click, with the stretch that the frames' ticks may add to it.
        {"where it stood, 650 ms later", {20, 20}, 650, ""},
        {"where it stood, once a second click's time is over",
         {20, 20},
         kSecondClick + 20,
         "under:1001 under:1003 under:1002"},
        {"beside where it stood, at once", {150, 20}, 40, "under:1001 under:1003 under:1002"},
        {"where it stood, but far from the first click", {90, 90}, 40, "under:1001 under:1003 under:1002"},
    };
    Watched("under", {0, 0}, {200, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a dialog that closed, the later clicks would prove nothing, so a failure here
        // ends the test.
        ASSERT_EQ(ClickTheButtonThatClosesADialog(), "accept:1001 accept:1003");
        // The gap applies before both clicks. A swallowed click extends the wait, since the second
        // of them comes up to 1300 ms after the closing one and is swallowed as well.
        for (int click = 0; click < 2; ++click)
            QuickClick(c.at, c.gap);
        // A third click comes as soon after the second, and goes where that went.
        const std::string heard = c.heard;
        // Two clicks give the expected text twice, or nothing at all when both are swallowed.
        EXPECT_EQ(log.Take(), heard.empty() ? heard : heard + " " + heard);
        // A pause between cases, so that the next one's clicks are not taken for followers of this
        // one's.
        Frame(1, 1000);
    }
}

// A child that appears in an existing window must not pass for a newly opened window, which would
// be entitled to the click.
TEST_F(RoutingTest, ALineWrittenIntoTheWindowBeneathLetsNoSecondClickThrough)
{
    // Accepting a quest writes a line into the chat box beneath the dialog while the second click is on its way.
    auto* box = Watched("under", {0, 0}, {200, 100});
    ASSERT_EQ(ClickTheButtonThatClosesADialog(), "accept:1001 accept:1003");
    // Covers (20, 20) and is watched too, so the empty log shows that neither the box nor its new
    // line got the click.
    Watched("line", {0, 0}, {200, 30}, box);
    QuickClick({20, 20}, 400);
    EXPECT_EQ(log.Take(), "");
}

// The guard assumes that the player is still double clicking. A tap at another place disproves
// that, so the guard ends even though its time has not run out.
TEST_F(RoutingTest, ATapElsewhereAfterTheClickThatClosedAWindowEndsItsGuard)
{
    Watched("under", {0, 0}, {200, 100});
    ASSERT_EQ(ClickTheButtonThatClosesADialog(), "accept:1001 accept:1003");
    // Quick taps, as a player's or a script's, elsewhere and then where the dialog's button was.
    for (const RDPoint at : {RDPoint{150, 20}, RDPoint{20, 20}})
        QuickClick(at, 40);
    EXPECT_EQ(log.Take(), "under:1001 under:1003 under:1002 under:1001 under:1003 under:1002");
}

// A window that closes without the player's doing leaves a guard over its place, if it asked for
// one and had been on show long enough to be noticed. The table varies one condition after another
// around the case where the press is swallowed.
TEST_F(RoutingTest, PressesWhereAGuardedWindowWentByItselfGoNowhereForAWhile)
{
    constexpr int kGrace = RDUIManagerCL::kGoneWindowGraceMs;
    constexpr int kFirstPress = RDUIManagerCL::kGoneWindowFirstPressMs;
    // Lies below all the windows of this test, so resting the pointer here touches none of them.
    constexpr RDPoint kAway{300, 300};
    constexpr RDPoint kOnIt{20, 20};
    const struct {
        const char* what;
        // Below the grace, the window has merely flashed: the player cannot have aimed at it, and
        // no guard is left.
        int shownMs;
        int gapMs;
        bool byTap;
        bool guards;
        RDPoint pointer;  // where it rests as the window goes
        const char* heard;
    } cases[] = {
        {"where a window that had been on show went, at once", kGrace, 0, false, true, kAway, ""},
        {"there, once the first press's wait is over", kGrace, kFirstPress + 40, false, true, kAway,
         "under:1001 under:1003 under:1002"},
        {"where a window that only flashed went", 0, 0, false, true, kAway, "under:1001 under:1003 under:1002"},
        {"where the player's own tap elsewhere closed it", kGrace, 0, true, true, kAway,
         "under:1001 under:1003 under:1002"},
        {"where a window that does not guard its place went", kGrace, 0, false, false, kAway,
         "under:1001 under:1003 under:1002"},
        {"where it went from under the pointer, a second later", kGrace, kGrace + 500, false, true, kOnIt, ""},
        {"where it went from under the pointer, once the first press's wait is over", kGrace, kFirstPress + 40, false,
         true, kOnIt, "under:1001 under:1003 under:1002"},
    };
    // Reaches to 400, beneath both the dialog and the closer, so that a press which is let through
    // is heard.
    Watched("under", {0, 0}, {400, 100});
    auto* closer = Watched("closer", {300, 0}, {50, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = Watched("dialog", {0, 0}, {100, 100});
        dialog->SetGuardsPlaceWhenGone(c.guards);
        // Set anew for each case, because the handler holds a pointer to that case's dialog.
        closer->SetEventM(LButtonUp, [dialog](EventDataD&) { dialog->CloseM(); });
        Frame(1, c.shownMs);
        if (c.byTap) {
            Tap({310, 10});
        } else {
            // Where the pointer rests at the moment of closing decides how long the place is
            // guarded, so the move has to come before the close.
            TouchMove(c.pointer);
            dialog->CloseM();
        }
        Frame(1, c.gapMs);
        // Discards the tap on the closer and whatever the closing caused; what remains is the
        // press under test.
        log.Take();
        Tap(kOnIt);
        EXPECT_EQ(log.Take(), c.heard);
        Frame(1, 2000);
    }
}

// After the short grace, the guard is spent by a single press: the first is swallowed and a later
// one goes on. A double click counts as one press, and a press elsewhere or a newly opened window
// ends the guard sooner.
TEST_F(RoutingTest, OnlyTheFirstPressWhereAGuardedWindowWentByItselfGoesNowhereLater)
{
    constexpr int kGrace = RDUIManagerCL::kGoneWindowGraceMs;
    constexpr int kUnderPointer = RDUIManagerCL::kGoneUnderPointerGraceMs;
    constexpr RDPoint kAway{300, 300};
    constexpr RDPoint kOnIt{20, 20};
    constexpr const char* kHeard = "under:1001 under:1003 under:1002";
    // A step of a case. The steps run in order and their times add up: presses after 2500 and then
    // 1000 ms come 2.5 and 3.5 seconds after the window went.
    struct Press {
        int afterMs;  // since the last press, or since the window went
        RDPoint at;
        const char* heard;
    };
    // In the double click, the second press comes 400 ms after the first and 2 pixels beside it,
    // so it belongs to the first and is swallowed too. In the case of lasting grace, the pointer
    // was on the window as it went, and presses are swallowed wherever in its place they fall,
    // until that longer grace is over.
    const struct {
        const char* what;
        RDPoint pointer;   // where it rests as the window goes
        int newerAfterMs;  // when a window opens over the place, if one does
        std::vector<Press> presses;
    } cases[] = {
        // The player was reading the window and clicks it, not having seen it go; then he clicks what lies beneath.
        {"a press 2.5 s after it went, then another", kAway, 0, {{2500, kOnIt, ""}, {1000, kOnIt, kHeard}}},
        {"a double click 2.5 s after it went, then a press",
         kAway,
         0,
         {{2500, kOnIt, ""}, {400, {22, 20}, ""}, {1000, kOnIt, kHeard}}},
        {"a press 2.5 s after it went from under the pointer, then another",
         kOnIt,
         0,
         {{2500, kOnIt, ""}, {1000, kOnIt, kHeard}}},
        {"every press there while the grace lasts, apart from each other",
         kOnIt,
         0,
         {{kGrace, kOnIt, ""}, {800, {80, 80}, ""}, {kUnderPointer + 40, kOnIt, kHeard}}},
        {"a press there after one elsewhere went on",
         kAway,
         0,
         {{kGrace + 100, {350, 50}, kHeard}, {1900, kOnIt, kHeard}}},
        {"a press on a window opened there since", kAway, 2000, {{500, kOnIt, "newer:1001 newer:1003 newer:1002"}}},
    };
    // Extends to 400, so the press at (350, 50) is heard here although it lies outside the
    // dialog's place.
    Watched("under", {0, 0}, {400, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = Watched("dialog", {0, 0}, {100, 100});
        dialog->SetGuardsPlaceWhenGone(true);
        // The window has to be on show for at least the grace, or closing it would leave no guard.
        Frame(1, kGrace);
        TouchMove(c.pointer);
        dialog->CloseM();
        RDWnd2DBaseCL* newer = nullptr;
        // The newcomer opens 2000 ms after the dialog went and is pressed 500 ms later, the same
        // 2.5 seconds at which the first case loses its press. The player can see this window, so
        // the press is his answer to it.
        if (c.newerAfterMs) {
            Frame(1, c.newerAfterMs);
            newer = Watched("newer", {0, 0}, {100, 100});
        }
        log.Take();
        for (const Press& press : c.presses) {
            Frame(1, press.afterMs);
            Tap(press.at);
            EXPECT_EQ(log.Take(), press.heard) << press.at.x << "," << press.at.y << " after " << press.afterMs;
        }
        // Left open, it would cover the place in the cases that follow.
        if (newer)
            newer->CloseM();
        // Long enough for the guard to run out before the next case builds its dialog in the same
        // place.
        Frame(1, 4000);
    }
}

// Several guards can be pending at once. A second window that goes must neither replace the first
// one's guard nor be left without its own.
TEST_F(RoutingTest, AnotherGuardedWindowGoingByItselfLeavesTheFirstPressWhereTheFirstWentGuarded)
{
    // The quest dialog presses itself; a moment later a notice elsewhere goes by itself, or the dialog's next step
    // opens and goes again; the player, who was reading the dialog, clicks its place.
    constexpr int kGrace = RDUIManagerCL::kGoneWindowGraceMs;
    constexpr const char* kHeard = "under:1001 under:1003 under:1002";
    // The notice is 50 wide, so (310, 10) is in its place and clear of the dialog's. In the last
    // case the two places overlap, and a single press has to use up both guards.
    const struct {
        const char* what;
        RDPoint otherAt;
        RDPoint pressAt;
        const char* heard;
    } cases[] = {
        {"where the first went", {300, 0}, {20, 20}, ""},
        {"where the second went", {300, 0}, {310, 10}, ""},
        {"where a second in the same place went", {0, 0}, {20, 20}, ""},
    };
    Watched("under", {0, 0}, {400, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = Watched("dialog", {0, 0}, {100, 100});
        dialog->SetGuardsPlaceWhenGone(true);
        Frame(1, kGrace);
        TouchMove({300, 300});
        dialog->CloseM();
        auto* notice = Watched("notice", c.otherAt, {50, 50});
        notice->SetGuardsPlaceWhenGone(true);
        // The notice goes 1000 ms after the dialog and the press follows 1500 ms later: 2500 ms
        // after the first closing, 1500 ms after the second.
        Frame(1, 1000);
        notice->CloseM();
        Frame(1, 1500);
        log.Take();
        Tap(c.pressAt);
        EXPECT_EQ(log.Take(), c.heard) << "the first press";
        // The same spot again after a pause too long for a double click. It must be heard, which
        // shows that the first press used the guard up.
        Frame(1, 1000);
        Tap(c.pressAt);
        EXPECT_EQ(log.Take(), kHeard) << "the second";
        Frame(1, 4000);
    }
}

// A newly opened window normally takes the first press in a guarded place. One that merely
// replaces a window of the same name that went at about the same time does not, since the player
// sees nothing new there.
TEST_F(RoutingTest, AWindowMadeAnewInPlaceOfOneOfItsNameWhereAGuardedWindowWentIsNoNewcomer)
{
    // A new login closes the HUD and the quest dialog over it and makes the HUD anew; the player, who was reading the
    // dialog, clicks its place two seconds later, and then again. A window of a name that was not there takes his
    // first click, as does one made anew long after its namesake went.
    constexpr int kGrace = RDUIManagerCL::kGoneWindowGraceMs;
    constexpr int kFirstPress = RDUIManagerCL::kGoneWindowFirstPressMs;
    constexpr RDPoint kOnIt{20, 20};
    // The first two cases differ in the name alone. In the third, the HUD went so long before the
    // dialog that its return counts as an opening.
    const struct {
        const char* what;
        const char* madeAnew;
        int hudGoneBeforeMs;  // how long before the dialog the HUD went
        const char* firstHeard;
    } cases[] = {
        {"the HUD", "under", 0, ""},
        {"another window", "newer", 0, "newer:1001 newer:1003 newer:1002"},
        {"the HUD, long after its namesake went", "under", kFirstPress, "under:1001 under:1003 under:1002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hud = Watched("under", {0, 0}, {400, 100});
        auto* dialog = Watched("dialog", {0, 0}, {100, 100});
        dialog->SetGuardsPlaceWhenGone(true);
        Frame(1, kGrace);
        TouchMove({300, 300});
        // Goes first and asks for no guard itself. What the manager has to remember of it is its
        // name and when it went.
        hud->CloseM();
        Frame(1, c.hudGoneBeforeMs);
        dialog->CloseM();
        // Made after both have closed and over the dialog's whole place, so it is the window that
        // the press would reach.
        auto* made = Watched(c.madeAnew, {0, 0}, {400, 100});
        Frame(1, 2000);
        log.Take();
        Tap(kOnIt);
        EXPECT_EQ(log.Take(), c.firstHeard) << "the first press";
        Frame(1, 1000);
        Tap(kOnIt);
        EXPECT_EQ(log.Take(), std::string(c.madeAnew) + ":1001 " + c.madeAnew + ":1003 " + c.madeAnew + ":1002")
            << "the second";
        made->CloseM();
        Frame(1, 4000);
    }
}

// A held press loses its click and its release if another window opens over its point by itself.
// The player did not aim at what lies there now, nor does he still see what he pressed.
TEST_F(RoutingTest, APressThatAWindowComesOverByItselfIsNoTapOfWhatLiesBeneath)
{
    // A dialog that went with the player's first click comes back, at a server's answer, while the second is held
    // on the box that its going laid bare.
    const struct {
        const char* what;
        RDPoint dialogAt;
        bool movesFirst;
        bool byThePress;
        const char* heard;
    } cases[] = {
        {"over the held point", {0, 0}, false, false, "box:1001"},
        {"over it, the finger moving on after", {0, 0}, true, false, "box:1001"},
        {"beside the held point", {300, 0}, false, false, "box:1001 box:1003 box:1002"},
        {"over it, opened by the press itself", {0, 0}, false, true, "box:1001 box:1003 box:1002"},
    };
    auto* box = Watched("box", {0, 0}, {200, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RDWnd2DBaseCL* dialog = nullptr;
        // Reports the new window to the manager, which is how a window under the finger can be
        // told from one that was there before.
        const auto open = [&] {
            dialog = Watched("dialog", c.dialogAt, {150, 100});
            Manager().OnWindowOpened(dialog);
        };
        // The pointer comes in with the press.
        box->SetEventM(MouseIn, [&](EventDataD&) {
            if (c.byThePress)
                open();
        });
        // Takes the pointer off the box, so that the press enters it anew and the handler above
        // runs.
        TouchMove({300, 300});
        TouchDown({20, 20});
        if (!c.byThePress)
            open();
        Update();
        if (c.movesFirst)
            TouchMove({22, 20});
        TouchUp({20, 20});
        EXPECT_EQ(log.Take(), c.heard);
        // The dialog that came takes the next tap whole.
        if (c.dialogAt.x == 0) {
            // After a pause, the dialog must answer in full. The press that it interrupted may not
            // leave anything behind that swallows the next one.
            Frame(1, 1000);
            Tap({20, 20});
            EXPECT_EQ(log.Take(), "dialog:1001 dialog:1003 dialog:1002");
        }
        dialog->CloseM();
        Frame(1, 1000);
        log.Take();
    }
}

// The chat is asked for touches before the windows above it, which would hide a window opened over
// it from the player's finger. An opened window therefore goes before the chat, but just where it
// lies, and it ends typing in a field that it covers.
TEST_F(RoutingTest, AWindowThatOpensByItselfComesOverTheOthersAndTakesTheKeysOfTheFieldItCovers)
{
    const RDSize size{100, 100};
    auto* hud = MakePanel("GameMainInterface", {}, {});
    auto* chat = Watched("ChatWindow", {}, size, hud);
    // Draws the chat from the desktop's node at order 42, while in the window tree it still
    // belongs to the hud.
    Desktop()->GetNode()->AddChild(chat->GetNode(), 42);
    Manager().SetTouchFirstWndPath("GameMainInterface\\ChatWindow");
    auto* field = Watched("field", {0, 50}, {100, 20}, chat);
    field->SetKeyFocusM(true);

    // Opened by a tap on the chat, a window comes over the chat; beside it, the chat keeps the key focus.
    RDWnd2DBaseCL* fromTap = nullptr;
    chat->SetEventM(LButtonUp, [&](EventDataD&) {
        // Spans 0 to 20, well above the field, which begins at 50. It covers part of the chat but
        // not the field, so the field keeps its keys.
        fromTap = MakePanel("fromTap", {0, 0}, {20, 20});
        log.Watch(fromTap, {LButtonDown});
        Manager().OnWindowOpened(fromTap);
    });
    Tap({50, 5});
    ASSERT_TRUE(fromTap);
    Update();
    log.Take();
    Tap({5, 5});
    EXPECT_EQ(log.Take(), "fromTap:1001");
    EXPECT_EQ(Manager().GetKeyFocusM(), field);
    fromTap->CloseM();
    // Stops further taps on the chat from opening windows, at the cost of the log's entry for its
    // release.
    chat->SetEventM(LButtonUp, nullptr);

    // Spans 40 to 140 downwards and so covers the field at 50 to 70, which has to give up the key
    // focus.
    auto* opened = Watched("opened", {0, 40}, size);
    Manager().OnWindowOpened(opened);
    Update();
    EXPECT_EQ(Desktop()->TouchOrder().front(), opened);
    // At y = 45 the point is in both the chat and the new window, and the new one must win.
    Tap({5, 45});
    EXPECT_EQ(log.Take(), "opened:1001 opened:1003 opened:1002");
    EXPECT_EQ(Manager().GetKeyFocusM(), nullptr);
    EXPECT_EQ(Manager().GetActiveWndM(), opened);
    Tap({5, 5});
    EXPECT_THAT(log.Take(), testing::StartsWith("ChatWindow:1001")) << "beside it, the chat is still first";
}

// Here the opener is not the chat but a menu beside it. The new window must go before the chat all
// the same, or it could not be tapped where the two overlap.
TEST_F(RoutingTest, AWindowThatThePlayerOpensFromBesideTheChatComesOverTheChat)
{
    auto* hud = MakePanel("GameMainInterface", {}, {});
    auto* chat = Watched("ChatWindow", {}, {100, 100}, hud);
    Desktop()->GetNode()->AddChild(chat->GetNode(), 42);
    Manager().SetTouchFirstWndPath("GameMainInterface\\ChatWindow");
    auto* menu = Watched("menu", {200, 0}, {50, 50});
    RDWnd2DBaseCL* team = nullptr;
    menu->SetEventM(LButtonUp, [&](EventDataD&) {
        // Covers the chat's 100 by 100 completely, so the tap at (50, 50) lies in both.
        team = MakePanel("team", {0, 0}, {150, 100});
        log.Watch(team, {LButtonDown});
        Manager().OnWindowOpened(team);
    });
    Tap({210, 10});
    ASSERT_TRUE(team);
    Update();
    log.Take();
    Tap({50, 50});
    EXPECT_EQ(log.Take(), "team:1001");
}

// An open menu or drop-down is asked first even when other windows lie over it. A touch elsewhere
// closes it and is not used up by that: the window under it still gets the whole tap.
TEST_F(RoutingTest, MenusAndDropDownsCloseOnATouchElsewhere)
{
    auto* popup = Watched("popup", {100, 100}, {100, 100});
    // Made later, so it lies over the popup. The popup can hear the first tap just because the
    // manager knows it as a menu or drop-down.
    Watched("cover", {0, 0}, {400, 400});
    for (const bool isMenu : {true, false}) {
        SCOPED_TRACE(isMenu);
        // The previous round ended with the popup hidden.
        popup->SetVisibleM(true);
        isMenu ? Manager().SetPopupMenu(popup, false) : Manager().SetDragDownBox(popup, false);
        Tap({150, 150});
        EXPECT_EQ(log.Take(), "popup:1001 popup:1003 popup:1002");
        EXPECT_TRUE(popup->GetVisibleM());
        Tap({300, 300});
        EXPECT_EQ(log.Take(), "cover:1001 cover:1003 cover:1002");
        // Closing has two halves: the window is hidden, and the manager lets go of it under both
        // roles.
        EXPECT_FALSE(popup->GetVisibleM() || Manager().GetPopupMenu() || Manager().GetDragDownBox());
    }
}

// A touch starts on the child and passes to the scrolling parent once it has moved more than ten
// pixels. From then on the parent hears of the scrolling, the click and the release, and the child
// of nothing more.
TEST_F(RoutingTest, AScrollingParentTakesTheTouchAfterTenPixels)
{
    auto* list = Watched("list", {100, 100}, {200, 200}, nullptr, kWndClipChildren);
    auto* row = Watched("row", {0, 0}, {200, 400}, list);
    log.Watch(list, {MouseWheel});
    // The row reaches down to 500, but the list clips it at 300. The part cut off takes no
    // touches, and nothing else lies there.
    EXPECT_EQ(TouchDown({150, 350}), kMsgPassed);

    TouchDown({150, 150});
    // Exactly ten pixels: the row still has the touch, and its press is all that was logged.
    TouchMove({150, 160});
    EXPECT_EQ(log.Take(), "row:1001");
    TouchMove({150, 161});
    EXPECT_EQ(log.Last().m_pWnd, row);
    TouchMove({150, 170});
    EXPECT_EQ(log.Last().m_pWnd, list);
    // The wheel event carries the step since the last move: 161 - 170 = -9.
    EXPECT_EQ(log.Last().m_lParam, -9);
    TouchUp({150, 170});
    EXPECT_EQ(log.Take(), "list:1010 list:1010 list:1003 list:1002");
}

// A dragging parent takes over a touch that its child, filling the same area, was pressed with,
// but after a much longer way than a scrolling one.
TEST_F(RoutingTest, ADraggingParentTakesTheTouchOnceItHasTurnedFarEnough)
{
    auto* dragger = Watched("dragger", {0, 0}, {1000, 700});
    dragger->SetPenetratType(kPenetratDrag);
    auto* child = Watched("child", {0, 0}, {1000, 700}, dragger);
    const struct {
        RDPoint to;
        uint32_t param;
        std::string releasedBy;
    } cases[] = {{{100, 250}, 0, "child"}, {{100, 350}, 0, "dragger"}, {{100, 350}, 999, "child"}};
    for (const auto& c : cases) {
        // Set in each round, so that the value of one case does not carry over to the next.
        child->SetWndParam(c.param);
        Drag({100, 100}, c.to);
        EXPECT_EQ(log.Take(), Format("child:1001 %s:1003 %s:1002", c.releasedBy, c.releasedBy));
    }
}

// The child takes the press, yet its paging parent is told of the moves and of the release, as it
// needs both to turn a page.
TEST_F(RoutingTest, APagedParentHearsOfMovesAndTheRelease)
{
    struct Pages : RDWnd2DBaseCL {
        using RDWnd2DBaseCL::RDWnd2DBaseCL;
        // Notes where the finger went down and where it is now. Two moves from 150 to 50 stop at
        // 100 and at 50, hence "150>100 150>50".
        void DoViewPageMouseMove(int downX, int, int x, int) override { heard += Format("%d>%d ", downX, x); }
        int LButtonUpM(int, RDPoint, int) override
        {
            heard += "up";
            return 0;
        }
        std::string heard;
    };
    auto* pages = Make<Pages>("pages", Desktop());
    pages->SetPenetratType(kPenetratPage);
    Watched("child", {100, 100}, {100, 100}, pages);
    Drag({150, 150}, {50, 150}, 2);
    EXPECT_EQ(pages->heard, "150>100 150>50 up");
}

// The window with the key focus gets a key first; without a focus it goes to the active window.
// Neither needs an area for that.
TEST_F(RoutingTest, KeysGoToTheFocusElseTheActiveWindow)
{
    RDWnd2DBaseCL* windows[] = {Watched("a", {}, {}), Watched("b", {}, {})};
    for (RDWnd2DBaseCL* window : windows)
        log.Watch(window, {WndEvent::KeyDown});
    windows[1]->SetActiveM(true);
    // The active window hears the key, yet it is reported as passed. With a key focus, the same
    // key counts as consumed.
    EXPECT_EQ(GuiFixture::KeyDown('x'), kMsgPassed);
    windows[0]->SetKeyFocusM(true);
    EXPECT_EQ(GuiFixture::KeyDown('x'), kMsgConsumed);
    EXPECT_EQ(log.Take(), "b:1019 a:1019");

    // From the last of the two siblings, the search for the next window wraps round to the first.
    EXPECT_EQ(GuiFixture::KeyUp(kKeyNextWindow), kMsgPassed);
    EXPECT_TRUE(windows[0]->GetActiveM() && !windows[1]->GetActiveM());
    Manager().SetIsInEditMode(true);
    Press(kKeyNudgeUp);
    // In edit mode, the nudge key moves the active window up by one pixel.
    EXPECT_EQ(windows[0]->GetPosM(), (RDPoint{0, -1}));
}

// Moving on by key skips siblings that receive no messages or are hidden, and starts again at the
// first after the last.
TEST_F(RoutingTest, TabPassesOverSiblingsThatTakeNoTyping)
{
    RDWnd2DBaseCL* field = Watched("field", {}, {});
    RDWnd2DBaseCL* label = Watched("label", {}, {});
    RDWnd2DBaseCL* hidden = Watched("hidden", {}, {});
    RDWnd2DBaseCL* next = Watched("next", {}, {});
    label->SetCanRevMsg(false);
    hidden->SetVisibleM(false);
    field->SetActiveM(true);
    GuiFixture::KeyUp(kKeyNextWindow);
    EXPECT_TRUE(next->GetActiveM());
    GuiFixture::KeyUp(kKeyNextWindow);
    EXPECT_TRUE(field->GetActiveM());
}

// Follows who gets typed text as windows come on show. A modal dialog and a panel that asks for
// text give the keys to their first usable field; another panel leaves them with the chat.
TEST_F(RoutingTest, ADialogThatAsksForTextGivesItsFirstFieldTheKeysWhenItComesOnShow)
{
    RDWnd2DBaseCL* chat = MakePanel("chat", {0, 600}, {400, 40});
    auto* chatLine = Make<RDWnd2DEditCL>("line", chat, 0, 0, 400, 40);
    // Builds a window with two decoys, a field that cannot be edited and a hidden one, before the
    // real fields. Those sit one level deeper, so the search has to pass over the decoys and enter
    // the row.
    const auto form = [&](const std::string& name, RDWnd2DBaseCL*& panel) {
        panel = MakePanel(name, {300, 200}, {400, 300});
        auto* title = Make<RDWnd2DEditCL>("title", panel, 0, 0, 400, 40);
        title->SetCanEdit(false);  // a label
        Make<RDWnd2DEditCL>("gone", panel, 0, 50, 400, 40)->SetVisibleM(false);
        RDWnd2DBaseCL* row = MakePanel("row", {300, 300}, {400, 100}, panel);
        auto* first = Make<RDWnd2DEditCL>("first", row, 0, 0, 400, 40);
        auto* second = Make<RDWnd2DEditCL>("second", row, 0, 50, 400, 40);
        return std::pair(first, second);
    };
    // Tests by typing instead of asking for the focus, so it covers the whole way from key to
    // text. It clears the field, so that the next call starts from nothing.
    const auto typedInto = [&](RDWnd2DEditCL* field) {
        Type("ab");
        const bool typed = field->GetTextM() == "ab";
        field->SetTextM("");
        return typed;
    };
    Update();
    // Gives the keys to the chat first, so that a dialog has something to take them from.
    chatLine->SetActiveM(true);

    RDWnd2DBaseCL* dialog = nullptr;
    auto [first, second] = form("dialog", dialog);
    Update();
    // Reset, so that finding it open below is the work of the dialog and not of the chat line.
    Bridge().keyboard.open = false;
    Manager().PushPopUpDialogM(dialog);
    EXPECT_TRUE(typedInto(first)) << "a modal dialog, before any frame";
    EXPECT_TRUE(Bridge().keyboard.open);
    second->SetActiveM(true);
    // An update while the dialog is already on show must not hand the keys back to the first
    // field.
    Update();
    EXPECT_TRUE(typedInto(second)) << "the field that the player chose keeps the keys";
    dialog->CloseM();
    Update();

    RDWnd2DBaseCL* panel = nullptr;
    auto [panelFirst, panelSecond] = form("panel", panel);
    // Hides and shows the panel around activating the chat line, because it is the coming on show
    // that is under test.
    panel->SetVisibleM(false);
    chatLine->SetActiveM(true);
    panel->SetVisibleM(true);
    Update();
    EXPECT_TRUE(typedInto(chatLine)) << "a window that does not ask leaves the keys where they are";
    panel->SetAsksForText(true);
    for (int shown = 0; shown < 2; ++shown) {
        panel->SetVisibleM(false);
        chatLine->SetActiveM(true);
        panel->SetVisibleM(true);
        Update();
        EXPECT_TRUE(typedInto(panelFirst)) << "each time it comes on show";
        // Leaves the second field chosen, so the next round proves that a new showing starts at
        // the first field and does not resume the last one.
        panelSecond->SetActiveM(true);
    }
}

// The dialog opens within the tap's own release, when the tapped button's activity might still
// claim the keys. The test checks that the field ends up active and where its caret is painted.
TEST_F(RoutingTest, TheFieldThatATappedButtonsDialogGivesTheKeysShowsItsCaretAfterItsText)
{
    RDWnd2DBaseCL* owner = Watched("owner", {0, 0}, {800, 600});
    RDWnd2DBaseCL* button = Watched("button", {10, 10}, {100, 40}, owner);
    RDWnd2DEditCL* field = nullptr;
    button->SetEventM(LButtonUp, [&](EventDataD&) {
        RDWnd2DBaseCL* dialog = MakePanel("dialog", {300, 200}, {400, 300});
        field = Make<RDWnd2DEditCL>("lots", dialog, 40, 100, 200, 40);
        field->SetTextM("10");
        // The field and its text exist by now, so there is something to give the keys to.
        dialog->SetAsksForText(true);
    });
    Manager().GetImeCtrlM()->SetCursorColor(kRed);
    Tap(button);
    ASSERT_TRUE(field);
    // Sets the clock to a known value, so that the phase of the blink does not depend on how long
    // the test has run.
    RDSetTickCount(60000);
    Frame(1, 300);
    EXPECT_EQ(Manager().GetActiveWndM(), field);
    // The system font's digits are 9 wide and 20 high: the caret stands after "10", in the middle of the field.
    EXPECT_EQ(field->ChangeScreenToClientM(Manager().GetImeCtrlM()->GetPosM()), (RDPoint{18, 10}));
    // The dialog at (300, 200) and the field at (40, 100) put the field's corner at (340, 300).
    // The pixel lies 2 to the right of the caret's edge and 10 below its top, so within the caret
    // when it is lit.
    EXPECT_NE(Pixel(340 + 18 + 2, 300 + 20), kRed) << "the blink's dark half";
    // A single millisecond more crosses into the lit half, so the two checks together pin down the
    // moment of the change.
    Frame(1, 1);
    EXPECT_EQ(Pixel(340 + 18 + 2, 300 + 20), kRed);
}

// Enter goes to the default button of the box that is modal, asks for text or is on top. A field
// that has its own handler for Enter, or that holds several lines, uses the key itself.
TEST_F(RoutingTest, EnterInABoxPressesItsDefaultButtonOncePerPressUnlessTheFieldTakesEnterItself)
{
    enum Box { kModal, kAsksForText, kOnTop, kCovered };
    const struct {
        const char* what;
        Box box;
        bool fieldHasEnter;
        bool severalLines;
        bool buttonDisabled;
        const char* heard;
    } cases[] = {
        {"a modal dialog", kModal, false, false, false, "ok:1002"},
        {"a panel that asks for text", kAsksForText, false, false, false, "ok:1002"},
        {"the window on top", kOnTop, false, false, false, "ok:1002"},
        {"a window beneath another", kCovered, false, false, false, ""},
        {"a field with an Enter of its own", kModal, true, false, false, "field:1500 field:1500"},
        {"a field of several lines", kModal, false, true, false, ""},
        {"a disabled default button", kModal, false, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RDWnd2DBaseCL* box = MakePanel("box", {300, 200}, {400, 300});
        auto* field = Make<RDWnd2DEditCL>("field", box, 20, 20, 300, 40);
        field->SetIsMultipleLine(c.severalLines);
        auto* ok = Make<RDWnd2DButtonCL>("ok", box, 0, 250, 200, 100, 40);
        // Marks the button as the one that Enter presses.
        ok->SetIsActiveBtn(true);
        ok->SetEnableM(!c.buttonDisabled);
        log.Watch(ok, {LButtonUp});
        // Setting a handler for the field's own Enter is what makes the field keep the key. It
        // hears the repeats as well, hence two entries, while the button hears one per press.
        if (c.fieldHasEnter)
            log.Watch(field, {EditKeyEnter});
        if (c.box == kModal)
            Manager().PushPopUpDialogM(box);
        if (c.box == kAsksForText)
            box->SetAsksForText(true);
        // Lies at 0 to 100, clear of the box at 300. What takes Enter from the box is that it is
        // no longer the topmost window, not that it is hidden from view.
        RDWnd2DBaseCL* cover = c.box == kCovered ? MakePanel("cover", {0, 0}, {100, 100}) : nullptr;
        Update();

        // The system repeats the key while it is held: the press counts once.
        GuiFixture::KeyDown(kKeyEnter);
        GuiFixture::KeyDown(kKeyEnter);
        GuiFixture::KeyUp(kKeyEnter);
        EXPECT_EQ(log.Take(), c.heard);
        // The line break must be there exactly when the field takes several lines; elsewhere Enter
        // must leave the text alone.
        EXPECT_EQ(field->GetTextM().find('\n') != std::string::npos, c.severalLines) << "a new line";
        box->CloseM();
        // Must go as well, or the next case's box might not be judged by itself.
        if (cover)
            cover->CloseM();
        Update();
    }
}

// Enter must not answer a question that the player has not had a chance to read. So the press that
// opened a box does not answer it, and neither does Enter while he is typing in another window.
TEST_F(RoutingTest, EnterAnswersNoBoxThatOpenedDuringThePressOrByItselfWhileThePlayerTypedElsewhere)
{
    RDWnd2DBaseCL* chat = MakePanel("chat", {0, 600}, {400, 40});
    auto* chatLine = Make<RDWnd2DEditCL>("line", chat, 0, 0, 400, 40);
    const auto question = [&](const std::string& name) {
        RDWnd2DBaseCL* box = MakePanel(name, {300, 200}, {400, 300});
        auto* ok = Make<RDWnd2DButtonCL>(name + "Ok", box, 0, 250, 200, 100, 40);
        ok->SetIsActiveBtn(true);
        log.Watch(ok, {LButtonUp});
        return box;
    };
    Update();

    // Enter in the first box opens the second, as Buy opens the question of the price.
    RDWnd2DBaseCL* first = question("first");
    RDWnd2DBaseCL* second = nullptr;
    Manager().PushPopUpDialogM(first);
    // Replaces the log's handler on this button. The empty log expected below therefore speaks of
    // the second box alone.
    first->FindChildM("firstOk")->SetEventM(LButtonUp, [&](EventDataD&) {
        first->CloseM();
        Manager().PushPopUpDialogM(second = question("second"));
    });
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "") << "the first box opened the second";
    // Both key downs belong to one held press, and together they may answer the box once.
    GuiFixture::KeyDown(kKeyEnter);
    GuiFixture::KeyDown(kKeyEnter);
    EXPECT_EQ(log.Take(), "secondOk:1002") << "a new press answers it, once";
    GuiFixture::KeyUp(kKeyEnter);
    second->CloseM();
    Update();

    // A question that a server's message brings while the player types in the chat waits for a tap.
    chatLine->SetActiveM(true);
    RDWnd2DBaseCL* uninvited = question("uninvited");
    Manager().PushPopUpDialogM(uninvited);
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "");
    uninvited->SetIsESCClose(true);  // a notice, which Enter only dismisses
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "uninvitedOk:1002");
    uninvited->CloseM();
    Update();
    chatLine->SetActiveM(true);
    RDWnd2DBaseCL* asking = question("asking");
    Manager().PushPopUpDialogM(asking);
    asking->SetIsESCClose(true);  // a question, which Escape answers no
    // Escape may close this box too, but as a question it has an answer that matters, so the rule
    // for mere notices must not apply to it.
    Manager().SetAsksQuestion(asking, true);
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "") << "a question that Escape closes still waits for a tap";
    asking->CloseM();
    Update();
    // With no window active, the player is typing nowhere, and Enter is free for the box.
    Manager().SetActiveWndM(nullptr);
    Manager().PushPopUpDialogM(question("untyped"));
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "untypedOk:1002") << "while the player types nowhere";
}

// Among several modal dialogs, the one drawn on top answers Enter, whichever opened last. The two
// halves cover both relations of opening order and drawing order.
TEST_F(RoutingTest, EnterAnswersTheModalDialogDrawnOnTopThoughAnotherOpenedAfterIt)
{
    // A tapped item's tips open as a modal dialog a few frames after the tap, beneath the notice that the server
    // sent meanwhile about the same tap.
    RDWnd2DBaseCL* notice = MakePanel("notice", {300, 200}, {400, 300});
    auto* ok = Make<RDWnd2DButtonCL>("ok", notice, 0, 250, 200, 100, 40);
    ok->SetIsActiveBtn(true);
    log.Watch(ok, {LButtonUp});
    Manager().PushPopUpDialogM(notice);
    // The node has to leave its parent before it is hung on the desktop's at order 1000, which
    // puts the notice over whatever opens later.
    notice->GetNode()->RemoveFromParent();
    Desktop()->GetNode()->AddChild(notice->GetNode(), 1000);
    RDWnd2DBaseCL* tips = MakePanel("tips", {0, 0}, {800, 600});
    Manager().PushPopUpDialogM(tips);
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "ok:1002") << "the notice, drawn over the tips";
    notice->CloseM();
    Update();

    // Drawn over a box, the dialog that opened after it takes the key, and has no default button.
    RDWnd2DBaseCL* box = MakePanel("box", {300, 200}, {400, 300});
    auto* yes = Make<RDWnd2DButtonCL>("yes", box, 0, 250, 200, 100, 40);
    yes->SetIsActiveBtn(true);
    log.Watch(yes, {LButtonUp});
    Manager().PushPopUpDialogM(box);
    // Opened later and not reordered, so it is drawn over the box. Enter must stop at it and not
    // fall through to the box's button.
    Manager().PushPopUpDialogM(MakePanel("cover", {0, 0}, {800, 600}));
    Update();
    Press(kKeyEnter);
    EXPECT_EQ(log.Take(), "") << "the box is covered";
}

// One press of Escape closes one window: modal dialogs first, then a window inside a panel, then
// the panel itself.
TEST_F(RoutingTest, EscapeClosesDialogsThenInnerWindowsThenPanels)
{
    auto* dialog = Watched("dialog", {}, {});
    auto* panel = Watched("panel", {}, {});
    auto* inner = Watched("inner", {}, {}, panel);
    Watched("stays", {}, {});
    Manager().PushPopUpDialogM(dialog);
    for (RDWnd2DBaseCL* window : {dialog, panel, inner}) {
        window->SetIsESCClose(true);
        log.Watch(window, {Close});
    }
    EXPECT_EQ(Manager().GetESCCloseWndNum(), 2);
    // One press more than there are windows to close; the last finds none left.
    for (int i = 0; i < 4; ++i)
        Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "dialog:1022 inner:1022 panel:1022");
    EXPECT_FALSE(Manager().HasESCCloseWindow());
}

// Escape looks for the uppermost window that it may close. A modal box that it may not close
// neither takes the key nor blocks it.
TEST_F(RoutingTest, EscapeAnswersTheQuestionOverAWindowBeforeItClosesTheWindow)
{
    auto* mall = Watched("mall", {0, 0}, {800, 600});
    mall->SetIsESCClose(true);
    log.Watch(mall, {Close});
    const auto ask = [&](const std::string& name, bool closesByEscape) {
        RDWnd2DBaseCL* question = Watched(name, {300, 200}, {300, 200});
        Manager().PushPopUpDialogM(question);
        // The flag alone decides whether Escape closes the question; both kinds are pushed as
        // modal dialogs.
        question->SetIsESCClose(closesByEscape);
        log.Watch(question, {Close});
        Update();
        return question;
    };

    // A box that Escape does not close leaves the key to the windows beneath; one that Escape answers goes first.
    ask("waiting", false);
    ask("answered", true);
    Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "answered:1022") << "the question first";
    EXPECT_TRUE(mall->IsLiveM());
    // The first box is still open and modal, yet the key passes it and closes the window beneath.
    Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "mall:1022");

    // A modal part of a window that closes by escape, as a form's frame is, goes with its window.
    auto* form = Watched("form", {0, 0}, {800, 600});
    form->SetIsESCClose(true);
    log.Watch(form, {Close});
    // The frame itself is not flagged, so the key acts on the form that holds it.
    Manager().PushPopUpDialogM(Watched("frame", {100, 100}, {400, 300}, form));
    Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "form:1022");
}

// As with touches, Escape goes by what is drawn on top and not by where a window stands in the
// tree. The chat belongs to a hud made before the dialog, but its node is drawn over it.
TEST_F(RoutingTest, EscapeClosesTheWindowDrawnOnTopEvenWhenItBelongsToAPanelBeneath)
{
    auto* hud = Watched("hud", {}, {});
    auto* chat = Watched("chat", {}, {}, hud);
    auto* dialog = Watched("dialog", {}, {});
    // The panel draws its chat among the panels, over the dialog.
    chat->GetNode()->RemoveFromParent();
    Desktop()->GetNode()->AddChild(chat->GetNode(), 42);
    for (RDWnd2DBaseCL* window : {chat, dialog}) {
        window->SetIsESCClose(true);
        log.Watch(window, {Close});
    }
    // Hidden, the chat keeps its place in the drawing order but must be passed over.
    chat->SetVisibleM(false);
    Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "dialog:1022") << "a hidden chat is not on top";

    auto* second = Watched("dialog2", {}, {});
    second->SetIsESCClose(true);
    log.Watch(second, {Close});
    // Shown again, it lies over the new dialog by its order of 42, so the first press closes the
    // chat and the second the dialog.
    chat->SetVisibleM(true);
    Press(kKeyEscape);
    Press(kKeyEscape);
    EXPECT_EQ(log.Take(), "chat:1022 dialog2:1022");
}

// The tap lands on an unflagged child, and the flagged panel that holds it is raised. The child
// list runs from bottom to top, so the raised panel comes last.
TEST_F(RoutingTest, ATouchBringsAFlaggedPanelToTheTop)
{
    auto* lower = Watched("lower", {0, 0}, {100, 100}, nullptr, kWndTopOnActivate);
    auto* upper = Watched("upper", {50, 50}, {100, 100});
    Tap(Watched("child", {0, 0}, {20, 20}, lower));
    Update();
    EXPECT_THAT(Desktop()->GetChildLstM(), ElementsAre(upper, lower));
}

// The press marks the panel to be raised, and the release opens a new window before any update has
// run. The raise must not land on top of the window that the same tap opened.
TEST_F(RoutingTest, AWindowOpenedByAQuickTapComesOverThePanelThatWasTapped)
{
    auto* panel = Watched("panel", {0, 0}, {100, 100}, nullptr, kWndTopOnActivate);
    auto* button = Watched("button", {0, 0}, {50, 50}, panel);
    RDWnd2DBaseCL* opened = nullptr;
    button->SetEventM(LButtonUp, [&](EventDataD&) { opened = MakePanel("opened", {0, 0}, {100, 100}); });
    // Press and release in one pump: no update runs between them.
    TouchDown({10, 10});
    TouchUp({10, 10});
    ASSERT_TRUE(opened);
    // Repeated, so that a raise put off to a later update would show as well. The touch order runs
    // from top to bottom, the reverse of the child list.
    for (int i = 0; i < 3; ++i) {
        Update();
        const RDWndBaseCL::WndList order = Desktop()->TouchOrder();
        ASSERT_GE(order.size(), 2u);
        EXPECT_EQ(order[0], opened);
        EXPECT_EQ(order[1], panel);
    }
}

// The click handler replaces the panel that holds the clicked button and runs the desktop's update
// at once, all while the button is still being served.
TEST_F(RoutingTest, AHandlerMayDeleteTheWindowThatIsBeingServed)
{
    const int before = RDWndBaseCL::GetWndCount();
    auto* panel = Watched("panel", {0, 0}, {100, 100});
    auto* button = Watched("button", {0, 0}, {50, 50}, panel);
    button->SetEventM(LButtonClick, [&](EventDataD&) {
        // Has the same name as the panel being served, which makes it take that panel's place.
        MakePanel("panel", {0, 0}, {100, 100});
        Desktop()->UpDatedataM();
    });
    TouchDown({10, 10});
    TouchUp({10, 10});
    // The button still gets its release after the click handler has run. The click is missing from
    // the text because the test's handler stands in for the log's.
    EXPECT_EQ(log.Take(), "button:1001 button:1002");
    // The old panel and its button are gone and the new panel is there: one window more than at
    // the start, not three.
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), before + 1);
    // The window that the press had made active is gone, so the manager must hold no pointer to
    // it.
    EXPECT_EQ(Manager().GetActiveWndM(), nullptr);
}

// Looks for crashes and leaks: handlers close, delete, open and reorder windows at random while
// input is being routed, and in the end the number of windows must be back where it began.
TEST_F(RoutingTest, RandomInputWithHandlersThatReshapeTheTreeLosesNoWindow)
{
    // A fixed seed, so that a failure can be repeated with the same build.
    std::mt19937 random(6);
    // Gives a number from 0 up to but not including the limit. The limit must not be zero, as it
    // divides.
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    // Handles turn empty when their window is deleted, which raw pointers would not show.
    std::vector<WndHandle<RDWnd2DBaseCL>> windows;
    // Declared before it is filled, because it and spawn call each other. It has to be assigned
    // before the first window is spawned, since spawn hands it to the new window.
    EventHandler meddle;
    const auto spawn = [&](RDWndBaseCL* parent) {
        // Six names for hundreds of windows make equal names among siblings common, and so
        // exercise the replacing of one window by another.
        auto* window = MakePanel(std::to_string(below(6)), {below(100), below(100)}, {below(300), below(300)}, parent,
                                 below(3) ? kWndTopOnActivate : kWndClipChildren);
        window->SetPenetratType(below(8));
        window->SetIsESCClose(below(2));
        window->SetMagicUI(below(6) == 0);
        for (const WndEvent id : {LButtonDown, LButtonClick, MouseMove, MouseIn, MouseOut, MouseWheel, Active, Close})
            window->SetEventM(id, meddle);
        // Runs the handler from timers too, so that the tree also changes in the midst of a frame
        // and not just while input is being served.
        window->AddTimer(1, below(500), [&, window](int) { window->RaiseEventM(MouseMove); });
        windows.emplace_back(window);
    };
    meddle = [&](EventDataD& event) {
        // Drops the handles of deleted windows first; the choice below would otherwise return a
        // null pointer.
        std::erase_if(windows, [](const auto& handle) { return !handle; });
        // Half the time the victim is the window being served, the hardest case for the routing.
        // Otherwise it is any window still alive, or the served one again if none is listed.
        RDWnd2DBaseCL* victim =
            below(2) || windows.empty() ? event.m_pWnd->As2D() : windows[below(windows.size())].Get();
        // Seven of the 24 values do something; the others leave the tree alone, so that windows
        // live long enough to build up some depth.
        switch (below(24)) {
        case 0:
            // Puts the deletion off to an update, while the next case deletes at once. Both can
            // strike the window whose event is still being handled.
            return victim->CloseM();
        case 1:
            return RDWndBaseCL::SafeDelete(victim);
        case 2:
            return Desktop()->UpDatedataM();
        case 3:
            return Manager().PushPopUpDialogM(victim);
        case 4:
            return Manager().SetPopupMenu(victim, true);
        // Two values for spawning make up for the two that remove windows. The new window becomes
        // a child of the victim, which deepens the tree.
        case 5:
        case 6:
            return spawn(victim);
        }
    };

    const int before = RDWndBaseCL::GetWndCount();
    for (int step = 0; step < 3000; ++step) {
        // Moves are listed twice and so come in two of five messages. Presses and releases are
        // drawn independently, so releases without a press and presses without a release occur as
        // well.
        constexpr WndMessage kMessages[] = {WndMessage::LButtonDown, WndMessage::MouseMove, WndMessage::MouseMove,
                                            WndMessage::LButtonUp, WndMessage::KeyUp};
        // Three hundred top-level windows over the run, each followed by a frame in which timers
        // and pending deletions get their turn.
        if (step % 10 == 0) {
            spawn(nullptr);
            Frame();
        }
        RDPostMessageGUI({kMessages[below(5)], below(12), {below(400), below(400)}, below(2)});
    }
    // Tears down what is left, and the update completes the deletions that were put off. A count
    // above the first one would mean that a window was lost from the tree without being deleted.
    Desktop()->DestroyM();
    Update();
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), before);
}

}  // namespace
