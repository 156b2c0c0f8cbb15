// The mount's identification: a mount and an identification material, for gold. A mount worn as equipment asks first
// and goes to the server's second step. The server answers the form, and a success may hand the mount back.
#pragma once

#include "Classes/Windows/Item/MountBench.h"

class HorseIdentify final : public MountBench {
public:
    static constexpr char kBoxName[] = "HorseIdentify_MessageBox";

    explicit HorseIdentify(const std::string& name);

    void Item_MoveIn(ItemGUIData* item) override;
    int16_t MarkerOf(const DATA::Item& item) const override;
    void UpdataProperty() override;
    void UpDatedataM() override;

    void Identify_OnLButtonUp(EventDataD& event);
    void Identify_HorseConfirm(EventDataD& event);
    void OnIdentifyResult(bool bSuccess);
    /// Puts the mount at that package index back into the mount slot; an index outside the package does nothing.
    void MoveToHorseCtrl(int index);
    void EnableButton(bool enable);

    bool IsMountEquip() const { return m_bMountEquip; }

private:
    static void HorseNotice(int number);

    bool m_bMountEquip = false;
};
