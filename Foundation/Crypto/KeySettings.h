// Every key and host of the client, from Setting/Keys.xml. None is built into the program.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>
#include <string_view>

/// A value that the file lacks is empty. Tests and tools may assign the fields.
class KeySettings : public T_Singleton<KeySettings> {
public:
    /// Reads the file under the work path, else the shipped one, through the installed file service.
    KeySettings();
    /// Takes the values of a document; false when it is malformed.
    bool Load(std::string_view xml);

    std::string m_settingFileTag;    // 3 characters
    std::string m_settingFileKey;    // 76 letters and digits
    std::string m_savedPasswordKey;  // 33 printable characters
    std::string m_paySocketKey;      // 50 bytes, none of them zero
    std::string m_agentKeyKey;       // 50 bytes, none of them zero
    std::string m_accountSignKey;    // 32 lower-case letters and digits
    std::string m_formCheckKey;      // the game server's key for the check values of script forms

    std::string m_defaultPayGate;  // an IPv4 address
    std::string m_pingHost1;
    std::string m_pingHost2;
    std::string m_accountServiceUrl;
    std::string m_payServiceUrl;
    std::string m_unionApiUrl;
    std::string m_ucPayNotifyUrl;
    std::string m_voiceServiceUrl;
    std::string m_cdnUrl1;
    std::string m_cdnUrl2;
    std::string m_helpUrl;

    // Upper-case MD5 of the chat lines that switch the debug flags. No line matches an empty one.
    std::string m_chatLockDigest1;
    std::string m_chatLockDigest2;
    std::string m_chatLockDigest3;
    std::string m_chatLockDigest4;
    std::string m_chatLockDigest5;

    std::string m_productName;  // GBK
};
