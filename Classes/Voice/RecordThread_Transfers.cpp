// The worker: sends recorded clips to the voice service, and reads, fetches and decodes the clips to play.
#include "Classes/Voice/RecordThread.h"

#include "Classes/Voice/CURLWrapper.h"
#include "Foundation/Crypto/MD5.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr int kReplyCodeOk = 200;
/// The voice service's answer to an upload is a line of JSON.
constexpr size_t kMaxReplyBytes = 64 << 10;

std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

/// Under the mutex.
void RecordThread::StartThread()
{
    if (m_workerRunning)
        return;
    if (m_worker.joinable())
        m_worker.join();  // it has passed its last test of the queues, so it is ending
    m_workerRunning = true;
    m_worker = std::thread(&RecordThread::Run, this);
}

bool RecordThread::IsTransferring()
{
    const std::lock_guard lock(m_mutex);
    return m_workerRunning;
}

void RecordThread::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping && (!m_uploads.empty() || !m_downloads.empty())) {
        if (!m_uploads.empty()) {
            const UPLOADPACKET packet = std::move(m_uploads.front());
            m_uploads.pop_front();
            lock.unlock();
            FINISHEDPACKET result = Upload(packet);
            lock.lock();
            m_finished.push_back(std::move(result));
        }
        if (!m_downloads.empty()) {
            const UPLOADPACKET packet = std::move(m_downloads.front());
            m_downloads.pop_front();
            lock.unlock();
            FINISHEDPACKET result = Download(packet);
            lock.lock();
            m_finished.push_back(std::move(result));
        }
    }
    // Ends under the same lock as its last look at the queues, so that a producer either finds it running or
    // starts a new one.
    m_workerRunning = false;
}

bool RecordThread::TakeFinished(Kind kind, FINISHEDPACKET& out)
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_finished, kind, &FINISHEDPACKET::kind);
    if (found == m_finished.end())
        return false;
    out = std::move(*found);
    m_finished.erase(found);
    return true;
}

RecordThread::FINISHEDPACKET RecordThread::Upload(const UPLOADPACKET& packet) const
{
    const std::string_view clip = AsText(*packet.clip);
    const std::string md5 = MD5::HexOf(packet.playerName + std::string(clip), false);
    const JobSettings& settings = packet.settings;
    const std::string url = settings.serverBase + "upload?zone=" + m_http->Escape(settings.zone) +
                            "&name=" + m_http->Escape(packet.playerName) + "&guid=" + std::to_string(packet.playerId) +
                            "&md5=" + md5;
    FINISHEDPACKET result{.kind = kUpload, .durationMs = packet.durationMs};
    std::string reply;
    if (!m_http->Post(url, clip.data(), clip.size(), reply, {.maxBytes = kMaxReplyBytes, .stop = &m_stopTransfers}))
        return result;
    Json::Value answer;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(reply.data(), reply.data() + reply.size(), &answer, nullptr) || !answer.isObject())
        return result;
    const Json::Value& code = answer["code"];
    const Json::Value& key = answer["key"];
    if (!code.isInt() || code.asInt() != kReplyCodeOk || !key.isString() || !IsPlainClipName(key.asString()))
        return result;
    result.name = key.asString();
    result.success = true;
    if (!FileSystem::WriteFile(settings.recordDirectory + result.name, clip))
        LogInfo("The sent voice clip is not kept in the cache");
    return result;
}

RecordThread::FINISHEDPACKET RecordThread::Download(const UPLOADPACKET& packet) const
{
    const JobSettings& settings = packet.settings;
    FINISHEDPACKET result{.name = packet.name, .kind = packet.cached ? kCached : kDownload};
    if (packet.cached) {
        if (const std::optional<std::string> clip = ReadCachedClip(settings, packet.name)) {
            result.sound = Decode(settings, *clip);
            result.success = true;
            return result;
        }
    }
    // Not in the cache, or no whole clip there any more: from the voice service.
    Bytes body;
    if (!m_http->Get(settings.serverBase + "download/" + m_http->Escape(packet.name), body,
                     {.maxBytes = kMaxClipBytes, .stop = &m_stopTransfers}))
        return result;
    // Only a clip is a clip: an error page or a cut answer kept under its name would never be fetched again.
    const std::string_view clip = AsText(body);
    if (!IsWholeClip(clip)) {
        LogInfo("The voice clip %s that arrived is no whole clip", packet.name.c_str());
        return result;
    }
    if (!FileSystem::WriteFile(settings.recordDirectory + packet.name, clip))
        LogInfo("The voice clip %s is not kept in the cache", packet.name.c_str());
    result.sound = Decode(settings, clip);
    result.success = true;
    return result;
}
