// The practice server's web services on loopback: the voice clips that players send each other and the content
// delivery of resource files. They run on threads of their own and share nothing with the game rules.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Practice {

class WebServer {
public:
    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// What the content delivery serves: the built content.
    void SetContentDir(std::string contentDir);
    /// Port 0 takes any free one.
    bool Start(uint16_t port = 0);
    uint16_t GetPort() const { return m_port; }
    /// "http://127.0.0.1:PORT/"
    std::string GetBase() const;

    /// The next `count` content downloads send half of their file and then break off.
    void CutDownloads(int count);
    /// How many content files were asked for, and how many of them were sent whole.
    int GetDownloadsAsked() const;
    int GetDownloadsServed() const;
    /// How many clips are stored, and how many voice requests arrived.
    size_t GetClipCount() const;
    int GetVoiceRequests() const;

private:
    void AddVoiceRoutes();
    void AddContentRoutes();

    std::string m_contentDir;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded = false;
    uint16_t m_port = 0;

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_clips;  ///< by key
    uint64_t m_nextClip = 1;
    int m_cutsLeft = 0;
    int m_asked = 0;
    int m_served = 0;
    int m_voiceRequests = 0;
};

}  // namespace Practice
