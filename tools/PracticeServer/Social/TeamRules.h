// Teams of players who are online: invitations and their answers, leaving, removing, handing over and the team
// switch. A team ends when its last player leaves it or the world; whoever stays keeps the team, also alone.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct PlayerSwitch;
struct TeamInvite;
struct TeamInviteResponse;
struct TeamKick;
struct TeamKickEx;
struct TeamLeave;
struct TeamLeaveEx;
struct Teamoperation;
}  // namespace Proto

namespace Practice {

class TeamRules final : public WorldRules {
public:
    static constexpr size_t kMaxMembers = 10;

    explicit TeamRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnLeave(Role& role) override;

    /// The guids of the player's team, its leader first; empty without one.
    std::vector<uint64_t> MembersOf(uint64_t player) const;

private:
    struct Team {
        uint64_t id = 0;
        uint64_t leader = 0;
        std::vector<uint64_t> members;  // the leader among them
    };
    void OnSwitch(Player& player, const Proto::PlayerSwitch& request);
    void OnInvite(Player& player, const Proto::TeamInvite& request);
    void OnAnswer(Player& player, const Proto::TeamInviteResponse& request);
    void OnOperation(Player& player, const Proto::Teamoperation& request);
    void OnLeaveRequest(Player& player, const Proto::TeamLeave&);
    void OnLeaveExRequest(Player& player, const Proto::TeamLeaveEx&);
    void OnKick(Player& player, const Proto::TeamKick& request);
    void OnKickEx(Player& player, const Proto::TeamKickEx& request);

    Player* FindOnline(std::string_view name) const;
    Team* TeamOf(uint64_t player);
    bool IsInTeamWithOthers(uint64_t player);
    void Kick(Player& leader, std::string_view name);
    void Join(Player& inviter, Player& invitee);
    /// `reason` as TeamLeaveNtf names it.
    void Leave(uint64_t player, uint8_t reason);
    void TellTeam(const Team& team, const Proto::Message& message);
    void SendTeam(const Team& team);
    void TellLine(const Player& player, const std::string& text);

    std::map<uint64_t, Team> m_teams;                  // by id
    std::map<uint64_t, uint64_t> m_teamOf;             // player -> team id
    std::map<uint64_t, std::set<uint64_t>> m_invited;  // invitee -> inviters
    uint64_t m_lastTeamId = 0;
};

}  // namespace Practice
