// The local player's hero. The server moves it and makes it fight; the client keeps its skills and uses its items.
#pragma once

#include "Classes/Actors/CPlayerSelfCL.h"

class PlayerHeroCL final : public CPlayerSelfCL {
public:
    bool IsPlayerSelf() const override { return false; }
    int GetPlayerType() const override { return kHeroPlayer; }
    /// Wrapped, so that the server applies the message to the hero.
    void SendPkg(const Proto::Message& message) override;
    int GetPakageSiteCount() const override;
    void LoadProtectSettingData() override;

    // None of these may touch the player's journey or windows.
    void OnPlayerAppear() override { CPlayerSelf::OnPlayerAppear(); }
    void OnServerPlace(TerrainPoint cell) override { CPlayerSelf::OnServerPlace(cell); }
    void OnRoleDie() override { CPlayerSelf::OnRoleDie(); }
    void StopActing() override { CPlayerSelf::StopActing(); }

protected:
    void OnUpdate() override { RunProtection(); }
};
