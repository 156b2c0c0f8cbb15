// The practice server's web services on loopback: the voice clips that players send each other, the content delivery
// of resource files, and the operator's channel services that verify a channel's login and sign its orders. They run
// on threads of their own; what the game rules ask of them goes through their own locked state.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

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
    /// The next `count` content downloads send without end, until the client hangs up (or a gigabyte has gone).
    void SendEndlessDownloads(int count);
    /// How much those have sent before the client hung up.
    size_t GetEndlessBytesSent() const { return m_endlessSent; }
    /// How many content files were asked for, and how many of them were sent whole.
    int GetDownloadsAsked() const;
    int GetDownloadsServed() const;
    /// How many clips are stored, and how many voice requests arrived.
    size_t GetClipCount() const;
    int GetVoiceRequests() const;
    /// Stores the bytes under the key as if a player had sent them, whatever they are.
    void AddClip(const std::string& key, std::string bytes);
    /// While on, clip downloads wait without an answer, until this is turned off or the server ends.
    void StallClips(bool on);

    // Channel services

    /// How the channel services answer, for the tests of a client that must cope.
    /// `JunkState` answers with a "state" that only begins with the digit of success; `Drip` sends the right answer
    /// one byte every 400 ms of the wall clock, as a link that crawls but never falls silent.
    enum class ChannelMode { Normal, Refuse, WrongShape, JunkState, Drip };
    /// A channel user whose SDK login gives `sdkToken`.
    struct ChannelUser {
        std::string uid;
        std::string nickname;  ///< GBK, as the services send it
    };
    void AddChannelUser(const std::string& sdkToken, ChannelUser user);
    void SetChannelMode(ChannelMode mode);
    /// Signs with the pay gate's agent key, which the game server hands out.
    void SetAgentKey(std::string agentKey);
    void SetPhoneBound(const std::string& accountName, bool bound);
    /// The Wi-Fi channel's access tokens issued so far are no longer valid.
    void ExpireWifiTokens();
    /// Whether a channel's login request to the game server carries a token that these services verified, or that a
    /// channel user's SDK gives, for that account: the token's first "^"-separated part, for the account or, after a
    /// channel code and "_", its user.
    bool IsVerifiedChannelLogin(const std::string& account, const std::string& token) const;
    /// An order that a signing route accepted: its route and its values as they arrived, decoded.
    struct SignedOrder {
        std::string route;
        std::map<std::string, std::string> values;
    };
    std::vector<SignedOrder> GetSignedOrders() const;
    int GetRefusedSignatures() const;
    /// The path and query of every request, as they arrived, not decoded.
    std::vector<std::string> GetTargets() const;

private:
    void AddVoiceRoutes();
    void AddContentRoutes();
    void AddChannelLoginRoutes();
    void AddChannelPayRoutes();
    /// The reply, unless a test mode spoils it; `state` 1 is success.
    std::string ChannelReply(const std::string& body) const;
    /// Sends the reply as the channel mode says; called with the lock held.
    void Answer(httplib::Response& response, const std::string& body);
    /// Records an order whose signature holds, or counts a refused one.
    bool CheckSigned(const std::string& route, const std::map<std::string, std::string>& values,
                     const std::string& signedText, const std::string& sign);

    std::string m_contentDir;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded = false;
    uint16_t m_port = 0;

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_clips;  ///< by key
    uint64_t m_nextClip = 1;
    int m_cutsLeft = 0;
    int m_endlessLeft = 0;
    std::atomic<size_t> m_endlessSent = 0;
    int m_asked = 0;
    int m_served = 0;
    int m_voiceRequests = 0;
    bool m_clipsStalled = false;
    bool m_ending = false;
    std::condition_variable m_stallEnded;

    std::map<std::string, ChannelUser> m_channelUsers;    ///< by SDK token
    std::map<std::string, std::string> m_verifiedTokens;  ///< token -> the account it was verified for
    std::map<std::string, ChannelUser> m_wifiTokens;      ///< the Wi-Fi channel's access tokens
    std::map<std::string, bool> m_boundPhones;
    std::vector<SignedOrder> m_signedOrders;
    std::vector<std::string> m_targets;
    std::string m_agentKey;
    ChannelMode m_channelMode = ChannelMode::Normal;
    static constexpr std::chrono::milliseconds kDripInterval{400};
    int m_refusedSignatures = 0;
    uint64_t m_nextChannelToken = 1;
};

}  // namespace Practice
