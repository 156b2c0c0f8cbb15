/*
 * Drives buttons, check boxes, radio groups and bubbles on a test desktop and judges them by pixel
 * colour, size, text and events. The pictures are plain fills with a colour for each state, so one
 * pixel tells which picture is drawn. Most tests place the control at (100, 100), and `Face` lets
 * the screen settle before it reads a pixel just inside that corner. Touches go through the
 * fixture, and `EventLog` collects the events that the controls send.
 */
#include "Foundation/Text/Gbk.h"
#include "QVGUI/Controls/BubbleTooltips.h"
#include "QVGUI/Controls/RDWnd2DAniButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DRadioCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr uint32_t kFourStates = 1899000000;
constexpr uint32_t kNormalAndDown = 1899000010;
// No picture is registered under this number, which forces the fallbacks.
constexpr uint32_t kAbsent = 1899000090;
// Indexed by the offset from a button's first picture: 0 normal, 1 active, 2 pressed, 3 disabled.
constexpr uint32_t kColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080};
constexpr int kTagTitle = 100;

CanvasOptions ButtonPictures()
{
    CanvasOptions options;
    for (uint32_t state = 0; state < 4; ++state) {
        options.pictures.Add(kFourStates + state, 64, 24, kColors[state]);
        // Offsets 0 and 2 only, so this set lacks the active and disabled pictures.
        if (state % 2 == 0)
            options.pictures.Add(kNormalAndDown + state, 64, 24, kColors[state]);
    }
    return options;
}

class ButtonTest : public testing::Test, public GuiFixture {
protected:
    ButtonTest() : GuiFixture(ButtonPictures()) {}

    uint32_t Face()
    {
        Settle();
        return Pixel(101, 101);
    }

    EventLog log;
};

TEST_F(ButtonTest, ShowsItsStateAndSoundsOnlyWhileEnabled)
{
    auto* button = Make<RDWnd2DButtonCL>("b", Desktop(), kFourStates, 100, 100, 80, 30);
    // The picture's size wins over the 80 by 30 asked for.
    EXPECT_EQ(button->GetSizeM(), (RDSize{64, 24}));
    EXPECT_EQ(Face(), kColors[0]);
    TouchDown({110, 110});
    EXPECT_EQ(Face(), kColors[2]);
    TouchUp({110, 110});
    button->SetIsActiveBtn(true);
    EXPECT_EQ(Face(), kColors[1]);
    button->SetEnableM(false);
    Tap(button);
    EXPECT_EQ(Face(), kColors[3]);
    // The button is still disabled, yet as the active page it shows the pressed picture.
    button->SetIsActivePageBtn(true);
    EXPECT_EQ(Face(), kColors[2]);
    // One sound for the first touch; the tap on the disabled button adds none.
    EXPECT_THAT(Bridge().sounds, ElementsAre("Sound/UI/anxiaanniu"));
}

TEST_F(ButtonTest, FallsBackToTheNormalImageAndThenToAFill)
{
    auto* button = Make<RDWnd2DButtonCL>("b", Desktop(), kAbsent, 100, 100, 80, RDWnd2DBaseCL::kUnsetSize);
    button->SetBackFillColor(kOpaqueWhite);
    EXPECT_EQ(Face(), kOpaqueWhite.argb);
    EXPECT_EQ(button->GetSizeM(), (RDSize{80, 32}));
    button->SetImageID(kNormalAndDown);
    button->SetEnableM(false);
    // The disabled picture is missing, so the normal one stands in.
    EXPECT_EQ(Face(), kColors[0]);
    // This point is 70 from the left edge: inside the old width of 80 but outside the 64-pixel
    // picture, so the fill must be gone.
    EXPECT_NE(Pixel(170, 101), kOpaqueWhite.argb);
}

TEST_F(ButtonTest, CentresItsTitleAndHidesWhatItNoLongerDraws)
{
    Canvas().SetUseTextGrow(false);
    auto* button = Make<RDWnd2DButtonCL>("b", Desktop(), kFourStates, 100, 100);
    button->SetTextM(Gbk("ab中"));
    button->SetButtonFontName("small");
    button->SetDrawPostTexture(kFourStates + 1);
    Settle();
    // The title is 28 wide in the small font, which leaves 18 on either side within 64.
    EXPECT_EQ(ShownPart(button, kTagTitle)->GetPosition(), Engine::Vec2((64 - 28) / 2, -2));
    // Drawing with the button's own font must not change the canvas's current one.
    EXPECT_EQ(Canvas().GetCurFontName(), "system");
    EXPECT_EQ(Face(), kColors[1]);

    button->SetDrawPostTexture(0);
    button->SetTextArrangeType(0, 0, 0, 1);
    EXPECT_EQ(Face(), kColors[0]);
    // Arranged this way, the characters are separate parts numbered from 10000, so the third is
    // 10002.
    EXPECT_EQ(ShownText(button, 10002), "中\r\n");
    button->SetTextM("");
    Frame();
    EXPECT_FALSE(ShownPart(button, kTagTitle) || ShownPart(button, 10000));
}

TEST_F(ButtonTest, ATitleMeasuresAsTheGbkItIsWhenItsBytesAlsoFormUtf8)
{
    // GBK "拾取" is CA B0 C8 A1, which is also two well-formed UTF-8 characters.
    const std::string title = Gbk("拾取");
    Canvas().SetUseTextGrow(false);
    auto* button = Make<RDWnd2DButtonCL>("b", Desktop(), kFourStates, 100, 100);
    button->SetTextM(title);
    button->SetButtonFontName("small");
    Settle();
    EXPECT_EQ(ShownPart(button, kTagTitle)->GetPosition(), Engine::Vec2((64 - 28) / 2, -2));
    EXPECT_EQ(ShownText(button, kTagTitle), "拾取");

    // Box 34, gap 5 and text 36: four GBK bytes at 9 each, as "ab" takes 18.
    EXPECT_EQ(Make<RDWnd2DCheckCL>("c", Desktop(), kAbsent, title, 0, 0)->GetSizeM(), (RDSize{34 + 5 + 36, 34}));
}

TEST_F(ButtonTest, ASelectRangeGrowsTheTouchAreaEvenly)
{
    auto* button = Make<RDWnd2DButtonCL>("b", Desktop(), kFourStates, 100, 100);
    button->ButtonSetSelectRange(104, 64);
    // The range exceeds the picture by 40 both ways, which is 20 on each side. Points are relative
    // to the button's corner.
    EXPECT_TRUE(button->PtInWindowM(-20, -20));
    EXPECT_FALSE(button->PtInWindowM(-21, 0));
    button->ButtonSetSelectRange(104, 24);
    // This range is wider but no taller than the picture, and the touch area does not grow.
    EXPECT_FALSE(button->PtInWindowM(-1, 0));
}

TEST_F(ButtonTest, ComesUpWhenAScrollingParentTakesTheTouch)
{
    auto* list = MakePanel("list", {100, 100}, {200, 200}, nullptr, kWndClipChildren);
    Make<RDWnd2DButtonCL>("b", list, kFourStates, 0, 0);
    Settle();
    Drag({110, 102}, {110, 122});
    // The finger is up again by now; a button that missed losing the touch would still show its
    // pressed colour.
    EXPECT_EQ(Face(), kColors[0]);
}

TEST_F(ButtonTest, AnAnimatedButtonChangesFrameEveryTenDraws)
{
    for (uint32_t frame = 0; frame < 2; ++frame)
        Load(kFourStates + frame);
    Make<RDWnd2DAniButtonCL>("b", Desktop(), kFourStates, 100, 100)->SetImageCount(2);
    // Counts add up: draws 1 to 10 show frame 0, 11 to 20 show frame 1, and draw 21 is back at
    // frame 0.
    for (const auto& [draws, frame] : {std::pair(10, 0), {1, 1}, {9, 1}, {1, 0}}) {
        Frame(draws);
        EXPECT_EQ(Pixel(101, 101), kColors[frame]);
    }
}

TEST_F(ButtonTest, ACheckBoxTogglesOnAReleaseInside)
{
    EXPECT_EQ(Make<RDWnd2DCheckCL>("bare", Desktop(), kAbsent, "ab", 0, 0)->GetSizeM(), (RDSize{34 + 5 + 18, 34}));
    auto* check = Make<RDWnd2DCheckCL>("c", Desktop(), kFourStates, "ab", 100, 100);
    log.Watch(check, {WndEvent::CheckChange});
    EXPECT_EQ(Face(), kColors[0]);
    // Released outside, so there is neither a change nor an event.
    Drag({110, 110}, {400, 110});
    EXPECT_EQ(log.Take(), "");
    // 80 from the left edge is past the 64-pixel picture, so this tap lands on the title, which
    // toggles too.
    Tap({180, 110});
    EXPECT_EQ(Face(), kColors[1]);
    check->SetAutoChange(false);
    Tap(check);
    EXPECT_TRUE(check->GetCheckM());
    // The second tap is reported although the box, no longer changing by itself, stays checked.
    EXPECT_EQ(log.Take(), "c:1200 c:1200");
}

TEST_F(ButtonTest, ARadioGroupKeepsTheTappedItemAndSurvivesItsDeletion)
{
    auto* radio = Make<RDWnd2DRadioCL>("r", Desktop(), 100, 100, kFourStates);
    radio->AddItem("unmerged", 0, 0, "");
    // Deleted before a frame has run, and it must not count in the indices below.
    radio->DeleteItem("unmerged");
    auto* first = radio->AddItem("first", 0, 0, "1");
    auto* second = radio->AddItem("second", 0, 50, "2");
    log.Watch(radio, {WndEvent::RadioSelectChange});
    Frame();
    // -1 means that nothing is selected yet.
    EXPECT_EQ(radio->GetCurSelect(), -1);
    for (RDWnd2DCheckCL* item : {first, second, second})
        Tap(item);
    // Tapping the selected item again sends another event but does not clear the selection.
    EXPECT_EQ(log.Take(), "r:1900 r:1900 r:1900");
    EXPECT_EQ(log.Last().m_pWnd, second);
    EXPECT_EQ(radio->GetCurSelect(), 1);

    // Deletes the tapped item while its own tap is still being handled.
    radio->SetEventM(WndEvent::RadioSelectChange, [radio](EventDataD&) { radio->DeleteAll(); });
    Tap(first);
    EXPECT_EQ(radio->GetItemNum() + radio->GetChildCount(), 0);
}

TEST_F(ButtonTest, ABubbleShowsThreeSecondsForEachRequest)
{
    auto* stack = Make<BubbleTooltips>("BubbleTooltips", Desktop());
    const RDWndBaseCL* bubble = stack->FindChildM("BubbleTooltipsItem1");
    stack->AddTooltips(kBubbleMiddle);
    stack->AddTooltips(kBubbleMiddle);
    std::string shown;
    for (int step = 0; step < 8; ++step) {
        Frame(1, 1000);
        shown += bubble->GetVisibleM() ? '#' : '.';
    }
    // Sampled once a second: a bubble is seen at 1 and 2 s and is gone at 3 s. The second,
    // identical request is queued rather than merged, and follows at 4 and 5 s.
    EXPECT_EQ(shown, "##.##...");
    EXPECT_FALSE(stack->FindChildM("BubbleTooltipsItem0")->GetVisibleM());

    stack->SetImageID(kFourStates);
    stack->SetPosM(100, 100);
    EXPECT_EQ(Face(), kColors[0]);
    stack->SetImageID(kAbsent);
    EXPECT_NE(Face(), kColors[0]);
    // Losing the picture does not reset the size taken from the earlier one.
    EXPECT_EQ(stack->GetSizeM(), (RDSize{64, 24}));
}

}  // namespace
