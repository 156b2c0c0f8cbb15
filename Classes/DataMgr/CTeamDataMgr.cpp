/*
 * Keeps the player's team in step with the server's messages and handles invitations both ways.
 * Requests are checked against the held record and sent, but do not change it; their effect comes
 * back as a notice from the server. m_team holds the record and m_members the other members' live
 * values, so a change of membership must touch both. Incoming invitations wait in a queue of the
 * shared callback manager, keyed by the inviter's name, until the player's box, the status or the
 * length limit answers them.
 */
#include "Classes/DataMgr/CTeamDataMgr.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Social/TeamMemberWindow.h"
#include "Classes/Windows/Social/TeamWnd.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"

namespace {

constexpr int kPromptInviteSelf = 100138;
constexpr int kPromptNotLeader = 100139;
constexpr int kPromptBlackListed = 100140;
constexpr int kPromptAlreadyMember = 100141;
constexpr int kPromptNoTeam = 100142;
constexpr int kPromptNotMember = 100143;
constexpr int kPromptMemberLeftAway = 100051;
constexpr int kPromptTeamLeft = 100053;
constexpr int kPromptTeamKicked = 100054;

constexpr int kTextPlayer = 375;
constexpr int kTextInviteSent = 380;
constexpr int kTextSwitchOnToInvite = 381;
constexpr int kTextLeaderToOther = 382;
constexpr int kTextLeaderToSelf = 383;
constexpr int kTextSelfHandedOver = 384;
constexpr int kTextMemberLeft = 385;
constexpr int kTextMemberKicked = 386;
constexpr int kTextMemberJoined = 387;
constexpr int kTextTeamFormedBefore = 388;
constexpr int kTextTeamFormedAfter = 389;
constexpr int kTextJoinedTeam = 390;
constexpr int kTextRefusedBefore = 391;
constexpr int kTextRefusedAfter = 392;
constexpr int kTextInvitedBy = 497;
constexpr int kTextTeamEndedWithSession = 11500;

constexpr uint8_t kSwitchTeam = 1;

/// A line of the team channel. Both parts are GBK.
void AddTeamLine(const std::string& line)
{
    CChatRecord record(kChannelTeam, kLineNews, {}, line);
    CChatDataMgr::GetInstance()->AddChatRecord(record, true);
}

/// The blank is the team's own; a content whose text of a player ends in one words it away.
std::string PlayerPrefix(const std::string& name)
{
    return GbkWording("%s %s", GbkText(kTextPlayer), PlainPlayerName(name));
}

/// A name between two texts, as one sentence whose wording may order its parts.
std::string Around(int before, const std::string& name, int after)
{
    return GbkWording("%s%s%s", GbkText(before), name, GbkText(after));
}

ZCallBackMgr& Queue()
{
    return ZCallBackMgr::s_instance;
}

int QueuedInvites()
{
    return Queue().GetCallBackCount(CTeamDataMgr::kInviteQueue);
}

}  // namespace

void SendTeamSwitch(bool on)
{
    auto request = MakeMessage<Proto::PlayerSwitch>();
    request.switchType = kSwitchTeam;
    request.switchValue = on ? 1 : 0;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SendTeamInviteResponse(const std::string& inviter, bool accept)
{
    auto answer = MakeMessage<Proto::TeamInviteResponse>();
    answer.inviterName = inviter;
    answer.answer = accept ? 1 : 0;
    CNetMgr::GetInstance()->SendPkg(answer);
}

CTeamDataMgr::CTeamDataMgr() : m_team(std::make_unique<Proto::TEAM_INFO>())
{
    initLocalAttrValue();
}

std::span<const Proto::TEAM_MEMBER> CTeamDataMgr::GetMembers() const
{
    return m_team->members.View(m_team->memberCount);
}

// Null for an unknown id and for the own player, who is not kept in m_members. The pointer dies
// with the next team record, which rebuilds the map.
const TeamMemberInfo* CTeamDataMgr::GetMemberInfo(uint64_t id) const
{
    const auto found = m_members.find(id);
    return found != m_members.end() ? &found->second : nullptr;
}

bool CTeamDataMgr::IsPlayerInTeam(uint64_t id) const
{
    return std::ranges::any_of(GetMembers(), [id](const auto& member) { return member.roleGuid == id; });
}

bool CTeamDataMgr::IsPlayerInTeam(const std::string& name) const
{
    return std::ranges::any_of(GetMembers(), [&](const auto& member) { return member.roleName == name; });
}

bool CTeamDataMgr::IsSelfLeader() const
{
    // param2 holds the leader's id, as OnRecv_TeamLeaderNtf writes it, and counts only while the
    // record has a team and members.
    return m_team->param1 != 0 && m_team->memberCount > 0 && m_team->param2 == Tools::GetPlayerSelfGUID();
}

int CTeamDataMgr::GetRoleTeamStatus() const
{
    return Tools::GetSelfTeamSwitch() ? m_status : kRefuseAll;
}

void CTeamDataMgr::initLocalAttrValue()
{
    // A switch that is off outranks the AutoTeam setting. This sets the local status without
    // telling the server, unlike SetRoleTeamStatus.
    if (!Tools::GetSelfTeamSwitch())
        m_status = kRefuseAll;
    else
        m_status = LuaAux::GetLuaGlobal("AutoTeam", false) ? kAcceptAll : kAsk;
}

int CTeamDataMgr::SetRoleTeamStatus(int status)
{
    m_status = status;
    SendTeamSwitch(status == kAcceptAll || status == kAsk);
    // Accepting answers yes to one queued invitation and no to the rest. The other branch asks
    // GetRoleTeamStatus, so an own switch that is off refuses the queue too; otherwise kAsk leaves
    // it waiting.
    if (status == kAcceptAll) {
        AcceptOldest();
        AnnounceIfNoInvites();
    } else if (GetRoleTeamStatus() == kRefuseAll) {
        RefuseQueued();
        AnnounceIfNoInvites();
    }
    return m_status;
}

bool CTeamDataMgr::CheckInvite(const std::string& name) const
{
    // The first reason found is the one shown, so inviting oneself is told before not being the
    // leader. A player without a team may invite, which is why the leader test needs HasTeam.
    int prompt = 0;
    if (name == Tools::GetPlayerSelfName())
        prompt = kPromptInviteSelf;
    else if (HasTeam() && !IsSelfLeader())
        prompt = kPromptNotLeader;
    else if (CFriendDataMgr::GetInstance()->IsInBlaskList(name))
        prompt = kPromptBlackListed;
    else if (IsPlayerInTeam(name))
        prompt = kPromptAlreadyMember;
    if (prompt != 0)
        Tools::ShowMessage(prompt);
    return prompt == 0;
}

void CTeamDataMgr::SendInvite(const std::string& name) const
{
    auto request = MakeMessage<Proto::TeamInvite>();
    request.roleName = name;
    CNetMgr::GetInstance()->SendPkg(request);
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, GbkText(kTextInviteSent));
}

void CTeamDataMgr::TeamCatchReq(const std::string& name)
{
    if (!CheckInvite(name))
        return;
    if (Tools::GetSelfTeamSwitch()) {
        SendInvite(name);
        return;
    }
    // The switch goes out before the invitation. The name is captured by value because the player
    // may answer after this call has returned.
    MessageBoxCL::Ask(Text(kTextSwitchOnToInvite, StringHelper::convertGBKToUTF8(PlainPlayerName(name), true)), [name] {
        SendTeamSwitch(true);
        CTeamDataMgr::GetInstance()->SendInvite(name);
    });
}

void CTeamDataMgr::TeamCatchReqEx(const std::string& name)
{
    if (CheckInvite(name))
        SendInvite(name);
}

void CTeamDataMgr::TeamKickReq(const std::string& name)
{
    int prompt = 0;
    if (!HasTeam())
        prompt = kPromptNoTeam;
    else if (!IsSelfLeader())
        prompt = kPromptNotLeader;
    else if (!IsPlayerInTeam(name))
        prompt = kPromptNotMember;
    if (prompt != 0) {
        Tools::ShowMessage(prompt);
        return;
    }
    auto request = MakeMessage<Proto::TeamKick>();
    request.roleName = name;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CTeamDataMgr::OnRecv_TeamInviteNtf(const Proto::TeamInviteNtf& message)
{
    // One entry per inviter: a repeat while the first still waits is dropped without an answer or
    // an event.
    const std::string inviter = message.inviterName.Str();
    if (Queue().GetCallBackCount(kInviteQueue, inviter) > 0)
        return;
    CallBackFunData entry;
    entry.m_subKey = inviter;
    entry.m_action = [inviter](void*) { return OnCallBack_TeamInviteNtf(inviter); };
    Queue().AddCallBack(kInviteQueue, entry);

    // The new entry is already in, so with five waiting a sixth makes 6 > 5, and the oldest is
    // popped and refused, which leaves five.
    if (static_cast<size_t>(QueuedInvites()) > kMaxQueuedInvites)
        SendTeamInviteResponse(Queue().PopNextCallBack(kInviteQueue).m_subKey, false);
    // The new invitation goes through the queue here too, so an older one keeps its turn. Lua is
    // then told that the queue is empty, not that an invitation came.
    if (m_status == kAcceptAll) {
        AcceptOldest();
        AnnounceIfNoInvites();
        return;
    }
    OnGameLuaEvent(LuaEvent::TeamInvited, inviter);
}

bool CTeamDataMgr::OnCallBack_TeamInviteNtf(const std::string& inviter)
{
    const std::string shown = StringHelper::convertGBKToUTF8(PlainPlayerName(inviter), true);
    // The handlers hold their own copy of the inviter and look the manager up again when the
    // player answers; if it is gone by then, the answer is dropped.
    const auto answer = [inviter](bool accept) {
        if (CTeamDataMgr* teams = CTeamDataMgr::PeekInstance())
            teams->TeamInviteNtfOKCancel(inviter, accept);
    };
    MessageBoxCL::Ask(
        Text(kTextInvitedBy, shown), [answer] { answer(true); }, [answer] { answer(false); });
    return true;
}

void CTeamDataMgr::TeamInviteNtfOKCancel(const std::string& inviter, bool accept)
{
    SendTeamInviteResponse(inviter, accept);
    if (accept && m_team->param1 != 0)
        Tools::AddTempSystemInfo(Text(kTextJoinedTeam));
    if (!accept)
        Tools::AddTempSystemInfo(StringHelper::convertGBKToUTF8(
            Around(kTextRefusedBefore, PlainPlayerName(inviter), kTextRefusedAfter), true));
    // The answered entry goes first, or RefuseQueued would send this inviter a refusal after the
    // acceptance. With A and B queued, accepting A sends yes to A and no to B, while refusing A
    // leaves B waiting.
    Queue().ClearCallBack(kInviteQueue, inviter);
    if (accept)
        RefuseQueued();
    AnnounceIfNoInvites();
}

// Does nothing on an empty queue. It raises no event itself; the callers follow it with
// AnnounceIfNoInvites.
void CTeamDataMgr::AcceptOldest()
{
    if (QueuedInvites() == 0)
        return;
    SendTeamInviteResponse(Queue().PopNextCallBack(kInviteQueue).m_subKey, true);
    RefuseQueued();
}

void CTeamDataMgr::RefuseQueued()
{
    while (QueuedInvites() > 0)
        SendTeamInviteResponse(Queue().PopNextCallBack(kInviteQueue).m_subKey, false);
}

void CTeamDataMgr::AnnounceIfNoInvites() const
{
    if (QueuedInvites() == 0)
        OnGameLuaEvent(LuaEvent::TeamInvitesEmptied);
}

// Compares the new record with the held one, so m_team must keep the old team until the joins have
// been reported. The message's count is bounded to kMaxMembers before it is used.
void CTeamDataMgr::OnRecv_TeamNtf(const Proto::TeamNtf& message)
{
    const Proto::TEAM_INFO& team = message.team;
    const int oldCount = m_team->memberCount;
    const int newCount = static_cast<int>(Proto::Array<Proto::TEAM_MEMBER, kMaxMembers>::Bound(team.memberCount));
    // Going from no team to several members is told as one event and one line with the leader's
    // name. From 3 to 5, the loop below reports the newcomers whose ids the old team lacks; a
    // count that stays or falls reports none.
    const bool formed = oldCount == 0 && newCount > 1;
    const uint64_t self = Tools::GetPlayerSelfGUID();

    // Rebuilt whole, so members who are gone drop out. param7 and param8 are the first live
    // values, until OnRecv_TeamMemberNtf replaces them.
    m_members.clear();
    for (const Proto::TEAM_MEMBER& member : team.members.View(newCount)) {
        if (member.roleGuid != self)
            m_members[member.roleGuid] = {member, member.roleGuid, member.param7, member.param8};
    }

    if (formed) {
        OnGameLuaEvent(LuaEvent::TeamMemberJoined);
        AddTeamLine(Around(kTextTeamFormedBefore, PlainPlayerName(team.text1.View()), kTextTeamFormedAfter));
    } else if (newCount > oldCount) {
        for (const Proto::TEAM_MEMBER& member : team.members.View(newCount)) {
            if (member.roleGuid == self || IsPlayerInTeam(member.roleGuid))
                continue;
            OnGameLuaEvent(LuaEvent::TeamMemberJoined);
            AddTeamLine(PlayerPrefix(member.roleName.Str()) + GbkText(kTextMemberJoined));
        }
    }
    if (oldCount == 0 && newCount > 0)
        OnGameLuaEvent(LuaEvent::TeamJoined);

    // Read before the copy overwrites it. The events above still find the old team in the getters,
    // while CreateTeam and the windows find the new one.
    const bool hadNoTeam = m_team->param1 == 0;
    *m_team = team;
    // Puts the bounded count in place of the message's, since HasTeam, GetMembers and RemoveMember
    // rely on it.
    m_team->memberCount = newCount;
    if (hadNoTeam && newCount > 0)
        CLuaScriptCallBack::GetInstance()->Call(LuaScriptCallbackTag::CreateTeam);
    RefreshWindows(formed);
}

// The leader's name is kept beside the members, so it is found even when the list lacks that id.
// An unknown id gives an empty name.
std::string CTeamDataMgr::NameOf(uint64_t id) const
{
    if (id == m_team->param2)
        return m_team->text1.Str();
    for (const Proto::TEAM_MEMBER& member : GetMembers()) {
        if (member.roleGuid == id)
            return member.roleName.Str();
    }
    return {};
}

void CTeamDataMgr::OnRecv_TeamLeaderNtf(const Proto::TeamLeaderNtf& message)
{
    const uint64_t self = Tools::GetPlayerSelfGUID();
    // A copy, because text1 is overwritten below. A new leader who is not in the held list leaves
    // newLeader empty.
    const std::string oldLeader = m_team->text1.Str();
    std::string newLeader;
    for (const Proto::TEAM_MEMBER& member : GetMembers()) {
        if (member.roleGuid == message.roleGuid)
            newLeader = member.roleName.Str();
    }
    // param2 still holds the old leader here. It picks among three wordings: the player handed
    // over, the player took over, or both are others.
    if (m_team->param2 == self)
        AddTeamLine(GbkText(kTextSelfHandedOver) + PlainPlayerName(newLeader));
    else if (message.roleGuid == self)
        AddTeamLine(PlayerPrefix(oldLeader) + GbkText(kTextLeaderToSelf));
    else
        AddTeamLine(PlayerPrefix(oldLeader) + GbkText(kTextLeaderToOther) + PlainPlayerName(newLeader));
    m_team->param2 = message.roleGuid;
    m_team->text1 = newLeader;
    OnGameLuaEvent(LuaEvent::TeamLeaderChanged);
    if (TeamWnd* window = GetWnd<TeamWnd>())
        window->UpdateUI_Members(false);
}

void CTeamDataMgr::RemoveMember(uint64_t id)
{
    // Closes the gap and keeps the order: removing B from A, B, C, D moves C and D down, blanks
    // the fourth slot and leaves a count of 3. The span is taken with the old count, so back() is
    // the last slot in use.
    auto members = m_team->members.View(m_team->memberCount);
    const auto found = std::ranges::find(members, id, &Proto::TEAM_MEMBER::roleGuid);
    if (found != members.end()) {
        std::move(found + 1, members.end(), found);
        members.back() = {};
        --m_team->memberCount;
    }
    m_members.erase(id);
}

void CTeamDataMgr::OnRecv_TeamLeaveNtf(const Proto::TeamLeaveNtf& message)
{
    using Proto::TeamLeaveNtf;
    if (message.param1 == TeamLeaveNtf::kGoneAway)
        Tools::ShowMessage(kPromptMemberLeftAway);
    // Another player left, so the team goes on. An id of 0 or the own id means that the player is
    // out, and the whole team is cleared below.
    if (message.roleGuid != 0 && message.roleGuid != Tools::GetPlayerSelfGUID()) {
        // The name is looked up before RemoveMember takes the entry away. Without a name the line
        // is skipped, but the member is still removed.
        if (const std::string name = NameOf(message.roleGuid); !name.empty()) {
            const int ending = message.param1 == TeamLeaveNtf::kKicked ? kTextMemberKicked : kTextMemberLeft;
            Tools::AddTempSystemInfo(StringHelper::convertGBKToUTF8(PlayerPrefix(name) + GbkText(ending), true));
        }
        RemoveMember(message.roleGuid);
        OnGameLuaEvent(LuaEvent::TeamMemberLeft);
        RefreshWindows(false);
        return;
    }
    ClearTeam();
    Tools::ShowMessage(message.param1 == TeamLeaveNtf::kKicked ? kPromptTeamKicked : kPromptTeamLeft);
    OnGameLuaEvent(LuaEvent::TeamLeft);
}

void CTeamDataMgr::OnRecv_TeamMemberNtf(const Proto::TeamMemberNtf& message)
{
    // The own player and unknown ids are not in the map, so their values are dropped. No window is
    // redrawn here.
    const auto found = m_members.find(message.roleId);
    if (found == m_members.end())
        return;
    found->second.id = message.roleId;
    found->second.value1 = message.param1;
    found->second.value2 = message.param2;
}

void CTeamDataMgr::OnRecv_TeamJoinNtf(const Proto::TeamJoinNtf& message)
{
    OnGameLuaEvent(LuaEvent::TeamJoinRequested, StringHelper::convertGBKToUTF8(message.roleName.View(), true));
}

// Both stores are emptied before the windows redraw from them. Queued invitations stay.
void CTeamDataMgr::ClearTeam()
{
    m_members.clear();
    *m_team = {};
    RefreshWindows(false);
}

void CTeamDataMgr::OnSessionLost()
{
    // Without a team there is nothing to end, so a repeated call adds no second line or event.
    if (!HasTeam())
        return;
    ClearTeam();
    AddTeamLine(GbkText(kTextTeamEndedWithSession));
    OnGameLuaEvent(LuaEvent::TeamLeft);
}

void CTeamDataMgr::RefreshWindows(bool formed) const
{
    // A window that is not open is skipped. The formed flag goes to the team window alone.
    if (const GameMainInterface* main = GetWnd<GameMainInterface>()) {
        if (TeamMemberWindow* heads = main->GetTeamMemberWindow())
            heads->UpdateUI_Members();
    }
    if (TeamWnd* window = GetWnd<TeamWnd>())
        window->UpdateUI_Members(formed);
}
