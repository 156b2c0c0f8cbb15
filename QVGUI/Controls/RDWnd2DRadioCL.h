#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DCheckCL;

/// A group of check boxes of which the tapped one stays checked. Raises RadioSelectChange with that item as sender.
class RDWnd2DRadioCL : public RDWnd2DBaseCL {
public:
    RDWnd2DRadioCL(std::string name, RDWndBaseCL* parent, int x, int y, uint32_t itemImageId, uint32_t flags = 0);

    /// For the items that are added from now on.
    void SetImageID(uint32_t imageId) override { m_nItemImageID = imageId; }
    RDWnd2DCheckCL* AddItem(const std::string& name, int x, int y, const std::string& title);
    void DeleteItem(std::string_view name);
    void DeleteAll();
    int GetItemNum() const { return static_cast<int>(GetItems().size()); }
    RDWnd2DCheckCL* GetItem(std::string_view name) const;

    /// These raise no event, and uncheck everything when nothing matches.
    void SetSelect(int index);
    void SetSelect(std::string_view name);
    /// -1 when nothing is checked.
    int GetCurSelect() const;

    void SetItemEnable(std::string_view name, bool enable);
    void SetItemText(std::string_view name, const std::string& title);
    void SetStyle(int index, int a, int b);

private:
    /// Those that have not been closed or deleted, in the order of adding.
    std::vector<RDWnd2DCheckCL*> GetItems() const;
    void selectChange(EventDataD& event);

    uint32_t m_nItemImageID;
    std::vector<WndHandle<RDWnd2DCheckCL>> m_vItems;
};
