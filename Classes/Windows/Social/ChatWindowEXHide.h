// The chat strip of the main interface: repeats the latest lines, and a tap on it opens the full chat.
#pragma once

#include "Classes/Windows/Social/ChatLinesWnd.h"

class ChatWindowEXHide : public ChatLinesWnd {
public:
    static constexpr int kMaxLines = 5;
    // Only scripts fill these.
    static inline ChannelColors CHANNEL_TEXTCOLOR;
    static inline ChannelColors CHANNEL_FILLBACKCOLORTABLE;

    ChatWindowEXHide(const std::string& name, RDWndBaseCL* parent);
    /// That of the open main interface, or null.
    static ChatWindowEXHide* Find();

    // GBK. In the compact form they stand around the partner of an own private line (at the prefix's ':'), and behind
    // the sender of another's.
    void SetPrivateChatSenderPrefix(std::string text) { m_privatePrefix = std::move(text); }
    void SetPrivateChatSenderSuffix(std::string text) { m_privateSuffix = std::move(text); }

    void SetChatRichEditScrollBarToBottom() override;

private:
    Palette GetPalette() const override;
    /// Set by the script on the content (user value 0): names without level or direction marks.
    bool IsCompact() const;
    void WritePlayerLine(ChatLineWriter& line, const CChatRecord& record, bool isNew) override;
    void WriteCompactSender(ChatLineWriter& line, const CChatRecord& record);
    void WriteCompactPrivateSender(ChatLineWriter& line, const CChatRecord& record);
    void RichEdit_OnLButtonUp();
    void RichEdit_OnRButtonUp();

    std::string m_privatePrefix;
    std::string m_privateSuffix;
};
