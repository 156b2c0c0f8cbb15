// One track of a skeleton: the animation that plays, the one that fades out under it, and those that wait.
#pragma once

#include "Platform/Engine/SkeletonData.h"

#include <deque>

namespace Engine {

struct SkeletonNotice {
    enum Kind {
        kStart,
        kEnd,       ///< played out, or replaced before that
        kComplete,  ///< after every pass
        kEvent,
        kKindCount,
    };

    Kind kind;
    std::string animation;
    std::string event;
};

class SkeletonTrack {
public:
    using Animation = SkeletonData::Animation;
    /// Seconds of cross-fade, by the animations' names.
    using Mixes = std::map<std::pair<std::string, std::string>, float>;

    /// Both must outlive the track, which appends to the notices.
    SkeletonTrack(const Mixes& mixes, std::vector<SkeletonNotice>& notices) : m_mixes(mixes), m_notices(notices) {}

    /// At once; the queue is dropped.
    void Play(const Animation& animation, bool loop);
    /// Starts `delay` seconds after the animation before it has finished its pass.
    void Enqueue(const Animation& animation, bool loop, float delay);
    void Advance(float seconds);
    void Apply(const SkeletonData& data, SkeletonData::Pose& pose) const;

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        float delay = 0;
        float time = 0;  ///< within the pass
        size_t nextEvent = 0;
        bool ended = false;
    };

    void Start(const Entry& entry);
    void AdvanceCurrent(float seconds);
    void ReportEvents();
    void Report(SkeletonNotice::Kind kind, std::string event = {});
    void ScheduleNext();

    const Mixes& m_mixes;
    std::vector<SkeletonNotice>& m_notices;
    std::optional<Entry> m_current;
    std::optional<Entry> m_fading;  ///< holds the pose in which it was replaced
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    std::deque<Entry> m_queue;
    float m_untilNext = 0;
};

}  // namespace Engine
