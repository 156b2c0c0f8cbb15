/*
 * Queues announcements and resets the state of the one being shown. Server notices and local
 * callers both go through AddActAnnString.
 */
#include "Classes/DataMgr/CAnnPlayDataMgr.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Network/Protocol/Messages/NoticeMessages.h"

void CAnnPlayDataMgr::OnRecv_BoardMsgNtf(const Proto::BoardMsgNtf& message)
{
    AddActAnnString(message.text1.Str(), message.text2.Str(), static_cast<int>(message.param1));
}

void CAnnPlayDataMgr::AddActAnnString(const std::string& title, const std::string& text, int number)
{
    // Read for each announcement, so a change by the scripts affects those queued later, not those
    // already waiting.
    const int duration = LuaAux::GetLuaGlobal("ActAnnDuration", kDefaultDurationMs);
    m_list.push_back({title, text, duration, kPlaying, number});
}

void CAnnPlayDataMgr::ClearLastItem()
{
    m_current = {};
    m_status = kNothing;
}

void CAnnPlayDataMgr::ClearPlayStatus()
{
    m_frame = 1;
    m_alpha = 0;
    m_phase = kFadingIn;
    m_endTime = 0;
    m_clearLast = false;
}

void CAnnPlayDataMgr::ClearData()
{
    ClearLastItem();
    ClearPlayStatus();
    m_list.clear();
}
