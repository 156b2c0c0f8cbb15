// The second password of a role. Once set, the role is locked whenever it enters the world, and drops nothing until
// its owner unlocks it. Three wrong passwords in a row use up its tries, across stays and restarts, until they come
// back by themselves after a wait, or the server's command "lock_tries WHO" gives them back. Only digests arrive and
// are kept.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class LockRules final : public WorldRules {
public:
    static constexpr int kTries = 3;
    /// How long used-up tries stay used up.
    static constexpr int64_t kTriesBackAfterMs = 10 * 60 * 1000;

    explicit LockRules(PracticeServer& server);

    /// True, and tells the player, when the role is locked.
    bool RefusesWhileLocked(Player& player);

    void OnEnter(Role& role) override;
    void OnLoad() override;
    void OnKeep() override;

private:
    struct Lock {
        std::string digest;  // empty: no second password
        bool locked = false;
        int triesLeft = kTries;
        int64_t triesUsedUpAt = 0;  ///< on the clock, when the tries were used up
    };

    void OnPanel(Player& player, const Proto::SubmitForm&);
    void OnSet(Player& player, const Proto::SubmitForm& form);
    void OnUnlock(Player& player, const Proto::SubmitForm& form);
    void OnChange(Player& player, const Proto::SubmitForm& form);
    void OnRemove(Player& player, const Proto::SubmitForm& form);

    /// Counts a try; the reason of the refusal, or empty when the digest is right.
    std::string Check(Lock& lock, const std::string& digest);
    /// The result is UTF-8; empty for success.
    void Answer(Player& player, const Proto::SubmitForm& form, std::string_view result);
    /// What the client knows of the lock: whether a password exists, at its next appearance, and whether it is open.
    void Publish(Player& player);

    Store::KeptTable& m_kept;
};

}  // namespace Practice
