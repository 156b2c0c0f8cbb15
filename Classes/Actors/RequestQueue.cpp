#include "Classes/Actors/RequestQueue.h"

namespace {

bool IsMove(const RequestQueue::Request& request)
{
    return std::holds_alternative<Proto::MoveReq>(request);
}

}  // namespace

void RequestQueue::Add(const Request& request, int delay)
{
    m_pending.push_back({request, delay});
}

const Proto::Message* RequestQueue::TakeDue()
{
    if (m_awaited || m_pending.empty() || m_untilDue.IsRunning())
        return nullptr;
    m_awaited = m_pending.front().request;
    m_untilDue.Start(m_pending.front().delay);
    m_pending.pop_front();
    return std::visit([](const Proto::Message& message) { return &message; }, *m_awaited);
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
    if (m_awaited && !IsMove(*m_awaited))
        m_awaited.reset();
}

bool RequestQueue::HasOpenMove() const
{
    return (m_awaited && IsMove(*m_awaited)) || std::ranges::any_of(m_pending, IsMove, &Entry::request);
}

void RequestQueue::Clear()
{
    m_pending.clear();
    m_awaited.reset();
    m_untilDue.Stop();
}
