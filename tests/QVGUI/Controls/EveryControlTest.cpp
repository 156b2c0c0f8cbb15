// One window in the starter skin: every control that a layout can hold, and those that only code can make.
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Counters.h"
#include "QVGUI/Controls/BubbleTooltips.h"
#include "QVGUI/Controls/RDWnd2DAniButtonCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DGuideImageCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"
#include "QVGUI/Controls/RDWnd2DRadioCL.h"
#include "QVGUI/Controls/RDWnd2DSkeAnimCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Controls/RDWndView.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"
#include "tests/Platform/Support/TestSkeleton.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/QVGUI/Support/SkinImages.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// UIID is the name under which FindChild returns a control, and UIType selects its class, so the
// type asked for in the Fill methods must agree with the number here. The text holds Chinese
// titles and has to pass through Gbk before it is loaded.
constexpr char kLayout[] = R"(<Root><Wnd UIType="14" PosX="40" PosY="30">
    <Image UIType="1" UIID="back" SizeX="1200" SizeY="660"/>
    <Button UIType="2" UIID="ok" ImageID="1801001000" PosX="40" PosY="40" Title="确定" RGBA="252|236|184|255"/>
    <Check UIType="3" UIID="check" ImageID="1801001130" PosX="200" PosY="48" Title="记住密码"/>
    <Radio UIType="7" UIID="radio" ImageID="1801001132" PosX="40" PosY="110"/>
    <Edit UIType="4" UIID="name" ImageID="1801001140" PosX="48" PosY="170" SizeX="244" SizeY="42"/>
    <Edit UIType="4" UIID="password" ImageID="1801001140" PosX="48" PosY="225" SizeX="244" SizeY="42"/>
    <Image UIType="1" UIID="comboBack" ImageID="1801001140" PosX="40" PosY="280"/>
    <Combo UIType="5" UIID="combo" ImageID="1801001141" PosX="48" PosY="280" SizeX="250" SizeY="42" Length="84"/>
    <Edit UIType="4" UIID="lines" PosX="48" PosY="430" SizeX="244" SizeY="90"/>
    <Bar UIType="9" UIID="across" ImageID="1801001912" ImageUp="1801001904" ImageDown="1801001908"
         ImageThumb="1801001900" PosX="40" PosY="540" Length="280"/>
    <Image UIType="1" UIID="listBack" PosX="350" PosY="40" SizeX="300" SizeY="176"/>
    <List UIType="6" UIID="list" PosX="360" PosY="50" SizeX="280" SizeY="156"/>
    <Tree UIType="11" UIID="tree" PosX="390" PosY="235" SizeX="240" SizeY="390"/>
    <Bar UIType="10" UIID="down" ImageID="1900100120" PosX="640" PosY="235" Length="390"/>
    <Static UIType="8" UIID="label" PosX="700" PosY="40" SizeX="300" SizeY="30"/>
    <Rich UIType="12" UIID="rich" PosX="700" PosY="80" SizeX="300" SizeY="130"/>
    <Cell UIType="13" UIID="cell" ImageID="1801000120" PosX="1060" PosY="40" SizeX="72" SizeY="72"/>
    <Dialog UIType="14" UIID="dialog" PosX="700" PosY="440"/>
</Wnd></Root>)";

// Takes nine pictures with consecutive ids, so the skin must number them in the order
// SetAroundImage expects: the four corners, the centre, then the top, bottom, left and right
// edges.
void Frame9(RDWnd2DImageCL* image, uint32_t first)
{
    image->SetAroundImage(first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7,
                          first + 8);
}

class EveryControlTest : public testing::Test, public GuiFixture {
protected:
    // The window and the menu are made by their member initializers before this body runs. The
    // layout has to be loaded first, since the Fill methods look up the controls it creates and
    // use the pointers unchecked.
    EveryControlTest()
    {
        window->LoadLayOutString(Gbk(kLayout));
        Frame9(window->FindChild<RDWnd2DImageCL>("back"), Skin::kPanel);
        Frame9(window->FindChild<RDWnd2DImageCL>("listBack"), Skin::kInnerPanel);
        auto* radio = window->FindChild<RDWnd2DRadioCL>("radio");
        radio->AddItem("a", 0, 0, Gbk("道士"));
        radio->AddItem("b", 120, 0, Gbk("法师"));
        radio->SetSelect(1);
        Make<RDWnd2DSlideCL>("slider", window, Skin::kSliderBack, Skin::kSliderFill, Skin::kSliderThumb, 700, 600, 280,
                             16)
            ->SetPercent(60);
        FillFields();
        FillList();
        FillTree();
        FillMenu();
        FillTexts();
        FillDialog();
        AddPages();
        AddDecorations();
        Settle();
    }

    // The name must be one of the edit fields in kLayout; the result is used without a check.
    RDWnd2DEditCL* Edit(const char* name) const { return window->FindChild<RDWnd2DEditCL>(name); }
    RDWnd2DComboBoxCL* Combo() const { return window->FindChild<RDWnd2DComboBoxCL>("combo"); }

    void FillFields()
    {
        // The field starts at x 48 and its picture 8 further left, at 40, in line with the button
        // above. That leaves a margin between the frame and the text.
        Edit("name")->SetEditImageOffset(-8, 0);
        Edit("name")->SetTextM("旅人 Traveller");
        Edit("name")->SetRememberStrNum(3);
        Edit("password")->SetEditImageOffset(-8, 0);
        Edit("password")->SetIsPassWord(true);
        Edit("password")->SetTextM("secret");
        Edit("lines")->SetIsMultipleLine(true);
        Edit("lines")->SetTextM("多行输入框 wraps its text at the right edge.");
        // Rows are passed in GBK, while the edit fields above take their UTF-8 literals as they
        // are.
        for (const char* row : {"附近", "世界", "家族"})
            Combo()->AddString(Gbk(row), 0);
        Combo()->SetCurSelect(1);
    }

    void FillList()
    {
        auto* list = window->FindChild<RDWnd2DListBoxCL>("list");
        list->SetScrollBarImage(Skin::kScrollUp, Skin::kScrollThumb, Skin::kScrollDown, Skin::kScrollTrack);
        list->SetFillAllLineBack(false);
        // The column count comes before the texts because ListAddString fills cells from left to
        // right. Three calls then make one row, for example "金创药", "75", "1" for row 3; with a
        // single column each text would get a row of its own.
        list->SetColumnNum(3);
        // The third column draws its text as a check box, so it is given "0" and "1" in turn.
        list->SetColumnFmt(2, RDWnd2DListBoxCL::kCheckColumn);
        // At the usual 26 pixels a line, the 156 pixels of the list show six rows. Ten rows
        // overflow and bring up the scroll bar whose pictures were set above.
        for (int row = 0; row < 10; ++row) {
            for (const std::string& text : {Gbk("金创药"), std::to_string(row * 25), std::to_string(row % 2)})
                list->ListAddString(text);
        }
        list->SetCurSel(1, 0);
    }

    void FillTree()
    {
        auto* tree = window->FindChild<RDWnd2DTreeCtrlCL>("tree");
        // Each section of the file is an item and its name is the key for FindItem. b names a as
        // its parent, while a and c stand at the top level. The file is written in GBK like the
        // layout.
        tree->ReadFromFile(Data().Write("tree.txt", Gbk("[a]\ntitle=成长\n[b]\nparent=a\ntitle=等级\n"
                                                        "content=打怪和任务都能获得经验。\n[c]\ntitle=战斗\n")));
        tree->SetRootIsVisible(false);
        // b is drawn only while a is unfolded.
        tree->FindItem("a")->SetAllStatus(RDWnd2DTreeCtrlItem::kUnfolded);
    }

    void FillTexts()
    {
        window->FindChild<RDWnd2DStaticCL>("label")->SetText("静态文字 Static");
        // Marks between # signs are commands, so this one string covers two colour changes, a
        // picture within a line and wrapping at the 300 pixels of the control.
        window->FindChild<RDWnd2DRichEditCL>("rich")->AppendString(
            "富文本 mixes #COLORCOLOR_RED#红色#COLORCOLOR_WHITE# text, pictures #IMAGE1900112014# 自动换行。");
    }

    void FillDialog()
    {
        auto* dialog = window->FindChild<RDWndDlg>("dialog");
        // The five buttons start at 0, 48, 96, 144 and 192, but the dialog is only 130 high.
        // Clipping keeps the lower ones from being drawn outside it.
        dialog->AddFlagsM(kWndClipChildren);
        dialog->SetSizeM(160, 130);
        for (int row = 0; row < 5; ++row) {
            const std::string name = std::to_string(row);
            Make<RDWnd2DButtonCL>(name, dialog, Skin::kMenuItem, 0, row * 48)->SetTextM(name);
        }
    }

    /// A view takes touches only from x 0 of its parent on, so it gets a parent of one page.
    void AddPages()
    {
        constexpr RDSize kPage{280, 130};
        constexpr int kPages = 3;
        auto* view = Make<RDWndView>("view", MakePanel("pages", {880, 440}, kPage, window), kWndClipChildren);
        // The view is as wide as all its pages, 3 * 280 = 840, and shows one page at a time
        // through its viewport. The cards lie side by side at 0, 280 and 560.
        view->SetSizeM(kPages * kPage.width, kPage.height);
        view->SetWndViewPortSize(kPage.width, kPage.height);
        view->SetPageSize(kPage.width, kPage.height);
        for (int page = 0; page < kPages; ++page) {
            const std::string name = "Page " + std::to_string(page + 1);
            auto* card =
                Make<RDWnd2DImageCL>(name, view, 0, kOpaqueWhite, page * kPage.width, 0, kPage.width, kPage.height);
            Frame9(card, Skin::kInnerPanel);
            Make<RDWnd2DButtonCL>("button", card, Skin::kButton, 70, 39)->SetTextM(name);
        }
    }

    void AddDecorations()
    {
        Make<RDWnd2DAniButtonCL>("blinking", window, Skin::kButton, 1020, 585)->SetImageCount(2);
        Make<RDWnd2DGuideImageCL>("guide", window, Skin::kSliderThumb, kOpaqueWhite, 1130, 140, 34, 34);
        // The animation loops, so the figure keeps moving while the first test counts what the
        // frames create.
        Make<RDWnd2DSkeAnimCL>("figure", window, 1100, 330, skeleton.json, skeleton.atlas, 0.5f)
            ->SetAnimation(0, "turn", true);
        auto* bubbles = Make<BubbleTooltips>("bubbles", window);
        bubbles->SetPosM(1060, 130);
        bubbles->AddTooltips(kBubbleTop);
        bubbles->AddTooltips(kBubbleBottom);
    }

    void FillMenu()
    {
        // The menu is a child of the desktop and not of the window, so its position is a screen
        // position and a search in the window does not find it.
        menu->SetPosM(740, 280);
        menu->AddItem(1, "查看装备", 0, -1, Skin::kMenuItem);
        menu->AddItem(2, "邀请", 0, -1, Skin::kMenuItem);
        // The 2 is the id of the item above, where the first two items pass -1. It puts this item
        // and the next into a submenu of that one.
        menu->AddItem(3, "组队", 0, 2, Skin::kMenuItem);
        menu->AddItem(4, "入会", 0, 2, Skin::kMenuItem);
        window->FindChild("ok")->SetOnLButtonUp([this](EventDataD&) { menu->ShowPopupMenu(true); });
    }

    const TestSkeleton skeleton;
    RDWnd2DBaseCL* window = MakePanel("window", {}, {1200, 660});
    RDWnd2DPopupMenuCL* menu = Make<RDWnd2DPopupMenuCL>("menu", Desktop());
};

TEST_F(EveryControlTest, DrawsOnceAndThenCreatesNothing)
{
    // The combo list and the menu are opened before the counting starts, so that creating their
    // nodes is not taken for work done in an idle frame.
    Tap(Combo()->GetButttonM());
    menu->ShowPopupMenu(false);
    Tap({760, 340});
    Settle();
    Screenshot("EveryControl");
    // A control with no child nodes has drawn nothing. A backslash in a name leads from a parent
    // to its child, as in the view inside its page panel.
    for (const char* name :
         {"name", "password", "lines", "list", "tree", "down", "across", "slider", "combo", "label", "rich", "dialog",
          "pages\\view", "blinking", "guide", "figure", "bubbles\\BubbleTooltipsItem0"})
        EXPECT_FALSE(window->GetChildM(name)->GetNode()->GetChildren().empty()) << name;

    // The counters are copied here and compared after 20 frames. Moving and blinking controls must
    // reuse their nodes, and unchanged text must not be laid out again.
    const Engine::Counters before = Engine::GetCounters();
    Frame(20);
    EXPECT_EQ(Engine::GetCounters().nodesCreated, before.nodesCreated);
    EXPECT_EQ(Engine::GetCounters().textLayouts, before.textLayouts);
}

TEST_F(EveryControlTest, RandomTouchesAndKeysLeaveItWorking)
{
    constexpr int kKeys[] = {kKeyEscape, kKeyNextWindow, kKeyUp, kKeyDown, kKeyEnter, kKeyDelete, kKeyKeypadEnter, 16};
    // Besides plain letters these hold an emoji without a GBK form, the first two bytes of a
    // three-byte UTF-8 character, a byte that UTF-8 never uses, and the # that starts a rich text
    // command.
    constexpr std::string_view kTexts[] = {"a", "7", "中", "😀", "\xE4\xB8", "#", "\\", "\n", "\xFF"};
    const int windows = RDWndBaseCL::GetWndCount();
    // The fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 random(6);
    // Gives 0 to limit - 1. The limit must not be 0, as the remainder would be undefined.
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    // One point in eight falls anywhere from -60 on, including outside the window. The others aim
    // at a random direct child, from its corner to 19 past its width and height, so edges are hit
    // as well. The child list is read anew each time because earlier steps may have changed it.
    const auto somePoint = [&]() -> RDPoint {
        if (below(8) == 0)
            return {below(1400) - 60, below(840) - 60};
        const RDWndBaseCL::WndList& controls = window->GetChildLstM();
        RDWnd2DBaseCL* control = controls[below(controls.size())]->As2D();
        const RDSize size = control->GetSizeM();
        return control->GetPosInScreenM(below(size.width + 20), below(size.height + 20));
    };

    for (int step = 0; step < 4000; ++step) {
        const int finger = below(10) == 0 ? 1 : 0;
        // Downs, moves and ups are drawn independently, so a touch may end without a start or
        // never end. The lambdas refer to this step's finger and must not be kept beyond it.
        const std::function<void()> actions[] = {
            [&] { TouchDown(somePoint(), finger); },
            [&] { TouchMove(somePoint(), finger); },
            [&] { TouchUp(somePoint(), finger); },
            [&] { Tap(somePoint()); },
            [&] { Press(kKeys[below(std::size(kKeys))]); },
            [&] { RDPostMessageGUI({.id = WndMessage::Char, .text = kTexts[below(std::size(kTexts))]}); },
        };
        actions[below(std::size(actions))]();
    }

    // The last steps may have left a menu open or either finger down. All of that is ended first,
    // so that the check below starts from a known state.
    Manager().ClosePopupMenu();
    TouchUp({}, 0);
    TouchUp({}, 1);
    Tap(RDPoint{});
    Edit("name")->SetTextM("");
    Tap(Edit("name"));
    Type("ok");
    EXPECT_EQ(Edit("name")->GetTextM(), "ok");
    // The steps may open and close windows, but in the end as many must exist as before.
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), windows);
}

}  // namespace
