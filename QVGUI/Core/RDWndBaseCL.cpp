/*
 * Keeps the tree of windows and walks it for updates, drawing and messages. New children wait in
 * m_vTempChildLst until MoveTempChildLstToChildLst appends them to m_vChildLst, whose end is the
 * top. CloseM marks a window by clearing m_bLive; the parent's next update hands it to SafeDelete,
 * which frees it at once or, while a DispatchScope is open, leaves that to the scope. Callbacks
 * may add, close or delete windows during a walk, so walks over a copy of a list open such a
 * scope, and walks over the list itself go by index.
 */
#include "QVGUI/Core/RDWndBaseCL.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>
#include <tuple>

namespace {

RDWndBaseCL* FindByName(const RDWndBaseCL::WndList& windows, std::string_view name)
{
    const auto found = std::ranges::find(windows, name, &RDWndBaseCL::GetIDM);
    return found != windows.end() ? *found : nullptr;
}

}  // namespace

RDWndBaseCL::RDWndBaseCL(std::string name, RDWndBaseCL* parent, uint32_t flags)
    : m_strID(std::move(name)), m_dwFlags(flags), m_pParent(parent), m_pNode(Engine::MakeRef<Engine::Node>()),
      m_nGUIID(++m_UIGUIDCount)
{
    // Ids start at 1. The window enters m_UIDataMap only at the end, so the parent's OnAddChildM
    // cannot yet find it by GetWndHandle.
    ++m_UIWndCount;
    if (parent) {
        if (RDWndBaseCL* sibling = parent->GetChildM(m_strID))
            ReplaceSibling(*sibling);
        // SetIDM can leave a second holder of the name; the new window needs its owner all the same.
        if (!parent->AddChildM(this))
            parent->m_vTempChildLst.push_back(this);
    }
    m_UIDataMap.emplace(m_nGUIID, this);
}

// Frees the name for the window under construction: if that is "Bag" with id 57, the old one
// becomes "Bag_57". Without the new name, AddChildM would find the old window and refuse the new
// one.
void RDWndBaseCL::ReplaceSibling(RDWndBaseCL& sibling)
{
    // Handlers of the Close event may delete the sibling; the scope keeps its memory until this
    // method is through.
    const DispatchScope scope;
    RDUIManagerCL* manager = RDGetUIManager();
    if (manager->GetActiveWndM() == &sibling)
        manager->SetActiveWndM(nullptr);
    manager->ForgetInput(&sibling);
    sibling.SetIDM(Format("%s_%d", m_strID, m_nGUIID));
    // Without an effect the sibling closes at once instead of lingering beside its replacement.
    sibling.SetMagicUI(0);
    sibling.CloseM();
}

RDWndBaseCL::~RDWndBaseCL()
{
    // Set first, because SafeDelete reads it to free the children at once, even within a scope,
    // and DelChildFromListM to refuse.
    m_bDestroying = true;
    RDUIManagerCL* manager = RDUIManagerCL::PeekInstance();
    if (manager)
        manager->ForgetInput(this);
    // Raised while the children and the place in the tree still exist, so that handlers can use
    // both.
    RaiseEventM(WndEvent::Destroy);
    if (manager)
        manager->ForgetWindow(this);
    RDWndBaseCL::DestroyM();
    LeaveParent();
    --m_UIWndCount;
    // SafeDelete has usually erased the id already; this covers a window deleted in another way.
    m_UIDataMap.erase(m_nGUIID);
    Engine::Scheduler::Get().CancelAll(GetNode());
    m_pNode->RemoveFromParent();
}

RDWndBaseCL* RDWndBaseCL::GetWndHandle(int id)
{
    const auto found = m_UIDataMap.find(id);
    return found != m_UIDataMap.end() ? found->second : nullptr;
}

void RDWndBaseCL::SafeDelete(RDWndBaseCL* window)
{
    // The erased id makes deletion happen once: a second call for a window whose freeing still
    // waits finds no entry and returns.
    if (!window || m_UIDataMap.erase(window->m_nGUIID) == 0)
        return;
    // Read before LeaveParent, which clears m_pParent. Children of a dying window must not wait
    // for the scope, or they would outlive their parent.
    const bool parentIsDying = window->m_pParent && window->m_pParent->m_bDestroying;
    if (!DispatchScope::IsOpen() || parentIsDying) {
        window->LeaveParent();
        window->Release();
        return;
    }
    // From here on the window takes no part in anything: it is out of the tree, the scene and the
    // manager, and GetWndHandle no longer finds it. Only its memory remains, for callers further
    // up the stack that still use it.
    window->LeaveParent();
    window->m_bLive = false;
    window->m_mapEvent.clear();
    window->m_pNode->RemoveFromParent();
    RDGetUIManager()->ForgetWindow(window);
    DispatchScope::FreeLater(window);
}

// A second call finds no parent and does nothing, so SafeDelete and the destructor can both make
// it. The window may be in either list, hence the two erasures.
void RDWndBaseCL::LeaveParent()
{
    if (RDWndBaseCL* parent = SetParentM(nullptr)) {
        std::erase(parent->m_vChildLst, this);
        std::erase(parent->m_vTempChildLst, this);
    }
}

void RDWndBaseCL::DestroyM()
{
    // One at a time, because a child's destructor may look for its siblings or delete one.
    while (GetChildCount() > 0) {
        WndList& list = m_vChildLst.empty() ? m_vTempChildLst : m_vChildLst;
        RDWndBaseCL* child = list.front();
        // Off the list before the deletion, so that the loop ends even when SafeDelete returns
        // early.
        list.erase(list.begin());
        SafeDelete(child);
    }
}

void RDWndBaseCL::CloseM()
{
    // The flag falls before the event, so a handler that closes the window again returns here and
    // Close is raised once.
    if (!std::exchange(m_bLive, false))
        return;
    RaiseEventM(WndEvent::Close);
    m_mapEvent.clear();
}

void RDWndBaseCL::CloseAllChildM()
{
    const DispatchScope scope;
    // Closed from the topmost down, over a copy, since Close handlers can change the list.
    const WndList children = m_vChildLst;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->CloseM();
}

RDWndBaseCL* RDWndBaseCL::SetParentM(RDWndBaseCL* parent)
{
    return std::exchange(m_pParent, parent);
}

// Does not set the child's m_pParent, which is up to the caller. When OnAddChildM refuses, the
// answer is still true although the child is in neither list.
bool RDWndBaseCL::AddChildM(RDWndBaseCL* child)
{
    if (!child || FindChildM(child->m_strID))
        return false;
    if (OnAddChildM(child))
        m_vTempChildLst.push_back(child);
    return true;
}

// With A, x, B waiting and x closed, the first round appends A and deletes x, the second appends
// B. Both lists are in order before SafeDelete runs, as a destructor may change them; the loop
// then starts afresh.
void RDWndBaseCL::MoveTempChildLstToChildLst()
{
    while (!m_vTempChildLst.empty()) {
        const auto closed = std::ranges::find_if_not(m_vTempChildLst, &RDWndBaseCL::IsLiveM);
        RDWndBaseCL* doomed = closed != m_vTempChildLst.end() ? *closed : nullptr;
        m_vChildLst.insert(m_vChildLst.end(), m_vTempChildLst.begin(), closed);
        m_vTempChildLst.erase(m_vTempChildLst.begin(), doomed ? closed + 1 : closed);
        SafeDelete(doomed);
    }
}

bool RDWndBaseCL::DelChildM(std::string_view name)
{
    // Null for an unknown name, which matches no entry below and which SafeDelete ignores.
    RDWndBaseCL* child = FindByName(m_vChildLst, name);
    std::erase(m_vChildLst, child);
    SafeDelete(child);
    return child != nullptr;
}

// The child is neither deleted nor parted from its m_pParent; it merely stops being updated, drawn
// and offered touches through this list.
bool RDWndBaseCL::DelChildFromListM(std::string_view name)
{
    return !m_bDestroying && std::erase(m_vChildLst, FindByName(m_vChildLst, name)) > 0;
}

RDWndBaseCL* RDWndBaseCL::FindChildM(std::string_view name) const
{
    RDWndBaseCL* child = FindByName(m_vChildLst, name);
    return child ? child : FindByName(m_vTempChildLst, name);
}

RDWndBaseCL* RDWndBaseCL::GetChildM(std::string_view path) const
{
    // The second byte of a GBK character can equal a backslash, so a plain search could cut a
    // character in two. Without a separator, substr takes the whole path as one name.
    const size_t separator = GbkFind(path, '\\');
    RDWndBaseCL* child = FindChildM(path.substr(0, separator));
    return child && separator != std::string_view::npos ? child->GetChildM(path.substr(separator + 1)) : child;
}

RDWndBaseCL* RDWndBaseCL::GetChildM(int index) const
{
    // Index 0 is the last entry of the list, the topmost child.
    return index >= 0 && index < std::ssize(m_vChildLst) ? m_vChildLst.rbegin()[index] : nullptr;
}

RDWndBaseCL::WndList RDWndBaseCL::GetAllChildren() const
{
    WndList children = m_vChildLst;
    children.insert(children.end(), m_vTempChildLst.begin(), m_vTempChildLst.end());
    return children;
}

bool RDWndBaseCL::IsHaveChildM(const RDWndBaseCL* window) const
{
    return std::ranges::any_of(
        m_vChildLst, [&](const RDWndBaseCL* child) { return child == window || child->IsHaveChildM(window); });
}

bool RDWndBaseCL::IsHaveFatherM(const RDWndBaseCL* window) const
{
    return m_pParent && (m_pParent == window || m_pParent->IsHaveFatherM(window));
}

RDWndBaseCL* RDWndBaseCL::GetParentPenetratCtrl(int type) const
{
    RDWndBaseCL* ancestor = m_pParent;
    while (ancestor && ancestor->GetPenetratType() != type)
        ancestor = ancestor->m_pParent;
    return ancestor;
}

RDWndBaseCL* RDWndBaseCL::FindParentFlagUseBkBuffer() const
{
    RDWndBaseCL* ancestor = m_pParent;
    while (ancestor && !ancestor->FlagsMask(kWndClipChildren))
        ancestor = ancestor->m_pParent;
    return ancestor;
}

// Merges first, so that children still waiting are found too. Only the list changes: the nodes
// keep their order, which TouchOrder follows before the list.
bool RDWndBaseCL::ChangeChildWnd(RDWndBaseCL* first, RDWndBaseCL* second)
{
    MoveTempChildLstToChildLst();
    if (first == second)
        return true;
    const auto firstPlace = std::ranges::find(m_vChildLst, first);
    const auto secondPlace = std::ranges::find(m_vChildLst, second);
    if (firstPlace == m_vChildLst.end() || secondPlace == m_vChildLst.end())
        return false;
    std::iter_swap(firstPlace, secondPlace);
    return true;
}

void RDWndBaseCL::BringTopM()
{
    // UpdateChildren of the parent picks this mark up and moves the window in the list; the node
    // moves right away.
    m_bBringTop = true;
    if (RDUIManagerCL* manager = RDUIManagerCL::PeekInstance())
        manager->BringOverOpened(this);
    m_pNode->BringToFront();
}

// Climbs to the root, so activating a window deep in the tree also raises those ancestors that
// carry the flag.
int RDWndBaseCL::OnBringTopM()
{
    if (FlagsMask(kWndTopOnActivate))
        BringTopM();
    if (m_pParent)
        m_pParent->OnBringTopM();
    return 0;
}

void RDWndBaseCL::AttachNode(int zOrder)
{
    if (m_pParent)
        m_pParent->m_pNode->AddChild(m_pNode, zOrder);
}

void RDWndBaseCL::DescOrder()
{
    // The bound keeps the subtraction from overflowing: at INT32_MIN, max gives INT32_MIN + 1 and
    // the result is INT32_MIN again.
    m_pNode->SetZOrder(std::max(m_pNode->GetZOrder(), INT32_MIN + 1) - 1);
}

void RDWndBaseCL::AscOrder()
{
    m_pNode->SetZOrder(std::min(m_pNode->GetZOrder(), INT32_MAX - 1) + 1);
}

void RDWndBaseCL::HidePart(int tag)
{
    if (Engine::Node* part = m_pNode->GetChildByTag(tag))
        part->SetVisible(false);
}

void RDWndBaseCL::SetVisibleM(bool visible)
{
    const bool wasVisible = std::exchange(m_bVisible, visible);
    // Shown again while on show, it is asked again, as when the button that opens it is pressed once more.
    if (const RDWnd2DBaseCL* window = As2D(); visible && window && window->AsksForText())
        RDGetUIManager()->OnAskingForText(this);
    // Hook and event run even when nothing changed. The comparison after them reads the member
    // again, since a handler may have switched it back.
    OnVisibleM(visible);
    RaiseEventM(WndEvent::Visible, EventDataD(this, visible));
    if (m_bVisible != wasVisible)
        Invalidate();
}

void RDWndBaseCL::SetIsShowM(bool show)
{
    m_bIsShow = show;
    OnShowM(show);
    RaiseEventM(WndEvent::Show, EventDataD(this, show));
    if (m_bIsShow != show)
        Invalidate();
}

void RDWndBaseCL::SetEnableM(bool enable)
{
    m_bEnable = enable;
    OnEnableM(enable);
    RaiseEventM(WndEvent::Enable, EventDataD(this, enable));
}

void RDWndBaseCL::SetActiveM(bool active)
{
    // The flag changes before the manager is told, so a nested call with the same value ends here.
    if (std::exchange(m_bActive, active) == active)
        return;
    RDGetUIManager()->SetActiveWndM(active ? this : nullptr);
    if (active)
        OnBringTopM();
    OnActiveM(active);
    Invalidate();
    RaiseEventM(WndEvent::Active, EventDataD(this, active));
}

void RDWndBaseCL::SetKeyFocusM(bool focus)
{
    if (focus != GetKeyFocusM())
        RDGetUIManager()->SetKeyFocusM(focus ? this : nullptr);
}

bool RDWndBaseCL::GetKeyFocusM() const
{
    return RDGetUIManager()->GetKeyFocusM() == this;
}

void RDWndBaseCL::SetTextOffset(int x, int y)
{
    m_nWndTextOffsetX = x;
    m_nWndTextOffsetY = y;
}

void RDWndBaseCL::SetTextArrangeType(int x, int y, int lineSpace, int vertical)
{
    SetTextOffset(x, y);
    m_nTextLineSpace = lineSpace;
    m_nTextVertical = vertical;
}

namespace {

/// The node among `top`'s children that holds `node`, or null when `node` does not hang below `top`.
const Engine::Node* BranchUnder(const Engine::Node* node, const Engine::Node* top)
{
    for (; node && top; node = node->GetParent()) {
        // A clipped child's node hangs deeper, inside its surface. The surface's node then stands
        // for it, as it took over the z order and insertion order.
        if (node->GetParent() == top)
            return node;
    }
    return nullptr;
}

}  // namespace

RDWndBaseCL::WndList RDWndBaseCL::TouchOrder() const
{
    struct Entry {
        RDWndBaseCL* window;
        int z;
        uint64_t order;
        size_t listPlace;
    };
    // A window that is drawn elsewhere, or nowhere, comes after those drawn here, in the order of the list.
    const auto entryOf = [this](RDWndBaseCL* window, size_t listPlace) {
        if (const Engine::Node* branch = BranchUnder(window->GetNode(), m_pNode.Get()))
            return Entry{window, branch->GetZOrder(), branch->GetInsertionOrder(), listPlace};
        return Entry{window, INT32_MIN, 0, listPlace};
    };
    std::vector<Entry> entries;
    for (RDWndBaseCL* child : m_vChildLst) {
        // Its node hangs beside this window's own, so this window's parent offers it touches,
        // through the inner loop below.
        if (child->HangsOnGrandparent())
            continue;
        entries.push_back(entryOf(child, entries.size()));
        for (RDWndBaseCL* grandchild : child->m_vChildLst) {
            if (grandchild->HangsOnGrandparent())
                entries.push_back(entryOf(grandchild, entries.size()));
        }
    }
    // Highest z first, then the latest inserted: z 2 comes before z 1 with order 7, and that
    // before z 1 with order 5. The list place differs for each entry, so the result does not
    // depend on the sort being stable.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.z, a.order, a.listPlace) > std::tie(b.z, b.order, b.listPlace);
    });
    WndList order;
    order.reserve(entries.size());
    for (const Entry& entry : entries)
        order.push_back(entry.window);
    return order;
}

bool RDWndBaseCL::HangsOnGrandparent() const
{
    const RDWndBaseCL* grandparent = m_pParent ? m_pParent->m_pParent : nullptr;
    if (!grandparent)
        return false;
    // Whichever of the two nodes is met first on the way up decides. A node that is not in the
    // scene yet meets neither, and the answer is false.
    for (const Engine::Node* node = m_pNode.Get(); node; node = node->GetParent()) {
        if (node == m_pParent->m_pNode.Get())
            return false;
        if (node == grandparent->m_pNode.Get())
            return node != m_pNode.Get();
    }
    return false;
}

int RDWndBaseCL::PostMessageToChildM(const WndMsg& msg)
{
    // A handler may delete windows of the copy below. The scope keeps their memory, and their
    // cleared m_pParent and m_bLive make the loop pass them over.
    const DispatchScope scope;
    const WndList children = TouchOrder();
    for (RDWndBaseCL* child : children) {
        // A closed child is no longer drawn, though it may wait some frames for its deletion.
        const bool listens = child->m_pParent && child->IsLiveM() && child->IsCanRevMsg() && child->GetVisibleM();
        if (listens && child->PostMessageM(msg) == kMsgConsumed)
            return kMsgConsumed;
    }
    return kMsgPassed;
}

bool RDWndBaseCL::LButtonDownCheckTouchID(int touchIndex)
{
    if (m_nTouchID == kNoTouch)
        m_nTouchID = touchIndex;
    return CheckTouchID(touchIndex);
}

void RDWndBaseCL::UpDatedataM()
{
    MoveTempChildLstToChildLst();
    // After a child moved to the top, the timers wait for the next update too.
    if (!UpdateChildren())
        return;
    HandleTimer();
    // Timer callbacks may have made windows; merged here, they are in the list before the next
    // drawing.
    MoveTempChildLstToChildLst();
}

/// False when a child moved to the top, which ends this window's pass.
bool RDWndBaseCL::UpdateChildren()
{
    // By index, here and below: the list can change under any child's callbacks.
    for (size_t i = 0; i < m_vChildLst.size();) {
        RDWndBaseCL* child = m_vChildLst[i];
        const auto place = m_vChildLst.begin() + i;
        if (!child->IsLiveM()) {
            // Erased before the deletion, with i left alone, so the next child slides into this
            // place and is not skipped.
            m_vChildLst.erase(place);
            SafeDelete(child);
        } else if (child->GetBringTopM()) {
            // Its node came to the front when it was asked to: a window opened since then stays over it.
            std::rotate(place, place + 1, m_vChildLst.end());
            // With B marked, A, B, C has become A, C, B. The children not reached yet wait for the
            // next update, in which B no longer stops the pass, as GetBringTopM cleared its mark.
            return false;
        } else {
            child->UpDatedataM();
            ++i;
        }
    }
    return true;
}

void RDWndBaseCL::RenderM(ICanvas* canvas)
{
    MoveTempChildLstToChildLst();
    if (!m_bIsShow || !m_bVisible || !m_bLive)
        return;
    // Bottom first, so later children come over earlier ones. A false answer skips the children,
    // but DrawPostM still runs.
    if (DrawM(canvas)) {
        for (size_t i = 0; i < m_vChildLst.size(); ++i) {
            if (m_vChildLst[i] != RDGetUIManager()->GetCurPopUpDialogM())
                m_vChildLst[i]->RenderM(canvas);
        }
    }
    DrawPostM(canvas);
    MoveTempChildLstToChildLst();
}

bool RDWndBaseCL::DrawM(ICanvas*)
{
    MoveTempChildLstToChildLst();
    return true;
}

void RDWndBaseCL::DrawPostM(ICanvas*)
{
    MoveTempChildLstToChildLst();
}

// Tells the window itself first, then its children from the topmost down, each of which passes it
// on to its own.
int RDWndBaseCL::WindowsMovedM()
{
    const DispatchScope scope;
    OnWindowMoveM();
    RaiseEventM(WndEvent::Move);
    const WndList children = m_vChildLst;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->WindowsMovedM();
    return 0;
}

// Stops at the first child that answers 0 and returns that 0; 1 means that all were asked.
int RDWndBaseCL::OnSizeChangeM(RDWndBaseCL* resized)
{
    for (size_t i = 0; i < m_vChildLst.size(); ++i) {
        if (m_vChildLst[i]->OnSizeChangeParentM(resized) == 0)
            return 0;
    }
    return 1;
}

// The window's own hook runs before those of its descendants; ResetDevice keeps the same order.
int RDWndBaseCL::LostDevice()
{
    OnLostDevice();
    for (size_t i = 0; i < m_vChildLst.size(); ++i)
        m_vChildLst[i]->LostDevice();
    return 1;
}

int RDWndBaseCL::ResetDevice()
{
    OnResetDevice();
    for (size_t i = 0; i < m_vChildLst.size(); ++i)
        m_vChildLst[i]->ResetDevice();
    return 1;
}
