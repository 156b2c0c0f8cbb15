/*
 * Drives a live edit control with taps, key presses and typed text, then compares its content, the
 * labels it draws, its caret and the events it sends. The fixture runs a frame and taps the field
 * before each test, so typing reaches it at once. Drawn lines are found by tag, kTagText for the
 * first and the next number for the second. Input literals are UTF-8, while the control hands its
 * text back in GBK. The last test adds panels and pop-up notices around a second field and follows
 * the key focus between them.
 */
#include "Foundation/Text/Gbk.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTagText = 1000;

/// The system font is 18 wide and 20 high, so the field holds ten Latin letters.
class EditTest : public testing::Test, public GuiFixture {
protected:
    EditTest()
    {
        Frame();
        Tap(edit);
    }
    // The caret is read from the input method control that the manager shares out, not from the
    // field, and is turned from screen into field coordinates.
    RDPoint Caret() const { return edit->ChangeScreenToClientM(Manager().GetImeCtrlM()->GetPosM()); }

    RDWnd2DEditCL* edit = Make<RDWnd2DEditCL>("edit", Desktop(), 100, 100, 90, 60);
    EventLog log;
};

TEST_F(EditTest, TypingAndDeletingShowAtOnceAndMoveTheCaret)
{
    log.Watch(edit, {WndEvent::EditStrChange, WndEvent::EditKeyEnter});
    // The tab and the emoji, which GBK cannot hold, are dropped without an event. What stays is
    // one letter of 9 pixels and one Chinese character of 18, which puts the caret at 27.
    Type("a战\t😀");
    EXPECT_EQ(edit->GetTextM(), Gbk("a战"));
    EXPECT_EQ(ShownText(edit, kTagText), "a战");
    EXPECT_EQ(Caret(), (RDPoint{27, 20}));
    EXPECT_EQ(KeyDown(kKeyEnter), kMsgPassed);
    EXPECT_EQ(log.Take(), "edit:1501 edit:1501 edit:1500");

    // One press more than there are characters: the third finds the field empty and must send no
    // change event.
    for (int i = 0; i < 3; ++i)
        Press(kKeyDelete);
    EXPECT_EQ(log.Take(), "edit:1501 edit:1501");
    EXPECT_EQ(ShownText(edit, kTagText), "");
    EXPECT_EQ(Caret(), (RDPoint{0, 20}));
}

TEST_F(EditTest, ALongTextScrollsToKeepTheCaretInView)
{
    // Sixteen letters in a field for ten leave the last ten in view. Deleting ten leaves six, and
    // the view must scroll back to the start to show them.
    Type("0123456789abcdef");
    EXPECT_EQ(ShownText(edit, kTagText), "6789abcdef");
    EXPECT_TRUE(edit->IsShowCursor());
    for (int i = 0; i < 10; ++i)
        Press(kKeyDelete);
    EXPECT_EQ(ShownText(edit, kTagText), "012345");
}

TEST_F(EditTest, ModesRejectWhatDoesNotFit)
{
    // The limit counts GBK bytes. After "abc" the two bytes of 中 would make five, so it is
    // skipped, d still fits as the fourth and e is refused.
    edit->SetMaxCharNum(4);
    Type("abc中de");
    EXPECT_EQ(edit->GetTextM(), "abcd");

    edit->SetBNumber(true);
    edit->SetInt(12);
    // A string with one character that is no digit is refused whole; taking just the 3 would give
    // 123.
    edit->OnCharM("3x", true);
    EXPECT_EQ(edit->GetInt(), 12);

    edit->SetBNumber(false);
    edit->SetIsPassWord(true);
    // A password field refuses 中 although its two bytes would fit the limit of four beside "12".
    // Each remaining character shows as one star.
    Type("中x");
    EXPECT_EQ(edit->GetTextM(), "12x");
    EXPECT_EQ(ShownText(edit, kTagText), "***");

    // Read-only stops the keyboard but not the code: SetTextM still works, while typing and
    // deleting change nothing.
    edit->SetCanEdit(false);
    edit->SetTextM("set");
    Type("y");
    Press(kKeyDelete);
    EXPECT_EQ(edit->GetTextM(), "set");
    EXPECT_EQ(edit->GetFloat(), 1.0f);
}

TEST_F(EditTest, SettingAndTheKeyboardSeeTheCurrentContent)
{
    edit->SetTextM("a");
    // Typing makes the content "ab" after "a" was set, so setting "a" again must be compared with
    // the current content and not with the last text set.
    edit->OnCharM("b", true);
    edit->SetTextM("a");
    EXPECT_EQ(edit->GetTextM(), "a");

    Press(kKeyDelete);
    Tap(edit);
    EXPECT_EQ(Bridge().keyboard.text, "");

    // Setting the same text again moves the caret to the start; the tap must not make a selection of that.
    edit->SetTextM("名");
    edit->SetTextM("名");
    Tap(edit);
    EXPECT_TRUE(Bridge().keyboard.open);
    EXPECT_EQ(Bridge().keyboard.text, "名");
    EXPECT_EQ(Bridge().keyboard.inputFlag, 4);
    // A leftover selection would let x replace 名, and a caret left at the start would give "x名".
    Type("x");
    EXPECT_EQ(edit->GetTextM(), Gbk("名x"));
}

TEST_F(EditTest, UpAndDownBrowseTheRememberedTexts)
{
    edit->SetRememberStrNum(2);
    for (const char* text : {"A", "B", "C", "D"})
        edit->SetTextM(text);
    std::string shown;
    // With room for two texts, A is forgotten and D is the current one. Up gives C, then B; the
    // first Down gives B again and the second C.
    for (const int key : {kKeyUp, kKeyUp, kKeyDown, kKeyDown}) {
        Press(key);
        shown += edit->GetTextM();
    }
    EXPECT_EQ(shown, "CBBC");
}

TEST_F(EditTest, SeveralLinesWrapAndStopAtTheBottom)
{
    edit->SetIsMultipleLine(true);
    // Ten letters fill the first line and "ab" wraps to the second, so the caret stands at 2 * 9 =
    // 18. The point at x 10 lies past the first letter there, hence position 10 + 1 = 11.
    Type("0123456789ab");
    EXPECT_EQ(ShownText(edit, kTagText + 1), "ab");
    EXPECT_EQ(Caret(), (RDPoint{18, 30}));
    EXPECT_EQ(edit->GetPosByPixelM(10, 35), 11);
    Press(kKeyEnter);
    // The second Enter finds no room for a further line and adds nothing.
    Press(kKeyEnter);
    EXPECT_EQ(edit->GetTextM(), "0123456789ab\n");

    edit->SetTextM("x");
    Frame();
    EXPECT_EQ(ShownText(edit, kTagText + 1), "");
}

TEST_F(EditTest, SeveralLinesBreakBetweenWordsWhereTheTextHasBlanks)
{
    edit->SetIsMultipleLine(true);
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"we share it", {"we share \n", "it"}},
        {"share it all", {"share it \n", "all"}},                 // the blank at the edge stays on its line
        {"0123456789ab", {"0123456789\n", "ab"}},                 // a word longer than a line is cut all the same
        {Gbk("a 一二三四五"), {Gbk("a 一二三四\n"), Gbk("五")}},  // Chinese breaks between any characters
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(edit->MakeGridString(text), lines);
    }
    edit->SetTextM("we share it");
    Frame();
    EXPECT_EQ(ShownText(edit, kTagText), "we share ");
    EXPECT_EQ(ShownText(edit, kTagText + 1), "it");
    // The second line starts at position 9 and x 10 is past its first letter, so the answer is 10.
    // The "\n" that MakeGridString adds at a wrap is not counted.
    EXPECT_EQ(edit->GetPosByPixelM(10, 35), 10);
}

TEST_F(EditTest, CutAndPasteCountCharacters)
{
    edit->SetTextM("一a二b");
    EXPECT_EQ(edit->CopyM(-1, 2), "");
    // The ends may come in either order: 3 and 1 cut the characters at 1 and 2, leaving "一b".
    EXPECT_EQ(edit->CutM(3, 1, false), Gbk("a二"));
    // A single-line field drops the line break, so two characters go in and 2 is returned.
    EXPECT_EQ(edit->PasteM(0, Gbk("三\r\nc")), 2);
    EXPECT_EQ(edit->GetTextM(), Gbk("三c一b"));
    // Position 99 is brought back to the end, 4. The selection then runs from 2 to 4 and z
    // replaces "一b".
    edit->SetCurSorPos(99);
    edit->SetSelectPos(2);
    Type("z");
    EXPECT_EQ(edit->GetTextM(), Gbk("三cz"));
}

}  // namespace

TEST_F(EditTest, AModalNoticeThatInterruptsTypingGivesTheKeysBackToTheFieldAtOnce)
{
    auto* panel = MakePanel("panel", {300, 100}, {300, 200});
    auto* field = Make<RDWnd2DEditCL>("field", panel, 10, 10, 200, 60);
    auto* ok = MakePanel("ok", {10, 100}, {80, 40}, panel);
    Frame();
    Tap(field);
    Type("abc");
    Tap(ok);                         // which opens the notice
    Bridge().keyboard.open = false;  // as the main scene closes it at every touch
    const auto notice = [&] {
        auto* box = MakePanel("notice", {100, 400}, {200, 100});
        auto* close = MakePanel("close", {10, 10}, {80, 40}, box);
        Manager().PushPopUpDialogM(box);
        box->SetKeyFocusM(true);
        Frame();
        return std::pair{box, close};
    };
    auto [box, close] = notice();
    Press(kKeyDelete);
    EXPECT_EQ(field->GetTextM(), "abc") << "the notice has the keys";
    Tap(close);
    box->CloseM();
    // No frame runs between the close and this key, so the focus must return in CloseM itself and
    // not when the window is deleted.
    EXPECT_EQ(KeyDown(kKeyDelete), kMsgPassed);
    EXPECT_EQ(field->GetTextM(), "ab") << "the first key after the notice, while it awaits its deletion";
    EXPECT_TRUE(Bridge().keyboard.open) << "the keyboard is open on it again";
    Frame();
    Type("d");
    EXPECT_EQ(field->GetTextM(), "abd");

    // A window that chose a field of its own meanwhile keeps it.
    Tap(ok);
    // The frames since have deleted the first notice, so both pointers must be set to the new
    // windows before use.
    std::tie(box, close) = notice();
    Manager().SetActiveWndM(edit);
    box->CloseM();
    Press(kKeyDelete);
    EXPECT_EQ(field->GetTextM(), "abd");
    Tap(field);

    // A notice that another window raised leaves the key focus where it is.
    auto* other = MakePanel("other", {700, 100}, {100, 100});
    Frame();
    Tap(other);
    std::tie(box, close) = notice();
    box->CloseM();
    Frame();
    Press(kKeyDelete);
    EXPECT_EQ(field->GetTextM(), "abd");
}
