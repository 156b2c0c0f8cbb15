#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The server group that this client belongs to: its login servers, ids and web addresses.
class GameServerList final : public XmlConvBase {
public:
    GameServerList() { InitClassInfo(); }
    void InitClassInfo() override;

    std::vector<std::string> m_ServerInfo;  // "name|host|port", then an optional "|handshake value"
    std::string m_ServerList;
    std::string m_AreaID;  // names the extra data folder
    std::string m_GroupID;
    std::string m_AgentID;
    std::string m_GroupResDir;
    std::string m_MiniClientUrl;
    std::string m_MiniClientUrl2;
    std::string m_GameWebsite;
    std::string m_PayMoneyUrl;
    std::string m_ContactUsUrl;
    std::string m_RegisterUrl;
    std::string m_ChgePswdUrl;
    std::string m_FindPswdUrl;
    std::string m_DownloadUrl;
    std::string m_WndPayMoneyUrl;
    std::string m_WndContactUsUrl;
    std::string m_WndRegisterUrl;
    std::string m_WndChgePswdUrl;
    std::string m_WndFindPswdUrl;
    std::string m_HelpUrl;
    std::string m_BBSUrl;
    std::string m_ChongzhiTip = "元宝充值";
    std::string m_GuanwangTip = "官方网站";
    std::string m_LuntanTip = "网站论坛";
    std::string m_BangzhuTip = "游戏帮助";
    std::string m_LeftNavUrl;
    std::string m_LeftNavUrlParam = "WebBoxFixedWidth=200";
    std::string m_UserResourceID;  // when not empty, selects the user resource folders
    std::string m_oemID;
    std::string m_RecordUpDownloadUrl;  // the voice service
    std::string m_VocalServerIp;
    std::string m_WXAPPID;
    std::string m_PromoterID;
    std::string m_PromoterName;
    std::string m_CloudGateList;  // the payment gates, "host:port;host:port"
    std::string m_DownloadResUrl;
    bool m_IsOpenInstall = false;  // report sign-ups for install attribution
    bool m_IsUmeng = false;        // send analytics reports
};
