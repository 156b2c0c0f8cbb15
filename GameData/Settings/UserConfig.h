#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

/// Named display options in an XML file of their own: one element per option, its value in an attribute.
class UserConfig : public T_Singleton<UserConfig> {
public:
    static UserConfig* getInstance() { return GetInstance(); }

    UserConfig();
    ~UserConfig() override;

    /// Saves the current file, then opens work path + `name` + ".xml", which is made with the defaults when missing.
    void load(const std::string& name);
    void save() const;

    /// 0 or empty for an option that is not there.
    int getConfig(const std::string& key, const std::string& attribute = "value") const;
    std::string getConfigStr(const std::string& key, const std::string& attribute = "value") const;
    /// Neither saves. False, with nothing changed, before `load` or for a part that holds a zero byte.
    bool setConfig(const std::string& key, int value, const std::string& attribute = "value");
    bool setConfigStr(const std::string& key, const std::string& text, const std::string& attribute = "value");

private:
    std::string FilePath() const;
    bool Parse(const std::string& xml);
    tinyxml2::XMLElement* FindOption(const std::string& key) const;

    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    tinyxml2::XMLElement* m_root = nullptr;
    std::string m_name;
};
