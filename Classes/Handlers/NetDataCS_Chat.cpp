// The social server's chat lines and system lines.
#include "Classes/Handlers/NetDataCS.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Messages/ChatMessages.h"

namespace {

void CutLine(Proto::Text<256>& text)
{
    // The view points into the buffer that is being written, so the shortened text is copied into
    // a string of its own before it is assigned back.
    text = std::string(Tools::CutMarkup(text.View(), CChatRecord::kMaxReceivedBytes));
}

}  // namespace

void SysMsgHandler(const Proto::CSSysMsgNtf& message)
{
    // Without the main window the line is dropped, not kept for later.
    if (!GUIFormManager::GetInstance()->Find("GameMainInterface"))
        return;
    // Any other value of param1 shows nothing.
    if (message.param1 == Proto::kSystemLineToMessageWindow) {
        Tools::ShowTypeMessage(Tools::kMessageSystemWindow, message.text.Str());
    } else if (message.param1 == Proto::kSystemLineToChat) {
        const GameBasicSetting* setting = GameSettingParse::GetInstance()->GetGameBasicSetting();
        // Missing settings count as switched on, so lines are hidden only when the player's
        // setting says so.
        if (!setting || setting->IsOn(GameBasicSetting::kSystemChatLines))
            Tools::AddTempSystemInfo(StringHelper::convertGBKToUTF8(message.text.View(), true));
    }
}

void NetDataCS::OnRecv_PrivateChatNtf(Proto::PrivateChatNtf& message)
{
    CutLine(message.msg.text);
    if (message.channel == Proto::kChatFriend) {
        std::vector<std::string> parts;
        // The part before the first colon names the friend to the store: "12:Tom" gives "12". If
        // nothing is left after the split, the line is dropped.
        StringHelper::SplitStringBy(message.msg.senderName.View(), parts, ':');
        if (!parts.empty())
            CFriendDataMgr::GetInstance()->OnRecvFriendChatMsg(parts.front(), message.msg.text.Str());
    } else if (message.channel == Proto::kChatPrivate)
        CChatDataMgr::GetInstance()->OnRecv_PrivateChatNtf(message);
}

void NetDataCS::OnRecv_RelationChatAck(Proto::RelationChatAck& message)
{
    CutLine(message.msg.text);
    CChatDataMgr::GetInstance()->OnRecv_RelationChatAck(message);
}

void NetDataCS::OnRecv_CSSysMsgNtf(Proto::CSSysMsgNtf& message)
{
    // Must happen here, because SysMsgHandler takes the message as const and cannot shorten it.
    CutLine(message.text);
    SysMsgHandler(message);
}

void NetDataCS::OnRecv_SpeakerMsgNtf(Proto::SpeakerMsgNtf& message)
{
    CutLine(message.text);
    CChatDataMgr::GetInstance()->OnRecv_SpeakerMsgNtf(message);
}
