// The members of `GUI` and `UI` for each kind of control.
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"
#include "tests/Classes/Support/ScriptedWindows.h"
#include "tests/Platform/Support/TestSkeleton.h"

#include <gmock/gmock.h>

namespace {

using ControlApi = ScriptedWindows;

// The taps go through the real input path and need windows that are laid out, hence the Settle
// before them.
TEST_F(ControlApi, ButtonsAndCheckBoxesAnswerRealTaps)
{
    m_lua.Run(R"(
        button = GUI:ButtonCreate(panel, 'Go', Skin.Button, 10, 10)
        GUI:WndRegistScript(button, 1002, 'OnGo')
        check = GUI:CheckBoxCreate(panel, 'Check', Skin.Check, 'Title', 10, 100)
    )");
    Settle();
    Tap(Window("button"));
    Tap(Window("check"));
    // The check box has no script registered, so its tap adds nothing to this list and merely
    // changes its state.
    EXPECT_THAT(Bridge().scripts, testing::ElementsAre(Format("OnGo(%d, 0)", Window("button")->GetGUIID())));
    // In each case the first text runs as a script, then the second is evaluated and compared with
    // the answer. Globals such as Temporary and LuaRet carry over to later cases. The button was
    // created without a size, so 140 by 52 is one it found by itself.
    Expect({
        {"GUI:WndGetSizeM(button)", "LuaRet", LuaList(140, 52)},
        {"Temporary = check UI:Lua_CheckGetCheck()", "{LuaRet, GUI:CheckBoxGetCheck(check)}", LuaList(true, true)},
    });
}

TEST_F(ControlApi, OnlyGuiMasksAPassword)
{
    // The mask has one star for each GBK byte: two characters of two bytes give four stars. The UI
    // member returns the real text of the same control. The number set with EditSetInt is kept
    // apart from the text, so it stays -5 when the text becomes own. Centring adds 0x500000 to the
    // flags and keeps the 1 already there.
    Expect({
        {"e = GUI:EditCreate(panel, 'e', 0, 0, 200, 30) GUI:EditSetTextM(e, '密码')", "GUI:EditGetTextM(e)", "密码"},
        {"GUI:EditSetIsPassWord(e, true) GUI:EditSetShowPassword(e, true)", "GUI:EditGetTextM(e)", "****"},
        {"Temporary = e UI:Lua_EditGetTextM()", "LuaRet", "密码"},
        {"GUI:EditSetInt(e, -5) GUI:WndSetTextM(e, 'own')", "{GUI:EditGetInt(e), GUI:WndGetText(e)}",
         LuaList(-5, "own")},
        {"GUI:WndSetFlags(e, 1) GUI:EditSetFontCenter(e)", "GUI:WndGetFlags(e)", 0x500001},
    });
}

TEST_F(ControlApi, ImagesTakeAlphaPartsAndTraces)
{
    // The alpha replaces the top byte of the colour: 128 is 0x80, so 0xFF336699 becomes
    // 0x80336699.
    Expect({{"i = GUI:ImageCreate(panel, 'i', 0, 0, 0) GUI:ImageSetColor(i, 0xFF336699) GUI:ImageSetAlpha(i, 128)",
             "{GUI:ImageGetColor(i), GUI:ImageGetAlpha(i)}", LuaList(0x80336699u, 128)}});
    // The draw rectangle is given as fractions of the size. From 0 to 0.5 of a width of 100 is 50,
    // and from 0 to 1 of a height of 40 is 40.
    m_lua.Run(R"(
        GUI:WndSetSizeM(i, 100, 40)
        GUI:ImageSetDrawRect(i, 0, 0.5, 0, 1)
        part = GUI:ImageCreate(i, 'part', 0, 0, 0)
        GUI:ImageAddTracePoint(i, 9, 9, 0, false, 0, 0)
    )");
    EXPECT_EQ(Window<RDWnd2DImageCL>("i")->GetDrawRect(), RDRect::FromSize(0, 0, 50, 40));
    // The trace point was added to i, but the draw type is checked on its child.
    EXPECT_EQ(Window<RDWnd2DImageCL>("part")->GetImageDrawType(), RDWnd2DImageCL::kDrawTrace);
}

TEST_F(ControlApi, ImagesTurnByDegreesAndBySteps)
{
    m_lua.Run(R"(
        turned = GUI:ImageCreate(panel, 'turned', Skin.Slot, 0, 0)
        GUI:ImageSetTransfrom(turned, 10000, 10000, 90)
        turning = GUI:ImageCreate(panel, 'turning', Skin.Slot, 100, 0)
    )");
    Settle();
    EXPECT_NEAR(Window<RDWnd2DImageCL>("turned")->GetAngle(), 90, 0.01);

    m_lua.Run("GUI:ImageSetImageRoteAnim(turning, 2500, 100, 1)");
    // Two frames of 60 and one of 50 make 170, which holds a single interval of 100. One step has
    // been taken by then, and it comes to 90 degrees.
    Frame(2, 60);
    Frame(1, 50);
    EXPECT_NEAR(Window<RDWnd2DImageCL>("turning")->GetAngle(), 90, 0.01);
}

TEST_F(ControlApi, RichEditsGiveGbkAndDifferInTheirLeastLineCount)
{
    LuaAux::SetValue("r", Make<RDWnd2DStaticCL>("r", Desktop(), "", kOpaqueWhite, 0, 0, 300, 88)->GetGUIID());
    // The line count reads back as one more than was set: 5 gives 6, and 1 gives 2. Through GUI a
    // count of 1 is too small and leaves the 6 in place; UI accepts 1 and refuses 0. With nothing
    // clicked, GUI answers with an empty text and UI with false.
    Expect({
        {"GUI:RichEditAppendString(r, '成就')", "GUI:RichEditGetAllString(r)", Gbk("成就")},
        {"Temporary = r", "{GUI:RichEditGetSelectClickString(r), UI:Lua_RichEditGetSelectClickString()}",
         LuaList("", false)},
        {"GUI:RichEditSetTotalLine(r, 5) GUI:RichEditSetTotalLine(r, 1)", "GUI:RichEditGetTotalLine(r)", 6},
        {"", "{UI:Lua_RichEditSetTotalLine(0), UI:Lua_RichEditSetTotalLine(1), GUI:RichEditGetTotalLine(r)}",
         LuaList(false, true, 2)},
    });
    // The first call spans the whole 32-bit range and reaches item 0. The second covers nothing,
    // because the end is not part of the range, so the alpha stays 7 and does not become 9.
    m_lua.Run("GUI:RichEditSetTextItemAlpha(r, -2^31, 2^31 - 1, 7) GUI:RichEditSetTextItemAlpha(r, 0, 0, 9)");
    EXPECT_EQ(static_cast<uint32_t>(Window<RDWnd2DRichEditCL>("r")->GetTextItemColor(0)), 0x07FFFFFFu);
}

TEST_F(ControlApi, ListsKeepRowsSelectionAndBarImages)
{
    // Strings fill the rows from left to right, so with two columns a and b form row 0 and c
    // begins row 1; column 2 does not exist and gives an empty text. The combo box counts its
    // entries from 0, which makes 1 the second. Asking for its edit control fills LuaRet and
    // leaves Temporary alone. A scroll position of 150 is held at 100, whatever the length of the
    // bar.
    Expect({
        {R"(l = GUI:ListBoxCreate(panel, 'l', 0, 0, 200, 200)
            GUI:ListBoxSetColumnNum(l, 2)
            for _, text in ipairs{'a', 'b', 'c', 'd'} do GUI:ListBoxAddString(l, text, 0xFFFFFFFF) end)",
         "{GUI:ListBoxGetLineString(l, 1), GUI:ListBoxGetString(l, 0, 1), GUI:ListBoxGetString(l, 0, 2)}",
         LuaList("c", "b", "")},
        {"GUI:ListBoxSetCurSel(l, 1, 0)", "{GUI:ListBoxGetCurSelLine(l), GUI:ListBoxGetCurSelCol(l)}", LuaList(1, 0)},
        {"GUI:ListBoxSetScrollBarImage(l, 1, 2, 3, 4) GUI:ListBoxGetScrollBarImageData(l)", "LuaRet",
         LuaList(1, 2, 3, 4)},

        {R"(c = GUI:ComboBoxCreate(panel, 'c', Skin.ComboButton, 0, 0, 200, 38, 150)
            Temporary = c
            GUI:ComboBoxAddString(c, 'one', 11, 0xFFFF0000)
            UI:Lua_ComboBoxAddString('two', 22)
            UI:Lua_ComboBoxSetCurSelect(1))",
         "{GUI:WndGetText(c), GUI:ComboBoxGetCurSelectID(c), GUI:ListBoxGetLineCount(GUI:ComboBoxGetListHandle(c))}",
         LuaList("two", 22, 2)},
        {"UI:Lua_ComboBoxGetEdit()", "{GUI:EditGetTextM(LuaRet), Temporary == c}", LuaList("two", true)},

        {"b = GUI:ScrollBarHCreate(panel, 'b', 0, 0, 0, 0, 0, 0, 120) GUI:ScrollBarSetPos(b, 150)",
         "{GUI:ScrollBarGetPos(b), GUI:ScrollBarGetLenght(b)}", LuaList(100, 120)},
    });
}

TEST_F(ControlApi, MenusActOnTheCurrentWindowInBothObjects)
{
    // Several menu members of GUI take no window and act on Temporary, as those of UI do.
    // MenuCreate leaves Temporary on the panel, and UI:Lua_MenuGetMenu moves it to the menu, which
    // the following calls rely on. Item 8 names 7 as its parent, so it is found below menu_7. The
    // text of 600 letters is cut to 515 at most.
    Expect({
        {"Temporary = panel menu = GUI:MenuCreate(panel, 'm')", "Temporary == panel and GUI:MenuGetMenu(panel) == menu",
         true},
        {"UI:Lua_MenuGetMenu()", "GUI:MenuAddItem(7, string.rep('x', 600), 0, 0, Skin.MenuItem)", true},
        {"UI:Lua_MenuAddItem(8, 'sub', 0, 7, 0)", "GUI:WndFindWindow(menu, 'menu_7,btn_8') ~= 0", true},
        {"", "#GUI:WndGetText(GUI:WndFindChildM(menu, 'btn_7')) <= 515", true},
        {"", "GUI:MenuShowPopupMenu(false)", true},
    });
    EXPECT_EQ(Manager().GetPopupMenu(), Window("menu"));
    Frame();
    // User data 9 of the panel still holds the old menu's ID when MenuGetMenu already answers 0,
    // so that number alone does not prove that a menu exists. In the second case the first
    // deletion removes the new menu, and the next finds none.
    Expect({
        {"Temporary = panel", "{GUI:MenuDeleteMenu(), GUI:MenuGetMenu(panel), GUI:WndGetUserData(panel, 9) == menu}",
         LuaList(false, 0, true)},
        {"UI:Lua_MenuCreate('again') Temporary = panel", "{UI:Lua_MenuDeleteMenu(), UI:Lua_MenuDeleteMenu()}",
         LuaList(true, false)},
    });
    EXPECT_EQ(Manager().GetPopupMenu(), nullptr);
}

TEST_F(ControlApi, TheMenusOfClosedWindowsDoNotPileUp)
{
    m_lua.Run("owner = GUI:WndCreateWnd(0, 'o', 0, 0, 0) menu = GUI:MenuCreate(owner, 'm') GUI:WndClose(owner)");
    Update();
    // The old menu is looked up after another one has been made, by which time it must be gone
    // together with its owner.
    m_lua.Run("GUI:MenuCreate(panel, 'next')");
    EXPECT_EQ(Window("menu"), nullptr);
}

TEST_F(ControlApi, ASkeletonNeedsItsFilesAndQuotesItsEvents)
{
    const TestSkeleton files;
    LuaAux::SetValue("json", files.json);
    LuaAux::SetValue("atlas", files.atlas);
    // A missing atlas gives no window at all, just the handle 0.
    Expect({
        {"", "GUI:SkeAnimCreate(panel, 's', json, 'none', 1, 0, 0)", 0},
        {"s = GUI:SkeAnimCreate(panel, 's', json, atlas, 1, 0, 0)",
         "{GUI:SkeAnimSetSkin(s, 'cold'), GUI:SkeAnimSetSkin(s, nil)}", LuaList(true, false)},
        {"GUI:SkeAnimSetTimeScale(s, 2)", "GUI:SkeAnimGetTimeScale(s)", 2},
    });
    m_lua.Run("GUI:SkeAnimSetEventCallBack(s, 5, 'Heard') GUI:SkeAnimSetAnimation(s, 0, 'turn', false)");
    Frame(30);
    ASSERT_EQ(Bridge().scripts.size(), 1u);
    // The bridge has recorded the callback as script text. Running that text proves that the quote
    // inside a"b was escaped, since otherwise it would not be valid Lua.
    Expect({{"function Heard(...) heard = {...} end " + Bridge().scripts[0], "heard", LuaList("turn", "a\"b")}});
}

TEST_F(ControlApi, AnItemCellIsAnImageAndMayLackAModel)
{
    auto* cell = Make<RDItemCtrlCL>("cell", Desktop(), 0, kOpaqueWhite, 0, 0, 72, 72, 0);
    LuaAux::SetTemporary(cell->GetGUIID());
    // The image members accept an item cell as well. A cell without a model makes one getter
    // answer false, while the other answers true and leaves 0 in LuaRet, which is read after the
    // call because the table is filled from left to right.
    Expect({
        {"", "{UI:Lua_ImageSetGray(true), UI:Lua_RDItemCtrlSetBigIcon(true)}", LuaList(true, true)},
        {"", "{UI:Lua_WndGetItemGUIDataHandle(), UI:Lua_RDItemCtrlGetGUIData(), LuaRet}", LuaList(false, true, 0)},
    });
    EXPECT_EQ(cell->GetBigIconType(), 10);
}

}  // namespace
