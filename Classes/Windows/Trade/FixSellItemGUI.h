// Where a merchant buys an item from the player, or a smith repairs one: the player picks one item from a list, sees
// the price that the server quotes, and confirms. It takes the package's items as the item window of kind 3.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"

class FixSellItemGUI : public GameWnd, public RolePropertyObsever {
public:
    enum Mode : int { kSell = 0, kRepair = 1, kSpecialRepair = 2 };

    explicit FixSellItemGUI(const std::string& name);
    ~FixSellItemGUI() override;

    void SetType(int mode);
    int GetType() const { return m_mode; }
    /// The server's quote for the chosen item.
    void SetItemData(int price);
    /// Chooses the item; 0 when it may not be sold.
    int MoveItemIn(ItemGUIData* item);
    ItemGUIData* GetFixSellItem() { return &m_chosen; }
    /// Rebuilds the list of the items that the mode takes.
    void UpdateDataTOGUI();

    void UpDatedataM() override;
    /// The player's gold, which a sale or a repair changes.
    void UpdataRoleProperty() override;
    int OnActiveM(bool active) override;

    void OK_OnLButtonUp();
    void ConfirmSell();
    /// Sells the item to the merchant, at the price that the server quoted.
    static void SendSell(uint64_t guid);

private:
    void RestData();
    void ClearChosen();
    void HideRow(int row);
    /// False once the rows are full.
    bool ShowRow(int& row, ItemGUIData& slot, bool worn);
    void ChooseRow(EventDataD& event);
    bool IsChosenReal() const;
    std::string InList(const char* format, int row) const;

    int m_mode = kSell;
    std::string m_sellTitle;
    ItemGUIDataCL m_chosen;
};
