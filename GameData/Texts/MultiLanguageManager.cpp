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
    const std::string path = SettingFiles::InWorkPath("res/Setting/MultiLanguages.xml");
    TiXmlDocument document;
    const TiXmlElement* content = nullptr;
    if (const auto fault = ReadTable(path, document, "Content", content); !fault.empty())
        LogError("The texts in %s cannot be read: %s. The windows show no texts.", path.c_str(), fault.c_str());
    for (auto* element = content ? content->FirstChildElement("Text") : nullptr; element;
         element = element->NextSiblingElement()) {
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
    TiXmlDocument document;
    const TiXmlElement* root = nullptr;
    if (const auto fault = ReadTable(path, document, "Wordings", root); !fault.empty()) {
        // The table that would word this line is the one that failed, so it is in the starter content's language.
        m_wordingsFault =
            Format("The wordings in %s cannot be read: %s. The client's own texts show unworded.", path, fault);
        LogError("%s", m_wordingsFault.c_str());
    }
    for (auto* element = root ? root->FirstChildElement("Wording") : nullptr; element;
         element = element->NextSiblingElement("Wording")) {
        const TiXmlElement* key = element->FirstChildElement("Key");
        const TiXmlElement* text = element->FirstChildElement("Text");
        if (key && key->GetText() && text && text->GetText())
            m_wordings.insert_or_assign(key->GetText(), text->GetText());
    }
}

std::string MultiLanguageManager::ReadTable(const std::string& path, TiXmlDocument& document, const char* rootName,
                                            const TiXmlElement*& root)
{
    // Read whole and parsed before the title, a table of a size that no content needs would hold the start up.
    const std::string tooLarge = Format("it is larger than %d bytes", static_cast<int>(kMostTableBytes));
    if (const auto version = Engine::FileSystem::GetFileVersion(path); version && version->size > kMostTableBytes)
        return tooLarge;
    const auto bytes = Engine::FileSystem::ReadFile(path);
    if (!bytes)
        return {};                        // content in the client's own language needs neither table
    if (bytes->size() > kMostTableBytes)  // grown since
        return tooLarge;
    const bool parsed = ParseXml(document, *bytes);
    root = parsed ? document.FirstChildElement(rootName) : nullptr;
    if (root)
        return {};
    std::string reason = parsed ? Format("it holds no <%s> element", rootName) : std::string(document.ErrorDesc());
    if (reason.ends_with('.'))
        reason.pop_back();
    if (!parsed && document.ErrorRow() > 0)
        reason += Format(" at line %d", document.ErrorRow());
    return reason;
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
