// Paged views, scrolling dialogs and skeleton animations for scripts.
#include "Classes/LuaCom/WndBinder.h"
#include "Platform/Engine/FileSystem.h"
#include "QVGUI/Controls/RDWnd2DSkeAnimCL.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Controls/RDWndView.h"

namespace {

using Skeleton = RDWnd2DSkeAnimCL;

int WndViewCreat(int parent, const TextOrNil& name)
{
    return CreateControl<RDWndView>(parent, name);
}

// Scripts give the two files before the scale and position, whereas the control takes the position
// first. Mind the different order when adding an argument.
int SkeAnimCreate(int parent, const TextOrNil& name, const std::string& skeletonFile, const std::string& atlasFile,
                  float scale, int x, int y)
{
    // Both files are checked before anything is created, so a missing one gives 0 and leaves no
    // half-made window under the parent.
    if (!Engine::FileSystem::FileExists(skeletonFile) || !Engine::FileSystem::FileExists(atlasFile))
        return 0;
    return CreateControl<Skeleton>(parent, name, ToPixels(x), ToPixels(y), skeletonFile, atlasFile, scale);
}

// The binder is taken by value, which lets the topic below build it in place from {ui, gui}.
// Everything in these three functions is registered for `GUI` only.
void BindView(WndBinder<RDWndView> view)
{
    view.Gui("WndViewSetPageSize", [](RDWndView& v, Pixels width, Pixels height) { v.SetPageSize(width, height); });
    view.Gui("WndViewSetActionSpeed", &RDWndView::SetActionSpeed);
    view.Gui("WndViewSetAutoScrollRatio", &RDWndView::SetAutoScrollRatio);
    view.Gui("WndViewGetCurrentPage", &RDWndView::GetCurPageXIndex);
    // Clearing a view means closing its children through CloseAllChildM. A dialog has a Clear of
    // its own, bound in BindDialog.
    view.Gui("WndViewClear", &RDWndView::CloseAllChildM);
}

void BindDialog(WndBinder<RDWndDlg> dialog)
{
    dialog.Gui("WndDlgClear", &RDWndDlg::Clear);
    dialog.Gui("WndDlgScrollToBottom", &RDWndDlg::ScrolltoBottom);
}

void BindSkeleton(WndBinder<Skeleton> skeleton)
{
    skeleton.Gui("SkeAnimSetAnimation", &Skeleton::SetAnimation);
    skeleton.Gui("SkeAnimAddAnimation", &Skeleton::AddAnimation);
    skeleton.Gui("SkeAnimSetMix", &Skeleton::SetMix);
    // A nil skin gives false without calling SetSkin, because the test on the left must hold
    // before the name is dereferenced.
    skeleton.Gui("SkeAnimSetSkin", [](Skeleton& s, const TextOrNil& skin) { return skin && s.SetSkin(*skin); });
    skeleton.Gui("SkeAnimSetTimeScale", &Skeleton::SetTimeScale);
    skeleton.Gui("SkeAnimGetTimeScale", &Skeleton::GetTimeScale);
    skeleton.Gui("SkeAnimSetDebugSlotsEnabled", &Skeleton::SetDebugSlotsEnabled);
    skeleton.Gui("SkeAnimGetDebugSlotsEnabled", &Skeleton::GetDebugSlotsEnabled);
    skeleton.Gui("SkeAnimSetDebugBonesEnabled", &Skeleton::SetDebugBonesEnabled);
    skeleton.Gui("SkeAnimGetDebugBonesEnabled", &Skeleton::GetDebugBonesEnabled);
    skeleton.Gui("SkeAnimSetEventCallBack", &Skeleton::SetEventCallBack);
}

}  // namespace

LUA_TOPIC(WndApi_Views)
{
    // The two creating functions are bound without a binder: they start from a parent handle, and
    // the object they concern does not exist yet.
    LUA_BIND(gui, WndViewCreat);
    BindView({ui, gui});
    BindDialog({ui, gui});
    LUA_BIND(gui, SkeAnimCreate);
    BindSkeleton({ui, gui});
}
