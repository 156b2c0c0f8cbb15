#include "tools/PracticeServer/Accounts.h"

#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/StringHelper.h"

namespace Practice {

namespace {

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
    return digest == Digest(name, password);
}

void Account::SetPassword(std::string_view password)
{
    digest = Digest(name, password);
}

void Account::SetLoginToken(std::string_view token)
{
    loginTokenDigest = token.empty() ? std::string() : Digest(name, token);
}

bool Account::HasLoginToken(std::string_view token) const
{
    return !loginTokenDigest.empty() && !token.empty() && loginTokenDigest == Digest(name, token);
}

std::string Account::Proof(std::string_view randomKey) const
{
    return Digest(digest, randomKey);
}

Accounts::Accounts()
{
    for (const SampleAccount& sample : kSampleAccounts)
        Add(sample.name, sample.password);
}

Account& Accounts::Add(std::string_view name, std::string_view password)
{
    Account& account = m_accounts.emplace_back();
    account.userId = static_cast<uint32_t>(m_accounts.size());
    account.name = StringHelper::StrToLower(name);
    account.digest = Digest(account.name, password);
    return account;
}

Account* Accounts::Find(std::string_view name)
{
    return FindBy(m_accounts, StringHelper::StrToLower(name), &Account::name);
}

Account* Accounts::Find(uint32_t userId)
{
    return FindBy(m_accounts, userId, &Account::userId);
}

Account* Accounts::FindByPhone(std::string_view phone)
{
    return phone.empty() ? nullptr : FindBy(m_accounts, phone, &Account::phone);
}

Role& Accounts::AddRole(Account& account, std::string_view name, uint8_t job, uint8_t gender)
{
    Proto::ROLE_BRIEF_INFO brief{};
    brief.roleGuid = m_nextRoleGuid++;
    brief.roleName = name;
    brief.level = 1;
    brief.job = job;
    brief.gender = gender;
    return account.roles.emplace_back(account, brief);
}

Role* Accounts::FindRole(std::string_view name)
{
    for (Account& account : m_accounts) {
        if (Role* role = FindBy(account.roles, name, [](const Role& each) { return each.brief.roleName.View(); }))
            return role;
    }
    return nullptr;
}

Role* Accounts::FindRole(uint64_t guid)
{
    for (Account& account : m_accounts) {
        if (Role* role = account.FindRole(guid))
            return role;
    }
    return nullptr;
}

std::vector<Role*> Accounts::AllRoles()
{
    std::vector<Role*> all;
    for (Account& account : m_accounts) {
        for (Role& role : account.roles)
            all.push_back(&role);
    }
    return all;
}

}  // namespace Practice
