// The second base of every window that takes items from the package. While it lives, such a window stands in a routing
// table under its kind, so that the package reaches it without knowing its class. Which kind is in front is
// GUIFormManager's business: a window opens its kind there itself.
#pragma once

#include <cstdint>
#include <vector>

class ItemGUIData;
namespace DATA {
struct Item;
}

class ItemWindowBase {
public:
    /// `kind` is an ItemWindowKind.
    explicit ItemWindowBase(int kind = 0);
    ItemWindowBase(const ItemWindowBase&) = delete;
    ItemWindowBase& operator=(const ItemWindowBase&) = delete;
    virtual ~ItemWindowBase();

    /// The youngest window of that kind, or null.
    static ItemWindowBase* FindItemWindow(int kind);
    int GetItemWindowKind() const { return m_itemWindowKind; }

    /// The index of the first free place; -1 when there is none.
    virtual int NoUseSiteIndex() { return -1; }
    /// Asks the server for the move or, in a workbench, hands a copy to Item_MoveIn. 0 when refused, else 1.
    virtual int MoveItemIn(ItemGUIData* item);
    /// For the workbenches (kinds 7 to 14) and the market's sell dialog. The marker of `item` says what it is there; it
    /// dies after the call.
    virtual void Item_MoveIn(ItemGUIData*) {}
    /// Whether a package item of that template has a place here, so that its tip offers to put it in.
    virtual bool TakesItem(const DATA::Item&) const { return true; }
    /// The GUIDs of the package items that the window holds, which the package locks meanwhile.
    virtual std::vector<uint64_t> GetHeldItems() const { return {}; }

private:
    void HandToWorkbench(const ItemGUIData& item);

    int m_itemWindowKind;
};
