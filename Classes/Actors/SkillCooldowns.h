// When each skill may be cast again. A cool-down starts twice: with the request, so that it is not repeated while the
// answer is on its way, and with the answer, from which the server counts.
#pragma once

#include "Classes/Actors/Countdown.h"

#include <map>

namespace DATA {
struct Skill;
}

class SkillCooldowns {
public:
    void OnRequested(const DATA::Skill& skill);
    /// Also holds back the other skills of its chain.
    void OnConfirmed(const DATA::Skill& skill);
    /// The server's word on a skill that is still cooling down.
    void SetTimeLeft(const DATA::Skill& skill, int milliseconds);
    void CancelRequested(const DATA::Skill& skill);
    void CancelConfirmed(const DATA::Skill& skill);

    bool IsReady(const DATA::Skill& skill) const;
    /// Null for a skill that was never cast.
    const Countdown* FindConfirmed(const DATA::Skill& skill) const;

    static int GetDuration(const DATA::Skill& skill);

private:
    // By linkage, so that the next level of a skill inherits its cool-down.
    std::map<int, Countdown> m_requested;
    std::map<int, Countdown> m_confirmed;
    std::map<int, Countdown> m_chains;
};
