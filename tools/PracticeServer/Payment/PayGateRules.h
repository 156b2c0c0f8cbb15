// The payment gate: a listener of its own, where each connection is greeted with a check code and carries one
// enciphered "act=" request of the account or the pay service, answered with plain JSON. It registers accounts, sends
// (that is, logs) text-message codes, binds phones, resets passwords, gives phone login tokens, and takes orders,
// which it confirms at once: a confirmed order credits the role. It also hands out the agent key.
#pragma once

#include "tools/PracticeServer/Store/Kept.h"

#include "Network/Transport/CListenNetManager.h"
#include "Network/Transport/CPacketParser.h"
#include "tools/PracticeServer/World/WorldRules.h"

#include <map>
#include <random>
#include <string>

namespace Practice {

class PayGateRules final : public WorldRules, private ISessionManager {
public:
    /// How the gate misbehaves, for the tests of a client that must cope.
    enum class Mode { Normal, Silent, BadCheckCode, HeaderOnly, BrokenOff, WrongTypes, Garbage };

    /// The recharge bonus tiers: amount, an unused field, percent.
    static constexpr char kBonusTable[] = "30,0,10|98,0,15|328,0,20|648,0,25";
    static constexpr int kIngotsPerUnit = 100;
    /// The wrong guesses that use a text-message code up, and how long one lasts.
    static constexpr int kCodeTries = 5;
    static constexpr uint32_t kCodeLifeMs = 5 * 60 * 1000;
    static constexpr const char* kWrongCode = "The code is wrong or has expired.";
    static constexpr const char* kCodeUsedUp = "The code is used up: please ask for a new one.";
    static constexpr const char* kCodeExpired = "The code has expired: please ask for a new one.";

    explicit PayGateRules(PracticeServer& server);
    ~PayGateRules() override;

    /// Port 0 takes any free one.
    bool Listen(uint16_t port);
    void StopListening() { m_transport.StopListening(); }
    uint16_t GetPort() const { return m_transport.GetListenPort(); }
    void OnTick(uint32_t now) override;
    void OnLoad() override;
    void OnKeep() override;

    void SetMode(Mode mode) { m_mode = mode; }
    /// The last code that the gate "sent", for the tester; empty when none.
    const std::string& GetLastCode() const { return m_lastCode; }
    const std::string& GetAgentKey() const { return m_agentKey; }

    /// One request, as the gate answers it: the JSON reply.
    std::string Answer(const std::map<std::string, std::string>& query);

private:
    struct Code {
        std::string digits;
        uint32_t sentTime = 0;
        int wrongTries = 0;
    };

    void OnEstablish(SessionHandle session, SessionHandle) override;
    void OnTerminate(SessionHandle session) override { m_checkCodes.erase(session); }
    void OnError(SessionHandle, SessionHandle, int, int) override {}
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void Reply(SessionHandle session, const std::string& json);

    std::string Register(const std::map<std::string, std::string>& query);
    std::string SendCode(const std::map<std::string, std::string>& query);
    std::string BindPhone(const std::map<std::string, std::string>& query);
    std::string ResetPassword(const std::map<std::string, std::string>& query);
    std::string PhoneLogin(const std::map<std::string, std::string>& query);
    std::string LoginToken(const std::map<std::string, std::string>& query);
    std::string Order(const std::map<std::string, std::string>& query);
    std::string ConvertToken(const std::map<std::string, std::string>& query);

    /// Consumes a code that was sent for that purpose and that target, and is still fresh: null then, else why not.
    /// A wrong guess counts against the code, which is used up after a few, so that it cannot be found by trying.
    const char* TakeCode(const std::string& purpose, const std::string& target, const std::string& digits);
    std::string NewToken();

    CPacketParser m_parser;
    CListenNetManager m_transport;
    std::map<SessionHandle, uint32_t> m_checkCodes;
    std::map<std::string, Code> m_codes;               // by purpose and target
    std::map<std::string, std::string> m_authTokens;   // phone login auth token -> phone
    std::map<std::string, std::string> m_loginTokens;  // account -> the login token issued last in this run, for tests
    std::mt19937 m_dice;
    std::string m_agentKey;
    std::string m_lastCode;
    Mode m_mode = Mode::Normal;
    uint32_t m_nextOrder = 1;
    Store::KeptTable& m_keptPayments;
    Store::KeptTable& m_keptCounters;
    /// Every order paid, by its id: user id, role, amount, pay type, ingots, when.
    Store::Kept<std::map<std::string, Store::Row>> m_payments{&m_keptPayments};
};

}  // namespace Practice
