// Plays a skill template: the magics that a cast sets off on its caster and its targets.
#pragma once

#include "Classes/Actors/AttacAbleObject.h"

class RoleCL;

class CSkillCL {
public:
    /// A cast without targets is aimed at the caster. An unknown template plays nothing.
    static void UseSkill(int skillTemplateId, const RDSmartPtr<RoleCL>& caster, const TargetList& targets);
};
