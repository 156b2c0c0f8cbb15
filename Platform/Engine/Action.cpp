#include "Platform/Engine/Action.h"

#include "Platform/Engine/Node.h"

#include <cmath>

namespace Engine {
namespace {

/// Exact at both ends.
Vec2 Between(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

auto Moving(Node& node, Vec2 to)
{
    return [&node, from = node.GetPosition(), to](float progress) { node.SetPosition(Between(from, to, progress)); };
}

auto Scaling(Node& node, Vec2 to)
{
    return [&node, from = node.GetScale(), to](float progress) {
        const Vec2 scale = Between(from, to, progress);
        node.SetScale(scale.x, scale.y);
    };
}

auto Fading(Node& node, float to)
{
    return [&node, from = float(node.GetOpacity()), to](float progress) {
        node.SetOpacity(std::lround(std::lerp(from, to, progress)));
    };
}

auto Turning(Node& node, float from, float to)
{
    return [&node, from, to](float progress) { node.SetRotation(std::lerp(from, to, progress)); };
}

}  // namespace

Action Action::MoveBy(float seconds, Vec2 distance)
{
    return Action({seconds, [=](Node& node) { return Moving(node, node.GetPosition() + distance); }});
}

Action Action::ScaleTo(float seconds, Vec2 scale)
{
    return Action({seconds, [=](Node& node) { return Scaling(node, scale); }});
}

Action Action::FadeTo(float seconds, uint8_t opacity)
{
    return Action({seconds, [=](Node& node) { return Fading(node, opacity); }});
}

Action Action::RotateTo(float seconds, float degrees)
{
    return Action({seconds, [=](Node& node) {
                       return Turning(node, degrees - std::remainder(degrees - node.GetRotation(), 360.0f), degrees);
                   }});
}

Action Action::Delay(float seconds)
{
    return Action({seconds, [](Node&) { return [](float) {}; }});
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
        std::exchange(m_tween, nullptr)(1);
        m_elapsed -= step.seconds;
    }
    return true;
}

}  // namespace Engine
