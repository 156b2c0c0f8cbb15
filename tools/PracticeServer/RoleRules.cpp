/*
 * Handles what an account may do with its roles before and around play, and gives scripts three
 * commands for the same store of accounts. Each handler finds its role through the link's account,
 * so a client reaches only roles of its own, and sends one answer that either carries a reason for
 * refusal or confirms the change. Deleting only marks a role, which is why recovering is possible
 * and why places are counted in two ways. Creation by a client and by "add_role" passes through
 * the same WhyNotCreate.
 */
#include "tools/PracticeServer/RoleRules.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Roles/RoleName.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tools/PracticeServer/PracticeServer.h"

namespace Practice {

namespace {

using Brief = Proto::ROLE_BRIEF_INFO;

constexpr int kMaxListedRoles = 3;
// A deleted role still takes up a place in the account, and OnList sends every role. The total is
// therefore bounded by what that message can hold, apart from the limit on listed ones.
constexpr size_t kMaxRoles = decltype(Proto::GetRoleListAck::roles)::kCapacity;
constexpr int kJobCount = 3;
constexpr int kGenderCount = 2;
constexpr int32_t kRefused = 1;

constexpr const char* kNotLoggedIn = "You are not logged in.";
constexpr const char* kNoSuchRole = "There is no such character.";
constexpr const char* kNoRoom = "This account has no room for another character.";

// For answers with an `errMsg`. EnterGSAck names its field `reason`, so OnEnterRequest fills it in
// by hand.
template <class Answer>
void Refuse(Answer& answer, const char* reason)
{
    answer.result = kRefused;
    answer.errMsg = reason;
}

// Null also when nobody is logged in on the link. Callers that got a role may therefore use
// link.account without a test of their own.
Role* FindOwnRole(const Link& link, uint64_t guid)
{
    return link.account ? link.account->FindRole(guid) : nullptr;
}

bool IsListFull(const Account& account)
{
    // Counts listed roles only: each role is turned into its brief, and the brief is asked. With
    // three listed the account is full; after one is deleted it counts two and has room again.
    return std::ranges::count_if(account.roles, &Brief::IsListed, &Role::GetBrief) >= kMaxListedRoles;
}

/// Null when nothing speaks against it.
const char* WhyNotCreate(Accounts& accounts, const Account* account, const Brief& wanted)
{
    if (!account)
        return kNotLoggedIn;
    // Both limits matter. Three listed roles are too many for a fourth, and an account with fewer
    // is still refused once its roles, deleted ones included, reach kMaxRoles.
    if (IsListFull(*account) || account->roles.size() >= kMaxRoles)
        return kNoRoom;
    if (wanted.job < 1 || wanted.job > kJobCount || wanted.gender < 1 || wanted.gender > kGenderCount)
        return "Choose a class and a gender.";
    if (wanted.roleName.empty())
        return "Choose a name.";
    if (!GbkIsLettersDigitsAndChinese(wanted.roleName.View()))
        return "A name holds only letters, digits and Chinese.";
    // Searches all accounts and not just this one, so a name is taken for the whole server. The
    // name must be in GBK by now.
    return accounts.FindRole(wanted.roleName) ? "That name is taken." : nullptr;
}

}  // namespace

RoleRules::RoleRules(PracticeServer& server) : Rules(server)
{
    server.On(this, &RoleRules::OnList);
    server.On(this, &RoleRules::OnCreate);
    server.On(this, &RoleRules::OnDelete);
    server.On(this, &RoleRules::OnRecover);
    server.On(this, &RoleRules::OnEnterRequest);
    server.On(this, &RoleRules::OnExitRequest);

    server.AddCommand("guid", [&accounts = server.GetAccounts()](PracticeServer::Arguments arguments) {
        // Names are kept in GBK while commands come in UTF-8, so the name is converted before the
        // search.
        const Role* role =
            arguments.size() == 1 ? accounts.FindRole(StringHelper::convertUTF8ToGBK(arguments[0])) : nullptr;
        if (!role)
            throw std::runtime_error("usage: guid NAME, of a role that exists");
        return std::to_string(role->Guid());
    });
    // Worlds of many roles, made by a script or a bench, without the payment gate.
    server.AddCommand("add_account", [&accounts = server.GetAccounts()](PracticeServer::Arguments arguments) {
        if (arguments.size() != 2 || arguments[0].empty() || arguments[1].empty())
            throw std::runtime_error("usage: add_account NAME PASSWORD");
        // Only what a player can log in with.
        if (!Accounts::IsAccountName(arguments[0]))
            throw std::runtime_error("An account's name has 4 to 26 letters, digits, '@', '_' or '.'.");
        if (!Accounts::IsPassword(arguments[1]))
            throw std::runtime_error("A password has 6 to 16 letters or digits.");
        if (accounts.Find(arguments[0]))
            throw std::runtime_error("There is such an account already.");
        return std::to_string(accounts.Add(arguments[0], arguments[1]).userId);
    });
    server.AddCommand("add_role", [&accounts = server.GetAccounts()](PracticeServer::Arguments arguments) {
        if (arguments.size() != 4)
            throw std::runtime_error("usage: add_role ACCOUNT NAME JOB GENDER");
        Account* account = accounts.Find(arguments[0]);
        Brief wanted{};
        // Only a name that the client's new-role form takes, whole: no byte of it is dropped or cut away.
        const std::string name = StringHelper::convertUTF8ToGBK(arguments[1], true);
        // Measured after the conversion, because the limit is in GBK bytes: eight Chinese
        // characters make 16 bytes and are refused, seven make 14 and pass.
        if (name.size() > kMostRoleNameBytes)
            throw std::runtime_error("A name has at most " + std::to_string(kMostRoleNameBytes) +
                                     " bytes in GBK, as the new-role form takes: 7 Chinese characters, or 14 letters "
                                     "and digits.");
        // Ties the form's limit to the field's size, so a name that passed the check above cannot
        // be cut by the assignment below.
        static_assert(kMostRoleNameBytes <= decltype(wanted.roleName)::kMaxLength);
        wanted.roleName = name;
        wanted.job = PracticeServer::NumberOf<uint8_t>(arguments[2]);
        wanted.gender = PracticeServer::NumberOf<uint8_t>(arguments[3]);
        // The account may be null up to here. WhyNotCreate tests that first, which keeps the use
        // of *account below valid, but its words about logging in would mislead in a command and
        // are replaced.
        if (const char* reason = WhyNotCreate(accounts, account, wanted))
            throw std::runtime_error(account ? reason : "There is no such account.");
        return std::to_string(accounts.AddRole(*account, wanted.roleName, wanted.job, wanted.gender).Guid());
    });
}

void RoleRules::OnList(Link& link, const Proto::GetRoleListReq&)
{
    auto answer = MakeMessage<Proto::GetRoleListAck>();
    if (link.account) {
        answer.param1 = link.account->GetLastPlayed();
        // Deleted roles go along too; their briefs carry the mark in param2.
        for (const Role& role : link.account->roles)
            answer.roles.Append(answer.roleCount, role.GetBrief());
    } else {
        Refuse(answer, kNotLoggedIn);
    }
    m_server.Send(link, answer);
}

void RoleRules::OnCreate(Link& link, const Proto::CreateRoleReq& request)
{
    Accounts& accounts = m_server.GetAccounts();
    // Only name, class and gender are taken from the client's brief. The answer carries the brief
    // of the role as the server made it.
    const Brief& wanted = request.role;
    auto answer = MakeMessage<Proto::CreateRoleAck>();
    if (const char* reason = WhyNotCreate(accounts, link.account, wanted))
        Refuse(answer, reason);
    else
        answer.role = accounts.AddRole(*link.account, wanted.roleName, wanted.job, wanted.gender).GetBrief();
    m_server.Send(link, answer);
}

void RoleRules::OnDelete(Link& link, const Proto::DeleteRoleReq& request)
{
    Role* role = FindOwnRole(link, request.roleGuid);
    auto answer = MakeMessage<Proto::DeleteRoleAck>();
    answer.roleGuid = request.roleGuid;
    // The tests must keep this order: the next one reads link.account, which is known to exist
    // only once a role was found.
    if (!role || !role->GetBrief().IsListed())
        Refuse(answer, kNoSuchRole);
    else if (role == link.account->playing)
        Refuse(answer, "That character is in the world.");
    else
        role->ChangeBrief().param2 = Brief::kDeleted;
    m_server.Send(link, answer);
}

void RoleRules::OnRecover(Link& link, const Proto::RecoverRoleReq& request)
{
    Role* role = FindOwnRole(link, request.roleGuid);
    auto answer = MakeMessage<Proto::RecoverRoleAck>();
    if (!role || !role->GetBrief().IsRecoverable()) {
        // An active role is refused here as well, since only a recoverable one passes.
        Refuse(answer, kNoSuchRole);
    } else if (IsListFull(*link.account)) {
        // Deleting one of three roles and creating another fills the list again, so the deleted
        // one cannot return until a place is free. The total needs no test, as recovering adds no
        // role.
        Refuse(answer, kNoRoom);
    } else {
        role->ChangeBrief().param2 = Brief::kActive;
        answer.role = role->GetBrief();
    }
    m_server.Send(link, answer);
}

void RoleRules::OnEnterRequest(Link& link, const Proto::EnterGSReqEx& request)
{
    Role* role = FindOwnRole(link, request.roleId);
    auto answer = MakeMessage<Proto::EnterGSAck>();
    answer.roleId = request.roleId;
    if (!role || !role->GetBrief().IsListed()) {
        answer.result = kRefused;
        answer.reason = kNoSuchRole;
        m_server.Send(link, answer);
        return;
    }
    // The order matters. The role that was playing leaves first, so that its features finish
    // before another enters; the answer goes out next, because the features' OnEnter counts on
    // EnterGSAck having been sent.
    m_server.LeaveWorld(*link.account);
    m_server.Send(link, answer);
    m_server.EnterWorld(*role);
}

void RoleRules::OnExitRequest(Link& link, const Proto::ExitGSReq& request)
{
    // A link without an account has nothing to leave but still gets its answer, with the exit type
    // it asked for.
    if (link.account)
        m_server.LeaveWorld(*link.account);
    auto answer = MakeMessage<Proto::ExitGSAck>();
    answer.exitType = request.exitType;
    m_server.Send(link, answer);
}

}  // namespace Practice
