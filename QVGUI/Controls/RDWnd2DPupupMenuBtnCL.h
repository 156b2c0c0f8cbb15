#pragma once

#include "QVGUI/Controls/RDWnd2DButtonCL.h"

/// One item of a popup menu: a plain fill or its item image, with a text and perhaps an icon and a sub-menu mark.
class RDWnd2DPupupMenuBtnCL : public RDWnd2DButtonCL {
public:
    enum AlignStyle : uint8_t { kTextAtOffset, kTextCentered };

    /// The text is centred unless there is an icon.
    RDWnd2DPupupMenuBtnCL(std::string name, RDWndBaseCL* parent, uint32_t icon, int x, int y, int width, int height,
                          uint32_t flags);

    void SetMenuID(int id) { m_nMenuID = id; }
    int GetMenuID() const { return m_nMenuID; }
    void SetOffsetX(int offset) { m_nItemTextX = offset; }
    void SetAlignStyle(uint8_t style) { m_nAlignStyle = style; }
    void SetHaveChild(bool haveChild) { m_bHaveChild = haveChild; }
    /// Marks the item whose sub-menu is open.
    void SetMouseOn(bool on) { m_bMouseOn = on; }
    bool IsMouseOn() const { return m_bMouseOn; }

    /// The first of four state images, whose size the button takes; ignored when there is no such image.
    void SetItemImg(uint32_t image);
    uint32_t GetItemImg() const { return m_nItemImage; }
    /// The menu's frame behind this item.
    void SetItemMid(uint32_t image) { m_nMidImage = image; }
    uint32_t GetItemMid() const { return m_nMidImage; }
    void SetItemVisiable(bool visible);
    bool GetItemVisiableFlag() const { return m_bItemVisible; }

    bool DrawM(ICanvas* canvas) override;
    bool PtInWindowM(int x, int y) override { return RDWnd2DBaseCL::PtInWindowM(x, y); }

private:
    void DrawPlain(ICanvas* canvas);
    void DrawSkinned(ICanvas* canvas);
    void DrawImage(ICanvas* canvas, uint32_t image, int x, int tag, int zOrder);
    void DrawTexts(ICanvas* canvas, RDColor textColor, RDColor markColor, int markInset);

    uint32_t m_nIcon;
    int m_nItemTextX = 0;
    int m_nMenuID = 0;
    bool m_bMouseOn = false;
    bool m_bHaveChild = false;
    uint32_t m_nItemImage = 0;
    uint32_t m_nMidImage = 0;
    uint8_t m_nAlignStyle;
    bool m_bItemVisible = true;
};
