// Entering and leaving the maps, steps and turns, jump points and mounts; and the characters who stand about.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class MoveRules final : public WorldRules {
public:
    explicit MoveRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnLinkLost(Role& role) override;
    void OnResume(Role& role) override;
    void OnLeave(Role& role) override;

    /// Mounts only a living avatar that has a mount; the client is told the outcome either way.
    void SetMounted(Avatar& avatar, bool mounted);

private:
    void OnMove(Player& player, const Proto::MoveReq& request);
    void OnTurn(Player& player, const Proto::TurnReq& request);
    void OnRide(Player& player, const Proto::RideReq& request);
    void OnRelivePoint(Player& player, const Proto::SetRelivePT&);
    void TakeJumpPoint(Player& player);
    /// Off its map, to come back where it was.
    void StepOut(Player& player);
    void AddCharacters(WorldMap& map);

    std::deque<Entity> m_characters;
};

}  // namespace Practice
