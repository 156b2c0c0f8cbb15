// The learnt skills of the local player and its hero, and everybody's buffs and shields.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Handlers/ReceivedBuff.h"
#include "Classes/Handlers/ReportedRoles.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroSkill.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"

namespace {

/// The `normalAttackType`s of the blows that can be switched on and off.
constexpr int kFirstSwitchedBlow = 2;
// Included in the range: types 2, 3 and 4 can be switched, 1 and 5 cannot.
constexpr int kLastSwitchedBlow = 4;
constexpr int kShieldMagic = 100100042;

/// The skill takes the place of its other levels on the skill bar and the hot keys.
void ReplaceOtherLevels(const DATA::Skill& skill)
{
    // Takes the id by reference and overwrites it in place. If skill 102 is learnt and a place
    // holds 101 with the same linkage, the place becomes 102. An id unknown to the tables, as of
    // an empty place, is left alone.
    const auto replace = [&skill](uint16_t& skillId) {
        const DATA::Skill* held = DBManager::GetInstance()->GetSkillData(skillId);
        if (held && held->linkage == skill.linkage)
            skillId = skill.id;
    };
    GUIDataManager& slots = *GUIDataManager::GetInstance();
    for (ItemGUIData& slot : slots.GetSkillBarData()) {
        // The bar also holds things that are not skills, and their m_nConfigID could happen to
        // equal a skill's id. The hot keys below are plain skill ids and need no such test.
        if (slot.m_nKind == kItemDataSkill)
            replace(slot.m_nConfigID);
    }
    std::ranges::for_each(slots.GetSkillHotKeyData(), replace);
}

void Learn(CPlayerSelfCL& role, const DATA::Skill& skill, const Proto::SKILL_INFO& info)
{
    const PlayerSkillInfo entry{.skillId = info.skillId,
                                .linkage = skill.linkage,
                                .switchState = info.param1,
                                .proficiency = info.param2,
                                .cooldownLeft = info.param3,
                                .site = skill.site};
    role.InitSkillCD(skill.id, info.param3);
    // After a relogin the server lists the skills again.
    std::vector<PlayerSkillInfo>& skills = role.GetPlayerSkillList();
    // Compared by id, not by linkage, so another level of the same skill remains an entry of its
    // own until OnRecv_SkillDestroyAck removes it. A known entry is replaced whole, which puts
    // heroEnabled back to its default.
    if (const auto known = std::ranges::find(skills, entry.skillId, &PlayerSkillInfo::skillId); known != skills.end())
        *known = entry;
    else
        skills.push_back(entry);
    // The hero's skills end here: the event, the skill bar and the hot keys concern the local
    // player.
    if (!role.IsPlayerSelf())
        return;
    OnGameLuaEvent(LuaEvent::SkillLearned, int{skill.id});
    ReplaceOtherLevels(skill);
}

// The column is passed as a pointer to member, so that the adding and the ending of a buff share
// the same conditions. A buff that is missing from the table or not marked clientShow runs no
// script.
void RunBuffScript(int buffId, const char (DATA::Buff::*script)[64])
{
    const DATA::BuffConfig* buffs = DBManager::GetInstance()->GetBuffConfig();
    const DATA::Buff* buff = buffs ? buffs->Get(static_cast<uint16_t>(buffId)) : nullptr;
    if (!buff || !buff->clientShow)
        return;
    // In the table "0" stands for no script, just as an empty text does.
    if (const std::string function = buff->*script; !function.empty() && function != "0")
        CallLua(function);
}

void AddBuff(uint64_t guid, const Proto::BUFF_INFO& buff)
{
    const RDSmartPtr<RoleCL> role = FindFighter(guid);
    // A role that cannot be found loses the notice; nothing is kept for when it appears.
    if (!role)
        return;
    role->AddBuffState(ToBuffState(buff));
    if (role->IsPlayerSelf())
        OnGameLuaEvent(LuaEvent::BuffAdded, int{buff.buffId});
}

}  // namespace

void NetDataGS::OnRecv_SkillAddAck(Proto::SkillAddAck& message)
{
    // The notice may concern the player or the hero, so the role is looked up instead of taking
    // the local player.
    const RDSmartPtr<CPlayerSelfCL> role = GetAddressedRole();
    if (!role)
        return;
    for (const Proto::SKILL_INFO& info : message.skills.View(message.skillCount)) {
        // A skill unknown to the tables is passed over, and the rest of the list is still learnt.
        if (const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(info.skillId))
            Learn(*role, *skill, info);
    }
    // Once after the loop, when the list is complete, not once for each skill.
    role->UpdataSwitchSkillStatus();
}

void NetDataGS::OnRecv_SkillDestroyAck(Proto::SkillDestroyAck& message)
{
    const RDSmartPtr<CPlayerSelfCL> role = GetAddressedRole();
    if (!role)
        return;
    std::erase_if(role->GetPlayerSkillList(), [&](const auto& info) { return info.skillId == message.skillId; });
    role->UpdataSwitchSkillStatus();
}

void NetDataGS::OnRecv_SkillSwitchAck(Proto::SkillSwitchAck& message)
{
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(message.skillId);
    if (!skill)
        return;
    const int attackType = skill->normalAttackType;
    const bool switchesBlows = attackType >= kFirstSwitchedBlow && attackType <= kLastSwitchedBlow;
    // Sent before the player is looked up, so scripts hear of the switch even when there is no
    // local player.
    if (switchesBlows)
        OnGameLuaEvent(LuaEvent::SkillSwitched, attackType, int{message.switchState});

    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        return;
    if (switchesBlows)
        player->SetSwitchSkillState(attackType, message.switchState != 0);
    // The switch is kept in two places, by type of blow in the player and by skill in this list.
    // The list is updated for skills outside the range 2 to 4 as well, and the refresh below
    // follows both.
    for (PlayerSkillInfo& info : player->GetPlayerSkillList()) {
        if (info.skillId == message.skillId)
            info.switchState = message.switchState;
    }
    player->UpdataSwitchSkillStatus();
}

void NetDataGS::OnRecv_SkillProficiencyNtf(Proto::SkillProficiencyNtf& message)
{
    const RDSmartPtr<CPlayerSelfCL> role = GetAddressedRole();
    if (!role)
        return;
    for (PlayerSkillInfo& info : role->GetPlayerSkillList()) {
        if (info.skillId == message.skillId)
            info.proficiency = message.proficiency;
    }
    role->UpdataSwitchSkillStatus();
    const RoleGUI* panel = GetWnd<RoleGUI>();
    RoleSkill* skills = panel ? panel->GetRoleSkill() : nullptr;
    // The panel belongs to the local player, so a change in the hero's proficiency does not redraw
    // it.
    if (skills && role == GameSence::GetInstance()->GetPlayerSelf())
        skills->UpdataSkill();
}

void NetDataGS::OnRecv_HeroSkillSwitchAck(Proto::HeroSkillSwitchAck& message)
{
    const auto hero = GameSence::GetInstance()->GetPlayerHero();
    // The answer may be about a hero that has since been replaced; its linkages must not be
    // applied to the present one.
    if (!hero || hero->GetID() != message.heroId)
        return;
    const auto linkages = message.skillIds.View(message.skillCount);
    // Despite their name, skillIds are compared with linkages, so one number enables every level
    // of a skill. The list is complete: whatever it leaves out is switched off. An entry with
    // linkage 0 stays off even if the list contains a 0.
    for (PlayerSkillInfo& info : hero->GetPlayerSkillList())
        info.heroEnabled = info.linkage != 0 && std::ranges::count(linkages, info.linkage) > 0;
    const HeroGUI* panel = GetWnd<HeroGUI>();
    if (HeroSkill* skills = panel ? panel->GetHeroSkillGUI() : nullptr)
        skills->UpdataSkillStatus();
}

void NetDataGS::OnRecv_BuffAddAck(Proto::BuffAddAck& message)
{
    // All three buff handlers ignore hero packages entirely, scripts included.
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    // A pass of its own: every script has run before the first buff is attached, and they run even
    // if the role cannot be found.
    for (const Proto::BUFF_INFO& buff : message.buffs.View(message.buffCount))
        RunBuffScript(buff.buffId, &DATA::Buff::buffAddScript);
    for (const Proto::BUFF_INFO& buff : message.buffs.View(message.buffCount))
        AddBuff(message.roleId, buff);
}

void NetDataGS::OnRecv_BuffUpdateNtf(Proto::BuffUpdateNtf& message)
{
    // A renewed buff takes the same way as a new one and raises BuffAdded for the local player,
    // but the table's script is not run again.
    if (!CNetMgr::GetInstance()->IsHeroPackage())
        AddBuff(message.roleId, message.buff);
}

void NetDataGS::OnRecv_BuffDestroyAck(Proto::BuffDestroyAck& message)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    // Runs whether or not the role is found, and before the buff is taken off it.
    RunBuffScript(message.buffId, &DATA::Buff::buffDestroyScript);
    if (const auto role = FindFighter(message.roleId))
        role->EndBuffState(message.buffId);
}

void NetDataGS::OnRecv_ShieldActiveNtf(Proto::ShieldActiveNtf& message)
{
    if (const auto role = FindFighter(message.roleId))
        CMagicManagerCL::GetInstance()->AddMagicToRole(kShieldMagic, role);
}

void NetDataGS::OnRecv_ShieldRemoveNtf(Proto::ShieldRemoveNtf& message)
{
    // The effect of an active shield is drawn on any role, but only the end of the player's own is
    // reported to the scripts.
    if (const auto role = FindFighter(message.roleId); role && role->IsPlayerSelf())
        OnGameLuaEvent(LuaEvent::ShieldRemoved);
}
