// What the chat does by itself, as the role's chat setting says: prepared lines, and the reply to private ones.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameSettingParse.h"
#include "QVGUI/RichText/GUIStringParse.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

using Setting = GameAutoChatSetting;

constexpr uint32_t kMsPerSecond = 1000;
constexpr uint32_t kReplyRestMs = 15'000;
constexpr char kMessageSound[] = "Sound/UI/mianbantanchu";
constexpr char kVoiceCode[] = "VOICE";
/// The script's function that follows a voice's download and playing.
constexpr char kVoiceProgress[] = "PlayVocalProgress";

// Member pointers let NextSlot walk the switch and the text of a prepared line by index; a slot is
// usable when its switch is on and its text is not empty.
constexpr struct {
    bool Setting::*inUse;
    std::string Setting::*line;
} kSlots[] = {
    {&Setting::m_UseChatWord1, &Setting::m_ChatWord1},
    {&Setting::m_UseChatWord2, &Setting::m_ChatWord2},
    {&Setting::m_UseChatWord3, &Setting::m_ChatWord3},
};

/// The first one after `last`, going round, that has something to say.
std::optional<size_t> NextSlot(const Setting& setting, size_t last)
{
    // Steps run from 1 to 3, so `last` itself is tried at the end and a lone usable line repeats.
    // After slot 2 the order is 0, 1, 2.
    for (size_t step = 1; step <= std::size(kSlots); ++step) {
        const size_t slot = (last + step) % std::size(kSlots);
        if (setting.*kSlots[slot].inUse && !(setting.*kSlots[slot].line).empty())
            return slot;
    }
    return std::nullopt;
}

}  // namespace

void ChatWindow::AutoChatProc()
{
    Setting* setting = GameSettingParse::GetInstance()->GetGameAutoChatSetting();
    // An elapse of 0 means off and has to be caught here, before the next line would raise it to
    // the minimum. The raised value is written back into the setting itself.
    if (!setting || !setting->m_AutoChat || setting->m_ChatElapse == 0)
        return;
    setting->m_ChatElapse = std::max(setting->m_ChatElapse, kMinAutoChatSeconds);
    const uint32_t now = SystemUtil::getTime();
    // Whole seconds are compared and must exceed the elapse: at 60, a gap of 60,999 ms still
    // counts as 60 and waits, while 61,000 ms goes. With no time noted yet, the first line goes at
    // once.
    if (m_lastAutoTime && std::cmp_less_equal((now - *m_lastAutoTime) / kMsPerSecond, setting->m_ChatElapse))
        return;
    // Noted before a line is sought, so a call that finds no usable line, or whose send is
    // refused, also waits a full interval. A refused line keeps its turn, because m_lastAutoSlot
    // stays as it was.
    m_lastAutoTime = now;

    const std::optional<size_t> slot = NextSlot(*setting, m_lastAutoSlot);
    if (!slot)
        return;
    const std::string line = setting->*kSlots[*slot].line;
    // A private line is never sent, but must not hold up the others.
    if (line.starts_with('/') || SendMarkedLine(line))
        m_lastAutoSlot = *slot;
}

// True for a sender who is not in the friend list while strangers' private lines are switched off.
// Without settings nobody is refused.
bool ChatWindow::RefusesPrivateLineOf(std::string_view sender)
{
    const Setting* setting = GameSettingParse::GetInstance()->GetGameAutoChatSetting();
    return setting && setting->m_NoStrangerChat &&
           !CFriendDataMgr::GetInstance()->IsInFriendList(std::string(SenderName(sender)));
}

void ChatWindow::AutoReplyProc(std::string_view sender)
{
    const Setting* setting = GameSettingParse::GetInstance()->GetGameAutoChatSetting();
    if (!setting)
        return;
    // The sound stands before the rest check, so it is played for private lines that get no reply
    // as well.
    if (setting->m_PlaySnd && !RefusesPrivateLineOf(sender))
        CSoundManagerCL::GetInstance()->Play2D(kMessageSound, kVolumeInterface);

    const uint32_t now = SystemUtil::getTime();
    // One rest of 15 seconds covers all senders, and the time is shared with AutoChatProc: an
    // automatic line of either kind puts off the other.
    if (m_lastAutoTime && now - *m_lastAutoTime <= kReplyRestMs)
        return;
    m_lastAutoTime = now;
    // Built like a typed private line, "/Moon busy" for instance, so that StripChannelMark finds
    // the partner in it.
    if (setting->m_AutoReply && !setting->m_ReplyWord.empty())
        SendMarkedLine("/" + std::string(sender) + " " + setting->m_ReplyWord);
}

/// Whatever the player is typing keeps its partner and its item link.
bool ChatWindow::SendMarkedLine(const std::string& line)
{
    // StripChannelMark overwrites m_privatePartner and SendChatReq drops m_itemLink. The link is
    // moved out beforehand, so it can neither be expanded into this line nor be lost.
    std::string partner = m_privatePartner;
    std::optional<ItemLink> link = std::exchange(m_itemLink, std::nullopt);
    const int channel = ChannelOfLine(line);
    // SendChatReq takes the mark off itself except in bubble mode, so it is taken off here just
    // for that mode; doing it twice would eat into the words.
    const bool sent = SendChatReq(m_bubbleMode ? StripChannelMark(line, channel) : line, channel);
    m_privatePartner = std::move(partner);
    m_itemLink = std::move(link);
    return sent;
}

// The key is what stands between the first character, one or two bytes long, and the '@':
// "1clip7@x" gives "clip7". It comes out of a chat line, so a key with ".." or one that
// IsPlainClipName turns down gives nothing.
std::optional<std::string> ChatWindow::VoiceKeyOf(std::string_view param)
{
    if (param.empty())
        return std::nullopt;
    const std::string_view rest = param.substr(GbkCharAt(param, 0).size());
    const std::string key(rest.substr(0, GbkFind(rest, '@')));
    if (key.find("..") != std::string::npos || !RecordThread::IsPlainClipName(key))
        return std::nullopt;
    return key;
}

void ChatWindow::AutoPlayVoiceChat(const CChatRecord& record)
{
    if (!GetAutoVoiceChat(record.channel) || record.kind == kLineOwn)
        return;
    const std::string_view text = record.text;
    if (!GUIStringParse::IsLinkControl(text, kVoiceCode))
        return;
    RichEditScripData link;
    GUIStringParse::ParseControlCode(text, link);
    if (!link.Has("STR"))
        return;
    RecordThread* voice = GameMain::GetRecord();
    if (voice->IsPlayRecording()) {
        // There is room for one waiting record, and a later one replaces it. PlayLastVoiceChat
        // takes it up.
        m_pendingVoiceRecord = record;
        return;
    }
    if (const auto key = VoiceKeyOf(link.Text("PARAM")))
        voice->PlayRecord(*key, kVoiceProgress);
}

// Plays a voice link that stands in a box by passing it on as a link control, and remembers the
// box. A link without a usable key changes nothing.
void ChatWindow::AutoPlayVoiceChat(RDWnd2DRichEditCL* box, const RichEditScripData* link)
{
    if (!box || !link || !VoiceKeyOf(link->Text("PARAM")))
        return;
    m_lastVoiceBox = WndHandle<RDWnd2DRichEditCL>(box);
    GUIPublicApi::GetInstance()->OnRichEditUILinkControl(link);
}

void ChatWindow::SetPendingVoiceBox(RDWnd2DRichEditCL* box)
{
    m_pendingVoiceBox = WndHandle<RDWnd2DRichEditCL>(box);
}

void ChatWindow::PlayLastVoiceChat()
{
    RDWnd2DRichEditCL* box = m_pendingVoiceBox.Get();
    if (!GetAutoVoiceChat(m_channel) || !box) {
        // The record is taken out before it is played, because AutoPlayVoiceChat may store it
        // again if a clip is still running.
        if (const std::optional<CChatRecord> waiting = std::exchange(m_pendingVoiceRecord, std::nullopt))
            AutoPlayVoiceChat(*waiting);
        return;
    }
    // Cleared first, so the box is played once. Its last item is taken for the voice link; missing
    // link data is caught by the overload called.
    m_pendingVoiceBox = nullptr;
    const auto& items = box->GetRenderItemList();
    if (!items.empty())
        AutoPlayVoiceChat(box, items.back()->GetScripData());
}
