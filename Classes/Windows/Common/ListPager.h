// The one pager of the windows' lists: a list of `Count` entries shown `Capacity` cells at a time. It says which
// entries the page shown holds, which entry a cell shows, turns pages without leaving the list, and keeps a window's
// previous and next buttons and its page label in step with it.
//
//     NpcShop::NpcShop(const std::string& name) : GameWnd(name), m_pager(kPageSize)
//     {
//         ...
//         m_pager.Bind(*this, {.previous = "PageLeft", .next = "PageRight", .label = "PageEdit", .empty = "0 / 0"},
//                      [this] { UpdataShopByData(); });
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class RDWndBaseCL;

class ListPager {
public:
    /// The window's controls that show the pager, by path; an empty path is a control the window does not have.
    struct Controls {
        std::string previous;
        std::string next;
        std::string label;
        /// The label's text, given the page number from 1 and the page count; UTF-8, as the next one.
        std::string format = "%d / %d";
        /// The label's text while the list is empty.
        std::string empty;
        /// Added to the label's flags when it is bound, such as RDWnd2DEditCL::kCenterHorizontally.
        uint32_t labelFlags = 0;
        /// A control shown only while the list is empty, such as a line that says so over the cells.
        std::string notice;
        /// The notice's text, in UTF-8; an empty one keeps what the script gave it.
        std::string noticeText;
    };

    explicit ListPager(int capacity);

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    /// The page shown, from 0; 0 for an empty list.
    int Position() const { return m_position; }
    /// 0 for an empty list.
    int PageCount() const;
    bool IsEmpty() const { return m_count == 0; }
    bool IsFirstPage() const { return m_position == 0; }
    bool IsLastPage() const { return m_position >= PageCount() - 1; }

    /// The page stays where it is unless the list has become too short for it. Refreshes the bound controls.
    void SetCount(int count);
    /// A capacity below 1 counts as 1. Keeps the first entry shown on the page shown.
    void SetCapacity(int capacity);

    /// The first entry of the page shown, and one past its last: [First, End).
    int First() const { return m_position * m_capacity; }
    int End() const;
    /// The entry that a cell of the page shown holds, or -1 for a cell past the list or outside the page.
    int EntryOfCell(int cell) const;
    /// The cell that shows an entry, or -1 when the entry is not on the page shown.
    int CellOfEntry(int entry) const;
    /// The page that holds an entry, within the list.
    int PageOfEntry(int entry) const;

    /// Each clamps to the pages of the list and refreshes the bound controls; true when the page changed.
    bool TurnTo(int page);
    bool TurnPrevious() { return TurnTo(m_position - 1); }
    bool TurnNext() { return TurnTo(m_position + 1); }

    /// Turns the pages with the window's previous and next buttons, calling `onTurn` after a turn has changed the
    /// page, and shows the pager on them and on the label. The window owns the pager; its handlers stop with it.
    void Bind(RDWndBaseCL& window, Controls controls, std::function<void()> onTurn);
    /// Previous and next are enabled only where they lead somewhere; the label shows the page or the empty text, and
    /// the notice shows while the list is empty.
    void Refresh() const;
    /// The label's text as Refresh writes it.
    std::string LabelText() const;

private:
    void BindButton(const std::string& path, bool forward);

    int m_count = 0;
    int m_capacity = 1;
    int m_position = 0;
    RDWndBaseCL* m_window = nullptr;
    Controls m_controls;
    std::function<void()> m_onTurn;
};
