/*
 * Finds entries by their "name" attribute in XML files that are loaded and parsed anew for each
 * call. A file that does not load and a name that is not in it look the same to the callers, who
 * then give the fallback address or an empty text.
 */
#include "Classes/DataMgr/CXmlSettingDataMgr.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameSettingParse.h"

namespace {

constexpr char kHelpLink[] = "游戏帮助";

// The element belongs to `document`, so the caller must keep the document alive while using it.
// The first entry of that name wins.
const TiXmlElement* LoadEntry(TiXmlDocument& document, const std::string& path, const std::string& name)
{
    if (!LoadXmlFile(document, path))
        return nullptr;
    for (const TiXmlElement* entry : XmlChildren(document.RootElement())) {
        if (XmlAttribute(entry, "name") == name)
            return entry;
    }
    return nullptr;
}

}  // namespace

std::string CXmlSettingDataMgr::GetLinkURL(const std::string& name, const std::string& fallback, std::string* userData)
{
    // The name is accepted as written here or in GBK. An address from the server list goes before
    // Links.xml, and `userData` then stays untouched.
    if (name == kHelpLink || name == Gbk(kHelpLink)) {
        const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
        if (servers && !servers->m_HelpUrl.empty())
            return servers->m_HelpUrl;
    }
    TiXmlDocument document;
    const TiXmlElement* link =
        LoadEntry(document, GameStatus::GetInstance()->GetSettingDataPath() + "/Links.xml", name);
    if (link && userData)
        *userData = XmlAttribute(link, "userdata");
    // An entry with an empty value counts as missing too.
    const std::string address = XmlAttribute(link, "value");
    return address.empty() ? fallback : address;
}

std::string CXmlSettingDataMgr::GetJobDesc(const std::string& name)
{
    TiXmlDocument document;
    const TiXmlElement* job = LoadEntry(document, FindDBFile("JobsDesc.xml"), name);
    return std::string(TextOrEmpty(job ? job->GetText() : nullptr));
}

std::string CXmlSettingDataMgr::FindDBFile(const std::string& fileName)
{
    const std::string path = GameStatus::GetInstance()->GetDBDataPath() + "/" + fileName;
    return RDIsFileExist(path) ? path : FileBase::GetInstance()->GetCurWorkPath() + "/DB/" + fileName;
}
