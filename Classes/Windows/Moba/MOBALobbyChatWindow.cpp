/*
 * Shows chat in the lobby and sends what the player types. Lines from the chat store and from the
 * friend records are brought to one record type and passed to AddChatContent, which makes room in
 * the pane and hands the script a table. Changing the channel empties the pane and feeds the
 * matching records through the same path. Sending looks for a command first, then checks the
 * length and the words, and picks the route by type; a private line is also stored and shown at
 * once.
 */
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/GUIStringParse.h"

#include <vector>

namespace {

constexpr char kContent[] = "ChatContent";
constexpr char kScript[] = "MOBALobbyChatWindow.lua";
constexpr char kLuaAddChat[] = "MOBALobbyChatWindow.AddChatContent";
constexpr size_t kNameBytes = 31;

enum SendType : int { kSpeaker = 5, kPrivate = 7 };

/// A part that is no number leaves the value as it is.
void ParseDecimal(std::string_view text, int32_t& value)
{
    value = StringHelper::ParseNumber<int32_t>(text).value_or(value);
}

std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

void Refuse(WordingKey text)
{
    MessageBoxCL::Show(Wording(text));
}

// Expects a text that IsGMCommand has accepted, since the first character is dropped unseen. "@add
// 5 6" gives the command "add" with the arguments "5 6"; without a blank the arguments are empty.
void SendCommand(const std::string& text)
{
    const std::string_view line = std::string_view(text).substr(1);
    const size_t blank = line.find(' ');
    const std::string_view arguments = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    CChatDataMgr::SendGMCommand(std::string(line.substr(0, blank)), std::string(arguments));
}

bool HoldsProhibitedWord(const std::string& gbk)
{
    // Until the filter is loaded, no text counts as prohibited.
    const ProhibitWordCheck& filter = *ProhibitWordCheck::GetInstance();
    return filter.IsLoaded() && filter.IsBanChatWord(StringHelper::convertGBKToUTF8(gbk, true));
}

}  // namespace

void ReadChatSenderFields(CChatRecord& record)
{
    std::vector<std::string> parts;
    StringHelper::SplitStringBy(record.sender, parts, ':');
    if (parts.size() < 5)
        return;
    // For "Tom:10:2:1:3" the badge becomes 2, the gender 1 and the job 3; parts 0 and 1 are not
    // stored.
    ParseDecimal(parts[2], record.badge);
    ParseDecimal(parts[3], record.gender);
    ParseDecimal(parts[4], record.job);
}

MOBALobbyChatWindow::MOBALobbyChatWindow(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop(), 0)
{
    // The script has to run first, because it creates the pane whose limit is read next and holds
    // the function that takes the lines.
    LuaApi::Lua_OpenWindow(GetGUIID(), kScript);
    if (const auto* content = FindChild<RDWnd2DBaseCL>(kContent))
        m_lineLimit = content->GetUserData(kLineLimitIndex);
    m_lineCount = 0;
    for (const CChatRecord& record : CChatDataMgr::GetInstance()->GetChatRecords())
        AddChatContent(record);
}

MOBALobbyChatWindow::~MOBALobbyChatWindow() = default;

RDWndBaseCL* MOBALobbyChatWindow::Content() const
{
    return FindChildM(kContent);
}

void MOBALobbyChatWindow::MakeRoom(RDWndBaseCL& content)
{
    content.MoveTempChildLstToChildLst();
    for (int i = 0; i + 1 < m_lineLimit; ++i) {
        RDWnd2DBaseCL* line = content.GetChildM(i) ? content.GetChildM(i)->As2D() : nullptr;
        RDWnd2DBaseCL* next = content.GetChildM(i + 1) ? content.GetChildM(i + 1)->As2D() : nullptr;
        if (line && next)
            line->SetPosM(line->GetPosM().x, next->GetPosM().y);
    }
    if (RDWndBaseCL* last = content.GetChildM(m_lineLimit - 1))
        last->CloseM();
}

void MOBALobbyChatWindow::AddChatContent(const CChatRecord& source)
{
    CChatRecord record = source;
    if (RDWndBaseCL* content = Content()) {
        // A pane without a limit only counts its lines.
        if (m_lineLimit >= 1 && m_lineCount == m_lineLimit)
            MakeRoom(*content);
        else
            ++m_lineCount;
    }

    // The script gets the line by index: 1 the text, 2 the name to show, 3 the channel, 5 and 6
    // the voice data, 7 whether a face code occurs, 8 the other party of an own line.
    CLuaValue line = CLuaValue::EmptyTable();
    line[1] = Utf8(record.text);
    if (record.kind == kLineOwn) {
        line[2] = Utf8(Tools::GetPlayerSelfName());
        line[4] = 1;
        line[8] = Utf8(record.sender);
    } else {
        std::string sender(SenderName(record.sender));
        ReadChatSenderFields(record);
        if (record.kind == kLineSystem)
            sender = GbkWording("系统消息");
        line[2] = Utf8(sender);
        line[4] = 1;
    }
    line[3] = record.channel;
    if (GUIStringParse::IsLinkControl(record.text, "VOICE")) {
        RichEditScripData code;
        GUIStringParse::ParseControlCode(record.text, code);
        if (code.Has("STR")) {
            line[5] = Utf8(code.Text("STR"));
            if (code.Has("PARAM"))
                line[6] = Utf8(code.Text("PARAM"));
        }
    }
    line[7] = std::string_view(record.text).find("#FACE") != std::string_view::npos;
    CallLua(kLuaAddChat, line);
}

void MOBALobbyChatWindow::AddFriendChatContent(const CFriendChatRecord& friendLine)
{
    CChatRecord record;
    record.channel = kChannelPrivate;
    if (friendLine.Sender() == Tools::GetPlayerSelfName()) {
        // For an own line the sender field carries the receiver, which AddChatContent passes on in
        // slot 8 while slot 2 shows the player's own name.
        record.SetSender(friendLine.Receiver().substr(0, kNameBytes));
        record.kind = kLineOwn;
    } else {
        record.SetSender(friendLine.Sender().substr(0, kNameBytes));
        record.kind = kLineOther;
    }
    record.SetText(friendLine.Text().substr(0, CChatRecord::kMaxTextBytes));
    AddChatContent(record);
}

void MOBALobbyChatWindow::UpdateContent(int channel, const std::string& name)
{
    RDWndBaseCL* content = Content();
    if (!content)
        return;
    // Without this reset, the refill could take the emptied pane for a full one and start closing
    // lines too early.
    m_lineCount = 0;
    content->CloseAllChildM();
    if (channel == kChannelPrivate) {
        const std::string self = Tools::GetPlayerSelfName();
        for (const CFriendChatRecord& record : CFriendChatRecordMgr::GetInstance()->GetRecords(self, name))
            AddFriendChatContent(record);
        return;
    }
    for (const CChatRecord& record : CChatDataMgr::GetInstance()->GetChatRecords()) {
        if (channel == kChannelNone ? record.channel != kChannelPrivate : record.channel == channel)
            AddChatContent(record);
    }
}

bool MOBALobbyChatWindow::IsGMCommand(std::string_view text)
{
    if (text.size() < 2 || text.front() != '@')
        return false;
    // With a blank, the text needs at least four bytes: "@a b" passes and "@a " does not, while
    // "@a" without a blank does.
    return text.find(' ') == std::string_view::npos || text.size() > 3;
}

void MOBALobbyChatWindow::SendChatMessage(const std::string& target, const std::string& text, int type)
{
    if (IsGMCommand(text))
        return SendCommand(text);
    // Counts bytes, before trimming: 30 GBK characters of two bytes each reach the limit of 60
    // exactly and still pass.
    if (text.size() > kMaxLineBytes)
        return Refuse(WordingKey("输入内容不能超过30个字"));
    // The trimmed copy serves the checks; the line that goes out is made from the untrimmed text.
    std::string trimmed = text;
    StringHelper::trim(trimmed, " ");
    if (trimmed.empty() || HoldsProhibitedWord(trimmed))
        return Refuse(WordingKey("输入内容为空或含有非法字符，请重新输入"));

    const std::string line = ChatFaceData::GetInstance()->ParseChatReqData(text);
    if (type == kSpeaker) {
        CChatDataMgr::SendSpeakerLine(line);
    } else if (type == kPrivate) {
        if (target.empty())
            return;
        CChatDataMgr::SendPrivateLine(Proto::kChatFriend, target, line);
        // The stored and displayed record takes a shortened line if need be, while the full one
        // has already been sent.
        const std::string cut = line.substr(0, std::min(line.size(), CFriendChatRecord::kFieldBytes - 1));
        const CFriendChatRecord record(Tools::GetPlayerSelfName(), target, cut,
                                       static_cast<int64_t>(SystemUtil::getTime()));
        CFriendChatRecordMgr::GetInstance()->AddRecord(record, true);
        AddFriendChatContent(record);
    } else {
        CChatDataMgr::SendChannelLine(type, line);
    }
}
