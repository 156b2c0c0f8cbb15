// The magic templates of Setting/Magic and the skill templates of Setting/Skill.
#pragma once

#include "Classes/Magic/CMagicNewTemplateCL.h"
#include "Foundation/Core/T_Singleton.h"

#include <memory>
#include <string_view>

/// One of the magics that a skill sets off.
struct SkillMagic {
    enum Aim { kEachTarget, kFirstTarget, kCaster };

    int templateId = 0;
    Aim aim = kEachTarget;
    int delay = 0;
};

class CMagicTemplateManagerCL : public T_Singleton<CMagicTemplateManagerCL> {
public:
    /// Replaces all templates by those in the sub-folders of `settingPath`, which ends in a slash. Of two with one
    /// id or name, the one in the earlier file stands.
    void Load(const std::string& settingPath);

    // Null when there is none.
    std::shared_ptr<CMagicNewTemplateCL> GetTemplateByID(int id) const;
    std::shared_ptr<CMagicNewTemplateCL> GetTemplateByName(std::string_view gbkName) const;
    const std::vector<SkillMagic>* GetSkillTemplate(int id) const;

private:
    void AddMagic(const TiXmlElement& element);
    void AddSkill(const TiXmlElement& element);

    std::map<int, std::shared_ptr<CMagicNewTemplateCL>> m_magics;
    std::map<std::string, int, std::less<>> m_idsByName;
    std::map<int, std::vector<SkillMagic>> m_skills;
};
