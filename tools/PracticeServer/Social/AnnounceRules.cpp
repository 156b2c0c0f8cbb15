/*
 * Sends announcements to the players, on command or by the clock. The "notice" command and the
 * timed notices both end in SendNotice, while "announce" builds a message of another kind. OnTick
 * and the "notices" command share one timer, and m_noticeIndex remembers whose turn is next.
 */
#include "tools/PracticeServer/Social/AnnounceRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/NoticeMessages.h"

namespace Practice {

namespace {

constexpr int kScheduledTimes = 2;
constexpr int kMostTimes = 9;

const char* const kScheduledNotices[] = {
    "Welcome to the practice world. Elder Rowan in Willow Village has work for newcomers.",
    "Ranger Ash shows anyone who asks at his camp in Mistwood how to gather morning dew.",
    "Mira's potions keep you on your feet in Mistwood: stock up before you leave the square.",
    "Take a rest now and then. After an hour in the world, the game reminds you.",
};

}  // namespace

AnnounceRules::AnnounceRules(PracticeServer& server) : Rules(server)
{
    // Started here so that the first timed notice comes after five minutes and not on the first
    // tick.
    m_nextNotice.Start(kNoticeEveryMs);
    m_server.AddCommand("announce", [this](PracticeServer::Arguments words) {
        if (words.size() != 2)
            throw std::runtime_error("usage: announce TITLE TEXT");
        auto notice = MakeMessage<Proto::BoardMsgNtf>();
        notice.text1 = StringHelper::convertUTF8ToGBK(words[0]);
        notice.text2 = StringHelper::convertUTF8ToGBK(words[1]);
        m_server.SendToAll(notice);
        return std::string();
    });
    m_server.AddCommand("notice", [this](PracticeServer::Arguments words) {
        if (words.empty() || words.size() > 2)
            throw std::runtime_error("usage: notice TEXT [TIMES]");
        const int times = words.size() > 1 ? PracticeServer::NumberOf(words[1]) : 1;
        // The range also keeps the number within the single byte that SendNotice casts it to.
        if (times < 1 || times > kMostTimes)
            throw std::runtime_error("a notice crosses the screen 1 to " + std::to_string(kMostTimes) + " times");
        SendNotice(words[0], times);
        return std::string();
    });
    m_server.AddCommand("notices", [this](PracticeServer::Arguments words) {
        if (words.size() != 1 || (words[0] != "on" && words[0] != "off"))
            throw std::runtime_error("usage: notices on|off");
        m_server.GetOptions().timedNotices = words[0] == "on";
        // The timer runs out while the notices are off. Without a new start, "on" would send one
        // at the next tick; this way a full five minutes pass first. The index stays, so the
        // series goes on where it stopped.
        m_nextNotice.Start(kNoticeEveryMs);
        return std::string();
    });
}

void AnnounceRules::OnTick(uint32_t)
{
    if (!m_server.GetOptions().timedNotices || !m_nextNotice.IsOver())
        return;
    // Counted from this tick and not from when the notice was due, so a long delay brings one
    // notice and not several in a row.
    m_nextNotice.Start(kNoticeEveryMs);
    SendNotice(kScheduledNotices[m_noticeIndex], kScheduledTimes);
    // After the last of the four, (3 + 1) % 4 leads back to 0. The turn moves on even when nobody
    // is in the world.
    m_noticeIndex = (m_noticeIndex + 1) % std::size(kScheduledNotices);
}

void AnnounceRules::SendNotice(const std::string& text, int times)
{
    auto notice = MakeMessage<Proto::TopMsgNtf>();
    notice.param3 = static_cast<uint8_t>(times);
    notice.text = StringHelper::convertUTF8ToGBK(text);
    const std::vector<Role*> players = m_server.GetPlayers();
    // Send wants pointers to const roles, and a vector of Role* does not convert to that, so the
    // list is copied.
    m_server.Send(std::vector<const Role*>(players.begin(), players.end()), notice);
}

}  // namespace Practice
