#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Node.h"
#include "QVGUI/Core/WndEvent.h"
#include "QVGUI/Core/WndMessage.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ICanvas;
class RDWnd2DBaseCL;
struct UIWndProperty;
using UIWndPropertyPtr = std::shared_ptr<UIWndProperty>;

/// Bits of a window's flag word. Those from 0x100000 up belong to the controls.
enum WndFlag : uint32_t {
    kWndOwnFont = 0x20,
    kWndClipChildren = 0x40,  // also keeps touches outside the window from its children
    kWndTopOnActivate = 0x100,
};

/// How a window takes over touches that began on its descendants. Scripts may store other numbers.
enum PenetratType : int { kPenetratNone = 0, kPenetratDrag = 1, kPenetratPage = 2 };

struct TimerItemD {
    int m_nID = 0;
    int m_nElapse = 0;
    uint32_t m_nLastTime = 0;
    std::function<void(int)> m_fnCallBack;
    std::string m_strLuaFunc;
};

/// The part of a window that has no geometry: its place in the tree, state, timers, events and engine node.
///
/// A window is made with `new` and belongs to its parent from then on. Nobody deletes it: CloseM marks it, and the
/// parent's next update deletes it. Whoever may outlive a window holds it by WndHandle. Main thread only.
class RDWndBaseCL {
public:
    using WndList = std::vector<RDWndBaseCL*>;
    using ScriptEventMap = std::map<WndEvent, std::vector<std::string>>;

    /// A sibling of the same name is renamed and closed. The window shows once its node hangs in the scene: AttachNode.
    RDWndBaseCL(std::string name, RDWndBaseCL* parent, uint32_t flags = 0);
    virtual ~RDWndBaseCL();
    RDWndBaseCL(const RDWndBaseCL&) = delete;
    RDWndBaseCL& operator=(const RDWndBaseCL&) = delete;

    // Identity and lifetime.

    /// The window with that id, closed or not, until it is deleted.
    static RDWndBaseCL* GetWndHandle(int id);
    static int GetWndCount() { return m_UIWndCount; }
    int GetGUIID() const { return m_nGUIID; }
    /// The id of the window made last: a window made later has a greater one.
    static int GetLastGUIID() { return m_UIGUIDCount; }
    const std::string& GetIDM() const { return m_strID; }
    void SetIDM(std::string name) { m_strID = std::move(name); }

    /// Takes the window out of the tree and deletes it, once. While a handler runs, only the freeing waits.
    static void SafeDelete(RDWndBaseCL* window);
    /// Deletes all children.
    virtual void DestroyM();
    /// Raises Close and drops the native handlers. Closing twice is harmless.
    virtual void CloseM();
    /// What the escape key does to a window that closes by it: a window that stays, only hidden, overrides it.
    virtual void CloseByEscapeM() { CloseM(); }
    virtual void CloseAllChildM();
    virtual void Relive() {}
    bool IsLiveM() const { return m_bLive; }

    // The tree. New children wait in a list of their own until the next update or render merges them.

    RDWndBaseCL* GetParentM() const { return m_pParent; }
    /// Returns the previous parent. No child list changes.
    RDWndBaseCL* SetParentM(RDWndBaseCL* parent);
    virtual RDWnd2DBaseCL* As2D() { return nullptr; }
    /// False for no child and for a name that is taken.
    virtual bool AddChildM(RDWndBaseCL* child);
    void MoveTempChildLstToChildLst();
    bool DelChildM(std::string_view name);
    bool DelChildFromListM(std::string_view name);
    /// A direct child, merged or not.
    RDWndBaseCL* FindChildM(std::string_view name) const;
    /// Null also when the child is of another class.
    template <class T = RDWnd2DBaseCL>
    T* FindChild(std::string_view name) const
    {
        return dynamic_cast<T*>(FindChildM(name));
    }
    /// A descendant by names joined with backslashes.
    RDWndBaseCL* GetChildM(std::string_view path) const;
    /// A merged child, counted from the topmost.
    RDWndBaseCL* GetChildM(int index) const;
    int GetChildCount() const { return static_cast<int>(m_vChildLst.size() + m_vTempChildLst.size()); }
    /// The merged children, bottom first.
    const WndList& GetChildLstM() const { return m_vChildLst; }
    /// A copy of the merged children, followed by those that wait.
    WndList GetAllChildren() const;
    bool IsHaveChildM(const RDWndBaseCL* window) const;
    bool IsHaveFatherM(const RDWndBaseCL* window) const;
    RDWndBaseCL* GetParentPenetratCtrl(int type) const;
    RDWndBaseCL* FindParentFlagUseBkBuffer() const;
    /// Swaps the places of two children.
    bool ChangeChildWnd(RDWndBaseCL* first, RDWndBaseCL* second);
    /// Draws the window over its siblings at once, and offers it touches first; its place in the list of children
    /// follows in the parent's next update. A sibling that opens later still comes over it.
    void BringTopM();
    /// Reads and clears the mark.
    bool GetBringTopM() { return std::exchange(m_bBringTop, false); }
    virtual int OnBringTopM();

    // The engine node, under which everything that the window draws hangs.

    Engine::Node* GetNode() const { return m_pNode.Get(); }
    /// Hangs the node under the parent window's.
    void AttachNode(int zOrder = 1);
    void DescOrder();
    void AscOrder();

    // State. The virtual setters raise their events, SetActiveM only on a change.

    virtual void SetVisibleM(bool visible);
    bool GetVisibleM() const { return m_bVisible; }
    virtual void SetIsShowM(bool show);
    bool GetIsShowM() const { return m_bIsShow; }
    virtual void SetEnableM(bool enable);
    bool GetEnableM() const { return m_bEnable; }
    virtual void SetActiveM(bool active);
    bool GetActiveM() const { return m_bActive; }
    void SetKeyFocusM(bool focus);
    bool GetKeyFocusM() const;

    void SetIsESCClose(bool close) { m_bESCClose = close; }
    bool GetIsESCClose() const { return m_bESCClose; }
    void SetCanRevMsg(bool receive) { m_bCanRevMsg = receive; }
    bool IsCanRevMsg() const { return m_bCanRevMsg; }
    void SetMouseEnableIN(bool enable) { m_bMouseEnableIN = enable; }
    bool GetMouseEnableIN() const { return m_bMouseEnableIN; }
    /// Whether the window also takes the release of a touch that began elsewhere.
    void SetDragItemIn(bool accept) { m_bDragItemIn = accept; }
    bool GetDragItemIn() const { return m_bDragItemIn; }
    /// Whether an element that the player drags out of another window may be let go over this one
    /// (RDUIManagerCL::FindDropTargetAt). The window that the element came from hands it over in its own terms.
    void SetTakesDrops(bool takes) { m_bTakesDrops = takes; }
    bool TakesDrops() const { return m_bTakesDrops; }
    void SetPenetratType(int type) { m_nPenetratType = type; }
    int GetPenetratType() const { return m_nPenetratType; }
    /// Any type but 0 opens and closes the window with its effect.
    void SetMagicUI(int type) { m_nMagicUIType = type; }
    int GetMagicUIType() const { return m_nMagicUIType; }
    void SetShowHint(bool show) { m_bShowHint = show; }
    bool GetShowHint() const { return m_bShowHint; }
    void SetInputEnable(bool enable) { m_bInputEnable = enable; }

    void SetFlagsM(uint32_t flags) { m_dwFlags = flags; }
    void AddFlagsM(uint32_t bits) { m_dwFlags |= bits; }
    void RemoveFlagsM(uint32_t bits) { m_dwFlags &= ~bits; }
    uint32_t GetFlagsM() const { return m_dwFlags; }
    bool FlagsMask(uint32_t bits) const { return (m_dwFlags & bits) != 0; }

    // Text (GBK), and values that the window only keeps for its owner.

    virtual void SetTextM(const std::string& text) { m_strText = text; }
    virtual std::string GetTextM() const { return m_strText; }
    virtual void SetTextColorM(RDColor color) { m_TextColor = color; }
    RDColor GetWndTextColor() const { return m_TextColor; }
    void SetTextOffset(int x, int y);
    void SetTextArrangeType(int x, int y, int lineSpace, int vertical);
    virtual void SetImageID(uint32_t /*imageId*/) {}

    void SetWndParam(uint32_t value) { m_dwWndParam = value; }
    uint32_t GetWndParam() const { return m_dwWndParam; }
    void SetWndIDParam(uint32_t value) { m_nWndIDParam = value; }
    uint32_t GetWndIDParam() const { return m_nWndIDParam; }
    void AddWndProperty(const std::string& key, std::string value) { m_mapWndProperty[key] = std::move(value); }
    const std::string& GetWndProperty(const std::string& key) { return m_mapWndProperty[key]; }
    void DelWndProperty(const std::string& key) { m_mapWndProperty.erase(key); }

    // Timers repeat, on the wall clock, whenever an update finds more than their interval gone.

    /// False for an empty callback and for an id in use, which it stays until the pass after DelTimer.
    bool AddTimer(int id, int intervalMs, std::function<void(int id)> callback);
    bool AddTimer(int id, int intervalMs, const std::string& scriptName);
    /// The timer may still fire in the next pass, at the end of which it goes.
    bool DelTimer(int id);
    void DelAllTimer() { m_vTimer.clear(); }
    void HandleTimer();

    // Events reach the native handler, then the list of script names, then the one direct script function.

    void RaiseEventM(WndEvent id) { RaiseEventM(id, EventDataD(this)); }
    void RaiseEventM(WndEvent id, EventDataD data);
    void SetEventM(WndEvent id, EventHandler handler) { m_mapEvent[id] = std::move(handler); }
    void SetOnLButtonDown(EventHandler handler) { SetEventM(WndEvent::LButtonDown, std::move(handler)); }
    void SetOnLButtonUp(EventHandler handler) { SetEventM(WndEvent::LButtonUp, std::move(handler)); }
    void SetOnLButtonDbClick(EventHandler handler) { SetEventM(WndEvent::LButtonDbClick, std::move(handler)); }
    void SetOnRButtonUp(EventHandler handler) { SetEventM(WndEvent::RButtonUp, std::move(handler)); }
    void SetOnMouseWheel(EventHandler handler) { SetEventM(WndEvent::MouseWheel, std::move(handler)); }
    void SetOnMouseOut(EventHandler handler) { SetEventM(WndEvent::MouseOut, std::move(handler)); }
    /// The direct script function does not count.
    bool IsEventExist(WndEvent id) const { return m_mapEvent.contains(id) || m_mapScriptEvent.contains(id); }
    /// The events that a disabled window does not deliver.
    static bool isMouseKeyMsgM(WndEvent id) { return id >= WndEvent::LButtonDown && id <= WndEvent::RButtonDbClick; }

    void RegistScriptEvent(WndEvent id, const std::string& name);
    void UnRegistScriptEvent(WndEvent id, const std::string& name);
    void ClearScriptEvent(WndEvent id) { m_mapScriptEvent.erase(id); }
    const ScriptEventMap& GetScriptList() const { return m_mapScriptEvent; }
    void NewRegistScriptEvent(WndEvent id, std::string name) { m_mapNewScriptEvent[id] = std::move(name); }
    void NewClearScriptEvent(WndEvent id) { m_mapNewScriptEvent.erase(id); }
    std::string GetRegistScriptEvet(WndEvent id) const;

    // Messages; the answer is kMsgConsumed or kMsgPassed.

    virtual int PostMessageM(const WndMsg& msg) { return PostMessageToChildM(msg); }
    /// Topmost first, until one consumes it: in the order in which they are drawn over each other, which a child
    /// whose node hangs on this window's parent's node leaves to the parent.
    virtual int PostMessageToChildM(const WndMsg& msg);
    /// The windows that this one offers a touch, topmost first: its children, and the grandchildren whose nodes hang
    /// on its node.
    WndList TouchOrder() const;
    /// Simultaneous touches are not routed through the tree.
    virtual int PostTouchesMessageM(const std::vector<WndMsg>&) { return kMsgConsumed; }

    /// Takes the touch unless another is tracked; true when it is the tracked one.
    bool LButtonDownCheckTouchID(int touchIndex);
    bool CheckTouchID(int touchIndex) const { return m_nTouchID == touchIndex; }
    void ResetTouchID() { m_nTouchID = kNoTouch; }

    // Every frame.

    /// Deletes closed children, updates the others and runs the timers.
    virtual void UpDatedataM();
    virtual void RenderM(ICanvas* canvas);
    /// Draws the window itself; answers whether its children are to be drawn.
    virtual bool DrawM(ICanvas* canvas);
    virtual void DrawPostM(ICanvas* canvas);
    virtual void RenderHintM(ICanvas*) {}
    virtual void RenderEditFrame(ICanvas*, RDColor) {}
    /// Everything is drawn every frame anyway; a control that keeps its drawing listens here.
    virtual void Invalidate() {}
    virtual void ActiveUpDateM() {}
    virtual void initRenderer() {}

    // Geometry and layouts, which RDWnd2DBaseCL fills in.

    virtual RDPoint GetPosM() const { return {}; }
    virtual RDSize GetSizeM() const { return {}; }
    /// In client coordinates.
    virtual bool PtInWindowM(int /*x*/, int /*y*/) { return false; }
    virtual bool IsPointCanDragWindowM(int /*x*/, int /*y*/) { return true; }
    virtual int ChangeWindowSizeM(int /*width*/, int /*height*/) { return 0; }
    virtual int WindowsMovedM();
    virtual int OnSizeChangeM(RDWndBaseCL* resized);
    virtual int LostDevice();
    virtual int ResetDevice();
    virtual UIWndPropertyPtr GetUIWndProperty() { return nullptr; }
    virtual void UpdataByProperty(const UIWndProperty&) {}
    /// Builds the controls of a layout file; throws when it cannot.
    virtual bool LoadLayOut(const std::string& path);

    // Hooks. Points are in client coordinates.

    virtual int LButtonDownM(int /*wparam*/, RDPoint, int /*touchIndex*/) { return 0; }
    virtual int LButtonUpM(int, RDPoint, int) { return 0; }
    virtual int LButtonClickM(int, RDPoint, int) { return 0; }
    virtual int LButtonDbClickM(int, RDPoint, int) { return 0; }
    virtual int RButtonDownM(int, RDPoint, int) { return 0; }
    virtual int RButtonUpM(int, RDPoint, int) { return 0; }
    virtual int RButtonClickM(int, RDPoint, int) { return 0; }
    virtual int RButtonDbClickM(int, RDPoint, int) { return 0; }
    virtual int MouseMoveM(int, RDPoint, int) { return 0; }
    virtual int MouseWheelM(int, RDPoint, int) { return 0; }
    virtual int MouseInM(int /*wparam*/, RDPoint) { return 0; }
    virtual int MouseOutM(int /*wparam*/, RDPoint) { return 0; }
    virtual int OnCharM(const std::string& /*text*/, bool) { return 0; }
    /// Any answer but 0 keeps the key from the children.
    virtual int OnKeyDownM(int /*key*/, Engine::Vec2 /*point*/) { return 0; }
    virtual int OnKeyUpM(int /*key*/, Engine::Vec2 /*point*/) { return 0; }
    virtual int OnVisibleM(bool) { return 0; }
    virtual int OnShowM(bool) { return 0; }
    virtual int OnEnableM(bool) { return 0; }
    virtual int OnActiveM(bool) { return 0; }
    /// The key focus comes back to the window when a modal dialog that interrupted it goes.
    virtual void ResumeTypingM() {}
    /// A field that the player types into: it takes the keys when its dialog opens.
    virtual bool TakesTypingM() const { return false; }
    /// Enter does something of its own here, as a new line in a field of several lines.
    virtual bool TakesEnterM() const { return false; }
    /// The button that Enter presses in its box (EnterConfirms).
    virtual bool IsDefaultButtonM() const { return false; }
    virtual int OnWindowMoveM() { return 0; }
    /// False leaves the child, which may still be under construction, out of the lists.
    virtual bool OnAddChildM(RDWndBaseCL*) { return true; }
    virtual int OnSizeChangeParentM(RDWndBaseCL*) { return 1; }
    virtual int OnLostDevice() { return 1; }
    virtual int OnResetDevice() { return 1; }
    virtual bool IsShowCursor() { return false; }
    virtual void SetWaitDBClick(bool) {}
    virtual bool GetWaitDBClick() const { return false; }
    virtual void DoDialogOpen() {}
    virtual void DoDialogClose() {}

protected:
    static constexpr int kNoTouch = -1;

    /// Hides what was drawn under a tag: drawing is retained, so a part that is no longer drawn would stay.
    void HidePart(int tag);

    std::string m_strID;
    std::string m_strText;
    RDColor m_TextColor = kOpaqueWhite;
    int m_nWndTextOffsetX = 0;
    int m_nWndTextOffsetY = 0;
    int m_nTextVertical = 0;
    int m_nTextLineSpace = 20;
    uint32_t m_dwFlags;

    RDWndBaseCL* m_pParent;
    WndList m_vChildLst;
    WndList m_vTempChildLst;
    Engine::RefPtr<Engine::Node> m_pNode;

    bool m_bLive = true;
    bool m_bIsShow = true;
    bool m_bVisible = true;
    bool m_bEnable = true;
    bool m_bActive = false;
    bool m_bShowHint = true;
    bool m_bInputEnable = true;
    bool m_bESCClose = false;
    bool m_bCanRevMsg = true;
    bool m_bMouseEnableIN = true;
    bool m_bDragItemIn = false;
    bool m_bTakesDrops = false;
    int m_nPenetratType = kPenetratNone;
    int m_nMagicUIType = 0;
    int m_nTouchID = kNoTouch;
    uint32_t m_dwWndParam = 0;
    uint32_t m_nWndIDParam = 0;

private:
    /// Whether its node hangs on its parent's parent's node, which offers it touches in its parent's place.
    bool HangsOnGrandparent() const;
    friend class DispatchScope;

    void Release() { delete this; }
    void ReplaceSibling(RDWndBaseCL& sibling);
    void LeaveParent();
    bool UpdateChildren();
    bool AddTimer(TimerItemD timer);
    bool HasTimer(int id) const;

    static inline std::unordered_map<int, RDWndBaseCL*> m_UIDataMap;  // every window, until it is deleted
    static inline int m_UIGUIDCount = 0;
    static inline int m_UIWndCount = 0;

    int m_nGUIID;
    bool m_bDestroying = false;
    bool m_bBringTop = false;
    std::map<std::string, std::string> m_mapWndProperty;
    std::map<WndEvent, EventHandler> m_mapEvent;
    ScriptEventMap m_mapScriptEvent;
    std::map<WndEvent, std::string> m_mapNewScriptEvent;
    std::vector<TimerItemD> m_vTimer;
    std::vector<int> m_vDelTimer;
};
