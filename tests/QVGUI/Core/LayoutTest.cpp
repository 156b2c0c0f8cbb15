/*
 * Checks how layout XML becomes property records and how the records become child controls. Layout
 * wraps controls in a window record, and Read loads one record by itself without building a
 * control. The cases go through the loaders from a string, a path and a layout name, and follow
 * what the script bridge is told, what errors say and what is left after a failure. The last case
 * measures that a window at rest costs no new nodes, text layouts or allocations.
 */
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Device.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DRadioCL.h"
#include "QVGUI/Core/UIWndProperty.h"
#include "tests/Foundation/Support/AllocationCount.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string Layout(const std::string& controls)
{
    return R"(<Root><Wnd UIType="14" PosX="30" PosY="40" SizeX="500" UIID="other">)" + controls + "</Wnd></Root>";
}

class LayoutTest : public testing::Test, public GuiFixture {
protected:
    template <class Record>
    Record Read(ENUM_UITYPE type, const std::string& attributes)
    {
        TiXmlDocument document;
        EXPECT_TRUE(ParseXml(document, "<E " + attributes + "/>"));
        const UIWndPropertyPtr record = Manager().CreateUIProperty(type);
        record->Load(*document.RootElement());
        // Runs for each record read, so a field that Copy or Equal handles wrongly shows up with
        // the values of any case.
        EXPECT_TRUE(record->Copy()->Equal(*record));
        // Returned by value, because the record itself ends with this function. A wrong type for
        // the record throws std::bad_cast here.
        return dynamic_cast<Record&>(*record);
    }

    RDWnd2DBaseCL* window = MakePanel("window", {}, {});
};

TEST_F(LayoutTest, BuildsOneLevelOfKnownControlsInOrder)
{
    window->LoadLayOutString(Layout(Gbk(R"(
        <A UIType="2" UIID="ok" PosX="5" PosY="6" SizeX="70" SizeY="30" Title="确定" RGBA="255|0|300|128" UIHint="hint"
           AlignType="256"><Nested UIType="1" UIID="nested"/></A>
        <B UIType="99" UIID="unknown"/>
        <C UIType="3" Title="box"/>)")));
    // The wrapper's position is applied to the window, but its SizeX of 500 is not, and its UIID
    // does not rename the window.
    EXPECT_EQ(window->GetPosM(), (RDPoint{30, 40}));
    EXPECT_EQ(window->GetSizeM(), RDSize{});
    EXPECT_THAT(Bridge().layouts, ElementsAre("window"));
    // Type 99 is skipped without an error, which leaves the button and the check box.
    ASSERT_EQ(window->GetChildCount(), 2);
    EXPECT_TRUE(window->FindChild<RDWnd2DCheckCL>("")->GetAutoChange());

    auto* ok = window->FindChild<RDWnd2DButtonCL>("ok");
    const auto record = std::dynamic_pointer_cast<Button_UIWndProperty>(ok->GetUIWndProperty());
    // The child's offset adds to the window's position: 30 + 5 = 35 and 40 + 6 = 46.
    EXPECT_EQ(ok->GetWindowRectM(), RDRect::FromSize(35, 46, 70, 30));
    // This flag comes from AlignType 256.
    EXPECT_TRUE(ok->FlagsMask(kWndTopOnActivate));
    EXPECT_EQ(record->Title, Gbk("确定"));
    // Stored as alpha, red, green, blue. Each part keeps its low eight bits, so 300 becomes 300 -
    // 256 = 44, or 0x2C, and 128 becomes the leading 0x80.
    EXPECT_EQ(record->RGBA, 0x80FF002Cu);
    EXPECT_EQ(record->UIHint, "hint");
}

TEST_F(LayoutTest, RecordsFallBackToTheirDefaults)
{
    EXPECT_EQ(Read<Image_UIWndProperty>(ENUM_UITYPE::Image, "").RGBA, 0xFFC2B6A0u);
    // A colour with too few parts gives opaque white, not the default of a missing one.
    EXPECT_EQ(Read<Image_UIWndProperty>(ENUM_UITYPE::Image, R"(RGBA="1|2|3")").RGBA, 0xFFFFFFFFu);

    // Text without a number falls back to the default, 60 for SizeX and 0 for ImageID, while "
    // 12px" still yields its leading 12.
    const auto combo = Read<ComboBox_UIWndProperty>(ENUM_UITYPE::ComboBox, R"(SizeX="wide" PosX=" 12px" ImageID="x")");
    EXPECT_EQ(std::tuple(combo.SizeX, combo.SizeY, combo.PosX, combo.Length, combo.ImageID, combo.ButtonType),
              std::tuple(60, 20, 12, 150, 0u, "combobox"));

    // A scroll bar takes its size from Length and its direction, so the 5 by 5 given here has no
    // effect.
    const auto bar = Read<ScrollBar_UIWndProperty>(ENUM_UITYPE::ScrollBarH, R"(SizeX="5" SizeY="5" Length="200")");
    EXPECT_EQ(std::tuple(bar.SizeX, bar.SizeY, bar.ImageID, bar.m_bVertical), std::tuple(200, 20, 0u, false));
    TiXmlElement saved("E");
    bar.Save(saved);
    ScrollBar_UIWndProperty reread = bar;
    // Spoils one field first, so the match after Load shows that the saved XML restored it.
    reread.SizeX = 1;
    EXPECT_FALSE(reread.Equal(bar));
    reread.Load(saved);
    EXPECT_TRUE(reread.Equal(bar));
}

TEST_F(LayoutTest, AFileInTheGamesFolderWinsOverTheShippedOne)
{
    Data().Write("res/GUILayout/Bag.lay", Layout(R"(<A UIType="1" UIID="shipped"/>)"));
    window->LoadLayout("Bag");
    EXPECT_TRUE(window->FindChildM("shipped"));
    // Written after the first load, so the second load also shows that the folder is looked up
    // again each time.
    const std::string path = Data().Write("layouts/Bag.lay", Layout(R"(<A UIType="1" UIID="updated"/>)"));
    window->LoadLayout("Bag");
    EXPECT_TRUE(window->FindChildM("updated"));
    EXPECT_EQ(Bridge().layouts.back(), path);
}

TEST_F(LayoutTest, EachLoaderReportsItsOwnErrors)
{
    EXPECT_THROW(window->LoadLayout("Absent"), LayoutError);
    EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre(HasSubstr("res/GUILayout/Absent.lay 文件不存在")));

    auto* plain = Make<RDWndBaseCL>("plain", Desktop());
    const struct {
        std::string text, fromString, fromPlainWindow;
    } cases[] = {
        {"", "LoadFile", "LoadFile"},
        {"<Root><Wnd></Root>", "Parse", "LoadFile"},
        {Layout(R"(<A UIType="1" UIID="made"/><B UIType="-1"/>)"), "UIType Attribute", "UIType Attribute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = Data().Write("bad.lay", c.text);
        EXPECT_THROW(window->LoadLayOut(path), LayoutError);
        EXPECT_THAT([&] { window->LoadLayOutString(c.text); },
                    ThrowsMessage<std::logic_error>("RDWnd2DBaseCL::LoadLayOutString " + c.fromString + " Error!"));
        EXPECT_THAT([&] { plain->LoadLayOut(path); },
                    ThrowsMessage<std::logic_error>("RDWndBaseCL::LoadLayOut " + c.fromPlainWindow + " Error!"));
    }
    // Controls ahead of the faulty one stay, since a failed load does not undo its work.
    EXPECT_TRUE(window->FindChildM("made"));
    // The bridge hears of finished layouts only, and each load so far has thrown.
    EXPECT_TRUE(Bridge().layouts.empty());
    EXPECT_TRUE(window->LoadLayOutString("<Other/>"));
}

TEST_F(LayoutTest, AWindowWhoseLayoutFailsInItsConstructorLeavesNothingBehind)
{
    struct Broken : RDWnd2DBaseCL {
        explicit Broken(RDWndBaseCL* parent) : RDWnd2DBaseCL("broken", parent)
        {
            // The second control has no UIType, so this throws after the first child was made. The
            // destructor of Broken does not run then, but that of its finished base does, and it
            // has to remove the window from its parent and delete the child.
            LoadLayOutString(Layout(R"(<A UIType="1"/><B/>)"));
        }
    };
    const int before = RDWndBaseCL::GetWndCount();
    EXPECT_THROW(new Broken(window), std::logic_error);
    EXPECT_EQ(window->GetChildCount(), 0);
    EXPECT_EQ(RDWndBaseCL::GetWndCount(), before);
}

TEST_F(LayoutTest, AnUnchangedWindowCreatesNothingOnLaterFrames)
{
    window->LoadLayOutString(Layout(Gbk(R"(
        <Back UIType="1" UIID="back" SizeX="521" SizeY="341"/>
        <Button UIType="2" UIID="ok" ImageID="1801001000" PosX="40" PosY="40" Title="确定 OK" RGBA="255|240|200|255"/>
        <Button UIType="2" UIID="off" ImageID="1801001000" PosX="200" PosY="40" Title="不可按下"/>
        <Button UIType="2" UIID="side" ImageID="1801001110" PosX="420" PosY="40" Title="背包"/>
        <Check UIType="3" UIID="check" ImageID="1801001130" PosX="40" PosY="120" Title="记住密码"/>
        <Radio UIType="7" UIID="radio" ImageID="1801001132" PosX="40" PosY="170"/>
        <Image UIType="1" UIID="gauge" ImageID="1801001151" PosX="40" PosY="230"/>
        <Image UIType="1" UIID="icon" ImageID="1801002031" PosX="40" PosY="260"/>)")));
    constexpr uint32_t kPanel = 1801000000;
    // The frame is made of nine pictures with consecutive ids.
    window->FindChild<RDWnd2DImageCL>("back")->SetAroundImage(kPanel, kPanel + 1, kPanel + 2, kPanel + 3, kPanel + 4,
                                                              kPanel + 5, kPanel + 6, kPanel + 7, kPanel + 8);
    window->FindChild("off")->SetEnableM(false);
    window->FindChild("side")->SetTextArrangeType(22, 28, 4, 1);
    window->FindChild<RDWnd2DCheckCL>("check")->SetCheckM(true);
    window->FindChild<RDWnd2DImageCL>("gauge")->SetDrawRect(0, 0.6f, 0, 1);
    auto* radio = window->FindChild<RDWnd2DRadioCL>("radio");
    radio->AddItem("a", 0, 0, Gbk("道士"));
    radio->AddItem("b", 120, 0, Gbk("法师"));
    radio->SetSelect(1);
    // Pictures and texts must be in place before the counters are read, or their first creation
    // would count against the later frames.
    Settle();
    Screenshot("FirstControls");

    const Engine::Counters before = Engine::GetCounters();
    Frame(10);
    EXPECT_EQ(Engine::GetCounters().nodesCreated, before.nodesCreated);
    EXPECT_EQ(Engine::GetCounters().textLayouts, before.textLayouts);

    // Resets the text arrangement and lets one frame absorb that change before allocations are
    // counted.
    window->FindChild("side")->SetTextArrangeType(0, 0, 0, 0);
    Frame();
    const int64_t allocations = AllocationCount();
    // Called directly rather than through Frame, so the count covers drawing alone.
    RDGuiRender(&Canvas());
    EXPECT_EQ(AllocationCount(), allocations);
}

}  // namespace
