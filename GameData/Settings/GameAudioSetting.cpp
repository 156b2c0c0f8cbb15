/*
 * Registers the mute switches and the two volumes with the XML base class, each with its default
 * as text.
 */
#include "GameData/Settings/GameAudioSetting.h"

void GameAudioSetting::InitClassInfo()
{
    DescribeClass("GameAudioSetting", "游戏音效配置");
    Global("include", "wtypes.h");
    Global("include", "GlobalDefs.h");
    Global("include", "ClassInfo.h");

    Group("AudioSetting");
    // These defaults repeat the initial values in the header, so change both together.
    Member("m_bAllMute", m_bAllMute, "false");
    Member("m_bBGMMute", m_bBGMMute, "false");
    Member("m_bSEMute", m_bSEMute, "false");
    Member("m_bMiniMute", m_bMiniMute, "true");
    Member("m_nBGMVol", m_nBGMVol, "50");
    Member("m_nSEVol", m_nSEVol, "80");
}
