// The player's bag: up to five pages of item cells, the money and the weight. It hands a used item to the item window
// in front, and locks the items that other windows hold.
#pragma once

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class RDItemCtrlCL;
struct SRoleProp;

/// The open cells of the package's pages. A data index counts the 200 package slots; a shown index counts only the
/// open ones, page after page. The trade window keeps a copy of the package by the same rules.
struct PackagePages {
    static constexpr int kPageCount = GUIDataManager::GetPageCount();

    /// The first page counts whole here.
    int total = kPackagePageSize;
    std::array<int, kPageCount> sizes{kPackagePageSize};

    /// From the role's bag sizes; opens and closes the package's records to match.
    void Read(const SRoleProp& role);
    /// -1 beyond the open slots.
    int ToDataIndex(int shownIndex) const;
    /// Null beyond the open slots.
    ItemGUIData* FindRecord(int shownIndex) const;
};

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
    int ConverUIIndexToDataIndex(int shownIndex) const { return m_pages.ToDataIndex(shownIndex); }
    ItemGUIData* FindRecord(int shownIndex) const { return m_pages.FindRecord(shownIndex); }

    /// Uses the item of the cell that the sender's window parameter names, or moves it into the window in front.
    void PackItem_OnRButtonUp(EventDataD& event);
    void Cell_OnLButtonUp(const RDItemCtrlCL& cell, const EventDataD& event);
    static void LockItem(uint64_t guid, bool lock);
    /// Marks the package's items that other windows hold, from scratch.
    static void LockHeldItems();
    /// The dots "PageImage%d" beside the paged view "PakageView" of `holder` follow the view's page.
    static void UpdatePageDots(const RDWndBaseCL& holder);

    static void RearrangePackage();
    static void ReadyToStall();

    void UpDatedataM() override;
    void CloseM() override;

private:
    static constexpr int kPageCount = PackagePages::kPageCount;

    void BindControls();
    void PrepareCells();
    void FillCells();
    void ShowMoneyAndWeight(const SRoleProp& role);
    void ToggleExtensionDialog();
    static void AskToStall();

    int m_curPage = -1;
    PackagePages m_pages;
    int m_cellCount;
    ItemGUIDataCL m_closedSlot;
};
