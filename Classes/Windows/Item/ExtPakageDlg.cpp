/*
 * Binds each "Item<n>" cell of the window to the pack tool record of the same index, handing over
 * a pointer into the data manager's records rather than a copy.
 */
#include "Classes/Windows/Item/ExtPakageDlg.h"

#include "Classes/DataMgr/GUIDataManager.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

ExtPakageDlg::ExtPakageDlg(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // The script comes first: UpdateDataTOGUI looks the cells up by name.
    BuildScript(kName);
    CloseOnTap("Close");
    UpdateDataTOGUI();
}

void ExtPakageDlg::UpdateDataTOGUI()
{
    PackToolData& records = GUIDataManager::GetInstance()->GetPackToolData();
    // The first slot, that of the first page, is not shown.
    for (int index = 1; index < GUIDataManager::GetPackToolCount(); ++index) {
        records[index].m_bFilled = true;
        if (auto* cell = Child<RDWnd2DItemCtrl>(Format("Item%d", index))) {
            cell->SetWndParam(index);
            cell->SetItemInfo(&records[index]);
            cell->SetRBtnUse(false);
        }
    }
}
