/*
 * Lets steps and casts out one by one: TakeDue hands over the front request once the previous one
 * has been answered and its delay has run out, and the OnMoveAnswered and OnSpellAnswered calls
 * end the wait. Sent casts are listed a second time with their tickets, because an answer is
 * matched to them by skill and not by the awaited request.
 */
#include "Classes/Actors/RequestQueue.h"

#include "Foundation/Core/SystemUtil.h"

#include <algorithm>

namespace {

/// Casts whose answers never came are forgotten.
constexpr size_t kMaxUnansweredCasts = 8;

bool IsMove(const RequestQueue::Request& request)
{
    return std::holds_alternative<Proto::MoveReq>(request);
}

}  // namespace

void RequestQueue::Add(const Request& request, int delay, uint32_t ticket)
{
    m_pending.push_back({request, delay, ticket});
}

const Proto::Message* RequestQueue::TakeDue()
{
    if (m_awaited || m_pending.empty() || m_untilDue.IsRunning())
        return nullptr;
    const Entry& due = m_pending.front();
    // A copy, because the entry is popped below while the returned pointer has to last; it points
    // into m_awaited and holds until the wait ends.
    m_awaited = due.request;
    m_untilDue.Start(due.delay);
    // A step is stamped as it goes out, so that its answer times the connection and not the wait in this queue.
    if (auto* move = std::get_if<Proto::MoveReq>(&*m_awaited))
        move->sendTime = SystemUtil::getTime();
    if (const auto* cast = std::get_if<Proto::SpellGrid>(&due.request))
        OnCastSent(cast->skillId, due.ticket);
    m_pending.pop_front();
    return std::visit([](const Proto::Message& message) { return &message; }, *m_awaited);
}

void RequestQueue::OnCastSent(int skillId, uint32_t ticket)
{
    if (m_unansweredCasts.size() >= kMaxUnansweredCasts)
        m_unansweredCasts.pop_front();
    m_unansweredCasts.push_back({skillId, ticket});
}

uint32_t RequestQueue::TakeAnsweredCast(int skillId)
{
    // Searching from the front finds the oldest cast of the skill, even when casts of other skills
    // were sent before it.
    const auto found = std::ranges::find(m_unansweredCasts, skillId, &SentCast::skillId);
    if (found == m_unansweredCasts.end())
        return 0;
    const uint32_t ticket = found->ticket;
    m_unansweredCasts.erase(found);
    return ticket;
}

std::vector<uint32_t> RequestQueue::DropPending()
{
    // The awaited request is left alone: it has already gone out and its answer may still come.
    std::vector<uint32_t> tickets;
    for (const Entry& entry : m_pending) {
        if (entry.ticket != 0)
            tickets.push_back(entry.ticket);
    }
    m_pending.clear();
    return tickets;
}

bool RequestQueue::OnMoveAnswered(uint32_t stamp)
{
    if (!m_awaited || !IsMove(*m_awaited))
        return false;
    const bool matches = std::get<Proto::MoveReq>(*m_awaited).sendTime == stamp;
    m_awaited.reset();
    return matches;
}

void RequestQueue::OnSpellAnswered()
{
    // The answer to a cast sent past the queue may arrive while a step is awaited; that step goes
    // on waiting.
    if (m_awaited && !IsMove(*m_awaited))
        m_awaited.reset();
}

bool RequestQueue::HasOpenMove() const
{
    return (m_awaited && IsMove(*m_awaited)) || std::ranges::any_of(m_pending, IsMove, &Entry::request);
}

std::vector<uint32_t> RequestQueue::Clear()
{
    // TakeDue moves a ticket from the pending entries to the unanswered casts, so joining both
    // lists does not name it twice.
    std::vector<uint32_t> tickets = DropPending();
    for (const SentCast& cast : m_unansweredCasts) {
        if (cast.ticket != 0)
            tickets.push_back(cast.ticket);
    }
    m_unansweredCasts.clear();
    m_awaited.reset();
    m_untilDue.Stop();
    return tickets;
}
