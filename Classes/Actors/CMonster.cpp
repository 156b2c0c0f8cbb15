/*
 * Builds a role from an appear record and the monster table row that its template id selects.
 * Appear stores the record, lays the row's name, offsets and opacity over it, and then enters the
 * world. Later methods fetch the row anew through GetMonsterData, and those that do so cope with a
 * null one. A non-empty m_masterName marks a servant and changes both name plate and bar.
 */
#include "Classes/Actors/CMonster.h"

#include "Classes/Actors/RoleOverhead.h"
#include "Classes/LuaCom/GameBaseBridge.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Settings/CModelSelectRangeMgr.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MonsterConfig.h"

namespace {

constexpr RDColor kMonsterBarColor = 0xFFE84038;
constexpr RDColor kServantBarColor = 0xFF50A0F0;

}  // namespace

void CMonster::Appear(const _SMonsterAppear& record, bool heroView)
{
    m_templateId = record.templateId;
    m_masterName = record.masterName;
    SetID(record.guid);
    SRoleProp& prop = GetRoleProperty();
    prop.x = record.x;
    prop.y = record.y;
    prop.direction = record.direction;
    prop.dead = record.dead;
    prop[RoleAttr::Level] = static_cast<int32_t>(record.level);
    prop[RoleAttr::Hp] = static_cast<int32_t>(record.hp);
    prop[RoleAttr::MaxHp] = static_cast<int32_t>(record.maxHp);
    prop[RoleAttr::MoveSpeed] = static_cast<int32_t>(record.moveSpeed);
    prop[RoleAttr::AttackSpeed] = static_cast<int32_t>(record.attackSpeed);
    prop[RoleAttr::Camp] = static_cast<int32_t>(record.camp);

    // Must follow the assignment of m_templateId, which selects the row.
    const DATA::Monster* data = GetMonsterData();
    if (data) {
        CopyText(prop.name, TextOf(data->name));
        prop.headImage = static_cast<uint32_t>(data->head);
        SetRunSpeed(data->moveSpeed);
        m_alwaysNamed = data->showNameWhenNoFocused;
        m_nameOffset = {data->nameHorizontalOffset, data->nameVerticalOffset};
        m_barOffset = {data->hpHorizontalOffset, data->hpVerticalOffset};
        m_drawOffset = {static_cast<int8_t>(data->xDrawOffset), static_cast<int8_t>(data->yDrawOffset)};
        // The table counts the other way round: transparency 0 gives opacity 255, and 55 gives
        // 200.
        m_opacity = static_cast<uint8_t>(255 - data->transparency);
    }
    SetRunSpeed(prop[RoleAttr::MoveSpeed]);
    EnterWorld(heroView);
    // A monster that arrives dead does not start the effect of the living one, which OnRoleDie
    // would otherwise have to stop.
    if (data && IsAlive() && !heroView)
        PlayMagic(data->magic);
}

const DATA::Monster* CMonster::GetMonsterData() const
{
    const DATA::MonsterConfig* table = DBManager::GetInstance()->GetMonsterConfig();
    return table && GetType() == kRoleMonster ? table->Get(static_cast<uint16_t>(m_templateId)) : nullptr;
}

void CMonster::SetMasterName(std::string_view name)
{
    m_masterName = name;
    // The plate's text and colour depend on the master's name, so it has to be described again.
    InvalidateNamePlate();
}

void CMonster::SetMonsterLevel(int level)
{
    GetRoleProperty()[RoleAttr::Level] = level;
    InvalidateNamePlate();
}

void CMonster::OnMoveAckNtf(int x, int y, bool heroView)
{
    QueueMove({x, y}, false, heroView);
}

void CMonster::OnRoleDie()
{
    // Tested before the base class handles the death, so that it sees the state from before; a
    // role already dead does not play its death effect a second time.
    if (const DATA::Monster* data = IsAlive() ? GetMonsterData() : nullptr) {
        StopMagic(data->magic);
        PlayMagic(data->dieMagic);
    }
    RoleCL::OnRoleDie();
}

bool CMonster::IsRectIn(int x, int y) const
{
    const AvatarCL& avatar = *GetAvatar();
    // Only a dying monster is looked up by its current frame, so that the area follows the falling
    // body; in other actions frame 0 serves for the whole animation.
    const int frame = avatar.GetCurAction() == kActionDie ? avatar.GetCurFrame() : 0;
    // Ranges are keyed by image id: clothes 12000, action 4, direction 2, frame 3 give 1200004203.
    const auto key = static_cast<uint32_t>(
        GetAvatarImageID(avatar.GetPartID(kSlotClothes), avatar.GetCurAction(), avatar.GetCurDir(), frame));
    const CModelSelectRangeMgr* ranges = CModelSelectRangeMgr::GetInstance();
    if (!ranges->IsExisted(static_cast<int32_t>(key)))
        return RoleCL::IsRectIn(x, y);
    // The listed rectangle is relative to the role's position, so the point is shifted first: with
    // the role at (400, 300), the point (410, 260) is tested as (10, -40).
    return ranges->GetRect(key).Contains(x - static_cast<int>(GetCurPos().x), y - static_cast<int>(GetCurPos().y));
}

void CMonster::DressAvatar()
{
    // Stands in for a template that the table lacks, so that every slot below is still set and no
    // part of an earlier look remains.
    static constexpr DATA::Monster kNoLook{};
    const DATA::Monster* listed = GetMonsterData();
    const DATA::Monster& data = listed ? *listed : kNoLook;
    AvatarCL& avatar = *GetAvatar();
    avatar.SetAvatarPart(kSlotClothes, ConvertImageId::ConverMonsterID(data.model));
    avatar.SetAvatarPart(kSlotHair, data.helmetImage);
    avatar.SetAvatarPart(kSlotWing, data.wingImage);
    avatar.SetAvatarPart(kSlotWeapon, data.weaponImage);
    avatar.SetAvatarPart(kSlotShadow, data.shadowImage);
    SetBodySize(data.bodySize);
}

void CMonster::SetBodySize(int percent)
{
    // 150 gives a scale of 1.5; zero or a negative size means natural size, not an invisible
    // figure.
    GetAvatar()->SetScale(percent > 0 ? static_cast<float>(percent) / 100 : 1);
}

void CMonster::DescribeNamePlate(NamePlate& plate) const
{
    const DATA::Monster* data = GetMonsterData();
    plate.name.text = GetRoleProperty().name;
    // Colour 0 in the table leaves the plate's own colour; any other is made opaque, whatever
    // alpha it was stored with.
    if (data && data->nameColor != 0)
        plate.name.color = RDColor(data->nameColor).WithAlpha(255);
    if (m_masterName.empty())
        return;
    // "Wolf" with the master "Ann" reads "Wolf(Ann)".
    plate.name.text += "(" + m_masterName + ")";
    const int level = GetRoleProperty()[RoleAttr::Level];
    // Comes last so that a servant's level colour replaces the table's. The bridge receives the
    // bare name, without the master's.
    plate.name.color = GameBaseBridge::GetInstance()->GetMonsterNameColorByLevel(level, GetRoleProperty().name);
}

void CMonster::UpdateOverhead(RoleOverhead& overhead)
{
    const SRoleProp& prop = GetRoleProperty();
    const bool servant = !m_masterName.empty();
    // An ordinary monster shows its name only while selected, unless its row asks for it at all
    // times; a servant always shows it.
    overhead.SetNameVisible(m_alwaysNamed || servant || IsSelected());
    overhead.SetOffsets(m_nameOffset, m_barOffset);
    overhead.SetBar(prop[RoleAttr::Hp], prop[RoleAttr::MaxHp], servant ? kServantBarColor : kMonsterBarColor,
                    m_showHpText);
}

void CMonster::OnStatusBegun(RoleStatus status)
{
    // Other statuses have no sound here and return before the table is searched.
    if (status != kStatusAttack && status != kStatusBeHit && status != kStatusDead)
        return;
    const DATA::Monster* data = GetMonsterData();
    if (!data)
        return;
    if (status == kStatusAttack)
        PlaySoundHere(data->attackSound, "Sound/Roles/MonsterAttack");
    else if (status == kStatusBeHit)
        PlaySoundHere(data->damageSound, "Sound/Roles/MonsterHurt");
    else
        PlaySoundHere(data->dieSound, "Sound/Roles/MonsterDie");
}

int CMonster::ChooseAction(RoleStatus status) const
{
    // The row is fetched only for a hit, so null covers other statuses as well as unlisted
    // templates, and the base class chooses for both. A listed monster that does not show hits
    // stands instead of flinching.
    const DATA::Monster* data = status == kStatusBeHit ? GetMonsterData() : nullptr;
    return data && !data->showBeAttackedAction ? kActionStand : RoleCL::ChooseAction(status);
}

int CMonster::GetTextureSkip() const
{
    return DrawInfo::GetInstance()->GetMonsterTextureSkip();
}
