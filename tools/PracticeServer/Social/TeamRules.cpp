/*
 * Keeps the teams of the players in the world and tells members what changes. Two maps must agree:
 * m_teams holds each team by its id, and m_teamOf leads from a member to that id, so whatever
 * changes one has to change the other. An invitation is noted in m_invited by OnInvite, taken up
 * by OnAnswer and carried out by Join, while leaving, kicking, dismissing and going out of the
 * world all end in Leave. The console commands call the same methods as the client's requests.
 */
#include "tools/PracticeServer/Social/TeamRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "tools/PracticeServer/Accounts.h"

namespace Practice {
namespace {

constexpr uint8_t kSwitchTeam = 1;
enum Operation : uint8_t { kCreate = 1, kDismiss = 2, kHandOver = 4 };

bool WelcomesInvitations(const Player& player)
{
    return player.attributes[RoleAttr::TeamSwitch] > 0;
}

Proto::TEAM_MEMBER Describe(const Player& player)
{
    Proto::TEAM_MEMBER member{};
    member.roleGuid = player.guid;
    member.roleName = player.name;
    member.param1 = static_cast<uint16_t>(player.attributes[RoleAttr::Job]);  // the portrait
    member.param2 = 1;
    member.param3 = static_cast<uint32_t>(player.attributes[RoleAttr::Level]);
    member.param4 = static_cast<uint8_t>(player.attributes[RoleAttr::Job]);
    member.param5 = static_cast<uint8_t>(player.attributes[RoleAttr::Sex]);
    // A player may have no map at the moment; the text then keeps its initial value.
    if (player.map)
        member.text1 = player.map->GetKey();
    return member;
}

}  // namespace

TeamRules::TeamRules(PracticeServer& server) : WorldRules(server)
{
    On(&TeamRules::OnSwitch);
    On(&TeamRules::OnInvite);
    On(&TeamRules::OnAnswer);
    On(&TeamRules::OnOperation);
    On(&TeamRules::OnLeaveRequest);
    On(&TeamRules::OnLeaveExRequest);
    On(&TeamRules::OnKick);
    On(&TeamRules::OnKickEx);

    // As if the player had answered the invitation of `inviter`: "team_answer WHO INVITER 1".
    server.AddCommand("team_answer", [this](PracticeServer::Arguments arguments) {
        if (arguments.size() != 3)
            throw std::runtime_error("usage: team_answer WHO INVITER 0|1");
        Player* player = FindOnline(StringHelper::convertUTF8ToGBK(arguments[0]));
        if (!player)
            throw std::runtime_error(arguments[0] + " is not in the world");
        auto answer = MakeMessage<Proto::TeamInviteResponse>();
        answer.inviterName = StringHelper::convertUTF8ToGBK(arguments[1]);
        answer.answer = arguments[2] == "1" ? 1 : 0;
        OnAnswer(*player, answer);
        return std::string();
    });
    // As if the player had left the team: "team_leave WHO".
    server.AddCommand("team_leave", [this](PracticeServer::Arguments arguments) {
        const Player* player = arguments.empty() ? nullptr : FindOnline(StringHelper::convertUTF8ToGBK(arguments[0]));
        if (!player)
            throw std::runtime_error("usage: team_leave WHO");
        Leave(player->guid, Proto::TeamLeaveNtf::kLeft);
        return std::string();
    });
    // Prints 0 for a player without a team and 1 for one who is alone in a team.
    server.AddCommand("team_of", [this](PracticeServer::Arguments arguments) {
        const Player* player = arguments.empty() ? nullptr : FindOnline(StringHelper::convertUTF8ToGBK(arguments[0]));
        if (!player)
            throw std::runtime_error("usage: team_of WHO");
        return std::to_string(MembersOf(player->guid).size());
    });
}

void TeamRules::OnEnter(Role& role)
{
    // Invitations are welcome until the player says otherwise.
    Player& player = World::PlayerOf(role);
    // try_emplace inserts 1 only if no choice is stored yet and otherwise leaves the stored one
    // alone: a player who switched invitations off still has 0 after entering again. Either way it
    // returns the value in force, which is copied to the live attributes that WelcomesInvitations
    // reads.
    const int32_t on = player.fixedAttributes.Change().try_emplace(RoleAttr::TeamSwitch, 1).first->second;
    player.attributes[RoleAttr::TeamSwitch] = on;
}

void TeamRules::OnLeave(Role& role)
{
    const uint64_t guid = World::PlayerOf(role).guid;
    m_invited.erase(guid);
    // The client tells a member gone away twice, as a prompt and then as the line that he left: one leaving is told as
    // one line.
    Leave(guid, Proto::TeamLeaveNtf::kLeft);
}

// Returns a copy, empty for a player without a team, so the caller may hold it while the team
// changes.
std::vector<uint64_t> TeamRules::MembersOf(uint64_t player) const
{
    const auto joined = m_teamOf.find(player);
    return joined != m_teamOf.end() ? m_teams.at(joined->second).members : std::vector<uint64_t>{};
}

// Names are compared byte for byte with the GBK name of the player, which is why the commands
// convert their UTF-8 words first.
Player* TeamRules::FindOnline(std::string_view name) const
{
    for (Player* player : m_world.All<Player>()) {
        if (player->name == name)
            return player;
    }
    return nullptr;
}

// Relies on the two maps agreeing: at() throws if m_teamOf names a team that m_teams no longer
// has.
TeamRules::Team* TeamRules::TeamOf(uint64_t player)
{
    const auto joined = m_teamOf.find(player);
    return joined != m_teamOf.end() ? &m_teams.at(joined->second) : nullptr;
}

// A team of one does not count, so a player who merely created a team can still be invited and can
// still accept.
bool TeamRules::IsInTeamWithOthers(uint64_t player)
{
    const Team* team = TeamOf(player);
    return team && team->members.size() > 1;
}

void TeamRules::OnSwitch(Player& player, const Proto::PlayerSwitch& request)
{
    if (request.switchType != kSwitchTeam)
        return;
    // Whatever the client sends is reduced to 0 or 1 and written twice: to the fixed attributes,
    // where OnEnter looks for an earlier choice, and to the live ones, which are checked on an
    // invitation.
    const int32_t on = request.switchValue != 0 ? 1 : 0;
    player.fixedAttributes.Change()[RoleAttr::TeamSwitch] = on;
    player.attributes[RoleAttr::TeamSwitch] = on;
}

void TeamRules::OnInvite(Player& player, const Proto::TeamInvite& request)
{
    Player* invitee = FindOnline(request.roleName.View());
    const Team* team = TeamOf(player.guid);
    if (!invitee || invitee == &player)
        return TellLine(player, "That player is not online.");
    // A player without a team passes this check and the next, since the team is created only when
    // someone accepts.
    if (team && team->leader != player.guid)
        return TellLine(player, "Only the leader can invite.");
    if (team && team->members.size() >= kMaxMembers)
        return TellLine(player, "Your team is full.");
    if (IsInTeamWithOthers(invitee->guid))
        return TellLine(player, "That player is in a team already.");
    if (!WelcomesInvitations(*invitee))
        return TellLine(player, "That player does not accept team invitations.");
    // Filed under the invitee as a set of inviters, so several invitations can wait side by side
    // and a repeated one is stored once.
    m_invited[invitee->guid].insert(player.guid);
    auto notice = MakeMessage<Proto::TeamInviteNtf>();
    notice.inviterName = player.name;
    m_world.Tell(*invitee, notice);
}

void TeamRules::OnAnswer(Player& player, const Proto::TeamInviteResponse& request)
{
    Player* inviter = FindOnline(request.inviterName.View());
    auto pending = m_invited.find(player.guid);
    // Only an invitation that was made can be taken up.
    if (!inviter || pending == m_invited.end() || pending->second.erase(inviter->guid) == 0)
        return;
    if (request.answer == 0)
        return TellLine(*inviter, player.name + " has declined your invitation.");
    // The player may have joined another team since the invitation was made. Join depends on this
    // check, because it deletes whatever team the invitee still has.
    if (IsInTeamWithOthers(player.guid))
        return;
    Join(*inviter, player);
}

void TeamRules::Join(Player& inviter, Player& invitee)
{
    Team* team = TeamOf(inviter.guid);
    // The first acceptance creates the team, with the inviter as leader and first member.
    if (!team) {
        const uint64_t id = ++m_lastTeamId;
        team = &m_teams[id];
        *team = {id, inviter.guid, {inviter.guid}};
        m_teamOf[inviter.guid] = id;
    }
    // Checked again here, as the inviter may have handed over the lead or filled the team while
    // the invitation waited.
    if (team->leader != inviter.guid || team->members.size() >= kMaxMembers)
        return TellLine(invitee, "That team cannot take you.");
    // A team of one gives way to the team that its player joins.
    if (const Team* alone = TeamOf(invitee.guid)) {
        m_teams.erase(alone->id);
        m_teamOf.erase(invitee.guid);
    }
    team->members.push_back(invitee.guid);
    m_teamOf[invitee.guid] = team->id;
    // Joining drops the invitations from other players that were still waiting.
    m_invited.erase(invitee.guid);
    SendTeam(*team);
}

void TeamRules::OnOperation(Player& player, const Proto::Teamoperation& request)
{
    Team* team = TeamOf(player.guid);
    switch (request.operation) {
    case kCreate:
        // A player who is in a team already gets no new one, which keeps the rule of one team per
        // player.
        if (!team) {
            const uint64_t id = ++m_lastTeamId;
            m_teams[id] = {id, player.guid, {player.guid}};
            m_teamOf[player.guid] = id;
            SendTeam(m_teams[id]);
        }
        break;
    case kDismiss:
        if (team && team->leader == player.guid) {
            // Walks a copy, because Leave removes each member from the team's own list and deletes
            // the team with the last one. With members L, A and B, L's leaving makes A the leader,
            // A's leaving makes B the leader, and B's leaving ends the team.
            for (const uint64_t member : std::vector(team->members))
                Leave(member, Proto::TeamLeaveNtf::kLeft);
        }
        break;
    case kHandOver:
        // Comparing the team pointers makes sure that the heir belongs to this very team and not
        // just to some team.
        if (const Player* heir = FindOnline(request.text.View());
            team && heir && team->leader == player.guid && TeamOf(heir->guid) == team) {
            team->leader = heir->guid;
            auto notice = MakeMessage<Proto::TeamLeaderNtf>();
            notice.roleGuid = heir->guid;
            TellTeam(*team, notice);
        }
        break;
    default:
        break;
    }
}

void TeamRules::OnKick(Player& player, const Proto::TeamKick& request)
{
    Kick(player, request.roleName.View());
}

void TeamRules::OnKickEx(Player& player, const Proto::TeamKickEx& request)
{
    Kick(player, request.roleName.View());
}

void TeamRules::Kick(Player& leader, std::string_view name)
{
    Team* team = TeamOf(leader.guid);
    const Player* member = FindOnline(name);
    // The leader cannot name himself here; he goes by leaving. All refusals share one line of
    // text.
    if (!team || team->leader != leader.guid || !member || member == &leader || TeamOf(member->guid) != team)
        return TellLine(leader, "You cannot remove that player.");
    Leave(member->guid, Proto::TeamLeaveNtf::kKicked);
}

void TeamRules::OnLeaveRequest(Player& player, const Proto::TeamLeave&)
{
    Leave(player.guid, Proto::TeamLeaveNtf::kLeft);
}

void TeamRules::OnLeaveExRequest(Player& player, const Proto::TeamLeaveEx&)
{
    Leave(player.guid, Proto::TeamLeaveNtf::kLeft);
}

// Does nothing for a player without a team, so callers need not check first.
void TeamRules::Leave(uint64_t player, uint8_t reason)
{
    Team* team = TeamOf(player);
    if (!team)
        return;
    auto notice = MakeMessage<Proto::TeamLeaveNtf>();
    notice.roleGuid = player;
    notice.param1 = reason;
    // Sent before the player is taken off the list, so that the one who leaves is told as well.
    TellTeam(*team, notice);
    std::erase(team->members, player);
    m_teamOf.erase(player);

    // The one who stays keeps a team of one, as a team that was just created: told "you have left" it would be told
    // something that it did not do.
    if (team->members.empty()) {
        m_teams.erase(team->id);
        return;
    }
    // New members are added at the back, so the front is the one who has been in the team longest:
    // when L leaves L, A, B, the lead passes to A. The notice goes out after the removal and
    // reaches only those who remain.
    if (team->leader == player) {
        team->leader = team->members.front();
        auto handover = MakeMessage<Proto::TeamLeaderNtf>();
        handover.roleGuid = team->leader;
        TellTeam(*team, handover);
    }
}

// Members who cannot be found in the world are passed over.
void TeamRules::TellTeam(const Team& team, const Proto::Message& message)
{
    for (const uint64_t member : team.members) {
        if (const Player* player = m_world.Find<Player>(member))
            m_world.Tell(*player, message);
    }
}

void TeamRules::SendTeam(const Team& team)
{
    auto notice = MakeMessage<Proto::TeamNtf>();
    Proto::TEAM_INFO& info = notice.team;
    info.param1 = team.id;
    info.param2 = team.leader;
    for (const uint64_t member : team.members) {
        const Player* player = m_world.Find<Player>(member);
        // A member who is not in the world, or for whom the message has no room, is left out
        // without stopping the rest. The leader's name is filled in only when the leader's own
        // entry was added.
        if (!player || !info.members.Append(info.memberCount, Describe(*player)))
            continue;
        if (member == team.leader)
            info.text1 = player->name;
    }
    TellTeam(team, notice);
}

void TeamRules::TellLine(const Player& player, const std::string& text)
{
    auto notice = MakeMessage<Proto::CSSysMsgNtf>();
    notice.param1 = Proto::kSystemLineToChat;
    notice.text = text;
    m_world.Tell(player, notice);
}

}  // namespace Practice
