// The frame of a role of this client, and its coming and going.
#include "Classes/Actors/CPlayerSelf.h"

#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kMaxPackageSites = 200;

}  // namespace

void CPlayerSelf::OnPlayerAppear()
{
    // What was asked on the last map, or over the last connection, is never answered.
    CPlayerSelf::StopActing();
    DropRequests();
    ForgetMoveNetDelay();
    m_inWorld = true;
}

void CPlayerSelf::OnPlayerDisAppear()
{
    CPlayerSelf::StopActing();
    DropRequests();
    m_inWorld = false;
}

void CPlayerSelf::OnServerPlace(TerrainPoint cell)
{
    CPlayerSelf::StopActing();
    DropPendingRequests();
    SetRoleAlive(true);
    PlaceAt(cell);
}

void CPlayerSelf::OnRoleDie()
{
    StopActing();
    DropPendingRequests();
    m_preparedSkill = kNoSkill;
    CPlayer::OnRoleDie();
}

void CPlayerSelf::StopActing()
{
    StopWalking();
    SetAttacObj(nullptr);
    m_cast.reset();
    m_strikesAir = false;
    m_followedId = 0;
    m_refusals = 0;
}

void CPlayerSelf::OnUpdate()
{
    SendDueRequest();
    if (IsFree())
        Act();
}

/// One request may wait behind the one that is out, so an answer has the time of a whole step before the role halts.
bool CPlayerSelf::IsFree() const
{
    return m_inWorld && IsAlive() && !IsBusy() && !m_requests.HasPending() && !m_rest.IsRunning() && !m_awaitsRush &&
           !GetInStallState() && !m_readyToStall;
}

bool CPlayerSelf::Act()
{
    return ContinueCast() || ContinueWalk() || ContinueAttack() || Follow();
}

void CPlayerSelf::Request(const RequestQueue::Request& request, int delay, uint32_t ticket)
{
    m_requests.Add(request, delay, ticket);
    SendDueRequest();
}

void CPlayerSelf::DropPendingRequests()
{
    for (const uint32_t ticket : m_requests.DropPending())
        OnCastAnswered(ticket, false);
}

void CPlayerSelf::DropRequests()
{
    for (const uint32_t ticket : m_requests.Clear())
        OnCastAnswered(ticket, false);
    m_awaitsRush = false;
}

void CPlayerSelf::SendDueRequest()
{
    if (const Proto::Message* request = m_requests.TakeDue())
        SendPkg(*request);
}

int CPlayerSelf::GetPakageSiteCount() const
{
    int64_t count = 0;
    for (auto page = size_t(RoleAttr::FirstPackageSlotCount); page <= size_t(RoleAttr::LastPackageSlotCount); ++page)
        count += GetRoleProperty().attributes[page];
    return static_cast<int>(std::clamp<int64_t>(count, 0, kMaxPackageSites));
}

void CPlayerSelf::Tell(int textNumber)
{
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, GbkText(textNumber));
}
