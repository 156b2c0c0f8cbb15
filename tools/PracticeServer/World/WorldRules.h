// The base of a feature that acts on the world.
#pragma once

#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/World.h"

namespace Practice {

class WorldRules : public Rules {
public:
    explicit WorldRules(PracticeServer& server) : Rules(server), m_world(server.GetRules<World>()) {}

protected:
    template <class Other>
    Other& Get() const
    {
        return m_server.GetRules<Other>();
    }

    /// `handler(Player&, const T&)` answers T from a player who is on a map; `handler(Avatar&, ...)` also from a hero.
    template <class Owner, class Sender, class T>
    void On(void (Owner::*handler)(Sender&, const T&))
    {
        m_server.On<T>([this, handler](Role& role, const T& message) {
            if (Player& player = World::PlayerOf(role); player.map)
                (static_cast<Owner*>(this)->*handler)(player, message);
        });
        if constexpr (std::is_same_v<Sender, Avatar>) {
            m_world.onHeroRequest.Add([this, handler](Hero& hero, const Proto::Message& message) {
                if (const T* request = Proto::MessageCast<T>(&message))
                    (static_cast<Owner*>(this)->*handler)(hero, *request);
            });
        }
    }

    World& m_world;
};

}  // namespace Practice
