// The announcements that the playback window plays. The server's board messages reach it, but it keeps none of
// them, so the list stays empty and the window shows nothing.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>
#include <vector>

namespace Proto {
struct BoardMsgNtf;
}  // namespace Proto

struct ActAnnRecord {
    std::string title;  // GBK
    std::string text;   // GBK
    int number = 0;
};

class CAnnPlayDataMgr : public T_Singleton<CAnnPlayDataMgr> {
public:
    ~CAnnPlayDataMgr() override = default;

    virtual void OnRecv_BoardMsgNtf(const Proto::BoardMsgNtf& message);

    /// Keeps nothing.
    void AddActAnnString(const std::string& title, const std::string& text, int number);
    const std::vector<ActAnnRecord>& GetActAnnList() const { return m_list; }

    void ClearLastItem();
    void ClearPlayStatus();
    void ClearData();

private:
    static constexpr int kStartState = 1;

    std::vector<ActAnnRecord> m_list;
    ActAnnRecord m_current;
    int m_playing = 0;  // the number of the record being played
    int m_playState = kStartState;
    bool m_paused = false;
};
