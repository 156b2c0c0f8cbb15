// The second base of every window that takes items from the package. While it lives, such a window stands in a routing
// table under its kind, so that the package reaches it without knowing its class, and takes the package's cells dropped
// on it. Which kind is in front is GUIFormManager's business: a window opens its kind there itself.
#pragma once

#include "QVGUI/Core/WndHandle.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemGUIData;
namespace DATA {
struct Item;
}

class ItemWindowBase {
public:
    /// What MoveItemIn answers.
    enum MoveAnswer : int { kMoveRefused = 0, kMoveTaken = 1 };

    /// `kind` is an ItemWindowKind; `window` is the window that this base belongs to, which then takes drops. A
    /// holder of items that is no window passes none.
    explicit ItemWindowBase(int kind = 0, RDWndBaseCL* window = nullptr);
    ItemWindowBase(const ItemWindowBase&) = delete;
    ItemWindowBase& operator=(const ItemWindowBase&) = delete;
    virtual ~ItemWindowBase();

    /// The youngest window of that kind, or null.
    static ItemWindowBase* FindItemWindow(int kind);
    /// The item window that is that window, while it is open; null for another window.
    static ItemWindowBase* OfWindow(const RDWndBaseCL* window);
    int GetItemWindowKind() const { return m_itemWindowKind; }

    /// The index of the first free place; -1 when there is none.
    virtual int NoUseSiteIndex() { return -1; }
    /// Takes a package item as the window's kind does: each window that takes one says how. Refused when the item is
    /// none, not a real item or has no free place; a window that takes nothing refuses nothing.
    virtual int MoveItemIn(ItemGUIData* item);
    /// What the window told the player when it last refused an item in MoveItemIn; empty when it had no room or said
    /// nothing.
    const std::string& GetRefusal() const { return m_refusal; }
    /// For the workbenches (kinds 7 to 14) and the market's sell dialog. The marker of `item` says what it is there; it
    /// dies after the call.
    virtual void Item_MoveIn(ItemGUIData*) {}
    /// Whether a package item of that template has a place here, so that its tip offers to put it in.
    virtual bool TakesItem(const DATA::Item&) const { return true; }
    /// The GUIDs of the package items that the window holds, which the package locks meanwhile.
    virtual std::vector<uint64_t> GetHeldItems() const { return {}; }

protected:
    /// The free place that `item` would take, or -1 when it cannot be moved in at all.
    int FreeIndexFor(const ItemGUIData* item);
    /// Hands a copy of the package item, marked with `marker`, to Item_MoveIn; taken when the window then holds it.
    /// What the window tells the player meanwhile is the refusal's reason.
    int HandOn(const ItemGUIData& item, int16_t marker);
    /// A window tells the player `why` in its own way, and calls this too: during HandOn it is the reason of a refusal.
    static void NoteRefusal(const std::string& why);

private:
    int m_itemWindowKind;
    WndHandle<> m_window;
    std::string m_refusal;
};
