// Moves the refine of one equipment onto another of the same kind, for gold and a transfer stone whose grade suits
// the source's level. A destination that is refined already loses its refine, so the window asks first. The item
// store's refresh shows the result.
#pragma once

#include "Classes/Windows/Item/RefineWnd.h"

#include <array>

class EnhanceTransfer final : public RefineWnd {
public:
    static constexpr int kSource = 0;
    static constexpr int kStone = 1;
    static constexpr int kDestination = 2;

    /// The transfer stones by grade, as their item names; each window refills it from the texts.
    static std::array<std::string, kTopGrade + 1>& MatName();
    /// The grade of a stone name, or -1.
    static int GetEnhanceTransferMatIdxByName(const std::string& name);

    explicit EnhanceTransfer(const std::string& name);

    /// The package gives the item's type as its position.
    void Item_MoveIn(ItemGUIData* item) override;
    void UpdataProperty() override;

    void Transfer_OnLButtonUp(EventDataD& event);
    void ClearDstEnhanceOKCancel(EventDataD& event);
    void GoShop_OnLButtonUp(EventDataD& event);
    void Close_OnLButtonUp(EventDataD& event);
};
