#pragma once

#include "QVGUI/Controls/RDWnd2DTreeCtrlItem.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// A foldable outline. A tap selects a line and folds or unfolds it, which raises TreeClick.
/// Lines are counted while drawing; TreeTopChange tells of a new total.
class RDWnd2DTreeCtrlCL : public RDWnd2DBaseCL {
public:
    using ItemList = std::vector<std::unique_ptr<RDWnd2DTreeCtrlItem>>;

    RDWnd2DTreeCtrlCL(std::string name, int x, int y, int width, int height, RDWndBaseCL* parent);

    /// Null once the root itself has been deleted.
    RDWnd2DTreeCtrlItem* GetRoot() const { return m_pRoot.get(); }
    void SetRoot(std::unique_ptr<RDWnd2DTreeCtrlItem> root) { m_pRoot = std::move(root); }
    /// Hiding also empties the root's title and unfolds it for good.
    void SetRootIsVisible(bool visible);
    RDWnd2DTreeCtrlItem* FindItem(std::string_view id) const { return m_pRoot ? m_pRoot->FindItem(id) : nullptr; }
    bool FoldItem(std::string_view id, int status) { return m_pRoot && m_pRoot->FoldItem(id, status); }
    void DelItem(std::string_view id);
    /// Empty when none is selected.
    std::string GetCurSelectItemID() const;

    /// Replaces the tree by a file of "[id]" sections with the keys type, parent, title and content.
    /// False, with a bare root, when the file cannot be read.
    bool ReadFromFile(const std::string& path);
    bool ReadItemLst(const std::string& path, ItemList& items) const;
    static void AddItemData(RDWnd2DTreeCtrlItem& item, std::string_view line);

    /// Ignores a height below 1.
    void SetLineHeight(int height);
    int GetLineHeight() const { return m_nLineHeight; }
    /// How many lines fit.
    int GetLineNum() const { return m_nHeight / m_nLineHeight; }
    int GetMaxLineNum() const { return GetLineNum(); }
    /// As of the last drawing.
    int GetTotalLineNum() const { return m_nTotalLines; }
    /// The width of one level of indentation.
    int GetWidth() const;

    /// Scrolls no further than to the last full page.
    void SetCurTopPos(int position, bool notify);
    /// The index counts a hidden root's line; the answer of GetTopLineIdx does not.
    void SetTopLineIdx(int index);
    int GetTopLineIdx() const { return m_nTopPos - GetFirstLine(); }

    void DrawItem(ICanvas* canvas);
    bool DrawM(ICanvas* canvas) override;
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int, RDPoint, int) override { return 1; }
    int MouseWheelM(int, RDPoint, int) override { return 1; }

private:
    int GetFirstLine() const { return m_bRootVisible ? 0 : 1; }
    void MakeRoot();
    void LinkItems(ItemList items);

    std::unique_ptr<RDWnd2DTreeCtrlItem> m_pRoot;
    int m_nLineHeight = 65;
    RDPoint m_ptPress;
    int m_nTopPos = 0;  // the first line in view, counted with the root's
    int m_nTotalLines = 0;
    bool m_bRootVisible = true;
};
