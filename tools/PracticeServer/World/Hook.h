// Lets a feature hear of what happens in one that is earlier in the list of rules.
#pragma once

#include <functional>
#include <vector>

namespace Practice {

template <class... Arguments>
class Hook {
public:
    void Add(std::function<void(Arguments...)> listener) { m_listeners.push_back(std::move(listener)); }

    void operator()(Arguments... arguments) const
    {
        for (const auto& listener : m_listeners)
            listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> m_listeners;
};

}  // namespace Practice
