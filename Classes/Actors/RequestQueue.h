// The local player's steps and casts on their way to the server, which takes them one at a time.
#pragma once

#include "Classes/Actors/Countdown.h"
#include "Network/Protocol/Messages/CombatMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"

#include <deque>
#include <optional>
#include <variant>

class RequestQueue {
public:
    using Request = std::variant<Proto::MoveReq, Proto::SpellGrid>;

    /// The request after this one is not due until `delay` milliseconds after this one has gone out.
    void Add(const Request& request, int delay);
    /// The request to send now, which from then on awaits its answer; else null.
    const Proto::Message* TakeDue();

    /// Any answer of the right kind ends the wait. The result tells whether it was the answer to that very step.
    bool OnMoveAnswered(uint32_t stamp);
    void OnSpellAnswered();

    bool HasPending() const { return !m_pending.empty(); }
    /// Whether a step is waiting to be sent or answered.
    bool HasOpenMove() const;
    void DropPending() { m_pending.clear(); }
    void Clear();

private:
    struct Entry {
        Request request;
        int delay;
    };

    std::deque<Entry> m_pending;
    std::optional<Request> m_awaited;
    Countdown m_untilDue;
};
