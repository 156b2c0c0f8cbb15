// The members of `GUI` and `UI` that work on any window.
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Foundation/Text/Format.h"
#include "Platform/Engine/FileSystem.h"
#include "QVGUI/Controls/RDWnd2DGuideImageCL.h"
#include "tests/Classes/Support/ScriptedWindows.h"
#include "tests/Platform/Support/TestZip.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Adds two script helpers and a way to ship layouts to the scripted windows. ChildNames joins the
// names of the listed children in order, so one short text shows both who is there and how they
// are stacked; it reads the list from LuaRet, where each entry holds the child's kind and then its
// handle.
class WndApi : public ScriptedWindows {
protected:
    WndApi()
    {
        m_lua.Run(R"(
            function Item(parent, name) return GUI:WndCreateGUIItem(parent, name, 0, 5, 6, 1) end
            function ChildNames(window)
                local names = {}
                GUI:WndGetChildWnd(window)
                for i, child in ipairs(LuaRet) do names[i] = GUI:WndGetIDM(child[2]) end
                return table.concat(names)
            end
        )");
    }

    static void ShipLayouts(const std::map<std::string, std::string>& entries)
    {
        // Each call replaces the whole archive. The layout manager caches what it has read, so
        // without the reload a test would still see the old entries.
        WriteZip(Engine::FileSystem::GetWritablePath() + "res/GUILayout.zip", entries);
        GUILayoutManager::GetInstance()->reload();
    }
};

TEST_F(WndApi, DeadHandlesAndOtherKindsGiveDefaultsSilently)
{
    m_lua.Run("gone = Item(panel, 'gone') GUI:WndClose(gone)");
    // A closed window is no longer live at once, but its name can be read until the next update
    // removes it.
    Expect({{"", "{GUI:WndIsLive(gone), GUI:WndGetIDM(gone)}", LuaList(false, "gone")}});
    Update();
    // The three handles are a removed window, no window and a live window of another kind. They
    // must give the same defaults.
    for (const char* handle : {"gone", "0", "panel"}) {
        // LuaRet is given a mark first, so that a getter which fails but still writes to it would
        // be noticed.
        m_lua.Run(Format("h = %s LuaRet = 'kept'", handle));
        // The last case counts the results: a setter that fails returns nothing at all, not even
        // nil.
        Expect({
            {"", "{GUI:ButtonGetDownTextPosChange(h), GUI:EditGetCanEdit(h)}", LuaList(true, true)},
            {"", "{GUI:ImageGetRenderState(h), GUI:ButtonGetTextFont(h)}", LuaList(-1, "system")},
            {"", "{GUI:EditGetTextM(h), GUI:ImageGetColor(h), GUI:ButtonGetShine(h)}", LuaList("", 0, false)},
            {"", "{GUI:ComboBoxGetEditSize(h), LuaRet}", LuaList(false, "kept")},
            {"", "select('#', GUI:EditSetInt(h, 1))", 0},
        });
    }
    // GetWndMousePos differs from WndGetPosM here, as it writes 0, 0 to LuaRet for a dead window.
    // A dead parent and an empty or nil name give the handle 0, but a number as the name raises a
    // Lua error, hence the pcall; the outer brackets keep just its first result.
    Expect({
        {"", "{GUI:WndGetPosM(gone), LuaRet}", LuaList(false, "kept")},
        {"GUI:GetWndMousePos(gone)", "LuaRet", LuaList(0, 0)},
        {"", "{Item(gone, 'a'), Item(panel, ''), GUI:EditCreate(panel, nil, 0, 0, 9, 9)}", LuaList(0, 0, 0)},
        {"", "(pcall(GUI.EditCreate, GUI, panel, 5, 0, 0, 9, 9))", false},
    });
}

TEST_F(WndApi, UiLogsACurrentWindowThatIsGoneOrOfAnotherKind)
{
    // A Temporary of 0 or one that is not a number means that there is no current window, and the
    // call fails without a log entry.
    Expect({
        {"Temporary = 0", "UI:Lua_WndSetParam(1)", false},
        {"Temporary = tostring(panel)", "UI:Lua_WndSetParam(1)", false},
    });
    {
        // The block ends this expectation before the next one begins, so the two messages are told
        // apart. A number that matches no window is logged, unlike 0.
        const ExpectedErrors errors("UI控件不存在");
        Expect({{"Temporary = -5", "UI:Lua_WndSetParam(1)", false}});
    }
    const ExpectedErrors errors("UI控件类型转换失败");
    Expect({{"Temporary = panel LuaRet = 'kept'", "{UI:Lua_EditGetInt(), LuaRet}", LuaList(false, "kept")}});
}

TEST_F(WndApi, UiWalksTheTreeThroughTheCurrentWindow)
{
    // UI members return whether they worked and leave the value in LuaRet, so a hidden window
    // gives true and then false. A search that fails changes neither Temporary nor LuaRet; one
    // that succeeds sets both. The child at 5, 6 in a panel at 100, 50 is at 105, 56 on the
    // screen. After the close Temporary still names the child, and its parent can be reached until
    // the next update.
    Expect({
        {"child = Item(panel, 'child') Temporary = panel LuaRet = 0", "UI:Lua_FindChildM('none')", false},
        {"", "{Temporary == panel, LuaRet}", LuaList(true, 0)},
        {"UI:Lua_FindChildM('child')", "Temporary == child and LuaRet == child", true},
        {"UI:Lua_WndGetScreenPos() first = LuaRet UI:Lua_WndGetPosM()", "{first, LuaRet}",
         LuaList(LuaList(105, 56), LuaList(5, 6))},
        {"UI:Lua_WndSetVisible(false)", "{UI:Lua_WndGetVisibleM(), LuaRet}", LuaList(true, false)},
        {"UI:Lua_WndSetIDM('') LuaRet = 'kept'", "{UI:Lua_WndGetIDM(), LuaRet}", LuaList(true, "kept")},
        {"UI:Lua_WndCloseM()", "UI:Lua_WndIsLive()", false},
        {"UI:Lua_WndGetParentM()", "Temporary == panel", true},
        {"", "{UI:Lua_WndPtInWindowM(599, 0), UI:Lua_WndPtInWindowM(601, 0)}", LuaList(true, false)},
    });
}

TEST_F(WndApi, PathsFollowUpToTenNames)
{
    // The panel sits at index 0, so deep[n] is exactly n names below it.
    m_lua.Run("deep = {[0] = panel} for i = 1, 11 do deep[i] = Item(deep[i - 1], 'a b') end");
    // Names are trimmed at both ends, but the space inside a b stays, and empty names are skipped.
    // The word parent goes one level up, while an empty path gives the starting window itself.
    // Nine repeats and one more name make ten, the most that is followed.
    Expect({
        {"", "GUI:WndFindWindow(0, ' Panel ,, a b ,') == deep[1]", true},
        {"", "GUI:WndFindWindow(deep[2], 'parent,parent') == panel", true},
        {"", "GUI:WndFindWindow(panel, '') == panel", true},
        {"", "{GUI:WndFindWindow(0, 'parent'), GUI:WndFindWindow(0, 'x,Panel'), GUI:WndFindWindow(-1, 'Panel')}",
         LuaList(0, 0, 0)},
        {"", "GUI:WndFindWindow(panel, string.rep('a b,', 9) .. 'a b') == deep[10]", true},
    });
    const ExpectedErrors errors("调用层数过多");
    // Ten repeats and one more name make eleven. The window exists, but the search gives up with 0
    // and logs it.
    Expect({{"", "GUI:WndFindWindow(panel, string.rep('a b,', 10) .. 'a b')", 0}});
}

TEST_F(WndApi, ChildrenAreListedOnceMergedAndCanBeReordered)
{
    // New children are not in the list at first, so the count is still 0 and the list empty. The
    // list runs from the bottom of the stack to the top: moving a to the top puts it last. The
    // kinds are 2 for the button and 14 for the items. Moving a closed child does not bring it
    // back, and a new child with the name of an old one closes the old one.
    Expect({
        {"", "GUI:WndGetChildWnd(panel)", false},
        {"a = GUI:ButtonCreate(panel, 'a', 0, 0, 0) b, c = Item(panel, 'b'), Item(panel, 'c')",
         "{GUI:WndGetChildCount(panel), GUI:WndGetChildWnd(panel), #LuaRet}", LuaList(0, true, 0)},
        {"GUI:WndMoveToParentTop(a)", "ChildNames(panel)", "bca"},
        {"GUI:WndMoveToParentBottom(a)", "ChildNames(panel)", "abc"},
        {"GUI:WndGetChildWnd(panel)", "{LuaRet[1][1], LuaRet[2][1]}", LuaList(2, 14)},
        {"d = Item(panel, 'd') GUI:WndClose(d) GUI:WndMoveToParentBottom(d)", "ChildNames(panel)", "abc"},
        {"Item(panel, 'b')", "GUI:WndIsLive(b)", false},
    });
}

TEST_F(WndApi, NodesHangAtTheirZOrders)
{
    // A GUI item takes its order from its last argument, and the others get 1. Names that begin
    // with mobile_prompt_msg are the exception at 1001; mobile_prompt alone is too short for it.
    const std::pair<const char*, int> cases[] = {
        {"GUI:WndCreateGUIItem(panel, 'a', 0, 0, 0, 7)", 7},
        {"GUI:WndCreateWnd(panel, 'b', 0, 0, 0)", 1},
        {"GUI:EditCreate(panel, 'mobile_prompt_msg1', 0, 0, 9, 9)", 1001},
        {"GUI:RichEditCreate(panel, 'mobile_prompt_msg', 0, 0, 9, 9)", 1001},
        {"GUI:RichEditCreate(panel, 'mobile_prompt', 0, 0, 9, 9)", 1},
    };
    for (const auto& [call, zOrder] : cases) {
        // Evaluating the call creates the window, so it is done once and the node is kept for both
        // checks.
        const Engine::Node* node = Window(call)->GetNode();
        EXPECT_EQ(node->GetParent(), Window("panel")->GetNode()) << call;
        EXPECT_EQ(node->GetZOrder(), zOrder) << call;
    }
}

TEST_F(WndApi, AModalDialogIsPlacedAndListedOnce)
{
    // The panel is made modal in two ways, one after the other, and must still be in the list a
    // single time. Otherwise the one call that takes it out below would leave an entry behind.
    Expect(
        {{"GUI:SetWndModel(panel, 7, 8) GUI:WndSetModalWnd(panel, true) GUI:WndGetPosM(panel)",
          "{LuaRet, GUI:WndGetMoveWithLBM(panel), GUI:WndGetIsESCClose(panel)}", LuaList(LuaList(7, 8), true, false)}});
    EXPECT_THAT(Manager().GetPopUpDialogListM(), ElementsAre(Window("panel")));
    m_lua.Run("GUI:WndSetModalWnd(panel, false)");
    EXPECT_EQ(Manager().GetCurPopUpDialogM(), nullptr);
}

TEST_F(WndApi, ASimulatedClickNeedsAListedReceiver)
{
    // A script registered through GUI alone does not make a window a receiver of simulated clicks,
    // so nothing runs here.
    m_lua.Run("GUI:WndRegistScript(panel, 1002, 'Direct') GUI:WndClick(panel)");
    EXPECT_THAT(Bridge().scripts, ElementsAre());

    m_lua.Run(R"(
        Temporary = panel
        UI:Lua_WndRegistScript(1003, 'Clicked')
        UI:Lua_WndClick()
        UI:Lua_WndRegistScript(1002, 'Up')
        UI:Lua_WndClick()
    )");
    const int id = Window("panel")->GetGUIID();
    // Over the two clicks Clicked runs once. Direct was silent before and now follows Up, as the
    // window has a listed receiver for 1002. The three scripts also get different arguments.
    EXPECT_THAT(Bridge().scripts, ElementsAre(Format("Clicked(%d, 0, 0, 0)", id), Format("Up(%d, 0, 10, 10)", id),
                                              Format("Direct(%d, 0)", id)));
}

TEST_F(WndApi, TimersKeepTheirIdsApart)
{
    // For an ID that is taken, UI answers false and GUI answers true, so the answer from GUI does
    // not show that a timer was added. An empty script gets no timer from either. The two objects
    // share their timers: one added through UI is deleted through GUI. The loop further down draws
    // 1500 IDs out of 99999; drawn evenly, about 1500 * 1499 / 2 / 99999 = 11 pairs would collide,
    // so drawing again is really exercised.
    Expect({
        {"Temporary = panel", "{UI:Lua_WndAddTimer(1, 50, 'f'), UI:Lua_WndAddTimer(1, 50, 'f')}", LuaList(true, false)},
        {"", "GUI:WndAddTimer(panel, 1, 50, 'refused')", true},
        {"", "{GUI:WndDelTimer(panel, 1), UI:Lua_WndDelTimer(2)}", LuaList(true, false)},
        {"", "{GUI:WndAddTimerBrief(panel, 50, ''), UI:Lua_WndAddTimerBrief(50, '')}", LuaList(0, false)},
        {"UI:Lua_WndAddTimerBrief(50, 'f')", "GUI:WndDelTimer(panel, LuaRet)", true},
    });
    // Among so many, some first draws are taken.
    m_lua.Run(R"(
        local seen = {}
        for i = 1, 1500 do
            local id = GUI:WndAddTimerBrief(panel, 50, 'f')
            assert(id >= 10000 and id <= 109998 and not seen[id])
            seen[id] = true
        end
    )");
}

TEST_F(WndApi, AnEffectOfNoTimeEndsInItsFirstFrame)
{
    m_lua.Run("GUI:WndSetMagicUIWithParam(panel, 5000, 10000, 0, 10000, 10000, 0)");
    Frame();
    // The type stays readable after the effect has ended, so it does not tell whether the effect
    // is still running.
    EXPECT_EQ(Window("panel")->GetMagicUIType(), 1);
    EXPECT_TRUE(Window("panel")->IsEffectDone());
}

TEST_F(WndApi, AWindowScriptRunsEveryTimeUnderItsParent)
{
    ShipLayouts({{"Bag.lua", "runs = (runs or 0) + 1 parent = LuaGlobal.AttachPartent"},
                 {"Outer.lua", "UI:Lua_OpenWindow(0, 'Bag') after = LuaGlobal.AttachPartent"},
                 {"Bad.lua", "error('broken window')"}});
    // The script finds its parent in LuaGlobal.AttachPartent, which is 0 again once the script has
    // ended. A parent of 0 becomes the desktop, and -1 is refused. The extension must be in lower
    // case. Outer sees 0 after opening Bag, not its own parent, so a script has to read the value
    // before it opens another window.
    Expect({
        {"", "{UI:Lua_OpenWindow(panel, 'Bag'), parent == panel, LuaGlobal.AttachPartent}", LuaList(true, true, 0)},
        {"UI:Lua_OpenWindow(0, 'Bag.lua')", "{runs, parent}", LuaList(2, Desktop()->GetGUIID())},
        {"", "{UI:Lua_OpenWindow(-1, 'Bag'), UI:Lua_OpenWindow(0, 'Bag.LUA'), runs}", LuaList(false, false, 2)},
        {"UI:Lua_OpenWindow(panel, 'Outer')", "after", 0},
    });
    const ExpectedErrors errors("broken window");
    // The answer tells that the script was found and started, not that it ended well: the error is
    // logged and the result is still true.
    Expect({{"", "UI:Lua_OpenWindow(panel, 'Bad')", true}});
}

TEST_F(WndApi, AFormNameFallsBackToItsScript)
{
    ShipLayouts({{"Shop.lua", "runs = (runs or 0) + 1"}});
    // The script stands in for a form that is named without an extension. Asking for Shop.laye by
    // its full name does not fall back to Shop.lua.
    for (const char* name : {"", "Shop.laye", "Shop.txt", "Other"})
        EXPECT_EQ(m_lua.Eval(Format("UI:Lua_GenForm('%s')", name)), false) << name;
    // The part after the first # holds parameters, so the dot in 1.2 is not taken for the start of
    // an extension.
    Expect({{"", "{UI:Lua_GenForm('Shop#1.2#3'), UI:Lua_GenForm('Shop.lua'), runs}", LuaList(true, true, 2)}});
    const CLuaValue opened = LuaList(GameStatus::GetInstance()->GetGUILayPath() + "Shop.lua", 0);
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::FormOpened), ElementsAre(opened, opened));
}

TEST_F(WndApi, AFormFileWinsOverItsScriptAndIsAnnouncedOnceBuilt)
{
    ShipLayouts({{"Shop.lua", "error('not the script')"},
                 {"Shop.laye", R"(<form><script>given = FormParam[2]</script>
                                  <wnd id="Shop" x="2147483647"><wnd id="Cell" x="2147483647"/></wnd></form>)"},
                 {"Broken.laye", "<form><wnd></form>"}});
    // The handler looks for the inner window while the event is being sent, so it finds one only
    // if the form is complete by then.
    m_lua.Run("GameEvent.On('FormOpened', 'Test', function() cell = GUI:WndFindWindow(0, 'Shop,Cell') end)");
    // Shop#12#3 carries the parameters 12 and 3, and the form's script reads the second. The
    // script file would raise an error, so it must not run when a form file exists.
    Expect({
        {"", "{UI:Lua_GenForm('Broken'), UI:Lua_GenForm('Shop#12#3'), given}", LuaList(false, true, "3")},
        {"GUI:WndGetScreenPos(cell)", "LuaRet[1] > 0", true},  // the two positions do not wrap
    });
    // The broken form sends no event, so the list has a single entry.
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::FormOpened),
                ElementsAre(LuaList(GameStatus::GetInstance()->GetGUILayPath() + "Shop.laye", 0)));
}

TEST_F(WndApi, AScrollingFormMovesItsPicturesAndItsTouchesAlike)
{
    m_lua.Run(R"(
        UI:Lua_GenFormByString([[<form default_parent="Panel">
            <wnd id="List" scroll="1" x="20" y="30" w="300" h="150">
                <button id="Top" image="1801001000"/>
                <button id="Low" image="1801001000" y="300"/>
            </wnd></form>]]))");
    Frame(30);
    Settle();
    RDWnd2DBaseCL* list = Window("GUI:WndFindWindow(panel, 'List')");
    RDWnd2DBaseCL* low = list->FindChild("Low");
    int taps = 0;
    low->SetOnLButtonUp([&](EventDataD&) { ++taps; });
    // The point is asked for again at each call, so it follows the button when the list scrolls.
    const auto colorOf = [&](const RDWnd2DBaseCL* button) {
        const RDPoint point = button->GetPosInScreenM({20, 15});
        return Pixel(point.x, point.y);
    };
    const auto face = colorOf(list->FindChild("Top"));
    EXPECT_NE(colorOf(low), face) << "clipped";
    // Low lies at 300 in a list 150 high. Being clipped must keep touches away from it as well as
    // hide its picture.
    Tap(low);
    EXPECT_EQ(taps, 0);

    // The content ends at 300 plus the button's height, and the list shows 150 of it. With a
    // button 50 high the lowest offset would be 150 - 350 = -200.
    const int end = 150 - 300 - low->GetSizeM().height;
    // The finger moves up by 130, which is less than the distance to the end, so the list has to
    // run on after it is released; Settle waits for that.
    Drag({370, 220}, {370, 90}, 26);
    Settle();
    EXPECT_EQ(list->GetWndOffset().y, end);
    EXPECT_EQ(colorOf(low), face);
    EXPECT_EQ(m_lua.Eval("GUI:ScrollBarGetPos(GUI:WndFindWindow(panel, 'List,List_scrollbar'))"), 100);
    Tap(low);
    EXPECT_EQ(taps, 1);

    Tap(list->GetParent2D()->GetPosInScreenM({20 + 290, 30 + 8}));  // the bar's up button
    const int raised = list->GetWndOffset().y;
    // Offsets are negative below the top, so a greater one means that the list has moved back up.
    EXPECT_GT(raised, end);
    // The grip is taken just inside the top edge of Low, so the touch lands on the button and the
    // list must still get the movement.
    const RDPoint grip = low->GetPosInScreenM({20, 2});
    Drag(grip, {grip.x, grip.y + 16}, 4);
    EXPECT_GT(list->GetWndOffset().y, raised) << "a drag that starts on a child";

    // Without Low the content fits into the list, so the offset returns to 0 and the bar is
    // hidden.
    low->SetVisibleM(false);
    Frame(30);
    EXPECT_EQ(list->GetWndOffset().y, 0);
    EXPECT_FALSE(list->FindChild("List_scrollbar")->GetVisibleM());
}

TEST_F(WndApi, ControlsAreMadeFromCommaListsAndXml)
{
    // The fields are the class, the name, a number and then the position and size; spaces and tabs
    // around them are ignored. A class without a name is refused, and so is a class that is not
    // known.
    Expect({
        {"Temporary = panel", "UI:Lua_CreateWndByString('RDWnd2DGuideImageCL')", false},
        {"", "UI:Lua_CreateWndByString('Other,name')", false},
        {"", "UI:Lua_CreateWndByString('RDWnd2DGuideImageCL , Guide1 ,\\t100, 5,6,40,20')", true},
    });
    const auto* guide = Window<RDWnd2DGuideImageCL>("GUI:WndFindChildM(panel, 'Guide1')");
    ASSERT_NE(guide, nullptr);
    // The new control becomes the current window.
    EXPECT_EQ(guide, Window("Temporary"));
    // The place is relative to the panel at 100, 50, so 5, 6 becomes 105, 56.
    EXPECT_EQ(guide->GetWindowRectM(), RDRect::FromSize(105, 56, 40, 20));

    // The kind passed in must agree with UIType in the XML, so 1 fails where 2 works. The layout
    // goes into the current window, the Go just made, and its W adds no level of its own, which is
    // why the inner control is found at Go,Go.
    Expect({
        {R"(Temporary = panel xml = '<C UIType="2" UIID="Go" PosX="3" PosY="4"/>')",
         "{UI:Lua_WndCreateCtrl(1, xml), UI:Lua_WndCreateCtrl(99, xml), UI:Lua_WndCreateCtrl(2, '')}",
         LuaList(false, false, false)},
        {"", "UI:Lua_WndCreateCtrl(2, xml) and GUI:WndFindChildM(panel, 'Go') == Temporary", true},
        {R"(UI:Lua_WndLoadLayOutString('<Root><W UIType="14">' .. xml .. '</W></Root>'))",
         "GUI:WndFindWindow(panel, 'Go,Go') ~= 0", true},
        {"", "{UI:Lua_WndLoadLayOutFile('none.lay'), UI:Lua_WndLoadLayOut('')}", LuaList(false, false)},
    });
    // An empty name fails without a log entry, as in the case above, while a name that leads to no
    // layout is logged.
    const ExpectedErrors errors("Function:Lua_WndLoadLayOut ");
    Expect({{"", "UI:Lua_WndLoadLayOut('None')", false}});
}

}  // namespace
