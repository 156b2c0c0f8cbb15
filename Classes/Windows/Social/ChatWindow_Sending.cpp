// How an entered line becomes a request.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

constexpr int kPromptTooFast = 100150;
constexpr size_t kUsualMarkLength = 2;
constexpr RDColor kSentPrivateColor = 0xFF007DFF;

// The second search starts behind the first find, so overlapping finds do not count: "aa" occurs
// once in "aaa".
bool OccursTwice(std::string_view text, std::string_view name)
{
    const size_t first = GbkFind(text, name);
    return !name.empty() && first != text.npos && GbkFind(text, name, first + name.size()) != text.npos;
}

void SendToChannel(std::string_view text, int channel)
{
    if (channel == kChannelSpeaker)
        CChatDataMgr::SendSpeakerLine(text);
    else
        CChatDataMgr::SendChannelLine(channel, text);
}

}  // namespace

// Returns true if the line was used up, as a command or as chat, and the caller may clear it.
// False leaves it in the edit.
bool ChatWindow::DoInputEditEnter(std::string text, int channel)
{
    if (text.empty()) {
        // Enter on an empty line brings the channel's mark back; in bubble mode there is none to
        // bring.
        if (!m_bubbleMode)
            InputEditInit(channel);
        return false;
    }
    if (CVarTypeCvt::trim_left(text, " ").empty()) {
        InputEditSetFocus(false);
        return false;
    }
    // AnayzeSendString knows the link by its name alone and would expand it at both places.
    if (m_itemLink && OccursTwice(text, m_itemLink->name)) {
        Tools::AddTempSystemInfo(Text(kTextOneLinkOnly));
        return false;
    }

    // Cleared before sending, as StripChannelMark sets it again if this line names a partner. A
    // line without a private mark thus leaves none for the next mark.
    m_typedPartner.clear();
    // From the narrowest reader to the widest: the client's own commands, the scripts', the game
    // masters', and chat for what is left. A script command that its handler declines is still
    // offered to the game masters' check.
    if (!CheckClientControl(text) && !(IsClientCommand(text) && ClientCommandHandler(text))) {
        if (IsGMCommand(text))
            GMCommandHandler(text);
        else
            SendChatReq(text, channel);
    }
    InputEditSetFocus(false);
    return true;
}

bool ChatWindow::SendChatReq(std::string_view text, int channel)
{
    const std::string_view words = m_bubbleMode ? text : StripChannelMark(text, channel);
    // Nothing to say counts as sent and uses up no turn. A private line without words goes on as a
    // single blank.
    if (words.empty() && channel != kChannelPrivate)
        return true;
    std::string content = AnayzeSendString(words.empty() ? " " : words);
    // The link is spent once it has been expanded, even if the turn is refused just below.
    m_itemLink.reset();
    if (!TakeTurn(channel)) {
        Tools::ShowMessage(kPromptTooFast);
        InputEditSetFocus(false);
        return false;
    }

    CChatDataMgr::GetInstance()->ParseMarkedString(content);
    content = ChatFaceData::GetInstance()->ParseChatReqData(content);
    // The cut comes last, because links and faces have changed the length by then. `line` is a
    // view, so `content` has to stay unchanged until it is sent.
    const std::string_view line = Tools::CutMarkup(content, CChatRecord::kMaxTextBytes);
    if (channel == kChannelPrivate)
        SendPrivateLine(line);
    else
        SendToChannel(line, channel);
    return true;
}

/// Also notes the partner that a private mark names. A slash typed after the one that the private channel puts
/// into the line belongs to the mark, not to the name: no player's name holds one.
std::string_view ChatWindow::StripChannelMark(std::string_view text, int channel)
{
    // "//Moon hi" has two slashes, so the partner is "Moon" and the mark is 2 + 4 + 1 = 7 bytes
    // long, which leaves "hi". A lone "/" names nobody and leaves the partners alone. In "///" the
    // search finds nothing, and min() keeps the count at 3.
    size_t slashes = 1;
    if (text.size() > 1 && text.starts_with('/')) {
        slashes = std::min(text.find_first_not_of('/'), text.size());
        const std::string_view rest = text.substr(slashes);
        m_privatePartner = m_typedPartner = rest.substr(0, rest.find(' '));
    }

    size_t length = kUsualMarkLength;
    if (channel == kChannelPrivate)
        length = slashes + m_typedPartner.size() + 1;
    else if (channel == kChannelNear || channel == kChannelMap)
        length = ChannelInfo(channel).inputMark.size();
    // Taking the size of an actual prefix keeps the offset within the text, so a line shorter than
    // its mark gives an empty rest instead of an exception.
    return text.substr(GbkPrefix(text, length).size());
}

std::string ChatWindow::AnayzeSendString(std::string_view text) const
{
    // Words and names take turns between the '&'.
    const std::vector<std::string> pieces = GbkSplit(text, '&');
    // A pair of '&' makes three pieces. With fewer there is no name, and the text goes out as it
    // is, a single '&' included.
    if (pieces.size() < 3)
        return std::string(text);
    std::string expanded = pieces.front();
    // Odd pieces are names and even ones are words: "a&Sword&b" with Sword pending becomes "a",
    // the link's markup and "b".
    for (size_t name = 1; name + 1 < pieces.size(); name += 2) {
        const bool pending = m_itemLink && !pieces[name].empty() && pieces[name] == m_itemLink->name;
        expanded += (pending ? m_itemLink->markup : "&&") + pieces[name + 1];
    }
    return expanded;
}

// The map channel has a time and a limit of its own; the other channels share one pair. A refused
// try does not move the time, so trying again does not lengthen the wait.
bool ChatWindow::TakeTurn(int channel)
{
    uint32_t& lastTime = channel == kChannelMap ? m_lastWorldSendTime : m_lastCommonSendTime;
    const uint32_t limit = channel == kChannelMap ? WORLD_CHAT_BREAKTIME : COMMN_CHAT_BREAKTIME;
    const uint32_t now = SystemUtil::getTime();
    if (now - lastTime <= limit)
        return false;
    lastTime = now;
    return true;
}

void ChatWindow::SendPrivateLine(std::string_view text)
{
    // Without a partner nothing is sent or shown, though SendChatReq still reports the line as
    // sent.
    if (m_privatePartner.empty())
        return;
    CChatDataMgr::SendPrivateLine(Proto::kChatPrivate, m_privatePartner, text);

    // The server does not echo a private line.
    CChatRecord record(kChannelPrivate, kLineOwn, m_privatePartner, text);
    record.line = GetContent() ? GetContent()->GetCurLine() : 0;
    record.time = SystemUtil::getTime();
    CChatDataMgr::GetInstance()->AddRecord(record);
    // The record and the summary window get the line even while the private channel is closed;
    // just the line in this window depends on that.
    if (ChatWindowEXHide* summary = ChatWindowEXHide::Find())
        summary->AddChatContent(record, true);
    if (CChatDataMgr::GetInstance()->IsChannelOpen(kChannelPrivate))
        ShowOwnPrivateLine(record);
}

void ChatWindow::ShowOwnPrivateLine(const CChatRecord& record)
{
    RDWnd2DRichEditCL* content = GetContent();
    if (!content)
        return;
    ChatLineWriter line(*content, kSentPrivateColor);
    // Tagged as a line that comes in is.
    if (m_showsChannelNames && WantsPrefix(record))
        line.Markup(GetChannelTag(record.channel));
    WritePlayerLine(line, record, true);
    // Scrolled after writing, so that the new line is in view.
    SetChatRichEditScrollBarToBottom();
}
