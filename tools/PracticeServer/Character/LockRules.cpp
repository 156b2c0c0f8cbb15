/*
 * Runs the second password of a role through forms: the constructor binds each form name to a
 * handler, and the handlers work on the `Lock` state kept with the role. Unlocking, changing and
 * removing go through `Check`, which compares digests and counts tries; setting needs no proof, as
 * nothing is set yet. `Answer` then reports the outcome, and `Publish` tells the client when the
 * lock itself has changed. `OnLoad` and `OnKeep` carry the state over restarts, while `OnEnter`
 * decides anew whether the role is locked.
 */
#include "tools/PracticeServer/Character/LockRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "Platform/Engine/Clock.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/World/Appearance.h"

namespace Practice {

namespace {

constexpr char kPasswordSetKey[] = "_lock_pwd";
constexpr char kUnlockedKey[] = "set_lock_pwd";
constexpr size_t kDigestLength = 32;

std::string ParamOf(const Proto::SubmitForm& form, size_t index)
{
    // The view is cut to the count that the form states, so entries past it are not read. A
    // missing parameter becomes an empty string, which `IsDigest` refuses by its length and which
    // never equals a set digest in `Check`.
    const auto params = form.params.View(form.paramCount);
    return index < params.size() ? params[index].paramValue.Str() : std::string();
}

bool IsDigest(std::string_view text)
{
    // Capital hex digits are refused, since `Check` compares the texts byte by byte and would take
    // the same digest in another case for a wrong one. The cast is needed because `std::isdigit`
    // is undefined for negative char values.
    return text.size() == kDigestLength && std::ranges::all_of(text, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

// `OnLoad` reads the key and these columns by position and `OnKeep` writes them in the same order,
// so a new or moved column has to change in all three places.
LockRules::LockRules(PracticeServer& server)
    : WorldRules(server), m_kept(server.GetStore().Keep("second_passwords", {"role"},
                                                        {"digest", "locked", "tries_left", "tries_used_up_at"},
                                                        Store::Rows::OfRole("role")))
{
    FormRules& forms = Get<FormRules>();
    forms.OnForm("AccountSecurity", std::bind_front(&LockRules::OnPanel, this));
    forms.OnForm("设置密码", std::bind_front(&LockRules::OnSet, this));
    forms.OnForm("解锁", std::bind_front(&LockRules::OnUnlock, this));
    forms.OnForm("修改密码", std::bind_front(&LockRules::OnChange, this));
    forms.OnForm("取消密码保护", std::bind_front(&LockRules::OnRemove, this));

    // "lock_tries WHO": gives the role its tries of the second password back.
    server.AddCommand("lock_tries", [this](PracticeServer::Arguments arguments) {
        Role* role = arguments.size() == 1
                         ? m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(arguments[0]))
                         : nullptr;
        if (!role)
            throw std::runtime_error("usage: lock_tries WHO");
        // `triesUsedUpAt` may keep its old value, because `Check` looks at it only when no tries
        // are left.
        role->State<Lock>().triesLeft = kTries;
        return std::to_string(kTries);
    });
}

void LockRules::OnEnter(Role& role)
{
    Lock& lock = role.State<Lock>();
    // Whatever was loaded for `locked` is overridden here: an unlock holds for one stay, and only
    // the digest decides how the next begins.
    lock.locked = !lock.digest.empty();
    CCustomMap& own = role.State<OwnCustom>().vars;
    own.SetVarStr(kPasswordSetKey, lock.digest.empty() ? "" : "1");
    own.SetVarInt(kUnlockedKey, lock.locked ? 0 : 1);
}

void LockRules::OnLoad()
{
    for (const Store::Row& row : m_kept.Load()) {
        Store::RowReader read(m_kept, row);
        // The reads stand in a braced list, which C++ evaluates from left to right, so they follow
        // the columns; as plain function arguments their order would not be fixed. Rows of roles
        // that no longer exist are passed over.
        if (Role* role = m_server.GetAccounts().FindRole(read.As<uint64_t>()))
            role->State<Lock>() = {read.Blob(), read.Int() != 0, read.As<int>(),
                                   read.Time<std::chrono::milliseconds>()};
    }
}

void LockRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<Lock>()) {
        const Lock& lock = role->State<Lock>();
        // The role is restated even without a digest. No `Put` follows then, so a removed password
        // ends up without a row.
        m_kept.Restate(static_cast<int64_t>(role->Guid()));
        if (!lock.digest.empty())
            m_kept.Put({static_cast<int64_t>(role->Guid())},
                       {Store::Bytes{lock.digest}, int64_t{lock.locked}, int64_t{lock.triesLeft}, lock.triesUsedUpAt});
    }
}

bool LockRules::RefusesWhileLocked(Player& player)
{
    if (!player.role->State<Lock>().locked)
        return false;
    m_world.TellError(player, "Your role is locked. Unlock it with its second password first.");
    return true;
}

void LockRules::OnPanel(Player& player, const Proto::SubmitForm&)
{
    auto notice = MakeMessage<Proto::ShowFormNtf>();
    notice.formName = StringHelper::convertUTF8ToGBK("账号安全");
    m_world.Tell(player, notice);
}

void LockRules::OnSet(Player& player, const Proto::SubmitForm& form)
{
    Lock& lock = player.role->State<Lock>();
    const std::string digest = ParamOf(form, 0);
    if (!lock.digest.empty())
        return Answer(player, form, "A second password is set already.");
    if (!IsDigest(digest))
        return Answer(player, form, "That is no password.");
    // `locked` stays false, so the player can go on with this stay; the new password first locks
    // the role at its next `OnEnter`.
    lock.digest = digest;
    Publish(player);
    Answer(player, form, "");
}

void LockRules::OnUnlock(Player& player, const Proto::SubmitForm& form)
{
    Lock& lock = player.role->State<Lock>();
    // An open role gets success without a `Check`, so unlocking twice costs no try.
    if (!lock.locked)
        return Answer(player, form, "");
    if (const std::string refusal = Check(lock, ParamOf(form, 0)); !refusal.empty())
        return Answer(player, form, refusal);
    lock.locked = false;
    Publish(player);
    Answer(player, form, "");
}

void LockRules::OnChange(Player& player, const Proto::SubmitForm& form)
{
    Lock& lock = player.role->State<Lock>();
    const std::string digest = ParamOf(form, 1);
    if (lock.digest.empty())
        return Answer(player, form, "There is no second password to change.");
    // The old digest is parameter 0 and the new one parameter 1. The old one is checked first, so
    // a wrong one costs a try even when the new one is malformed.
    if (const std::string refusal = Check(lock, ParamOf(form, 0)); !refusal.empty())
        return Answer(player, form, refusal);
    if (!IsDigest(digest))
        return Answer(player, form, "That is no password.");
    // Neither the existence of a password nor `locked` changes, so there is nothing to publish. A
    // locked role stays locked under its new password.
    lock.digest = digest;
    Answer(player, form, "");
}

void LockRules::OnRemove(Player& player, const Proto::SubmitForm& form)
{
    Lock& lock = player.role->State<Lock>();
    if (lock.digest.empty())
        return Answer(player, form, "There is no second password to remove.");
    if (const std::string refusal = Check(lock, ParamOf(form, 0)); !refusal.empty())
        return Answer(player, form, refusal);
    // Resetting the whole state also opens a locked role and fills its tries up, so a password set
    // later starts with all of them.
    lock = {};
    Publish(player);
    Answer(player, form, "");
}

std::string LockRules::Check(Lock& lock, const std::string& digest)
{
    const int64_t now = Engine::Clock::Milliseconds();
    // While the wait lasts even the right digest is refused, and `triesUsedUpAt` is left alone, so
    // asking again does not lengthen the wait. Once it is over the tries are filled up and this
    // digest is judged as usual.
    if (lock.triesLeft <= 0) {
        const int64_t waitMs = lock.triesUsedUpAt + kTriesBackAfterMs - now;
        if (waitMs > 0) {
            constexpr int64_t kMinuteMs = 60 * 1000;
            // Rounds up, so that the player is never told 0 minutes: with 70000 ms left, (70000 +
            // 59999) / 60000 gives 2, and with 1 ms left it gives 1.
            const int64_t minutes = (waitMs + kMinuteMs - 1) / kMinuteMs;
            return "No tries left. Retry in " + std::to_string(minutes) + (minutes == 1 ? " minute." : " minutes.");
        }
        lock.triesLeft = kTries;
    }
    if (digest == lock.digest) {
        lock.triesLeft = kTries;
        return {};
    }
    // From three tries, wrong digests leave 2, 1 and 0; the third stamps the time from which the
    // wait counts. A right digest in between sets the count back to 3.
    --lock.triesLeft;
    if (lock.triesLeft == 0) {
        lock.triesUsedUpAt = now;
        return "Wrong password. No tries are left.";
    }
    return "Wrong password. Tries left: " + std::to_string(lock.triesLeft);
}

void LockRules::Answer(Player& player, const Proto::SubmitForm& form, std::string_view result)
{
    // The form's answer needs GBK, while `TellError` gets the UTF-8 text as it is. A refusal thus
    // reaches the player twice, as the form's result and as an error.
    Get<FormRules>().Answer(player, form.formName.View(), StringHelper::convertUTF8ToGBK(result));
    if (!result.empty())
        m_world.TellError(player, result);
}

void LockRules::Publish(Player& player)
{
    const Lock& lock = player.role->State<Lock>();
    CCustomMap& own = player.role->State<OwnCustom>().vars;
    own.SetVarStr(kPasswordSetKey, lock.digest.empty() ? "" : "1");
    own.SetVarInt(kUnlockedKey, lock.locked ? 0 : 1);

    // A separate map keeps the message down to the one variable; serializing `own` would send all
    // the role's custom variables. The password-set variable is therefore changed above but not
    // sent here.
    CCustomMap unlocked;
    unlocked.SetVarInt(kUnlockedKey, lock.locked ? 0 : 1);
    auto notice = MakeMessage<Proto::ObjCustomNtf>();
    notice->objectId = player.guid;
    unlocked.serialize(notice->customData);
    m_world.Tell(player, notice);
}

}  // namespace Practice
