#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The start parameters of the installed client.
class GameStartSetting final : public XmlConvBase {
public:
    GameStartSetting() { InitClassInfo(); }
    void InitClassInfo() override;

    int m_ReadResourceType = 0;
    bool m_SaveLoginName = true;  // not kept in the file
    std::string m_LoginName;
    int m_GridWidth = 64;  // 48 and 60 select the other map modes
    std::string m_Package = "com.kelvo.tarnix";
    std::string m_ProductName = "Tarnix";  // GBK; the name that the channels' pay pages show
};
