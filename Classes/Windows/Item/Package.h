// The player's bag: up to five pages of item cells, the money and the weight. It hands a used item to the item window
// in front, and locks the items that other windows hold.
#pragma once

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class RDItemCtrlCL;
struct SRoleProp;

/// A data index counts the 200 package slots; a shown index counts only the open ones, page after page.
class Package : public GameWnd, public RolePropertyObsever {
public:
    explicit Package(const std::string& name);

    /// After the package's slots have changed.
    void UpdateDataTOGUI();
    void UpdataRoleProperty() override;

    /// Turns to the page if its button shows, and tells whether it does.
    int DoActivePage(int page);
    void OnActivePage(int page);
    int GetCurPage() const { return m_curPage; }

    RDItemCtrlCL* GetItemCtrl(int cell) const;
    /// -1 beyond the open slots.
    int ConverUIIndexToDataIndex(int shownIndex) const;
    /// Null beyond the open slots.
    ItemGUIData* FindRecord(int shownIndex) const;

    /// Uses the item of the cell that the sender's window parameter names, or moves it into the window in front.
    void PackItem_OnRButtonUp(EventDataD& event);
    static void LockItem(uint64_t guid, bool lock);

    static void RearrangePackage();
    static void ReadyToStall();

    void UpDatedataM() override;
    void CloseM() override;

private:
    static constexpr int kPageCount = GUIDataManager::GetPageCount();

    void BindControls();
    void PrepareCells();
    void FillCells();
    void ReadPageSizes(const SRoleProp& role);
    void ShowMoneyAndWeight(const SRoleProp& role);
    static void LockHeldItems();
    void UpdatePageDots();
    void ToggleExtensionDialog();
    static void AskToStall();

    int m_curPage = -1;
    int m_totalCells = kPackagePageSize;
    std::array<int, kPageCount> m_pageSizes{kPackagePageSize};
    int m_cellCount;
    ItemGUIDataCL m_closedSlot;
};
