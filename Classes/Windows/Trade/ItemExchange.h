// The window of a trade with a player nearby: ten slots and the gold of each side, each side's lock, the confirm
// button, and a copy of the package whose tapped items are offered; a tapped own slot takes its item back, and the
// money panel offers gold. It only asks: the server runs the trade, and CTradeP2PDataMgr hands its notices on to this
// window.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/Package.h"
#include "QVGUI/Core/WndHandle.h"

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

    // The copy of the package. With the package's forty cells a page it shows the current page; with any other
    // number of cells, all pages lie side by side in its paged view.

    /// After the package's slots have changed.
    void UpdateDataTOGUI();
    /// Reads the bag sizes again.
    void UpdataRoleProperty();
    void OnActivePage(int page);
    /// Null when the layout lacks it.
    RDItemCtrlCL* GetPackageCell(int cell) const;

    int NoUseSiteIndex() override;
    /// Refused with a prompt while the own side is locked.
    int MoveItemIn(ItemGUIData* item) override;
    std::vector<uint64_t> GetHeldItems() const override;

    void UpDatedataM() override;
    int OnActiveM(bool active) override;
    /// Closes the money panel when it is shown; else asks before it cancels the trade, as a tap beside the window does.
    void CloseByEscapeM() override;

private:
    void PreparePackageCells();
    void FillPackageCells();
    void PutIn(EventDataD& event);
    void TakeBack(EventDataD& event);
    void OfferGold();
    void ToggleLock();
    void ConfirmTrade();
    /// The event's point, given in its sender's coordinates, lies on the window's frame.
    bool IsOnFrame(const EventDataD& event) const;
    void AskToCancel();
    void AddTradeTempItem(const Proto::ITEM_INFO& info);
    void DelTradeTempItem(uint64_t guid);

    uint64_t m_partner = 0;
    bool m_selfLocked = false;
    bool m_lockAsked = false;  // a lock or an unlock is on its way, and the lock button waits for its answer
    std::vector<uint64_t> m_tempItems;

    int m_curPage = -1;
    PackagePages m_pages;
    int m_cellCount;
    ItemGUIDataCL m_closedSlot;
    WndHandle<> m_cancelQuestion;
};
