// The settings that follow the role, kept in "Config/<role id>". Each is held with the file that it was read for, and
// the two are dropped together, so that one role's settings cannot land in another's folder.
#include "GameData/Settings/GameSettingParse.h"

#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"
#include "GameData/Settings/SettingObjects.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"

using Engine::FileSystem::CreateDirectories;
using Engine::FileSystem::DirectoryExists;
using Engine::FileSystem::FileExists;
using SettingFiles::InArea;
using SettingFiles::InWorkPath;
using SettingFiles::ShippedDefault;

namespace {

template <class T>
using Held = GameSettingParse::Held<T>;

const std::string kProtectFile = "GameProtectSetting.xml";
const std::string kHeroProtectFile = "HeroProtectSetting.xml";
const std::string kBattleFile = "GameBattleSettingData.xml";

/// Fills the empty holder of a role's setting. `load` reads the role's file from the role's folder, given with a
/// trailing slash. Without a player the setting comes from `standIn`, or keeps its initial values, and has no file to
/// be saved to.
template <class T>
T* HoldForRole(Held<T>& held, const std::string& file, const std::string& standIn, auto load)
{
    const auto player = SettingHost::GetInstance()->GetLocalPlayer();
    if (!player) {
        held = {LoadSettingOrInitial<T>(standIn), ""};
    } else if (player->roleId != 0) {
        const std::string folder = InArea("Config/" + std::to_string(player->roleId) + "/");
        held = {load(folder), folder + file};
    }
    return held.object.get();
}

/// A setting that has no default file.
template <class T>
T* HoldPlain(Held<T>& held, const std::string& file)
{
    return HoldForRole(held, file, "",
                       [&](const std::string& folder) { return LoadSettingOrInitial<T>(folder + file); });
}

std::string ProtectStandIn()
{
    return InWorkPath("res/DB/" + kProtectFile);
}

/// Reads a role's protection file, after replacing it by the default if that now offers other items.
std::unique_ptr<GameProtectSettingData> LoadProtection(const std::string& folder, const std::string& file,
                                                       std::string_view failureText)
{
    const std::string path = folder + file;
    const std::string dbFolder = DirectoryExists(InArea("db/")) ? InArea("db/") : InWorkPath("res/DB/");
    std::string source = SettingFiles::FirstExisting(dbFolder + file, ShippedDefault(file));
    if (!DirectoryExists(folder) && !(CreateDirectories(folder) && SettingFiles::Copy(source, path)))
        return nullptr;

    auto reference = LoadSetting<GameProtectSettingData>(source);
    if (!reference) {
        source = ShippedDefault(file);
        reference = LoadSetting<GameProtectSettingData>(source);
    }
    if (!reference) {
        Engine::ShowMessageBox(failureText, Wording("错误"));
        return nullptr;
    }

    if (auto own = LoadSetting<GameProtectSettingData>(path); own && own->HasSameCandidates(*reference))
        return own;
    SettingFiles::Copy(source, path);
    return LoadSettingOrInitial<GameProtectSettingData>(path);
}

/// Removes a file that cannot be read, so that the next attempt starts from a default.
std::unique_ptr<GameBattleSettingData> LoadBattleOrRemove(const std::string& path)
{
    auto battle = LoadSetting<GameBattleSettingData>(path);
    if (!battle)
        Engine::FileSystem::RemoveFile(path);
    return battle;
}

std::unique_ptr<GameBattleSettingData> LoadBattle(const std::string& folder)
{
    constexpr size_t kSwitches = GameBattleSettingData::kSwitchCount;
    const std::string path = folder + kBattleFile;
    const std::string shipped = ShippedDefault(kBattleFile);
    CreateDirectories(folder);
    if (!FileExists(path) &&
        !SettingFiles::Copy(SettingFiles::FirstExisting(InArea("db/" + kBattleFile), shipped), path))
        return nullptr;
    if (auto own = LoadBattleOrRemove(path); own && own->m_BattleSettingData.size() == kSwitches)
        return own;

    auto battle = SettingFiles::Copy(shipped, path) ? LoadBattleOrRemove(path) : nullptr;
    if (battle && battle->m_BattleSettingData.size() < kSwitches)
        battle->m_BattleSettingData.resize(kSwitches);
    return battle;
}

}  // namespace

GameProtectSettingData* GameSettingParse::GetGameProtectSettingData()
{
    if (m_protect.object)
        return m_protect.object.get();
    return HoldForRole(m_protect, kProtectFile, ProtectStandIn(), [](const std::string& folder) {
        auto protect = LoadProtection(folder, kProtectFile, Wording("保护配置文件加载失败"));
        if (protect)
            protect->FillRows();
        return protect;
    });
}

GameProtectSettingData* GameSettingParse::GetHeroProtectSettingData()
{
    if (m_heroProtect.object)
        return m_heroProtect.object.get();
    return HoldForRole(m_heroProtect, kHeroProtectFile, ProtectStandIn(), [](const std::string& folder) {
        return LoadProtection(folder, kHeroProtectFile, Wording("英雄保护配置文件加载失败"));
    });
}

GameBattleSettingData* GameSettingParse::GetGameBattleSettingData()
{
    if (m_battle.object)
        return m_battle.object.get();
    GameBattleSettingData* battle = HoldForRole(m_battle, kBattleFile, ShippedDefault(kBattleFile), LoadBattle);
    // The object read without a player, too, holds a switch for every check box.
    if (battle && battle->m_BattleSettingData.size() < GameBattleSettingData::kSwitchCount)
        battle->m_BattleSettingData.resize(GameBattleSettingData::kSwitchCount);
    return battle;
}

GameAutoChatSetting* GameSettingParse::GetGameAutoChatSetting()
{
    return m_autoChat.object ? m_autoChat.object.get() : HoldPlain(m_autoChat, "GameChatSetting.xml");
}

GameTraceQuestSetting* GameSettingParse::GetGameTraceQuestSetting()
{
    return m_traceQuest.object ? m_traceQuest.object.get() : HoldPlain(m_traceQuest, "GameTraceQuestSetting.xml");
}

void GameSettingParse::RestRoleSettings()
{
    RestGameBattleSettingData();
    RestGameProtectSettingData();
    RestHeroProtectSettingData();
    RestGameAutoChatSetting();
    RestGameTraceQuestSetting();
}
