// Posts a buy order on the market: an item chosen by name among those that may be bought, a count and a price of one,
// in gold or ingots. Typing part of a name lists the names that hold it.
#pragma once

#include "Classes/Windows/Trade/ImageSizedDialog.h"

#include <map>

class RDWnd2DComboBoxCL;
class RDWnd2DListBoxCL;

class DelegateBuy : public ImageSizedDialog {
public:
    explicit DelegateBuy(const std::string& name);

    void FillCombListItemName();
    void ConfirmDelegate();
    void GUI_BTN_OK_OnLButtonUp();
    void GOLD_OnLBtnUp() { ChooseIngots(false); }
    void YB_OnLBtnUp() { ChooseIngots(true); }
    void OnDelegateChange();
    void ItemNameEdit_OnStrChange();
    void ItemNameEdit_OnActive(EventDataD& event);
    void ItemList_OnSelectChange();
    void ItemCombo_OnSelectChange();

    RDWnd2DListBoxCL* GetSuggestList() const { return m_pSuggestList; }
    RDWnd2DComboBoxCL* GetItemCombo() const { return m_pItemCombo; }

private:
    void BindButtons();
    /// The combo's edit takes typing.
    void PrepareItemCombo();
    /// The list of the names that hold the typed text, hidden under the combo's edit.
    void CreateSuggestList();
    void BindItemName();
    /// The unit, price, count and total fields.
    void PrepareOrderFields();
    void ChooseIngots(bool ingots);
    /// The combo row whose name is the typed text; -1 when none is.
    int RowOfTypedName() const;

    RDWnd2DComboBoxCL* m_pItemCombo = nullptr;
    RDWnd2DListBoxCL* m_pSuggestList = nullptr;
    std::map<uint16_t, int> m_ComboRowOfItem;
    bool m_bIngots = false;
    bool m_bFilling = false;
};
