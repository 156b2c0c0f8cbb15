// The practice server's accounts and their roles. None is ever removed, so references stay valid; the world's file
// keeps them (AccountsStore.cpp).
#pragma once

#include "Network/Protocol/Records/RoleRecords.h"
#include "Network/Transport/ISessionManager.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <ranges>
#include <string>
#include <unordered_map>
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

class Accounts;

/// A role of an account. What is taken of it for change marks it, state by state, and the world's file keeps again
/// only what is marked: what can change it is the non-const `State` and `ChangeBrief`, and the const ones only read.
class Role {
public:
    Role(Account& owner, const Proto::ROLE_BRIEF_INFO& info) : account(owner), m_brief(info) {}

    uint64_t Guid() const { return m_brief.roleGuid; }

    /// What one feature keeps about this role, to change; it marks that state. Made on first use, and kept between
    /// stays in the world.
    template <class T>
    T& State()
    {
        Slot& slot = SlotOf<T>();
        Mark(slot);
        return Take<T>(slot);
    }

    /// The same to read; it marks nothing.
    template <class T>
    const T& State() const
    {
        Role& role = const_cast<Role&>(*this);
        return role.Take<T>(role.SlotOf<T>());
    }

    /// For `Rules::OnKeep`: whether the state was taken for change since the last keep.
    template <class T>
    bool IsChanged() const
    {
        const size_t index = StateIndex<T>();
        return m_wholeMarked || (index < m_states.size() && m_states[index].changed);
    }

    /// As the role list shows it.
    const Proto::ROLE_BRIEF_INFO& GetBrief() const { return m_brief; }
    Proto::ROLE_BRIEF_INFO& ChangeBrief()
    {
        m_briefChanged = true;
        MarkChanged();
        return m_brief;
    }
    bool IsBriefChanged() const { return m_briefChanged || m_wholeMarked; }

    /// To be kept again whole, every state of it: when it leaves the world, and for an audit of the marks.
    void MarkWhole();
    /// Whether anything of it is marked for the next keep.
    bool IsMarked() const { return m_marked; }
    /// Whether all of it is, as a role made, entering or leaving the world.
    bool IsMarkedWhole() const { return m_wholeMarked; }

    Account& account;

private:
    friend class Accounts;

    /// A state of one kind, where it stays while the role lives.
    struct Box {
        virtual ~Box() = default;
    };
    template <class T>
    struct BoxOf final : Box {
        T value{};
    };
    struct Slot {
        std::unique_ptr<Box> state;
        bool changed = false;  // taken for change since the last keep
    };

    /// Every kind of state has its place in every role, counted from 0 in the order of their first use: the keep asks
    /// each role for several of them, and a look-up by type costs more than the rest of its work.
    static size_t NextStateIndex();
    template <class T>
    static size_t StateIndex()
    {
        static const size_t index = NextStateIndex();
        return index;
    }
    template <class T>
    Slot& SlotOf()
    {
        const size_t index = StateIndex<T>();
        if (index >= m_states.size())
            m_states.resize(index + 1);
        return m_states[index];
    }
    template <class T>
    T& Take(Slot& slot)
    {
        if (!slot.state)
            slot.state = std::make_unique<BoxOf<T>>();
        return static_cast<BoxOf<T>&>(*slot.state).value;
    }
    void Mark(Slot& slot);
    void MarkChanged();

    Proto::ROLE_BRIEF_INFO m_brief;
    std::vector<Slot> m_states;  // by the index of their kind
    bool m_briefChanged = false;
    bool m_wholeMarked = false;
    bool m_marked = false;
    bool m_keptSinceStart = false;
};

/// What the world's file keeps of it changes only through its setters, which mark it to be kept again.
struct Account {
    uint32_t userId = 0;
    std::string name;  // in lower case; given once, when it is made
    std::deque<Role> roles;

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
    /// MD5 of the name and the password.
    const std::string& GetDigest() const { return m_digest; }
    /// Bound to it, or empty.
    const std::string& GetPhone() const { return m_phone; }
    void SetPhone(std::string phone);
    /// The GUID of the role last played.
    uint64_t GetLastPlayed() const { return m_lastPlayed; }
    void SetLastPlayed(uint64_t guid);

    void MarkChanged();

private:
    friend class Accounts;
    friend class Role;

    Accounts* m_keeper = nullptr;
    std::string m_digest;
    std::string m_phone;
    std::string m_loginTokenDigest;  // of the token of its latest phone login, or empty
    uint64_t m_lastPlayed = 0;
    bool m_marked = false;
};

class Accounts {
public:
    /// Begins with the sample accounts, which have no roles.
    Accounts();

    /// As the client's form of a new account holds them, and what its login carries.
    static bool IsAccountName(std::string_view name);
    static bool IsPassword(std::string_view password);

    Account& Add(std::string_view name, std::string_view password);
    Account* Find(std::string_view name);
    Account* Find(uint32_t userId);
    Account* FindByPhone(std::string_view phone);
    std::deque<Account>& All() { return m_accounts; }

    /// Checks nothing. The name is GBK.
    Role& AddRole(Account& account, std::string_view name, uint8_t job = 1, uint8_t gender = 1);
    Role* FindRole(std::string_view name);
    Role* FindRole(uint64_t guid);
    /// The roles marked since the last keep, whose marked states the features put again in `Rules::OnKeep`: read
    /// them as `const Role*`, which marks nothing.
    const std::vector<Role*>& MarkedRoles() const { return m_keeping; }
    /// Those, and the roles in the world, whose avatars are reached from the maps and mark their own kept parts: each
    /// once.
    const std::vector<Role*>& PlayingOrMarked() const { return m_present; }
    /// Every role that a keep has put since the start, marked or in the world: those that an audit of the marks puts
    /// again, since a change that nothing marks can come to any of them later.
    const std::vector<Role*>& KeptSinceStart() const { return m_keptSinceStart; }
    /// Of the marked roles, those whose state T was taken for change.
    template <class T>
    auto Changed() const
    {
        return m_keeping | std::views::filter([](const Role* role) { return role->IsChanged<T>(); });
    }

    /// Takes up what the world's file holds, in place of the sample accounts, and keeps it there from now on.
    void Load(Store::Database& store);
    /// Takes the marks for this keep, and puts the marked accounts and roles into the kept tables. What is marked from
    /// now on is for the next keep. `playing` are the roles in the world.
    void Keep(const std::vector<Role*>& playing);
    /// For an audit of the marks: every account, marked.
    void MarkAccounts();
    /// After every feature has put the marked roles: their marks are taken off.
    void Kept();

    /// While it lives, what is taken for change marks nothing: for reading the world's file back.
    class Loading {
    public:
        explicit Loading(Accounts& accounts) : m_accounts(accounts) { m_accounts.m_loading = true; }
        ~Loading() { m_accounts.m_loading = false; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        Accounts& m_accounts;
    };

private:
    friend class Role;
    friend struct Account;

    Account& Emplace(uint32_t userId);

    std::deque<Account> m_accounts;
    std::unordered_map<uint64_t, Role*> m_roleOf;        // by GUID
    std::unordered_map<std::string, Role*> m_roleNamed;  // by the name, GBK, as the role list shows it
    std::unordered_map<std::string, Account*> m_named;   // by the name in lower case
    std::vector<Role*> m_markedRoles;
    std::vector<Role*> m_keeping;  // the marked roles of the keep under way
    std::vector<Role*> m_present;  // those, and the roles in the world
    std::vector<Role*> m_keptSinceStart;
    std::vector<Account*> m_markedAccounts;
    bool m_loading = false;
    uint64_t m_nextRoleGuid = 1001;
    Store::KeptTable* m_keptAccounts = nullptr;
    Store::KeptTable* m_keptRoles = nullptr;
    Store::KeptTable* m_keptCounters = nullptr;
};

}  // namespace Practice
