// A one-to-one chat with one player, outside the main chat window: the partner's card, the conversation, an input line,
// and buttons for the history pane and for minimising it to the bar of minimised chats. The friends store keeps one
// such window per partner and feeds it the partner's lines.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

struct CFriendChatRecord;
struct CFriendDetailData;
class FriendChatRecordWnd;

class FriendChatWnd : public GameWnd {
public:
    /// The partner's name is GBK, and the store's key for this window.
    FriendChatWnd(const char* partner, const char* name, RDWndBaseCL* parent);
    ~FriendChatWnd() override;

    const std::string& GetPlayerName() const { return m_playerName; }
    void UpdateUI(const CFriendDetailData& detail);
    /// A line as it is said; the receiver is not shown.
    void AddChatContent(const std::string& sender, const std::string& receiver, const std::string& message);
    /// A line from the history.
    void AddChatContent(const CFriendChatRecord& record);
    void InitChatRecords();
    void SendChatMessage();

private:
    void MinBtn_OnLButtonUp();
    void CloseBtn_OnLButtonUp();
    void ChatRecordBtn_OnLButtonUp();
    void ChatSendBtn_OnLButtonUp() { SendChatMessage(); }
    void InputEdit_OnEnter() { SendChatMessage(); }
    void RichEdit_OnPosChange();
    void RichEdit_OnScrollChange();
    void OnTimer(int id);
    void AddLine(std::string_view sender, const std::string& time, std::string_view message);

    WndHandle<FriendChatRecordWnd> m_recordWnd;
    std::string m_playerName;
};
