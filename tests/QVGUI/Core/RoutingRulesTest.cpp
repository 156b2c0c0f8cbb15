// The rules that the manager applies around the order of the windows, each on its own.
#include "QVGUI/Core/OpenedWindowPlacement.h"
#include "QVGUI/Core/ResumedTyping.h"
#include "QVGUI/Core/StrayPresses.h"
#include "QVGUI/Core/TapTip.h"
#include "QVGUI/Core/WndQueries.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a message by hand, so a rule can be asked without sending a touch through the manager.
WndMsg Pointer(WndMessage id, RDPoint at)
{
    WndMsg msg;
    msg.id = id;
    msg.point = {static_cast<float>(at.x), static_cast<float>(at.y)};
    return msg;
}

class RoutingRules : public testing::Test, public GuiFixture {};

TEST_F(RoutingRules, StrayPressesGoNowhereWhereAWindowHasJustGoneUnlessANewerWindowStandsThere)
{
    auto* older = MakePanel("older", {0, 0}, {50, 50});
    // Ids grow as windows are made. This one lies between the two panels, so the rule can tell
    // that "newer" came after the guarded window went.
    const int lastBefore = RDWndBaseCL::GetLastGUIID();
    auto* newer = MakePanel("newer", {0, 0}, {50, 50});
    const struct {
        const char* what;
        int afterMs;
        RDPoint at;
        const RDWndBaseCL* reached;
        bool swallowed;
    } cases[] = {
        {"on the place, at once", 0, {10, 10}, nullptr, true},
        {"on the place, over a window that was there before", 100, {10, 10}, older, true},
        {"on the place, over a window made since", 100, {10, 10}, newer, false},
        {"beside the place", 0, {150, 10}, nullptr, false},
        {"on the place, once the time is over", 500, {10, 10}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rule for each case, as a tap still being followed would carry over into the
        // next.
        StrayPresses rule;
        rule.Swallow({0, 0, 100, 100}, 500, lastBefore);
        Frame(1, c.afterMs);
        EXPECT_EQ(rule.Swallows(Pointer(WndMessage::LButtonDown, c.at), c.reached), c.swallowed);
        // The rest of the tap follows its press, wherever it goes.
        EXPECT_EQ(rule.Swallows(Pointer(WndMessage::MouseMove, {300, 300}), nullptr), c.swallowed);
        EXPECT_EQ(rule.Swallows(Pointer(WndMessage::LButtonUp, {300, 300}), nullptr), c.swallowed);
        // The place may still be guarded here, but only a press starts swallowing, not a move.
        EXPECT_FALSE(rule.Swallows(Pointer(WndMessage::MouseMove, {10, 10}), nullptr)) << "the tap is over";
    }
}

TEST_F(RoutingRules, AStrayPressRenewsTheWaitAndAClosingClickGuardsOnlyNearItself)
{
    StrayPresses renewed;
    renewed.Swallow({0, 0, 100, 100}, 500, RDWndBaseCL::GetLastGUIID());
    for (int press = 0; press < 3; ++press) {
        // The presses come at 400, 800 and 1200 ms. Without renewal the guard of 500 ms would have
        // ended before the second.
        Frame(1, 400);
        EXPECT_TRUE(renewed.Swallows(Pointer(WndMessage::LButtonDown, {10, 10}), nullptr)) << press;
        // The release ends the swallowed tap; without it the next press would not start from a
        // clean state.
        renewed.Swallows(Pointer(WndMessage::LButtonUp, {10, 10}), nullptr);
        // A press elsewhere leaves the place of a window that went by itself guarded.
        EXPECT_FALSE(renewed.Swallows(Pointer(WndMessage::LButtonDown, {300, 300}), nullptr));
        renewed.Swallows(Pointer(WndMessage::LButtonUp, {300, 300}), nullptr);
    }
    // Less than 500 ms have passed since the last swallowed press, so it is Clear that lifts the
    // guard, not time.
    renewed.Clear();
    EXPECT_FALSE(renewed.Swallows(Pointer(WndMessage::LButtonDown, {10, 10}), nullptr));

    // A closing click guards the press that follows it as a double click's second would, and only that one.
    const struct {
        const char* what;
        std::vector<RDPoint> presses;
        bool lastSwallowed;
    } cases[] = {
        {"near it", {{30, 5}}, true},
        {"far from the click", {{90, 90}}, false},
        {"near it, after a press elsewhere", {{90, 90}, {30, 5}}, false},
        {"a third quick press where the second went", {{30, 5}, {30, 5}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StrayPresses closing;
        closing.AfterClosingClick({20, 20}, {0, 0, 100, 100}, RDWndBaseCL::GetLastGUIID());
        bool swallowed = false;
        for (const RDPoint at : c.presses) {
            Frame(1, 100);
            // Overwritten for each press, so the table's expectation is about the last one.
            swallowed = closing.Swallows(Pointer(WndMessage::LButtonDown, at), nullptr);
            closing.Swallows(Pointer(WndMessage::LButtonUp, at), nullptr);
        }
        EXPECT_EQ(swallowed, c.lastSwallowed);
    }
}

TEST_F(RoutingRules, ATapIsAPressAndAReleaseThatStayNearEachOther)
{
    const struct {
        const char* what;
        std::vector<std::pair<WndMessage, RDPoint>> touch;
        bool tap;
    } cases[] = {
        {"in one place", {{WndMessage::LButtonDown, {50, 50}}, {WndMessage::LButtonUp, {50, 50}}}, true},
        {"within the slack",
         {{WndMessage::LButtonDown, {50, 50}},
          {WndMessage::MouseMove, {50 + TapTip::kSlack, 50}},
          {WndMessage::LButtonUp, {50, 50 - TapTip::kSlack}}},
         true},
        {"released too far", {{WndMessage::LButtonDown, {50, 50}}, {WndMessage::LButtonUp, {90, 50}}}, false},
        {"moved away and back",
         {{WndMessage::LButtonDown, {50, 50}}, {WndMessage::MouseMove, {90, 50}}, {WndMessage::LButtonUp, {50, 50}}},
         false},
        {"a release without its press", {{WndMessage::LButtonUp, {50, 50}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TapTip rule;
        bool tapped = false;
        // Only the answer to the last message is kept, as a tap is known at its release.
        for (const auto& [id, at] : c.touch)
            tapped = rule.Track(Pointer(id, at), {});
        EXPECT_EQ(tapped, c.tap);
    }
}

TEST_F(RoutingRules, ATapTipComesFromTheInnermostElementOverTheTakerOrFromTheDialogAlone)
{
    auto* under = MakePanel("under", {0, 0}, {200, 200});
    under->SetTipInfo("under");
    auto* taker = MakePanel("taker", {0, 0}, {100, 100});
    auto* inner = MakePanel("inner", {10, 10}, {20, 20}, taker);
    inner->SetTipInfo("inner");
    auto* dialog = MakePanel("dialog", {150, 150}, {40, 40});
    dialog->SetTipInfo("dialog");
    Update();

    TapTip onDesktop;
    onDesktop.Track(Pointer(WndMessage::LButtonDown, {15, 15}), {});
    EXPECT_EQ(onDesktop.FindOwner({15, 15}, *Desktop(), taker), inner);
    // The taker has no tip of its own here, and the search stops at it instead of going on to
    // "under".
    EXPECT_EQ(onDesktop.FindOwner({50, 50}, *Desktop(), taker), nullptr) << "the taker hides what is under it";
    // Without a taker the search covers the desktop, and this point lies beside both the taker and
    // the dialog.
    EXPECT_EQ(onDesktop.FindOwner({150, 50}, *Desktop(), nullptr), under);

    TapTip onDialog;
    // The rule notes the dialog that is open at the press, and later searches stay within it.
    onDialog.Track(Pointer(WndMessage::LButtonDown, {15, 15}), WndHandle<>(dialog));
    EXPECT_EQ(onDialog.FindOwner({15, 15}, *Desktop(), nullptr), nullptr) << "the dialog hides everything else";
    EXPECT_EQ(onDialog.FindOwner({160, 160}, *Desktop(), nullptr), dialog);
    dialog->CloseM();
    // "under" also covers this point and has a tip, yet it must not answer for the closed dialog.
    EXPECT_EQ(onDialog.FindOwner({160, 160}, *Desktop(), nullptr), nullptr) << "a tap that closed it shows nothing";
}

TEST_F(RoutingRules, TheFieldWhoseTypingADialogInterruptedIsHandedBackUntilTheKeysGoElsewhere)
{
    // The field and the button share a form, and keys that move within it do not end the player's
    // typing.
    auto* form = MakePanel("form", {0, 0}, {200, 100});
    auto* field = MakePanel("field", {10, 10}, {100, 20}, form);
    auto* button = MakePanel("ok", {120, 10}, {40, 20}, form);
    auto* elsewhere = MakePanel("elsewhere", {300, 0}, {50, 50});
    auto* dialog = MakePanel("dialog", {50, 50}, {100, 50});
    auto* dialogButton = MakePanel("yes", {60, 60}, {20, 20}, dialog);
    const WndHandle<> typing(field);
    const struct {
        const char* what;
        bool viaButton;             // the player tapped the form's button after typing, which opened the dialog
        const RDWndBaseCL* before;  // then activated while the dialog is shown
        bool handedBack;
    } cases[] = {
        {"opened while the field has the keys", false, nullptr, true},
        {"opened by the form's button after typing", true, nullptr, true},
        {"and the dialog's own button takes the keys", false, dialogButton, true},
        {"but a window elsewhere takes the keys", false, elsewhere, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResumedTyping rule;
        WndHandle<> active(field);
        if (c.viaButton) {
            // Must come before OnDialogOpened, which then sees the button as active and has to
            // remember the field from this call.
            rule.OnActivating(button, active, field, Desktop());
            active = WndHandle<>(button);
        }
        rule.OnDialogOpened(dialog, active.Get(), field);
        // Keys taken inside the dialog keep the field remembered; keys taken by a window outside
        // it drop the field.
        if (c.before)
            rule.OnActivating(c.before, active, field, Desktop());
        const std::optional<WndHandle<>> back = rule.TakeField(dialog);
        // An empty optional is unequal to any handle, so this also covers the case where nothing
        // is handed back.
        EXPECT_EQ(back == typing, c.handedBack);
        EXPECT_FALSE(rule.TakeField(dialog)) << "only once";
    }
    ResumedTyping forgotten;
    forgotten.OnDialogOpened(dialog, field, field);
    // Used when the field itself goes, so that the dialog's closing does not hand back a window
    // that no longer exists.
    forgotten.Forget(field);
    EXPECT_FALSE(forgotten.TakeField(dialog)) << "the field is gone";
}

TEST_F(RoutingRules, AWindowThatOpensComesOverItsSourceOrOverTheTouchFirstWindow)
{
    auto* chat = MakePanel("chat", {0, 0}, {100, 100});
    // Adding the node again with an order puts the window at that level: the touch-first window at
    // 40, the panel at 60.
    Desktop()->GetNode()->AddChild(chat->GetNode(), 40);
    auto* panel = MakePanel("panel", {0, 0}, {100, 100});
    Desktop()->GetNode()->AddChild(panel->GetNode(), 60);
    Update();
    OpenedWindowPlacement rule;
    rule.SetTouchFirstPath("chat");
    ASSERT_EQ(rule.FindTouchFirst(*Desktop(), true), chat);
    const auto levelOf = [&](const RDWndBaseCL* window) { return WndQueries::LevelOf(*window, *Desktop()); };

    auto* byItself = MakePanel("byItself", {0, 0}, {10, 10});
    // No player and no source, so the level follows from the chat alone: 40 + 1 = 41.
    rule.Place(*byItself, *Desktop(), false, nullptr);
    EXPECT_EQ(levelOf(byItself), levelOf(chat) + 1) << "just over the touch-first window";

    auto* byPlayer = MakePanel("byPlayer", {0, 0}, {10, 10});
    rule.Place(*byPlayer, *Desktop(), true, panel);
    EXPECT_EQ(levelOf(byPlayer), levelOf(panel)) << "at the level of the panel tapped, and drawn after it";

    auto* fromChat = MakePanel("fromChat", {0, 0}, {10, 10});
    // The chat as source is the exception to taking the source's level. At 40 the new window would
    // share the level of the touch-first one, so it gets 41.
    rule.Place(*fromChat, *Desktop(), true, chat);
    EXPECT_EQ(levelOf(fromChat), levelOf(chat) + 1);

    // A panel brought to the top rises to where the windows that opened by themselves stand.
    auto* low = MakePanel("low", {0, 0}, {10, 10});
    // Starts below the chat, so the rise from 0 to 41 is the rule's doing.
    low->GetNode()->SetZOrder(0);
    Update();
    rule.BringOverOpened(*low, *Desktop());
    EXPECT_EQ(levelOf(low), levelOf(chat) + 1);

    OpenedWindowPlacement none;
    auto* plain = MakePanel("plain", {0, 0}, {10, 10});
    plain->GetNode()->SetZOrder(5);
    none.Place(*plain, *Desktop(), true, nullptr);
    EXPECT_EQ(levelOf(plain), 5) << "with no touch-first window and no source, it stays";
}

TEST_F(RoutingRules, AnOpenPanelLiftsItsWindowOverTheOthersUntilItHidesAgain)
{
    // Builds the interface with its panel hidden two levels down. The second half of the case
    // calls this again to replace it.
    const auto makeHud = [this] {
        auto* hud = MakePanel("hud", {0, 0}, {800, 600});
        auto* panel = MakePanel("panel", {400, 0}, {300, 300}, MakePanel("menu", {0, 0}, {0, 0}, hud));
        panel->SetVisibleM(false);
        return std::pair(hud, panel);
    };
    auto [hud, panel] = makeHud();
    auto* ranks = MakePanel("ranks", {100, 100}, {400, 400});
    MakePanel("bag", {200, 100}, {400, 400});
    Update();
    const auto order = [&] {
        std::string names;
        // Lists the visible windows from the front to the back, since touches try the front window
        // first.
        for (const RDWndBaseCL* window : Desktop()->TouchOrder())
            names += window->GetVisibleM() ? window->GetIDM() + " " : "";
        return names;
    };
    OpenedWindowPlacement rule;
    // The path names the windows from the desktop's child down, separated by backslashes.
    rule.SetPanelOverOpenedPath("hud\\menu\\panel");
    rule.FollowPanelOverOpened(*Desktop());
    EXPECT_EQ(order(), "bag ranks hud ") << "a hidden panel moves nothing";

    panel->SetVisibleM(true);
    rule.FollowPanelOverOpened(*Desktop());
    // The whole top window moves, not just the panel, and the others keep their order among
    // themselves.
    EXPECT_EQ(order(), "hud bag ranks ");
    MakePanel("friends", {300, 100}, {400, 400});  // opened from the panel
    Update();
    panel->SetVisibleM(false);
    // The window goes back under those it covered. "friends" was made while it was raised, so it
    // has no earlier place and stays in front.
    rule.FollowPanelOverOpened(*Desktop());
    EXPECT_EQ(order(), "friends bag ranks hud ") << "the covered windows back in their order, the new one over them";

    // The interface made again, while its panel was open, starts with it closed, and moves nothing.
    panel->SetVisibleM(true);
    rule.FollowPanelOverOpened(*Desktop());
    hud->CloseM();
    Update();
    // Changes the order on purpose. If the rule still put back the order it remembered from the
    // closed interface, this move would be lost.
    ranks->GetNode()->BringToFront();
    // Both names must point to the new windows, as the old ones went with CloseM.
    std::tie(hud, panel) = makeHud();
    // Puts the new interface at the back, where a hidden panel has to leave it.
    hud->GetNode()->SetZOrder(-1);
    Update();
    rule.FollowPanelOverOpened(*Desktop());
    EXPECT_EQ(order(), "ranks friends bag hud ");
}

}  // namespace
