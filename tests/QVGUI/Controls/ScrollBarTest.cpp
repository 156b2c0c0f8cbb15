/*
 * Checks how scroll bars and a slider turn touches and set values into a position, a thumb place
 * and events. MakeBar puts a vertical bar at (100, 100) and settles it, and the cases then set
 * positions or touch desktop coordinates. Take empties the log, so a check covers what was sent
 * since the Take before it.
 */
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/QVGUI/Support/SkinImages.h"

#include <gtest/gtest.h>

namespace {

class ScrollBarTest : public testing::Test, public GuiFixture {
protected:
    /// The arrows are 20 high and the thumb 44.
    RDWnd2DScrollBarVCL* MakeBar(int length, uint32_t track = Skin::kScrollTrack)
    {
        auto* bar = Make<RDWnd2DScrollBarVCL>("bar", Desktop(), Skin::kScrollUp, Skin::kScrollDown, Skin::kScrollThumb,
                                              track, 100, 100, length, true);
        log.Watch(bar, {WndEvent::ScrollChange});
        Settle();
        return bar;
    }

    EventLog log;
};

TEST_F(ScrollBarTest, ThePositionIsClampedPlacesTheThumbAndIsReportedOnce)
{
    RDWnd2DScrollBarVCL* bar = MakeBar(224);
    bar->SetCurPos(50);
    bar->SetCurPos(50);
    EXPECT_EQ(log.Take(), "bar:2100");
    EXPECT_EQ(log.Last().m_lParam, 50);
    // The thumb can travel 224 - 2 * 20 - 44 = 140, so position 50 of 100 puts it at 20 + 70 = 90.
    EXPECT_EQ(bar->GetThumbBtn()->GetPosM().y, 90);

    bar->SetRangeM(0, 10);
    // A new range leaves the position as it was; the next set clamps, here from 40 to 10.
    EXPECT_EQ(bar->GetCurPos(), 50);
    bar->SetCurPosNoEvent(40);
    EXPECT_EQ(bar->GetCurPos(), 10);
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ScrollBarTest, ArrowsStepAndTheThumbFollowsTheFinger)
{
    RDWnd2DScrollBarVCL* bar = MakeBar(224);
    bar->SetStep(5);
    Tap(bar->FindChild("downButton"));
    EXPECT_EQ(bar->GetCurPos(), 5);
    Tap(bar->FindChild("upButton"));
    // The arrows have brought the position back to 0, and 70 of the 140 pixels of travel make 50.
    Drag({110, 130}, {110, 200});
    EXPECT_EQ(bar->GetCurPos(), 50);

    bar->SetNoUpDownBtn();
    EXPECT_EQ(bar->GetChildCount(), 1);
    EXPECT_EQ(bar->GetThumbBtn()->GetPosM().y, 90);
}

TEST_F(ScrollBarTest, AThumbWithoutRoomKeepsThePosition)
{
    // 84 - 2 * 20 - 44 = 0, so the thumb has no travel that a drag could be measured against.
    RDWnd2DScrollBarVCL* bar = MakeBar(84);
    bar->SetCurPosNoEvent(30);
    Drag({110, 130}, {110, 200});
    EXPECT_EQ(bar->GetCurPos(), 30);
}

TEST_F(ScrollBarTest, WithoutATrackImageThereAreNoButtons)
{
    RDWnd2DScrollBarVCL* bar = MakeBar(224, 0);
    bar->SetCurPos(7);
    EXPECT_EQ(bar->GetCurPos(), 7);
    EXPECT_EQ(bar->GetSizeM(), RDSize{});
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ScrollBarTest, TheSliderTakesTouchesNearIt)
{
    auto* slider = Make<RDWnd2DSlideCL>("slider", MakePanel("panel", {50, 50}, {}), Skin::kSliderBack,
                                        Skin::kSliderFill, Skin::kSliderThumb, 50, 50, 200, 16);
    log.Watch(slider, {WndEvent::SlideChange});
    Settle();
    slider->SetPercent(40);
    // The slider begins at x 100. A touch at 84 is too far left to take hold, while the one at 88
    // below does.
    Tap({84, 105});
    EXPECT_EQ(log.Take(), "");

    TouchDown({88, 105});
    TouchMove({250, 105});
    TouchMove({90, 105});
    // (250 - 100) / 200 gives 75. The move to 90, left of the bar, leaves that value, but a
    // release there sets 0.
    EXPECT_EQ(slider->GetPercent(), 75);
    TouchUp({90, 105});
    EXPECT_EQ(slider->GetPercent(), 0);
    TouchMove({200, 105});
    EXPECT_EQ(log.Take(), "slider:100001 slider:100001 slider:100001");
}

}  // namespace
