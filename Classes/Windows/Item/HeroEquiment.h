// The equipment page of the hero panel: the hero's worn items in 64 cells, its level, name and family, and the refine
// medal of its worn set.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class RDWnd2DItemCtrl;

class HeroEquiment final : public GameWnd, public RolePropertyObsever {
public:
    HeroEquiment(const std::string& name, RDWndBaseCL* parent);
    ~HeroEquiment() override;

    /// After the hero's worn items have changed.
    void UpdateDataTOGUI();
    void UpdataRoleProperty() override {}
    void UpdataHeroProperty() override;

    void Equiment_OnLButtonUp(EventDataD& event);
    /// Takes the cell's item off into the hero's package; the item tip's take-off button comes here too.
    void Equiment_OnRButtonUp(EventDataD& event);
    void Equiment_OnRButtonDown(EventDataD& event);
    /// Puts the item of a hero package cell on the hero at an equipment site.
    static void PutPackageItemToRoleEquipment(int position, int packageIndex);

    bool DrawM(ICanvas* canvas) override;
    void DrawPostM(ICanvas* canvas) override;

private:
    void RichEdit_OnLButtonUp(EventDataD& event);
    /// Fills the medal's tip with the hero's refine level.
    void OnInitTip(EventDataD& event);

    int m_pressedCell = -1;
};
