#include "GameData/Texts/MultiLanguageManager.h"

#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/SettingFiles.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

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
    LoadWordings();
}

void MultiLanguageManager::LoadWordings() const
{
    std::call_once(m_wordingsOnce, [this] { ReadWordings(); });
}

void MultiLanguageManager::ReadWordings() const
{
    const std::string path = SettingFiles::InWorkPath("res/Setting/Wordings.xml");
    // The table that would word this line is the one that failed, so it is in the starter content's language.
    const auto refuse = [&](const std::string& reason) {
        m_wordingsFault =
            Format("The wordings in %s cannot be read: %s. The client's own texts show unworded.", path, reason);
        LogError("%s", m_wordingsFault.c_str());
    };
    // Read whole and parsed before the title, a table of a size that no content needs would hold the start up.
    if (const auto version = Engine::FileSystem::GetFileVersion(path); version && version->size > kMostWordingsBytes)
        return refuse(Format("it is larger than %d bytes", static_cast<int>(kMostWordingsBytes)));
    const auto bytes = Engine::FileSystem::ReadFile(path);
    if (!bytes)
        return;
    if (bytes->size() > kMostWordingsBytes)  // grown since
        return refuse(Format("it is larger than %d bytes", static_cast<int>(kMostWordingsBytes)));
    TiXmlDocument document;
    const bool parsed = ParseXml(document, *bytes);
    const TiXmlElement* root = parsed ? document.FirstChildElement("Wordings") : nullptr;
    if (!root) {
        std::string reason = parsed ? "it holds no <Wordings> element" : document.ErrorDesc();
        if (reason.ends_with('.'))
            reason.pop_back();
        if (!parsed && document.ErrorRow() > 0)
            reason += Format(" at line %d", document.ErrorRow());
        return refuse(reason);
    }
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
    LoadWordings();
    const auto found = m_wordings.find(text);
    return found != m_wordings.end() ? found->second : std::string(text);
}

std::string MultiLanguageManager::GetWordingsFault() const
{
    LoadWordings();
    return m_wordingsFault;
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

std::string Wording(WordingArgument key)
{
    return WordingOfText(key.Key().Text());
}

std::string GbkWording(WordingArgument key)
{
    return StringHelper::convertUTF8ToGBK(Wording(key));
}

std::string WordingOfText(std::string_view text)
{
    return MultiLanguageManager::GetInstance()->GetWording(text);
}
