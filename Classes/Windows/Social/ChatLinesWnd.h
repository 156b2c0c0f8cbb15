// What the chat window and its summary share: the control "ChatContentRE", and how a record becomes a line in it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Social/ChatChannels.h"

class ChatLineWriter;
class RDWnd2DRichEditCL;

class ChatLinesWnd : public GameWnd {
public:
    /// Stamps the record, splits the level off its sender, and shows it.
    void AddContentToChatWindow(CChatRecord& record, bool isNew);
    /// Shows a record as it is, unless its channel is closed.
    void AddChatContent(CChatRecord& record, bool isNew);
    void ClearChatWindowData();
    virtual void SetChatRichEditScrollBarToBottom();

    /// Null when the script has not made it.
    RDWnd2DRichEditCL* GetContent() const;
    /// The main interface's child of that name, while both are open.
    static RDWndBaseCL* FindInMainInterface(std::string_view name);

protected:
    static constexpr char kContentName[] = "ChatContentRE";
    static constexpr char kContentFont[] = "HpFont";
    static constexpr int kContentLeftBorder = 3;

    struct Palette {
        const ChannelColors& text;
        const ChannelColors& fill;
        const ChannelColors& glow;
        bool whiteBack;
    };
    struct LineColors {
        RDColor text;
        RDColor fill = {};
        RDColor glow = {};
    };

    ChatLinesWnd(const std::string& name, RDWndBaseCL* parent);

    /// Options are read once the window's script has had its say.
    void ReadChannelNames();
    /// Like "[Near]", behind the channel's colour code; empty for a channel without a name.
    std::string GetChannelTag(int channel) const;
    LineColors GetLineColors(const CChatRecord& record) const;
    /// The sender as a link between the direction mark of a private line and `separator`.
    static void WriteSender(ChatLineWriter& line, const CChatRecord& record, RDColor color, std::string_view separator);

    virtual Palette GetPalette() const = 0;
    virtual bool WantsPrefix(const CChatRecord&) const { return true; }
    /// All of a line that is no system line, behind its prefix.
    virtual void WritePlayerLine(ChatLineWriter& line, const CChatRecord& record, bool isNew) = 0;

    bool m_showsChannelNames = false;
    bool m_fillsBack = false;
    bool m_forcesWhite = false;

private:
    std::array<std::string, kChannelCount> m_channelNames;  // GBK
    std::string m_systemLabel;
};
