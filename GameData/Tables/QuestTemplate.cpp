/*
 * Owns the single quest table and fills it from XML, one file per call of parse. For each quest
 * element, parse creates the entry, lets a QuestReader fill it, and turns a Fault into a log line
 * and a false result. The reader in turn calls string_to_time_t for its time sections, which
 * relies on SplitString.
 */
#include "GameData/Tables/QuestTemplate.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/QuestReader.h"
#include "Platform/Engine/Log.h"

#include <utility>

bool QuestTemplate::CreateInstance()
{
    const std::lock_guard lock(SingletonRegistry::CreationLock());
    if (!sm_poInstance) {
        sm_poInstance = new QuestTemplate;
        SingletonRegistry::Add(&DestoryInstance);
    }
    return true;
}

void QuestTemplate::DestoryInstance()
{
    delete std::exchange(sm_poInstance, nullptr);
}

bool QuestTemplate::parse(const std::string& path)
{
    TiXmlDocument document;
    ParseXml(document, FileBase::GetInstance()->GetStringFromFile(path));
    if (document.Error()) {
        LogError("<%s>: load quest failed! (%s)", __func__, path.c_str());
        return false;
    }

    // If the file has no quests root or no quest in it, this is null and parse succeeds without
    // adding anything.
    const TiXmlElement* element =
        TiXmlHandle(&document).FirstChildElement("quests").FirstChildElement("quest").Element();
    for (; element; element = element->NextSiblingElement()) {
        const auto id = static_cast<uint16_t>(StringHelper::stringToInt(XmlAttribute(element, "id")));
        // The old entry is removed, not overwritten, because the reader appends to lists and uses
        // current values as defaults. The later definition of an id wins.
        if (quests.erase(id))
            LogWarning("<%s>: The template of quest already exist!. Id = <%d>", __func__, id);
        QuestHolder& quest = quests[id];
        // Set before Read, since the text of a Fault includes it.
        quest.id = id;
        try {
            QuestReader(quest).Read(element);
        } catch (const QuestReader::Fault& fault) {
            LogError("<%s>: %s (%s)", __func__, StringHelper::convertGBKToUTF8(fault.message).c_str(), path.c_str());
            return false;
        }
        RDLog("<%s>: Load quest, Id = <%d>.", __func__, id);
    }
    return true;
}

const QuestHolder* QuestTemplate::Get(uint16_t id) const
{
    const auto found = quests.find(id);
    return found == quests.end() ? nullptr : &found->second;
}

int32_t string_to_time_t(std::string_view text)
{
    std::vector<std::string> pieces;
    SplitString(text, ':', pieces);
    if (pieces.size() != 3)
        return -1;
    int64_t seconds = 0;
    // 8:30:15 builds up as 8, then 510, then 30615.
    for (const std::string& piece : pieces)
        seconds = seconds * 60 + StringHelper::stringToInt(piece);
    return static_cast<int32_t>(seconds);
}

void SplitString(std::string_view text, char separator, std::vector<std::string>& out)
{
    for (std::string& piece : StringHelper::stringSplit(text, separator)) {
        if (!piece.empty())
            out.push_back(std::move(piece));
    }
}
