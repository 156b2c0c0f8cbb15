// The tips of window elements, which a tap shows, in the real client.
#include "Classes/Windows/Item/GUITip.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

// WHO is read when the layout runs. Without the parameter the text would be "Badge of nobody", so
// finding "Badge of Ann" proves that the init event's value got there in time.
constexpr char kLayoutFunction[] = R"(
function tipLayoutFunctionBadge()
    return '[{"type":"text","info":"Badge of ' .. (TipParam.WHO or "nobody") .. '"}]'
end)";
constexpr int kInFront = 1000;
constexpr int kBadgeSize = 60;

class WindowTips : public testing::Test {
protected:
    WindowTips()
    {
        // The script function has to exist before a tap makes the tip lay itself out by that name.
        client.Eval(kLayoutFunction);
        badge = AddPicture("Badge", {600, 300});
        badge->SetTipFunction("tipLayoutFunctionBadge");
        // Runs during the tap, not here. The tip arrives as a window id in m_lParam, and the
        // lookup may give null. Its draw list is counted before the parameter is added.
        badge->SetOnInitTip([this](EventDataD& event) {
            GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
            inits.push_back({event.m_pWnd, tip, tip ? tip->GetDrawList().size() : 0});
            if (tip)
                tip->AddParam("WHO", "Ann");
        });
        client.Step(2);
    }

    static RDWnd2DImageCL* AddPicture(const std::string& name, RDPoint at)
    {
        auto* picture = new RDWnd2DImageCL(name, RDGetWndDeskTop(), 0, at.x, at.y);
        picture->AttachNode(kInFront);
        picture->SetSizeM(kBadgeSize, kBadgeSize);
        return picture;
    }

    // Null when there is no such window, when it is not a GUITip, or when it exists but is hidden.
    static GUITip* ShownTip()
    {
        auto* tip = dynamic_cast<GUITip*>(FindWindow("GUITipPanel/GUITipBase0"));
        return tip && IsShown(tip) ? tip : nullptr;
    }

    /// Through the UI manager, as the engine's touches arrive.
    static void Touch(WndMessage id, Engine::Vec2 point) { RDGetUIManager()->PostMessageM({.id = id, .point = point}); }

    struct Init {
        RDWndBaseCL* sender;
        GUITipBase* tip;
        size_t drawnBefore;  // entries of the tip's draw list when the event arrived
    };

    // Declared first, so it is built before and destroyed after the other members; the
    // constructor's body already needs it.
    TestClient client;
    RDWnd2DImageCL* badge;
    std::vector<Init> inits;
};

TEST_F(WindowTips, ATapShowsTheTipThatTheInitEventFilledBesideTheElementAndOnTheScreen)
{
    const RDSize screen = RDGetWndDeskTop()->GetSizeM();
    // At x 600 the badge ends at 660 and the tip fits beside it on the right. Flush in the bottom
    // right corner there is no room there, so the tip must go to the left.
    const struct {
        RDPoint at;
        bool onTheRight;
    } cases[] = {
        {{600, 300}, true},
        {{screen.width - kBadgeSize, screen.height - kBadgeSize}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        // Each round expects exactly one event of its own.
        inits.clear();
        badge->SetPosM(c.at.x, c.at.y);
        client.Tap(CenterOf(*badge));

        const GUITip* tip = ShownTip();
        ASSERT_NE(tip, nullptr) << DescribeWindows();
        ASSERT_EQ(inits.size(), 1U);
        EXPECT_EQ(inits[0].sender, badge);
        EXPECT_EQ(inits[0].tip, tip);
        EXPECT_EQ(inits[0].drawnBefore, 0U) << "the event comes before the layout";
        EXPECT_TRUE(FindText("Badge of Ann"));

        const RDRect box = tip->GetWindowRectM();
        const RDRect element = badge->GetWindowRectM();
        EXPECT_EQ(c.onTheRight ? box.left >= element.right : box.right <= element.left, true);
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= screen.width && box.bottom <= screen.height);
        // This also leaves no tip open for the next round, whose tap on the badge would otherwise
        // only close it.
        client.Tap({10, 10});
        EXPECT_FALSE(ShownTip()) << "a tap elsewhere closes it";
    }
}

TEST_F(WindowTips, NoTipForAnElementWithoutOneOrForASwipe)
{
    RDWnd2DImageCL* plain = AddPicture("Plain", {300, 300});
    client.Tap(CenterOf(*plain));
    EXPECT_FALSE(FindWindow("GUITipPanel"));

    const Engine::Vec2 centre = CenterOf(*badge);
    Touch(WndMessage::LButtonDown, centre);
    // 40 to the side is past the badge's half width of 30, so the pointer leaves the element,
    // although the button is released back at the centre.
    Touch(WndMessage::MouseMove, centre + Engine::Vec2{40, 0});
    Touch(WndMessage::LButtonUp, centre);
    client.Step(2);
    EXPECT_FALSE(FindWindow("GUITipPanel"));
    EXPECT_TRUE(inits.empty());

    client.Tap(centre);
    ASSERT_TRUE(ShownTip());
    client.Tap(centre);
    EXPECT_FALSE(ShownTip()) << "a tap on the element again only closes its tip";
    EXPECT_EQ(inits.size(), 1U);
}

TEST_F(WindowTips, TheTipClosesWithItsElementOrWhenThePointerLeavesIt)
{
    // The closed case must stay last: each round starts by using the same badge again, and none is
    // made anew.
    const struct {
        const char* what;
        std::function<void()> action;
        bool closes;
    } cases[] = {
        {"hidden", [this] { badge->SetVisibleM(false); }, true},
        {"pointer out", [this] { badge->MouseOutM(0, {}); }, true},
        {"pointer out, kept",
         [this] {
             badge->SetTipAutoRemove(false);
             badge->MouseOutM(0, {});
         },
         false},
        {"closed", [this] { badge->CloseM(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        badge->SetVisibleM(true);
        // The kept case turns this off, so it is set again for each round.
        badge->SetTipAutoRemove(true);
        client.Tap(CenterOf(*badge));
        ASSERT_TRUE(ShownTip());
        c.action();
        client.Step(2);
        EXPECT_EQ(ShownTip() == nullptr, c.closes);
        if (ShownTip())
            client.Tap({10, 10});
    }
}

}  // namespace
