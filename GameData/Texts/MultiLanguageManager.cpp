#include "GameData/Texts/MultiLanguageManager.h"

#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/SettingFiles.h"

#include <utility>

namespace {

/// The resource builder writes "[number]" where nobody has given a wording, to keep the later numbers in place.
bool IsPlaceholder(const std::string& text, int number)
{
    return text.starts_with('[') && text == Format("[%d]", number);
}

}  // namespace

void MultiLanguageManager::Init()
{
    TiXmlDocument document;
    if (!SettingFiles::LoadXml(document, SettingFiles::InWorkPath("res/Setting/MultiLanguages.xml")))
        return;
    const TiXmlElement* content = document.FirstChildElement("Content");
    if (!content)
        return;
    for (auto* element = content->FirstChildElement("Text"); element; element = element->NextSiblingElement()) {
        // An element without text takes no number; text files are numbered with that in mind.
        if (const char* text = element->GetText())
            m_texts.emplace_back(text);
    }
    m_wordingsAsked = true;
    LoadWordings();
}

void MultiLanguageManager::LoadWordings() const
{
    const std::lock_guard lock(m_wordingsLock);
    TiXmlDocument document;
    if (!SettingFiles::LoadXml(document, SettingFiles::InWorkPath("res/Setting/Wordings.xml")))
        return;
    const TiXmlElement* root = document.FirstChildElement("Wordings");
    if (!root)
        return;
    for (auto* element = root->FirstChildElement("Wording"); element;
         element = element->NextSiblingElement("Wording")) {
        const TiXmlElement* key = element->FirstChildElement("Key");
        const TiXmlElement* text = element->FirstChildElement("Text");
        if (key && key->GetText() && text && text->GetText())
            m_wordings.insert_or_assign(key->GetText(), text->GetText());
    }
}

std::string MultiLanguageManager::GetWording(std::string_view text) const
{
    // A box of the start, shown before the loading scene reads the texts, finds the installed content's wordings too.
    if (!m_wordingsAsked.exchange(true))
        LoadWordings();
    const auto found = m_wordings.find(text);
    return found != m_wordings.end() ? found->second : std::string(text);
}

std::string MultiLanguageManager::GetText(TextEnum number) const
{
    std::string text = static_cast<size_t>(number) < m_texts.size() ? m_texts[number] : std::string();
    if (text.empty() || IsPlaceholder(text, number))
        NoteMissing(number);
    return text;
}

std::set<MultiLanguageManager::TextEnum> MultiLanguageManager::TakeMissingTexts()
{
    const std::lock_guard lock(m_missingLock);
    return std::exchange(m_missing, {});
}

void MultiLanguageManager::NoteMissing(TextEnum number) const
{
    const std::lock_guard lock(m_missingLock);
    m_missing.insert(number);
}

std::string Text(MultiLanguageManager::TextEnum number)
{
    return MultiLanguageManager::GetInstance()->GetText(number);
}

std::string GbkText(MultiLanguageManager::TextEnum number)
{
    return StringHelper::convertUTF8ToGBK(Text(number));
}

std::string Wording(std::string_view text)
{
    return MultiLanguageManager::GetInstance()->GetWording(text);
}

std::string GbkWording(std::string_view text)
{
    return StringHelper::convertUTF8ToGBK(Wording(text));
}
