// The chat lines that come from the game server.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"

// Passes server texts on to the chat side: a system message is repacked as a CSSysMsgNtf for
// SysMsgHandler, a refused speaker message is shown on screen, and the rest goes to the data
// managers.
void NetDataGS::OnRecv_SysMsgNtf(Proto::SysMsgNtf& message)
{
    auto line = MakeMessage<Proto::CSSysMsgNtf>();
    // The fields shift by one: msgType fills param1, and the message's own param1 fills param2.
    line.param1 = message.msgType;
    line.param2 = message.param1;
    line.text = Tools::CutMarkup(message.text.View(), CChatRecord::kMaxReceivedBytes);
    SysMsgHandler(line);
}

void NetDataGS::OnRecv_SpeakerMsgAck(Proto::SpeakerMsgAck& message)
{
    constexpr uint8_t kRefused = 1;
    if (message.result == kRefused && ChatWindow::Find())
        Tools::ShowMessage(message.errorCode);
}

void NetDataGS::OnRecv_RelationChatNtf(Proto::RelationChatNtf& message)
{
    // The cut text becomes a separate string first, so the assignment does not read from the field
    // that it overwrites.
    message.chat.text = std::string(Tools::CutMarkup(message.chat.text.View(), CChatRecord::kMaxReceivedBytes));
    CChatDataMgr::GetInstance()->OnRecv_RelationChatNtf(message);
}

void NetDataGS::OnRecv_RunningFamilyWarNtf(Proto::RunningFamilyWarNtf& message)
{
    // The family data hears of a count of 0 too, the chat data does not.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyWarNtf(message);
    if (message.warCount != 0)
        CChatDataMgr::GetInstance()->OnRecv_RunningFamilyWarNtf(message);
}
