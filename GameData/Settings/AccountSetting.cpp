#include "GameData/Settings/AccountSetting.h"

AccountSetting::AccountSetting()
{
    KeepPrivate();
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
