// The equipment page of the character panel: the player's worn items in 64 cells, the figure that they make, the
// level, the family and the experience, and the refine medal of the worn set.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/AvatarShowContainer.h"

class RDWnd2DItemCtrl;

class RoleEquiment final : public GameWnd, public RolePropertyObsever {
public:
    RoleEquiment(const std::string& name, RDWndBaseCL* parent);

    /// After the worn items have changed.
    void UpdateDataTOGUI();
    void UpdataRoleProperty() override;

    void Equiment_OnLButtonUp(EventDataD& event);
    /// Takes the cell's item off into the package; the item tip's take-off button comes here too.
    void Equiment_OnRButtonUp(EventDataD& event);
    void Equiment_OnRButtonDown(EventDataD& event);
    /// Puts the item of a package cell (0 to 199) on at an equipment site.
    static void PutPackageItemToRoleEquipment(int position, int packageIndex);
    void Fashion_OnLButtonUp(EventDataD& event);

private:
    void OnInitTip(EventDataD& event);
    void RichEdit_OnLButtonUp(EventDataD& event);
    RDWnd2DItemCtrl* CellOf(const EventDataD& event) const;

    int m_pressedCell = -1;
    AvatarShowContainer m_avatar;
};
