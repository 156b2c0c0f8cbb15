// The player's own stall: its name, twenty-five slots of priced items, and the buttons that start, update and end it,
// take an item off, pick items from the package and open the sale log. It takes the package's items as the item window
// of kind 4. The server drives the set-up: its stall-ready notice opens this window, its stall notice opens the stall.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Foundation/Text/Format.h"
#include "Network/Protocol/Records/StallRecords.h"

class CPlayerSelf;
class ItemGUIData;

/// Text 437 or 438, UTF-8.
std::string StallCurrencyName(int priceType);
/// A stall's price label, UTF-8: "%s %llu" of the currency's name and the amount, a number or its digits. The content
/// words the format, so that its language may put the amount first ("60 gold") while the name serves in sentences too.
std::string StallPriceLabel(int priceType, const FormatArg& amount);

/// What the price dialog reports.
struct StallPriceChoice {
    uint64_t price = 0;
    int32_t priceType = Proto::StallPriceType::kGold;
};

class GameStall : public GameWnd, public ItemWindowBase {
public:
    static constexpr int kSlots = static_cast<int>(Proto::kStallGoods);
    /// Bytes of the name that the request carries.
    static constexpr size_t kMaxNameBytes = 30;

    explicit GameStall(const std::string& name);
    ~GameStall() override;

    // The package's route.
    int NoUseSiteIndex() override;
    int MoveItemIn(ItemGUIData* item) override;
    std::vector<uint64_t> GetHeldItems() const override;

    /// Places an item onto an empty slot, or selects the slot when the item is empty.
    void MoveItemOn(int slot, ItemGUIData* item);
    /// Drops the slots whose items sold out or left the package.
    void ClearSoldOutItem();
    /// The item left the package.
    void RemoveStallItem(uint64_t guid);
    void OnPriceOK(const StallPriceChoice& choice);
    void OnPriceCancle();

    void StartStall_OnLButtonUp();
    void EndStall_OnLButtonUp();
    /// Tells the server that the player's stall ends, or that its set-up is given up.
    static void SendClose(CPlayerSelf& player);
    void CutDown_OnLButtonUp();
    void UploadItem_OnLButtonUp();
    void Log_OnLButtonUp();

    void UpDatedataM() override;
    int OnActiveM(bool active) override;

private:
    std::string SlotPath(int slot) const;
    void BindSlot(int slot);
    void TakeOff(int slot);
    void Cell_OnLButtonUp(EventDataD& event);
    void Cell_OnRButtonUp(EventDataD& event);
    void ShowSelectedPrice();

    int m_nSelected = -1;
    bool m_bStalling = false;
    uint32_t m_nSelectImage = 0;
};
