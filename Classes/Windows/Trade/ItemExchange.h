// The window of a trade with a player nearby: ten slots and the gold of each side, each side's lock, and the confirm
// button. It stands left of the package, whose tapped items go into the first free own slot; a tapped own slot takes
// its item back. It only asks: the server runs the trade, and CTradeP2PDataMgr hands its notices on to this window.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"

#include <cstdint>
#include <vector>

namespace Proto {
struct ITEM_INFO;
struct TradeP2PArrangeNtf;
}  // namespace Proto

class ItemExchange : public GameWnd, public ItemWindowBase {
public:
    static constexpr int kSlots = 10;

    explicit ItemExchange(const std::string& name);
    ~ItemExchange() override;

    void SetTarPlayerInfo(uint64_t partner, const std::string& gbkName);
    uint64_t GetTarPlayerID() const { return m_partner; }
    bool IsSelfLocked() const { return m_selfLocked; }

    void ItemExchangeArrange(const Proto::TradeP2PArrangeNtf& notice);
    void SetPlayerGold(uint64_t role, int64_t amount);
    void Lock(uint64_t role, bool locked);
    void CanConfirm(bool enabled);
    /// The flag of the notice is not read.
    void Confirm(uint64_t role, bool flag);

    int NoUseSiteIndex() override;
    /// Refused with a prompt while the own side is locked.
    int MoveItemIn(ItemGUIData* item) override;
    std::vector<uint64_t> GetHeldItems() const override;

    void UpDatedataM() override;
    int OnActiveM(bool active) override;

private:
    void TakeBack(EventDataD& event);
    void OfferGold();
    void ToggleLock();
    void ConfirmTrade();
    void AddTradeTempItem(const Proto::ITEM_INFO& info);
    void DelTradeTempItem(uint64_t guid);

    uint64_t m_partner = 0;
    bool m_selfLocked = false;
    std::vector<uint64_t> m_tempItems;
};
