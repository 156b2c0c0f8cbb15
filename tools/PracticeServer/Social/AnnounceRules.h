// Announcements to everybody in the world. "announce TITLE TEXT" sends a board notice, which the clients play as a
// banner; "notice TEXT [TIMES]" a line that scrolls across the top of their screens. Every few minutes the next of the
// world's own notices goes out as such a line, unless "notices off".
#pragma once

#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/Timer.h"

namespace Practice {

class AnnounceRules final : public Rules {
public:
    static constexpr uint32_t kNoticeEveryMs = 5 * 60 * 1000;

    explicit AnnounceRules(PracticeServer& server);

    void OnTick(uint32_t now) override;

private:
    /// UTF-8. It crosses the screen `times` times.
    void SendNotice(const std::string& text, int times);

    Timer m_nextNotice;
    size_t m_noticeIndex = 0;
};

}  // namespace Practice
