/*
 * Checks scrolling by touch, both the free movement of a dialog and the paging of a view. A
 * scrolled window moves its own position, so the checks read GetPosM. The speed of a drag decides
 * what follows its release, which is why the cases choose the time per frame and the number of
 * drag steps, then run enough frames for the movement to end.
 */
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Controls/RDWndView.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

class Scrolling : public GuiFixture, public testing::Test {
protected:
    RDWndDlg* MakeDialog(int contentHeight)
    {
        auto* dialog = Make<RDWndDlg>("dialog", Desktop(), 0, 100, 100);
        dialog->SetSizeM(200, 300);
        dialog->AddFlagsM(kWndClipChildren);
        MakePanel("content", {}, {200, contentHeight}, dialog);
        m_events.Watch(dialog, {WndEvent::DlgReachedTop, WndEvent::DlgReachedBottom});
        Settle();
        return dialog;
    }

    EventLog m_events;
};

TEST_F(Scrolling, ADialogFollowsASlowDragAndGlidesToItsEndAfterAFlick)
{
    RDWndDlg* dialog = MakeDialog(800);
    TouchDown({150, 350});
    for (const int y : {330, 310, 290}) {
        TouchMove({150, y});
        // Frames of 100 ms make the 60 pixel drag slow, so the release adds no glide and y stays
        // at 100 - 60 = 40.
        Frame(1, 100);
    }
    TouchUp({150, 290});
    Frame(10);
    EXPECT_EQ(dialog->GetPosM().y, 40);

    Drag({150, 350}, {150, 150}, 4);
    EXPECT_TRUE(dialog->IsAutoScrolling());
    Frame(200);
    // At the end, the bottom of the content meets the bottom of the dialog: 100 + 300 - 800 =
    // -400.
    EXPECT_EQ(dialog->GetPosM().y, 100 + 300 - 800);
    EXPECT_EQ(m_events.Take(), "dialog:17002");

    dialog->Clear();
    EXPECT_EQ(dialog->GetPosM().y, 100);
    MakePanel("next", {}, {200, 350}, dialog);
    dialog->ScrolltoBottom();
    // The same sum for the new content: 100 + 300 - 350 = 50.
    EXPECT_EQ(dialog->GetPosM().y, 50);
}

TEST_F(Scrolling, ContentThatFitsStays)
{
    RDWndDlg* dialog = MakeDialog(300);
    Drag({150, 350}, {150, 150}, 4);
    Frame(20);
    EXPECT_EQ(dialog->GetPosM().y, 100);
}

TEST_F(Scrolling, AViewTurnsOnePageForEachSwipe)
{
    auto* view = Make<RDWndView>("view", Desktop(), kWndClipChildren);
    view->SetSizeM(3 * 410, 300);
    view->SetWndViewPortSize(410, 300);
    Settle();
    EXPECT_TRUE(view->IsAtRest());
    TouchDown({200, 100});
    TouchMove({120, 100});
    EXPECT_FALSE(view->IsAtRest()) << "a release now ends a swipe";
    TouchUp({120, 100});
    Frame(60);
    EXPECT_TRUE(view->IsAtRest());
    EXPECT_EQ(view->GetCurPageXIndex(), 1);
    Drag({200, 100}, {300, 100});
    Frame(60);
    const struct {
        int swipe, page;
    } steps[] = {{-100, 1}, {20, 1}, {-100, 2}, {-100, 2}, {100, 1}, {100, 0}, {100, 0}};
    for (const auto& step : steps) {
        Drag({200, 100}, {200 + step.swipe, 100});
        Frame(60);
        EXPECT_EQ(view->GetCurPageXIndex(), step.page);
        EXPECT_EQ(view->GetPosM().x, -410 * step.page);
    }
    // A page size of zero must give no pages instead of a division by zero.
    view->SetPageSize(0, 0);
    Drag({200, 100}, {100, 100});
    EXPECT_EQ(view->GetPageCount(), 0);
    EXPECT_EQ(view->GetPageStartX(2), 0);
}

}  // namespace
