/*
 * Tests the list box and the combo box that drops one down, by what they show, what they select
 * and which events they send. Shown joins the visible texts with blanks, so one string checks
 * content, order and scroll position together. Tap positions are computed from the control's place
 * and lines of 26 pixels. Selection and scrolling are also watched through an event log, whose
 * Take returns what has been logged and is compared after each step.
 */
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/QVGUI/Support/ShownTexts.h"
#include "tests/QVGUI/Support/SkinImages.h"

#include <gtest/gtest.h>

namespace {

/// Four lines of 26 pixels.
class ListBoxTest : public testing::Test, public GuiFixture {
protected:
    ListBoxTest() { log.Watch(list, {WndEvent::ListSelectChange, WndEvent::ListTopChange}); }
    void Add(std::string_view letters)
    {
        // Each letter becomes one cell. Cells fill a row from left to right, so the number of rows
        // depends on the column count set before.
        for (const char letter : letters)
            list->ListAddString({letter});
    }
    std::string Shown()
    {
        Settle();
        return ShownTexts(list->GetNode());
    }

    RDWnd2DListBoxCL* list = Make<RDWnd2DListBoxCL>("list", Desktop(), 100, 100, 205, 104);
    EventLog log;
};

TEST_F(ListBoxTest, EveryCellShowsAndDeletedRowsGo)
{
    list->SetColumnNum(2);
    Add("abcde");
    // Five cells in two columns make three rows, the last of them half filled.
    EXPECT_EQ(list->GetStrNum(), 3);
    EXPECT_EQ(Shown(), "a b c d e");
    list->DelString(0);
    EXPECT_EQ(Shown(), "c d e");

    list->SetColumnNum(3);
    list->SetString(0, 2, "f");
    // Row 5 does not exist, so the text is ignored and no row is added.
    list->SetString(5, 0, "g");
    // This format hides column 1, so d disappears while its neighbours stay.
    list->SetColumnFmt(1, 0x80000000);
    EXPECT_EQ(Shown(), "c f e");
    // A picture command in place of a text draws no label, so only f and e remain.
    list->SetString(0, 0, "#IMAGE<ID:1900112014>#");
    EXPECT_EQ(Shown(), "f e");
    list->Clear();
    EXPECT_EQ(Shown(), "");
}

TEST_F(ListBoxTest, ATapSelectsACellOnce)
{
    list->SetColumnNum(2);
    Add("abcd");
    Frame();
    // In the list this is 150,40: the second half of the width and 40 / 26 = row 1, so cell 1,1.
    // The repeated tap changes nothing and is not reported until SetAlwaysSelectChange asks for
    // it.
    Tap({250, 140});
    Tap({250, 140});
    EXPECT_EQ(log.Take(), "list:1700");
    EXPECT_EQ(list->GetCurSel(), (ListCell{1, 1}));
    list->SetAlwaysSelectChange(true);
    Tap({250, 140});
    EXPECT_EQ(log.Take(), "list:1700");
    Tap({250, 190});
    EXPECT_EQ(list->GetCurSel().row, -1);
}

TEST_F(ListBoxTest, OverflowingRowsScrollBySelectionWheelAndBar)
{
    list->SetScrollBarImage(Skin::kScrollUp, Skin::kScrollThumb, Skin::kScrollDown, Skin::kScrollTrack);
    Add("abcdefg");
    // Selecting row 6 of seven with four lines in view moves the top to row 3. The scroll event
    // comes before the selection event.
    list->SetCurSel(6, 0);
    EXPECT_EQ(log.Take(), "list:1701 list:1700");
    EXPECT_EQ(Shown(), "d e f g");
    list->MouseWheelM(-1, {}, 0);
    EXPECT_EQ(Shown(), "c d e f");
    Tap({295, 110});
    EXPECT_EQ(Shown(), "b c d e");

    // Four rows are left and fit the list, so its own scroll bar has to go and the view returns to
    // the top.
    for (int i = 0; i < 3; ++i)
        list->DelString(0);
    EXPECT_EQ(list->FindChildM("scrollV"), nullptr);
    EXPECT_EQ(Shown(), "d e f g");
}

TEST_F(ListBoxTest, AnExternalBarScrollsAListThatHasNoneOfItsOwn)
{
    list->SetScrollBarImage(0, 0, 0, 0);
    Add("abcdef");
    auto* bar = Make<RDWnd2DScrollBarVCL>("bar", Desktop(), Skin::kScrollUp, Skin::kScrollDown, Skin::kScrollThumb,
                                          Skin::kScrollTrack, 400, 100, 200, true);
    bar->UpdataScrollImage();
    // The link needs both halves: this handler carries the bar's movement to the list, and
    // makeExternalScrollBar lets the list move the bar.
    bar->SetOnScrollChange([this](EventDataD& event) { list->msgExternalScroll(event); });
    list->makeExternalScrollBar(bar);
    // Six rows with four in view allow a top row of at most 2, so 99 is cut to that.
    bar->SetCurPos(99);
    EXPECT_EQ(Shown(), "c d e f");
    list->MouseWheelM(-1, {}, 0);
    EXPECT_EQ(Shown(), "b c d e");
    // Without a bar the list shows its start again, and the wheel no longer moves it.
    list->makeExternalScrollBar(nullptr);
    list->MouseWheelM(1, {}, 0);
    EXPECT_EQ(Shown(), "a b c d");
}

TEST_F(ListBoxTest, ACellWindowSetsItsRowsHeightAndDrawsInPlaceOfTheText)
{
    struct Cell : RDWnd2DListBoxItemBaseCL {
        int GetHeight() const override { return 50; }
        void Draw(ICanvas* canvas, bool) override { canvas->GetOffset(corner.x, corner.y); }
        RDPoint corner;
    };
    const auto cell = MakeSmart<Cell>();
    Add("abcd");
    list->SetItemWnd(1, 0, cell);
    // Row 0 takes 0 to 26 and the tall row 26 to 76. The cell draws itself, so b has no label, and
    // row 3 would end at 128, beyond the height of 104. The lookups at 75 and 77 fall on either
    // side of the border between rows 1 and 2.
    EXPECT_EQ(Shown(), "a c");
    EXPECT_EQ(cell->corner, (RDPoint{0, 26}));
    EXPECT_EQ(list->GetCurSelStringPos(10, 75).row, 1);
    EXPECT_EQ(list->GetCurSelStringPos(10, 77).row, 2);
}

TEST_F(ListBoxTest, ATextKeepsToItsColumnAndTheLastToTheList)
{
    const std::string wide = Gbk("行会行会行会行会行会行会");
    const struct {
        int column;
        std::string text;
        bool whole;
    } cases[] = {
        {0, "Bartholomew_Smith", false}, {1, "Ann", true}, {2, wide, false},  // cut between characters
    };
    list->SetColumnNum(3);
    list->SetColumnPos(1, 60);
    list->SetColumnPos(2, 120);
    for (const auto& c : cases)
        list->ListAddString(c.text);
    Settle();
    const int ends[] = {60, 120, 205};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Cells are given in GBK but labels hold UTF-8. Three bytes are enough to find a label,
        // being three Latin letters or one whole Chinese character, and a shortened text still
        // begins with them.
        const std::string utf8 = StringHelper::convertGBKToUTF8(c.text);
        const Engine::Label* label = nullptr;
        for (const auto& child : list->GetNode()->GetChildren()) {
            const auto* each = dynamic_cast<const Engine::Label*>(child.Get());
            if (each && each->GetText().starts_with(utf8.substr(0, 3)))
                label = each;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText() == utf8, c.whole);
        EXPECT_EQ(label->GetText().ends_with("..."), !c.whole);
        // Both edges are compared in world coordinates, so the label's own position counts as well
        // as its width.
        const float right = label->ToWorld({label->GetContentSize().width, 0}).x;
        EXPECT_LE(right, list->GetNode()->ToWorld({static_cast<float>(ends[c.column]), 0}).x);
    }
}

TEST_F(ListBoxTest, SortsByTextOrByUnsignedKey)
{
    Add("bca");
    // Read as signed, the key of b would be negative and sort before the 1 of c. Compared as
    // unsigned it comes after, and a, which was given no key, is last.
    list->SetTextKey(0, 0, 0x80000000);
    list->SetTextKey(1, 0, 1);
    list->SortByKey(false, 0);
    EXPECT_EQ(Shown(), "c b a");
    list->SortByText(false, 0);
    // There is no column 1, so this sort must leave the order alone.
    list->SortByText(true, 1);
    EXPECT_EQ(Shown(), "a b c");
}

TEST_F(ListBoxTest, ALineHeightOfZeroGivesNoLines)
{
    // The offset cancels the font height of 20, which leaves lines of height 0. Counting the lines
    // must cope with that and give 0.
    list->SetOffsetY(-20);
    Add("ab");
    EXPECT_EQ(list->GetShowStrNum(), 0);
    list->SetBackFillImageID(Skin::kScrollTrack, false);
    EXPECT_EQ(list->GetSizeM().height, 0);
    EXPECT_EQ(Shown(), "");
}

class ComboBoxTest : public testing::Test, public GuiFixture {
protected:
    // Each test calls this itself, since the flags differ and one test counts the windows before
    // the box exists.
    void MakeCombo(uint32_t flags = 0)
    {
        combo = Make<RDWnd2DComboBoxCL>("combo", Desktop(), Skin::kComboButton, 100, 100, 200, 40, 100, flags);
        combo->AddString("a", 10);
        combo->AddString("b", 11);
        log.Watch(combo, {WndEvent::ComboSelectChange});
        Settle();
    }
    // Open means both that the list is visible and that the manager holds a drop-down to close
    // when a tap lands elsewhere.
    bool IsOpen() const { return combo->GetListBoxM()->GetVisibleM() && Manager().GetDragDownBox(); }
    void Choose(int row)
    {
        Tap(combo->GetButttonM());
        // The box ends at y 140 and the list begins there, so 150 is 10 pixels into row 0 and each
        // further row adds 26. A row past the last gives a tap on the empty part.
        Tap({150, 150 + row * 26});
    }

    RDWnd2DComboBoxCL* combo = nullptr;
    EventLog log;
};

TEST_F(ComboBoxTest, TapsOpenAndCloseTheList)
{
    MakeCombo();
    for (const RDPoint point : {RDPoint{280, 120}, RDPoint{120, 120}}) {
        Tap(point);
        EXPECT_TRUE(IsOpen());
        Tap(point);
        EXPECT_FALSE(IsOpen());
        Tap(point);
        Tap({600, 600});
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(ComboBoxTest, OnlyThePlayersChoiceOfAnotherRowIsReported)
{
    MakeCombo();
    Choose(0);
    EXPECT_EQ(log.Take(), "combo:1300");
    // Selecting from code sends no event, and row 2 does not exist, so b stays chosen. The wheel
    // then moves only the list's own row to 0. Choosing row 1 therefore picks what the box already
    // has, and the tap below the rows just closes the list, which keeps the log empty.
    combo->SetCurSelect(1);
    combo->SetCurSelect(2);
    combo->MouseWheelM(1, {}, 0);
    EXPECT_EQ(combo->GetListBoxM()->GetCurSel().row, 0);
    Choose(1);
    Choose(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(combo->GetTextM(), "b");
    EXPECT_EQ(combo->GetCurSelectID(), 11u);
}

TEST_F(ComboBoxTest, AnEditableFieldTakesTextAndTheListGoesWithTheBox)
{
    // Counted before the box is made, so the final comparison shows that its list, field and
    // button are all gone with it.
    const int windows = RDWndBaseCL::GetWndCount();
    MakeCombo(RDWnd2DComboBoxCL::kEditable);
    Tap(combo->GetEditM());
    Type("x");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(combo->GetTextM(), "x");

    Tap(combo->GetButttonM());
    // The box is closed while its list is open, and the manager must not keep pointing to that
    // list.
    combo->CloseM();
    Settle();
    EXPECT_EQ(Manager().GetDragDownBox(), nullptr);
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), windows);
}

}  // namespace
