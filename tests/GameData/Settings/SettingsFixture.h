#pragma once

#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/SettingHost.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <gmock/gmock.h>

/// An empty work path with the area "7" chosen, and the test in the place of the game.
class SettingsFixture : public testing::Test, public SettingHost {
protected:
    static inline const std::string kArea = "res/extra/7/";

    SettingsFixture()
    {
        SetInstance(this);
        Engine::FileSystem::CreateDirectories(m_work.Path(kArea + "Config"));
        Engine::TakeShownMessages();
    }
    ~SettingsFixture() override { SetInstance(nullptr); }

    std::string GetExteraDataPath() const override { return m_work.Path("res/extra/7"); }
    std::optional<LocalPlayer> GetLocalPlayer() const override { return m_player; }
    bool GetScriptFlag(const char*, bool) const override { return false; }
    void OnGroundItemFlags(const std::vector<DefaultItemData>& items) override { m_groundItems = items; }
    void OnCustomDataLoaded() override { ++m_customDataLoads; }
    void OnSettingNotSaved(const std::string& path, std::error_code) override { m_notSaved.push_back(path); }
    void OnSettingsSavedAgain() override { ++m_savedAgain; }

    static GameSettingParse& Store() { return *GameSettingParse::GetInstance(); }
    bool Exists(const std::string& name) const { return Engine::FileSystem::FileExists(m_work.Path(name)); }

    /// Writes a setting file whose members `fill` has set.
    template <class T>
    void WriteSetting(const std::string& name, auto fill)
    {
        T setting;
        fill(setting);
        ASSERT_TRUE(setting.Save(m_work.Write(name, "")));
    }

    WorkPath m_work;
    std::optional<LocalPlayer> m_player;
    std::vector<DefaultItemData> m_groundItems;
    int m_customDataLoads = 0;
    std::vector<std::string> m_notSaved;
    int m_savedAgain = 0;
    std::string m_log;
    Engine::LogListener m_listener{[this](Engine::LogLevel, std::string_view line) { m_log.append(line) += '\n'; }};
};
