// Asks how many items to take off a stack, and has the server split it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ItemGUIData;

class ItemSplitDlg : public GameWnd {
public:
    static constexpr char kName[] = "ItemSplitDlg";

    ItemSplitDlg(const std::string& name, RDWndBaseCL* parent);

    /// Opens the dialog on the desktop, or tells the player that the slot holds no stack to split and answers null.
    static ItemSplitDlg* OpenFor(const ItemGUIData& stack);

    /// The model stays its owner's.
    void SetSplitItem(const ItemGUIData* stack);
    /// Closes the dialog, whether it asks the server or not.
    void DOSplit();

private:
    int m_stackHandle = 0;
};
