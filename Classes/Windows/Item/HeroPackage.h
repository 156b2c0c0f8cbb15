// The hero's bag: 40 item cells on one page. While it is open, the player's package hands items to it; a tap moves
// an item back to the player, the hero uses an item, and the server sorts the bag.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"

class RDItemCtrlCL;

class HeroPackage final : public GameWnd, public RolePropertyObsever, public ItemWindowBase {
public:
    static constexpr int kCellCount = 40;

    explicit HeroPackage(const std::string& name);

    /// After the hero's package has changed; closes the window once the hero has gone.
    void UpdateDataTOGUI();
    /// Only page 0 exists.
    void OnActivePage(int page);

    void PackItem_OnLButtonUp(EventDataD& event);
    /// Uses the cell's item, marks it for enhancement, or moves it to the player in that mode; the item tip's use
    /// button comes here too.
    void PackItem_OnRButtonUp(EventDataD& event);
    static void SettlePackage_OnLButtonUp();
    // A click on a cell, by the pointer's mode. Bound to no cell: the cells' taps and the item tip serve the player.

    /// For a sender named after one of the cells.
    void DBL_DOLBtn(EventDataD event);
    /// Between the pointer and the cell: links the item into the open chat, picks it up, or drops what the pointer
    /// carries there.
    static void DORBtnNormalStatus(int index, const RDItemCtrlCL* cell);
    /// Asks how many to take off the cell's stack, or says that it cannot be split.
    static void DORBtnSplitStatus(int index, const RDItemCtrlCL* cell);
    /// The hero uses the item chosen for enhancement on the item of that cell, when the two differ.
    static void DORBtnEnhanceStatus(int index, const RDItemCtrlCL* cell);
    RDItemCtrlCL* GetItemCtrl(int cell) const;

    int NoUseSiteIndex() override;
    /// Asks the server to hand the item to the hero, into the first free cell.
    int MoveItemIn(ItemGUIData* item) override;
    static void LockItem(uint64_t itemId, bool lock);
    /// Marks in use what other windows hold, from scratch; the open bag does it on each frame, the store otherwise.
    static void LockHeldItems();
    void UpdataRoleProperty() override {}
    /// Opens the cells that the hero's first three package pages allow.
    void UpdataHeroProperty() override;
    void UpDatedataM() override;
    void CloseM() override;

private:
    void ShowCells();

    int m_curPage = -1;
};
