// The chat lines that come from the game server.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"

void NetDataGS::OnRecv_RelationChatNtf(Proto::RelationChatNtf& message)
{
    message.chat.text = std::string(Tools::CutMarkup(message.chat.text.View(), CChatRecord::kMaxReceivedBytes));
    CChatDataMgr::GetInstance()->OnRecv_RelationChatNtf(message);
}

void NetDataGS::OnRecv_RunningFamilyWarNtf(Proto::RunningFamilyWarNtf& message)
{
    // TODO(CFamilyDataMgr): OnRecv_FamilyWarNtf(message).
    if (message.warCount != 0)
        CChatDataMgr::GetInstance()->OnRecv_RunningFamilyWarNtf(message);
}
