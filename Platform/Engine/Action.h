// Timed changes of a node, one after the other: node->RunAction(Action::RotateTo(0.3f, 90).Then(callback)).
#pragma once

#include <functional>
#include <vector>

namespace Engine {

class Node;

class Action {
public:
    /// Turns the shorter way round.
    static Action RotateTo(float seconds, float degrees);

    Action Then(const Action& next) const;
    Action Then(std::function<void()> callback) const;

    /// For Node::RunAction: plays on for that long, or until `stopped` says so after a step. True when it has ended.
    bool Advance(Node& node, float seconds, const std::function<bool()>& stopped);

private:
    /// Puts the node where it belongs at a progress from 0 to 1.
    using Tween = std::function<void(float progress)>;
    struct Step {
        float seconds;
        std::function<Tween(Node&)> start;
    };

    explicit Action(Step step) : m_steps{std::move(step)} {}

    std::vector<Step> m_steps;
    size_t m_current = 0;
    float m_elapsed = 0;
    Tween m_tween;
};

}  // namespace Engine
