/*
 * Registers the login server lines, the ids and the web addresses of one server group under their
 * member names. The constructor runs this, so the names are known before
 * GameSettingParse::GetServerList hands the decrypted text to LoadText. The login servers are then
 * taken from m_ServerInfo alone, by SetServerInfoList, while the other members stay plain values
 * on the held object.
 */
#include "GameData/Settings/GameServerList.h"

void GameServerList::InitClassInfo()
{
    DescribeClass("GameServerList", "服务器列表");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");
    Global("includestd", "string");
    Global("using", "std::string", "使用std中的名字string");

    Group("ServerList");
    // Lines stay unsplit here; ParseServerEntries later drops one with fewer than three parts,
    // such as "name|host".
    Member("m_ServerInfo", m_ServerInfo, "", "登录服务器列表");

    Group("website", "网站");
    Member("m_ServerList", m_ServerList, "", "原始的服务器列表");
    Member("m_AreaID", m_AreaID, "", "区ID(资源文件夹名)");
    Member("m_GroupID", m_GroupID, "", "组ID");
    Member("m_AgentID", m_AgentID, "", "AgentID");
    Member("m_GroupResDir", m_GroupResDir, "", "子文件夹(可以为空)");
    Member("m_MiniClientUrl", m_MiniClientUrl, "", "微端网址");
    Member("m_MiniClientUrl2", m_MiniClientUrl2, "", "微端网址2");
    Member("m_GameWebsite", m_GameWebsite, "", "游戏主页");
    Member("m_PayMoneyUrl", m_PayMoneyUrl, "", "元宝充值");
    Member("m_ContactUsUrl", m_ContactUsUrl, "", "联系客服");
    Member("m_RegisterUrl", m_RegisterUrl, "", "注册账户");
    Member("m_ChgePswdUrl", m_ChgePswdUrl, "", "修改密码");
    Member("m_FindPswdUrl", m_FindPswdUrl, "", "找回密码");
    Member("m_DownloadUrl", m_DownloadUrl, "", "下载游戏");
    Member("m_WndPayMoneyUrl", m_WndPayMoneyUrl, "", "[窗口模式]元宝充值");
    Member("m_WndContactUsUrl", m_WndContactUsUrl, "", "[窗口模式]联系客服");
    Member("m_WndRegisterUrl", m_WndRegisterUrl, "", "[窗口模式]注册账户");
    Member("m_WndChgePswdUrl", m_WndChgePswdUrl, "", "[窗口模式]修改密码");
    Member("m_WndFindPswdUrl", m_WndFindPswdUrl, "", "[窗口模式]找回密码");
    Member("m_HelpUrl", m_HelpUrl, "", "帮助网址");
    Member("m_BBSUrl", m_BBSUrl, "", "论坛网址");
    // This text and the next three repeat the header's initial values, as m_LeftNavUrlParam does;
    // change both places together.
    Member("m_ChongzhiTip", m_ChongzhiTip, "元宝充值", "充值按钮tip");
    Member("m_GuanwangTip", m_GuanwangTip, "官方网站", "官网按钮tip");
    Member("m_LuntanTip", m_LuntanTip, "网站论坛", "论坛按钮tip");
    Member("m_BangzhuTip", m_BangzhuTip, "游戏帮助", "帮助按钮tip");
    Member("m_LeftNavUrl", m_LeftNavUrl, "", "快捷导航URL");
    Member("m_LeftNavUrlParam", m_LeftNavUrlParam, "WebBoxFixedWidth=200", "快捷导航参数");
    // From here on no default or description is given; the header's initial values are empty
    // strings and false.
    Member("m_UserResourceID", m_UserResourceID);
    Member("m_oemID", m_oemID);
    Member("m_RecordUpDownloadUrl", m_RecordUpDownloadUrl);
    Member("m_VocalServerIp", m_VocalServerIp);
    Member("m_WXAPPID", m_WXAPPID);
    Member("m_PromoterID", m_PromoterID);
    Member("m_PromoterName", m_PromoterName);
    Member("m_CloudGateList", m_CloudGateList);
    Member("m_DownloadResUrl", m_DownloadResUrl);
    Member("m_IsOpenInstall", m_IsOpenInstall);
    Member("m_IsUmeng", m_IsUmeng);
}
