/*
 * Turns a chat record into a line of the rich edit control, leaving to derived windows what
 * differs between them. AddContentToChatWindow prepares a record and passes it to AddChatContent,
 * which drops lines of closed channels, picks the colours, writes the channel prefix and then
 * either finishes a system line itself or hands the rest to the derived WritePlayerLine. Colours
 * come from the derived GetPalette, and prefixes from the names that ReadChannelNames has cached,
 * so that call has to come before the first line. A line that gets through ends with a virtual
 * scroll to the bottom, which derived windows extend.
 */
#include "Classes/Windows/Social/ChatLinesWnd.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr RDColor kBlack = 0xFF000000;
constexpr RDColor kOwnPrivateColor = 0xFF25CEFF;
constexpr RDColor kOwnPrivateColorOnWhite = 0xFF007DFF;
constexpr RDColor kPrivateColor = 0xFF5C8DFC;
constexpr RDColor kPrivateColorOnWhite = 0xFF0000FF;
constexpr char kSystemColorTag[] = "#COLORCOLOR_PINK#";

// The result is GBK on both paths: a script's value is converted from UTF-8, and a nil global
// gives way to the built-in wording.
std::string ReadName(std::string_view option, WordingKey fallback)
{
    const CLuaValue name = LuaAux::GetLuaGlobal(option);
    return name.IsNil() ? GbkWording(fallback) : StringHelper::convertUTF8ToGBK(name.GetString(), true);
}

void SplitLevelOffSender(CChatRecord& record)
{
    // A copy, since SetSender replaces the record's sender while the full text is still needed.
    const std::string sender = record.sender;
    const size_t colon = sender.find(':');
    // "Ann:12" gives level 12; without a colon, or without a number behind it, the level is 0.
    record.level = colon != std::string::npos ? std::atoi(sender.c_str() + colon + 1) : 0;
    record.SetSender(SenderName(sender));
}

}  // namespace

ChatLinesWnd::ChatLinesWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent) {}

RDWndBaseCL* ChatLinesWnd::FindInMainInterface(std::string_view name)
{
    const RDWndBaseCL* mainInterface = GUIFormManager::GetInstance()->Find("GameMainInterface");
    RDWndBaseCL* child = mainInterface ? mainInterface->FindChildM(name) : nullptr;
    return child && child->IsLiveM() ? child : nullptr;
}

RDWnd2DRichEditCL* ChatLinesWnd::GetContent() const
{
    return Child<RDWnd2DRichEditCL>(kContentName);
}

void ChatLinesWnd::ReadChannelNames()
{
    m_showsChannelNames = LuaAux::GetLuaGlobal("ChatContentShowChannelName", false);
    m_systemLabel = ReadName("CHANNEL_SYS_NAME", WordingKey("[系统]"));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A channel without an option name keeps its empty entry, and GetChannelTag then returns
        // no tag.
        if (const ChatChannelInfo& info = ChannelInfo(channel); !info.nameOption.empty())
            m_channelNames[channel] = ReadName(info.nameOption, info.defaultName);
    }
}

std::string ChatLinesWnd::GetChannelTag(int channel) const
{
    // The range test has to come first, because the channel indexes the array right after it.
    if (!IsChatChannel(channel) || m_channelNames[channel].empty())
        return {};
    return Format("%s[%s]", ChannelInfo(channel).colorTag, m_channelNames[channel]);
}

// The first matching case wins: system lines bring their own colours, private lines use fixed ones
// chosen by the background, and the palette serves the remaining channels. An empty fill means
// that no back colour is drawn.
ChatLinesWnd::LineColors ChatLinesWnd::GetLineColors(const CChatRecord& record) const
{
    const Palette palette = GetPalette();
    const RDColor glow = LuaAux::GetLuaGlobal("ChatWindowUseGrow", 0) != 0 ? kBlack : RDColor();
    if (record.kind == kLineSystem)
        return {record.textColor, m_fillsBack ? record.fillColor : RDColor(), glow};
    if (record.channel == kChannelPrivate && record.sender == Tools::GetPlayerSelfName())
        return {palette.whiteBack ? kOwnPrivateColorOnWhite : kOwnPrivateColor, {}, glow};
    if (record.channel == kChannelPrivate)
        return {palette.whiteBack ? kPrivateColorOnWhite : kPrivateColor, {}, glow};
    // Keeps a channel number outside the table from indexing the palette arrays below.
    if (!IsChatChannel(record.channel))
        return {palette.whiteBack ? kBlack : kOpaqueWhite, {}, glow};
    return {palette.text[record.channel], m_fillsBack ? palette.fill[record.channel] : RDColor(),
            palette.glow[record.channel]};
}

void ChatLinesWnd::AddContentToChatWindow(CChatRecord& record, bool isNew)
{
    const RDWnd2DRichEditCL* content = GetContent();
    if (!content)
        return;
    // Read before anything is written, so it is the line count that the record found.
    record.line = content->GetCurLine();
    if (isNew)
        record.time = SystemUtil::getTime();
    SplitLevelOffSender(record);
    AddChatContent(record, isNew);
}

void ChatLinesWnd::AddChatContent(CChatRecord& record, bool isNew)
{
    RDWnd2DRichEditCL* content = GetContent();
    if (!content || !GameSence::GetInstance()->GetSelfRole())
        return;
    // Either mark makes a line a system line here, which exempts it from the channel filter and
    // gives it the system label. Only the kind decides further down whether WritePlayerLine is
    // skipped.
    const bool isSystem = record.kind == kLineSystem || record.channel == kChannelSystem;
    if (!isSystem && !CChatDataMgr::GetInstance()->IsChannelOpen(record.channel))
        return;

    const LineColors colors = GetLineColors(record);
    content->SetUseTextGrow(colors.glow != RDColor());
    ChatLineWriter line(*content, colors.text, colors.fill);
    if (m_showsChannelNames && WantsPrefix(record))
        line.Markup(isSystem ? kSystemColorTag + m_systemLabel : GetChannelTag(record.channel));
    // Comes after the prefix, so the forced white applies to what is written from here on.
    if (m_forcesWhite)
        line.SetTextColor(RDColor::COLORTABLE[RDColor::kWhite]);
    if (record.kind == kLineSystem) {
        line.Markup(record.text);
        line.EndLine();
    } else {
        WritePlayerLine(line, record, isNew);
    }
    SetChatRichEditScrollBarToBottom();
}

void ChatLinesWnd::WriteSender(ChatLineWriter& line, const CChatRecord& record, RDColor color,
                               std::string_view separator)
{
    // Kinds other than own and other get no link, level, arrow or separator.
    if (record.kind != kLineOwn && record.kind != kLineOther) {
        line.Words(record.sender, ChatLineWriter::kPlainCodes);
        return;
    }
    if (!*record.sender)
        return;
    if (record.channel == kChannelPrivate)
        line.Markup(record.kind == kLineOwn ? "=>" : "<=");
    // An own private line to "Ann" of level 12 reads "=>Ann(Lv12)" and then the separator; level 0
    // leaves the brackets out.
    line.Name(record.sender + (record.level > 0 ? Format("(Lv%d)", record.level) : ""), record.kind, color);
    line.Separator(separator);
}

void ChatLinesWnd::ClearChatWindowData()
{
    if (RDWnd2DRichEditCL* content = GetContent())
        content->Clear();
}

void ChatLinesWnd::SetChatRichEditScrollBarToBottom()
{
    if (RDWnd2DRichEditCL* content = GetContent())
        content->SetTopPos(content->GetBoxY());
}
