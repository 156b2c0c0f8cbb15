// The local player's steps and casts on their way to the server, which takes them one at a time.
#pragma once

#include "Classes/Actors/Countdown.h"
#include "Network/Protocol/Messages/CombatMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"

#include <deque>
#include <optional>
#include <variant>
#include <vector>

class RequestQueue {
public:
    using Request = std::variant<Proto::MoveReq, Proto::SpellGrid>;

    /// The request after this one is not due until `delay` milliseconds after this one has gone out. A cast carries
    /// the ticket of the magic that waits for its answer, or 0.
    void Add(const Request& request, int delay, uint32_t ticket = 0);
    /// The request to send now, which from then on awaits its answer; else null.
    const Proto::Message* TakeDue();
    /// A cast sent past the queue, which is answered among the others.
    void OnCastSent(int skillId, uint32_t ticket);
    /// The server answers the casts in the order in which they went: an answer of that skill is the one to the oldest
    /// cast of it still unanswered. Its ticket, which that cast no longer awaits; 0 for none.
    uint32_t TakeAnsweredCast(int skillId);

    /// Any answer of the right kind ends the wait. The result tells whether it was the answer to that very step.
    bool OnMoveAnswered(uint32_t stamp);
    void OnSpellAnswered();

    bool HasPending() const { return !m_pending.empty(); }
    /// Whether a step is waiting to be sent or answered.
    bool HasOpenMove() const;
    /// The tickets of the casts dropped, which are never answered.
    [[nodiscard]] std::vector<uint32_t> DropPending();
    /// For when no answer will come: the tickets of every cast that was waiting to go or for its answer.
    [[nodiscard]] std::vector<uint32_t> Clear();

private:
    struct Entry {
        Request request;
        int delay;
        uint32_t ticket;
    };
    struct SentCast {
        int skillId;
        uint32_t ticket;
    };

    std::deque<Entry> m_pending;
    std::deque<SentCast> m_unansweredCasts;  ///< oldest first
    std::optional<Request> m_awaited;
    Countdown m_untilDue;
};
