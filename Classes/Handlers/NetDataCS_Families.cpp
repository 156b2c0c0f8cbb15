// The social server's family messages, which the family store applies.
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Platform/Engine/Log.h"

namespace {

/// A text blob: no more than arrived, and no further than its first zero byte.
template <class Blob>
std::string BlobText(const Blob& blob, int32_t length)
{
    // Five arrived bytes "ab\0cd" give "ab". Without a zero byte, find returns npos and substr
    // keeps all that arrived. The copy does not depend on the message buffer afterwards.
    const std::string_view bytes = blob.Chars(length);
    return std::string(bytes.substr(0, bytes.find('\0')));
}

}  // namespace

void NetDataCS::OnRecv_FamilyInviteVerify(Proto::FamilyInviteVerify& message)
{
    // Only the id and the name of the inviting family go on to the store.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyInviteNtf(message.familyGuid, message.familyName.Str());
}

void NetDataCS::OnRecv_FamilyNoticeAck(Proto::FamilyNoticeAck& message)
{
    // The conversion comes after the cut, so bytes behind the first zero are never converted.
    const std::string notice = StringHelper::convertGBKToUTF8(BlobText(message.notice, message.noticeLength), true);
    LogInfo("ack = %s", notice.c_str());
    CFamilyDataMgr::GetInstance()->UpdateNotice(notice);
}

void NetDataCS::OnRecv_FamilyMsgAck(Proto::FamilyMsgAck& message)
{
    // Handed over without conversion, unlike the notice, so the store receives the bytes in the
    // encoding they arrived in.
    CFamilyDataMgr::GetInstance()->InitMessage(BlobText(message.messages, message.messageLength));
}

void NetDataCS::OnRecv_FamilyTitlesAck(Proto::FamilyTitlesAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyTitlesAck(message);
}

void NetDataCS::OnRecv_FamilyMembersAck(Proto::FamilyMembersAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyMemberAck(message);
}

void NetDataCS::OnRecv_FamilyEnemyAck(Proto::FamilyEnemyAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyEnemyAck(message);
}

void NetDataCS::OnRecv_FamilyAllyAck(Proto::FamilyAllyAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyAllyAck(message);
}

void NetDataCS::OnRecv_FamilyJoinListAck(Proto::FamilyJoinListAck& message)
{
    // The store's name for the join list is the applier list; search for that name to follow this
    // message.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyApplierAck(message);
}

void NetDataCS::OnRecv_FamilyLeaveNtf(Proto::FamilyLeaveNtf& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyLeaveNtf(message);
}

void NetDataCS::OnRecv_FamilyAddAllyVerify(Proto::FamilyAddAllyVerify& message)
{
    // The store gets the asking family's name alone.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyAddAllyVerify(message.familyName.Str());
}

void NetDataCS::OnRecv_FamilyNameInputReq(Proto::FamilyNameInputReq&)
{
    // The message content is not read; its arrival is the signal that makes the store begin the
    // creation of a family.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyCreateNtf();
}

void NetDataCS::OnRecv_FamilyListNtfAck(Proto::FamilyListNtfAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyListNtfAck(message);
}

void NetDataCS::OnRecv_FamilyInfoNtf(Proto::FamilyInfoNtf& message)
{
    // Only param1 is passed on, so a change to the other fields of this message would not reach
    // the store.
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyInfoChgNtf(message.param1);
}

void NetDataCS::OnRecv_FamilyBaseInfoAck(Proto::FamilyBaseInfoAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyBaseInfoAck(message);
}

void NetDataCS::OnRecv_CancelFamilyJoinAck(Proto::CancelFamilyJoinAck& message)
{
    CFamilyDataMgr::GetInstance()->OnRecv_CancelFamilyJoinAck(message);
}
