/*
 * Checks a tree control that is filled from a text file of sections, one for each item. The
 * constructor loads the file, hides the root and starts the log after the first frame, so the
 * cases begin with an empty log and two folded top items. TapLine counts lines on the screen, not
 * items, so what it hits depends on the folds and the scroll position at that moment.
 */
#include "Platform/Engine/Sprite.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/QVGUI/Support/ShownTexts.h"

#include <gtest/gtest.h>

namespace {

/// Five lines of 40 pixels, each ten Latin letters wide. The file mixes line ends, and has a late and a missing parent.
class TreeTest : public testing::Test, public GuiFixture {
protected:
    TreeTest()
    {
        tree->SetLineHeight(40);
        // A height of 0 is ignored, so lines stay 40 high as TapLine expects.
        tree->SetLineHeight(0);
        // The title ahead of the first section belongs to no item. "leaf" comes before its parent
        // and is still attached, "orphan" is dropped, and the last line has no line end.
        tree->ReadFromFile(Data().Write("tree.txt", "title=ignored\n"
                                                    "[leaf]\nparent=inner\ntitle=Leaf\n"
                                                    "[first]\r\ntitle=First\r\n"
                                                    "[inner]\nparent=first\ntitle=Inner\n"
                                                    "[orphan]\nparent=nobody\n"
                                                    "[second]\ncontent=0123456789ab\ncontent=c=d\ntitle=Second"));
        tree->SetRootIsVisible(false);
        Frame();
        log.Watch(tree, {WndEvent::TreeClick, WndEvent::TreeTopChange});
    }
    void TapLine(int line) { Tap({150, 120 + line * 40}); }
    std::string Shown()
    {
        Frame();
        return ShownTexts(tree->GetNode());
    }

    RDWnd2DTreeCtrlCL* tree = Make<RDWnd2DTreeCtrlCL>("tree", 100, 100, 107, 200, Desktop());
    EventLog log;
};

TEST_F(TreeTest, TapsFoldWholeBranches)
{
    EXPECT_EQ(tree->FindItem("orphan"), nullptr);
    EXPECT_EQ(Shown(), "First Second");
    TapLine(0);
    EXPECT_EQ(log.Take(), "tree:2200 tree:2201");
    TapLine(1);
    EXPECT_EQ(Shown(), "First Inner Leaf Second");
    EXPECT_EQ(tree->GetTotalLineNum(), 4);

    // Press and release within one frame.
    TouchDown({150, 120});
    TouchUp({150, 120});
    EXPECT_EQ(Shown(), "First Second");

    log.Take();
    // A tap on such an item still selects it, but neither folds nor reports.
    tree->FindItem("second")->SetEnableChangeStatus(false);
    TapLine(1);
    EXPECT_EQ(tree->GetCurSelectItemID(), "second");
    EXPECT_EQ(log.Take(), "");
}

TEST_F(TreeTest, ContentWrapsAndScrollsWithinBounds)
{
    tree->SetCurTopPos(1, true);
    // Two lines fit in the five of the window, so there is nothing to scroll and the top stays 0.
    EXPECT_EQ(tree->GetTopLineIdx(), 0);
    tree->GetRoot()->SetAllStatus(RDWnd2DTreeCtrlItem::kUnfolded);
    EXPECT_EQ(Shown(), "First Inner Leaf Second 0123456789");
    // Unfolded, the tree has seven lines: four titles, the long content broken after ten letters,
    // and "c=d", split from its key at the first equals sign. The last possible top is 7 - 5 = 2,
    // which is "Leaf".
    tree->SetCurTopPos(99, false);
    EXPECT_EQ(Shown(), "Leaf Second 0123456789 ab c=d");
}

TEST_F(TreeTest, DeletedItemsLeaveTheScreen)
{
    tree->DelItem("first");
    EXPECT_EQ(Shown(), "Second");
    tree->DelItem("root");
    // A tap on a tree without items must be harmless.
    TapLine(0);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(tree->ReadFromFile(Data().Path("absent.txt")));
}

TEST_F(TreeTest, AnItemDrawsTheFoldPictureOfItsStateUnlessItShowsNone)
{
    constexpr int kTagFoldPicture = 3000;
    // The part of its texture that a shown picture draws.
    const auto picture = [](const RDWnd2DTreeCtrlItem* item) -> std::optional<Engine::Rect> {
        const auto* sprite = dynamic_cast<const Engine::Sprite*>(item->GetNode()->GetChildByTag(kTagFoldPicture));
        // An absent and a hidden picture both give no value, so callers can't tell them apart.
        return sprite && sprite->IsVisible() ? std::optional(sprite->GetTextureRect()) : std::nullopt;
    };
    RDWnd2DTreeCtrlItem* first = tree->FindItem("first");
    RDWnd2DTreeCtrlItem* second = tree->FindItem("second");
    Frame();
    const std::optional<Engine::Rect> folded = picture(first);
    ASSERT_TRUE(folded);
    EXPECT_TRUE(picture(second));

    // A row with nothing to fold, such as an entry of a list, draws no picture that would offer to open it.
    second->SetItemIsShowReduceImage(false);
    TapLine(0);
    Frame();
    EXPECT_FALSE(picture(second));
    ASSERT_TRUE(picture(first));
    // Both states draw from a texture, and only the part shown tells them apart.
    EXPECT_NE(picture(first), folded);
}

}  // namespace
