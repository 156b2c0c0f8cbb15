/*
 * Plays a list of steps on a node, carrying time left over from one step into the next.
 */
#include "Platform/Engine/Action.h"

#include "Platform/Engine/Node.h"

#include <cmath>

namespace Engine {
namespace {

auto Turning(Node& node, float from, float to)
{
    return [&node, from, to](float progress) { node.SetRotation(std::lerp(from, to, progress)); };
}

}  // namespace

Action Action::RotateTo(float seconds, float degrees)
{
    return Action({seconds, [=](Node& node) {
                       // Read when the step starts. From 350 to 10 degrees the remainder of -340
                       // is 20, so it turns from -10 to 10.
                       return Turning(node, degrees - std::remainder(degrees - node.GetRotation(), 360.0f), degrees);
                   }});
}

Action Action::Then(const Action& next) const
{
    Action both = *this;
    both.m_steps.insert(both.m_steps.end(), next.m_steps.begin(), next.m_steps.end());
    return both;
}

Action Action::Then(std::function<void()> callback) const
{
    // A step without duration is tweened exactly once.
    return Then(Action({0, [callback](Node&) { return [callback](float) { callback(); }; }}));
}

bool Action::Advance(Node& node, float seconds, const std::function<bool()>& stopped)
{
    m_elapsed += seconds;
    for (; m_current < m_steps.size() && !stopped(); ++m_current) {
        const Step& step = m_steps[m_current];
        if (!m_tween)
            m_tween = step.start(node);
        if (m_elapsed < step.seconds) {
            m_tween(m_elapsed / step.seconds);
            return false;
        }
        // The full progress lands exactly on the target, and the emptied tween makes the next step
        // start afresh.
        std::exchange(m_tween, nullptr)(1);
        // After 0.5 s, a step of 0.3 s leaves 0.2 s for its successor.
        m_elapsed -= step.seconds;
    }
    return true;
}

}  // namespace Engine
