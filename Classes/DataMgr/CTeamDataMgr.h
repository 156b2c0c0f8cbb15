// The own player's team: the record that the server sends, the live values of the other members, and whether
// invitations are accepted by themselves, asked about, or refused. It sends the team requests, queues the
// invitations until the player answers, and writes the team's news into the team channel. Names are GBK.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/SocialRecords.h"

#include <map>
#include <memory>
#include <string>

namespace Proto {
struct TeamInviteNtf;
struct TeamJoinNtf;
struct TeamLeaderNtf;
struct TeamLeaveNtf;
struct TeamMemberNtf;
struct TeamNtf;
}  // namespace Proto

struct TeamMemberInfo {
    Proto::TEAM_MEMBER member;
    uint64_t id = 0;
    uint16_t value1 = 0, value2 = 0;  // the live values
};

class CTeamDataMgr : public T_Singleton<CTeamDataMgr> {
public:
    /// The queue of invitations that wait for an answer, one per inviter.
    static constexpr char kInviteQueue[] = "组队请求消息";
    static constexpr size_t kMaxQueuedInvites = 5;
    static constexpr size_t kMaxMembers = 100;

    enum TeamStatus : int { kAcceptAll = 1, kAsk = 2, kRefuseAll = 3 };

    CTeamDataMgr();

    // Queries.

    const Proto::TEAM_INFO& GetTeamInfo() const { return *m_team; }
    /// The members in use, bounded.
    std::span<const Proto::TEAM_MEMBER> GetMembers() const;
    const TeamMemberInfo* GetMemberInfo(uint64_t id) const;
    bool IsPlayerInTeam(uint64_t id) const;
    bool IsPlayerInTeam(const std::string& name) const;
    bool HasTeam() const { return m_team->memberCount > 0; }
    bool IsSelfLeader() const;
    /// The refusal when the own team switch is off.
    int GetRoleTeamStatus() const;

    void initLocalAttrValue();
    /// Tells the server the switch, and answers the queued invitations that the status decides.
    int SetRoleTeamStatus(int status);

    // Requests. Each refuses with a prompt what the client can tell is wrong.

    void TeamCatchReq(const std::string& name);
    /// Invites without asking to switch invitations on.
    void TeamCatchReqEx(const std::string& name);
    void TeamKickReq(const std::string& name);
    /// The queued invitation's turn: asks the player. The inviter is all that the entry keeps.
    static bool OnCallBack_TeamInviteNtf(const std::string& inviter);
    /// Answers an invitation from the player's box.
    void TeamInviteNtfOKCancel(const std::string& inviter, bool accept);

    // From the servers.

    void OnRecv_TeamInviteNtf(const Proto::TeamInviteNtf& message);
    void OnRecv_TeamNtf(const Proto::TeamNtf& message);
    void OnRecv_TeamLeaderNtf(const Proto::TeamLeaderNtf& message);
    void OnRecv_TeamLeaveNtf(const Proto::TeamLeaveNtf& message);
    void OnRecv_TeamMemberNtf(const Proto::TeamMemberNtf& message);
    void OnRecv_TeamJoinNtf(const Proto::TeamJoinNtf& message);

    /// When the own player leaves the team or the game.
    void ClearTeam();
    /// The server has forgotten the session, and with it the team, which ends with a word on the team's channel.
    void OnSessionLost();

private:
    bool CheckInvite(const std::string& name) const;
    void SendInvite(const std::string& name) const;
    /// Accepts the oldest queued invitation and refuses the others.
    void AcceptOldest();
    void RefuseQueued();
    void AnnounceIfNoInvites() const;
    std::string NameOf(uint64_t id) const;
    void RemoveMember(uint64_t id);
    void RefreshWindows(bool formed) const;

    // Megabytes of records stay off the stack: the team alone holds a hundred members.
    std::unique_ptr<Proto::TEAM_INFO> m_team;
    std::map<uint64_t, TeamMemberInfo> m_members;
    int m_status = kAsk;
};

/// Asks the server to let invitations to teams through, or to turn them away.
void SendTeamSwitch(bool on);
/// Sends an answer to an invitation; it does not touch the queue.
void SendTeamInviteResponse(const std::string& inviter, bool accept);
