#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The tokens of the last login, kept so that the same kind of login can be offered again.
class AccountSetting final : public XmlConvBase {
public:
    enum LoginType { kNoLogin = 0, kPasswordLogin = 1, kWeChatLogin = 2, kPhoneLogin = 4 };

    AccountSetting();
    void InitClassInfo() override;

    /// The name of the first text that holds a zero byte, which the XML file cannot keep: nothing after one would come
    /// back. Null when every text can be saved whole.
    const char* TextThatCannotBeSaved() const;

    std::string m_WXToken;
    std::string m_WXNickName;  // UTF-8
    int m_LastLoginAccoutType = kNoLogin;
    std::string m_PhoneNum;
    std::string m_PhoneLoginToken;
    std::string m_WifiAccessToken;  // of the channel login
};
