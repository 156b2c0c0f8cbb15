/*
 * Turns a resource key into a URL and a local path, downloads the file and reports to the
 * callbacks kept under that key. StartTask notes which key a local path belongs to, and
 * OnTaskEnded uses that note to pass the client's answer to OnTaskFinished or OnTaskFailed. Both
 * report through setDownLoadState, which runs the callbacks. Packs and map tiles occupy a running
 * slot, sound banks do not. Requests parked for want of a slot move on only when Update is called,
 * at most one per call.
 */
#include "Classes/Downloads/DownManager.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/WebDeadlines.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Resources/ImageId.h"
#include "Foundation/Resources/MImageHashTable.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResCheckSum.h"
#include "Foundation/Resources/ResStatus.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr char kSoundFolder[] = "res/Sound/";
constexpr char kCommonFolder[] = "res/resource/";
constexpr char kUserFolder[] = "res/userresource/";
constexpr char kUserUrlFolder[] = "res_users/";
/// An image id from a file name of fewer characters lost its last digit.
constexpr size_t kFullIdDigits = 10;

/// A key is joined to the save folder and to a content base, so it must name a file below both.
bool IsAcceptableKey(const std::string& key)
{
    if (Engine::FileSystem::StaysInside(key))
        return true;
    if (!key.empty())
        LogWarning("A download that would leave its folder is refused: %s", key.c_str());
    return false;
}

void RemovePartial(const std::string& path)
{
    // With an error code, a file that does not exist is no reason to throw, so both names can be
    // tried blindly.
    std::error_code error;
    fs::remove(path, error);
    fs::remove(path + ".tmp", error);  // where an earlier version saved a download before it was whole
}

}  // namespace

DownManager::DownManager()
    : m_saveRoot(Engine::FileSystem::GetWritablePath() + "downres/"), m_downloader(std::make_unique<Http::Client>())
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    // Each base keeps the scheme it was given; HTTPS is verified by the client.
    for (const std::string& base : StringHelper::stringSplit(servers ? servers->m_DownloadResUrl : "", ';')) {
        if (!base.empty())
            m_bases.push_back(StringHelper::WithClosingSlash(base));
    }
    // The built-in bases serve only when the server list gives none; the two sources are never
    // mixed.
    if (m_bases.empty()) {
        const KeySettings& keys = *KeySettings::GetInstance();
        m_bases = {StringHelper::WithClosingSlash(keys.m_cdnUrl1), StringHelper::WithClosingSlash(keys.m_cdnUrl2)};
    }
    m_downloader->SetTimeouts(kTimeoutSeconds, kTimeoutSeconds);
    m_downloader->SetSpeedFloor(WebDeadlines::kResource);
}

bool DownManager::IsUserResource(int64_t id) const
{
    // Image types up to 3 are never user resources, so the index is not consulted for them.
    if (GetImageType(id) <= 3)
        return false;
    const TextureHashInfo* record = MPackDataServer::GetInstacne()->GetHashInfo(id);
    return record && record->userResource != 0;
}

DownManager::State DownManager::GetDownLoadState(const std::string& key, const std::string& localPath) const
{
    // A file on disk counts before the set of running downloads. kFailed is never answered here: a
    // failed key looks like kNone and can be requested again.
    if (Engine::FileSystem::FileExists(localPath))
        return kPresent;
    return m_downloading.contains(key) ? kDownloading : kNone;
}

std::string DownManager::GetDownLoadFloder(int64_t id, bool user) const
{
    if (user)
        return kUserFolder + MPackDataServer::GetUserResourceID() + "/";
    const bool common = MImageHashTable::IsCommonResource(GetImageType(id), GameStatus::GetInstance()->m_newAvatar,
                                                          static_cast<int32_t>(id / kIdsPerPackKey));
    return common ? kCommonFolder : RES_PREFIX;
}

std::string DownManager::GetDownLoadResourceSavePath(const std::string& key, int64_t& id) const
{
    // The id is the file name between the last slash and the last dot. For "tex/123456789.abc" the
    // name has 9 characters, fewer than 10, so 123456789 becomes 1234567890. A dot in a folder
    // name, before the last slash, does not cut the name. A name that does not begin with a number
    // leaves the id at 0.
    const size_t slash = key.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = key.rfind('.');
    const std::string_view name = std::string_view(key).substr(
        nameStart, dot == std::string::npos || dot < nameStart ? key.npos : dot - nameStart);
    id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.size() < kFullIdDigits)
        id *= 10;
    const bool common = MImageHashTable::IsCommonResource(GetImageType(id), GameStatus::GetInstance()->m_newAvatar,
                                                          static_cast<int32_t>(id / kIdsPerPackKey));
    const std::string folder =
        common ? m_saveRoot + kCommonFolder : m_saveRoot + "res/" + MPackDataServer::RESOURCE_FLODER_NAME + "/";
    return folder + key;
}

std::string DownManager::PickBase() const
{
    if (m_bases.empty())
        return {};
    // The index only ever grows, and the remainder wraps it round the list: with two bases, index
    // 3 picks the second.
    const size_t index = static_cast<size_t>(m_DownLoadSiteIndex) % m_bases.size();
    return m_bases[index];
}

void DownManager::requestAddWithCallBack(const std::string& key, int64_t id, Callback callback)
{
    // Parked before any other check, so a waiting request has not been validated and its callback
    // has heard nothing yet. Outside the world the limit does not apply, and the count may then
    // exceed it.
    if (m_running >= kMaxRunning && GameStatus::GetInstance()->m_inGame) {
        m_waiting.push_back({key, id, std::move(callback)});
        return;
    }
    if (!ALLOW_DOWN)
        return callback(key, false, false);
    if (!IsAcceptableKey(key))
        return callback(key, false, true);

    const bool user = IsUserResource(id);
    const std::string folder = GetDownLoadFloder(id, user);
    const std::string localPath = m_saveRoot + folder + key;
    switch (GetDownLoadState(key, localPath)) {
    case kPresent:
        return callback(key, true, ALLOW_DOWN);
    case kDownloading:
        return;  // the first requester hears the result
    default:
        break;
    }

    // The callback and the state are stored before the task starts, because the end of the task
    // looks both up by key.
    m_callbacks[key].push_back(std::move(callback));
    setDownLoadState(key, kDownloading);
    // User resources lie under different folders on the two sides: "res_users/" on the server,
    // "res/userresource/" locally. For the others one relative path serves both.
    const std::string url = user ? PickBase() + kUserUrlFolder + MPackDataServer::GetUserResourceID() + "/" + key
                                 : PickBase() + folder + key;
    // A pack may bring no more than the lists say it holds, so that a wrong answer cannot fill the disk.
    const size_t maxBytes =
        ResCheckSum::ListedSize(key, GetImageType(id) == kMapTileImageType).value_or(kMaxUnlistedBytes);
    StartTask(url, localPath, key, true, maxBytes);
}

void DownManager::requestAddBankWithCallBack(const std::string& key, Callback callback)
{
    if (!ALLOW_DOWN)
        return callback(key, false, false);
    if (!IsAcceptableKey(key))
        return callback(key, false, true);
    const std::string localPath = Engine::FileSystem::GetWritablePath() + kSoundFolder + key;
    if (Engine::FileSystem::FileExists(localPath))
        return callback(key, true, ALLOW_DOWN);
    // Added before the test for a running task, so that every requester of the same bank is called
    // when its file ends. Banks are tracked by m_storage alone and do not show in
    // isDownloadingRes.
    m_callbacks[key].push_back(std::move(callback));
    // One task a bank: a second request waits for the first one's file.
    if (m_storage.contains(localPath))
        return;
    StartTask(PickBase() + kSoundFolder + key, localPath, key, false, kMaxBankBytes);
}

void DownManager::StartTask(const std::string& url, const std::string& localPath, const std::string& key, bool counted,
                            size_t maxBytes)
{
    m_storage[localPath] = key;
    Engine::FileSystem::CreateDirectories(fs::path(localPath).parent_path().string());
    if (counted)
        ++m_running;
    // The path is captured by value, since the caller's string may be gone when the answer
    // arrives.
    m_downloader->Download(url, localPath, maxBytes, [this, localPath, counted](const Http::Response& response) {
        OnTaskEnded(localPath, response, counted);
    });
}

void DownManager::OnTaskEnded(const std::string& localPath, const Http::Response& response, bool counted)
{
    // The slot is freed before the callbacks run, so a callback that asks for another pack can
    // already use it.
    if (counted && m_running > 0)
        --m_running;
    const auto stored = m_storage.find(localPath);
    if (stored == m_storage.end())
        return;
    // Copied, because erasing the entry destroys the key. The entry goes before the callbacks run;
    // otherwise a bank requested again from a callback would wait for a task that has ended.
    const std::string key = stored->second;
    m_storage.erase(stored);
    int64_t id = 0;
    GetDownLoadResourceSavePath(key, id);
    if (response.succeeded) {
        OnTaskFinished(localPath, key);
        return;
    }
    LogInfo("The download of %s failed: %s", key.c_str(), response.error.c_str());
    OnTaskFailed(localPath, key, id);
}

void DownManager::OnTaskFinished(const std::string& localPath, const std::string& key)
{
    // Sound banks are accepted as they come, without the checksum test that packs and tiles must
    // pass.
    if (localPath.find(kSoundFolder) != std::string::npos)
        return setDownLoadState(key, kPresent);
    int64_t id = 0;
    std::string path = GetDownLoadResourceSavePath(key, id);
    // The path derived from the key knows only the common and the map folders. A user resource is
    // therefore checked where it was saved, or a file of the same key in another folder could be
    // checked in its place.
    if (localPath.find("userresource") != std::string::npos || !Engine::FileSystem::FileExists(path))
        path = localPath;
    const bool matches = GetImageType(id) != kMapTileImageType ? ResCheckSum::GetInstance()->isCheckMatch(path)
                                                               : ResCheckSum::GetInstance()->isMapCheckMatch(path);
    if (matches)
        return setDownLoadState(key, kPresent);
    // A file that failed its check must go, or GetDownLoadState would find it at the next request
    // and report it as present.
    RemovePartial(path);
    setDownLoadState(key, kFailed);
    ResStatus::getInstance()->SetFileInvalidata(id);
}

void DownManager::OnTaskFailed(const std::string& localPath, const std::string& key, int64_t id)
{
    RemovePartial(localPath);
    setDownLoadState(key, kFailed);
    ResStatus::getInstance()->increaseFileStatus(id);
}

void DownManager::setDownLoadState(const std::string& key, State state)
{
    if (state == kDownloading) {
        m_downloading.insert(key);
        return;
    }
    m_downloading.erase(key);
    // kNone forgets the waiting callbacks without calling them; kFailed and kPresent call them.
    if (state == kNone) {
        m_callbacks.erase(key);
        return;
    }
    // Moved on before the callbacks run, so a requester that tries again at once gets the next
    // base.
    if (state == kFailed)
        ++m_DownLoadSiteIndex;
    CallBack(key, state == kPresent);
}

void DownManager::CallBack(const std::string& key, bool success)
{
    const auto found = m_callbacks.find(key);
    if (found == m_callbacks.end())
        return;
    // The callbacks are taken out of the map first, so one of them may request the same key again
    // without disturbing this loop or being called twice.
    const std::vector<Callback> callbacks = std::move(found->second);
    m_callbacks.erase(found);
    for (const Callback& callback : callbacks)
        callback(key, success, ALLOW_DOWN);
}

void DownManager::Update()
{
    if (m_running >= kMaxRunning || m_waiting.empty())
        return;
    // A slot is free at this point, so the request cannot be parked again. It still passes all the
    // checks, as the file may have arrived while it waited.
    DownLoadCacheData next = std::move(m_waiting.front());
    m_waiting.pop_front();
    requestAddWithCallBack(next.key, next.id, std::move(next.callback));
}
