// Steps, turns and teleports, and the answer to the local player's own step.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/ReportedRoles.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Applies the server's word on movement to the roles in the scene. A movement notice is routed by
// the kind of its object id to the own role, another player or a monster, and ids not found there
// are dropped. The answer to a step goes to the role it is addressed to, and for the player it
// also tracks the revive region. Hero packages are ignored by the move and turn notices, but not
// by the step's answer.
constexpr uint8_t kMoveWalk = 1;
constexpr uint8_t kMovePlaced = 2;

void MovePlayer(const Proto::MoveNtf& message)
{
    const TerrainPoint cell{message.x, message.y};
    const RDSmartPtr<CPlayerSelfCL> own = FindOwnRole(message.objectId);
    // The own role is kept apart from the player pointer because a placement treats the two
    // differently.
    const RDSmartPtr<CPlayer> player =
        own ? RDSmartPtr<CPlayer>(own) : GameSence::GetInstance()->GetOtherPlayer(message.objectId);
    if (!player)
        return;
    if (message.moveKind != kMovePlaced) {
        // Kind 1 passes false as the third argument; any other kind that gets here, such as 0 or
        // 3, passes true.
        player->OnMoveAckNtf(cell.x, cell.y, message.moveKind != kMoveWalk, false);
    } else if (own) {
        own->OnServerPlace(cell);
    } else {
        player->SetRoleAlive(true);
        player->PlaceAt(cell);
    }
}

void NoteReliveRegion(TerrainPoint cell)
{
    GameSence* scene = GameSence::GetInstance();
    const auto& regions = scene->GetReliveRegionVector();
    // Where regions overlap, the first in the list wins. Outside all of them the last region stays
    // current.
    const auto region = std::ranges::find_if(regions, [&](const RegionRect& each) { return each.Contains(cell); });
    if (region == regions.end())
        return;
    const RegionRect& current = scene->GetCurReliveRegion();
    // A rhombus is compared as a whole, any other shape by its rectangle alone.
    if (region->IsRhombus() ? *region == current : region->rect == current.rect)
        return;
    // Remembering the region keeps further steps inside it from sending the request again.
    scene->SetCurReliveRegion(*region);
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::SetRelivePT>());
}

}  // namespace

void NetDataGS::OnRecv_MoveNtf(Proto::MoveNtf& message)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    if (GetObjectKind(message.objectId) == ObjectKind::Player)
        MovePlayer(message);
    else if (const auto monster = GameSence::GetInstance()->GetMonster(message.objectId))
        monster->OnMoveAckNtf(message.x, message.y, false);
}

void NetDataGS::OnRecv_MoveAck(Proto::MoveAck& message)
{
    const bool forHero = CNetMgr::GetInstance()->IsHeroPackage();
    // Comes before the search for the role, so the connection learns of the answer even if no role
    // is found.
    if (!forHero)
        CNetMgr::GetInstance()->OnReciveMove();
    const RDSmartPtr<CPlayerSelfCL> role = GetAddressedRole();
    if (!role)
        return;
    // Before the player sends its next step, so that the server still has it in that region.
    if (!forHero)
        NoteReliveRegion({message.x, message.y});
    role->OnMoveAck(message.x, message.y, message.result != kMoveWalk, message.sendTime, message.moveFlag == 0);
}

void NetDataGS::OnRecv_TurnNtf(Proto::TurnNtf& message)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    if (const auto role = FindFighter(message.objectId))
        role->OnServerTurnDir(message.direction);
}

void NetDataGS::OnRecv_AutoRunBeginNtf(Proto::AutoRunBeginNtf&)
{
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SetAutoAttac(true);
}

void NetDataGS::OnRecv_AutoRunEndNtf(Proto::AutoRunEndNtf&)
{
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SetAutoAttac(false);
}
