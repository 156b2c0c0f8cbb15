#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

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
    /// Neither saves, and neither does anything before `load`.
    void setConfig(const std::string& key, int value, const std::string& attribute = "value");
    void setConfigStr(const std::string& key, const std::string& text, const std::string& attribute = "value");

private:
    std::string FilePath() const;
    TiXmlElement* FindOption(const std::string& key) const;

    std::unique_ptr<TiXmlDocument> m_document;
    TiXmlElement* m_root = nullptr;
    std::string m_name;
};
