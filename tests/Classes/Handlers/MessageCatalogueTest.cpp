// Every message that the module catalogues mark as handled has its override in the dispatcher,
// so that none is silently dropped; the messages whose handler shows nothing may be dropped as they are.
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Handlers/NetDataGL.h"
#include "Classes/Handlers/NetDataGS.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <type_traits>

namespace {

// One row of the table: a message and the verdict on its handler. The verdict comes from types
// alone, so no dispatcher is created, no handler is called and the test needs neither a connection
// nor a client.
struct Handler {
    // Views the string literal that HANDLER makes, which lives as long as the program, so a row
    // owns no text. It is also the key looked up in kDroppedAsShowingNothing, whose entries must
    // therefore be spelled exactly like the message type.
    std::string_view name;
    // False means that the handler is inherited, not that it is absent: a dispatcher without any
    // such member would not compile in the table.
    bool overridden;
};

/// Overridden when the operation is the dispatcher's own, and not only the codec's empty one that it inherits.
template <class Dispatcher, class Record, class Declarer>
constexpr Handler Check(std::string_view name, void (Declarer::*)(Record&))
{
    // A pointer to a member carries the class that declares the member, even when it is named
    // through a derived class. If NetDataGS declares OnRecv_MoveNtf itself, the pointer is of type
    // void (NetDataGS::*)(MoveNtf&), Declarer is deduced as NetDataGS and the result is true. If
    // it merely inherits the operation, Declarer is the base class and the result is false. A
    // handler inherited from a class in between would count as missing too, since only the
    // dispatcher itself is compared.
    return {name, std::is_same_v<Declarer, Dispatcher>};
}

// The one name serves as the record type, the text of the row and the ending of the member's name.
// HANDLER(NetDataCS, TeamNtf) becomes Check<NetDataCS, Proto::TeamNtf>("TeamNtf",
// &NetDataCS::OnRecv_TeamNtf). A misspelled message, or a handler that does not return void and
// take a plain reference to its record, thus stops the build instead of failing the test. The
// member must also be accessible from here. A newly handled message needs its row added by hand,
// because the test knows only what the table lists.
#define HANDLER(Dispatcher, Name) Check<Dispatcher, Proto::Name>(#Name, &Dispatcher::OnRecv_##Name)

// The messages that the catalogues mark handled: received, or sent and received.
const Handler kHandled[] = {
    HANDLER(NetDataDB, LoginAck),
    HANDLER(NetDataDB, CreateRoleAck),
    HANDLER(NetDataDB, DeleteRoleAck),
    HANDLER(NetDataDB, RecoverRoleAck),
    HANDLER(NetDataDB, GetRoleListAck),
    HANDLER(NetDataDB, KickUserNtf),
    HANDLER(NetDataDB, RandKeyNtf),
    HANDLER(NetDataDB, ReLoginAck),
    HANDLER(NetDataDB, HeartBeatReq),
    HANDLER(NetDataCS, PrivateChatNtf),
    HANDLER(NetDataCS, RelationChatAck),
    HANDLER(NetDataCS, CSSysMsgNtf),
    HANDLER(NetDataCS, TeamInviteNtf),
    HANDLER(NetDataCS, TeamLeaveNtf),
    HANDLER(NetDataCS, TeamLeaderNtf),
    HANDLER(NetDataCS, TeamNtf),
    HANDLER(NetDataCS, FriendAddReqVerify),
    HANDLER(NetDataCS, FriendAddReqAck),
    HANDLER(NetDataCS, FriendList),
    HANDLER(NetDataCS, FriendListChg),
    HANDLER(NetDataCS, FriendDetailAck),
    HANDLER(NetDataCS, FamilyInviteVerify),
    HANDLER(NetDataCS, FamilyNoticeAck),
    HANDLER(NetDataCS, FamilyMsgAck),
    HANDLER(NetDataCS, FamilyTitlesAck),
    HANDLER(NetDataCS, FamilyMembersAck),
    HANDLER(NetDataCS, FamilyEnemyAck),
    HANDLER(NetDataCS, FamilyAllyAck),
    HANDLER(NetDataCS, FamilyJoinListAck),
    HANDLER(NetDataCS, FamilyLeaveNtf),
    HANDLER(NetDataCS, FamilyAddAllyVerify),
    HANDLER(NetDataCS, FamilyNameInputReq),
    HANDLER(NetDataCS, FamilyListNtfAck),
    HANDLER(NetDataCS, FamilyInfoNtf),
    HANDLER(NetDataCS, FamilyBaseInfoAck),
    HANDLER(NetDataCS, ToplistAck),
    HANDLER(NetDataCS, MaillistAck),
    HANDLER(NetDataCS, MailOpenAck),
    HANDLER(NetDataCS, MailAttachmentGetAck),
    HANDLER(NetDataCS, SpeakerMsgNtf),
    HANDLER(NetDataCS, NewMailNtf),
    HANDLER(NetDataCS, TeamJoinNtf),
    HANDLER(NetDataCS, CancelFamilyJoinAck),
    HANDLER(NetDataCS, MailOpenAck2),
    HANDLER(NetDataGS, EnterGSAck),
    HANDLER(NetDataGS, ExitGSAck),
    HANDLER(NetDataGS, KickRoleNtf),
    HANDLER(NetDataGS, EnterMapNtf),
    HANDLER(NetDataGS, PlayerAppearNtf),
    HANDLER(NetDataGS, MonsterAppearNtf),
    HANDLER(NetDataGS, ItemAppearNtf),
    HANDLER(NetDataGS, NPCAppearNtf),
    HANDLER(NetDataGS, ObjDisappearNtf),
    HANDLER(NetDataGS, MoveNtf),
    HANDLER(NetDataGS, MoveAck),
    HANDLER(NetDataGS, TurnNtf),
    HANDLER(NetDataGS, ObjDieNtf),
    HANDLER(NetDataGS, RoleAppNtf),
    HANDLER(NetDataGS, RoleAttrNtf),
    HANDLER(NetDataGS, RoleAttrExtNtf),
    HANDLER(NetDataGS, TeamMemberNtf),
    HANDLER(NetDataGS, ShowFormNtf),
    HANDLER(NetDataGS, ItemAddAck),
    HANDLER(NetDataGS, ItemDestroyAck),
    HANDLER(NetDataGS, ItemSplit),
    HANDLER(NetDataGS, ItemAttrNtf),
    HANDLER(NetDataGS, ItemUpdateNtf),
    HANDLER(NetDataGS, ItemBind),
    HANDLER(NetDataGS, ItemTipNtf),
    HANDLER(NetDataGS, ItemRepairQueryNtf),
    HANDLER(NetDataGS, SkillAddAck),
    HANDLER(NetDataGS, SkillDestroyAck),
    HANDLER(NetDataGS, SkillSwitchAck),
    HANDLER(NetDataGS, SkillProficiencyNtf),
    HANDLER(NetDataGS, BuffAddAck),
    HANDLER(NetDataGS, BuffDestroyAck),
    HANDLER(NetDataGS, BuffUpdateNtf),
    HANDLER(NetDataGS, SpellGrid),
    HANDLER(NetDataGS, SpellAck),
    HANDLER(NetDataGS, SpellNtf),
    HANDLER(NetDataGS, AttrShowNtf),
    HANDLER(NetDataGS, MissNtf),
    HANDLER(NetDataGS, SpellDelayLostNtf),
    HANDLER(NetDataGS, SpellDelayHitNtf),
    HANDLER(NetDataGS, TradeNpcValueAck),
    HANDLER(NetDataGS, TradeNpcShopNtf),
    HANDLER(NetDataGS, TradeP2PRequestNtf),
    HANDLER(NetDataGS, TradeP2POpenNtf),
    HANDLER(NetDataGS, TradeP2PArrangeNtf),
    HANDLER(NetDataGS, TradeP2PGoldNtf),
    HANDLER(NetDataGS, TradeP2PLockNtf),
    HANDLER(NetDataGS, TradeP2PConfirmeNtf),
    HANDLER(NetDataGS, TradeP2PCloseNtf),
    HANDLER(NetDataGS, TradeStallReadyNtf),
    HANDLER(NetDataGS, TradeStallNtf),
    HANDLER(NetDataGS, TradeStallQueryNtf),
    HANDLER(NetDataGS, TradeStallBuyNtf),
    HANDLER(NetDataGS, TradeStallCloseNtf),
    HANDLER(NetDataGS, LevelUpNtf),
    HANDLER(NetDataGS, PlayerQueryNtf),
    HANDLER(NetDataGS, TitleRemove),
    HANDLER(NetDataGS, TitleAddAck),
    HANDLER(NetDataGS, TitleRemoveAck),
    HANDLER(NetDataGS, SysMsgNtf),
    HANDLER(NetDataGS, RelationChatNtf),
    HANDLER(NetDataGS, NpcTalkAck),
    HANDLER(NetDataGS, QuickBarSetNtf),
    HANDLER(NetDataGS, ShortcutNtf),
    HANDLER(NetDataGS, BeServantNtf),
    HANDLER(NetDataGS, RoleAttrExtRefNtf),
    HANDLER(NetDataGS, RunningFamilyWarNtf),
    HANDLER(NetDataGS, CastleNtf),
    HANDLER(NetDataGS, PlayerFamilyChangeNtf),
    HANDLER(NetDataGS, NotifyMapEffect),
    HANDLER(NetDataGS, RoleTalkNtf),
    HANDLER(NetDataGS, ProgressStartNtf),
    HANDLER(NetDataGS, ProgressCancelNtf),
    HANDLER(NetDataGS, TradeMallListAck),
    HANDLER(NetDataGS, TradeMallChartsAck),
    HANDLER(NetDataGS, NpcTalkAckEx),
    HANDLER(NetDataGS, QuestAddNtf),
    HANDLER(NetDataGS, QuestAccomplish),
    HANDLER(NetDataGS, QuestUpdateNtf),
    HANDLER(NetDataGS, QuestReadyNtf),
    HANDLER(NetDataGS, QuestCompleteNtf),
    HANDLER(NetDataGS, QuestDropNtf),
    HANDLER(NetDataGS, QuestQueryCanAcceptNtf),
    HANDLER(NetDataGS, DelegateSellListAck),
    HANDLER(NetDataGS, DelegateBuyListAck),
    HANDLER(NetDataGS, DelegateMineAck),
    HANDLER(NetDataGS, CampaignListAck),
    HANDLER(NetDataGS, CampaignDetailAck),
    HANDLER(NetDataGS, InputDlgReq),
    HANDLER(NetDataGS, MsgDlgReq),
    HANDLER(NetDataGS, WebDlgNtf),
    HANDLER(NetDataGS, GlobalNtf),
    HANDLER(NetDataGS, SpeakerMsgAck),
    HANDLER(NetDataGS, FamilyAllyTableNtf),
    HANDLER(NetDataGS, PlayerCustomAck),
    HANDLER(NetDataGS, ItemCustomNtf),
    HANDLER(NetDataGS, TaobaoNpcShopAck),
    HANDLER(NetDataGS, RunClientScriptNtf),
    HANDLER(NetDataGS, ObjCustomNtf),
    HANDLER(NetDataGS, CampaignRunNtf),
    HANDLER(NetDataGS, RideNtf),
    HANDLER(NetDataGS, VipItemListAck),
    HANDLER(NetDataGS, VipLevelBuyAck),
    HANDLER(NetDataGS, VipItemBuyAck),
    HANDLER(NetDataGS, VipItemApplyAck),
    HANDLER(NetDataGS, VipExpireNtf),
    HANDLER(NetDataGS, VipLevelListAck),
    HANDLER(NetDataGS, TradeNpcShopNumNtf),
    HANDLER(NetDataGS, SubmitFormAck),
    HANDLER(NetDataGS, GloryFinishNtf),
    HANDLER(NetDataGS, GloryStateAck),
    HANDLER(NetDataGS, QuestNpcStateNtf),
    HANDLER(NetDataGS, ClientKeepAliveRet),
    HANDLER(NetDataGS, DummyPackage),
    HANDLER(NetDataGS, DummyControlNtf),
    HANDLER(NetDataGS, DummyStateSwitchAck),
    HANDLER(NetDataGS, HeroCreateNtf),
    HANDLER(NetDataGS, HeroDestroyNtf),
    HANDLER(NetDataGS, AutoRunBeginNtf),
    HANDLER(NetDataGS, AutoRunEndNtf),
    HANDLER(NetDataGS, HeroSkillSwitchAck),
    HANDLER(NetDataGS, JointHitNtf),
    HANDLER(NetDataGS, ShieldActiveNtf),
    HANDLER(NetDataGS, ShieldRemoveNtf),
    HANDLER(NetDataGS, GSVersion),
    HANDLER(NetDataGS, MonsterAppearNtf2),
    HANDLER(NetDataGS, ItemAppearNtf2),
    HANDLER(NetDataGS, GSVersionEx),
    HANDLER(NetDataGS, NetDelayReq),
    HANDLER(NetDataGS, NpcTalkAck3),
    HANDLER(NetDataGS, AttrShowNtfEx),
    HANDLER(NetDataGS, FashionNtf),
    HANDLER(NetDataGS, ErrorNtf),
    HANDLER(NetDataGS, NpcTalkAckEx3),
    HANDLER(NetDataGS, SubmitFormAck2),
    HANDLER(NetDataGS, MonsterAppearNtf3),
    HANDLER(NetDataGS, MonsterAppearNtf4),
    HANDLER(NetDataGS, GetAroundTeamAck),
    HANDLER(NetDataGS, MigrateRoleDataNtf),
    HANDLER(NetDataGS, PlayerAppearNtf2),
    HANDLER(NetDataGS, RoleAppNtf2),
    HANDLER(NetDataGS, ItemBatchDestroyNtf),
    HANDLER(NetDataGS, ItemAppearNtf3),
    HANDLER(NetDataGS, ItemAppearNtf4),
    HANDLER(NetDataGS, DelegateMineAck2),
    HANDLER(NetDataGS, DelegateBuyListAck2),
    HANDLER(NetDataGS, PlayerAppearNtf3),
    HANDLER(NetDataGS, MonsterAppearNtf5),
    HANDLER(NetDataGS, MonsterAppearNtf6),
    HANDLER(NetDataGS, CaptchaReq),
    HANDLER(NetDataGS, AgentKeyAck),
    HANDLER(NetDataGS, AttrShowNtf2),
    HANDLER(NetDataGS, AttrShowNtfEx2),
    HANDLER(NetDataGS, CreateMobaRoomAck),
    HANDLER(NetDataGS, EnterMobaRoomAck),
    HANDLER(NetDataGS, ExitMobaRoomAck),
    HANDLER(NetDataGS, MobaRoomListAck),
    HANDLER(NetDataGS, MobaRoomMemberListNtf),
    HANDLER(NetDataGS, MobaRoomKickAck),
    HANDLER(NetDataGS, MobaRoomKickedNtf),
    HANDLER(NetDataGS, MobaRoomCampReadyAck),
    HANDLER(NetDataGS, MobaRoomCampReadyNtf),
    HANDLER(NetDataGS, MobaRoomGameStartNtf),
    HANDLER(NetDataGS, MobaRoomSetViceHostAck),
    HANDLER(NetDataGS, MobaRoomToggleCampAck),
    HANDLER(NetDataGS, MobaRoomDestroyNtf),
    HANDLER(NetDataGS, MobaRoomMemberReadyAck),
    HANDLER(NetDataGS, MobaRoomMemberReadyNtf),
    HANDLER(NetDataGS, MobaRoomUpdateNameAndPasswordAck),
    HANDLER(NetDataGS, MobaRoomNameUpdateNtf),
    HANDLER(NetDataGS, MobaRoomChangeCampAndPosAck),
    HANDLER(NetDataGL, ErrorAck),
    HANDLER(NetDataGL, TipsMsgNtf),
    HANDLER(NetDataGL, TopMsgNtf),
    HANDLER(NetDataGL, BoardMsgNtf),
    HANDLER(NetDataGL, CenterMsgNtf),
    HANDLER(NetDataGL, BottomMsgNtf),
    HANDLER(NetDataGL, PopDlgMsgNtf),
};

#undef HANDLER

/// Received, but their handler changes nothing that the player or the scripts could see: dropped is the same.
const std::set<std::string_view> kDroppedAsShowingNothing = {
    "CenterMsgNtf",     // the notice is dropped
    "DummyControlNtf",  // reads the hero's id only
    "TipsMsgNtf",       // terminates its text and shows nothing
    "WebDlgNtf",        // copies its texts only
};

}  // namespace

// Checks the table in both directions: an ordinary row must have its own handler, and a row on the
// list of dropped messages must not have one. The second half keeps that list honest, since an
// entry left there after its handler is written would hide the later loss of that handler.
TEST(MessageCatalogue, EveryHandledMessageHasItsHandler)
{
    // Counts the handlers found, for the test report only. No expectation depends on it, so adding
    // rows to the table requires no number to be changed here.
    int present = 0;
    for (const Handler& message : kHandled) {
        // The expectations below compare plain booleans, which say nothing about the message
        // concerned. The trace adds its name to each failure, and as these are EXPECTs and not
        // ASSERTs, one run names every row that is wrong.
        SCOPED_TRACE(message.name);
        // The lookup goes from the table to the list. An entry of the list that matches no row is
        // never reached and excuses nothing, so a renamed message has to be renamed in both
        // places.
        if (kDroppedAsShowingNothing.contains(message.name)) {
            // CenterMsgNtf, for example, passes as long as NetDataGL only inherits
            // OnRecv_CenterMsgNtf. Once the class declares that operation itself, this fails and
            // the message asks for the entry to be removed; the row then falls under the stricter
            // check below.
            EXPECT_FALSE(message.overridden) << "handled after all: take it off the list of those dropped";
            // Leaves the row here, as it would otherwise fail the next expectation for the very
            // reason that it is excused. It is not counted either.
            continue;
        }
        EXPECT_TRUE(message.overridden) << "no handler";
        // Adds by the flag and not unconditionally, because a failed EXPECT_TRUE lets the loop go
        // on. The count is thus right in a failing run as well.
        present += message.overridden ? 1 : 0;
    }
    // GoogleTest writes this value into its XML or JSON report as a property of the test. When all
    // rows pass, it is the number of rows less the four that may be dropped.
    RecordProperty("handled", present);
}
