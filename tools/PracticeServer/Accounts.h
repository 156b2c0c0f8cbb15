// The practice server's accounts and their roles. None is ever removed, so references stay valid; the world's file
// keeps them (AccountsStore.cpp).
#pragma once

#include "Network/Protocol/Records/RoleRecords.h"
#include "Network/Transport/ISessionManager.h"

#include <any>
#include <deque>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Practice {

namespace Store {
class Database;
class KeptTable;
}  // namespace Store

struct Account;

struct SampleAccount {
    const char* name;
    const char* password;
};

inline constexpr SampleAccount kSampleAccounts[] = {
    {"tester", "secret123"}, {"alice", "alice123"}, {"bob", "bob12345"}};

class Role {
public:
    Role(Account& owner, const Proto::ROLE_BRIEF_INFO& info) : account(owner), brief(info) {}

    uint64_t Guid() const { return brief.roleGuid; }

    /// What one feature keeps about this role. Made on first use, and kept between stays in the world.
    template <class T>
    T& State()
    {
        std::any& state = m_states[typeid(T)];
        return state.has_value() ? std::any_cast<T&>(state) : state.emplace<T>();
    }

    Account& account;
    Proto::ROLE_BRIEF_INFO brief;  // as the role list shows it

private:
    std::map<std::type_index, std::any> m_states;
};

struct Account {
    uint32_t userId = 0;
    std::string name;              // in lower case
    std::string digest;            // MD5 of the name and the password
    std::string phone;             // bound to it, or empty
    std::string loginTokenDigest;  // of the token of its latest phone login, or empty
    std::deque<Role> roles;
    uint64_t lastPlayed = 0;

    SessionHandle link = nullptr;  // null when logged out, and while the connection is lost
    uint32_t linkLostTime = 0;
    std::string lastKey;  // the random key of its latest connection
    bool loggedIn = false;
    Role* playing = nullptr;

    Role* FindRole(uint64_t guid);
    bool HasPassword(std::string_view password) const;
    void SetPassword(std::string_view password);
    /// The token is a secret that only its digest outlives.
    void SetLoginToken(std::string_view token);
    bool HasLoginToken(std::string_view token) const;
    /// What a client that knows the password answers to `randomKey`.
    std::string Proof(std::string_view randomKey) const;
};

class Accounts {
public:
    /// Begins with the sample accounts, which have no roles.
    Accounts();

    Account& Add(std::string_view name, std::string_view password);
    Account* Find(std::string_view name);
    Account* Find(uint32_t userId);
    Account* FindByPhone(std::string_view phone);
    std::deque<Account>& All() { return m_accounts; }

    /// Checks nothing. The name is GBK.
    Role& AddRole(Account& account, std::string_view name, uint8_t job = 1, uint8_t gender = 1);
    Role* FindRole(std::string_view name);
    Role* FindRole(uint64_t guid);
    /// Every role of every account.
    std::vector<Role*> AllRoles();

    /// Takes up what the world's file holds, in place of the sample accounts, and keeps it there from now on.
    void Load(Store::Database& store);
    /// Puts what is held now into the kept tables.
    void Keep();

private:
    std::deque<Account> m_accounts;
    uint64_t m_nextRoleGuid = 1001;
    Store::KeptTable* m_keptAccounts = nullptr;
    Store::KeptTable* m_keptRoles = nullptr;
    Store::KeptTable* m_keptCounters = nullptr;
};

}  // namespace Practice
