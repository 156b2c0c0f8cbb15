// The store of chat lines: keeps the latest ones, hands each to the chat windows and the scripts, and holds the
// switches of the channels. For a system line, Tools::AddTempSystemInfo spares this header.
#pragma once

#include "Classes/DataMgr/CChatRecord.h"
#include "Foundation/Core/T_Singleton.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChatWindow;
class ChatWindowEXHide;
namespace Proto {
struct PrivateChatNtf;
struct RelationChatAck;
struct RelationChatNtf;
struct RunningFamilyWarNtf;
struct SpeakerMsgNtf;
}  // namespace Proto

class CChatDataMgr : public T_Singleton<CChatDataMgr> {
public:
    using Records = std::vector<CChatRecord>;

    CChatDataMgr();

    /// A game master's command with its arguments; for the chat window and the scripts alike.
    static void SendGMCommand(const std::string& command, const std::string& arguments);
    /// A line for the loudspeaker, for every chat window alike.
    static void SendSpeakerLine(std::string_view text);
    /// A line for a channel of the chat window (kChannelNear and the rest).
    static void SendChannelLine(int channel, std::string_view text);
    /// A line to one player: the friend chat (Proto::kChatFriend) and the whisper (kChatPrivate) differ only in `kind`.
    static void SendPrivateLine(Proto::ChatLineChannel kind, std::string_view partner, std::string_view text);

    // The switches. A number that is no channel is neither open nor shown.

    void SetChannelOpen(int channel, bool open) { m_open.Set(channel, open); }
    bool IsChannelOpen(int channel) const { return m_open.Has(channel); }
    /// kChannelSystem shows the system lines on their own; any other number ends that.
    void SetShowChannel(int channel, bool show);
    bool GetShowChannel(int channel) const { return m_shown.Has(channel); }
    void SetShowAllChannel(bool showSystem);
    void SetShowChatHideWindowChannel(int channel, bool show) { m_shownInSummary.Set(channel, show); }

    // The lines, oldest first.

    /// Stores and shows a line. The scripts and the windows may rewrite `record`.
    void AddChatRecord(CChatRecord& record, bool fresh);
    /// Only stores it.
    void AddRecord(const CChatRecord& record);
    /// `text` is UTF-8, never GBK: it is converted whatever its bytes look like. An empty one adds nothing.
    void AddSystemInfo(const std::string& text, RDColor textColor, RDColor fillColor);
    void SetRecordLimit(uint32_t limit) { m_recordLimit = limit; }

    /// Those since the last save.
    const std::deque<CChatRecord>& GetChatRecords() const { return m_pending; }
    /// Without the system lines.
    Records GetChatLogRecords(int channel) const;
    Records GetSysChatLogRecords() const;
    void ClearData() { m_pending.clear(); }
    void ClearRecord() { m_log.clear(); }

    // These refill the windows from the stored lines; neither reads a file.

    /// Only when the shown channels have changed.
    void UpdataRecordFromFile();
    /// A summary that is still under construction cannot be found, and names itself.
    void UpdataRecordFromFileToChatHideWindow(ChatWindowEXHide* summary = nullptr);
    /// A chat window under construction takes the lines that came before it, as the summary does.
    void FillChatWindow(ChatWindow& chat) const;

    // Marks colour a text in the next outgoing line that holds it.

    void SaveMarkedChatString(const std::string& key, const std::string& value) { m_marks[key] = value; }
    void ParseMarkedString(std::string& line);

    // The log file.

    /// Appends the pending lines, which stay pending when the file cannot be written.
    int SaveChatLogToFile();
    /// The log is only ever written: this loads nothing.
    int LoadChatLogFromFile() { return 1; }
    std::string GetChatLogPath() const;

    // Messages (CChatDataMgr_Messages.cpp).

    void OnRecv_SpeakerMsgNtf(const Proto::SpeakerMsgNtf& message);
    void OnRecv_RelationChatNtf(const Proto::RelationChatNtf& message);
    void OnRecv_PrivateChatNtf(const Proto::PrivateChatNtf& message);
    void OnRecv_RelationChatAck(const Proto::RelationChatAck& message);
    void OnRecv_RunningFamilyWarNtf(const Proto::RunningFamilyWarNtf& message);
    void OnRecvCurrentChannelMsg(const CChatRecord& record);
    void OnRecvFamilyMsg(const CChatRecord& record);

private:
    /// Full at first.
    struct ChannelSet {
        void Set(int channel, bool on)
        {
            if (IsChatChannel(channel))
                bits[channel] = on;
        }
        bool Has(int channel) const { return IsChatChannel(channel) && bits[channel]; }

        std::bitset<kChannelCount> bits = ~0ull;
    };

    Records Select(const std::function<bool(const CChatRecord&)>& test) const;
    /// By the chat window's channel filters.
    Records ShownInChat() const;
    void ShowInWindows(CChatRecord& record, bool fresh);
    /// Nothing for a blocked sender and for a number that is no channel.
    std::optional<CChatRecord> AddPlayerLine(int channel, std::string_view sender, std::string_view text);
    void AddFamilyNews(std::string_view text);

    std::deque<CChatRecord> m_pending;
    std::deque<CChatRecord> m_log;
    uint32_t m_recordLimit = 100;

    ChannelSet m_open;
    ChannelSet m_shown;
    ChannelSet m_applied;  // m_shown at the last refill
    ChannelSet m_shownInSummary;
    bool m_showSystem = false;
    bool m_summaryFollowsChannels;

    std::string m_logFileName;
    std::map<std::string, std::string> m_marks;
};
