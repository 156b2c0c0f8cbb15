/*
 * Drives popup menus through touches and checks what they draw and which item they report. The
 * fixture builds one menu with two items, Show opens it and runs a frame, and Choose taps an
 * item's button. A choice arrives in the event log as the window's name with the event number, and
 * the last record's m_lParam holds the chosen id.
 */
#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"
#include "QVGUI/Controls/RDWnd2DPupupMenuBtnCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/QVGUI/Support/ShownTexts.h"
#include "tests/QVGUI/Support/SkinImages.h"

#include <gtest/gtest.h>

namespace {

class PopupMenuTest : public testing::Test, public GuiFixture {
protected:
    PopupMenuTest()
    {
        menu->SetPosM(100, 100);
        menu->AddItem(1, "交易", 0, -1, 0);
        // Item 99 does not exist, so this entry joins the top level as if its parent were -1.
        menu->AddItem(2, "more", 0, 99, 0);
        log.Watch(menu, {WndEvent::MenuItemClick});
    }
    void Show()
    {
        menu->ShowPopupMenu(false);
        Frame();
    }
    void Choose(int id) { Tap(menu->GetItem(id)->button.Get()); }
    std::string Shown() const { return ShownTexts(menu->GetNode()); }

    RDWnd2DPopupMenuCL* menu = Make<RDWnd2DPopupMenuCL>("menu", Desktop());
    EventLog log;
};

TEST_F(PopupMenuTest, VisibleItemsAreStackedAndAChoiceClosesTheMenu)
{
    EXPECT_EQ(menu->GetSizeM(), (RDSize{46, 40}));
    menu->SetItemVisiable(1, false);
    Show();
    EXPECT_EQ(Shown(), "more");
    // With item 1 hidden, "more" moves up into the first row, y 100 to 120, so this tap reports id
    // 2.
    Tap({110, 110});
    EXPECT_EQ(log.Take(), "menu:1800");
    EXPECT_EQ(log.Last().m_lParam, 2);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(TouchDown({110, 110}), kMsgPassed);
}

TEST_F(PopupMenuTest, SubMenusOpenByTouchAndReportThroughTheRoot)
{
    menu->AddItem(3, "sub", 0, 2, 0);
    menu->AddItem(4, "deep", 0, 3, 0);
    Show();
    EXPECT_EQ(Shown(), "交易 more ->");
    Choose(2);
    Choose(3);
    EXPECT_EQ(Shown(), "交易 more -> sub -> deep");
    // Items that lead to a submenu open it and send no event.
    EXPECT_EQ(log.Take(), "");
    Choose(4);
    EXPECT_EQ(log.Take(), "menu:1800");
    EXPECT_EQ(log.Last().m_lParam, 4);

    menu->DelItem(3);
    EXPECT_EQ(menu->GetItem(4), nullptr);
}

TEST_F(PopupMenuTest, AFramedMenuWithoutAParentIsDrawnWhereItTakesTouches)
{
    constexpr RDSize kPiece{180, 44};  // the starter skin's menu item picture
    const auto release = [](RDWndBaseCL* window) { RDWndBaseCL::SafeDelete(window); };
    const std::unique_ptr<RDWnd2DPopupMenuCL, decltype(release)> loose(new RDWnd2DPopupMenuCL("loose", nullptr));
    // The node hangs under a panel at (500, 300), yet the menu must appear at its own (200, 50),
    // where touches look for it.
    MakePanel("owner", {500, 300}, {10, 10})->GetNode()->AddChild(loose->GetNode());
    loose->SetImgTop(Skin::kMenuItem);
    loose->SetImgMid(Skin::kMenuItem);
    loose->SetImgBottom(Skin::kMenuItem);
    loose->AddItem(7, "a", 0, -1, Skin::kMenuItem);
    loose->AddItem(8, "b", 0, -1, Skin::kMenuItem);
    log.Watch(loose.get(), {WndEvent::MenuItemClick});
    loose->SetPosM(200, 50);
    loose->ShowPopupMenu(false);
    Settle();

    EXPECT_EQ(loose->GetSizeM(), (RDSize{kPiece.width, 3 * kPiece.height}));
    // Rows are 44 high from y 50: the top picture, items 7 and 8, then the bottom picture. Row 2
    // is sampled at y 158, and bare background is opaque black.
    const auto isDrawn = [&](int row) { return Pixel(230, 70 + row * kPiece.height) != 0xFF000000; };
    EXPECT_TRUE(isDrawn(0) && isDrawn(3));
    EXPECT_FALSE(isDrawn(-1) || isDrawn(4));
    Tap({230, 70 + 2 * kPiece.height});
    EXPECT_EQ(log.Take(), "loose:1800");
    EXPECT_EQ(log.Last().m_lParam, 8);
    EXPECT_FALSE(isDrawn(0));
}

TEST_F(PopupMenuTest, AHandlerMayClearOrDeleteTheMenu)
{
    menu->SetEventM(WndEvent::MenuItemClick, [this](EventDataD&) {
        menu->ClearMenu();
        RDWndBaseCL::SafeDelete(menu);
    });
    Show();
    Choose(1);
    // The handler has deleted the menu by now, so the checks ask the manager and the desktop and
    // leave the menu pointer alone.
    EXPECT_EQ(Manager().GetPopupMenu(), nullptr);
    EXPECT_EQ(Desktop()->GetChildCount(), 0);
}

}  // namespace
