// How the servers' chat messages become lines.
#include "Classes/DataMgr/CChatDataMgr.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/ChatBlockListMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/FamilyChatWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Classes/Windows/Social/SpeakerWindow.h"
#include "Classes/World/GameSence.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

// The two halves of one sentence; OnRecv_RunningFamilyWarNtf puts the number of wars between them.
constexpr int kTextBeforeWarCount = 417;
constexpr int kTextAfterWarCount = 418;

}  // namespace

// Builds and stores a line that another player said, and hands the record back so that the caller
// can pass it on to the family page or a speech bubble. For a channel outside 0 to 7 or a blocked
// sender nothing is stored and no record comes back.
std::optional<CChatRecord> CChatDataMgr::AddPlayerLine(int channel, std::string_view sender, std::string_view text)
{
    if (!IsChatChannel(channel) || ChatBlockListMgr::GetInstance()->IsPlayerInChatBlockList(sender))
        return std::nullopt;
    CChatRecord record(channel, kLineOther, sender, text);
    AddChatRecord(record, true);
    return record;
}

void CChatDataMgr::OnRecv_SpeakerMsgNtf(const Proto::SpeakerMsgNtf& message)
{
    CChatRecord record(kChannelSpeaker, kLineOther, message.senderName.View(), message.text.View());
    AddChatRecord(record, true);
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    // The record keeps at most 255 bytes of the text, while this window gets the message's text
    // whole. Of a sender such as "Anna:35:2" it gets only "Anna".
    if (SpeakerWindow* window = hud ? hud->GetSpeakerWindow() : nullptr)
        window->OnRecv_CSSysMsgNtf(SenderName(record.sender), message.text.View());
}

void CChatDataMgr::OnRecv_RelationChatNtf(const Proto::RelationChatNtf& message)
{
    // The channel is a number from the server, so AddPlayerLine has to check it first. Family and
    // near lines have a second place to go; for the other channels storing the record is all.
    const auto record = AddPlayerLine(message.channel, message.chat.senderName.View(), message.chat.text.View());
    if (record && record->channel == kChannelFamily)
        OnRecvFamilyMsg(*record);
    else if (record && record->channel == kChannelNear)
        OnRecvCurrentChannelMsg(*record);
}

// Differs from OnRecv_RelationChatNtf in one point: a near line gets no bubble here.
void CChatDataMgr::OnRecv_RelationChatAck(const Proto::RelationChatAck& message)
{
    const auto record = AddPlayerLine(message.channel, message.msg.senderName.View(), message.msg.text.View());
    if (record && record->channel == kChannelFamily)
        OnRecvFamilyMsg(*record);
}

void CChatDataMgr::OnRecv_PrivateChatNtf(const Proto::PrivateChatNtf& message)
{
    const std::string sender(SenderName(message.msg.senderName.View()));
    // Storing the line and answering it are separate decisions: a refused line is not stored, yet
    // its sender can still get the automatic reply below.
    if (!ChatWindow::RefusesPrivateLineOf(sender))
        AddPlayerLine(kChannelPrivate, message.msg.senderName.View(), message.msg.text.View());
    ChatWindow* window = ChatWindow::Find();
    if (window && !sender.empty() && !ChatBlockListMgr::GetInstance()->IsPlayerInChatBlockList(sender))
        window->AutoReplyProc(sender);
}

void CChatDataMgr::OnRecv_RunningFamilyWarNtf(const Proto::RunningFamilyWarNtf& message)
{
    AddFamilyNews(GbkText(kTextBeforeWarCount) + std::to_string(message.warCount) + GbkText(kTextAfterWarCount));
    for (const Proto::FAMILY_WAR_INFO& war : message.wars.View(message.warCount))
        AddFamilyNews(war.familyName.View());
}

void CChatDataMgr::AddFamilyNews(std::string_view text)
{
    // The empty sender is what marks news for OnRecvFamilyMsg, which then adds the text to the
    // family's messages as well.
    CChatRecord record(kChannelFamily, kLineNews, "", text);
    AddChatRecord(record, true);
    OnRecvFamilyMsg(record);
}

void CChatDataMgr::OnRecvCurrentChannelMsg(const CChatRecord& record)
{
    if (!CPlayer::SHOW_OTHERTLAKSTRING)
        return;
    // The speaker is looked up by the bare name; when the scene has no such player, there is no
    // head to put a bubble over.
    const auto speaker = GameSence::GetInstance()->GetPlayerByName(SenderName(record.sender));
    if (!speaker)
        return;
    // The bubble over a head knows faces, but no other code and no prohibited word.
    std::string words = record.text;
    Tools::RichEditLinkFilter(words, Tools::kCodeItemLink, Tools::kAllCodes);
    words = Tools::ItemLinksToNames(words);
    // Checked last, so that the names the item links have turned into are covered too.
    GameGUIDataBridge::GetInstance()->OnBadKeyWord(words);
    speaker->SetRoleTalkString(words);
}

void CChatDataMgr::OnRecvFamilyMsg(const CChatRecord& record)
{
    if (record.sender[0] == '\0')
        CFamilyDataMgr::GetInstance()->AddMessage(record.text);
    // The callers have already stored the record, so without an open page only this direct update
    // is skipped.
    if (const FamilyWnd* window = GetWnd<FamilyWnd>(); window && window->GetChatPage())
        window->GetChatPage()->AddFamilyChatContent(record);
}

void CChatDataMgr::SendGMCommand(const std::string& command, const std::string& arguments)
{
    auto request = MakeMessage<Proto::GMCommandReq>();
    request.command = command;
    request.args = arguments;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CChatDataMgr::SendSpeakerLine(std::string_view text)
{
    auto request = MakeMessage<Proto::SpeakerMsgReq>();
    request.text = text;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CChatDataMgr::SendChannelLine(int channel, std::string_view text)
{
    auto request = MakeMessage<Proto::RelationChatReq>();
    request.channel = static_cast<uint8_t>(channel);
    request.text = text;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CChatDataMgr::SendPrivateLine(Proto::ChatLineChannel kind, std::string_view partner, std::string_view text)
{
    // The request has the same type as the incoming line, so in this direction senderName carries
    // the person spoken to.
    auto request = MakeMessage<Proto::PrivateChatNtf>();
    request.channel = kind;
    request.msg.senderName = partner;
    request.msg.text = text;
    CNetMgr::GetInstance()->SendPkg(request);
}
