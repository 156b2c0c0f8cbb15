#include "tools/PracticeServer/LoginRules.h"

#include "Foundation/Text/Format.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <random>

namespace Practice {

LoginRules::LoginRules(PracticeServer& server) : Rules(server)
{
    server.On(this, &LoginRules::OnLogin);
    server.On(this, &LoginRules::OnPlatformLogin);
    server.On(this, &LoginRules::OnRelogin);
    server.On(this, &LoginRules::OnLogout);
    // The link's keep-alives change nothing and tell nothing of the world: answered even while the world's file cannot
    // be written, so that the client, which gives up on a server silent for some seconds, stays connected meanwhile.
    server.OnLink<Proto::HeartBeatReq>(
        [&server](Link& link, const auto&) { server.SendAside(link, MakeMessage<Proto::HeartBeatAck>()); });
    server.On<Proto::ClientKeepAlive>(
        [&server](Role& role, const auto&) { server.SendAside(role, MakeMessage<Proto::ClientKeepAliveRet>()); });

    server.AddCommand("kick", [this](PracticeServer::Arguments arguments) {
        Account* account = arguments.empty() ? nullptr : m_server.GetAccounts().Find(arguments[0]);
        if (!account)
            throw std::runtime_error("usage: kick ACCOUNT");
        Kick(*account);
        return std::string();
    });
}

void LoginRules::OnLogin(Link& link, const Proto::LoginReq& request)
{
    Account* account = m_server.GetAccounts().Find(request.account.View());
    const std::string_view proof = request.passwordKey.Chars(request.keyLength);
    if (account && proof == account->Proof(link.randomKey))
        AnswerLogin(link, account);
    // A client that jumps servers first tries its former key, and then by itself the new one.
    else if (!account || account->lastKey.empty() || proof != account->Proof(account->lastKey))
        AnswerLogin(link, nullptr);
}

namespace {

/// The token of a phone login, from "M^TOKEN^BUNDLE"; empty for any other.
std::string_view PhoneLoginToken(std::string_view token)
{
    if (!token.starts_with("M^"))
        return {};
    token.remove_prefix(2);
    const size_t end = token.find('^');
    return end == std::string_view::npos ? std::string_view() : token.substr(0, end);
}

}  // namespace

/// There are no channels here, so an account's password serves as its token; a phone login brings the login token of
/// the payment gate, as "M^token^bundle".
void LoginRules::OnPlatformLogin(Link& link, const Proto::LoginReq3rd& request)
{
    Accounts& accounts = m_server.GetAccounts();
    Account* account = accounts.Find(request.account.View());
    if (!account)
        account = accounts.FindByPhone(request.account.View());
    const std::string_view token = request.token.Chars(request.tokenLength);
    const bool byPhone = account && account->HasLoginToken(PhoneLoginToken(token));
    if (!byPhone && (!account || !account->HasPassword(token))) {
        // A channel's player, whose token the channel services verified, has an account of the channel's name.
        const std::string name(request.account.View());
        if (!m_server.GetWeb().IsVerifiedChannelLogin(name, std::string(token)))
            return AnswerLogin(link, nullptr);
        // The account is reached through the channel only: its password is one that nobody knows.
        if (!account) {
            std::random_device dice;
            account = &accounts.Add(name, Format("%08x%08x%08x", dice(), dice(), dice()));
        }
        return AnswerLogin(link, account);
    }
    AnswerLogin(link, account);
}

void LoginRules::AnswerLogin(Link& link, Account* proven)
{
    auto answer = MakeMessage<Proto::LoginAck>();
    if (!proven) {
        answer.result = Proto::LoginAck::kWrongPassword;
        answer.errMsg = "Wrong account name or password.";
    } else if (proven->playing && proven->link && proven->link != link.session) {
        // The client tries again, and by then the place is free.
        answer.result = Proto::LoginAck::kAccountInGame;
        Kick(*proven);
    } else {
        if (proven->link == link.session)
            LogOut(*proven);
        else
            Kick(*proven);
        m_server.Attach(*proven, &link);
        proven->loggedIn = true;
        m_loggedIn[proven->userId] = proven;
        answer.userId = proven->userId;
    }
    m_server.Send(link, answer);
}

void LoginRules::OnRelogin(Link& link, const Proto::ReLoginReq& request)
{
    Account* account = m_server.GetAccounts().Find(request.userId);
    auto answer = MakeMessage<Proto::ReLoginAck>();
    if (!account || !account->loggedIn || request.key.View() != account->lastKey) {
        answer.result = 1;
        answer.errMsg = "The session has ended.";
        m_server.Send(link, answer);
        return;
    }
    m_server.Attach(*account, &link);
    m_server.Send(link, answer);
    m_server.ResumeWorld(*account);
}

void LoginRules::OnLogout(Link& link, const Proto::LogoutRpt&)
{
    if (link.account)
        LogOut(*link.account);
}

void LoginRules::OnTick(uint32_t now)
{
    // Only those logged in can have lost their link; a log-out leaves the list.
    for (auto next = m_loggedIn.begin(); next != m_loggedIn.end();) {
        Account& account = *(next++)->second;
        if (!account.link && now - account.linkLostTime > kReloginGraceMs)
            LogOut(account);
    }
}

void LoginRules::Kick(Account& account)
{
    if (Link* link = m_server.FindLink(account.link))
        m_server.Send(*link, MakeMessage<Proto::KickUserNtf>());
    LogOut(account);
}

void LoginRules::LogOut(Account& account)
{
    m_server.Attach(account, nullptr);
    m_server.LeaveWorld(account);
    account.loggedIn = false;
    m_loggedIn.erase(account.userId);
}

}  // namespace Practice
