#pragma once

#include "QVGUI/Controls/RDWnd2DListBoxItemBaseCL.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DScrollBarVCL;

struct ListStrItemD {
    std::string text;           // GBK
    uint32_t key = 0xFFFFFFFF;  // for SortByKey
    RDColor color;
    uint32_t id = 0;
    uint32_t image = 0;
    RDSmartPtr<RDWnd2DListBoxItemBaseCL> window;
};

struct ListItemD {
    std::vector<ListStrItemD> cells;
    uint32_t backImage = 0;
    uint32_t mouseImage = 0;
    uint32_t selectImage = 0;
};

/// The place of a cell; -1 stands for none.
struct ListCell {
    int column = -1;
    int row = -1;

    bool operator==(const ListCell&) const = default;
};

/// Rows of text cells, one of them selected, with a scroll bar while the rows overflow.
/// Setters ignore a row or column that does not exist, and getters answer with a neutral value.
class RDWnd2DListBoxCL : public RDWnd2DBaseCL {
public:
    /// A column with either of these format bits shows "1" as a tick and "0" as an empty box.
    static constexpr uint32_t kCheckColumn = 0xA0000000;

    RDWnd2DListBoxCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height, uint32_t flags = 0);

    // Rows and cells.

    /// Successive calls fill a row from left to right, and then start the next.
    virtual void ListAddString(const std::string& text) { ListAddString(text, m_ListTextColor); }
    virtual void ListAddString(const std::string& text, RDColor color);
    virtual void SetString(int row, int column, const std::string& text);
    virtual std::string GetString(int row, int column = 0) const;
    /// The selection keeps its index.
    virtual void DelString(int row);
    virtual void Clear();
    virtual int GetStrNum() const { return static_cast<int>(m_vRows.size()); }

    void SetTextColorByIdx(int row, RDColor color);
    void SetTextColorByIdx(int row, int column, RDColor color);
    RDColor GetTextColorByIdx(int row, int column) const;
    void SetTextKey(int row, int column, uint32_t key);
    void SetTextID(int row, uint32_t id);
    void SetTextID(int row, int column, uint32_t id);
    uint32_t GetTextID(int row, int column = 0) const;
    /// The first row with that id in its first column, or -1.
    int GetIdx(uint32_t id) const;
    void SetImage(int row, int column, uint32_t image);
    void SetBackImage(int row, uint32_t image);
    void SetMouseImage(int row, uint32_t image);
    void SetSelectImage(int row, uint32_t image);
    void SetItemWnd(int row, int column, RDSmartPtr<RDWnd2DListBoxItemBaseCL> window);
    RDSmartPtr<RDWnd2DListBoxItemBaseCL> GetItemWnd(int row, int column) const;

    /// The selection keeps its index.
    void SortByText(bool descending, int column);
    void SortByKey(bool descending, int column);

    // Columns.

    /// A new count spreads the columns evenly and clears their formats.
    void SetColumnNum(int count);
    int GetColumnNum() const { return static_cast<int>(m_vColumns.size()); }
    void SetColumnPos(int column, int x);
    void SetColumnFmt(int column, uint32_t format);
    uint32_t GetColumnFmt(int column) const { return HasColumn(column) ? m_vColumns[column].format : 0; }

    // Selection and scrolling.

    /// Scrolls to the row, and raises ListSelectChange when the selection changes.
    virtual void SetCurSel(int row, int column);
    virtual ListCell GetCurSel() const { return m_selection; }
    /// The cell at a client point.
    virtual ListCell GetCurSelStringPos(int x, int y) const;
    /// Whether choosing the selected cell again raises the event too.
    void SetAlwaysSelectChange(bool always) { m_bAlwaysSelectChange = always; }
    virtual int GetTopIdx() const { return m_nTopLine; }
    /// How many lines fit.
    virtual int GetShowStrNum() const;

    /// Makes, adjusts or removes the list's own scroll bar.
    virtual void makeScrollBar();
    void msgReceiver(const EventDataD& event);
    /// Adjusts a bar of the owner's, who binds its ScrollChange to msgExternalScroll. Null detaches it.
    void makeExternalScrollBar(RDWnd2DScrollBarVCL* scrollBar);
    void msgExternalScroll(const EventDataD& event) { msgReceiver(event); }
    /// Mind the two orders. The bar shows its buttons only with a back image.
    void SetScrollBarImage(uint32_t up, uint32_t thumb, uint32_t down, uint32_t back);
    void GetScrollBarImageData(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const;

    // The look.

    virtual int GetLineHeight() const;
    virtual int GetLineHeight(int row) const;
    virtual int GetLineWidth() const;
    virtual void SetOffsetX(int offset) { m_nOffsetX = offset; }
    virtual void SetOffsetY(int offset) { m_nOffsetY = offset; }
    virtual int GetOffsetY() const { return m_nOffsetY; }
    /// Cuts the list's height to the whole lines that the image holds, and with `fitRows` to the rows there are.
    void SetBackFillImageID(uint32_t image, bool fitRows);
    uint32_t GetBackFillImageID() const { return m_nBackFillImage; }
    /// Only while this is off do the selected cell and that under the pointer get their back colours.
    void SetFillAllLineBack(bool fill) { m_bFillAllLineBack = fill; }
    /// Of the rows added from now on.
    void SetTextColor(RDColor color) { m_ListTextColor = color; }
    /// Fills the whole list under its rows; the clear default lets what lies beneath show.
    void SetBackColor(RDColor color) { m_BackColor = color; }
    RDColor GetBackColor() const { return m_BackColor; }
    void SetSelBackColor(RDColor color) { m_SelBackColor = color; }
    RDColor GetSelBackColor() const { return m_SelBackColor; }
    void SetMouseOnBackColor(RDColor color) { m_MouseOnBackColor = color; }
    RDColor GetMouseOnBackColor() const { return m_MouseOnBackColor; }
    // These three are only kept.
    void SetFrameColor(RDColor color) { m_FrameColor = color; }
    void SetSelTextColor(RDColor color) { m_SelTextColor = color; }
    void SetMouseOnTextColor(RDColor color) { m_MouseOnTextColor = color; }

    bool DrawM(ICanvas* canvas) override;
    virtual void DrawLineM(ICanvas* canvas, int row, const RDRect& line);
    int LButtonClickM(int wparam, RDPoint point, int touchIndex) override;
    int RButtonClickM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    /// The pointer comes to the pressed cell: with no hover between presses, the click needs it there.
    int RButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int MouseWheelM(int delta, RDPoint point, int touchIndex) override;
    int MouseOutM(int wparam, RDPoint point) override;
    UIWndPropertyPtr GetUIWndProperty() override;

private:
    struct Column {
        int x = 0;
        uint32_t format = 0;
    };

    bool HasRow(int row) const { return row >= 0 && row < std::ssize(m_vRows); }
    bool HasColumn(int column) const { return column >= 0 && column < GetColumnNum(); }
    ListStrItemD* FindCell(int row, int column);
    const ListStrItemD* FindCell(int row, int column) const;
    template <class Key>
    void Sort(bool descending, int column, Key ListStrItemD::*key);

    void Select(ListCell cell);
    int GetMaxTopLine() const { return GetStrNum() - GetShowStrNum(); }
    int GetScrollBarWidth() const;
    void PlaceScrollBar();

    int GetFirstTag(ListCell cell) const;
    void DrawCell(ICanvas* canvas, ListCell place, const RDRect& box, const RDRect& line);

    std::vector<ListItemD> m_vRows;
    std::vector<Column> m_vColumns{Column()};
    int m_nColumnCursor = 0;  // the column that ListAddString fills next
    int m_nTopLine = 0;
    ListCell m_selection;
    ListCell m_mouseCell;
    bool m_bAlwaysSelectChange = false;

    WndHandle<RDWnd2DScrollBarVCL> m_pScrollBar;
    bool m_bExternalScrollBar = false;
    uint32_t m_nScrollUpImage = 1900100104;
    uint32_t m_nScrollThumbImage = 1900100100;
    uint32_t m_nScrollDownImage = 1900100108;
    uint32_t m_nScrollBackImage = 0;

    int m_nOffsetX = 5;
    int m_nOffsetY = 6;
    uint32_t m_nBackFillImage = 0;
    bool m_bBackFillFitsRows = false;
    bool m_bFillAllLineBack = true;
    RDColor m_ListTextColor = kOpaqueWhite;
    RDColor m_BackColor = 0x00000000;
    RDColor m_SelBackColor = 0x640000FF;
    RDColor m_MouseOnBackColor = 0x64C8C800;
    RDColor m_FrameColor = 0xFF8080FF;
    RDColor m_SelTextColor = kOpaqueWhite;
    RDColor m_MouseOnTextColor = 0xFFFFFF64;
};
