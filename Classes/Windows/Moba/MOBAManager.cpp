/*
 * Holds the lobby player's summary, the picked character and the loading texts, and sends the
 * request for a room's members.
 */
#include "Classes/Windows/Moba/MOBAManager.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "Network/Protocol/Records/RoleRecords.h"

MOBAManager::MOBAManager()
    : m_downloadText(GbkWording("正在下载资源文件")), m_configText(GbkWording("正在加载配置文件, 此过程不消耗流量")),
      m_authorText(kDefaultAuthorText)
{}

void MOBAManager::SetPlayerSelfInfo(const Proto::ROLE_BRIEF_INFO& role)
{
    m_selfGuid = role.roleGuid;
    m_selfName = role.roleName.Str();
    m_selfStatus = role.param1;
    m_selfLevel = role.level;
}

void MOBAManager::SetSelectCharaInfo(uint32_t value)
{
    m_selectChara = value;
    // Two neighbouring values share a half: 3 gives low bit 1 and half 2, 4 gives low bit 0 and
    // half 2. A value of 1 gives 1 and 1, the same as the defaults.
    m_selectCharaLowBit = static_cast<uint8_t>(value & 1);
    m_selectCharaHalf = static_cast<uint8_t>((value + 1) >> 1);
}

void MOBAManager::RequestRoomMembers(int roomId)
{
    auto request = MakeMessage<Proto::GetMobaMemberListReq>();
    request.roomId = roomId;
    CNetMgr::GetInstance()->SendPkg(request);
}
