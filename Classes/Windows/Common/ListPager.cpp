/*
 * Does the page arithmetic of a list and mirrors it on a window's controls. The state is three
 * numbers: the count, the capacity, which is kept at 1 or more so that the divisions are defined,
 * and the page from 0. Changing any of them clamps the page to the list and ends in Refresh, which
 * does nothing until Bind has supplied a window. Only a button's tap calls the owner back; after
 * its own calls the owner redraws the cells itself.
 */
#include "Classes/Windows/Common/ListPager.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Core/WndHandle.h"

#include <algorithm>

ListPager::ListPager(int capacity) : m_capacity(std::max(capacity, 1)) {}

int ListPager::PageCount() const
{
    // Rounds up: 21 entries at 10 a page give 30 / 10 = 3 pages, and an empty list gives 9 / 10 =
    // 0.
    return (m_count + m_capacity - 1) / m_capacity;
}

int ListPager::End() const
{
    // The last page may be short: with 21 entries, page 2 at 10 a page ends at 21, not 30.
    return std::min(First() + m_capacity, m_count);
}

void ListPager::SetCount(int count)
{
    m_count = std::max(count, 0);
    // An empty list has -1 as its last page, which the inner max lifts to 0, since clamp needs an
    // upper bound not below the lower. If 21 entries shrink to 15 at 10 a page, page 2 becomes
    // page 1.
    m_position = std::clamp(m_position, 0, std::max(PageCount() - 1, 0));
    Refresh();
}

void ListPager::SetCapacity(int capacity)
{
    // Has to be read before the capacity changes, as First depends on it. From page 2 at 10 a page
    // the first entry is 20; at 8 a page it lies on page 20 / 8 = 2, which starts at entry 16.
    const int first = First();
    m_capacity = std::max(capacity, 1);
    m_position = 0;
    TurnTo(PageOfEntry(first));
}

int ListPager::EntryOfCell(int cell) const
{
    if (cell < 0 || cell >= m_capacity)
        return -1;
    // With 21 entries at 10 a page, cell 0 of page 2 holds entry 20, and cell 1 would be 21, past
    // the list, so it gives -1.
    const int entry = First() + cell;
    return entry < m_count ? entry : -1;
}

int ListPager::CellOfEntry(int entry) const
{
    return entry >= First() && entry < End() ? entry - First() : -1;
}

int ListPager::PageOfEntry(int entry) const
{
    // An entry outside the list counts as the nearest one in it: 99 of 21 entries gives 20 / 10 =
    // page 2. An empty list gives page 0.
    return std::clamp(entry, 0, std::max(m_count - 1, 0)) / m_capacity;
}

bool ListPager::TurnTo(int page)
{
    const int turned = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    const bool changed = turned != m_position;
    m_position = turned;
    Refresh();
    return changed;
}

void ListPager::Bind(RDWndBaseCL& window, Controls controls, std::function<void()> onTurn)
{
    // Stored before the buttons are bound, because BindButton finds them through m_window.
    m_window = &window;
    m_controls = std::move(controls);
    m_onTurn = std::move(onTurn);
    BindButton(m_controls.previous, false);
    BindButton(m_controls.next, true);
    if (!m_controls.label.empty()) {
        if (RDWnd2DBaseCL* label = FindControl(m_window, m_controls.label)) {
            label->SetEnableM(false);
            label->AddFlagsM(m_controls.labelFlags);
        }
    }
    if (!m_controls.notice.empty() && !m_controls.noticeText.empty())
        SetControlUtf8(FindControl(m_window, m_controls.notice), m_controls.noticeText);
    Refresh();
}

void ListPager::BindButton(const std::string& path, bool forward)
{
    if (path.empty())
        return;
    RDWnd2DBaseCL* button = FindControl(m_window, path);
    if (!button)
        return;
    // The lambda holds a bare pointer to the pager, which lives inside the window. The handle is
    // therefore checked before any member is touched.
    button->SetOnLButtonUp([this, forward, owner = WndHandle<>(m_window)](EventDataD&) {
        if (!owner.GetLive())
            return;
        if ((forward ? TurnNext() : TurnPrevious()) && m_onTurn)
            m_onTurn();
    });
}

std::string ListPager::LabelText() const
{
    return IsEmpty() ? m_controls.empty : Format(m_controls.format, m_position + 1, PageCount());
}

void ListPager::Refresh() const
{
    if (!m_window)
        return;
    // On an empty list both buttons are disabled: page 0 is the first, and 0 >= -1 makes it the
    // last too.
    if (RDWnd2DBaseCL* previous = m_controls.previous.empty() ? nullptr : FindControl(m_window, m_controls.previous))
        previous->SetEnableM(!IsFirstPage());
    if (RDWnd2DBaseCL* next = m_controls.next.empty() ? nullptr : FindControl(m_window, m_controls.next))
        next->SetEnableM(!IsLastPage());
    if (!m_controls.label.empty())
        SetControlUtf8(FindControl(m_window, m_controls.label), LabelText());
    if (RDWnd2DBaseCL* notice = m_controls.notice.empty() ? nullptr : FindControl(m_window, m_controls.notice))
        notice->SetVisibleM(IsEmpty());
}
