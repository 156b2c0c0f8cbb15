// What the mount's two benches share: a mount in the first slot and a material in the second, the mount's GUID while
// it lies there, and the gold that the work costs, shown in green or red by the purse.
#pragma once

#include "Classes/Windows/Item/RefineWnd.h"

class MountBench : public RefineWnd {
public:
    static constexpr uint8_t kMountEquipSubType = 14;

    /// A mount worn as equipment.
    static bool IsWornMount(const DATA::Item& data);

    void Close_OnLButtonUp(EventDataD& event);

protected:
    MountBench(const std::string& name, int kind);

    /// "Price" shows the cost while a mount lies on the bench, and 0 without one; a mount whose item is gone leaves.
    /// False when there is no mount.
    bool ShowPrice(int gold, const std::string& unit);
    void ClearSlot(int slot) override;
    bool RoutesOnActivation() const override { return false; }

    uint64_t m_nPendingGUID = 0;
};
