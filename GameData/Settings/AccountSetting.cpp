/*
 * Registers the login fields by name with the XML base class, and can tell beforehand whether a
 * text would be cut short by saving.
 */
#include "GameData/Settings/AccountSetting.h"

#include <utility>

AccountSetting::AccountSetting()
{
    KeepPrivate();
    // The class is final, so this virtual call from the constructor reaches the version below.
    InitClassInfo();
}

void AccountSetting::InitClassInfo()
{
    DescribeClass("AccountSetting");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h");
    Global("include", "std::string");
    Global("using", "std::string");

    Group("Setting");
    Member("m_WXToken", m_WXToken);
    Member("m_WXNickName", m_WXNickName);
    Member("m_LastLoginAccoutType", m_LastLoginAccoutType, "0");
    Member("m_PhoneNum", m_PhoneNum);
    Member("m_PhoneLoginToken", m_PhoneLoginToken);
    Member("m_WifiAccessToken", m_WifiAccessToken);
}

const char* AccountSetting::TextThatCannotBeSaved() const
{
    // A text member added to the class must be listed here too, or its zero bytes go unnoticed.
    // The order decides which name is reported when several texts hold one.
    const std::pair<const char*, const std::string*> texts[] = {
        {"m_WXToken", &m_WXToken},
        {"m_WXNickName", &m_WXNickName},
        {"m_PhoneNum", &m_PhoneNum},
        {"m_PhoneLoginToken", &m_PhoneLoginToken},
        {"m_WifiAccessToken", &m_WifiAccessToken},
    };
    for (const auto& [name, text] : texts) {
        if (text->find('\0') != std::string::npos)
            return name;
    }
    return nullptr;
}
