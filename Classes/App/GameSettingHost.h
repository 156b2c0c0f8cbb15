#pragma once

#include "GameData/Settings/SettingHost.h"

#include <atomic>

/// Gives the settings the game's paths, its local player and its scripts.
class GameSettingHost : public SettingHost {
public:
    /// Done at launch, before the first setting is read.
    static void Install();

    std::string GetExteraDataPath() const override;
    std::string GetSettingFloderName() const override;
    std::string GetSettingDataPath() const override;
    std::optional<LocalPlayer> GetLocalPlayer() const override;
    bool GetScriptFlag(const char* name, bool fallback) const override;
    void OnGroundItemFlags(const std::vector<DefaultItemData>& items) override;
    void OnCustomDataLoaded() override;
    /// Tells the player once, until every setting is written again, why and where.
    void OnSettingNotSaved(const std::string& path, std::error_code reason) override;
    /// What the player is told: what the system said of the file's folder, in the player's words.
    static std::string NotSavedText(const std::string& path, std::error_code reason);
    void OnSettingsSavedAgain() override { m_toldNotSaved = false; }

private:
    std::atomic<bool> m_toldNotSaved = false;
};
