// The list's rows, selection and scrolling.
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include "Foundation/Drawing/IRDFont.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>

namespace {

constexpr char kScrollBarName[] = "scrollV";
/// The scroll position of top line 0.
constexpr int kFirstScrollPos = 1;
/// Scripts choose the number of columns; more could not be told apart on any screen.
constexpr int kMaxColumns = 256;

}  // namespace

RDWnd2DListBoxCL::RDWnd2DListBoxCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height,
                                   uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags)
{
    SetPosM(x, y);
    SetSizeM(width, height);
}

// Null for a row or column outside the list, which is how most of the setters and getters here
// ignore bad indexes. The pointer is into the row vectors, so do not keep it across adding,
// deleting or sorting rows.
const ListStrItemD* RDWnd2DListBoxCL::FindCell(int row, int column) const
{
    return HasRow(row) && HasColumn(column) ? &m_vRows[row].cells[column] : nullptr;
}

ListStrItemD* RDWnd2DListBoxCL::FindCell(int row, int column)
{
    return HasRow(row) && HasColumn(column) ? &m_vRows[row].cells[column] : nullptr;
}

void RDWnd2DListBoxCL::ListAddString(const std::string& text, RDColor color)
{
    // Cells fill from left to right: with three columns, the fourth call starts the second row.
    // The test for no rows is needed because DelString can remove a partly filled row and leaves
    // the cursor where it was.
    if (m_nColumnCursor == 0 || m_nColumnCursor >= GetColumnNum() || m_vRows.empty()) {
        // The new row gets all its cells at once, so those not yet filled can already be read and
        // set.
        m_vRows.emplace_back().cells.assign(m_vColumns.size(), {.color = color});
        m_nColumnCursor = 0;
    }
    ListStrItemD& cell = m_vRows.back().cells[m_nColumnCursor++];
    cell.text = text;
    cell.color = color;
    // Changes the list's height to suit the new row count, so it must come before makeScrollBar,
    // which compares that height with the rows.
    if (m_bBackFillFitsRows)
        SetBackFillImageID(m_nBackFillImage, true);
    makeScrollBar();
}

void RDWnd2DListBoxCL::SetString(int row, int column, const std::string& text)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->text = text;
}

std::string RDWnd2DListBoxCL::GetString(int row, int column) const
{
    const ListStrItemD* cell = FindCell(row, column);
    return cell ? cell->text : std::string();
}

void RDWnd2DListBoxCL::DelString(int row)
{
    if (!HasRow(row))
        return;
    m_vRows.erase(m_vRows.begin() + row);
    // Takes the smaller of the two, but not less than 0: a top line of 7 with a new maximum of 6
    // becomes 6, while 3 with a maximum of 9 stays 3.
    m_nTopLine = std::clamp(GetMaxTopLine(), 0, m_nTopLine);
    makeScrollBar();
}

void RDWnd2DListBoxCL::Clear()
{
    m_vRows.clear();
    m_nColumnCursor = 0;
    m_nTopLine = 0;
    // The selection is dropped without raising ListSelectChange.
    m_selection = m_mouseCell = {};
    makeScrollBar();
}

void RDWnd2DListBoxCL::SetTextColorByIdx(int row, RDColor color)
{
    for (int column = 0; column < GetColumnNum(); ++column)
        SetTextColorByIdx(row, column, color);
}

void RDWnd2DListBoxCL::SetTextColorByIdx(int row, int column, RDColor color)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->color = color;
}

RDColor RDWnd2DListBoxCL::GetTextColorByIdx(int row, int column) const
{
    const ListStrItemD* cell = FindCell(row, column);
    return cell ? cell->color : m_ListTextColor;
}

void RDWnd2DListBoxCL::SetTextKey(int row, int column, uint32_t key)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->key = key;
}

void RDWnd2DListBoxCL::SetTextID(int row, uint32_t id)
{
    for (int column = 0; column < GetColumnNum(); ++column)
        SetTextID(row, column, id);
}

void RDWnd2DListBoxCL::SetTextID(int row, int column, uint32_t id)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->id = id;
}

uint32_t RDWnd2DListBoxCL::GetTextID(int row, int column) const
{
    const ListStrItemD* cell = FindCell(row, column);
    // 0 also stands for a missing cell.
    return cell ? cell->id : 0;
}

int RDWnd2DListBoxCL::GetIdx(uint32_t id) const
{
    // Only the first column's id is compared, and the first match wins. Each row needs at least
    // one cell for front to be valid, one reason SetColumnNum does not go below 1.
    const auto found = std::ranges::find(m_vRows, id, [](const ListItemD& row) { return row.cells.front().id; });
    return found != m_vRows.end() ? static_cast<int>(found - m_vRows.begin()) : -1;
}

void RDWnd2DListBoxCL::SetImage(int row, int column, uint32_t image)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->image = image;
}

void RDWnd2DListBoxCL::SetBackImage(int row, uint32_t image)
{
    if (HasRow(row))
        m_vRows[row].backImage = image;
}

void RDWnd2DListBoxCL::SetMouseImage(int row, uint32_t image)
{
    if (HasRow(row))
        m_vRows[row].mouseImage = image;
}

void RDWnd2DListBoxCL::SetSelectImage(int row, uint32_t image)
{
    if (HasRow(row))
        m_vRows[row].selectImage = image;
}

// A window in the first cell of the first row also sets the general line height, through
// GetLineHeight.
void RDWnd2DListBoxCL::SetItemWnd(int row, int column, RDSmartPtr<RDWnd2DListBoxItemBaseCL> window)
{
    if (ListStrItemD* cell = FindCell(row, column))
        cell->window = std::move(window);
}

RDSmartPtr<RDWnd2DListBoxItemBaseCL> RDWnd2DListBoxCL::GetItemWnd(int row, int column) const
{
    const ListStrItemD* cell = FindCell(row, column);
    return cell ? cell->window : nullptr;
}

// Moves whole rows, ordered by the chosen field of one column. The sort is not stable, so rows
// with equal keys may change places.
template <class Key>
void RDWnd2DListBoxCL::Sort(bool descending, int column, Key ListStrItemD::*key)
{
    if (!HasColumn(column))
        return;
    const auto keyOf = [&](const ListItemD& row) -> const Key& { return row.cells[column].*key; };
    if (descending)
        std::ranges::sort(m_vRows, std::greater(), keyOf);
    else
        std::ranges::sort(m_vRows, std::less(), keyOf);
}

// Compares character by character, so in ascending order 10 comes before 9; use SortByKey for
// numbers.
void RDWnd2DListBoxCL::SortByText(bool descending, int column)
{
    Sort(descending, column, &ListStrItemD::text);
}

void RDWnd2DListBoxCL::SortByKey(bool descending, int column)
{
    Sort(descending, column, &ListStrItemD::key);
}

void RDWnd2DListBoxCL::SetColumnNum(int count)
{
    // An unchanged count keeps the positions and formats already set.
    if (count == GetColumnNum())
        return;
    count = std::clamp(count, 1, kMaxColumns);
    // Resets every column, so SetColumnPos and SetColumnFmt belong after this call.
    m_vColumns.assign(count, {});
    // Spreads the columns evenly: a line width of 300 and four columns give 0, 75, 150 and 225.
    for (int i = 0; i < count; ++i)
        m_vColumns[i].x = static_cast<int>(static_cast<float>(i) * GetLineWidth() / count);
    // Every row always has a cell in every column.
    for (ListItemD& row : m_vRows) {
        // Rows only grow. After a cut in the number of columns the extra cells stay, and show
        // their old contents if the number rises again.
        if (std::ssize(row.cells) < count)
            row.cells.resize(count, {.color = m_ListTextColor});
    }
}

void RDWnd2DListBoxCL::SetColumnPos(int column, int x)
{
    if (HasColumn(column))
        m_vColumns[column].x = x;
}

void RDWnd2DListBoxCL::SetColumnFmt(int column, uint32_t format)
{
    if (HasColumn(column))
        m_vColumns[column].format = format;
}

// The first row stands for the whole list: its window's height if it has one, else its mouse
// image's height plus 1, else the font's height plus m_nOffsetY. The result can be 0, so test it
// before dividing.
int RDWnd2DListBoxCL::GetLineHeight() const
{
    if (const ListStrItemD* cell = FindCell(0, 0)) {
        if (cell->window)
            return cell->window->GetHeight();
        if (const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), m_vRows.front().mouseImage))
            return size->height + 1;
    }
    const IRDFont* font = GetFontM();
    return (font ? font->FontHeight : 0) + m_nOffsetY;
}

int RDWnd2DListBoxCL::GetLineHeight(int row) const
{
    const ListStrItemD* cell = FindCell(row, 0);
    if (!cell)
        return 0;
    // Only a window in the row's first cell gives it a height of its own.
    return cell->window ? cell->window->GetHeight() : GetLineHeight();
}

int RDWnd2DListBoxCL::GetShowStrNum() const
{
    const int lineHeight = GetLineHeight();
    // Whole rows only: a height of 105 with lines of 20 shows 5.
    return lineHeight > 0 ? m_nHeight / lineHeight : 0;
}

int RDWnd2DListBoxCL::GetLineWidth() const
{
    return m_nWidth - m_nOffsetX - GetScrollBarWidth();
}

void RDWnd2DListBoxCL::SetBackFillImageID(uint32_t image, bool fitRows)
{
    m_nBackFillImage = image;
    m_bBackFillFitsRows = fitRows;
    const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), image);
    // The id and the flag are already stored, so with fitRows on, the next ListAddString tries
    // again.
    if (!size)
        return;
    const int lineHeight = GetLineHeight();
    const int lines = lineHeight > 0 ? size->height / lineHeight : 0;
    // Rounds the height to whole lines: an image 130 high with lines of 20 gives 6 lines, or 120,
    // and with fitRows and 4 rows it gives 80.
    SetSizeM(m_nWidth, (fitRows ? std::min(lines, GetStrNum()) : lines) * lineHeight);
    PlaceScrollBar();
}

ListCell RDWnd2DListBoxCL::GetCurSelStringPos(int x, int y) const
{
    ListCell cell;
    if (x < 0 || x > m_nWidth || y < 0 || y > m_nHeight)
        return cell;
    // Adds up the row heights from the top line down. The lower edge belongs to the upper row:
    // with rows of 20, y = 20 is the first row shown and 21 the second. Below the last row no row
    // is set.
    for (int row = m_nTopLine, bottom = 0; row < GetStrNum() && cell.row < 0; ++row) {
        bottom += GetLineHeight(row);
        if (y <= bottom)
            cell.row = row;
    }
    for (int column = 0; column < GetColumnNum() && cell.column < 0; ++column) {
        // A column reaches up to the start of the next, and the last has no right limit. Row and
        // column are found separately, so one can be set without the other.
        if (x >= m_vColumns[column].x && (!HasColumn(column + 1) || x < m_vColumns[column + 1].x))
            cell.column = column;
    }
    return cell;
}

void RDWnd2DListBoxCL::Select(ListCell cell)
{
    // Stored before the event, so a handler that reads the selection gets the new one.
    m_selection = cell;
    RaiseEventM(WndEvent::ListSelectChange, EventDataD(this, 0, cell.column, cell.row));
}

void RDWnd2DListBoxCL::SetCurSel(int row, int column)
{
    // A row on the first page scrolls to the top; a later one becomes the top line, as far as the
    // maximum allows. With 10 rows shown and a maximum of 20, row 5 gives 0, row 15 gives 15 and
    // row 28 gives 20.
    const int top = GetMaxTopLine() <= 0 || row < GetShowStrNum() ? 0 : std::min(GetMaxTopLine(), row);
    const bool scrolled = std::exchange(m_nTopLine, top) != top;
    if (RDWnd2DScrollBarVCL* bar = m_pScrollBar.Get())
        bar->SetCurPosNoEvent(top + kFirstScrollPos);
    // Comes after the scrolling, so choosing the selected cell again still brings it into view.
    if (m_selection == ListCell{column, row} && !m_bAlwaysSelectChange)
        return;
    // A row past the end becomes the last one: 40 in a list of 30 gives 29. An empty list gives
    // -1. It is stored ahead of ListTopChange, so that handler sees the new selection too.
    m_selection = {column, std::min(row, GetStrNum() - 1)};
    if (scrolled)
        RaiseEventM(WndEvent::ListTopChange);
    Select(m_selection);
}

int RDWnd2DListBoxCL::LButtonClickM(int, RDPoint point, int)
{
    m_mouseCell = GetCurSelStringPos(point.x, point.y);
    // A click below the last row yields no row, so it replaces the selection with an empty one and
    // raises the event as well.
    if (m_mouseCell != m_selection || m_bAlwaysSelectChange)
        Select(m_mouseCell);
    // The box is fetched first because the next call clears the manager's entry, and it still has
    // to be hidden.
    if (RDWnd2DBaseCL* box = RDGetUIManager()->GetDragDownBox()) {
        RDGetUIManager()->SetDragDownBox(nullptr, false);
        box->SetVisibleM(false);
    }
    return 0;
}

int RDWnd2DListBoxCL::RButtonClickM(int, RDPoint, int)
{
    // Uses the cell that RButtonDownM recorded and not the point of this event.
    if (m_mouseCell != m_selection)
        Select(m_mouseCell);
    RDGetUIManager()->SetDragDownBox(nullptr, false);
    return 0;
}

int RDWnd2DListBoxCL::RButtonDownM(int wparam, RDPoint point, int touchIndex)
{
    return RDWnd2DListBoxCL::MouseMoveM(wparam, point, touchIndex);
}

int RDWnd2DListBoxCL::MouseMoveM(int, RDPoint point, int)
{
    // A point outside the cells leaves the last cell in place; MouseOutM is what clears it.
    if (const ListCell cell = GetCurSelStringPos(point.x, point.y); FindCell(cell.row, cell.column))
        m_mouseCell = cell;
    return 0;
}

int RDWnd2DListBoxCL::MouseOutM(int, RDPoint)
{
    m_mouseCell = {};
    return 0;
}

int RDWnd2DListBoxCL::MouseWheelM(int delta, RDPoint, int)
{
    if (!m_pScrollBar && !m_bExternalScrollBar) {
        m_nTopLine = 0;
        return 0;
    }
    if (GetMaxTopLine() <= 0)
        return 0;
    // One line for each event, whatever the size of delta; a negative delta moves towards the
    // first row.
    const int top = std::clamp(m_nTopLine + (delta < 0 ? -1 : 1), 0, GetMaxTopLine());
    if (std::exchange(m_nTopLine, top) != top)
        RaiseEventM(WndEvent::ListTopChange);
    if (RDWnd2DScrollBarVCL* bar = m_pScrollBar.Get())
        bar->SetCurPos(m_nTopLine + kFirstScrollPos);
    return 0;
}

void RDWnd2DListBoxCL::makeScrollBar()
{
    // Multiplied in 64 bits, since many rows times the line height could overflow an int.
    if (m_nHeight >= int64_t{GetStrNum()} * GetLineHeight()) {
        SafeDelete(m_pScrollBar.Get());
        return;
    }
    // All three images are needed to make a bar; the back image is optional.
    if (!m_pScrollBar && m_nScrollUpImage != 0 && m_nScrollThumbImage != 0 && m_nScrollDownImage != 0) {
        auto* bar = new RDWnd2DScrollBarVCL(kScrollBarName, this, m_nScrollUpImage, m_nScrollDownImage,
                                            m_nScrollThumbImage, m_nScrollBackImage, 0, 0, m_nHeight, true);
        bar->AttachNode();
        // The callback holds a plain pointer to this list, so the bar must not outlive it.
        bar->SetOnScrollChange([this](EventDataD& event) { msgReceiver(event); });
        m_pScrollBar = WndHandle<RDWnd2DScrollBarVCL>(bar);
    }
    // Runs for an existing bar too, since its range depends on the row count.
    PlaceScrollBar();
}

int RDWnd2DListBoxCL::GetScrollBarWidth() const
{
    const RDWnd2DScrollBarVCL* bar = m_pScrollBar.Get();
    return bar ? bar->GetSizeM().width : 0;
}

void RDWnd2DListBoxCL::PlaceScrollBar()
{
    RDWnd2DScrollBarVCL* bar = m_pScrollBar.Get();
    if (!bar)
        return;
    bar->SetPosM(m_nWidth - GetScrollBarWidth(), 0);
    bar->SetHeight(m_nHeight);
    bar->SetRangeM(kFirstScrollPos, GetMaxTopLine() + kFirstScrollPos);
}

void RDWnd2DListBoxCL::msgReceiver(const EventDataD& event)
{
    if (GetMaxTopLine() > 0)
        m_nTopLine = static_cast<int>(std::clamp<intptr_t>(event.m_lParam - kFirstScrollPos, 0, GetMaxTopLine()));
}

// Keeps only the fact that there is an outside bar and no pointer to it, so its range has to be
// set again through this call after the rows change.
void RDWnd2DListBoxCL::makeExternalScrollBar(RDWnd2DScrollBarVCL* scrollBar)
{
    m_bExternalScrollBar = scrollBar != nullptr;
    if (!scrollBar)
        return;
    // When all rows fit, the range is the single position 1.
    scrollBar->SetRangeM(kFirstScrollPos, std::max(GetMaxTopLine(), 0) + kFirstScrollPos);
    scrollBar->SetCurPosNoEvent(m_nTopLine + kFirstScrollPos);
}

void RDWnd2DListBoxCL::SetScrollBarImage(uint32_t up, uint32_t thumb, uint32_t down, uint32_t back)
{
    m_nScrollUpImage = up;
    m_nScrollThumbImage = thumb;
    m_nScrollDownImage = down;
    m_nScrollBackImage = back;
    // Only an existing bar is updated here; otherwise the images wait for the next makeScrollBar.
    if (RDWnd2DScrollBarVCL* bar = m_pScrollBar.Get())
        bar->InitialDataM(up, down, thumb, back);
}

// All four pointers must be valid. The order is up, down, thumb, unlike SetScrollBarImage, which
// takes thumb before down.
void RDWnd2DListBoxCL::GetScrollBarImageData(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const
{
    *up = m_nScrollUpImage;
    *down = m_nScrollDownImage;
    *thumb = m_nScrollThumbImage;
    *back = m_nScrollBackImage;
}

// Adds only the control type to the window's description; rows, columns and scroll bar images are
// not added here.
UIWndPropertyPtr RDWnd2DListBoxCL::GetUIWndProperty()
{
    auto record = std::make_shared<UIWndProperty>();
    DescribeWindow(*record);
    record->UIType = ENUM_UITYPE::ListBox;
    return record;
}
