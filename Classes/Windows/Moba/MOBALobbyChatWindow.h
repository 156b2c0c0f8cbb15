// The lobby's chat window: the lines of the chat store or of one friend, and its own rules for sending a line.
// Its script builds it, with the pane "ChatContent" whose user integer 1 says how many lines it holds.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

struct CChatRecord;
struct CFriendChatRecord;

/// Reads the level, sex and job out of a sender "name:level:badge:sex:job" into the record; a shorter sender or a
/// part that is no number leaves the record's own values.
void ReadChatSenderFields(CChatRecord& record);

class MOBALobbyChatWindow : public RDWnd2DBaseCL {
public:
    static constexpr int kLineLimitIndex = 1;
    static constexpr size_t kMaxLineBytes = 60;

    explicit MOBALobbyChatWindow(const std::string& name);
    ~MOBALobbyChatWindow() override;

    void AddChatContent(const CChatRecord& record);
    void AddFriendChatContent(const CFriendChatRecord& record);
    /// Refills the pane: channel 0 with every line but the private ones, 7 with the lines of that friend.
    void UpdateContent(int channel, const std::string& name);
    /// Texts are GBK. A type of 5 is the loudspeaker, 7 a private line to the target.
    void SendChatMessage(const std::string& target, const std::string& text, int type);
    static bool IsGMCommand(std::string_view text);

    int GetLineLimit() const { return m_lineLimit; }
    int GetLineCount() const { return m_lineCount; }

private:
    RDWndBaseCL* Content() const;
    void MakeRoom(RDWndBaseCL& content);

    int32_t m_lineLimit = 0;
    int32_t m_lineCount = 0;
};
