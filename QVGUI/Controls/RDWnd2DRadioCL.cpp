/*
 * Makes a set of child check boxes exclusive by rewriting the check state of every live item on
 * each selection. The group holds its items through handles, since they can be closed or deleted
 * elsewhere, and GetItems filters those out for every lookup by name or index. A change in an item
 * arrives in selectChange, which selects by the sender's name and then raises the group's own
 * event.
 */
#include "QVGUI/Controls/RDWnd2DRadioCL.h"

#include "QVGUI/Controls/RDWnd2DCheckCL.h"

#include <algorithm>

RDWnd2DRadioCL::RDWnd2DRadioCL(std::string name, RDWndBaseCL* parent, int x, int y, uint32_t itemImageId,
                               uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags), m_nItemImageID(itemImageId)
{
    SetPosM(x, y);
}

RDWnd2DCheckCL* RDWnd2DRadioCL::AddItem(const std::string& name, int x, int y, const std::string& title)
{
    auto* item = new RDWnd2DCheckCL(name, this, m_nItemImageID, title, x, y);
    item->AttachNode();
    item->SetOnCheckChange([this](EventDataD& event) { selectChange(event); });
    // Only items added after the group got its font take it from here. The size is calculated
    // after the font is set.
    if (!m_strFontID.empty()) {
        item->SetFontIDM(m_strFontID);
        item->CalculateSize();
    }
    // Dead handles are dropped from the list only here; until the next AddItem, GetItems just
    // skips them.
    std::erase_if(m_vItems, [](const auto& handle) { return !handle.GetLive(); });
    m_vItems.emplace_back(item);
    Invalidate();
    return item;
}

std::vector<RDWnd2DCheckCL*> RDWnd2DRadioCL::GetItems() const
{
    std::vector<RDWnd2DCheckCL*> items;
    for (const auto& handle : m_vItems) {
        if (RDWnd2DCheckCL* item = handle.GetLive())
            items.push_back(item);
    }
    return items;
}

RDWnd2DCheckCL* RDWnd2DRadioCL::GetItem(std::string_view name) const
{
    const auto items = GetItems();
    // With duplicate names the first added is found, whereas SetSelect and SetItemEnable act on
    // all of them.
    const auto found = std::ranges::find(items, name, &RDWndBaseCL::GetIDM);
    return found != items.end() ? *found : nullptr;
}

void RDWnd2DRadioCL::DeleteItem(std::string_view name)
{
    SafeDelete(GetItem(name));
    Invalidate();
}

void RDWnd2DRadioCL::DeleteAll()
{
    // The member is emptied before the first deletion, so code that runs during a deletion sees an
    // empty group and cannot disturb this loop.
    for (const auto& handle : std::exchange(m_vItems, {}))
        SafeDelete(handle.Get());
    Invalidate();
}

void RDWnd2DRadioCL::SetSelect(int index)
{
    // Positions count live items only: after the second of three is deleted, index 1 means the
    // third.
    int position = 0;
    for (RDWnd2DCheckCL* item : GetItems())
        item->SetCheckM(position++ == index);
}

void RDWnd2DRadioCL::SetSelect(std::string_view name)
{
    for (RDWnd2DCheckCL* item : GetItems())
        item->SetCheckM(item->GetIDM() == name);
}

int RDWnd2DRadioCL::GetCurSelect() const
{
    const auto items = GetItems();
    const auto found = std::ranges::find_if(items, &RDWnd2DCheckCL::GetCheckM);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

void RDWnd2DRadioCL::SetItemEnable(std::string_view name, bool enable)
{
    for (RDWnd2DCheckCL* item : GetItems()) {
        if (item->GetIDM() == name)
            item->SetEnableM(enable);
    }
    Invalidate();
}

void RDWnd2DRadioCL::SetItemText(std::string_view name, const std::string& title)
{
    if (RDWnd2DCheckCL* item = GetItem(name))
        item->SetText(title);
    Invalidate();
}

void RDWnd2DRadioCL::SetStyle(int index, int a, int b)
{
    if (const auto items = GetItems(); index >= 0 && index < std::ssize(items))
        items[index]->SetStyle(a, b);
}

void RDWnd2DRadioCL::selectChange(EventDataD& event)
{
    SetSelect(event.m_pWnd->GetIDM());
    Invalidate();
    // Raised after the check states are set, so a handler can already read the new selection.
    RaiseEventM(WndEvent::RadioSelectChange, EventDataD(event.m_pWnd));
}
