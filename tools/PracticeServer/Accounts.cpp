/*
 * Creates and finds accounts and roles, checks passwords and login tokens by their digests, and
 * notes what has changed since the last keep. A setter ends in MarkChanged, which puts the account
 * or role on its keeper's list once, and the keep later walks those lists. Without a keeper, or
 * while the world's file is being read, nothing is marked. Account names are looked up in lower
 * case, role names byte for byte.
 */
#include "tools/PracticeServer/Accounts.h"

#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/StringHelper.h"

#include <atomic>
#include <regex>

namespace Practice {

namespace {

// Returns the 16 raw bytes of the MD5, not hex text, so the string can hold zero bytes.
std::string Digest(const std::string& first, std::string_view second)
{
    const std::string bytes = first + std::string(second);
    std::string digest(MD5::kDigestSize, '\0');
    MD5::MDData(bytes.data(), bytes.size(), reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

template <class Items, class Key, class Projection>
auto* FindBy(Items& items, const Key& key, Projection projection)
{
    const auto found = std::ranges::find(items, key, projection);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

Role* Account::FindRole(uint64_t guid)
{
    return FindBy(roles, guid, &Role::Guid);
}

bool Account::HasPassword(std::string_view password) const
{
    return m_digest == Digest(name, password);
}

void Account::SetPassword(std::string_view password)
{
    // The mark notes just the pointer, and the value is read at the keep, so it may come before
    // the change.
    MarkChanged();
    m_digest = Digest(name, password);
}

void Account::SetLoginToken(std::string_view token)
{
    MarkChanged();
    // An empty token clears the digest. A digest of the name alone would look like a token that
    // had been given.
    m_loginTokenDigest = token.empty() ? std::string() : Digest(name, token);
}

bool Account::HasLoginToken(std::string_view token) const
{
    return !m_loginTokenDigest.empty() && !token.empty() && m_loginTokenDigest == Digest(name, token);
}

// Built on the stored digest, so the password itself is not needed to compare a client's answer.
std::string Account::Proof(std::string_view randomKey) const
{
    return Digest(m_digest, randomKey);
}

void Account::SetPhone(std::string phone)
{
    MarkChanged();
    m_phone = std::move(phone);
}

void Account::SetLastPlayed(uint64_t guid)
{
    MarkChanged();
    m_lastPlayed = guid;
}

void Account::MarkChanged()
{
    if (m_marked || !m_keeper || m_keeper->m_loading)
        return;
    m_marked = true;
    m_keeper->m_markedAccounts.push_back(this);
}

size_t Role::NextStateIndex()
{
    static std::atomic<size_t> next{0};
    return next++;
}

void Role::Mark(Slot& slot)
{
    if (!account.m_keeper || account.m_keeper->m_loading)
        return;
    // Set even when the role is on the list already, since another of its states may have put it
    // there.
    slot.changed = true;
    MarkChanged();
}

void Role::MarkWhole()
{
    if (!account.m_keeper || account.m_keeper->m_loading)
        return;
    m_wholeMarked = true;
    MarkChanged();
}

void Role::MarkChanged()
{
    if (m_marked || !account.m_keeper || account.m_keeper->m_loading)
        return;
    m_marked = true;
    account.m_keeper->m_markedRoles.push_back(this);
}

Accounts::Accounts()
{
    for (const SampleAccount& sample : kSampleAccounts)
        Add(sample.name, sample.password);
}

Account& Accounts::Emplace(uint32_t userId)
{
    Account& account = m_accounts.emplace_back();
    account.userId = userId;
    account.m_keeper = this;
    return account;
}

bool Accounts::IsAccountName(std::string_view name)
{
    return std::regex_match(name.begin(), name.end(), std::regex("^[@_.0-9A-Za-z]{4,26}$"));
}

bool Accounts::IsPassword(std::string_view password)
{
    return std::regex_match(password.begin(), password.end(), std::regex("^[0-9A-Za-z]{6,16}$"));
}

Account& Accounts::Add(std::string_view name, std::string_view password)
{
    Account& account = Emplace(static_cast<uint32_t>(m_accounts.size() + 1));
    account.name = StringHelper::StrToLower(name);
    // Needs the name set first, as does SetPassword, whose digest includes it. If the name is
    // taken, the lookup keeps the earlier account.
    m_named.try_emplace(account.name, &account);
    account.SetPassword(password);
    return account;
}

Account* Accounts::Find(std::string_view name)
{
    const auto found = m_named.find(StringHelper::StrToLower(name));
    return found != m_named.end() ? found->second : nullptr;
}

Account* Accounts::Find(uint32_t userId)
{
    // User ids count up from 1 without a gap.
    return userId >= 1 && userId <= m_accounts.size() ? &m_accounts[userId - 1] : nullptr;
}

Account* Accounts::FindByPhone(std::string_view phone)
{
    // Accounts without a phone hold an empty string, so an empty search would find the first of
    // them.
    return phone.empty() ? nullptr : FindBy(m_accounts, phone, &Account::GetPhone);
}

Role& Accounts::AddRole(Account& account, std::string_view name, uint8_t job, uint8_t gender)
{
    Proto::ROLE_BRIEF_INFO brief{};
    brief.roleGuid = m_nextRoleGuid++;
    brief.roleName = name;
    brief.level = 1;
    brief.job = job;
    brief.gender = gender;
    Role& role = account.roles.emplace_back(account, brief);
    m_roleOf[role.Guid()] = &role;
    // The key is read back from the record, so a role is found by the name as the record holds it.
    m_roleNamed.try_emplace(std::string(role.GetBrief().roleName.View()), &role);
    // Nothing of a new role is in the world's file yet, so all of it has to be put there.
    role.MarkWhole();
    account.MarkChanged();
    return role;
}

Role* Accounts::FindRole(std::string_view name)
{
    const auto found = m_roleNamed.find(std::string(name));
    return found != m_roleNamed.end() ? found->second : nullptr;
}

Role* Accounts::FindRole(uint64_t guid)
{
    const auto found = m_roleOf.find(guid);
    return found != m_roleOf.end() ? found->second : nullptr;
}

}  // namespace Practice
