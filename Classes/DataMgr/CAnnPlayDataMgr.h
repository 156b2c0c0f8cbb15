// The announcements that the announcement player shows one at a time, and where it is in showing the current one.
// The server's board notices and the game's own announcements join the queue.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Proto {
struct BoardMsgNtf;
}  // namespace Proto

struct ActAnnRecord {
    std::string title;  // GBK
    std::string text;   // rich-text markup, GBK
    int duration = 0;   // milliseconds
    int status = 0;
    int number = 0;  // as the sender gave it
};

class CAnnPlayDataMgr : public T_Singleton<CAnnPlayDataMgr> {
public:
    /// What the player does with the current announcement.
    enum Status : int { kNothing = 0, kReplayable = 1, kPlaying = 2 };
    enum Phase : int { kFadingIn = 0, kShowing = 1, kClosing = 2, kFadingOut = 3 };
    static constexpr int kDefaultDurationMs = 6000;

    ~CAnnPlayDataMgr() override = default;

    virtual void OnRecv_BoardMsgNtf(const Proto::BoardMsgNtf& message);

    /// Queues an announcement, shown for the time that the scripts' "ActAnnDuration" gives. Both texts are GBK, as the
    /// server's board notices bring them.
    void AddActAnnString(const std::string& title, const std::string& text, int number);
    std::deque<ActAnnRecord>& GetActAnnList() { return m_list; }

    /// Forgets the current announcement.
    void ClearLastItem();
    void ClearPlayStatus();
    void ClearData();

    // The player's state.
    ActAnnRecord m_current;
    int m_status = kNothing;
    int m_frame = 1;
    int m_alpha = 0;
    int m_phase = kFadingIn;
    uint32_t m_endTime = 0;
    bool m_clearLast = false;

private:
    std::deque<ActAnnRecord> m_list;
};
