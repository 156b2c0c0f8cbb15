// The second refine: the first one's refine with an optional luck stone in a third slot, the chance of success shown,
// and a description from the scripts. Items enter only from the package.
#pragma once

#include "Classes/Windows/Item/EquimentEnhance.h"

class RDWnd2DRichEditCL;
class RDWnd2DScrollBarVCL;

class EquimentEnhance2 final : public EquimentEnhance {
public:
    static constexpr int kRedrawTimer = 1;

    explicit EquimentEnhance2(const std::string& name);

    void UpdataProperty() override;
    void UpdataEnhanceTypeList() override;
    void RichEdit_OnPosChange(EventDataD& event);
    int16_t MarkerOf(const DATA::Item& item) const override;

private:
    int StonesFor(int level) const override { return LuaHelp::GetEquipmentEnhance2StoneByLevel(level); }
    int GoldFor(int level) const override { return LuaHelp::GetEquipmentEnhance2GoldByLevel(level); }
    int NoTypeText() const override;
    bool AcceptsTarget(int level, bool bAuto) override;
    bool AcceptsEquipment(const DATA::Item& data, const Proto::ITEM_INFO& info) override;
    bool PlaceMaterial(int position, const ItemGUIData& item, const DATA::Item& data) override;
    PreparedForm MakeRefineForm(int type) const override;
    void AnswerToConfirmation(MessageBoxCL& box) override;

    RDWnd2DRichEditCL* m_pDescEdit = nullptr;
    RDWnd2DScrollBarVCL* m_pDescScroll = nullptr;
};
