/*
 * Fills the settings object from an XML document, driven by a table that pairs element names with
 * fields. The constructor tries two places for the document and logs when neither gives a
 * well-formed one, leaving the fields empty.
 */
#include "Foundation/Crypto/KeySettings.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"

namespace {

constexpr char kFile[] = "res/Setting/Keys.xml";

// A new setting needs a field in the class and a row here; Load then picks it up. Each value is
// read from the element's "value" attribute.
constexpr std::pair<const char*, std::string KeySettings::*> kElements[] = {
    {"SettingFileTag", &KeySettings::m_settingFileTag},
    {"SettingFileKey", &KeySettings::m_settingFileKey},
    {"SavedPasswordKey", &KeySettings::m_savedPasswordKey},
    {"PaySocketKey", &KeySettings::m_paySocketKey},
    {"AgentKeyKey", &KeySettings::m_agentKeyKey},
    {"AccountSignKey", &KeySettings::m_accountSignKey},
    {"FormCheckKey", &KeySettings::m_formCheckKey},
    {"DefaultPayGate", &KeySettings::m_defaultPayGate},
    {"PingHost1", &KeySettings::m_pingHost1},
    {"PingHost2", &KeySettings::m_pingHost2},
    {"AccountServiceUrl", &KeySettings::m_accountServiceUrl},
    {"PayServiceUrl", &KeySettings::m_payServiceUrl},
    {"UnionApiUrl", &KeySettings::m_unionApiUrl},
    {"UcPayNotifyUrl", &KeySettings::m_ucPayNotifyUrl},
    {"VoiceServiceUrl", &KeySettings::m_voiceServiceUrl},
    {"CdnUrl1", &KeySettings::m_cdnUrl1},
    {"CdnUrl2", &KeySettings::m_cdnUrl2},
    {"HelpUrl", &KeySettings::m_helpUrl},
    {"ChatLockDigest1", &KeySettings::m_chatLockDigest1},
    {"ChatLockDigest2", &KeySettings::m_chatLockDigest2},
    {"ChatLockDigest3", &KeySettings::m_chatLockDigest3},
    {"ChatLockDigest4", &KeySettings::m_chatLockDigest4},
    {"ChatLockDigest5", &KeySettings::m_chatLockDigest5},
    {"ProductName", &KeySettings::m_productName},
};

}  // namespace

KeySettings::KeySettings()
{
    FileBase* files = FileBase::GetInstance();
    // The second path is tried when the first file is malformed as well as when it is missing. The
    // work path is joined without a separator, so it has to bring its own.
    if (!Load(files->GetStringFromFile(files->GetCurWorkPath() + kFile)) && !Load(files->GetStringFromFile(kFile)))
        RDLog("%s is missing or malformed: there are no keys or hosts", kFile);
}

bool KeySettings::Load(std::string_view xml)
{
    TiXmlDocument document;
    // Returns before any field is assigned, so a malformed document leaves the earlier values in
    // place.
    if (!ParseXml(document, xml))
        return false;
    // Assigns every field in the table, so a second document replaces the first instead of being
    // merged with it.
    for (const auto& [name, field] : kElements)
        this->*field = XmlAttribute(document.RootElement()->FirstChildElement(name), "value");
    // A well-formed document without any of these elements succeeds too, and then the constructor
    // does not go on to the second path.
    return true;
}
