#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DPupupMenuBtnCL;

/// A context menu: a column of items, each of which may open a sub-menu when it is touched. Choosing an item raises
/// MenuItemClick with its id on the root menu. The UI manager draws the one open menu, and closes it.
class RDWnd2DPopupMenuCL : public RDWnd2DBaseCL {
public:
    struct ItemD {
        int id = 0;
        uint32_t icon = 0;
        WndHandle<RDWnd2DPupupMenuBtnCL> button;  // holds the text
        WndHandle<RDWnd2DPopupMenuCL> subMenu;
    };

    /// Starts hidden. A menu without a parent belongs to its maker, who hangs its node anywhere on the screen.
    RDWnd2DPopupMenuCL(std::string name, RDWndBaseCL* parent);

    /// The text is UTF-8. The item joins the sub-menu of the item `parentId`, if there is one.
    void AddItem(int id, const std::string& text, uint32_t icon, int parentId, uint32_t itemImage);
    /// Every item with that id, in the sub-menus too.
    void DelItem(int id);
    /// Depth first; valid until the next change of the items.
    ItemD* GetItem(int id);
    /// The rows close up at the next Tidy.
    void SetItemVisiable(int id, bool visible);
    void DestroyMenu();
    void ClearMenu() { DestroyMenu(); }

    /// With `track` it opens at the pointer.
    void ShowPopupMenu(bool track);
    /// Shows the root menu and the open sub-menus, and hides the rest.
    void FlushMenu();
    void HideAllMenu();
    void ShowAllMenu();
    /// Whether an item here or below has its sub-menu open.
    bool IsMouseOn();
    /// Stacks the visible items and sizes the menu around them.
    void Tidy();

    void OnClick(const EventDataD& event);
    void SentClickToParent(int id);

    // With a top image the menu is as wide as that, and each item as high as the middle image.
    void SetImgTop(uint32_t image) { m_nTopImage = image; }
    void SetImgBottom(uint32_t image) { m_nBottomImage = image; }
    /// For the items added from now on.
    void SetImgMid(uint32_t image) { m_nMidImage = image; }
    /// The row height of a menu without a top image.
    void SetOffsetY(int height) { m_nRowHeight = height; }

    void RenderM(ICanvas*) override {}
    void RenderMenu(ICanvas* canvas) override;
    void DrawPostM(ICanvas* canvas) override;
    int OnVisibleM(bool visible) override;
    bool PtInWindowM(int x, int y) override { return m_bVisible && RDWnd2DBaseCL::PtInWindowM(x, y); }
    int PostMessageToChildM(const WndMsg& msg) override;

private:
    struct FoundItem {
        RDWnd2DPopupMenuCL* menu = nullptr;
        ItemD* item = nullptr;
    };

    FoundItem FindItem(int id);
    std::vector<RDWnd2DPopupMenuCL*> GetSubMenus() const;
    RDWnd2DPopupMenuCL* GetRootMenu();
    RDWnd2DPopupMenuCL* MakeSubMenu(ItemD& item);
    void AddButton(int id, const std::string& text, uint32_t icon, uint32_t itemImage);
    void OpenSubMenuOf(const RDWndBaseCL* button);
    bool HasIcons() const;
    RDSize MeasureTextRow() const;

    std::vector<ItemD> m_vItems;
    RDWnd2DPopupMenuCL* m_pParentMenu = nullptr;  // also the parent window
    uint32_t m_nTopImage = 0;
    uint32_t m_nBottomImage = 0;
    uint32_t m_nMidImage = 0;
    int m_nRowHeight = 20;
};
