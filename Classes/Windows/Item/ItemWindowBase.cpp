/*
 * Keeps the table of live item windows and carries package items into them. HandOn gives a marked
 * copy to the window's Item_MoveIn and then judges the outcome by GetHeldItems, while NoteRefusal,
 * called in between, supplies the reason through answeringRefusal.
 */
#include "Classes/Windows/Item/ItemWindowBase.h"

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"

#include <algorithm>
#include <utility>

namespace {

/// The live windows, the oldest first.
std::vector<ItemWindowBase*> routingTable;

/// What the window whose HandOn runs has said against the item; null outside HandOn.
std::string* answeringRefusal = nullptr;

}  // namespace

ItemWindowBase::ItemWindowBase(int kind, RDWndBaseCL* window) : m_itemWindowKind(kind), m_window(window)
{
    routingTable.push_back(this);
    if (window)
        window->SetTakesDrops(true);
}

ItemWindowBase::~ItemWindowBase()
{
    // The table holds plain pointers, so an entry must not outlive its window.
    std::erase(routingTable, this);
}

ItemWindowBase* ItemWindowBase::FindItemWindow(int kind)
{
    // Searched from the back, where the youngest stands. A holder registered without a window has
    // no id and always counts as open.
    const auto found = std::find_if(routingTable.rbegin(), routingTable.rend(), [kind](const ItemWindowBase* entry) {
        // A window that has been closed lingers until the next frame.
        return entry->m_itemWindowKind == kind && (!entry->m_window.Id() || entry->m_window.GetLive());
    });
    return found != routingTable.rend() ? *found : nullptr;
}

ItemWindowBase* ItemWindowBase::OfWindow(const RDWndBaseCL* window)
{
    const WndHandle<> wanted(window);
    const auto found = std::ranges::find_if(routingTable, [&](const ItemWindowBase* entry) {
        // Null has no id, so it cannot match the holders registered without a window.
        return wanted.Id() && entry->m_window == wanted && entry->m_window.GetLive();
    });
    return found != routingTable.end() ? *found : nullptr;
}

int ItemWindowBase::MoveItemIn(ItemGUIData* item)
{
    return FreeIndexFor(item) == -1 ? kMoveRefused : kMoveTaken;
}

int ItemWindowBase::FreeIndexFor(const ItemGUIData* item)
{
    const int index = item ? NoUseSiteIndex() : -1;
    // A null item has already given -1, so the item is read only when there is one.
    return index != -1 && item->m_nKind == kItemDataItem ? index : -1;
}

int ItemWindowBase::HandOn(const ItemGUIData& item, int16_t marker)
{
    m_refusal.clear();
    ItemGUIDataCL copy(item);
    copy.m_nMarker = marker;
    std::string said;
    // The pointer leads to a local string and must be put back before returning. Restoring the
    // former value also lets one HandOn run inside another.
    std::string* const outer = std::exchange(answeringRefusal, &said);
    Item_MoveIn(&copy);
    answeringRefusal = outer;

    const std::vector<uint64_t> held = GetHeldItems();
    // Item_MoveIn returns nothing, so holding the item's GUID is the proof; whatever was said
    // about a taken item is dropped.
    if (std::ranges::find(held, item.m_nGUID) != held.end())
        return kMoveTaken;
    m_refusal = std::move(said);
    return kMoveRefused;
}

void ItemWindowBase::NoteRefusal(const std::string& why)
{
    // The first reason given is kept, and outside HandOn the call does nothing.
    if (answeringRefusal && answeringRefusal->empty())
        *answeringRefusal = why;
}
