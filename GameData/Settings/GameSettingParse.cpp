// The settings of the installed client.
#include "GameData/Settings/GameSettingParse.h"

#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"
#include "GameData/Settings/SettingObjects.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

using Engine::FileSystem::FileExists;
using SettingFiles::InWorkPath;

namespace {

constexpr std::string_view kStartFile = "res/GameStartSetting.xml";
constexpr std::string_view kAccountFile = "res/AccountSetting.xml";
constexpr std::string_view kServerListFile = "res/Setting/ServerList.xml";

}  // namespace

std::vector<LoginServerInfo> ParseServerEntries(const std::vector<std::string>& lines)
{
    std::vector<LoginServerInfo> servers;
    for (const std::string& line : lines) {
        std::vector<std::string> pieces;
        if (StringHelper::split_by(line, pieces, '|', true) < 3)
            continue;
        // Makes pieces[3] exist: "S1|host|7000" gets an empty handshake, and anything after a
        // fourth piece is cut off.
        pieces.resize(4);
        servers.push_back({pieces[0], pieces[1], pieces[2], pieces[3]});
    }
    return servers;
}

GameStartSetting* GameSettingParse::GetGameStartSetting()
{
    if (m_start)
        return m_start.get();
    const std::string path = InWorkPath(kStartFile);
    if (FileExists(path)) {
        // A file that exists but cannot be read leaves m_start null, so the caller gets null and
        // the next call tries again; only a missing file yields initial values.
        m_start = LoadSetting<GameStartSetting>(path);
    } else {
        Engine::ShowMessageBox(Wording("GameStartSetting.xml 错误"), Wording("启动参数错误"));
        m_start = std::make_unique<GameStartSetting>();
    }
    return m_start.get();
}

void GameSettingParse::SaveGameStartSetting(const GameStartSetting* source)
{
    TakeOver(m_start, source).Save(InWorkPath(kStartFile));
}

AccountSetting* GameSettingParse::GetAccountSetting()
{
    if (m_account)
        return m_account.get();
    const std::string path = InWorkPath(kAccountFile);
    if (FileExists(path)) {
        m_account = LoadSetting<AccountSetting>(path);
    } else {
        LogInfo("AccountSetting.xml 错误");
        m_account = std::make_unique<AccountSetting>();
    }
    return m_account.get();
}

bool GameSettingParse::SaveAccountSetting(const AccountSetting* source)
{
    const std::string path = InWorkPath(kAccountFile);
    // The source goes in before the check, so refused text is already in the held object and has
    // to be undone below.
    AccountSetting& held = TakeOver(m_account, source);
    if (const char* text = held.TextThatCannotBeSaved()) {
        LogWarning("AccountSetting: %s holds a zero byte, which the file cannot keep; not saved", text);
        // In place: a caller may hold the setting.
        const auto kept = LoadSettingOrInitial<AccountSetting>(path);
        held = *kept;
        return false;
    }
    return held.Save(path);
}

GameServerList* GameSettingParse::GetServerList()
{
    if (m_serverList)
        return m_serverList.get();
    // Held before the file is read, so after a failure later calls return the same object without
    // a new attempt until RestServerListData is called.
    m_serverList = std::make_unique<GameServerList>();
    const std::string path = InWorkPath(kServerListFile);
    std::string xml;
    // LoadText runs only on text that was decrypted.
    if (!CSettingCrypt::QVDecryptFile(path, xml) || !m_serverList->LoadText(xml))
        SettingFiles::LogRefused(path);
    return m_serverList.get();
}

void GameSettingParse::SetServerInfoList()
{
    // Does not load the list itself: without an earlier GetServerList nothing is added. A second
    // call adds the same entries again, so three servers become six.
    if (m_serverList)
        std::ranges::move(ParseServerEntries(m_serverList->m_ServerInfo), std::back_inserter(m_loginServers));
}

void GameSettingParse::RebuildServerInfoList()
{
    // Without a held list this leaves the login servers empty.
    m_loginServers.clear();
    SetServerInfoList();
}

AvatarSetting* GameSettingParse::GetAvatarSetting()
{
    if (!m_avatar) {
        m_avatar = std::make_unique<AvatarSetting>();
        m_avatar->LoadSetting();
    }
    return m_avatar.get();
}

std::string GameSettingParse::getCustomDirPath() const
{
    // Keyed by the player's id right under the work path, whereas the role settings use roleId
    // below the area's Config folder.
    const auto player = SettingHost::GetInstance()->GetLocalPlayer();
    if (!player)
        return {};
    std::string folder = InWorkPath(std::to_string(player->id) + "/");
    // Asking for the path already creates the folder, also when the request comes through
    // getCustomFilePath.
    Engine::FileSystem::CreateDirectories(folder);
    return folder;
}

std::string GameSettingParse::getCustomFilePath(const std::string& name) const
{
    // Without a player the folder is empty, so the bare name is tried first.
    return SettingFiles::FirstExisting(getCustomDirPath() + name, Engine::FileSystem::FullPath(name));
}
