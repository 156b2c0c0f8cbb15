#pragma once

#include "GameData/Settings/DefaultItemData.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

/// What the settings need of the game, which installs its own at start-up. This base is a game that has chosen no
/// area and has neither player nor scripts.
class SettingHost {
public:
    struct LocalPlayer {
        uint64_t id = 0;
        /// From the role-property record; 0 while the player has no name or no such record yet.
        uint64_t roleId = 0;
    };

    static SettingHost* GetInstance();
    /// The host stays the caller's; null uninstalls it.
    static void SetInstance(SettingHost* host);

    /// The file service's writable folder, with a trailing slash.
    static std::string GetWorkPath();

    virtual ~SettingHost() = default;

    // As in GameStatus.
    virtual std::string GetExteraDataPath() const { return GetWorkPath() + "res/extra/"; }
    virtual std::string GetSettingFloderName() const { return "res/Setting"; }
    virtual std::string GetSettingDataPath() const { return GetWorkPath() + GetSettingFloderName() + "/"; }

    virtual std::optional<LocalPlayer> GetLocalPlayer() const { return std::nullopt; }
    /// A field of the scripts' `LuaGlobal`.
    virtual bool GetScriptFlag(const char* /*name*/, bool fallback) const { return fallback; }

    /// The default items with the flags that the player has chosen for them; they replace all earlier ones.
    virtual void OnGroundItemFlags(const std::vector<DefaultItemData>& /*items*/) {}
    virtual void OnCustomDataLoaded() {}
    /// A setting file could not be written, for the reason that the system gave; the change is kept in memory and
    /// written with the next save. Any thread.
    virtual void OnSettingNotSaved(const std::string& /*path*/, std::error_code /*reason*/) {}
    /// Every setting that could not be written has been written since.
    virtual void OnSettingsSavedAgain() {}
};
