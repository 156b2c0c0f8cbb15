/*
 * Checks an item cell from both sides: the background it draws, and the item model it is bound to
 * but does not own. A right click reaches the model through the cell, and the cell must forget the
 * model once it is destroyed.
 */
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBack = 1899000010;
constexpr uint32_t kBackColor = 0xFF2080F0;

struct CountingData : ItemGUIData {
    void OnMouseUseItem() override { ++uses; }
    int uses = 0;
};

struct Cell : RDWnd2DItemCtrl {
    using RDWnd2DItemCtrl::RDWnd2DItemCtrl;
    void SetItemInfo(ItemGUIData* data) override { BindItemData(data); }
};

TEST(ItemCtrl, DrawsItsBackAndUsesItsModelWhileThatLives)
{
    CanvasOptions options;
    options.pictures.Add(kBack, 20, 20, kBackColor);
    GuiFixture gui(options);
    auto* cell = gui.Make<Cell>("cell", gui.Desktop(), kBack, kOpaqueWhite, 100, 100, 60, 60, 0);
    gui.Settle();
    // The 20 by 20 picture is centred in the 60 by 60 cell and covers 120 to 139, so 130 lies on
    // it and 115 beside it.
    EXPECT_EQ(gui.Pixel(130, 130), kBackColor);
    EXPECT_NE(gui.Pixel(115, 115), kBackColor);
    cell->SetBackImage(0);
    gui.Frame();
    EXPECT_NE(gui.Pixel(130, 130), kBackColor);

    auto data = std::make_unique<CountingData>();
    cell->SetItemInfo(data.get());
    // With no GUID set the model counts as empty, and the click must not use it.
    cell->RButtonUpM(0, {}, 0);
    EXPECT_EQ(data->uses, 0);
    data->m_nGUID = 9;
    data->m_nPrice = 50;
    cell->RButtonUpM(0, {}, 0);
    EXPECT_EQ(data->uses, 1);

    const auto copy = data->Copy();
    data.reset();
    EXPECT_EQ(cell->GetItemData(), nullptr);
    // The copy carries the GUID but leaves the price at its default. It is taken before the reset,
    // so it outlives its source.
    EXPECT_EQ(static_cast<const ItemGUIValues&>(*copy), ItemGUIValues{.m_nGUID = 9});

    EXPECT_EQ(gui.TouchDown({130, 130}), kMsgConsumed);
    gui.TouchUp({130, 130});
    // With tips switched off the cell has no use for the touch and passes it on.
    cell->SetForceDisableTip(true);
    EXPECT_EQ(gui.TouchDown({130, 130}), kMsgPassed);
}

}  // namespace
