// Applies the game server's messages to the world, the stores, the windows and the scripts.
// Each topic has a source of its own, NetDataGS_<Topic>.cpp. A message without an override is dropped.
#pragma once

#include "Network/Protocol/Modules/CClientGS.h"

#include <string>

// The methods below use these types by reference only, so a declaration is enough here. A source
// that touches their members has to include the full definitions.
class RoleCL;
struct SRoleProp;
namespace Proto {
// It must be declared inside Proto. Declared outside, it would be a different type, and
// ParseCustomData would not accept the server's record.
struct CUSTOM_INFO;
}

/// A record lasts only for the call. CNetMgr::IsHeroPackage tells whether it is about the hero's view.
class NetDataGS final : public CClientGS {
public:
    // The hero's wrapper
    void OnRecv_DummyPackage(Proto::DummyPackage& message) override;

    // Entering, leaving and maps
    void OnRecv_EnterGSAck(Proto::EnterGSAck& message) override;
    // The override keyword makes the compiler refuse a handler whose signature no longer fits
    // CClientGS. Removing a handler altogether draws no such error: its message is then silently
    // dropped.
    void OnRecv_ExitGSAck(Proto::ExitGSAck& message) override;
    // The login server has a kick of its own, OnRecv_KickUserNtf in NetDataDB. A change to one
    // does not reach the other.
    void OnRecv_KickRoleNtf(Proto::KickRoleNtf& message) override;
    void OnRecv_MigrateRoleDataNtf(Proto::MigrateRoleDataNtf& message) override;
    void OnRecv_EnterMapNtf(Proto::EnterMapNtf& message) override;
    void OnRecv_GSVersion(Proto::GSVersion& message) override;
    void OnRecv_GSVersionEx(Proto::GSVersionEx& message) override;
    void OnRecv_ClientKeepAliveRet(Proto::ClientKeepAliveRet& message) override;
    void OnRecv_NetDelayReq(Proto::NetDelayReq& message) override;
    // Not to be confused with the ErrorAck in NetDataGL, which chooses its prompt by error code.
    // The two records arrive through different classes.
    void OnRecv_ErrorNtf(Proto::ErrorNtf& message) override;
    void OnRecv_AgentKeyAck(Proto::AgentKeyAck& message) override;

    // Appearing and vanishing
    void OnRecv_PlayerAppearNtf(Proto::PlayerAppearNtf& message) override;
    // The numbered variants are separate record types with a handler each. A step that every
    // appearing player needs has to be reached from all three.
    void OnRecv_PlayerAppearNtf2(Proto::PlayerAppearNtf2& message) override;
    void OnRecv_PlayerAppearNtf3(Proto::PlayerAppearNtf3& message) override;
    void OnRecv_MonsterAppearNtf(Proto::MonsterAppearNtf& message) override;
    // OnMonsterAppear takes a bare template id and a position rather than a record, so any of the
    // six monster handlers can call it whatever the layout of its message.
    void OnRecv_MonsterAppearNtf2(Proto::MonsterAppearNtf2& message) override;
    void OnRecv_MonsterAppearNtf3(Proto::MonsterAppearNtf3& message) override;
    void OnRecv_MonsterAppearNtf4(Proto::MonsterAppearNtf4& message) override;
    void OnRecv_MonsterAppearNtf5(Proto::MonsterAppearNtf5& message) override;
    void OnRecv_MonsterAppearNtf6(Proto::MonsterAppearNtf6& message) override;
    void OnRecv_NPCAppearNtf(Proto::NPCAppearNtf& message) override;
    void OnRecv_ItemAppearNtf(Proto::ItemAppearNtf& message) override;
    void OnRecv_ItemAppearNtf2(Proto::ItemAppearNtf2& message) override;
    void OnRecv_ItemAppearNtf3(Proto::ItemAppearNtf3& message) override;
    void OnRecv_ItemAppearNtf4(Proto::ItemAppearNtf4& message) override;
    void OnRecv_ObjDisappearNtf(Proto::ObjDisappearNtf& message) override;
    // ParseCustomData gets the GUID beside the values, so the caller decides whose they are. Being
    // static, it can be called without a handler object.
    void OnRecv_ObjCustomNtf(Proto::ObjCustomNtf& message) override;
    void OnRecv_PlayerCustomAck(Proto::PlayerCustomAck& message) override;
    /// Announces the monster when its template asks for that.
    static void OnMonsterAppear(int templateId, int x, int y);
    /// Adds the server's named values to those of a player or an item.
    static void ParseCustomData(const Proto::CUSTOM_INFO& data, uint64_t guid);

    // Looks
    void OnRecv_RoleAppNtf(Proto::RoleAppNtf& message) override;
    // ConvertPropertyByDB rewrites the property in place, so it should run once on values fresh
    // from a record. A second pass would take avatar parts for item ids.
    void OnRecv_RoleAppNtf2(Proto::RoleAppNtf2& message) override;
    void OnRecv_FashionNtf(Proto::FashionNtf& message) override;
    void OnRecv_RideNtf(Proto::RideNtf& message) override;
    /// Turns the item ids of a record's look into avatar parts.
    static void ConvertPropertyByDB(SRoleProp& prop);

    // Movement
    void OnRecv_MoveNtf(Proto::MoveNtf& message) override;
    void OnRecv_MoveAck(Proto::MoveAck& message) override;
    void OnRecv_TurnNtf(Proto::TurnNtf& message) override;
    void OnRecv_AutoRunBeginNtf(Proto::AutoRunBeginNtf& message) override;
    void OnRecv_AutoRunEndNtf(Proto::AutoRunEndNtf& message) override;

    // Attributes
    void OnRecv_RoleAttrNtf(Proto::RoleAttrNtf& message) override;
    // The flag for the hero's view holds only while the wrapper is being handled, since
    // HeroPackageScope lowers it at the end. Work that is put off until later must save the answer
    // of IsHeroPackage first, or it will take the hero's record for the player's.
    void OnRecv_RoleAttrExtNtf(Proto::RoleAttrExtNtf& message) override;
    void OnRecv_RoleAttrExtRefNtf(Proto::RoleAttrExtRefNtf& message) override;
    // SubmitLevelData is meant for the local player alone, so a level gained by another role must
    // not be passed on to it.
    void OnRecv_LevelUpNtf(Proto::LevelUpNtf& message) override;
    // Both the role and the property are open to change, while the message is read only. It is
    // static, so whatever it needs must come in through its arguments.
    static void ConvertData2Client(RoleCL& role, SRoleProp& prop, const Proto::RoleAttrNtf& message);
    /// Tells the channel of the build the local player's new level.
    static void SubmitLevelData(int level);

    // Skills and buffs
    void OnRecv_SkillAddAck(Proto::SkillAddAck& message) override;
    void OnRecv_SkillDestroyAck(Proto::SkillDestroyAck& message) override;
    void OnRecv_SkillSwitchAck(Proto::SkillSwitchAck& message) override;
    void OnRecv_SkillProficiencyNtf(Proto::SkillProficiencyNtf& message) override;
    void OnRecv_HeroSkillSwitchAck(Proto::HeroSkillSwitchAck& message) override;
    void OnRecv_BuffAddAck(Proto::BuffAddAck& message) override;
    void OnRecv_BuffUpdateNtf(Proto::BuffUpdateNtf& message) override;
    void OnRecv_BuffDestroyAck(Proto::BuffDestroyAck& message) override;
    void OnRecv_ShieldActiveNtf(Proto::ShieldActiveNtf& message) override;
    void OnRecv_ShieldRemoveNtf(Proto::ShieldRemoveNtf& message) override;

    // Casts and hits
    void OnRecv_SpellGrid(Proto::SpellGrid& message) override;
    void OnRecv_SpellAck(Proto::SpellAck& message) override;
    void OnRecv_SpellNtf(Proto::SpellNtf& message) override;
    void OnRecv_SpellDelayHitNtf(Proto::SpellDelayHitNtf& message) override;
    void OnRecv_SpellDelayLostNtf(Proto::SpellDelayLostNtf& message) override;
    void OnRecv_NotifyMapEffect(Proto::NotifyMapEffect& message) override;
    void OnRecv_JointHitNtf(Proto::JointHitNtf& message) override;
    void OnRecv_AttrShowNtf(Proto::AttrShowNtf& message) override;
    // The Ex and numbered forms do not stand in for each other. Each needs its own override, or
    // its message is dropped.
    void OnRecv_AttrShowNtfEx(Proto::AttrShowNtfEx& message) override;
    void OnRecv_AttrShowNtf2(Proto::AttrShowNtf2& message) override;
    void OnRecv_AttrShowNtfEx2(Proto::AttrShowNtfEx2& message) override;
    void OnRecv_MissNtf(Proto::MissNtf& message) override;
    void OnRecv_ObjDieNtf(Proto::ObjDieNtf& message) override;

    // The hero, and the progress bar
    void OnRecv_HeroCreateNtf(Proto::HeroCreateNtf& message) override;
    void OnRecv_HeroDestroyNtf(Proto::HeroDestroyNtf& message) override;
    void OnRecv_DummyStateSwitchAck(Proto::DummyStateSwitchAck& message) override;
    void OnRecv_ProgressStartNtf(Proto::ProgressStartNtf& message) override;
    void OnRecv_ProgressCancelNtf(Proto::ProgressCancelNtf& message) override;

    // Items
    void OnRecv_ItemAddAck(Proto::ItemAddAck& message) override;
    void OnRecv_ItemTipNtf(Proto::ItemTipNtf& message) override;
    void OnRecv_ItemDestroyAck(Proto::ItemDestroyAck& message) override;
    // Separate from OnRecv_ItemDestroyAck, so a step added there for a removed item does not run
    // for a batch unless both share it.
    void OnRecv_ItemBatchDestroyNtf(Proto::ItemBatchDestroyNtf& message) override;
    void OnRecv_ItemSplit(Proto::ItemSplit& message) override;
    void OnRecv_ItemAttrNtf(Proto::ItemAttrNtf& message) override;
    void OnRecv_ItemUpdateNtf(Proto::ItemUpdateNtf& message) override;
    void OnRecv_ItemBind(Proto::ItemBind& message) override;
    void OnRecv_ItemCustomNtf(Proto::ItemCustomNtf& message) override;
    void OnRecv_ItemRepairQueryNtf(Proto::ItemRepairQueryNtf& message) override;

    // Shops
    void OnRecv_TradeNpcShopNtf(Proto::TradeNpcShopNtf& message) override;
    void OnRecv_TradeNpcShopNumNtf(Proto::TradeNpcShopNumNtf& message) override;
    void OnRecv_TradeNpcValueAck(Proto::TradeNpcValueAck& message) override;
    void OnRecv_TaobaoNpcShopAck(Proto::TaobaoNpcShopAck& message) override;

    // Trade between two players
    void OnRecv_TradeP2PRequestNtf(Proto::TradeP2PRequestNtf& message) override;
    void OnRecv_TradeP2POpenNtf(Proto::TradeP2POpenNtf& message) override;
    void OnRecv_TradeP2PArrangeNtf(Proto::TradeP2PArrangeNtf& message) override;
    void OnRecv_TradeP2PGoldNtf(Proto::TradeP2PGoldNtf& message) override;
    void OnRecv_TradeP2PLockNtf(Proto::TradeP2PLockNtf& message) override;
    void OnRecv_TradeP2PConfirmeNtf(Proto::TradeP2PConfirmeNtf& message) override;
    void OnRecv_TradeP2PCloseNtf(Proto::TradeP2PCloseNtf& message) override;

    // Stalls
    void OnRecv_TradeStallReadyNtf(Proto::TradeStallReadyNtf& message) override;
    void OnRecv_TradeStallNtf(Proto::TradeStallNtf& message) override;
    void OnRecv_TradeStallQueryNtf(Proto::TradeStallQueryNtf& message) override;
    void OnRecv_TradeStallBuyNtf(Proto::TradeStallBuyNtf& message) override;
    void OnRecv_TradeStallCloseNtf(Proto::TradeStallCloseNtf& message) override;

    // The mall
    void OnRecv_TradeMallListAck(Proto::TradeMallListAck& message) override;
    void OnRecv_TradeMallChartsAck(Proto::TradeMallChartsAck& message) override;

    // The consignment market
    void OnRecv_DelegateBuyListAck(Proto::DelegateBuyListAck& message) override;
    void OnRecv_DelegateMineAck(Proto::DelegateMineAck& message) override;
    void OnRecv_DelegateSellListAck(Proto::DelegateSellListAck& message) override;
    // The second forms of the buying and own lists stand beside the first ones and do not replace
    // them. The selling list has one form here.
    void OnRecv_DelegateBuyListAck2(Proto::DelegateBuyListAck2& message) override;
    void OnRecv_DelegateMineAck2(Proto::DelegateMineAck2& message) override;

    // Quick bar and titles
    void OnRecv_QuickBarSetNtf(Proto::QuickBarSetNtf& message) override;
    void OnRecv_ShortcutNtf(Proto::ShortcutNtf& message) override;
    void OnRecv_TitleAddAck(Proto::TitleAddAck& message) override;
    void OnRecv_TitleRemove(Proto::TitleRemove& message) override;
    void OnRecv_TitleRemoveAck(Proto::TitleRemoveAck& message) override;

    // Other players and servants
    void OnRecv_PlayerQueryNtf(Proto::PlayerQueryNtf& message) override;
    void OnRecv_PlayerFamilyChangeNtf(Proto::PlayerFamilyChangeNtf& message) override;
    void OnRecv_GetAroundTeamAck(Proto::GetAroundTeamAck& message) override;
    void OnRecv_TeamMemberNtf(Proto::TeamMemberNtf& message) override;
    void OnRecv_BeServantNtf(Proto::BeServantNtf& message) override;
    void OnRecv_FamilyAllyTableNtf(Proto::FamilyAllyTableNtf& message) override;
    void OnRecv_CastleNtf(Proto::CastleNtf& message) override;
    void OnRecv_CaptchaReq(Proto::CaptchaReq& message) override;

    // Scripts and switches of the server
    void OnRecv_RunClientScriptNtf(Proto::RunClientScriptNtf& message) override;
    void OnRecv_GlobalNtf(Proto::GlobalNtf& message) override;

    // Talk, and the server's boxes
    void OnRecv_NpcTalkAck(Proto::NpcTalkAck& message) override;
    void OnRecv_NpcTalkAck3(Proto::NpcTalkAck3& message) override;
    void OnRecv_NpcTalkAckEx(Proto::NpcTalkAckEx& message) override;
    void OnRecv_NpcTalkAckEx3(Proto::NpcTalkAckEx3& message) override;
    void OnRecv_RoleTalkNtf(Proto::RoleTalkNtf& message) override;
    // What a box still needs when the player answers must be copied out of the record, which is
    // gone once the handler has returned.
    void OnRecv_MsgDlgReq(Proto::MsgDlgReq& message) override;
    void OnRecv_InputDlgReq(Proto::InputDlgReq& message) override;
    /// The length of the marker, "#BUTTON1#" or "#BUTTONEND#", that the text begins with; else 0.
    static size_t IsButton(std::string_view text, int& id);
    // The end marker carries no number, so there is no id to fill in. For a text that begins with
    // "#BUTTONEND#" the length is 11, while "#BUTTON1#" gives 9 in IsButton. A caller that moves
    // on by this length must treat 0 as no marker, or it would stay at the same place forever.
    static size_t IsButtonEnd(std::string_view text);

    // Chat and notices
    void OnRecv_SysMsgNtf(Proto::SysMsgNtf& message) override;
    void OnRecv_SpeakerMsgAck(Proto::SpeakerMsgAck& message) override;
    void OnRecv_RelationChatNtf(Proto::RelationChatNtf& message) override;
    void OnRecv_RunningFamilyWarNtf(Proto::RunningFamilyWarNtf& message) override;

    // Forms, dialogs and talk
    void OnRecv_ShowFormNtf(Proto::ShowFormNtf& message) override;
    void OnRecv_SubmitFormAck(Proto::SubmitFormAck& message) override;
    // Where text is inflated with Uncompr, its result has to be checked. A failure leaves an empty
    // text, which by itself cannot be told from a stream that holds nothing.
    void OnRecv_SubmitFormAck2(Proto::SubmitFormAck2& message) override;
    /// Inflates a zlib stream. False, and an empty text, when it is damaged or grows beyond all reason.
    static bool Uncompr(std::string_view packed, std::string& text);

    // Quests
    void OnRecv_QuestNpcStateNtf(Proto::QuestNpcStateNtf& message) override;
    void OnRecv_QuestUpdateNtf(Proto::QuestUpdateNtf& message) override;
    void OnRecv_QuestAccomplish(Proto::QuestAccomplish& message) override;
    void OnRecv_QuestAddNtf(Proto::QuestAddNtf& message) override;
    void OnRecv_QuestReadyNtf(Proto::QuestReadyNtf& message) override;
    void OnRecv_QuestCompleteNtf(Proto::QuestCompleteNtf& message) override;
    void OnRecv_QuestDropNtf(Proto::QuestDropNtf& message) override;
    void OnRecv_QuestQueryCanAcceptNtf(Proto::QuestQueryCanAcceptNtf& message) override;

    // Campaigns, achievements and VIP
    void OnRecv_CampaignListAck(Proto::CampaignListAck& message) override;
    void OnRecv_CampaignDetailAck(Proto::CampaignDetailAck& message) override;
    void OnRecv_CampaignRunNtf(Proto::CampaignRunNtf& message) override;
    void OnRecv_GloryFinishNtf(Proto::GloryFinishNtf& message) override;
    void OnRecv_GloryStateAck(Proto::GloryStateAck& message) override;
    void OnRecv_VipLevelBuyAck(Proto::VipLevelBuyAck& message) override;
    void OnRecv_VipItemBuyAck(Proto::VipItemBuyAck& message) override;
    void OnRecv_VipItemApplyAck(Proto::VipItemApplyAck& message) override;
    void OnRecv_VipItemListAck(Proto::VipItemListAck& message) override;
    void OnRecv_VipLevelListAck(Proto::VipLevelListAck& message) override;
    void OnRecv_VipExpireNtf(Proto::VipExpireNtf& message) override;

    // MOBA rooms
    void OnRecv_MobaRoomListAck(Proto::MobaRoomListAck& message) override;
    void OnRecv_CreateMobaRoomAck(Proto::CreateMobaRoomAck& message) override;
    void OnRecv_EnterMobaRoomAck(Proto::EnterMobaRoomAck& message) override;
    void OnRecv_ExitMobaRoomAck(Proto::ExitMobaRoomAck& message) override;
    void OnRecv_MobaRoomMemberListNtf(Proto::MobaRoomMemberListNtf& message) override;
    void OnRecv_MobaRoomKickAck(Proto::MobaRoomKickAck& message) override;
    // A different record from MobaRoomKickAck, despite the likeness of the names, so each needs
    // its own handler.
    void OnRecv_MobaRoomKickedNtf(Proto::MobaRoomKickedNtf& message) override;
    void OnRecv_MobaRoomCampReadyAck(Proto::MobaRoomCampReadyAck& message) override;
    void OnRecv_MobaRoomMemberReadyAck(Proto::MobaRoomMemberReadyAck& message) override;
    // The Ack and the Ntf of one action are two types. Handling MobaRoomCampReadyAck does nothing
    // for MobaRoomCampReadyNtf.
    void OnRecv_MobaRoomCampReadyNtf(Proto::MobaRoomCampReadyNtf& message) override;
    void OnRecv_MobaRoomMemberReadyNtf(Proto::MobaRoomMemberReadyNtf& message) override;
    void OnRecv_MobaRoomSetViceHostAck(Proto::MobaRoomSetViceHostAck& message) override;
    void OnRecv_MobaRoomToggleCampAck(Proto::MobaRoomToggleCampAck& message) override;
    void OnRecv_MobaRoomDestroyNtf(Proto::MobaRoomDestroyNtf& message) override;
    void OnRecv_MobaRoomUpdateNameAndPasswordAck(Proto::MobaRoomUpdateNameAndPasswordAck& message) override;
    void OnRecv_MobaRoomNameUpdateNtf(Proto::MobaRoomNameUpdateNtf& message) override;
    void OnRecv_MobaRoomChangeCampAndPosAck(Proto::MobaRoomChangeCampAndPosAck& message) override;
    void OnRecv_MobaRoomGameStartNtf(Proto::MobaRoomGameStartNtf& message) override;

    // Trade

    // Upkeep and variables

private:
    // Not static, unlike the helpers above, so it can reach the tick that is kept below.
    void QueryAcceptableQuests();

    // Kept in the handler object, so it lasts from one message to the next. As an unsigned 32-bit
    // value it wraps around, and only a subtraction in the same type stays right across that: 5
    // minus 4294967290 gives 11.
    uint32_t m_lastQuestQueryTick = 0;
    // A string of its own rather than a view, because the record that brought the name does not
    // outlive its call. It must be converted neither here nor by its readers, since it is not GBK
    // like the role names in NetDataDB.
    std::string m_mapKeyName;  // of the current map; UTF-8, as received
};
