/*
 * Carries out what a slot does when it is used and keeps its cool-down. The kind of the slot
 * decides the path: item kinds go by GUID to the player or the hero, other kinds cast the skill
 * named by the config ID. A cool-down is a start tick plus a length, set through StartCooling by
 * OnCDTime, either directly or by way of CoolWithChain. Each model enters the shared
 * m_GameItemList when constructed and leaves it when destroyed.
 */
#include "Classes/DataMgr/ItemGUIDataCL.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/SkillConfig.h"

namespace {

constexpr int kNever = -1;

/// The position just past such a window counts as its own.
bool IsInOrJustPast(SiteRange positions, int position)
{
    // For the skill bar this takes 100000 to 100029 and also 100030.
    return positions.Contains(position) || position == positions.Last() + 1;
}

}  // namespace

ItemGUIDataCL& ItemGUIDataCL::operator=(const ItemGUIData& other)
{
    // Only the base part is assigned, so m_listEntry goes on pointing at this object's own list
    // node.
    ItemGUIData::operator=(other);
    return *this;
}

ItemGUIDataCL& ItemGUIDataCL::operator=(const ItemGUIDataCL& other)
{
    // A defaulted operator would copy m_listEntry too, and two destructors would then erase the
    // same node. The cast picks the other overload; without it this one would call itself forever.
    return *this = static_cast<const ItemGUIData&>(other);
}

ItemGUIDataCL::~ItemGUIDataCL()
{
    // List iterators stay valid while other models come and go, so no search is needed.
    m_GameItemList.erase(m_listEntry);
}

std::unique_ptr<ItemGUIData> ItemGUIDataCL::Copy() const
{
    return std::make_unique<ItemGUIDataCL>(*this);
}

void ItemGUIDataCL::UseItem()
{
    const GameSence& scene = *GameSence::GetInstance();
    const RDSmartPtr<CPlayerSelfCL> player = scene.GetPlayerSelf();
    if (m_bLocked || !player)
        return;
    if (m_nKind != kItemDataItem && m_nKind != kItemDataHeroItem) {
        player->UseSkill(m_nConfigID);
        return;
    }
    if (CPlayerSelfCL* user = m_nKind == kItemDataItem ? player.get() : scene.GetPlayerHero().get()) {
        user->SetShowForbidItemTip(true);
        user->UseItem(m_nGUID);
    }
}

void ItemGUIDataCL::OnMouseUseItem()
{
    // Tested here as well as in UseItem, because the warehouse and equipment branches do not go
    // through UseItem.
    if (m_bLocked)
        return;
    switch (GUIFormManager::GetInstance()->GetCurItemWindow()) {
    case kItemWndWareHouse:
    case kItemWndAdvWareHouse:
        Tools::MoveItemToPakage(this);
        break;
    case kItemWndPackage:
    case kItemWndHeroPackage:
        UseItem();
        break;
    case kItemWndRoleEquiment:
        GameWndLibAPI::RoleEquimentOnRBtnUp(this);
        break;
    }
}

const char* ItemGUIDataCL::GetDescribtion() const
{
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(m_nConfigID);
    return item ? item->desc : nullptr;
}

const char* ItemGUIDataCL::GetBrief() const
{
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(m_nConfigID);
    return item ? item->brief : nullptr;
}

int ItemGUIDataCL::GetItemPos() const
{
    // Stall and skill bar ranges take one extra position, the package does not: 221 is its last
    // site, and 222, the first of the warehouse, gives kItemPosNone.
    if (IsInOrJustPast(kSkillBarPositions, m_nPos))
        return kItemPosShortcut;
    if (IsInOrJustPast(kOwnStallPositions, m_nPos))
        return kItemPosOwnStall;
    if (IsInOrJustPast(kVisitedStallPositions, m_nPos))
        return kItemPosOtherStall;
    if (kPackageSites.Contains(m_nPos))
        return kItemPosPackage;
    return IsEquipSite(m_nPos) ? kItemPosEquipment : kItemPosNone;
}

void ItemGUIDataCL::OnCDTime(int skillId, int chain, int duration, int chainDuration, int elapsed)
{
    const DBManager& tables = *DBManager::GetInstance();
    // Dates the start back: at tick 10000 with 1500 elapsed it is 8500. Unsigned arithmetic keeps
    // this right when the tick counter wraps.
    const uint32_t startTick = RDGetTickCount() - static_cast<uint32_t>(elapsed);

    if (m_nKind == kItemDataItem || m_nKind == kItemDataHeroItem) {
        const DATA::Item* item = tables.GetItemData(m_nConfigID);
        // An item cools only with the very skill it uses, not with that skill's chain, and its
        // length comes from the skill table instead of `duration`.
        const DATA::Skill* skill = item && item->skillId == skillId ? tables.GetSkillData(skillId) : nullptr;
        if (const int cooldown = skill ? SkillCooldowns::GetDuration(*skill) : 0; cooldown > 0)
            StartCooling(cooldown, startTick);
        return;
    }

    const DATA::Skill* skill = tables.GetSkillData(m_nConfigID);
    if (!skill)
        return;
    if (m_nConfigID == skillId) {
        if (SkillCooldowns::GetDuration(*skill) > 0)
            StartCooling(duration, startTick);
    } else if (skill->chain == chain && skill->chainCD != 0) {
        CoolWithChain(*skill, chainDuration);
    }
}

void ItemGUIDataCL::StartCooling(int duration, uint32_t startTick)
{
    m_nCDLength = duration;
    m_dwCDStart = startTick;
    m_bCooling = true;
}

void ItemGUIDataCL::CoolWithChain(const DATA::Skill& skill, int chainDuration)
{
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    const int lastCast = player->GetSkillCDTick(skill.id);
    const int resetTime = player->GetSkillResetTick(skill.id);
    const auto castTick = static_cast<uint32_t>(lastCast);
    // The unsigned difference survives a wrap of the counter: a cast at 4294967000 seen at tick
    // 704 is 1000 milliseconds old.
    const bool coolsByItself =
        lastCast != kNever && resetTime != kNever && RDGetTickCount() - castTick < static_cast<uint32_t>(resetTime);
    if (!coolsByItself) {
        StartCooling(chainDuration, RDGetTickCount());
        return;
    }
    // The skill's own running cool-down wins over the chain's. A start at or after the cast is
    // kept, an older one belongs to an earlier cast and is replaced: for a cast at 5000, a start
    // of 5200 stays and one of 4000 becomes 5000. The signed difference makes the comparison hold
    // across a wrap.
    const bool startedSince = m_bCooling && static_cast<int32_t>(m_dwCDStart - castTick) >= 0;
    StartCooling(resetTime, startedSince ? m_dwCDStart : castTick);
}
