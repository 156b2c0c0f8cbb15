/*
 * Reads two folders of XML into maps and answers lookups by id or name. Load empties the maps,
 * then hands each element to AddMagic or AddSkill, whose emplace calls keep the entry that came
 * first. The name map holds ids, so a lookup by name ends in one by id.
 */
#include "Classes/Magic/CMagicTemplateManagerCL.h"

#include "Foundation/Serialize/Xml.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

namespace {

/// Calls `visit` for the elements of that name in every XML file of the folder of that name.
void ForEachTemplate(const std::string& settingPath, const char* kind, const auto& visit)
{
    const std::string folder = settingPath + kind + '/';
    for (const std::string& name : Engine::FileSystem::ListDirectory(folder)) {
        if (!name.ends_with(".xml"))
            continue;
        TiXmlDocument document;
        if (!ParseXml(document, Engine::FileSystem::ReadFile(folder + name).value_or(""))) {
            LogError("Malformed template file %s%s", folder.c_str(), name.c_str());
            continue;
        }
        for (const TiXmlElement* element : XmlChildren(document.RootElement(), kind))
            visit(*element);
    }
}

SkillMagic::Aim ParseAim(const std::string& text)
{
    // Texts are compared exactly, and one that is neither "Caster" nor "FirstTarget" means each
    // target.
    if (text == "Caster")
        return SkillMagic::kCaster;
    return text == "FirstTarget" ? SkillMagic::kFirstTarget : SkillMagic::kEachTarget;
}

}  // namespace

void CMagicTemplateManagerCL::Load(const std::string& settingPath)
{
    // Templates handed out earlier live on with their holders, but a pointer from GetSkillTemplate
    // is no longer valid after this.
    m_magics.clear();
    m_idsByName.clear();
    m_skills.clear();
    ForEachTemplate(settingPath, "Magic", [this](const TiXmlElement& element) { AddMagic(element); });
    ForEachTemplate(settingPath, "Skill", [this](const TiXmlElement& element) { AddSkill(element); });
}

void CMagicTemplateManagerCL::AddMagic(const TiXmlElement& element)
{
    const auto magic = std::make_shared<CMagicNewTemplateCL>(element);
    const int id = magic->Get(CMagicNewTemplateCL::kId);
    // Id 0 is refused. A template whose id is taken is dropped before its name is entered, so a
    // name never leads to a template other than the one it was entered for.
    if (id == 0 || !m_magics.emplace(id, magic).second)
        return;
    if (const auto& name = magic->Get<std::string>(CMagicNewTemplateCL::kName); !name.empty())
        m_idsByName.emplace(name, id);
}

void CMagicTemplateManagerCL::AddSkill(const TiXmlElement& element)
{
    std::vector<SkillMagic> magics;
    for (const TiXmlElement* row : XmlChildren(&element, "Magic"))
        magics.push_back(
            {XmlIntAttribute(row, "ID"), ParseAim(XmlAttribute(row, "On")), XmlIntAttribute(row, "Delay")});
    // A skill without rows still enters, as an empty list, so its lookup gives a non-null pointer
    // with nothing to play.
    m_skills.emplace(XmlIntAttribute(&element, "ID"), std::move(magics));
}

std::shared_ptr<CMagicNewTemplateCL> CMagicTemplateManagerCL::GetTemplateByID(int id) const
{
    const auto found = m_magics.find(id);
    return found != m_magics.end() ? found->second : nullptr;
}

std::shared_ptr<CMagicNewTemplateCL> CMagicTemplateManagerCL::GetTemplateByName(std::string_view gbkName) const
{
    const auto found = m_idsByName.find(gbkName);
    return found != m_idsByName.end() ? GetTemplateByID(found->second) : nullptr;
}

const std::vector<SkillMagic>* CMagicTemplateManagerCL::GetSkillTemplate(int id) const
{
    const auto found = m_skills.find(id);
    return found != m_skills.end() ? &found->second : nullptr;
}
