/*
 * Reminds each player of the length of its stay by sending a form at every full hour. `OnEnter`
 * stores the start of the stay and the first reminder with the role, and `OnTick` compares the
 * time gone by with that reminder and moves it on by an hour. The command rewrites the same two
 * values, so the tick needs no special case for it.
 */
#include "tools/PracticeServer/Character/PlayTimeRules.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tools/PracticeServer/Accounts.h"

#include <utility>

namespace Practice {

namespace {

constexpr uint32_t kMinuteMs = 60 * 1000;

/// The time of the stay that is gone by, and of the next reminder.
struct Stay {
    uint32_t start = 0;
    uint32_t nextReminder = 0;  // after `start`
};

}  // namespace

PlayTimeRules::PlayTimeRules(PracticeServer& server) : WorldRules(server)
{
    m_server.AddCommand("playtime", [this](PracticeServer::Arguments words) {
        if (words.size() != 2)
            throw std::runtime_error("usage: playtime WHO MINUTES");
        Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        if (!role || role->account.playing != role)
            throw std::runtime_error(words[0] + " is not in the world");
        const auto minutes = PracticeServer::NumberOf<uint32_t>(words[1]);
        // The limit is 60 * 24 = 1440 minutes, which keeps `played` at 86400000 ms at most, well
        // within 32 bits.
        if (minutes > kRemindEveryMs / kMinuteMs * 24)
            throw std::runtime_error("a stay of more than a day is no practice");
        // The next reminder is at the next full hour of the stay, which may be now.
        const uint32_t played = minutes * kMinuteMs;
        Stay& stay = role->State<Stay>();
        // May wrap below zero when the clock is younger than `played`; the unsigned `now -
        // stay.start` in `OnTick` wraps back to the right span.
        stay.start = SystemUtil::getTime() - played;
        // Rounds up to full hours: 90 minutes give 2 hours, so the reminder comes 30 minutes
        // later, and 60 minutes give 1 hour, which is due at the next tick. The minimum of 1 keeps
        // 0 minutes from reminding at once.
        stay.nextReminder = std::max<uint32_t>(1, (played + kRemindEveryMs - 1) / kRemindEveryMs) * kRemindEveryMs;
        return std::string();
    });
}

void PlayTimeRules::OnEnter(Role& role)
{
    role.State<Stay>() = {SystemUtil::getTime(), kRemindEveryMs};
}

void PlayTimeRules::OnTick(uint32_t)
{
    const uint32_t now = SystemUtil::getTime();
    for (Role* role : m_server.GetPlayers()) {
        const Stay& stay = std::as_const(*role).State<Stay>();
        if (now - stay.start < stay.nextReminder)
            continue;
        role->State<Stay>().nextReminder += kRemindEveryMs;
        auto form = MakeMessage<Proto::ShowFormNtf>();
        form.formName = StringHelper::convertUTF8ToGBK("防沉迷表单");
        m_server.Send(*role, form);
    }
}

}  // namespace Practice
