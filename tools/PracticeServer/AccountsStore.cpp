// How the accounts and their roles' brief records last in the world's file.
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Store/KeptTable.h"

namespace Practice {

namespace {

constexpr const char* kNextRoleGuid = "next_role_guid";

}  // namespace

void Accounts::Load(Store::Database& store)
{
    m_keptAccounts =
        &store.Keep("accounts", {"user_id"}, {"name", "password_digest", "phone", "login_token_digest", "last_played"});
    m_keptRoles = &store.Keep("roles", {"guid"}, {"user_id", "name", "level", "list_state", "job", "gender"});
    m_keptCounters = &store.Keep("counters", {"name"}, {"value"});

    const std::vector<Store::Row> accounts = m_keptAccounts->Load();
    if (!accounts.empty())
        m_accounts.clear();
    // User ids count up from 1 without a gap, and the rows come by user id.
    for (const Store::Row& row : accounts) {
        Store::RowReader read(row);
        Account& account = m_accounts.emplace_back();
        account.userId = read.As<uint32_t>();
        account.name = read.Text();
        account.digest = read.Blob();
        account.phone = read.Text();
        account.loginTokenDigest = read.Blob();
        account.lastPlayed = read.As<uint64_t>();
        if (account.userId != m_accounts.size())
            throw Store::StoreError("The world " + store.GetPath() + " has a gap in its accounts before " +
                                    account.name);
    }
    for (const Store::Row& row : m_keptRoles->Load()) {
        Store::RowReader read(row);
        Proto::ROLE_BRIEF_INFO brief{};
        brief.roleGuid = read.As<uint64_t>();
        Account* account = Find(read.As<uint32_t>());
        if (!account)
            throw Store::StoreError("The world " + store.GetPath() + " has a role without an account");
        brief.roleName = read.Blob();
        brief.level = read.As<uint32_t>();
        brief.param2 = read.As<uint8_t>();
        brief.job = read.As<uint8_t>();
        brief.gender = read.As<uint8_t>();
        account->roles.emplace_back(*account, brief);
        m_nextRoleGuid = std::max(m_nextRoleGuid, brief.roleGuid + 1);
    }
    for (const Store::Row& row : m_keptCounters->Load()) {
        Store::RowReader read(row);
        if (read.Text() == kNextRoleGuid)
            m_nextRoleGuid = std::max(m_nextRoleGuid, read.As<uint64_t>());
    }
}

void Accounts::Keep()
{
    if (!m_keptAccounts)
        return;
    using Store::Bytes;
    for (const Account& account : m_accounts) {
        m_keptAccounts->Put({int64_t{account.userId}},
                            {account.name, Bytes{account.digest}, account.phone, Bytes{account.loginTokenDigest},
                             static_cast<int64_t>(account.lastPlayed)});
        for (const Role& role : account.roles) {
            const Proto::ROLE_BRIEF_INFO& brief = role.brief;
            m_keptRoles->Put({static_cast<int64_t>(brief.roleGuid)},
                             {int64_t{account.userId}, Bytes{brief.roleName.Str()}, int64_t{brief.level},
                              int64_t{brief.param2}, int64_t{brief.job}, int64_t{brief.gender}});
        }
    }
    m_keptCounters->Put({std::string(kNextRoleGuid)}, {static_cast<int64_t>(m_nextRoleGuid)});
}

}  // namespace Practice
