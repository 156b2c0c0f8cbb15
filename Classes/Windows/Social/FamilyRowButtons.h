// The buttons of a family list's rows, named after their template and their row: "ApplyBtn_0" to "ApplyBtn_9".
// A script makes them itself; a layout gives only the template, from which the missing ones are made a row apart.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <functional>
#include <span>
#include <string>

class GameWnd;
class ListPager;
class RDWnd2DListBoxCL;

std::string RowButtonName(const std::string& templateName, int row);
/// The row that ends the button's name, or -1.
int RowOfButton(std::string_view name);
/// Binds every row's button to `onTap` and hides it, and hides the template. Without the template, the missing ones
/// are made at `fallback` with `fallbackImage`.
void MakeRowButtons(RDWnd2DBaseCL& window, const std::string& templateName, int rows,
                    std::function<void(const EventDataD&)> onTap, RDPoint fallback, uint32_t fallbackImage);

// The paged lists of the family, the applicants and the families, ask for and show a page alike.

/// Binds the pager to the window's "PrevBtn", "NextBtn" and "PageEdit"; `notice` shows while the list is empty.
void BindFamilyPager(GameWnd& window, ListPager& pager, std::function<void()> onTurn, std::string notice = {},
                     std::string noticeText = {});
/// Rows as far apart as the row buttons, whatever the list's font.
void AlignRowsWithButtons(RDWnd2DListBoxCL& list);
/// Empties the list and asks the family store for the page of that kind that the pager shows.
void AskFamilyPage(const GameWnd& window, std::string_view list, const ListPager& pager, uint32_t infoType);
/// Shows the total in "NumEdit" and the pager, and gives the list emptied for the page's rows (null without one).
RDWnd2DListBoxCL* StartFamilyPage(const GameWnd& window, std::string_view list, ListPager& pager, int total);

/// The row of the page that a row's button stands for, or null for a button of no row or a row without a name.
template <class Row, class Name>
const Row* RowOfPage(const RDWndBaseCL* button, std::span<const Row> rows, int capacity, Name Row::*name)
{
    const int row = button ? RowOfButton(button->GetIDM()) : -1;
    if (row < 0 || row >= capacity || row >= std::ssize(rows))
        return nullptr;
    return (rows[row].*name).empty() ? nullptr : &rows[row];
}
