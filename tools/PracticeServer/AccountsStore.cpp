// How the accounts and their roles' brief records last in the world's file.
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Store/KeptTable.h"

namespace Practice {

namespace {

constexpr const char* kNextRoleGuid = "next_role_guid";

}  // namespace

// Accounts are read before roles, which look up their owner by user id. The values go straight
// into the fields, past the setters, so nothing that is read gets marked.
void Accounts::Load(Store::Database& store)
{
    // Neither is ever removed, so each row stands on its own.
    m_keptAccounts =
        &store.Keep("accounts", {"user_id"}, {"name", "password_digest", "phone", "login_token_digest", "last_played"},
                    Store::Rows::EachOnItsOwn());
    m_keptRoles = &store.Keep("roles", {"guid"}, {"user_id", "name", "level", "list_state", "job", "gender"},
                              Store::Rows::EachOnItsOwn());
    m_keptCounters = &store.Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn());

    const std::vector<Store::Row> accounts = m_keptAccounts->Load();
    // An empty table leaves the sample accounts in place. Their constructor has marked them, so
    // the first keep writes them.
    if (!accounts.empty()) {
        m_accounts.clear();
        m_named.clear();
        // These point at the sample accounts just cleared and would dangle.
        m_markedAccounts.clear();
    }
    // User ids count up from 1 without a gap, and the rows come by user id.
    for (const Store::Row& row : accounts) {
        // Hands out the columns one after another, keys first, in the order of the Keep call
        // above, so the reads below must follow that order.
        Store::RowReader read(*m_keptAccounts, row);
        Account& account = Emplace(read.As<uint32_t>());
        account.name = read.Text();
        m_named.try_emplace(account.name, &account);
        account.m_digest = read.Blob();
        account.m_phone = read.Text();
        account.m_loginTokenDigest = read.Blob();
        account.m_lastPlayed = read.As<uint64_t>();
        // Find takes the user id as a position. With the ids 1 and 3, the second row finds two
        // accounts and the id 3, and the load stops.
        if (account.userId != m_accounts.size())
            throw Store::StoreError("The world " + store.GetPath() + " has a gap in its accounts before " +
                                    account.name);
    }
    for (const Store::Row& row : m_keptRoles->Load()) {
        Store::RowReader read(*m_keptRoles, row);
        Proto::ROLE_BRIEF_INFO brief{};
        brief.roleGuid = read.As<uint64_t>();
        Account* account = Find(read.As<uint32_t>());
        if (!account)
            m_keptRoles->Refuse(row, "names an account that the world does not have");
        // Found by its name whole, which the record holds to its last byte.
        const std::string name = read.Blob();
        // Checked before the name goes into the record, which has room for kMaxLength bytes; a
        // zero byte would end the name early.
        if (name.size() > decltype(brief.roleName)::kMaxLength || name.find('\0') != std::string::npos)
            m_keptRoles->Refuse(row, "holds a name that no role can have");
        brief.roleName = name;
        brief.level = read.As<uint32_t>();
        brief.param2 = read.As<uint8_t>();
        brief.job = read.As<uint8_t>();
        brief.gender = read.As<uint8_t>();
        Role& role = account->roles.emplace_back(*account, brief);  // as the file has it: not marked
        m_roleOf[brief.roleGuid] = &role;
        m_roleNamed.try_emplace(std::string(brief.roleName.View()), &role);
        // Keeps new GUIDs clear of those in use: after a role 1040 the next is at least 1041. The
        // counter row below can raise this further but not lower it.
        m_nextRoleGuid = std::max(m_nextRoleGuid, brief.roleGuid + 1);
    }
    for (const Store::Row& row : m_keptCounters->Load()) {
        Store::RowReader read(*m_keptCounters, row);
        if (read.Text() == kNextRoleGuid)
            m_nextRoleGuid = std::max(m_nextRoleGuid, read.As<uint64_t>());
    }
}

void Accounts::Keep(const std::vector<Role*>& playing)
{
    m_keeping.insert(m_keeping.end(), m_markedRoles.begin(), m_markedRoles.end());
    m_markedRoles.clear();
    // Starts from the marked roles, so the loop adds just the unmarked ones among those playing,
    // and no role is listed twice.
    m_present = m_keeping;
    for (Role* role : playing) {
        if (!role->m_marked)
            m_present.push_back(role);
    }
    for (Role* role : m_present) {
        // std::exchange returns the old flag, so a role joins this list at its first keep and not
        // again.
        if (!std::exchange(role->m_keptSinceStart, true))
            m_keptSinceStart.push_back(role);
    }
    // Without a Load there are no tables to write to, but the lists above are filled all the same.
    if (!m_keptAccounts)
        return;
    using Store::Bytes;
    for (const Account* account : m_markedAccounts) {
        m_keptAccounts->Put({int64_t{account->userId}},
                            {account->name, Bytes{account->m_digest}, account->m_phone,
                             Bytes{account->m_loginTokenDigest}, static_cast<int64_t>(account->m_lastPlayed)});
    }
    for (const Role* role : m_keeping) {
        // The role may be marked for a feature's state alone, and then its row here has not
        // changed.
        if (!role->IsBriefChanged())
            continue;
        const Proto::ROLE_BRIEF_INFO& brief = role->GetBrief();
        m_keptRoles->Put({static_cast<int64_t>(brief.roleGuid)},
                         {int64_t{role->account.userId}, Bytes{brief.roleName.Str()}, int64_t{brief.level},
                          int64_t{brief.param2}, int64_t{brief.job}, int64_t{brief.gender}});
    }
    // One row, compared in place: a world that lacks it has it from the first keep.
    m_keptCounters->Put({std::string(kNextRoleGuid)}, {static_cast<int64_t>(m_nextRoleGuid)});
}

void Accounts::MarkAccounts()
{
    for (Account& account : m_accounts)
        account.MarkChanged();
}

// Has to wait until the features have put their states, because IsChanged reads the very flags
// that are cleared here, and Changed walks m_keeping.
void Accounts::Kept()
{
    for (Role* role : m_keeping) {
        role->m_marked = false;
        role->m_briefChanged = false;
        role->m_wholeMarked = false;
        for (Role::Slot& slot : role->m_states)
            slot.changed = false;
    }
    m_present.clear();
    for (Account* account : m_markedAccounts)
        account->m_marked = false;
    m_keeping.clear();
    m_markedAccounts.clear();
}

}  // namespace Practice
