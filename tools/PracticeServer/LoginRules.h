// Logging in and out, keep-alives, and coming back after a lost connection.
#pragma once

#include "Network/Protocol/MessageIds.h"
#include "tools/PracticeServer/Rules.h"

#include <map>

namespace Practice {

struct Account;
struct Link;

class LoginRules final : public Rules {
public:
    /// How long an account whose connection is lost stays logged in, and its role in the world.
    static constexpr uint32_t kReloginGraceMs = 60'000;

    explicit LoginRules(PracticeServer& server);

    void OnTick(uint32_t now) override;

private:
    void OnLogin(Link& link, const Proto::LoginReq& request);
    void OnPlatformLogin(Link& link, const Proto::LoginReq3rd& request);
    void OnRelogin(Link& link, const Proto::ReLoginReq& request);
    void OnLogout(Link& link, const Proto::LogoutRpt& report);

    void AnswerLogin(Link& link, Account* proven);
    void Kick(Account& account);
    void LogOut(Account& account);

    std::map<uint32_t, Account*> m_loggedIn;  // by user id
};

}  // namespace Practice
