// Another player's stall: its name and owner, up to twenty-five items with their prices and counts, and buying a number
// of one of them. The player can also follow the stall or talk to its owner. The stall-query notice opens and fills it.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/StallRecords.h"

#include <array>
#include <memory>

class VisitStallNew : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kSlots = static_cast<int>(Proto::kStallGoods);

    explicit VisitStallNew(const std::string& name);
    ~VisitStallNew() override;

    /// GBK.
    void SetStallName(const std::string& name);
    void SetMasterGUID(uint64_t owner);
    uint64_t GetStallGUID() const { return m_nMasterGUID; }
    /// The stall ended or its owner left: says so in a box, which takes the tap meant for this window, and closes.
    void CloseAsGone();
    /// `count` is bounded by the caller's arrays and by the 25 rows.
    void SetItemInfo(int count, const uint64_t* prices, const uint8_t* types, const Proto::ITEM_INFO* items);
    /// After a purchase the store holds the new counts.
    void OnItemAttrChange();

    void SelectItem(int index);
    int GetSelectedItem() const { return m_nSelected; }
    int GetAmount() const { return m_nAmount; }
    void Buy_OnLButtonUp();
    /// The confirmation's answer; `quantity` is what the box was opened for.
    void BuyItemOKCancel(bool ok, int quantity);
    void AddCount_OnLButtonUp();
    void SubCount_OnLButtonUp();
    void TakeCare_OnLButtonUp();
    void PrivateChat_OnLButtonUp();

    void UpdataRoleProperty() override;
    void UpDatedataM() override;
    void CloseM() override;

private:
    std::string InList(const char* format, int index) const;
    void ClearItem();
    void ShowRowPrice(int index);
    /// In the tip panel, of the selected item.
    void ShowTip();
    void ShowPrices();
    void ShowTakeCare();
    void AmountEdit_OnChange();
    void Item_OnLButtonUp(EventDataD& event);

    uint64_t m_nMasterGUID = 0;
    std::string m_strMasterName;
    int m_nCount = 0;
    int m_nSelected = -1;
    int m_nAmount = 1;
    std::array<ItemGUIDataCL, kSlots> m_Slots;
    // Records are large: they live on the heap.
    std::unique_ptr<std::array<Proto::ITEM_INFO, kSlots>> m_Items =
        std::make_unique<std::array<Proto::ITEM_INFO, kSlots>>();
    std::array<uint64_t, kSlots> m_Prices{};
    std::array<uint8_t, kSlots> m_PriceTypes{};
};
