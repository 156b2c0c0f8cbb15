#include "Classes/DataMgr/CAnnPlayDataMgr.h"

#include "Network/Protocol/Messages/NoticeMessages.h"

void CAnnPlayDataMgr::OnRecv_BoardMsgNtf(const Proto::BoardMsgNtf& message)
{
    AddActAnnString(message.text1.Str(), message.text2.Str(), static_cast<int>(message.param1));
}

void CAnnPlayDataMgr::AddActAnnString(const std::string&, const std::string&, int) {}

void CAnnPlayDataMgr::ClearLastItem()
{
    m_current = {};
    m_playing = 0;
}

void CAnnPlayDataMgr::ClearPlayStatus()
{
    m_playState = kStartState;
    m_paused = false;
}

void CAnnPlayDataMgr::ClearData()
{
    ClearLastItem();
    ClearPlayStatus();
    m_list.clear();
}
