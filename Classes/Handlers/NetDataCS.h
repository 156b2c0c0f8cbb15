// Applies the social server's messages to the stores, the windows and the scripts.
// Each topic has a source of its own, NetDataCS_<Topic>.cpp. A message without an override is dropped.
#pragma once

#include "Network/Protocol/Modules/CClientCS.h"

// The handlers keep no state of their own: the class has no fields, and what a message changes
// lives in singleton stores and windows. Messages arrive by non-const reference, which the chat
// handlers use to shorten the text in place before they pass it on.
class NetDataCS final : public CClientCS {
public:
    // Chat
    void OnRecv_PrivateChatNtf(Proto::PrivateChatNtf& message) override;
    void OnRecv_RelationChatAck(Proto::RelationChatAck& message) override;
    // Shortens the line and hands it to SysMsgHandler, which decides where it is shown.
    void OnRecv_CSSysMsgNtf(Proto::CSSysMsgNtf& message) override;
    void OnRecv_SpeakerMsgNtf(Proto::SpeakerMsgNtf& message) override;

    // Teams
    void OnRecv_TeamInviteNtf(Proto::TeamInviteNtf& message) override;
    void OnRecv_TeamLeaveNtf(Proto::TeamLeaveNtf& message) override;
    void OnRecv_TeamLeaderNtf(Proto::TeamLeaderNtf& message) override;
    void OnRecv_TeamNtf(Proto::TeamNtf& message) override;
    void OnRecv_TeamJoinNtf(Proto::TeamJoinNtf& message) override;

    // Friends
    void OnRecv_FriendAddReqVerify(Proto::FriendAddReqVerify& message) override;
    void OnRecv_FriendAddReqAck(Proto::FriendAddReqAck& message) override;
    // Goes to MOBAFriendManager while MOBA mode is on and to the friends store otherwise, as does
    // the change message below.
    void OnRecv_FriendList(Proto::FriendList& message) override;
    void OnRecv_FriendListChg(Proto::FriendListChg& message) override;
    // Not split by mode: the detail goes to the friends store in either case.
    void OnRecv_FriendDetailAck(Proto::FriendDetailAck& message) override;

    // Families
    void OnRecv_FamilyInviteVerify(Proto::FamilyInviteVerify& message) override;
    // The notice is converted to UTF-8 before the store gets it, while the family messages below
    // are passed on as they arrived.
    void OnRecv_FamilyNoticeAck(Proto::FamilyNoticeAck& message) override;
    void OnRecv_FamilyMsgAck(Proto::FamilyMsgAck& message) override;
    void OnRecv_FamilyTitlesAck(Proto::FamilyTitlesAck& message) override;
    void OnRecv_FamilyMembersAck(Proto::FamilyMembersAck& message) override;
    void OnRecv_FamilyEnemyAck(Proto::FamilyEnemyAck& message) override;
    void OnRecv_FamilyAllyAck(Proto::FamilyAllyAck& message) override;
    void OnRecv_FamilyJoinListAck(Proto::FamilyJoinListAck& message) override;
    void OnRecv_FamilyLeaveNtf(Proto::FamilyLeaveNtf& message) override;
    void OnRecv_FamilyAddAllyVerify(Proto::FamilyAddAllyVerify& message) override;
    // Empty on purpose of the override: the answer changes nothing in the client, and the base
    // class version does not run.
    void OnRecv_FamilyAddAllyAck(Proto::FamilyAddAllyAck&) override {}
    void OnRecv_FamilyNameInputReq(Proto::FamilyNameInputReq& message) override;
    void OnRecv_FamilyListNtfAck(Proto::FamilyListNtfAck& message) override;
    void OnRecv_FamilyInfoNtf(Proto::FamilyInfoNtf& message) override;
    void OnRecv_FamilyBaseInfoAck(Proto::FamilyBaseInfoAck& message) override;
    void OnRecv_CancelFamilyJoinAck(Proto::CancelFamilyJoinAck& message) override;

    // Mail and rankings
    void OnRecv_NewMailNtf(Proto::NewMailNtf& message) override;
    void OnRecv_MaillistAck(Proto::MaillistAck& message) override;
    void OnRecv_MailOpenAck(Proto::MailOpenAck& message) override;
    // Like MailOpenAck, with one more value for the scripts at place 7.
    void OnRecv_MailOpenAck2(Proto::MailOpenAck2& message) override;
    // Only a successful result changes the mail store; any other just shows its error text.
    void OnRecv_MailAttachmentGetAck(Proto::MailAttachmentGetAck& message) override;
    // The answer to a deletion is accepted without effect on the mail store.
    void OnRecv_MailDeleteAck(Proto::MailDeleteAck&) override {}
    void OnRecv_ToplistAck(Proto::ToplistAck& message) override;
};

/// Shows a system line of either server where its kind belongs.
void SysMsgHandler(const Proto::CSSysMsgNtf& message);
