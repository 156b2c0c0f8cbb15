#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/AvatarSetting.h"
#include "GameData/Settings/DefaultItemData.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "GameData/Settings/GameAutoChatSetting.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameBattleSettingData.h"
#include "GameData/Settings/GameItemSettingData.h"
#include "GameData/Settings/GameOpHabitSetting.h"
#include "GameData/Settings/GameProtectSettingData.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Settings/GameTraceQuestSetting.h"
#include "GameData/Settings/MOBASetting.h"

#include <optional>

/// One usable entry of the server list.
struct LoginServerInfo {
    std::string name;
    std::string host;
    std::string port;
    std::string handshake;  // decimal; empty when the entry gives none

    bool operator==(const LoginServerInfo&) const = default;
};

/// Reads "name|host|port" with an optional "|handshake value", ignoring blanks; skips lines with fewer parts.
std::vector<LoginServerInfo> ParseServerEntries(const std::vector<std::string>& lines);

/// Owns every persisted setting: reads each on its first request, from a shipped default if need be, and writes it
/// back. A getter that gives null keeps nothing and starts over on the next call. Edit the held object in place and
/// save without a source; a source's members replace the held ones first.
class GameSettingParse : public T_Singleton<GameSettingParse> {
public:
    void SetSettingPath(const std::string& path) { m_settingPath = path; }
    const std::string& GetSettingPath() const { return m_settingPath; }

    // Of the installed client

    GameStartSetting* GetGameStartSetting();
    void SaveGameStartSetting(const GameStartSetting* source = nullptr);
    AccountSetting* GetAccountSetting();
    /// Refuses, false, a login whose text holds a zero byte: the held setting goes back to what the file keeps, and
    /// the file stays as it was.
    bool SaveAccountSetting(const AccountSetting* source = nullptr);

    /// Never null: a missing or refused file gives the initial values.
    GameServerList* GetServerList();
    void RestServerListData() { m_serverList.reset(); }
    /// Appends the held server list's entries to the login servers.
    void SetServerInfoList();
    /// Replaces the login servers by the held server list's entries.
    void RebuildServerInfoList();
    std::vector<LoginServerInfo> GetServerInfoList() const { return m_loginServers; }

    /// Never null.
    AvatarSetting* GetAvatarSetting();

    // Of the area

    GameBasicSetting* GetGameBasicSetting();
    void SaveGameBasicSetting(const GameBasicSetting* source = nullptr);
    GameAudioSetting* GetGameAudioSetting();
    void SaveGameAudioSetting(const GameAudioSetting* source = nullptr);
    GameOpHabitSetting* GetGameOpHabitSetting();
    void SaveGameOpHabitSetting(const GameOpHabitSetting* source = nullptr);
    MOBASetting* GetMOBASetting();
    void SaveMOBASetting(const MOBASetting* source = nullptr);

    /// Never null. Load the tables first: the saved flags are matched against the item table.
    GameItemSettingData* GetGameItemSettingData();
    /// Always writes the held object, whatever is passed.
    void SaveGameItemSettingData(const GameItemSettingData* source = nullptr);
    /// Never null; built once from the item table.
    const std::vector<DefaultItemData>* GetDefalultItemSettingData();

    // Of the role. Null while the local player is not fully known; what was read without a player is never saved.

    GameProtectSettingData* GetGameProtectSettingData();
    void SaveGameProtectSettingData() { m_protect.Save(); }
    void RestGameProtectSettingData() { m_protect = {}; }
    GameProtectSettingData* GetHeroProtectSettingData();
    void SaveHeroProtectSettingData() { m_heroProtect.Save(); }
    void RestHeroProtectSettingData() { m_heroProtect = {}; }
    GameBattleSettingData* GetGameBattleSettingData();
    void SaveGameBattleSettingData() { m_battle.Save(); }
    void RestGameBattleSettingData() { m_battle = {}; }
    GameAutoChatSetting* GetGameAutoChatSetting();
    void SaveGameAutoChatSetting() { m_autoChat.Save(); }
    void RestGameAutoChatSetting() { m_autoChat = {}; }
    GameTraceQuestSetting* GetGameTraceQuestSetting();
    void SaveGameTraceQuestSetting() { m_traceQuest.Save(); }
    void RestGameTraceQuestSetting() { m_traceQuest = {}; }
    /// Drops all five, so that a newly entered role reads its own files.
    void RestRoleSettings();

    /// The local player's own folder, created if need be, with a trailing slash; empty without a player.
    std::string getCustomDirPath() const;
    /// The file in that folder when it is there, else wherever the search paths find it.
    std::string getCustomFilePath(const std::string& name) const;

    /// A setting with the file that it is saved to. Without a file it is not saved.
    template <class T>
    struct Held {
        std::unique_ptr<T> object;
        std::string path;

        void Save() const
        {
            if (object && !path.empty())
                object->Save(path);
        }
    };

private:
    std::string m_settingPath;
    std::vector<LoginServerInfo> m_loginServers;
    std::optional<std::vector<DefaultItemData>> m_defaultItems;

    std::unique_ptr<GameStartSetting> m_start;
    std::unique_ptr<AccountSetting> m_account;
    std::unique_ptr<GameServerList> m_serverList;
    std::unique_ptr<AvatarSetting> m_avatar;
    std::unique_ptr<GameItemSettingData> m_items;

    Held<GameBasicSetting> m_basic;
    Held<GameAudioSetting> m_audio;
    Held<GameOpHabitSetting> m_opHabit;
    Held<MOBASetting> m_moba;

    Held<GameProtectSettingData> m_protect;
    Held<GameProtectSettingData> m_heroProtect;
    Held<GameBattleSettingData> m_battle;
    Held<GameAutoChatSetting> m_autoChat;
    Held<GameTraceQuestSetting> m_traceQuest;
};
