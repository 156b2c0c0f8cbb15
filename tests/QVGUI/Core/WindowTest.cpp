/*
 * Drives the GUI window tree, its manager and the drawing helpers through a shared fixture, and
 * checks them from the outside. A test builds windows under the desktop, moves time on with Update
 * or Frame, and then reads back tree order, handles, recorded script calls, logged events or
 * painted pixels. New children are first held as pending and merged on a later frame, so much
 * depends on whether a check stands before or after that step. Time comes from a clock the tests
 * set themselves, which lets them probe both sides of an interval to the millisecond.
 */
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Clock.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/DBLMessageBase.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/QVUILayer.h"
#include "QVGUI/Core/RDGUIEventDefine.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>
#include <type_traits>

using testing::ElementsAre;

namespace {

// Packed as alpha, red, green, blue from the top byte down, so both colours are fully opaque and
// compare directly with what Pixel returns.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class WindowTest : public testing::Test, public GuiFixture {
protected:
    // Uses a button as a plain filled rectangle, so that one pixel tells which window was painted
    // there. The position is relative to the parent.
    RDWnd2DButtonCL* MakeBlock(const std::string& name, RDWndBaseCL* parent, RDPoint at, RDSize size, uint32_t color)
    {
        auto* block = Make<RDWnd2DButtonCL>(name, parent, 0, at.x, at.y, size.width, size.height);
        block->SetBackFillColor(color);
        return block;
    }

    EventLog log;
};

TEST_F(WindowTest, ChildrenWaitUntilMergedAndAreFoundByNamePathAndIndex)
{
    auto* a = MakePanel("a", {}, {});
    auto* b = MakePanel("b", {}, {}, a);
    // In GBK this character is the bytes 0x81 0x5C, and 0x5C is also the backslash that separates
    // path parts. A lookup that splits byte by byte would cut the name in half.
    const std::string endsInBackslash = Gbk("乗");
    auto* c = MakePanel(endsInBackslash, {}, {}, a);
    // Before the first frame both children are pending: the count and lookups by name or path
    // already include them, while lookup by index does not.
    EXPECT_EQ(a->GetChildCount(), 2);
    EXPECT_EQ(a->GetChildM(0), nullptr);
    EXPECT_EQ(Desktop()->GetChildM("a\\b"), b);
    EXPECT_EQ(Desktop()->GetChildM("a\\" + endsInBackslash), c);
    EXPECT_EQ(Desktop()->GetChildM("x\\b"), nullptr);
    EXPECT_THAT(Bridge().deskWindows, ElementsAre("a"));

    Frame();
    EXPECT_EQ(a->GetChildM(0), c);
    EXPECT_EQ(a->GetChildM(-1), nullptr);
    EXPECT_TRUE(Desktop()->IsHaveChildM(b));
    // c already sits at index 0, so moving it up leaves the order as it was.
    a->MoveUp(c);
    EXPECT_THAT(a->GetChildLstM(), ElementsAre(c, b));
    a->MoveDown(b);
    EXPECT_TRUE(a->ChangeChildWnd(b, c));
    EXPECT_THAT(a->GetChildLstM(), ElementsAre(b, c));
}

TEST_F(WindowTest, ANewWindowReplacesItsNamesakeWithoutTheCloseEffect)
{
    auto* old = MakePanel("bag", {}, {10, 10});
    // With an effect set, an ordinary close would keep the old window alive for several frames.
    // Its disappearance after a single Update below shows that replacement skips the effect.
    old->SetMagicUI(1);
    old->SetActiveM(true);
    old->SetKeyFocusM(true);
    log.Watch(old, {WndEvent::Active, WndEvent::Close});
    const WndHandle<RDWnd2DBaseCL> handle(old);

    auto* fresh = MakePanel("bag", {}, {10, 10});
    EXPECT_EQ(log.Take(), "bag:1016 bag:1022");
    // The old window gives up its name at once, taking the newcomer's id as a suffix, so the two
    // never share "bag" while both exist.
    EXPECT_EQ(old->GetIDM(), "bag_" + std::to_string(fresh->GetGUIID()));
    EXPECT_EQ(Manager().GetKeyFocusM(), nullptr);
    // Between replacement and the next Update the object still exists but no longer counts as
    // live: Get returns it, GetLive does not.
    EXPECT_EQ(handle.Get(), old);
    EXPECT_EQ(handle.GetLive(), nullptr);
    Update();
    EXPECT_FALSE(handle);
    EXPECT_THAT(Desktop()->GetChildLstM(), ElementsAre(fresh));
    // The id belongs to an existing window, but that window is not a button, so the typed handle
    // stays empty.
    EXPECT_FALSE(WndHandle<RDWnd2DButtonCL>::FromId(fresh->GetGUIID()));
}

TEST(WndHandle, IsMadeFromAPointerOnlyWhenAskedFor)
{
    // Making one reads the window's id, so that no dangling pointer becomes a handle unseen.
    EXPECT_FALSE((std::is_convertible_v<RDWndBaseCL*, WndHandle<>>));
    EXPECT_FALSE((std::is_convertible_v<RDWnd2DBaseCL*, WndHandle<RDWnd2DBaseCL>>));
    // Without this check, the two above would also pass for a handle that cannot be built from a
    // pointer at all.
    EXPECT_TRUE((std::is_constructible_v<WndHandle<>, RDWndBaseCL*>));
}

TEST_F(WindowTest, ADeletedWindowLeavesItsParentAndTheManager)
{
    const int before = RDWndBaseCL::GetWndCount();
    auto* parent = MakePanel("parent", {}, {});
    auto* kept = MakePanel("kept", {}, {}, parent);
    Frame();
    // Created after the frame, so it is still pending when deleted, whereas "kept" is already
    // merged. Deletion has to work for a child in either state.
    auto* pending = MakePanel("pending", {}, {}, parent);
    MakePanel("inner", {}, {}, pending)->SetActiveM(true);
    // Sharing a sibling's name makes sure that removal goes by the window itself; removal by name
    // could take "kept" instead.
    pending->SetIDM("kept");
    Manager().SetPopupMenu(pending, false);
    Manager().SetDragDownBox(pending, false);
    Manager().PushPopUpDialogM(pending);

    RDWndBaseCL::SafeDelete(pending);
    EXPECT_THAT(parent->GetAllChildren(), ElementsAre(kept));
    // Two windows remain, parent and kept. Deleting pending also destroyed inner, which was the
    // active window, so the manager must drop references to descendants too.
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), before + 2);
    EXPECT_FALSE(Manager().GetPopupMenu() || Manager().GetDragDownBox() || Manager().GetCurPopUpDialogM() ||
                 Manager().GetActiveWndM());
}

TEST_F(WindowTest, EventsReachNativeThenListedThenDirectReceivers)
{
    auto* window = MakePanel("w", {}, {});
    const int id = window->GetGUIID();
    const WndEvent event = RDGUIEventDefine::DEF_WndEvents.at("OnLButtonUp");
    window->NewRegistScriptEvent(event, "Direct");
    // The repeated "First" is listed once and the empty name is ignored, so four registrations
    // yield two calls.
    for (const char* name : {"First", "Second", "First", ""})
        window->RegistScriptEvent(event, name);
    // The callback closes its own window while the event is still being delivered. The
    // 64-character string is too long for the usual in-object buffer, so reading it after CloseM
    // checks that the captures outlive the close. The second CloseM must not raise Close again.
    window->SetEventM(event, [this, window, note = std::string(64, 'n')](EventDataD&) {
        window->CloseM();
        window->CloseM();
        Bridge().scripts.push_back(note.substr(0, 1));
    });
    window->RegistScriptEvent(WndEvent::Close, "Closed");

    window->RaiseEventM(event, EventDataD(window, -1, 2, 3));
    // "Closed" precedes "n" because CloseM raises its event before returning. The listed scripts
    // still run after the close, and "Direct" comes last although it was registered first, with
    // the id and first value only. The -1 arrives as unsigned 32-bit, hence 4294967295.
    EXPECT_THAT(Bridge().scripts,
                ElementsAre(Format("Closed(%d, 0, 0, 0)", id), "n", Format("First(%d, 4294967295, 2, 3)", id),
                            Format("Second(%d, 4294967295, 2, 3)", id), Format("Direct(%d, 4294967295)", id)));
}

TEST_F(WindowTest, StateEventsAndFlags)
{
    auto* window = MakePanel("w", {}, {});
    log.Watch(window, {WndEvent::LButtonUp, WndEvent::Visible, WndEvent::Enable, WndEvent::Active});
    window->SetEnableM(false);
    window->RaiseEventM(WndEvent::LButtonUp);
    window->SetVisibleM(true);
    window->SetActiveM(false);
    EXPECT_EQ(log.Take(), "w:1015 w:1013");

    window->RemoveFlagsM(kWndClipChildren | kWndOwnFont);
    EXPECT_EQ(window->GetFlagsM(), 0u);
}

TEST_F(WindowTest, TimersKeepTheirIntervalAcrossTheClocksWrap)
{
    // Covers the point where a signed reading of the clock turns negative and the one where the
    // unsigned counter returns to zero.
    for (const uint32_t wrap : {0x80000000u, 0u}) {
        SCOPED_TRACE(wrap);
        // Unsigned arithmetic wraps, so this puts the clock exactly 150 ms before the chosen
        // point, even when wrap is 0.
        Engine::Clock::Advance(wrap - 150 - SystemUtil::getTime());
        auto* window = MakePanel("w", {}, {});
        int fired = 0;
        ASSERT_TRUE(window->AddTimer(7, 100, [&](int) { ++fired; }));
        // Firing needs more than 100 ms, counted from the last actual firing. Elapsed times are
        // 100, 101, 102, 201, 202 and 252: it fires at 101, not at 201 (exactly 100 later), and
        // again at 202. The wrap at 150 falls between the third and fourth steps.
        for (const auto& [advance, total] : {std::pair(100, 0), {1, 1}, {1, 1}, {99, 1}, {1, 2}, {50, 2}}) {
            Engine::Clock::Advance(advance);
            window->HandleTimer();
            EXPECT_EQ(fired, total);
        }
        // A gap this long would be negative as a signed difference, yet the timer must fire, and
        // only once rather than catching up.
        Engine::Clock::Advance(0x80000000u);
        window->HandleTimer();
        EXPECT_EQ(fired, 3);
        // The callback holds a reference to fired, which ends with this iteration, so the timer
        // must not outlast it.
        window->DelAllTimer();
    }
}

TEST_F(WindowTest, TimersMayBeRemovedAndAddedFromTheirCallbacks)
{
    auto* window = MakePanel("w", {}, {});
    EXPECT_FALSE(window->AddTimer(1, 0, ""));
    EXPECT_TRUE(window->AddTimer(1, 5, "Tick"));
    // Removal does not take effect at once: the id stays occupied, so "Again" is refused, and
    // "Tick" still runs in the next Update. After that the id can be used again.
    EXPECT_TRUE(window->DelTimer(1));
    EXPECT_FALSE(window->AddTimer(1, 5, "Again"));
    Update();
    EXPECT_THAT(Bridge().scripts,
                ElementsAre(Format("Tick(%d, 1, 5, %d)", window->GetGUIID(), static_cast<int>(SystemUtil::getTime()))));

    // The callback clears the whole timer list, its own entry included, while that list is being
    // processed. Timer 2 is due in the same pass but must not run.
    EXPECT_TRUE(window->AddTimer(1, 0, [window](int) { window->DelAllTimer(); }));
    window->AddTimer(2, 0, "Never");
    Update();
    EXPECT_EQ(Bridge().scripts.size(), 1u);
}

TEST_F(WindowTest, TheTreeIsUpdatedAtMostEvery33Milliseconds)
{
    int updates = 0;
    Desktop()->AddTimer(1, 0, [&](int) { ++updates; });
    // The tree updates at 20 ms; at 53 ms exactly 33 have passed, which is not enough; at 54 ms it
    // updates again.
    Frame(1, 20);
    Frame(1, 33);
    EXPECT_EQ(updates, 1);
    Frame(1, 1);
    EXPECT_EQ(updates, 2);
}

TEST_F(WindowTest, GeometryFollowsOffsetsChildrenAndTheDevice)
{
    auto* parent = MakePanel("parent", {100, 50}, {});
    parent->SetWndOffset(0, -30);
    auto* child = MakePanel("child", {10, 20}, {30, 40}, parent);
    MakePanel("hidden", {0, 0}, {500, 500}, parent)->SetVisibleM(false);
    // The parent's offset shifts its children: x is 100 + 10 = 110, y is 50 - 30 + 20 = 40.
    EXPECT_EQ(child->GetWindowRectM(), RDRect::FromSize(110, 40, 30, 40));
    parent->CalSize();
    // The size reaches the far edge of the visible child, 10 + 30 by 20 + 40. The hidden 500 by
    // 500 window does not count.
    EXPECT_EQ(parent->GetSizeM(), (RDSize{40, 60}));
    EXPECT_EQ(parent->GetChildByPosVisibleOnly(15, 25), child);
    // The hidden window covers this point, so a null result shows that it is skipped.
    EXPECT_EQ(parent->GetChildByPosVisibleOnly(5, 5), nullptr);

    SystemUtil::win_width = 640;
    SystemUtil::win_height = 360;
    child->MakePosByDeviceSize(true, false);
    EXPECT_EQ(child->GetPosM(), (RDPoint{35, 60}));
    child->MakePosByDeviceSize(false, false);
    EXPECT_EQ(child->GetPosM(), (RDPoint{70, 120}));
}

TEST_F(WindowTest, HintsWrapToTheirWidthAndGiveUpWhenNothingFits)
{
    auto* window = MakePanel("w", {}, {});
    window->SetHintWidth(40);
    window->SetHint(Gbk("一二三四五"));
    EXPECT_EQ(window->GetHintString(), Gbk("一二三四五"));
    // Not even one character fits in this width, and the result is an empty hint.
    window->SetHintWidth(1);
    window->SetHint("abc");
    EXPECT_EQ(window->GetHintString(), "");
}

TEST_F(WindowTest, TheEffectScalesAboutTheMiddleAndDelaysClosing)
{
    auto* window = MakePanel("w", {100, 100}, {200, 200});
    MakeBlock("face", window, {0, 0}, {200, 200}, kRed);
    window->SetMagicUI(1);
    window->SetMagicUIWithParam(5000, 10000, 170, 0, 10000, 170);
    Frame();
    // The window spans 100 to 300 with its middle at 200. At half size it covers 150 to 250, so
    // 150 is painted and 140 is not.
    EXPECT_EQ(Pixel(150, 150), kRed);
    EXPECT_NE(Pixel(140, 140), kRed);
    Frame(10);
    EXPECT_TRUE(window->IsEffectDone());
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_NE(Pixel(99, 99), kRed);

    const WndHandle<> handle(window);
    window->CloseM();
    Frame(5);
    // Called partway through the closing effect, this cancels the close: 30 further frames, well
    // beyond the 16 that finish the later close, leave the window alive.
    window->Relive();
    Frame(30);
    ASSERT_TRUE(handle.GetLive());
    window->CloseM();
    Frame(16);
    EXPECT_FALSE(handle);
}

TEST_F(WindowTest, AnEffectThatNeverEndsClosesAfterThreeSeconds)
{
    auto* window = MakePanel("w", {}, {});
    window->SetMagicUI(1);
    window->SetVisibleM(false);
    window->CloseM();
    Frame(1, 3000);
    ASSERT_TRUE(window->IsLiveM());
    // Closing again must not restart the wait, since a single Update is then enough to end the
    // window.
    window->CloseM();
    Update();
    EXPECT_FALSE(window->IsLiveM());
}

TEST_F(WindowTest, AClippedWindowScrollsWithinItsFirstPlaceAndKeepsItsDepth)
{
    auto* clip = MakePanel("clip", {100, 100}, {100, 100}, nullptr, kWndClipChildren);
    MakeBlock("first", clip, {0, 0}, {300, 100}, kRed);
    MakeBlock("second", clip, {0, 100}, {300, 100}, kBlue);
    // Overlaps the clipped window and was added after it, so it must stay on top; clipping may not
    // lift the clipped content above later siblings.
    MakeBlock("above", Desktop(), {100, 100}, {10, 10}, kOpaqueWhite);
    Settle();
    EXPECT_EQ(Pixel(199, 199), kRed);
    EXPECT_NE(Pixel(200, 150), kRed);
    EXPECT_NE(Pixel(150, 200), kBlue);
    EXPECT_EQ(Pixel(105, 105), kOpaqueWhite.argb);

    // Only the content moves; the visible area stays at 100 to 199. Red now spans y 50 to 149 and
    // blue starts at 150, so red at y 99 is cut off and blue shows at 150.
    clip->SetPosM(100, 50);
    Frame();
    EXPECT_NE(Pixel(150, 99), kRed);
    EXPECT_EQ(Pixel(150, 150), kBlue);
}

TEST_F(WindowTest, DrawScaleStretchesOverTheRectangleAndRestoresTheCanvas)
{
    constexpr uint32_t kSkinEdit = 1801001140;
    const auto texture = Load(kSkinEdit);
    ASSERT_TRUE(texture);
    GUIAPI::DrawScale(&Canvas(), kSkinEdit, 10, 20, 0, 128, Parent(), 1);
    // A zero width draws nothing and leaves no node behind.
    EXPECT_EQ(Parent()->GetChildByTag(1), nullptr);
    GUIAPI::DrawScale(&Canvas(), kSkinEdit, 10, 20, 2 * texture->GetWidth(), 4 * texture->GetHeight(), Parent(), 1);
    const Engine::Node* picture = Parent()->GetChildByTag(1);
    EXPECT_EQ(picture->GetScale(), Engine::Vec2(2, 4));
    // The node is placed by its centre, with y pointing up: half of the doubled width is added to
    // 10, and half of the fourfold height is subtracted from -20.
    EXPECT_EQ(picture->GetPosition(), Engine::Vec2(10 + texture->GetWidth(), -20 - 2 * texture->GetHeight()));
    EXPECT_EQ(Canvas().GetScaleW(), 1);
}

TEST_F(WindowTest, TheCaretBlinksWhileTheActiveWindowAsksForIt)
{
    // Claims to want a caret, so a bare window can stand in for a text field.
    struct Field : RDWnd2DBaseCL {
        using RDWnd2DBaseCL::RDWnd2DBaseCL;
        bool IsShowCursor() override { return true; }
    };
    auto* dialog = Make<RDWnd2DBaseCL>("dialog", Desktop());
    auto* field = Make<Field>("field", dialog);
    field->SetActiveM(true);
    Manager().GetImeCtrlM()->SetIMEPosM(50, 60, 20);
    Manager().GetImeCtrlM()->SetCursorColor(kRed);
    RDSetTickCount(60000);
    // At 300 ms into the blink the caret is still dark; one millisecond more lights it. Later
    // steps of 600 ms return to the same lit phase, so any change in the pixel comes from the
    // windows and not from the blink.
    Frame(1, 300);
    EXPECT_NE(Pixel(52, 70), kRed);
    Frame(1, 1);
    EXPECT_EQ(Pixel(52, 70), kRed);
    // A hidden dialog hides its field's caret, though the field stays active.
    dialog->SetVisibleM(false);
    Frame(1, 600);
    EXPECT_NE(Pixel(52, 70), kRed);
    dialog->SetVisibleM(true);
    Frame(1, 600);
    EXPECT_EQ(Pixel(52, 70), kRed);
    field->SetActiveM(false);
    Frame();
    EXPECT_NE(Pixel(52, 70), kRed);
}

TEST_F(WindowTest, AModalDialogOnTopHidesTheCaretOfAFieldBeneathButNotItsOwn)
{
    struct Field : RDWnd2DBaseCL {
        using RDWnd2DBaseCL::RDWnd2DBaseCL;
        bool IsShowCursor() override { return true; }
    };
    auto* panel = Make<RDWnd2DBaseCL>("panel", Desktop());
    auto* field = Make<Field>("field", panel);
    auto* question = Make<RDWnd2DBaseCL>("question", Desktop());
    auto* answer = Make<Field>("answer", question);
    field->SetActiveM(true);
    Manager().GetImeCtrlM()->SetIMEPosM(50, 60, 20);
    Manager().GetImeCtrlM()->SetCursorColor(kRed);
    RDSetTickCount(60000);
    Frame(1, 301);
    ASSERT_EQ(Pixel(52, 70), kRed) << "the blink's lit half";
    // The field is still the active window here; the dialog on top is what hides its caret.
    Manager().PushPopUpDialogM(question);
    Frame(1, 600);
    EXPECT_NE(Pixel(52, 70), kRed) << "the field beneath shows no caret through the question";
    answer->SetActiveM(true);
    Frame(1, 600);
    EXPECT_EQ(Pixel(52, 70), kRed) << "the question's own field shows its caret";
    field->SetActiveM(true);
    Manager().PopPopUpDialogM(question);
    question->SetVisibleM(false);
    Frame(1, 600);
    EXPECT_EQ(Pixel(52, 70), kRed) << "the question gone, the field shows its caret again";
}

TEST_F(WindowTest, AClickIsHeldBackFor300Milliseconds)
{
    struct Waiter : RDWndBaseCL {
        using RDWndBaseCL::RDWndBaseCL;
        void SetWaitDBClick(bool wait) override { waiting = wait; }
        bool GetWaitDBClick() const override { return waiting; }
        bool waiting = false;
    };
    auto* waiter = Make<Waiter>("waiter", Desktop());
    DBLMessageBase clicks;
    clicks.DBL_OnLBtnClick(EventDataD(waiter));
    // At exactly 300 ms the click is still held; the 301st releases it. Frame only moves the
    // clock, so this separate object needs its own UpdataTick call.
    for (const auto& [advance, waiting] : {std::pair(300, true), {1, false}}) {
        Frame(1, advance);
        clicks.UpdataTick();
        EXPECT_EQ(waiter->waiting, waiting);
    }
}

TEST_F(WindowTest, TheInterfaceLayerIgnoresZOrders)
{
    const auto layer = QVUILayer::create();
    Parent()->AddChild(layer);
    // By z-order the red rectangle would cover the blue one. In this layer the order of adding
    // decides, so blue, added last, is on top.
    Canvas().FillRect(0, 0, 10, 10, kRed, layer.Get(), 1)->SetZOrder(5);
    Canvas().FillRect(0, 0, 10, 10, kBlue, layer.Get(), 2);
    EXPECT_EQ(Pixel(5, 5), kBlue);
}

}  // namespace
