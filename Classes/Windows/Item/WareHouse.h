// The warehouses that a keeper opens: the plain one of 40 cells with the stored gold, and the advanced one of 144 cells
// shown forty at a time. A package item tapped while one is in front goes into its first free open cell; a tapped cell
// sends its item back to the package. WareHouseMoney moves gold in or out.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"

class WareHouse : public GameWnd, public RolePropertyObsever, public ItemWindowBase {
public:
    static constexpr int kCells = 40;

    explicit WareHouse(const std::string& name);
    ~WareHouse() override;

    void UpdateDataTOGUI();
    void Item_OnRButtonUp(EventDataD& event);
    int NoUseSiteIndex() override;
    /// Asks the server to move the item into the first free open cell.
    int MoveItemIn(ItemGUIData* item) override;
    void UpdataRoleProperty() override;

    void UpDatedataM() override;
    int OnActiveM(bool active) override;

private:
    void OpenMoneyDialog(bool save);

    int m_openCells = 0;
};

class AdvWareHouse : public GameWnd, public ItemWindowBase {
public:
    static constexpr int kCells = 144;
    static constexpr int kCellsPerPage = 40;

    explicit AdvWareHouse(const std::string& name);
    ~AdvWareHouse() override;

    void UpdateDataTOGUI();
    void Item_OnRButtonUp(EventDataD& event);
    int NoUseSiteIndex() override;
    /// Asks the server to move the item into the first free open cell.
    int MoveItemIn(ItemGUIData* item) override;
    int GetShownPage() const { return m_page; }

    void UpDatedataM() override;
    int OnActiveM(bool active) override;

private:
    void MarkOpenCells();
    void ShowAllCells();

    int m_page = 0;
    int m_openCells = 0;
    ItemGUIDataCL m_empty;
};

/// Deposits gold into the warehouse, or takes it out.
class WareHouseMoney : public GameWnd {
public:
    static constexpr char kName[] = "WareHouseMoney";

    WareHouseMoney(const std::string& name, RDWndBaseCL* parent);

    void SetIsSave(bool save);
    uint64_t GetMaxGold() const;
    void UpdateGUI();

    void Edit_OnStringChange();
    void Max_OnLButtonUp();
    void Ok_OnLButtonUp();

private:
    /// The caret and the keyboard both, so that digits reach the field without a tap.
    void FocusAmount() const;

    bool m_save = true;
};
