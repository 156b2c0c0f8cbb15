// One frame of one action of a figure. The numbers agree with Setting/AvatarPartData.xml.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Resources {

enum class Action { kStand, kWalk, kRun, kBeHit, kDie, kAttack = 6, kCast, kRideStand, kRideMove };

constexpr int FrameCountOf(Action action)
{
    switch (action) {
    case Action::kWalk:
    case Action::kRun:
        return 6;
    case Action::kBeHit:
    case Action::kRideStand:
        return 2;
    default:
        return 4;
    }
}

struct FigureMoment {
    Action action = Action::kStand;
    int frame = 0;

    bool Is(Action other) const { return action == other; }
    bool IsRiding() const { return Is(Action::kRideStand) || Is(Action::kRideMove); }
    bool IsHurt() const { return Is(Action::kBeHit) || Is(Action::kDie); }

    /// A sine wave that runs once through the action, `lead` turns ahead.
    float Wave(float lead = 0) const
    {
        const float turns = static_cast<float>(frame) / static_cast<float>(FrameCountOf(action)) + lead;
        return std::sin(turns * 2 * std::numbers::pi_v<float>);
    }
    /// This frame's value during that action, else 0.
    template <size_t Count>
    float Key(Action during, const float (&values)[Count]) const
    {
        return Is(during) ? values[static_cast<size_t>(frame) % Count] : 0;
    }
};

}  // namespace Resources
