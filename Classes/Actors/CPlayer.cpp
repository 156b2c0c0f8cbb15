/*
 * Puts a player on the map from a converted record, then plays what is reported of it: moves,
 * blows, a stall, death, and the sounds of these. Appear clears or keeps the old properties,
 * copies the look and enters the world. A blow takes the target noted in m_attackTarget and hands
 * it to the action queue, and m_xpAttack marks the next one as an XP attack until a blow or cast
 * begins.
 */
#include "Classes/Actors/CPlayer.h"

#include "Classes/Actors/ObjectKind.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/CCustomMap.h"

#include <algorithm>

namespace {

/// Those that an appearance message tells, besides job and sex.
constexpr RoleAttr kAppearanceAttributes[] = {
    RoleAttr::Hp,      RoleAttr::MaxHp,           RoleAttr::MoveSpeed, RoleAttr::AttackSpeed, RoleAttr::PkValue,
    RoleAttr::TitleId, RoleAttr::AppearanceState, RoleAttr::VipLevel,  RoleAttr::Camp};

}  // namespace

CPlayer::CPlayer() : m_customData(std::make_unique<CCustomMap>()) {}

CPlayer::~CPlayer() = default;

int CPlayer::GetPlayerType() const
{
    return IsHeroGUID(GetID()) ? kHeroPlayer : kOrdinaryPlayer;
}

void CPlayer::Appear(const SRoleProp& source, bool heroView)
{
    // Asked before SetID below, so it goes by the id the object already carries. Anybody else's
    // properties are wiped, so nothing of an earlier appearance shines through.
    if (!IsOwnRole())
        GetRoleProperty() = {};
    m_property->UpdataAppearData(source);
    TakeAppearance(source);
    SetID(source.roleId);
    SetName(TextOf(source.name));
    SetRunSpeed(source[RoleAttr::MoveSpeed]);
    SetMagicWeaponID(source.magicWeaponId);
    SetInStallState(false);
    m_attackTarget = nullptr;
    EnterWorld(heroView);
}

bool CPlayer::IsOwnRole() const
{
    // An id of 0 means none has been given yet; without this test it would match a hero GUID of 0.
    return IsPlayerSelf() || (GetID() != 0 && GetID() == GameSence::GetInstance()->GetPlayerHeroGUID());
}

void CPlayer::TakeAppearance(const SRoleProp& source)
{
    // Copied field by field and not as a whole, because the own role's block was not cleared and
    // its other numbers must survive.
    SRoleProp& prop = GetRoleProperty();
    prop.dead = source.dead;
    prop.x = source.x;
    prop.y = source.y;
    prop.direction = source.direction;
    prop.weaponManId = source.weaponManId;
    prop.weaponWomenId = source.weaponWomenId;
    prop.weaponItemId = source.weaponItemId;
    prop.mountItemId = source.mountItemId;
    prop.extraValue1 = source.extraValue1;
    prop.extraValue2 = source.extraValue2;
    prop.magicWeaponId = source.magicWeaponId;
    prop.shieldId = source.shieldId;
    prop.headImage = source.headImage;
    prop.appearLevel = source.appearLevel;
    prop.sharedWeapon = source.sharedWeapon;
    prop.useXPAction = source.useXPAction;
    prop.weaponSize = source.weaponSize;
    prop.loverRelation = source.loverRelation;
    prop.glory = source.glory;
    CopyText(prop.familyName, TextOf(source.familyName));
    CopyText(prop.castleName, TextOf(source.castleName));
    CopyText(prop.familyTitle, TextOf(source.familyTitle));
    CopyText(prop.alias, TextOf(source.alias));
    CopyText(prop.masterName, TextOf(source.masterName));
    CopyText(prop.loverName, TextOf(source.loverName));
    for (const RoleAttr id : kAppearanceAttributes)
        prop[id] = source[id];
    // The level is taken from appearLevel; the source's own Level attribute is not among those
    // copied above.
    prop[RoleAttr::Level] = static_cast<int32_t>(source.appearLevel);
}

void CPlayer::DressAvatar()
{
    GetAvatar()->UpdataByProperty(GetRoleProperty());
    GetAvatar()->SetScale(1);
}

void CPlayer::SetPlayerHairColorIdx(int index)
{
    // Without a hair part the index is dropped, not kept for a later one.
    if (AvatarPartCL* hair = GetAvatar()->GetAvatarPartPtr(kSlotHair))
        hair->SetVariant(index);
}

int CPlayer::GetTextureSkip() const
{
    // The drawing setting applies to other players only; the local player has a fixed value.
    return IsPlayerSelf() ? 1 : DrawInfo::GetInstance()->GetPlayerTextureSkip();
}

void CPlayer::SetPlayerCustomData(const CCustomMap& data)
{
    m_customData->CopyFrom(data);
}

void CPlayer::AddPlayerCustomData(const CCustomMap& data)
{
    m_customData->merge(data);
}

int CPlayer::GetIntCustomData(const std::string& key) const
{
    return m_customData->GetVarInt(key);
}

std::string CPlayer::GetStringCustomData(const std::string& key) const
{
    return m_customData->GetVarStr(key);
}

void CPlayer::SetInStallState(bool inStall)
{
    m_inStall = inStall;
    InvalidateNamePlate();
}

void CPlayer::StartToStall()
{
    // What is queued goes first, or an old step could still carry the role off the cell where the
    // server has it.
    ClearActionList();
    GetTrack()->SetGridPos(GetServerPos().x, GetServerPos().y);
    GetAvatar()->SetCurDir(kDirectionDown);
    SetCurStatus(kStatusIdle);
}

void CPlayer::SetStallName(std::string_view name)
{
    m_stallName = name;
    InvalidateNamePlate();
}

void CPlayer::OnMoveAckNtf(int x, int y, bool run, bool heroView)
{
    QueueMove({x, y}, run, heroView);
}

void CPlayer::OnPhyAttac()
{
    // The queue takes the target over: two players that kept each other would never be freed.
    TargetList targets{std::exchange(m_attackTarget, nullptr)};
    // The target has been let go by now even if the player is dead, so a blow that comes too late
    // leaves nothing behind.
    if (IsAlive())
        QueueAction({.kind = QueuedAction::Attack, .targets = std::move(targets)});
}

void CPlayer::SetUseSkillRestTime(int duration)
{
    // A negative duration counts as 0; cast as it is, -1 would become a limit of 4294967295
    // milliseconds.
    LimitBlowDuration(static_cast<uint32_t>(std::max(duration, 0)));
}

void CPlayer::ReadyToJoinHit(int skillId, const TargetList& targets, int /*flag*/, uint32_t delay)
{
    ReadyToSpellSkill(skillId, targets, delay);
}

void CPlayer::OnRoleDie()
{
    // Cleared so that neither the old target nor an unspent XP mark reaches the first blow after a
    // revival.
    m_attackTarget = nullptr;
    m_xpAttack = false;
    RoleCL::OnRoleDie();
}

int CPlayer::ChooseAction(RoleStatus status) const
{
    const int action = RoleCL::ChooseAction(status);
    // Only a plain attack is replaced. Either the one-time mark or the lasting property is enough.
    return action == kActionAttack && (m_xpAttack || GetRoleProperty().useXPAction) ? kActionXPAttack : action;
}

void CPlayer::OnStatusBegun(RoleStatus status)
{
    // A cast uses the mark up as well, so it does not wait for some later blow.
    if (status == kStatusAttack || status == kStatusSpell)
        m_xpAttack = false;
    // Whoever reports a death asks for its sound.
    if (status != kStatusDead)
        PlayPlayerSound(status);
}

// Attack, hurt and death have sounds, other statuses are silent. Any sex but kSexMan gets the
// woman's voice.
void CPlayer::PlayPlayerSound(int status, int /*param1*/, int /*param2*/)
{
    const bool man = GetRoleProperty()[RoleAttr::Sex] == kSexMan;
    if (status == kStatusAttack) {
        const DATA::Item* weapon = DBManager::GetInstance()->GetItemData(GetRoleProperty().weaponItemId);
        PlaySoundHere(weapon ? weapon->cutSound : "", "Sound/Roles/Swing");
    } else if (status == kStatusBeHit) {
        PlaySoundHere(man ? "Sound/Roles/ManHurt" : "Sound/Roles/WomanHurt");
    } else if (status == kStatusDead) {
        PlaySoundHere(man ? "Sound/Roles/ManDie" : "Sound/Roles/WomanDie");
    }
}
