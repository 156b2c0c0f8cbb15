/*
 * Runs an HTTP server on the loopback address that keeps voice clips in memory, serves a content
 * folder and hosts the channel routes, with faults that can be switched on. The constructor
 * registers all routes, Start binds the port and listens on a thread of its own, and the
 * destructor wakes stalled requests before it stops and joins. Handlers and the calls that steer
 * or query the server meet in state guarded by m_mutex; m_stallEnded wakes handlers that wait for
 * a stall or for the end.
 */
#include "tools/PracticeServer/Web/WebServer.h"

#include "Foundation/Crypto/MD5.h"
#include "Foundation/Resources/PackFormat.h"
#include "Foundation/Text/Format.h"

#include <httplib.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Practice {

namespace {

constexpr std::string_view kClipMagic = "#!AMR\n";
// One mebibyte, 1048576 bytes; a clip of exactly this size is still accepted.
constexpr size_t kMaxClipBytes = 1 << 20;
/// An endless download goes out in pieces of this size, and ends after a gigabyte all the same.
constexpr size_t kEndlessChunkBytes = 64 << 10;
// Checked before each piece: 16384 pieces of 64 KiB reach it.
constexpr size_t kMostEndlessBytes = size_t(1) << 30;

// The code goes into the body alone. A route that wants the HTTP status to match sets it itself,
// as the clip download does for 404.
void Reply(httplib::Response& response, int code, std::string_view key = {})
{
    std::string body = Format("{\"code\":%d", code);
    if (!key.empty())
        body += Format(",\"key\":\"%s\"", std::string(key).c_str());
    response.set_content(body + "}", "application/json");
}

/// A relative path of plain names only, so that nothing outside the content folder is reached.
bool IsPlainRelativePath(std::string_view path)
{
    // "a/b.png" passes; "/a", "a/../b" and "a/./b" do not, nor does "a/", whose last part is
    // empty.
    if (path.empty() || path.front() == '/')
        return false;
    for (const auto& part : fs::path(path)) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
            return false;
    }
    return true;
}

// Reads the whole file into memory; one that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

WebServer::WebServer() : m_http(new httplib::Server)
{
    // One request a connection: a connection kept open would hold up the server's end for seconds.
    m_http->set_keep_alive_max_count(1);
    // Notes the target of each request, query included, before a route is chosen, so requests that
    // match none are listed too. Unhandled lets the routing go on.
    m_http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        m_targets.push_back(request.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    AddVoiceRoutes();
    AddContentRoutes();
    AddChannelLoginRoutes();
    AddChannelPayRoutes();
}

// The order matters: handlers waiting on m_stallEnded must be released first, because the
// listening thread ends only when its requests have, and the join would wait for them. Setting
// m_ending under the mutex keeps a handler from missing it between its test and its wait.
WebServer::~WebServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_stallEnded.notify_all();
    m_http->stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool WebServer::Start(uint16_t port)
{
    if (m_thread.joinable())
        return true;
    // Port 0 lets the system choose, and the port it chose is returned; a given port comes back as
    // itself, and -1 stands for failure.
    const int bound =
        port == 0 ? m_http->bind_to_any_port("127.0.0.1") : (m_http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        return false;
    m_port = static_cast<uint16_t>(bound);
    m_thread = std::thread([this] {
        m_http->listen_after_bind();
        m_listenEnded = true;
    });
    // A stop that came before the listening began would be lost, and the thread would never end.
    while (!m_http->is_running() && !m_listenEnded)
        std::this_thread::yield();
    return !m_listenEnded;
}

void WebServer::SetContentDir(std::string contentDir)
{
    std::lock_guard lock(m_mutex);
    m_contentDir = std::move(contentDir);
}

std::string WebServer::GetBase() const
{
    return Format("http://127.0.0.1:%u/", m_port);
}

// Sets the number of downloads still to be cut, and does not add to what was left; 0 ends the
// cutting.
void WebServer::CutDownloads(int count)
{
    std::lock_guard lock(m_mutex);
    m_cutsLeft = count;
}

void WebServer::SendEndlessDownloads(int count)
{
    std::lock_guard lock(m_mutex);
    m_endlessLeft = count;
}

// Counts requests for missing files and broken downloads as well, while GetDownloadsServed leaves
// both out.
int WebServer::GetDownloadsAsked() const
{
    std::lock_guard lock(m_mutex);
    return m_asked;
}

int WebServer::GetDownloadsServed() const
{
    std::lock_guard lock(m_mutex);
    return m_served;
}

size_t WebServer::GetClipCount() const
{
    std::lock_guard lock(m_mutex);
    return m_clips.size();
}

int WebServer::GetVoiceRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_voiceRequests;
}

void WebServer::AddClip(const std::string& key, std::string bytes)
{
    std::lock_guard lock(m_mutex);
    m_clips[key] = std::move(bytes);
}

void WebServer::StallClips(bool on)
{
    {
        std::lock_guard lock(m_mutex);
        m_clipsStalled = on;
    }
    m_stallEnded.notify_all();
}

/// upload?zone=&name=&guid=&md5= with the clip as the form part, and download/KEY.
void WebServer::AddVoiceRoutes()
{
    m_http->Post("/voice/upload", [this](const httplib::Request& request, httplib::Response& response) {
        // Without the form part, the raw request body is taken as the clip.
        const std::string clip =
            request.has_file("somename") ? request.get_file_value("somename").content : request.body;
        {
            std::lock_guard lock(m_mutex);
            ++m_voiceRequests;
        }
        const std::string name = request.get_param_value("name");
        // The digest covers the name followed by the clip's bytes, and is in lower case, unlike
        // the channels' signatures.
        const bool signedRight = MD5::HexOf(name + clip, false) == request.get_param_value("md5");
        if (!signedRight || !clip.starts_with(kClipMagic) || clip.size() > kMaxClipBytes ||
            request.get_param_value("guid").empty())
            return Reply(response, 400);
        std::lock_guard lock(m_mutex);
        const std::string key =
            Format("%s-%llu", request.get_param_value("zone").c_str(), static_cast<unsigned long long>(m_nextClip++));
        m_clips[key] = clip;
        Reply(response, 200, key);
    });
    m_http->Get(R"(/voice/download/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        // Counted before the wait, so a download shows in GetVoiceRequests while it is still
        // stalled.
        ++m_voiceRequests;
        // The wait gives up the mutex, so uploads and other routes go on. The clip is looked up
        // afterwards, and one added during the stall is found.
        m_stallEnded.wait(lock, [this] { return !m_clipsStalled || m_ending; });
        const auto found = m_clips.find(request.matches[1].str());
        if (found == m_clips.end()) {
            response.status = 404;
            return Reply(response, 404);
        }
        response.set_content(found->second, "audio/amr");
    });
}

/// cdn/res/PATH serves PATH of the content folder, which is laid out as the download folder's "res/".
void WebServer::AddContentRoutes()
{
    m_http->Get(R"(/cdn/res/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1].str();
        std::error_code error;
        bool cut = false, endless = false;
        fs::path file;
        {
            std::lock_guard lock(m_mutex);
            file = fs::path(m_contentDir) / path;
            // What the tree leaves out for the client to download lies in a folder of its own.
            if (IsPlainRelativePath(path) && !fs::is_regular_file(file, error))
                file = fs::path(m_contentDir) / kDeliveryOnlyFolder / path;
            ++m_asked;
            // Asks again about the path, because one that is not plain skipped the second folder
            // and still stands in `file` as it was joined.
            if (!IsPlainRelativePath(path) || !fs::is_regular_file(file, error)) {
                response.status = 404;
                return;
            }
            // An endless download takes precedence over a cut. With one of each pending, the first
            // request is endless, the second is cut and the third is whole, and only the third
            // counts as served.
            endless = m_endlessLeft > 0;
            m_endlessLeft -= endless ? 1 : 0;
            cut = !endless && m_cutsLeft > 0;
            m_cutsLeft -= cut ? 1 : 0;
            m_served += cut || endless ? 0 : 1;
        }
        if (endless) {
            return response.set_chunked_content_provider(
                "application/octet-stream",
                [this, chunk = std::string(kEndlessChunkBytes, 'x')](size_t offset, httplib::DataSink& sink) {
                    if (offset >= kMostEndlessBytes || !sink.write(chunk.data(), chunk.size()))
                        return false;
                    m_endlessSent += chunk.size();
                    return true;
                });
        }
        auto bytes = std::make_shared<std::string>(ReadFile(file));
        if (!cut)
            return response.set_content(*bytes, "application/octet-stream");
        // Announces the whole length, sends half and breaks off.
        response.set_content_provider(bytes->size(), "application/octet-stream",
                                      [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                          // For a file of 10 bytes the first call sends 5; the
                                          // next comes with offset 5 and fails, which breaks the
                                          // connection short of the announced length.
                                          if (offset > 0)
                                              return false;
                                          sink.write(bytes->data(), bytes->size() / 2);
                                          return true;
                                      });
    });
}

}  // namespace Practice
