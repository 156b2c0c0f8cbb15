// The settings that all roles of an area share, kept in its "Config" folder.
#include "GameData/Settings/GameSettingParse.h"

#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingObjects.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

using Engine::FileSystem::FileExists;
using SettingFiles::InArea;
using SettingFiles::ShippedDefault;

namespace {

/// A setting whose file starts as a copy of its default. An unreadable file stays as it is until the next save.
template <class T>
T* GetCopied(GameSettingParse::Held<T>& held, const std::string& file, std::string_view defaultFile)
{
    if (held.object)
        return held.object.get();
    held.path = InArea("Config/" + file);
    if (FileExists(held.path) || SettingFiles::Copy(ShippedDefault(defaultFile), held.path))
        held.object = LoadSettingOrInitial<T>(held.path);
    return held.object.get();
}

/// Reads a setting whose one list has a fixed length, from the first usable of: the player's file, the area's default,
/// the shipped default. Null when a default cannot be copied over the player's file.
template <class T, class List>
std::unique_ptr<T> LoadRepaired(const std::string& path, const std::string& name, List T::*list, size_t length)
{
    const auto loadUnlessTooLong = [&]() -> std::unique_ptr<T> {
        auto setting = LoadSetting<T>(path);
        return setting && ((*setting).*list).size() <= length ? std::move(setting) : nullptr;
    };
    if (auto own = loadUnlessTooLong())
        return own;

    if (const std::string areaDefault = InArea("Setting/" + name + ".xml"); FileExists(areaDefault)) {
        if (!SettingFiles::Copy(areaDefault, path)) {
            LogWarning("Copy %s from %s fail", name.c_str(), areaDefault.c_str());
            return nullptr;
        }
        if (auto area = loadUnlessTooLong())
            return area;
    }

    const std::string shippedDefault = ShippedDefault(name + ".xml");
    if (!SettingFiles::Copy(shippedDefault, path)) {
        LogWarning("22 Copy %s from %s fail", name.c_str(), shippedDefault.c_str());
        return nullptr;
    }
    auto shipped = LoadSetting<T>(path);
    return shipped && ((*shipped).*list).size() == length ? std::move(shipped) : std::make_unique<T>();
}

template <class T, class List>
T* GetRepaired(GameSettingParse::Held<T>& held, const std::string& name, List T::*list, size_t length)
{
    if (held.object)
        return held.object.get();
    held.path = InArea("Config/" + name + ".xml");
    LogInfo("m_%sPath %s ", name.c_str(), held.path.c_str());
    held.object = LoadRepaired(held.path, name, list, length);
    if (held.object)
        ((*held.object).*list).resize(length);
    return held.object.get();
}

}  // namespace

GameBasicSetting* GameSettingParse::GetGameBasicSetting()
{
    return GetRepaired(m_basic, "GameBasicSetting", &GameBasicSetting::m_BasicSettingData,
                       GameBasicSetting::kSwitchCount);
}

void GameSettingParse::SaveGameBasicSetting(const GameBasicSetting* source)
{
    // Switches added here are on, although the getter adds them off.
    TakeOver(m_basic.object, source).m_BasicSettingData.resize(GameBasicSetting::kSwitchCount, true);
    m_basic.Save();
}

GameOpHabitSetting* GameSettingParse::GetGameOpHabitSetting()
{
    return GetRepaired(m_opHabit, "GameOpHabitSetting", &GameOpHabitSetting::m_OpHabitSettingData,
                       GameOpHabitSetting::kEntryCount);
}

void GameSettingParse::SaveGameOpHabitSetting(const GameOpHabitSetting* source)
{
    TakeOver(m_opHabit.object, source).m_OpHabitSettingData.resize(GameOpHabitSetting::kEntryCount);
    m_opHabit.Save();
}

GameAudioSetting* GameSettingParse::GetGameAudioSetting()
{
    return GetCopied(m_audio, "GameAudioSetting.xml", "gameaudiosetting.xml");
}

void GameSettingParse::SaveGameAudioSetting(const GameAudioSetting* source)
{
    TakeOver(m_audio.object, source);
    m_audio.Save();
}

MOBASetting* GameSettingParse::GetMOBASetting()
{
    return GetCopied(m_moba, "MOBASetting.xml", "MOBASetting.xml");
}

void GameSettingParse::SaveMOBASetting(const MOBASetting* source)
{
    TakeOver(m_moba.object, source);
    m_moba.Save();
}
