/*
 * Moves one track through its queue of animations and writes what it shows into a pose. Advance
 * keeps the time: it starts waiting entries when they are due and appends notices for the owner to
 * deliver. Apply changes nothing in the track; it samples the current entry and, during a fade,
 * mixes it with the one it replaced.
 */
#include "Platform/Engine/SkeletonTrack.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

void Sample(const SkeletonData::Animation& animation, float time, SkeletonData::Pose& pose)
{
    // A timeline that has no value at this time leaves what the rest pose or a lower track put
    // there.
    for (const SkeletonData::Timeline& timeline : animation.timelines)
        pose[timeline.target] = timeline.Sample(time).value_or(pose[timeline.target]);
}

}  // namespace

void SkeletonTrack::Play(const Animation& animation, bool loop)
{
    m_queue.clear();
    Start({&animation, loop});
}

void SkeletonTrack::Enqueue(const Animation& animation, bool loop, float delay)
{
    m_queue.push_back({&animation, loop, delay});
    // Only the front entry has a countdown; the others get theirs when they reach the front.
    if (m_queue.size() == 1)
        ScheduleNext();
}

void SkeletonTrack::ScheduleNext()
{
    // With a duration of 2, a time of 0.5 and a delay of 0.25, the next entry is due in 1.75
    // seconds. On an empty track the delay alone counts.
    if (!m_queue.empty())
        m_untilNext = (m_current ? m_current->animation->duration - m_current->time : 0) + m_queue.front().delay;
}

void SkeletonTrack::Start(const Entry& entry)
{
    // Must come before the exchange below, since Report names the current animation. An entry that
    // has played out has already reported its end.
    if (m_current && !m_current->ended)
        Report(SkeletonNotice::kEnd);
    const auto mix = m_current ? m_mixes.find({m_current->animation->name, entry.animation->name}) : m_mixes.end();
    // No mix means 0 seconds, for which Apply skips the blend and its division.
    m_fadeSeconds = mix != m_mixes.end() ? mix->second : 0;
    m_fadeElapsed = 0;
    m_fading = std::exchange(m_current, entry);
    Report(SkeletonNotice::kStart);
}

void SkeletonTrack::Advance(float seconds)
{
    // Splits the step at each start: with 0.2 seconds left and a step of 0.5, the old entry gets
    // 0.2 and the new one 0.3.
    while (!m_queue.empty() && m_untilNext <= seconds) {
        // A negative delay can make the countdown negative, which must not turn time back.
        const float lead = std::max(m_untilNext, 0.0f);
        AdvanceCurrent(lead);
        seconds -= lead;
        Start(m_queue.front());
        m_queue.pop_front();
        ScheduleNext();
    }
    m_untilNext -= seconds;
    AdvanceCurrent(seconds);
}

void SkeletonTrack::AdvanceCurrent(float seconds)
{
    // Rounding must not cost a pass its completion when the next animation starts right at its end.
    constexpr float kTolerance = 1e-4f;
    // Counted before the return, so that a fade goes on after a short animation has ended.
    m_fadeElapsed += seconds;
    if (!m_current || m_current->ended)
        return;
    Entry& entry = *m_current;
    const float duration = entry.animation->duration;
    const float beyond = entry.time + seconds - duration;
    // Stops at the end first, so that the last events are reported before the time wraps.
    entry.time = beyond < -kTolerance ? entry.time + seconds : duration;
    ReportEvents();
    if (beyond < -kTolerance)
        return;

    Report(SkeletonNotice::kComplete);
    // A loop of no length ends here, as fmod by zero gives no number.
    if (entry.loop && duration > 0) {
        entry.time = std::fmod(std::max(beyond, 0.0f), duration);
        entry.nextEvent = 0;
    } else {
        entry.ended = true;
        Report(SkeletonNotice::kEnd);
    }
}

void SkeletonTrack::ReportEvents()
{
    const auto& events = m_current->animation->events;
    // Needs events sorted by time; nextEvent lives in the entry, so an event is reported once in a
    // pass.
    for (size_t& next = m_current->nextEvent; next < events.size() && events[next].time <= m_current->time; ++next)
        Report(SkeletonNotice::kEvent, events[next].name);
}

void SkeletonTrack::Report(SkeletonNotice::Kind kind, std::string event)
{
    m_notices.push_back({kind, m_current->animation->name, std::move(event)});
}

void SkeletonTrack::Apply(const SkeletonData& data, SkeletonData::Pose& pose) const
{
    if (!m_current)
        return;
    if (!m_fading || m_fadeElapsed >= m_fadeSeconds) {
        Sample(*m_current->animation, m_current->time, pose);
        return;
    }
    // Both samples start from the same incoming pose, so a value that neither sets comes through
    // unchanged.
    SkeletonData::Pose faded = pose;
    Sample(*m_fading->animation, m_fading->time, faded);
    Sample(*m_current->animation, m_current->time, pose);
    for (size_t i = 0; i < pose.size(); ++i) {
        // Picture numbers cannot be blended and switch at once. For the rest, 0.1 of 0.4 seconds
        // gives a quarter of the new pose.
        if (!data.IsPictureValue(i))
            pose[i] = std::lerp(faded[i], pose[i], m_fadeElapsed / m_fadeSeconds);
    }
}

}  // namespace Engine
