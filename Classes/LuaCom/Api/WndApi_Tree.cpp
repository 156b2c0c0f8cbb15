// The window tree for scripts: plain windows and dialogs, lookup, closing, order and modality.
#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

namespace {

using Wnd = RDWnd2DBaseCL;

// Longest path GetWindow follows: ten names still resolve, an eleventh gives null and a log entry.
constexpr int kMaxPathNames = 10;

/// 0 for a window that the close handler of a replaced namesake has closed already.
int IfLive(int handle)
{
    return HandleOfWindow(WndHandle<>::FromId(handle).GetLive());
}

int WndCreateWnd(int parent, const std::string& name, uint32_t imageId, int x, int y)
{
    // Without a name or a canvas nothing is created, and the script gets 0.
    if (name.empty() || !RDGetUIManager()->GetCanvas())
        return 0;
    return IfLive(CreateControl<RDWndDlg>(parent, name, imageId, ToPixels(x), ToPixels(y)));
}

// The third argument is ignored but must stay in the list, since scripts pass x, y and the z-order
// after it by position.
int WndCreateGUIItem(int parent, const std::string& name, uint32_t /*unused*/, int x, int y, int zOrder)
{
    if (name.empty())
        return 0;
    const int handle = CreateControlAtZ<Wnd>(zOrder, parent, StringHelper::convertUTF8ToGBK(name, true));
    // The creation call returns a handle, not a pointer, so the window is looked up again and
    // moved only if it is still there.
    if (Wnd* window = WndHandle<Wnd>::FromId(handle).Get())
        window->SetPosM(ToPixels(x), ToPixels(y));
    return IfLive(handle);
}

// Counts the listed children only. Those made in this frame are still waiting to be merged into
// the list and are left out.
int WndGetChildCount(int handle)
{
    const RDWndBaseCL* window = WindowOrDesktop(handle);
    return window ? static_cast<int>(window->GetChildLstM().size()) : 0;
}

// Describes a child as a pair of type and handle. A child without a property record is reported
// with the type Wnd.
CLuaValue DescribeChild(RDWndBaseCL* child)
{
    const UIWndPropertyPtr record = child->GetUIWndProperty();
    return LuaList(record ? record->UIType : ENUM_UITYPE::Wnd, child->GetGUIID());
}

/// Children of this frame count as being there, but are not listed yet.
bool WndGetChildWnd(int handle)
{
    const RDWndBaseCL* window = WindowOrDesktop(handle);
    // GetChildCount includes children of this frame while the list does not, so the published list
    // can be empty although the count is above 0.
    return window && window->GetChildCount() > 0 && SetLuaRet(LuaListOf(window->GetChildLstM(), DescribeChild));
}

int WndFindWindow(int handle, std::string_view path)
{
    RDWndBaseCL* start = WindowOrDesktop(handle);
    return start ? HandleOfWindow(GUIScriptAPI::GetWindow(start, path)) : 0;
}

// An empty name is answered with null without searching, so it cannot match an unnamed child.
RDWndBaseCL* FindChild(const Wnd& window, std::string_view name)
{
    return name.empty() ? nullptr : window.FindChildM(name);
}

// For a window without a name no Lua result is set at all, instead of an empty string.
void PublishName(Wnd& window)
{
    if (!window.GetIDM().empty())
        SetLuaRet(window.GetIDM());
}

void SetModal(Wnd& window, bool modal)
{
    if (modal)
        RDGetUIManager()->PushPopUpDialogM(&window);
    else
        RDGetUIManager()->PopPopUpDialogM(&window);
}

/// Lets the window change places with each sibling between it and one end of the list.
void MoveAmongSiblings(RDWndBaseCL& window, bool toTop)
{
    RDWndBaseCL* parent = window.GetParentM();
    if (!parent)
        return;
    // Taken before the merge, because afterwards the reference may point to a deleted window and
    // only the handle can tell.
    const WndHandle<> handle(&window);
    // The window or its siblings may still be in the temporary list. Without the merge, the search
    // below would miss them.
    parent->MoveTempChildLstToChildLst();
    // Merging deletes a window that was closed in the frame of its making.
    if (!handle)
        return;

    // A copy, because ChangeChildWnd reorders the parent's own list while this loop walks along.
    RDWndBaseCL::WndList siblings = parent->GetChildLstM();
    if (!toTop)
        std::ranges::reverse(siblings);
    // Changing places step by step keeps the order of the others. With A, B, C, D, moving B to the
    // top gives A, C, B, D and then A, C, D, B. For the bottom the copy is reversed, so the same
    // loop runs towards the front. The first step pairs the window with itself.
    for (auto place = std::ranges::find(siblings, &window); place != siblings.end(); ++place)
        parent->ChangeChildWnd(&window, *place);
}

void BindLookup(LuaBinder& gui, WndBinder<Wnd>& wnd)
{
    LUA_BIND(gui, WndGetChildCount);
    LUA_BIND(gui, WndGetChildWnd);
    LUA_BIND(gui, WndFindWindow);
    // The lookup is the same for both tables, but the answer differs: `GUI` returns a handle, `UI`
    // makes the window found the current one. The parent members below follow the same split.
    wnd.Gui("WndFindChildM", [](Wnd& w, std::string_view name) { return HandleOfWindow(FindChild(w, name)); });
    wnd.UiDirect("Lua_FindChildM", [](Wnd& w, std::string_view name) { return MakeCurrentWindow(FindChild(w, name)); });
    wnd.Gui("WndGetParentM", [](Wnd& w) { return HandleOfWindow(w.GetParentM()); });
    wnd.UiDirect("Lua_WndGetParentM", [](Wnd& w) { return MakeCurrentWindow(w.GetParentM()); });
    wnd.Gui("WndGetIDM", &Wnd::GetIDM);
    wnd.Ui("Lua_WndGetIDM", PublishName);
    wnd.Twins("WndSetIDM", &Wnd::SetIDM);
}

void BindOrder(LuaBinder& gui, WndBinder<Wnd>& wnd)
{
    wnd.Twins("WndMoveToParentBottom", GUIScriptAPI::MoveCtrlToParentBottom);
    wnd.Twins("WndMoveToParentTop", GUIScriptAPI::MoveCtrlToParentTop);
    wnd.Gui("WndBringTopM", &Wnd::BringTopM);
    wnd.Gui("WndDescOrder", &Wnd::DescOrder);
    wnd.Gui("WndAscOrder", &Wnd::AscOrder);
    wnd.Gui("SetLocalZOrder", [](Wnd& w, int zOrder) { w.GetNode()->SetZOrder(zOrder); });

    wnd.Gui("WndSetModalWnd", SetModal);
    wnd.Gui("WndSetPopupMenu", [](Wnd& w) { RDGetUIManager()->SetPopupMenu(&w, false); });
    wnd.Gui("WndSetMobilePopupMenu", [](Wnd& w) { RDGetUIManager()->SetMobilePopupMenu(&w); });
    // Takes a name instead of a window, so it is defined on the table directly. The name is
    // converted from UTF-8 to GBK on the way.
    gui.Def("SetHighPriorityUIName", [](std::string_view name) {
        RDGetUIManager()->SetHighPriorityUIName(StringHelper::convertUTF8ToGBK(name, true));
    });
}

}  // namespace

// Walks a comma-separated path of names, where "parent" goes up one level. " Bag , parent,Grid "
// finds the child Bag, returns to its parent and looks for Grid there. A name that is not found
// ends the walk with null.
RDWndBaseCL* GUIScriptAPI::GetWindow(RDWndBaseCL* start, std::string_view path)
{
    if (start && !RDWndBaseCL::GetWndHandle(start->GetGUIID()))
        return nullptr;
    // A null start, or one that is not a 2D window, means the desktop.
    RDWndBaseCL* window = start && start->As2D() ? start : RDGetWndDeskTop();

    std::string_view rest = path;
    for (int names = 0; window; ++names) {
        if (names == kMaxPathNames) {
            LogError("GUIScriptAPI::GetWindow 调用层数过多，控件名字:%s", std::string(path).c_str());
            return nullptr;
        }
        // Skips blanks and empty names, so ",,Bag" equals "Bag". When nothing is left the walk
        // stops, and an empty path therefore returns the starting window.
        const size_t begin = rest.find_first_not_of(" ,");
        if (begin == std::string_view::npos)
            break;
        const size_t comma = rest.find(',', begin);
        // Cut at the comma first, then at `begin`: both positions count from the start of `rest`,
        // so the reverse order would cut in the wrong place. For the last name the comma is npos,
        // and the first cut keeps everything.
        std::string_view name = rest.substr(0, comma).substr(begin);
        name = name.substr(0, name.find_last_not_of(' ') + 1);

        // "parent" is reserved by this test, so a child of that name cannot be reached through a
        // path.
        window = name == "parent" ? window->GetParentM() : window->FindChildM(name);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return window;
}

void GUIScriptAPI::MoveCtrlToParentBottom(RDWndBaseCL& window)
{
    MoveAmongSiblings(window, /*toTop=*/false);
}

void GUIScriptAPI::MoveCtrlToParentTop(RDWndBaseCL& window)
{
    MoveAmongSiblings(window, /*toTop=*/true);
}

LUA_TOPIC(WndApi_Tree)
{
    WndBinder<Wnd> wnd(ui, gui);
    LUA_BIND(gui, WndCreateWnd);
    LUA_BIND(gui, WndCreateGUIItem);
    wnd.Gui("WndClose", &Wnd::CloseM);
    wnd.Ui("Lua_WndCloseM", &Wnd::CloseM);
    wnd.TwinsDirect("WndIsLive", &Wnd::IsLiveM);
    BindLookup(gui, wnd);
    BindOrder(gui, wnd);
}
