// Identification: a piece of equipment and an identification material give the equipment up to three identified
// attributes, which the window lists. Re-identifying an equipment that has two or more asks first.
#pragma once

#include "Classes/Windows/Item/RefineWnd.h"

class EquimentIdentify final : public RefineWnd {
public:
    static constexpr int kButtonTimer = 3;
    static constexpr int kAnimTimer = 2;
    static constexpr int kLines = 3;

    explicit EquimentIdentify(const std::string& name);

    void Item_MoveIn(ItemGUIData* item) override;
    int16_t MarkerOf(const DATA::Item& item) const override;
    /// Equipment that can be identified, and the identification material.
    bool TakesItem(const DATA::Item& item) const override;
    void UpdataProperty() override;
    void UpDatedataM() override;

    void OK_OnLButtonUp(EventDataD& event);
    void GoShop_OnLButtonUp(EventDataD& event);
    void Close_OnLButtonUp(EventDataD& event);
    /// Checks and sends; each refusal shows its notice.
    void ItemIdentifyReq();
    /// The identified attributes of the equipment that count: their type and value are set and the attribute exists.
    int GetIdentifyItemCount() const;
    void OnUpdataItem();
    void UpdateItemIdentifyProp();
    void EnableButton(bool enable);
    void OnTimer(int id);

    uint64_t GetPendingGUID() const { return m_nPendingGUID; }

private:
    void ClearSlot(int slot) override;

    uint64_t m_nPendingGUID = 0;
};
