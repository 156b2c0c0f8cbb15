// The mount's restoration: a mount worn as equipment and a restoration material, for gold. It stays only near the
// character who offered it.
#pragma once

#include "Classes/Windows/Item/MountBench.h"

class HorseRestore final : public MountBench {
public:
    explicit HorseRestore(const std::string& name);

    /// Of a restoration material: type 4 or 5, keyed "归元丹" or by the text of its name. The package routes by it too.
    static bool IsRestoreMaterial(const DATA::Item& data);

    void Item_MoveIn(ItemGUIData* item) override;
    int16_t MarkerOf(const DATA::Item& item) const override;
    void UpdataProperty() override { UpdateUI(); }

    void UpdateUI();
    void Restore_OnLButtonUp(EventDataD& event);
    /// Nothing calls it yet: the server's answer to the form is the item store's refresh.
    void OnRestoreResult(bool bSuccess);

private:
    bool StaysWithoutNpc() const override { return false; }
};
