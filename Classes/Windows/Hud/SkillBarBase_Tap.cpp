// A tap on a cell. The second bar knows no plain attack, and leaves the map's bans to the player.
#include "Classes/Windows/Hud/SkillBarBase.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kAttackCell = 0;
constexpr int kSearchRange = 5000;
constexpr int kAreaShape = 1;

/// Values of a skill's `useTwoStage`.
enum TwoStage : int { kTwoStageOnGrid = 0, kTwoStageAlways = 2 };

bool IsInOwnPackage(uint64_t guid, const CPlayerSelfCL& player)
{
    const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetEncodeItemInfoByIDNoTemp(guid);
    const PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    return item && item->param1 == player.GetID() &&
           std::ranges::find(package, guid, &ItemGUIData::m_nGUID) != package.end();
}

bool WantsEnemy(const DATA::Skill* skill)
{
    if (!skill || skill->id == kPlainAttackSkill || skill->commonAttack)
        return true;
    const bool aroundCaster = !skill->needTargetClient && skill->shape == kAreaShape;
    const bool forFriend = skill->needTarget && skill->type == kSkillTypeFriendly;
    return !aroundCaster && !forFriend && !skill->skillOnGrid;
}

/// Such a skill is cast by the next tap on the world.
bool IsPreparedFirst(const DATA::Skill& skill)
{
    return skill.useTwoStage == kTwoStageAlways || (skill.useTwoStage == kTwoStageOnGrid && skill.skillOnGrid);
}

RDSmartPtr<RoleCL> SelectNearestMonster(const CPlayerSelfCL& player)
{
    GameSence* world = GameSence::GetInstance();
    const TerrainPoint cell = player.GetServerPos();
    const RDRect around =
        RDRect::FromSize(cell.x - kSearchRange, cell.y - kSearchRange, 2 * kSearchRange, 2 * kSearchRange);
    const RDSmartPtr<RoleCL> monster = world->GetNearestMonster(around, false);
    world->SetCurSelect(monster);
    return monster;
}

/// True when the player has been told.
bool TellForbidden()
{
    if (!LuaAux::GetLuaGlobal("ShowForbidSkillTip", true))
        return false;
    Tools::AddTempSystemInfo(Wording("本地图无法使用该技能"), RDColor::COLORTABLE[RDColor::kWhite],
                             RDColor::COLORTABLE[RDColor::kPureRed]);
    return true;
}

void ClickAttack(CPlayerSelfCL& player, const RDSmartPtr<RoleCL>& picked)
{
    if (player.SkillForbidInCurMap(kPlainAttackSkill) && TellForbidden())
        return;
    if (picked)
        GameSence::GetInstance()->SetLastSelect(picked);
    player.SetClickCommonAttac(true);
}

}  // namespace

void SkillBarBase::TapSlot(int number)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    ItemGUIData& slot = Slot(number);
    const bool empty = slot.m_nConfigID == 0;
    if (empty ? number == kAttackCell : slot.m_nKind == kItemDataSkill)
        TapSkill(number, *player);
    else if (slot.m_nKind == kItemDataItem)
        TapItem(slot, *player);
    else
        OpenSkillPage();
}

void SkillBarBase::TapItem(ItemGUIData& slot, CPlayerSelfCL& player)
{
    const uint64_t guid = slot.m_nGUID;
    if (guid != 0 && IsInOwnPackage(guid, player)) {
        if (IsMain())
            player.SetShowForbidItemTip(true);
        GameItemData::GetInstance()->UseItemByItemGUIID(guid);
        return;
    }

    if (slot.m_nConfigID != 0 && slot.m_bCooling && IsMain())
        return;
    if (slot.m_nConfigID != 0 && !slot.m_bCooling) {
        if (UseItemOfKind(slot.m_nConfigID, player))
            return;
        // The main bar keeps the kind of item, for when the player has some again.
        slot.m_nGUID = 0;
        if (!IsMain())
            slot.m_nIconID = slot.m_nKind = slot.m_nConfigID = 0;
    }
    if (guid == 0)
        OpenSkillPage();
}

/// Uses an item of that template, or else opens a bundle of them.
bool SkillBarBase::UseItemOfKind(int itemId, CPlayerSelfCL& player)
{
    GameItemData* items = GameItemData::GetInstance();
    if (IsMain())
        player.SetShowForbidItemTip(true);
    return items->UseItemByItemID(itemId) || items->UNPackItemByItemID(itemId);
}

void SkillBarBase::TapSkill(int number, CPlayerSelfCL& player)
{
    ItemGUIData& slot = Slot(number);
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(slot.m_nConfigID);
    const bool plainAttack = IsMain() && (slot.m_nConfigID == 0 || slot.m_nConfigID == kPlainAttackSkill);
    const bool picksTarget = !KeepTarget() && WantsEnemy(skill);

    if (plainAttack && IsInMobaMatch()) {
        // The press chooses an opponent, and attacks the one chosen: choosing again would never let it strike.
        GameSence& world = *GameSence::GetInstance();
        if (world.IsSelectedOfKind(GameSence::kSelectOpponent) || !world.SelectTargetByType(GameSence::kSelectOpponent))
            player.SetClickCommonAttac(true);
        return;
    }
    const RDSmartPtr<RoleCL> picked = picksTarget ? SelectNearestMonster(player) : nullptr;

    // A caster's first skill stands in for the attack button, and where the player has put it on a cell of the main
    // bar, it fights as that button does; any other skill is cast once.
    const bool firstSkill = IsMain() && player.IsMageTaoFirstSkill(slot.m_nConfigID);
    if ((plainAttack || number == kAttackCell || firstSkill) && player.CheckMageTaoUseFirstSkill())
        return;
    if (plainAttack)
        ClickAttack(player, picked);
    else if (skill)
        Cast(slot, *skill, player);
}

/// Drops the selection unless it can be fought.
bool SkillBarBase::KeepTarget() const
{
    GameSence* world = GameSence::GetInstance();
    const RDSmartPtr<RoleCL> target = world->GetCurSelect();
    const bool kept = target && target->GetType() != kRoleNpc && target->IsAlive() &&
                      (!IsMain() || world->CheckCanReachMonster(target, false));
    world->SetLastSelect(kept ? target : nullptr);
    if (!kept)
        world->SetCurSelect(nullptr);
    return kept;
}

void SkillBarBase::Cast(ItemGUIData& slot, const DATA::Skill& skill, CPlayerSelfCL& player)
{
    const int learntId = player.GetSkillIDByLinkID(skill.linkage);
    if (learntId == 0)
        return;

    if (IsMain() && player.SkillForbidInCurMap(learntId)) {
        TellForbidden();
    } else if (IsPreparedFirst(skill)) {
        player.SetPrepareSkillID(player.GetPrepareSkillID() == skill.id ? CPlayerSelf::kNoSkill : skill.id);
    } else {
        player.SetPrepareSkillID(CPlayerSelf::kNoSkill);
        slot.m_nConfigID = static_cast<uint16_t>(learntId);
        if (player.UseSkill(learntId) && IsMain())
            player.SetIsUsingSkill(true);
    }
    ShowPreparedSkill();
}
