/*
 * Tests the rich text control from outside: markup goes in, and items, positions, colours,
 * selection, pixels and drawn labels come out. A test calls Show, which makes a fresh control,
 * fills it and runs a frame, then reads it through m_edit and the item helpers. Expected positions
 * rest on a fixed font, with 9 pixels to a letter, 18 to a Chinese character and 22 to a line, so
 * a change of font metrics shifts many of them at once. The later tests look at cost and
 * robustness: what a still view creates, which lines are drawn, and whether random markup keeps
 * the items in line order.
 */
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Label.h"
#include "QVGUI/RichText/BubbleItem.h"
#include "QVGUI/RichText/ButtonItem.h"
#include "QVGUI/RichText/EmbeddedWindowItem.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"
#include "QVGUI/RichText/TextItem.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr uint32_t kPicture = 1899000010;
constexpr uint32_t kPictureColor = 0xFF2080F0;
constexpr int kLetter = 9;  // the system font: 18 by 20
// The 20 pixels of the font and 2 of spacing, which is why text under a 40 pixel picture starts at
// 42.
constexpr int kLine = 22;

CanvasOptions WithPicture()
{
    CanvasOptions options{.width = 640, .height = 360};
    options.pictures.Add(kPicture, 40, 40, kPictureColor);
    return options;
}

class RichEdit : public GuiFixture, public testing::Test {
protected:
    RichEdit() : GuiFixture(WithPicture()) {}

    // Makes another control at 20, 20 on every call and points m_edit at it. The size is counted
    // in letters and lines: the default 60 by 10 is 540 by 220 pixels. The frame at the end
    // matters for input, because a window hears messages only after one.
    RDWnd2DRichEditCL* Show(std::string_view markup, int letters = 60, int lines = 10)
    {
        m_edit = Make<RDWnd2DRichEditCL>("edit", Desktop(), 20, 20, letters * kLetter, lines * kLine);
        m_edit->AppendString(markup);
        Frame();
        return m_edit;
    }
    RichEditRenderItem& Item(size_t index) const { return *m_edit->GetRenderItemList().at(index); }
    // The control stands at 20, 20, and 2 more pixels reach inside the item. No scroll position is
    // subtracted, so use it while the top is 0.
    RDPoint PointOn(size_t index) const { return {22 + Item(index).GetPosX(), 22 + Item(index).GetPosY()}; }

    RDWnd2DRichEditCL* m_edit = nullptr;
};

TEST_F(RichEdit, WrapsAtTheLastCharacterThatFitsOrByFontBetweenWords)
{
    // The box is ten letters, or 90 pixels, wide. In the first case "abc你好世" takes 3 * 9 + 3 * 18
    // = 81, and the 18 of 界 would make 99, so the line breaks before it with either setting.
    const struct {
        std::string_view markup, byCharacters, byWords;
    } cases[] = {
        {"abc你好世界xy", "abc你好世\n界xy", "abc你好世\n界xy"},
        {"the old wizard", "the old wi\nzard", "the old \nwizard"},
        {"abcdefghij klmnopqrstuvw", "abcdefghij\n klmnopqrs\ntuvw", "abcdefghij \nklmnopqrst\nuvw"},
        {"go to #COLOREND#market", "go to mark\net", "go to \nmarket"},
        {"talk to #NPCLINK<STR:Mira>#", "talk to \nMira", "talk to \nMira"},
        // An opening quote or bracket goes along with the link that wraps.
        {"talk to \"#NPCLINK<STR:Mira>#\"", "talk to \n\"Mira\"", "talk to \n\"Mira\""},
        {"see (\"#COLORCOLOR_RED##NPCLINK<STR:Mirabel>#", "see \n(\"Mirabel", "see \n(\"Mirabel"},
        {"\"#NPCLINK<STR:Miranda Lee>#", "\"\nMiranda Lee", "\"\nMiranda Lee"},  // no line holds it
        // Closing punctuation never starts a line: the link before it comes down, with its opening quote.
        {"say \"#NPCLINK<STR:Mira>#\"!", "say \n\"Mira\"!", "say \n\"Mira\"!"},
        {"say #NPCLINK<STR:Mirabel>#!", "say \nMirabel!", "say \nMirabel!"},
        {"say \"#COLORCOLOR_GREENG##NPCLINK<STR:Mira>##COLOREND#\"!", "say \n\"Mira\"!", "say \n\"Mira\"!"},
        {"a\\nb #XY<a>#", "a \nb #XY<a>#", "a \nb #XY<a>#"},
    };
    for (const auto& c : cases) {
        // The flag belongs to the canvas's font and not to the control, so it must be set before
        // Show lays out the text.
        Canvas().GetFont("system")->WordWrap = 0;
        EXPECT_EQ(Show(c.markup, 10)->GetShowText(), Gbk(c.byCharacters));
        Canvas().GetFont("system")->WordWrap = 1;
        EXPECT_EQ(Show(c.markup, 10)->GetShowText(), Gbk(c.byWords));
    }
}

TEST_F(RichEdit, EndsWhereNothingFitsAndAtAHalfCharacter)
{
    // A border of 10 * 9 - 1 = 89 leaves one pixel of the 90, so no letter can fit on this line or
    // on a new one. The append has to end with no items instead of trying further lines forever.
    Show("", 10)->SetTextLeftBorder(10 * kLetter - 1);
    m_edit->ChangeLine();
    m_edit->AppendString("abc");
    EXPECT_EQ(m_edit->GetTextItemCount(), 0);
    // 0xB0 opens a two-byte GBK character, but neither '#' nor the end of the text can complete
    // it. Both halves must come back unchanged.
    EXPECT_EQ(Show("a\xB0#COLOREND\xB0")->GetTextM(), "a\xB0#COLOREND\xB0");
}

TEST_F(RichEdit, ColoursText)
{
    Show("")->SetDefaultTextColor(0xFF010203);
    m_edit->AppendString("#COLORCOLOR_RED#a#COLOREND#b#COLOR<R:511,G:0,B:0,A:255>#c#COLOR<R:9,G:0,B:0>#d");
    // After #COLOREND# the text is opaque white, not the default set above. The default appears
    // for d, whose colour code lacks A, while R:511 comes out as 0xFF.
    const uint32_t expected[] = {0xFFF04140, 0xFFFFFFFF, 0xFFFF0000, 0xFF010203};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_edit->GetTextItemColor(i).argb, expected[i]) << i;

    Show("#AUTOCOLOR3,x,9#a#AUTOCOLOREND#b");
    // Each frame lasts just over a second, so the colour changes between the two readings.
    // Comparing sets leaves open which colour comes first.
    Frame(1, 1001);
    const RDColor first = m_edit->GetTextItemColor(0);
    Frame(1, 1001);
    EXPECT_EQ((std::set<uint32_t>{first, m_edit->GetTextItemColor(0)}), (std::set<uint32_t>{0xFF16E2AB, 0xFFF04140}));
    EXPECT_EQ(m_edit->GetTextItemColor(1), kOpaqueWhite);
}

TEST_F(RichEdit, ReportsTheLinkThatWasTapped)
{
    // PARAM may be filled from other keys: ITEMID:7 gives "7", and MapName, X and Y are joined to
    // "m1 3 4". The ID of an item link does not end up there, and its name is shown in brackets.
    const struct {
        std::string_view markup, shown;
        uint32_t kind;
        std::string_view param;
    } cases[] = {
        {"#LINK<STR:town,PARAM:1>#", "town", kLinkPosition, "1"},
        {"#ITEMLINK<STR:Sword,ID:5>#", "[Sword]", kLinkItem, ""},
        {"#UILINK<STR:shop,PARAM:2>#", "shop", kLinkUI, "2"},
        {"#NPCLINK<STR:Mira>#", "Mira", kLinkNpc, ""},
        {"#CLOSE<STR:bye>#", "bye", kLinkClose, ""},
        {"#_TEXT<ITEMID:7>#ring", "ring", kLinkUI, "7"},
        {"#_TEXT<MapName:m1,X:3,Y:4>#here", "here", kLinkUI, "m1 3 4"},
        {"#VOICE<STR:3s,PARAM:xclip@9>#", "3s", kLinkUI, "xclip@9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Show("see " + std::string(c.markup));
        Update();
        Tap(PointOn(1));
        RichEditRenderItem* link = m_edit->GetSelectClickItem();
        ASSERT_TRUE(link && link->GetCurSelect());
        EXPECT_EQ(link->GetStr(), c.shown);
        EXPECT_EQ(link->GetDataType(), c.kind);
        EXPECT_EQ(link->GetScripData()->Text("PARAM"), c.param);
        // Item 0 is the plain "see ", so a tap on it has to drop the selection that the link got.
        Tap(PointOn(0));
        EXPECT_EQ(m_edit->GetSelectItem(), nullptr);
    }
    // m_edit still shows the last case of the loop, so the cast holds only while the voice link
    // stays last. "xclip@9" loses its first letter and everything from the @ on.
    EXPECT_EQ(static_cast<BubbleItem&>(Item(1)).GetVoiceParam(), "clip");
}

TEST_F(RichEdit, StandsTextOnTheBottomOfATallLineAndLimitsFaces)
{
    Show("a#IMAGE1899000010#\nb");
    EXPECT_EQ(Item(0).GetPosY(), 20);
    EXPECT_EQ(Item(2).GetPosY(), 42);
    Settle();
    // The middle of the picture: 20 for the control, one letter, then half of the 40 pixels.
    EXPECT_EQ(Pixel(20 + kLetter + 20, 40), kPictureColor);

    const std::string face = "#FACE<ID:1899000010>#";
    // Until FACE is registered as a control string, the code stays plain text.
    EXPECT_EQ(Show(face)->GetTextM(), face);
    m_edit->Clear();
    m_edit->RegisterControlString("FACE");
    m_edit->RegisterChatFaceID(kPicture);
    m_edit->AppendString(face + face + face + face);
    m_edit->AppendString(face);
    // Five faces were offered in two calls, and four items remain. They are drawn 30 wide although
    // the picture has 40.
    EXPECT_EQ(m_edit->GetTextItemCount(), 4);
    EXPECT_EQ(Item(0).GetWidth(), 30);
    m_edit->Clear();
    m_edit->AppendString("low");
    // Clear must also forget the height of the line of faces, or this text would be pushed down.
    EXPECT_EQ(Item(0).GetPosY(), 0);
}

TEST_F(RichEdit, DropsTheOldestLineWithItsWindowAndScrollsUnderAFinger)
{
    Show("", 60, 3)->SetMaxLineNum(5);
    // The handle shows whether the window died with its line; a plain pointer could not tell.
    const WndHandle row(MakePanel("row", {}, {10, 10}, m_edit));
    m_edit->AddChatLine("", 0, 0)->SetWindow(row.Get());
    for (const char* line : {"0\n", "1#IMAGE1899000010#\n", "2\n", "3\n", "4\n", "5\n", "6\n", "7"})
        m_edit->AppendString(line);
    EXPECT_EQ(m_edit->GetShowText(), "2\n3\n4\n5\n6\n7");
    EXPECT_EQ(Item(0).GetPosY(), 0);
    EXPECT_EQ(Item(5).GetPosY(), 5 * kLine);
    EXPECT_EQ(Item(5).GetLine(), 5);
    EXPECT_EQ(row.GetLive(), nullptr);

    // The finger goes up by 30 pixels, so the text follows and the top moves from 0 to 30.
    Drag({100, 70}, {100, 40});
    EXPECT_EQ(m_edit->GetTopPos(), 30);
    EXPECT_FALSE(m_edit->IsAtBottom());
    m_edit->SetTopPos(9999);
    // The content is 5 * 22 + 20 = 130 high, the box 3 * 22 = 66, and 5 pixels of slack are
    // allowed below, so 9999 is cut to 69.
    EXPECT_EQ(m_edit->GetTopPos(), 5 * kLine + 20 - 3 * kLine + 5);
    EXPECT_TRUE(m_edit->IsAtBottom());
}

TEST_F(RichEdit, AButtonCallsBackOnceAndMayClearTheControl)
{
    int clicks = 0;
    const auto onClick = [&](ButtonItem*) {
        ++clicks;
        // This empties the control while the button is still in its own callback, so the tap must
        // finish without relying on the item.
        m_edit->Clear();
    };
    Show("")->AddButton("ok", 0, 0, 40, 40, onClick, kPicture);
    m_edit->AppendString("after");
    Tap(PointOn(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RichEdit, ALinkOrAButtonKeepsItsGbkWhenItsBytesAlsoFormUtf8)
{
    // GBK "拾取" is CA B0 C8 A1, which is also two well-formed UTF-8 characters.
    const std::string name = Gbk("拾取");
    Show("");
    m_edit->AddLinkStrItem(name, 0, {}, kOpaqueWhite);
    m_edit->AddButtonItem(name, {}, kPicture, 0, 0, 0, 0);
    m_edit->AddButton(name, 0, 0, 40, 40, {}, kPicture);
    ASSERT_EQ(m_edit->GetRenderItemList().size(), 3u);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ(Item(index).GetStr(), name) << index;
}

TEST_F(RichEdit, TakesTypedTextOnlyWhileEditable)
{
    Show("");
    // A two-byte character comes as two messages: 0xC4 and 0xE3 together are 你 in GBK. Text
    // carried in the message itself is UTF-8, and GetTextM gives both as GBK.
    for (const int byte : {0x61, 0xC4, 0xE3})
        m_edit->PostMessageM({.id = WndMessage::Char, .wparam = byte});
    m_edit->PostMessageM({.id = WndMessage::Char, .text = "好"});
    m_edit->SetEditEnable(false);
    EXPECT_EQ(m_edit->PostMessageM({.id = WndMessage::Char, .text = "x"}), kMsgPassed);
    EXPECT_EQ(m_edit->GetTextM(), Gbk("a你好"));
}

TEST_F(RichEdit, ADoubleClickCopiesALineWithoutItsSeparator)
{
    // The two #COLOREND# codes set ": " apart as a run of its own, which the copy leaves out. The
    // click at 5, 5 is on the first line, so "next" stays out too.
    Show("Mira#COLOREND#: #COLOREND#hello\nnext")->SetUseDBClickString(true);
    m_edit->LButtonDbClickM(0, {5, 5}, 0);
    EXPECT_EQ(m_edit->GetDbClickString(), "Mirahello");
}

TEST_F(RichEdit, AnUnchangedViewCreatesNothing)
{
    Show(
        "#TITLE#任务 The Lost Caravan#TITLEEND#\nFind #NPCLINK<STR:Mira the Trader># beyond the eastern gate and bring "
        "back #COLORCOLOR_GOLD#十个金币 ten gold coins#COLOREND#, 然后回到村庄向长老报告 before night falls.\n"
        "Reward: #IMAGE1899000010##ITEMLINK<STR:Iron Sword># #DELLINE<STR:500 gold># #_TEXT<ITEMID:7>#underlined",
        50);
    Make<RDWnd2DStaticCL>("label", Desktop(), "A label, 标签", 0xFF80FF80, 20, 300, 300, 22);
    Settle();
    Screenshot("richtext");
    // Read after Settle and Screenshot, so that what is created for the first drawing falls
    // outside the measured frames.
    const Engine::Counters before = Engine::GetCounters();
    Frame(5);
    Capture();
    EXPECT_EQ(Engine::GetCounters().nodesCreated, before.nodesCreated);
    EXPECT_EQ(Engine::GetCounters().textLayouts, before.textLayouts);
}

/// The texts of the labels that a frame visits under the node.
void CollectShownTexts(const Engine::Node& node, std::vector<std::string>& texts)
{
    // A hidden node hides its whole subtree, so its children are not visited even if they count as
    // visible themselves.
    if (!node.IsVisible())
        return;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node))
        texts.push_back(label->GetText());
    for (const auto& child : node.GetChildren())
        CollectShownTexts(*child, texts);
}

TEST_F(RichEdit, DrawsOnlyTheLinesInItsBox)
{
    // A long chat: a hundred lines, of which the box shows three.
    Show("", 60, 3);
    for (int line = 0; line < 100; ++line)
        m_edit->AppendString("line " + std::to_string(line) + "\n");
    // The frame after the scroll is needed because the labels are read from the nodes, which
    // reflect the new top only once rendered.
    const auto shownAt = [&](int top) {
        m_edit->SetTopPos(top);
        Frame();
        std::vector<std::string> texts;
        CollectShownTexts(*m_edit->GetNode(), texts);
        return texts;
    };
    const std::vector<std::string> bottom = shownAt(9999);
    EXPECT_LE(bottom.size(), 4u) << "three lines and the one that the slack lets in";
    EXPECT_NE(std::ranges::find(bottom, "line 99"), bottom.end());
    const std::vector<std::string> top = shownAt(0);
    EXPECT_EQ(top, (std::vector<std::string>{"line 0", "line 1", "line 2"}));
    // Half a line scrolled in is drawn, clipped by the box.
    EXPECT_EQ(shownAt(kLine / 2).back(), "line 3");
}

TEST_F(RichEdit, KeepsToWholeLinesButNeverBelowOne)
{
    // Boxes lower than a line, as a list's name row of 20 pixels, still show their line.
    for (const auto& [height, kept] : {std::pair{20, 20}, {kLine, kLine}, {kLine * 2 + 5, kLine * 2}}) {
        SCOPED_TRACE(height);
        m_edit = Make<RDWnd2DRichEditCL>("edit", Desktop(), 20, 20, 300, height);
        m_edit->AppendString("A Word with the Smith");
        Frame();
        // 49 pixels are cut to 2 * 22 = 44, but 20 is less than one line and stays as it is.
        EXPECT_EQ(m_edit->GetSizeM().height, kept);
        std::vector<std::string> texts;
        CollectShownTexts(*m_edit->GetNode(), texts);
        EXPECT_EQ(texts, std::vector<std::string>{"A Word with the Smith"});
        m_edit->CloseM();
    }
}

TEST_F(RichEdit, DrawsTheQuoteThatComesDownWithALink)
{
    Canvas().GetFont("system")->WordWrap = 1;
    Show("say \"#NPCLINK<STR:Mira>#\"!", 10);
    std::vector<std::string> texts;
    CollectShownTexts(*m_edit->GetNode(), texts);
    // Sorted because node order does not matter here. The opening quote has become a label of its
    // own, parted from "say " on the line above, while the closing quote and the mark share one.
    std::ranges::sort(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"\"", "\"!", "Mira", "say "}));
}

TEST_F(RichEdit, SurvivesRandomMarkup)
{
    // Fragments that join into whole, broken and nested codes, with a half character and the two
    // ends of the int range as offsets.
    const std::vector<std::string> parts =
        GbkSplit("#|#|#|<|>#|,|:|\n|\\n|\\| |word|\xC4\xE3|\xB0 |#COLOR|#SELECT#|#SELECTEND#|#AUTOCOLOR|#_TEXT<ITEMID:|"
                 "#TITLE#|#IMAGE|1899000010|#IMAGE<ID:1899000010,OffsetX:|#OFFSET<X:|#OFFSET<Y:|#POS<X:|,Y:|"
                 "2147483647>#|-2147483648>#|7|#LINK<STR:|#ITEMLINK<STR:|#DELLINE<STR:|#VOICE<STR:|,PARAM:|#FACE<ID:",
                 '|');
    // A fixed seed gives the same markup on every run, so the round printed by a failure can be
    // repeated.
    std::mt19937 random(6);
    Show("", 12)->SetMaxLineNum(8);
    m_edit->RegisterControlString("FACE");
    for (int round = 0; round < 400; ++round) {
        std::string markup;
        for (int count = random() % 20; count > 0; --count)
            markup += parts[random() % parts.size()];
        m_edit->AnalyseStr(round % 7 == 0 ? markup + '\xB0' : markup);
        if (round % 5 == 0)
            m_edit->DeleteLastItem();
        if (round % 20 == 0)
            Tap({30 + round % 90, 30});
        // Items must stay ordered by line whatever was appended, deleted or dropped.
        ASSERT_TRUE(std::ranges::is_sorted(m_edit->GetRenderItemList(), {}, &RichEditRenderItem::GetLine)) << round;
    }
}

}  // namespace
