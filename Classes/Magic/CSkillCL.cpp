/*
 * Walks the rows of a skill template and asks the magic manager for one magic, from the caster to
 * the target, for each target that a row's aim picks.
 */
#include "Classes/Magic/CSkillCL.h"

#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Magic/CMagicTemplateManagerCL.h"

namespace {

TargetList ChooseTargets(SkillMagic::Aim aim, const RDSmartPtr<RoleCL>& caster, TargetList targets)
{
    // Nulls go first, so that {null, A, B} with kFirstTarget gives A, and a list of nulls counts
    // as empty and falls back to the caster.
    std::erase_if(targets, [](const auto& target) { return !target; });
    if (aim == SkillMagic::kCaster || targets.empty())
        return {caster};
    if (aim == SkillMagic::kFirstTarget)
        targets.resize(1);
    return targets;
}

}  // namespace

void CSkillCL::UseSkill(int skillTemplateId, const RDSmartPtr<RoleCL>& caster, const TargetList& targets)
{
    const std::vector<SkillMagic>* magics = CMagicTemplateManagerCL::GetInstance()->GetSkillTemplate(skillTemplateId);
    if (!magics || !caster)
        return;
    for (const SkillMagic& magic : *magics) {
        for (const auto& target : ChooseTargets(magic.aim, caster, targets)) {
            CMagicManagerCL::GetInstance()->AddMagic(
                {.templateId = magic.templateId, .emitter = MagicEnd::At(caster), .target = MagicEnd::At(target)},
                magic.delay);
        }
    }
}
