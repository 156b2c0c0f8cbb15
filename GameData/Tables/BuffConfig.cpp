/*
 * Pairs each field of a buff record with its column name, in declaration order; the attribute
 * pairs are named by a loop, the rest one by one.
 */
#include "GameData/Tables/BuffConfig.h"

namespace DATA {

void Buff::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("KeyName", keyName);
    field("Group", group);
    field("GroupPriority", groupPriority);
    field("Interval", interval);
    field("TimeLimit", timeLimit);
    field("UseAbsTime", useAbsTime);
    field("TimeCoff", timeCoff);
    // One byte, so the count ends at 255; a value of 1 shows no number on the icon.
    field("Stack", stack);
    field("Att1Coff", att1Coff);
    // The array counts from 0 and the columns from 1: atts[0] is Att1 with AttValue1, and atts[24]
    // is Att25 with AttValue25. The array's length sets the number of columns, 50 in all, so
    // enlarging it adds columns and changes the asserted record size.
    for (size_t i = 0; i < std::size(atts); ++i) {
        field(Numbered("Att", i + 1), atts[i].att);
        field(Numbered("AttValue", i + 1), atts[i].attValue);
    }
    field("ClientShow", clientShow);
    field("Icon", icon);
    field("OfflineSave", offlineSave);
    field("DieAutoDel", dieAutoDel);
    field("CanCancel", canCancel);
    field("Tips", tips);
    field("MagicEffect", magicEffect);
    field("DisappearEffect", disappearEffect);
    field("HasImmShield", hasImmShield);
    field("HasManaShield", hasManaShield);
    field("ImmShield", immShield);
    field("IsStealth", isStealth);
    field("DisappearStealth", disappearStealth);
    field("ChangeColor", changeColor);
    field("CanLockMonster", canLockMonster);
    field("CanTimeStack", canTimeStack);
    field("CanEffectStack", canEffectStack);
    field("HpFullAutoCancel", hpFullAutoCancel);
    field("MpFullAutoCancel", mpFullAutoCancel);
    field("JumpMapSave", jumpMapSave);
    // Held in 16 bits although avatar ids have 32, so a buff can only name avatars up to 65535.
    field("Avatar", avatar);
    field("Prompt", prompt);
    field("HPPctKill", hpPctKill);
    field("HPPctKillRate", hpPctKillRate);
    field("MPPctKill", mpPctKill);
    field("MPPctKillRate", mpPctKillRate);
    field("SaveLog", saveLog);
    field("OnRidingCanUse", onRidingCanUse);
    field("E1", e1);
    field("E2", e2);
    field("E3", e3);
    field("Script", script);
    field("InitElapse", initElapse);
    field("UnvalidSkills", unvalidSkills);
    field("AutoDelRange", autoDelRange);
    field("ReAddBuff", reAddBuff);
    field("IsLive", isLive);
    field("DelOnAttack", delOnAttack);
    // Signed, unlike TimeLimit, so its largest value is about half of what that field can hold.
    field("TimeLimitMax", timeLimitMax);
    field("BuffAddScript", buffAddScript);
    field("BuffDestroyScript", buffDestroyScript);
    field("Type", type);
}

}  // namespace DATA
