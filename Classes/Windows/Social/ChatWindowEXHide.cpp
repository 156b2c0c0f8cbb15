/*
 * Shows the latest chat lines in a small strip, using the line building of ChatLinesWnd with its
 * own colours and its own way of writing senders. The constructor builds the control from a
 * script, reads the options and then has the data manager supply the earlier lines. A line that
 * arrives later goes through the base class to WritePlayerLine, which asks the content whether the
 * compact form is wanted, and ends in the scroll override, where surplus lines are removed. Taps
 * go to a link first and otherwise to a Lua hook, while the right button relies on the full chat
 * window for its menu.
 */
#include "Classes/Windows/Social/ChatWindowEXHide.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kSetUpHook[] = "SetChatWindowExChannelParam";
constexpr char kTapHook[] = "ChatWindowEXHide_OnShowWndBtnUp";
constexpr int kBottomSlack = 5;
// As the loudspeaker line joins them.
constexpr char kSenderSeparator[] = ": ";
// Has static lifetime because the palette returned by GetPalette only refers to it.
constexpr ChannelColors kNoGlow{};

/// Of the content control.
enum UserValue : int { kCompact, kSenderTextColor };

RDColor NameColor()
{
    return RDColor::COLORTABLE[RDColor::kOrange];
}

}  // namespace

ChatWindowEXHide::ChatWindowEXHide(const std::string& name, RDWndBaseCL* parent) : ChatLinesWnd(name, parent)
{
    BuildScript("ChatWindowEXHide");
    ChatFaceData::GetInstance()->LoadFromData();
    if (RDWnd2DRichEditCL* content = GetContent()) {
        content->SetMaxLineNum(kMaxLines);
        ChatFaceData::GetInstance()->ApplyTo(*content);
        content->SetTextLeftBorder(kContentLeftBorder);
        content->SetCurFont(kContentFont);
    }
    OnTap(kContentName, &ChatWindowEXHide::RichEdit_OnLButtonUp);
    Bind(kContentName, WndEvent::RButtonUp, &ChatWindowEXHide::RichEdit_OnRButtonUp);
    m_fillsBack = LuaAux::GetLuaGlobal("ChatContentExFillBack", false);
    if (LuaAux::FunctionExist(kSetUpHook))
        CallLua(kSetUpHook);
    // Follows the hook, so channel names that the hook sets are the ones cached.
    ReadChannelNames();
    // Stays last: lines written now already need the content, the fill option and the channel
    // names.
    CChatDataMgr::GetInstance()->UpdataRecordFromFileToChatHideWindow(this);
}

ChatWindowEXHide* ChatWindowEXHide::Find()
{
    return dynamic_cast<ChatWindowEXHide*>(FindInMainInterface("ChatWindowEXHide"));
}

// Reporting a dark background makes GetLineColors choose the private and fallback colours meant
// for dark. The text and fill tables are this class's own, not those of ChatWindow.
ChatLinesWnd::Palette ChatWindowEXHide::GetPalette() const
{
    return {CHANNEL_TEXTCOLOR, CHANNEL_FILLBACKCOLORTABLE, kNoGlow, false};
}

// Asked again for each line, so a script can switch the form at run time; lines already written
// stay as they are.
bool ChatWindowEXHide::IsCompact() const
{
    const RDWnd2DRichEditCL* content = GetContent();
    return content && content->GetUserData(kCompact) != 0;
}

// Ignores whether the line is new, since the strip starts no voice playback.
void ChatWindowEXHide::WritePlayerLine(ChatLineWriter& line, const CChatRecord& record, bool)
{
    const bool compact = IsCompact();
    if (compact)
        WriteCompactSender(line, record);
    else
        WriteSender(line, record, NameColor(), kSenderSeparator);
    line.Words(record.text, compact ? ChatLineWriter::kColoredCodes : ChatLineWriter::kPlainCodes);
    line.EndLine();
}

void ChatWindowEXHide::WriteCompactSender(ChatLineWriter& line, const CChatRecord& record)
{
    if (record.channel == kChannelPrivate) {
        WriteCompactPrivateSender(line, record);
    } else {
        line.Name(record.sender, record.kind, NameColor());
        line.VipMarks(record.badge);
    }
    // A line without a sender gets no separator, so its text does not begin with ": ".
    if (*record.sender)
        line.Separator(kSenderSeparator);
}

void ChatWindowEXHide::WriteCompactPrivateSender(ChatLineWriter& line, const CChatRecord& record)
{
    // The script stores an index into the colour table; one outside the table falls back to the
    // colour of names.
    const int index = GetContent()->GetUserData(kSenderTextColor);
    const RDColor textColor = index >= 0 && index < RDColor::kTableSize ? RDColor::COLORTABLE[index] : NameColor();
    // These are links too, but of no kind that names a player.
    const auto writeText = [&](std::string_view text) { line.Name(text, kLineNews, textColor); };

    if (record.kind != kLineOwn) {
        line.Name(record.sender, record.kind, NameColor());
        writeText(m_privateSuffix);
    } else if (m_privatePrefix.empty()) {
        // Without a prefix, an own line shows the player's own name instead of the partner's.
        line.Name(Tools::GetPlayerSelfName(), record.kind, NameColor());
    } else {
        // The colon marks the partner's place and is not written itself: "To:says" with partner
        // Ann gives "To", "Ann", "says". Without a colon the whole prefix stands before the name
        // and nothing follows it.
        const size_t colon = m_privatePrefix.find(':');
        writeText(m_privatePrefix.substr(0, colon));
        line.Name(record.sender, record.kind, NameColor());
        if (colon != std::string::npos)
            writeText(m_privatePrefix.substr(colon + 1));
    }
}

// Trims from the front before scrolling, so the position is worked out on the text that remains.
// The item count ends the loop if the control runs empty while still reporting too many lines.
void ChatWindowEXHide::SetChatRichEditScrollBarToBottom()
{
    RDWnd2DRichEditCL* content = GetContent();
    if (!content)
        return;
    // The control itself would drop a line only when the next one comes.
    while (content->GetCurLine() > kMaxLines && content->GetTextItemCount() > 0)
        content->DeleteFirstItem();
    ChatLinesWnd::SetChatRichEditScrollBarToBottom();
    // Reads the position back after the base class has set it, then moves the view up by the
    // slack.
    content->SetTopPos(content->GetTopPos() - kBottomSlack);
}

// The hook runs only when no link took the tap, so opening an item or a name does not also trigger
// the strip's own action.
void ChatWindowEXHide::RichEdit_OnLButtonUp()
{
    const bool onLink = GUIPublicApi::GetInstance()->OnRichEditDown(GetContent(), this) != 0;
    if (!onLink && LuaAux::FunctionExist(kTapHook))
        CallLua(kTapHook);
}

// Does nothing while the full chat window cannot be found, because the name menu belongs to it.
void ChatWindowEXHide::RichEdit_OnRButtonUp()
{
    // The item that the button went down on: the strip follows no pointer that hovers.
    if (ChatWindow* chat = ChatWindow::Find())
        chat->ShowNameMenu(GetContent()->GetSelectClickItem());
}
