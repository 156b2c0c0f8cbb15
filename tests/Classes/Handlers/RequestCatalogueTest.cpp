// Every request that the module catalogues have the client send has the one call that sends it: each row runs its
// call against the practice server and must make exactly that request the first to arrive.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CMailDataMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Windows/Activity/QuestionWnd.h"
#include "Classes/Windows/Activity/VipRequests.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/Windows/Item/EnhanceProperty.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/HeroSkill.h"
#include "Classes/Windows/Item/ItemSplitDlg.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/PlayerTitle.h"
#include "Classes/Windows/Item/RoleEquiment.h"
#include "Classes/Windows/Item/RoleOther.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Login/RecoverRoleList.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Social/TeamWnd.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/GameMall.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Catalogue.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tools/PracticeServer/PracticeBot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

// The requests that the catalogues mark as sent by the client, or sent and handled.
const std::string_view kSent[] = {
    // login module
    "LoginReq", "CreateRoleReq", "DeleteRoleReq", "RecoverRoleReq", "GetRoleListReq", "ReLoginReq", "LoginReq3rd",
    "HeartBeatReq", "HeartBeatAck",
    // social module
    "PrivateChatNtf", "RelationChatReq", "TeamInvite", "TeamInviteResponse", "TeamKick", "TeamLeave", "FriendAddReq",
    "FriendDelReq", "FriendDetailReq", "FamilyJoinReq", "FamilyJoinAck", "FamilyInviteReq", "FamilyInviteAck",
    "GetFamilyInfoReq", "FamilyTitleModifyReq", "FamilyTitleAwardReq", "FamilyLeaveOrLastMsgReq", "FamilyExpellReq",
    "FamilyDestroyReq", "FamilyAddAllyEnemyReq", "FamilyAddAllyAck", "FamilyDeleteAllyEnemyReq", "FamilyNoticeEditReq",
    "FamilyNameInputAck", "ToplistReq", "MaillistReq", "MailOpenReq", "MailAttachmentGetReq", "MailDeleteReq",
    "SpeakerMsgReq", "Teamoperation", "TeamJoinResponse", "TeamLeaveEx", "CancelFamilyJoinReq",
    // game module
    "ExitGSReq", "SetRelivePT", "PlayerReliveReq", "MoveReq", "TurnReq", "GMCommandReq", "SubmitForm", "ItemMove",
    "ItemSplit", "ItemApply", "ItemApplyOnTarget", "ItemArrange", "ItemPickUp", "ItemDrop", "ItemTip",
    "ItemRepairQuery", "ItemRepair", "ItemSeg", "SkillSwitch", "BuffDestroyReq", "SpellTarget", "SpellGrid",
    "TradeNpcBuy", "TradeNpcSell", "TradeNpcValueReq", "TradeP2PRequest", "TradeP2PResponse", "TradeP2PArrange",
    "TradeP2PGold", "TradeP2PLock", "TradeP2PConfirme", "TradeP2PClose", "TradeStallReady", "TradeStall",
    "TradeStallArrange", "TradeStallQuery", "TradeStallBuy", "TradeStallClose", "PlayerSwitch", "AtkModeReq",
    "ServantModeReq", "RoleAddPoint", "PlayerQuery", "TitleApply", "NpcSelect", "NpcTalkReq", "QuickBarSet",
    "ShortcutSet", "GoldDeposit", "GoldTake", "GoldDrop", "TradeMallBuy", "TradeMallListReq", "TradeMallItemDetailReq",
    "TradeMallChartsReq", "NpcTalkReqEx", "QuestAccept", "QuestAccomplish", "QuestDrop", "QuestQueryCanAccept",
    "DelegateSellCmd", "DelegateBuyCmd", "DelegateSellListReq", "DelegateBuyListReq", "MarketBuyCmd", "MarketSellCmd",
    "DelegateCancel", "DelegateMineReq", "CampaignListReq", "CampaignDetailReq", "InputDlgAck", "MsgDlgAck",
    "ClientKeepAlive", "PlayerCustomReq", "TaobaoNpcBuy", "TaobaoNpcShopReq", "CampaignJoinNtf", "RideReq",
    "VipItemListReq", "VipLevelBuyReq", "VipItemBuyReq", "VipItemApplyReq", "VipLevelListReq", "GloryStateQuery",
    "GloryAwardGet", "DummyPackage", "DummyItemMove", "DummyStateSwitchReq", "HeroSkillSwitchReq", "HeroLockTargetCmd",
    "JointHit", "PlayerQueryEx", "NetDelayAck", "EnterGSReqEx", "FashionReq", "SubmitForm2", "RoleAddPointEx",
    "GetAroundTeamReq", "FashionWeaponReq", "CaptchaAck", "AgentKeyReq", "CreateMobaRoomReq", "EnterMobaRoomReq",
    "ExitMobaRoomReq", "GetMobaRoomListReq", "GetMobaMemberListReq", "MobaRoomKickReq", "MobaRoomCampReadyReq",
    "MobaRoomSetViceHostReq", "MobaRoomToggleCampReq", "MobaRoomMemberReadyReq", "MobaRoomUpdateNameAndPasswordReq",
    "MobaRoomChangeCampAndPosReq", "ReloginRefreshReq"};

/// Marked sent, but nothing that the client does sends them.
const std::set<std::string_view> kSentByNothing = {
    "GoldDrop",  // the gold input box only deposits into the warehouse and takes out of it; no gold is dropped
};

/// The client in the world, with a hero; rows feed it the server's notices that their senders need.
class Stage : public ItemStage {
public:
    // The message travels from the practice server over the client's own connection, and the four
    // steps give the client time to take it in before the row goes on. Rows that call `handlers`
    // directly skip that journey and reach the handler at once.
    void Receive(const Proto::Message& message)
    {
        client.Server().SendToAll(message);
        client.Step(4);
    }

    CPlayerSelfCL& Self() { return *GameSence::GetInstance()->GetPlayerSelf(); }
    /// Casts the player's first skill, changed for the cast, at a wolf beside it.
    void Cast(const std::function<void(DATA::Skill&)>& change)
    {
        // A reference to the player's own list. The first entry is enough, because Cast and the
        // SkillSwitch row bend that skill's settings to the case they need.
        const auto& known = Self().GetPlayerSkillList();
        DATA::Skill* skill = known.empty() ? nullptr : DATA::SkillConfig::sm_poInstance->Get(known.front().skillId);
        if (!skill)
            throw std::runtime_error("the player knows no skill");
        // The pointer leads into the skill table that the whole client reads, so the full record
        // is copied here and put back after the cast. Otherwise later rows would work with the
        // changed skill.
        const DATA::Skill kept = *skill;
        change(*skill);
        // Set after the change, so the change cannot bring a cooldown back. SpellGrid and
        // SpellTarget cast the same skill one right after the other, and a running cooldown could
        // hold back the second.
        skill->cd = 0;
        const TerrainPoint here = Self().GetServerPos();
        // The command takes its arguments as text: what to spawn, the map, then the cell. With the
        // player at (100, 50) the wolf stands at (101, 50), the next cell along x.
        const std::vector<std::string> where{"wolf", "village", std::to_string(here.x + 1), std::to_string(here.y)};
        // The command's answer is the new object's id as text. std::stoull below turns it into a
        // number and throws if the answer does not start with one.
        const std::string wolf = client.Server().RunCommand("spawn", where);
        // The client has to hear of the wolf from the server before it can be looked up by id.
        client.Wait(200);
        const RDSmartPtr<AttacAbleObject> target = GameSence::GetInstance()->GetRoleByID(std::stoull(wolf));
        // Cleared as late as possible, because FirstSent looks at the earliest request. Anything
        // sent while the wolf appeared would otherwise be taken for the cast.
        client.Server().ClearReceived();
        Self().UseSkill(skill->id, false, target);
        // The cast is given time to go out while the changed record is still in the table.
        // Restoring it sooner could change the skill in the middle of its use.
        client.Wait(300);
        *skill = kept;
    }

    // Finds the words where they are drawn and taps their centre, so the row goes through the same
    // input path as a player. Text that is not on the screen ends the row with an exception that
    // names it.
    void TapText(std::string_view text)
    {
        // A page that has just arrived needs time to be laid out before its text can be found.
        client.Wait(600);
        const auto found = FindText(text);
        if (!found)
            throw std::runtime_error("no " + std::string(text) + " on the screen");
        // Drops what the client sent while the page opened, so that only the answer to the tap is
        // judged.
        client.Server().ClearReceived();
        client.Tap(found->center);
    }

    /// What the rows' answers call back.
    void DefineCallback()
    {
        // The room's answers also call the room window's script, which no row opens.
        client.Eval("function Heard() end "
                    "MOBARoom = MOBARoom or setmetatable({}, {__index = function() return function() end end})");
    }

    // Filled in by the test once the hero is summoned, and zero until then. Rows use it as the
    // target of moves and to mark items as the hero's.
    uint64_t hero = 0;
    uint64_t bob = 0;  ///< another player beside the own one
};

/// Taps a control as the player would.
void Press(RDWnd2DBaseCL* window, std::string_view control)
{
    // A null window and a missing control end in the same exception, so callers can pass the
    // result of ShowWnd straight in.
    RDWndBaseCL* button = window ? window->GetChildM(std::string(control)) : nullptr;
    if (!button)
        throw std::runtime_error("no " + std::string(control));
    // The event is raised on the control itself, so neither its place on the screen nor a window
    // lying over it matters.
    button->RaiseEventM(WndEvent::LButtonUp);
}

// Reads only the header at the front of a body and looks it up in the catalogues. Short and
// unknown bodies get a descriptive text instead of a name, which then shows up in the failure
// message of the row.
std::string_view NameOf(std::string_view body)
{
    Proto::Message header{};
    if (body.size() < sizeof header)
        return "a short body";
    // Copied out rather than cast, because the bytes of a string need not be aligned for a
    // Message.
    std::memcpy(&header, body.data(), sizeof header);
    const Proto::MessageCodec* codec = Proto::FindMessage(header);
    return codec ? codec->name : "an unknown message";
}

/// The first request that reached the server since it was last cleared, besides those of `others` that are not
/// expected. A hero's request is named with its wrapper: "DummyPackage/ItemArrange".
std::string FirstSent(const PracticeServer& server, std::string_view expected, std::set<std::string_view> others)
{
    // The wrapper's header, the hero's id and the length come before the wrapped body.
    constexpr size_t kWrapped = sizeof(Proto::Message) + sizeof(uint64_t) + sizeof(int32_t);
    // Bodies are in order of arrival, so the first one that is not passed over is the answer.
    for (const std::string& body : server.GetReceived()) {
        const std::string_view name = NameOf(body);
        // The expected name is tested first so that it is never passed over, even when it is also
        // listed as noise. The HeartBeatReq row depends on this: that request is noise for every
        // other login row but the wanted result of its own.
        if (name != expected && others.contains(name))
            continue;
        // A wrapper with nothing behind its fixed part falls through and is reported under its
        // plain name.
        if (name == "DummyPackage" && body.size() > kWrapped)
            return std::string(name) + "/" + std::string(NameOf(std::string_view(body).substr(kWrapped)));
        return std::string(name);
    }
    // Matches no catalogue name, so a row whose call sends nothing fails with "sent nothing".
    return "nothing";
}

// Accepts a request sent plainly or inside the hero's wrapper. "DummyPackage/ItemArrange" fits an
// expected "ItemArrange" and also an expected "DummyPackage", while it does not fit "ItemMove".
bool SentAsExpected(std::string_view sent, std::string_view expected)
{
    // The prefix with its slash is 13 characters long, which is where substr(13) below starts the
    // inner name.
    const bool wrapped = sent.starts_with("DummyPackage/");
    return sent == expected || (wrapped && (expected == "DummyPackage" || sent.substr(13) == expected));
}

/// Logged in again after the role was made, with the role list shown.
class LoginStage {
public:
    // The first visit to the world leaves the account with a role. The restart then brings the
    // client back to the role list, where the delete, recover and enter rows need at least one
    // entry to point at.
    LoginStage()
    {
        client.EnterWorld();
        client.Quit();
        client.Restart();
        client.LogIn();
        // The role list comes from the server after the login, so it needs a moment before rows
        // may read it.
        client.Wait(500);
    }

    // The counterpart of Stage::Receive for a client that is not in the world. HeartBeatAck uses
    // it, since that request is only sent in answer to one from the server.
    void Receive(const Proto::Message& message)
    {
        client.Server().SendToAll(message);
        client.Step(4);
    }

    // Gives the id of the last or the first role in the list, or 0 when the list is empty. It is
    // static because it reads the open window and needs nothing from the stage.
    static uint64_t ListedRole(bool last)
    {
        const auto& roles = GetWnd<SelectRole>()->GetSelectRoleList();
        return roles.empty() ? 0 : (last ? roles.back() : roles.front()).roleGuid;
    }

    // RunRows works on both stages through this name; Stage gets its own from ItemStage.
    TestClient client;
};

// One row ties a request to the call that sends it. The stage is a parameter so that rows for the
// world and rows for the role list share RunRows.
template <class On>
struct RowOn {
    // Used both as the name to expect and as the trace text of a failure, so it has to be spelled
    // exactly as in the catalogue.
    std::string_view request;
    // Called once. A sender that has to prepare something clears the server's record again before
    // its last action, so that the preparation is not judged.
    std::function<void(On&)> send;
    std::string_view sentBefore = {};  ///< what the same call sends first, if anything
};
using Row = RowOn<Stage>;
using LoginRow = RowOn<LoginStage>;

// Searches the messages of every module, which guards the lists in this test against names that
// are misspelt or no longer in a catalogue.
bool IsMessageName(std::string_view name)
{
    for (const Proto::ModuleCodec* module : Proto::AllModules()) {
        for (const Proto::MessageCodec& message : module->messages) {
            if (message.name == name)
                return true;
        }
    }
    return false;
}

// In the world. Each row leaves the client as it found it, as far as the next rows care.
const Row kWorldRows[] = {
    // beside the other player, before anything moves the own one
    {"TradeP2PRequest", [](Stage& s) { CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(s.bob); }},
    {"TradeP2PResponse", [](Stage& s) { CTradeP2PDataMgr::SendResponse(s.bob, 0); }},
    // talk with characters
    {"NpcSelect",
     [](Stage& s) {
         // Looked up by template because the id that the running server gave the character is not
         // known beforehand. The client must already have been told of this character.
         const auto npc = GameSence::GetInstance()->GetNPCByTemplateID(1);
         s.Self().SelectNPC(npc->GetID());
     }},
    {"NpcTalkReq",
     [](Stage& s) {
         auto page = MakeMessage<Proto::NpcTalkAck>();
         page->npcId = GameSence::GetInstance()->GetNPCByTemplateID(1)->GetID();
         // The doubled backslash puts a backslash and an n into the text, not a line break. The
         // part in angle brackets becomes the choice, of which the words "Go on" are shown and can
         // be tapped.
         page->talk.Assign(page->talkLength, std::string_view("Well met.\\n<@main *Go on>"));
         s.Receive(*page);
         s.TapText("Go on");
         // Closed so that the page of the next row opens on its own, with no older choice left on
         // the screen.
         CloseWnd<NpcTalk>();
     }},
    {"NpcTalkReqEx",
     [](Stage& s) {
         auto page = MakeMessage<Proto::NpcTalkAckEx>();
         page.talk.Assign(page.talkLength, std::string_view("Hear this.\\n<@main *Listen>"));
         // This page names no character, unlike the one above, and so its choice is answered with
         // the other request.
         s.Receive(page);
         s.TapText("Listen");
         CloseWnd<NpcTalk>();
         // Choosing the character walked the player towards it.
         s.Self().StopActing();
         // Undoes the choice made by the NpcSelect row. The wait after it lets the walk end before
         // rows that depend on where the player stands.
         GameSence::GetInstance()->SetCurSelect(nullptr);
         s.client.Wait(1000);
     }},
    // social module
    {"PrivateChatNtf", [](Stage& s) { s.client.Eval(R"(CL:ChatWindowSendMessage("/Bob hello", 7))"); }},
    {"RelationChatReq",
     [](Stage& s) {
         s.client.Wait(1100);  // lines come at most once a second
         s.client.Eval(R"(CL:ChatWindowSendMessage("hello all", 1))");
     }},
    {"SpeakerMsgReq",
     [](Stage& s) {
         // RunRows leaves only 400 ms between two calls, 200 after one and 200 before the next.
         // That is less than the second between chat lines, so this row waits for itself.
         s.client.Wait(1100);
         s.client.Eval(R"(CL:ChatWindowSendMessage("hear me", 5))");
     }},
    {"TeamInvite", [](Stage&) { CTeamDataMgr::GetInstance()->TeamCatchReqEx("Bob"); }},
    {"TeamInviteResponse", [](Stage& s) { s.client.Eval(R"(CL:AcceptTeamInvite("Bob", true))"); }},
    {"TeamKick",
     [](Stage& s) {
         // The kick names its target, so the client first needs a team in which "Bob" is a member.
         // The row itself does not take the team away again.
         auto team = MakeMessage<Proto::TeamNtf>();
         team.team.param1 = 5;
         team.team.param2 = s.self;
         // Append is handed the list's own counter and gives back the new entry to be filled in.
         // Both calls pass the same memberCount, so the notice ends with two members.
         Proto::TEAM_MEMBER* member = team.team.members.Append(team.team.memberCount);
         member->roleGuid = s.self;
         member->roleName = "Hero";
         member = team.team.members.Append(team.team.memberCount);
         // An invented id. The kick below goes by name, so it need not be that of the other player
         // in the world.
         member->roleGuid = 77;
         member->roleName = "Bob";
         s.Receive(team);
         // Leaves out anything the client sends on hearing of the team.
         s.client.Server().ClearReceived();
         CTeamDataMgr::GetInstance()->TeamKickReq("Bob");
     }},
    {"TeamLeave", [](Stage&) { Press(ShowWnd<TeamWnd>(), "LeaveBtn"); }},
    {"Teamoperation", [](Stage& s) { s.client.Eval(R"(CL:CreateTeam("Test", "Heard"))"); }},
    {"TeamJoinResponse", [](Stage& s) { s.client.Eval(R"(CL:AcceptApplyTeam("Bob", true))"); }},
    {"TeamLeaveEx", [](Stage& s) { s.client.Eval("CL:LeaveTeam()"); }},
    {"FriendAddReq", [](Stage&) { CFriendDataMgr::GetInstance()->ReqForAddFriend("Bob"); }},
    {"FriendDelReq", [](Stage&) { CFriendDataMgr::ReqForDelFriend("Bob", false); }},
    {"FriendDetailReq", [](Stage&) { CFriendDataMgr::GetInstance()->ReqForFriendDetail("Bob"); }},
    {"FamilyJoinReq", [](Stage&) { CFamilyDataMgr::FamilyJoinReqSend(5); }},
    {"FamilyJoinAck", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyApplierAcceptRefuseReq(77, 1); }},
    {"FamilyInviteReq", [](Stage&) { CFamilyDataMgr::SendFamilyInvite("Bob"); }},
    {"FamilyInviteAck", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyInviteOKCancel(5, true); }},
    {"GetFamilyInfoReq", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(0, nullptr); }},
    {"FamilyTitleModifyReq", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyTitleEditReq(3, "Elder"); }},
    {"FamilyTitleAwardReq", [](Stage&) { CFamilyDataMgr::FamilyTitleAwardReqSend(77, 3); }},
    {"FamilyLeaveOrLastMsgReq", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyQuitReqEx("Farewell"); }},
    {"FamilyExpellReq", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyMemberDelReq(77); }},
    {"FamilyDestroyReq",
     [](Stage&) {
         EventDataD event;
         CFamilyDataMgr::GetInstance()->FamilyDismissOK(event);
     }},
    {"FamilyAddAllyEnemyReq", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyAddAllyOrEnemyReq(1, "Wolves"); }},
    {"FamilyAddAllyAck", [](Stage&) { CFamilyDataMgr::GetInstance()->AddAllyConfirmMsgBoxOKCancel("Wolves", true); }},
    {"FamilyDeleteAllyEnemyReq", [](Stage&) { CFamilyDataMgr::FamilyDeleteAllyEnemyReqSend(5); }},
    {"FamilyNoticeEditReq", [](Stage&) { CFamilyDataMgr::FamilyNoticeEditReqSend("Meet at dawn"); }},
    {"FamilyNameInputAck", [](Stage&) { CFamilyDataMgr::GetInstance()->FamilyCreateReq("Bears"); }},
    {"CancelFamilyJoinReq", [](Stage& s) { s.client.Eval(R"(CL:FamilyCancelJoinReq("5", "Test", "Heard"))"); }},
    {"ToplistReq", [](Stage&) { CRankDataMgr::GetInstance()->SendRankReq(1); }},
    {"MaillistReq", [](Stage&) { CMailDataMgr::GetInstance()->RefreshMails(0); }},
    {"MailOpenReq", [](Stage&) { CMailDataMgr::GetInstance()->OpenMail(5); }},
    {"MailAttachmentGetReq", [](Stage&) { CMailDataMgr::GetInstance()->TakeAttachment(5, 0); }},
    {"MailDeleteReq", [](Stage&) { CMailDataMgr::GetInstance()->DeleteMail(5); }},

    // game module: the world and the player
    {"SetRelivePT",
     [](Stage& s) {
         // With the remembered region blanked, the region of the cell counts as new to the client.
         // The answer then only has to confirm the cell where the player already stands to bring
         // out the request.
         GameSence::GetInstance()->SetCurReliveRegion({});
         auto answer = MakeMessage<Proto::MoveAck>();
         const TerrainPoint cell = s.Self().GetServerPos();
         // The message holds its coordinates in 16 bits, while the cell's are wider.
         answer.x = static_cast<uint16_t>(cell.x);
         answer.y = static_cast<uint16_t>(cell.y);
         answer.result = 1;
         s.handlers.OnRecv_MoveAck(answer);
     }},
    {"MoveReq",
     [](Stage& s) {
         const TerrainPoint cell = s.Self().GetServerPos();
         // Two cells along x from the place the server knows, for example from (100, 50) to (102,
         // 50). Starting from the server's cell keeps the path in line with what the server will
         // check.
         s.Self().WalkTo({cell.x + 2, cell.y}, false);
     }},
    {"TurnReq", [](Stage& s) { s.Self().Face((s.Self().GetAvatar()->GetCurDir() + 2) % 8); }},
    {"GMCommandReq", [](Stage&) { CChatDataMgr::SendGMCommand("give", "sword 1"); }},
    {"SubmitForm", [](Stage&) { SendScriptForm("Daily", {"1"}); }},
    {"SubmitForm2",
     [](Stage&) {
         // The very call of the row above sends SubmitForm2 once these values are filled.
         GameStatus::GetInstance()->m_formCheck.fill(7);
         SendScriptForm("Daily", {"1"});
         // Emptied again so that later forms go out as plain SubmitForm.
         GameStatus::GetInstance()->m_formCheck = {};
     }},
    {"AtkModeReq", [](Stage&) { Tools::ChangeAttacMode(1); }},
    {"ServantModeReq", [](Stage& s) { s.client.Eval("CL:ChangeAccompanyAttacModel()"); }},
    {"PlayerSwitch", [](Stage& s) { s.client.Eval("CL:SetRoleTeamStatus(1)"); }},
    {"PlayerQuery", [](Stage&) { CFriendDataMgr::ReqForPlayerInfo("Bob"); }},
    {"TitleApply", [](Stage&) { PlayerTitle::SendTitle(1); }},
    {"RideReq",
     [](Stage& s) {
         // The same number serves twice: as the subtype that makes an item a mount and as the site
         // on which a mount is worn.
         constexpr int kMountSite = 16;
         // For the length of this row the sword's template passes as a mount. std::exchange hands
         // back the real subtype, which is restored below.
         const uint8_t subType = std::exchange(ItemStage::Template(ItemStage::kSword).subType, kMountSite);
         s.Add(ItemStage::Guid(16), ItemStage::kSword, kMountSite);
         // Items added to the store reach the cells that the windows and the player read only
         // after this call.
         ItemStage::Store().UpdataItemToUI();
         s.client.Server().ClearReceived();
         s.Self().RideHorse();
         // Later rows put swords into the bag and must find them to be swords again.
         ItemStage::Template(ItemStage::kSword).subType = subType;
         // Frees the site and leaves the player without a mount for the rows to come.
         s.Destroy(ItemStage::Guid(16));
     }},
    {"FashionReq", [](Stage& s) { s.client.Eval("CL:ShowFashion(true)"); }},
    {"FashionWeaponReq", [](Stage& s) { s.client.Eval("CL:ShowWeapFashion(true)"); }},
    {"GetAroundTeamReq", [](Stage& s) { s.client.Eval(R"(CL:GetNearbyTeamInfo("Test", "Heard"))"); }},
    {"SkillSwitch",
     [](Stage& s) {
         const auto& known = s.Self().GetPlayerSkillList();
         DATA::Skill* skill = known.empty() ? nullptr : DATA::SkillConfig::sm_poInstance->Get(known.front().skillId);
         if (!skill)
             throw std::runtime_error("the player knows no skill");
         // A skill marked as a switch is turned on or off instead of cast, which is what makes
         // UseSkill send this request.
         const auto toggles = std::exchange(skill->switch_, 1);
         s.Self().UseSkill(known.front().skillId);
         // Put back because Cast uses the same first skill later, and as a switch it would not be
         // cast.
         skill->switch_ = toggles;
     }},
    {"QuickBarSet", [](Stage& s) { s.client.Eval("CL:SkillBarSetDataByPos(29, 2, 0)"); }},
    {"ShortcutSet", [](Stage&) { GUIDataManager::GetInstance()->OnQuteGame(false); }},

    // items and gold
    {"ItemMove",
     [](Stage& s) {
         // This potion is also used by the rows for applying, destroying, trading and selling
         // further down, so the row has to stay ahead of them.
         s.Add(ItemStage::Guid(1), ItemStage::kPotion, 22);
         s.client.Server().ClearReceived();
         // From site 22, where the item was just added, to the neighbouring site 23.
         GameItemData::MoveItem(ItemStage::Guid(1), 23);
     }},
    {"ItemApply", [](Stage& s) { s.Self().UseItem(ItemStage::Guid(1)); }},
    {"ItemArrange", [](Stage&) { GameItemData::ArrangeItems(0); }},
    {"ItemTip",
     [](Stage& s) {
         // The cell is kept in a global of the script, because the next line runs as a separate
         // script and has to find it.
         s.client.Eval("tipCell = GUI:ItemCtrlCreate(0, 'TipCell', Skin.Slot, 500, 300, 72, 72)");
         // The id belongs to an item that no other row adds, so the client has no details to show
         // at once and has to ask for them.
         s.client.Eval(Format("UI:Lua_RDItemCtrlShowTipUIByItemID(tipCell, '%llu', '77', '101')", ItemStage::Guid(9)));
     }},
    {"ItemDrop",
     [](Stage&) {
         MessageBoxCL* box = MessageBoxCL::Show("Destroy?", MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
         // The type decides what confirming the box does, and the id says to which item. Both have
         // to be set before DOOK.
         box->SetMessageBoxType(MessageBoxCL::kDestroyItem, ItemStage::Guid(1));
         box->DOOK();
     }},
    {"GoldDeposit", [](Stage&) { GameItemData::MoveWarehouseGold(false, 1); }},
    {"GoldTake", [](Stage&) { GameItemData::MoveWarehouseGold(true, 1); }},
    {"ItemSeg",
     [](Stage&) {
         // The flag turns the mere opening of the warehouse into a request, so it has to be set
         // before ShowWnd.
         GameStatus::GetInstance()->m_remoteWarehouse = true;
         ShowWnd<WareHouse>();
     }},
    {"ItemRepairQuery",
     [](Stage& s) {
         // Put on site 5, a site of worn equipment, so that index 5 of the equipment cells below
         // holds it.
         s.Add(ItemStage::Guid(4), 201, 5);
         ItemStage::Store().UpdataItemToUI();
         auto* window = ShowWnd<FixSellItemGUI>();
         window->SetType(FixSellItemGUI::kRepair);
         // Only the question for the repair price should count, not what the item or the window
         // caused.
         s.client.Server().ClearReceived();
         window->MoveItemIn(&ItemStage::Slots().GetRoleEquiment()[5]);
     }},
    {"ItemRepair",
     [](Stage&) {
         // Goes on with the window that the row above opened and left in repair mode, so the two
         // rows must stay together.
         auto* window = GetWnd<FixSellItemGUI>();
         window->SetItemData(24);
         window->OK_OnLButtonUp();
     }},
    {"TradeNpcValueReq",
     [](Stage& s) {
         s.Add(ItemStage::Guid(2), ItemStage::kSword, 23);
         ItemStage::Store().UpdataItemToUI();
         auto* window = GetWnd<FixSellItemGUI>();
         // Still the same window. In sell mode, moving an item in asks for its value instead of
         // its repair price.
         window->SetType(FixSellItemGUI::kSell);
         s.client.Server().ClearReceived();
         // Index 1 is the bag cell of site 23, where the sword was just put.
         window->MoveItemIn(&ItemStage::Slots().GetPackageData()[1]);
     }},
    {"TradeNpcSell",
     [](Stage&) {
         auto* window = GetWnd<FixSellItemGUI>();
         window->SetItemData(25);
         window->OK_OnLButtonUp();
         // The last of the four rows that share the window closes it.
         CloseWnd<FixSellItemGUI>();
     }},
    {"DummyItemMove",
     [](Stage& s) { Tools::MoveItemToRole(ItemStage::Guid(1), s.self, s.hero, 0); }},
    {"DummyPackage", [](Stage&) { HeroPackage::SettlePackage_OnLButtonUp(); }},
    {"ItemApplyOnTarget",
     [](Stage& s) {
         // Both items carry the hero's id in param1. The request for them may therefore arrive
         // wrapped, as "DummyPackage/ItemApplyOnTarget", which SentAsExpected accepts.
         s.Add(ItemStage::Guid(7), ItemStage::kPotion, 22, 1, [&](Proto::ITEM_INFO& item) { item.param1 = s.hero; });
         s.Add(ItemStage::Guid(8), ItemStage::kSword, 23, 1, [&](Proto::ITEM_INFO& item) { item.param1 = s.hero; });
         ItemStage::Store().UpdataItemToUI();
         auto* bag = ShowWnd<HeroPackage>();
         // The bag needs these steps to fill its cells before one of them is fetched.
         s.client.Step(2);
         s.client.Server().ClearReceived();
         // The potion is what the mouse carries, and cell 1, which shows the sword at site 23, is
         // what it is used on.
         MouseManagerCL::GetInstance()->SetMouseEnhanceEquipGUID(ItemStage::Guid(7));
         HeroPackage::DORBtnEnhanceStatus(1, bag->GetItemCtrl(1));
         // The mouse lets go of the item, so that a later press on a cell is an ordinary one
         // again.
         MouseManagerCL::GetInstance()->SetMouseEnhanceEquipGUID(0);
         CloseWnd<HeroPackage>();
     }},

    {"ItemSplit",
     [](Stage& s) {
         // The last argument is the amount. A stack of five is needed so that splitting off two
         // leaves three behind.
         s.Add(ItemStage::Guid(3), ItemStage::kPotion, 24, 5);
         ItemStage::Store().UpdataItemToUI();
         s.client.Server().ClearReceived();
         // The cell is searched by id, so the row does not depend on where the bag shows the
         // stack.
         const ItemGUIData* stack = nullptr;
         for (const ItemGUIData& cell : ItemStage::Slots().GetPackageData())
             stack = cell.m_nGUID == ItemStage::Guid(3) ? &cell : stack;
         ItemSplitDlg* dialog = ItemSplitDlg::OpenFor(*stack);
         // The dialog reads the amount from its edit field, so the text has to be there before
         // DOSplit.
         dialog->GetChildM("ItemNum")->SetTextM("2");
         dialog->DOSplit();
     }},
    {"ItemPickUp",
     [](Stage& s) {
         // The item is dropped on the player's own cell, so it can be picked up without walking.
         const TerrainPoint cell = s.Self().GetServerPos();
         const std::vector<std::string> where{"1", "village", std::to_string(cell.x), std::to_string(cell.y)};
         s.client.Server().RunCommand("drop", where);
         s.client.Wait(200);
         s.client.Server().ClearReceived();
         // Switched on after the item has arrived and the record is cleared, and off again half a
         // second later. Left on, it could send pick-up requests during other rows.
         s.Self().SetAutoPickUpItem(true);
         s.client.Wait(500);
         s.Self().SetAutoPickUpItem(false);
     }},
    {"PlayerCustomReq",
     [](Stage&) {
         // Attaching the window is what sends the request, so the row needs no press. The window
         // is made by hand and closed at once.
         auto* window = new RoleOther("RoleOther", RDGetWndDeskTop());
         window->AttachNode();
         window->CloseM();
     }},
    {"PlayerQueryEx",
     [](Stage&) {
         // The same way as the row above, with the window that asks for the player's own equipment
         // view.
         auto* window = new RoleEquiment("RoleEquiment", RDGetWndDeskTop());
         window->AttachNode();
         window->CloseM();
     }},
    {"BuffDestroyReq",
     [](Stage&) {
         auto* icon = new BuffInfo("Icon", RDGetWndDeskTop());
         // The buff starts now with 60 seconds left, so it is still running when the icon is
         // pressed.
         icon->UpdataByBuffState({.buffId = 1, .stackCount = 1, .remainSeconds = 60, .startTick = RDGetTickCount()});
         // The right button on the picture is what removes a buff, so Press, which raises the left
         // one, does not fit here.
         icon->GetChildM("BuffImage")->RaiseEventM(WndEvent::RButtonUp);
         icon->CloseM();
     }},
    {"RoleAddPoint",
     [](Stage& s) {
         // The points are set only in the client, to give the Add button something to spend.
         s.Self().GetRoleProperty().attributes[EnhanceProperty::kFreePointsAttr] = 3;
         auto* window = ShowWnd<EnhanceProperty>();
         Press(window, "Add2");
         Press(window, "OK");
     }},
    {"RoleAddPointEx",
     [](Stage& s) {
         // One press on OK sends RoleAddPoint and then RoleAddPointEx. The row above is judged by
         // the first of them; this one names it in sentBefore, so FirstSent passes over it and
         // finds the second.
         s.Self().GetRoleProperty().attributes[EnhanceProperty::kFreePointsAttr] = 2;
         auto* window = ShowWnd<EnhanceProperty>();
         Press(window, "Add2");
         Press(window, "OK");
         CloseWnd<EnhanceProperty>();
     },
     "RoleAddPoint"},
    {"SpellGrid", [](Stage& s) { s.Cast([](DATA::Skill& skill) { skill.skillOnGrid = 1; }); }},
    {"SpellTarget",
     [](Stage& s) {
         // Both fields are set, since the kept record may aim at the ground. SpellGrid above takes
         // the opposite choice.
         s.Cast([](DATA::Skill& skill) {
             skill.skillOnGrid = 0;
             skill.needTarget = 1;
         });
     }},

    // the hero
    {"DummyStateSwitchReq", [](Stage& s) { s.Self().SetCurHeroState(1); }},
    {"JointHit", [](Stage& s) { s.Self().SendJoinHitReq(1, s.self); }},
    {"HeroLockTargetCmd",
     [](Stage& s) {
         // The command takes its target from the current selection, so the other player is
         // selected just for this call and released afterwards.
         GameSence::GetInstance()->SetCurSelect(GameSence::GetInstance()->GetRoleByID(s.bob));
         GameWndLibAPI::OnHeroLockTarget();
         GameSence::GetInstance()->SetCurSelect(nullptr);
     }},

    {"HeroSkillSwitchReq",
     [](Stage& s) {
         // The hero's skills arrive from the server some time after the hero. Without one there
         // would be no first entry for the button "SkillEnable0" to act on.
         EXPECT_TRUE(s.client.WaitUntil([] {
             const auto hero = GameSence::GetInstance()->GetPlayerHero();
             return hero && !hero->GetPlayerSkillList().empty();
         }));
         auto* skills = new HeroSkill("HeroSkill", RDGetWndDeskTop());
         skills->AttachNode();
         s.client.Server().ClearReceived();
         skills->GetChildM("SkillEnable0")->RaiseEventM(WndEvent::LButtonUp);
         skills->CloseM();
     }},

    // the shop, the mall and the second-hand goods
    {"TradeNpcBuy",
     [](Stage& s) {
         // The shop has to know its goods before it can sell one. The notice offers a single item
         // under shop 1, the same shop that is opened below.
         auto notice = MakeMessage<Proto::TradeNpcShopNtf>();
         notice.shopId = 1;
         notice.items.Append(notice.itemCount, Proto::SHOP_ITEM_INFO{1, ItemStage::kPotion, 1, 10});
         s.handlers.OnRecv_TradeNpcShopNtf(notice);
         s.client.Wait(100);
         s.client.Server().ClearReceived();
         GetWnd<NpcShop>()->MobileShowUpByShopID(1);
         // Buys in the window that has just been set to the shop, so the order of the two calls
         // matters.
         GetWnd<NpcShop>()->BindGlodBuy_OnLButtonUp();
     }},
    {"TaobaoNpcShopReq", [](Stage&) { GetWnd<NpcShop>()->TaobaoPage_OnLButtonUp(); }},
    {"TaobaoNpcBuy",
     [](Stage& s) {
         // Two goods are listed, and totalCount agrees with the two ids that the loop below goes
         // through.
         auto answer = MakeMessage<Proto::TaobaoNpcShopAck>();
         answer->shopId = 1;
         answer->totalCount = 2;
         for (const uint64_t guid : {ItemStage::Guid(30), ItemStage::Guid(31)}) {
             Proto::TAOBAO_ITEM_INFO entry{};
             entry.item.itemGuid = guid;
             entry.item.itemId = ItemStage::kSword;
             entry.item.amount = 1;
             entry.param1 = 77;
             answer->items.Append(answer->itemCount, entry);
         }
         // Opening the page sends a request of its own. The wait lets the server's reply come
         // first, so that the answer made up here is the last and stays in place.
         GetWnd<NpcShop>()->TaobaoPage_OnLButtonUp();
         s.client.Wait(200);
         s.handlers.OnRecv_TaobaoNpcShopAck(*answer);
         // Removes the page's own TaobaoNpcShopReq, which would otherwise be found ahead of the
         // purchase.
         s.client.Server().ClearReceived();
         GetWnd<NpcShop>()->MobileShowUpByShopID(1);
         GetWnd<NpcShop>()->Mobile_GoldShopBuy();
         // The window has been in use since the TradeNpcBuy row.
         CloseWnd<NpcShop>();
     }},
    {"TradeMallChartsReq", [](Stage&) { ShowWnd<GameMall>(); }, "TradeMallListReq"},
    {"TradeMallListReq", [](Stage&) { GetWnd<GameMall>()->OnActivePage(1); }},
    {"TradeMallItemDetailReq",
     [](Stage& s) {
         // One entry is listed so that SelectItem(0) has something to choose. The details are
         // asked for on selection, hence the clear just before it.
         auto list = MakeMessage<Proto::TradeMallListAck>();
         Proto::TradeMallListAck& answer = list;
         answer.items.Append(answer.itemCount, {500, ItemStage::kPotion, 0, 9, 3, 20, 10});
         s.handlers.OnRecv_TradeMallListAck(answer);
         s.client.Server().ClearReceived();
         GetWnd<GameMall>()->SelectItem(0);
     }},
    {"TradeMallBuy",
     [](Stage&) {
         // Buys the entry with the id 500 that the row above listed, then closes the window that
         // the mall rows share.
         GameMall::SendBuy(500, 1);
         CloseWnd<GameMall>();
     }},

    // a stall of one's own, and another's
    {"TradeStallReady",
     [](Stage&) {
         Press(ShowWnd<Package>(), "Baitan");
         CloseWnd<Package>();
     }},
    {"TradeStall",
     [](Stage& s) {
         // The notice names the own player, which opens the own stall for setting up.
         auto notice = MakeMessage<Proto::TradeStallReadyNtf>();
         notice.playerId = s.self;
         s.handlers.OnRecv_TradeStallReadyNtf(notice);
         s.client.Wait(100);
         GameStall* stall = GetWnd<GameStall>();
         int site = 0;
         // The potion may have been moved by earlier rows, so its site is looked up. IndexOf then
         // turns the site into the index of its bag cell.
         ItemStage::Store().GetPackagePosByGuid(ItemStage::Guid(1), site);
         stall->MoveItemIn(&ItemStage::Slots().GetPackageData()[kPackageSites.IndexOf(site)]);
         // Moving an item in brings up the price box, found here by its name under the desktop.
         // The item reaches the stall only once its price is confirmed.
         auto* price = dynamic_cast<StallPrice*>(RDGetWndDeskTop()->FindChildM(StallPrice::kName));
         price->GetChildM("Price")->SetTextM("7");
         price->OK_OnLButtonUp();
         dynamic_cast<RDWnd2DEditCL*>(stall->GetChildM("StallName"))->SetGbkText("Wares");
         // Goods, price and name are all in place by now, so what follows is the start of the
         // stall alone.
         s.client.Server().ClearReceived();
         stall->StartStall_OnLButtonUp();
     }},
    {"TradeStallArrange",
     [](Stage& s) {
         // Once the server has said that the own stall is open, the button that started it sends
         // changes instead. The window is still the one that the row above filled.
         auto started = MakeMessage<Proto::TradeStallNtf>();
         started.playerId = s.self;
         started.stallName = "Wares";
         s.handlers.OnRecv_TradeStallNtf(started);
         s.client.Step(2);
         s.client.Server().ClearReceived();
         GetWnd<GameStall>()->StartStall_OnLButtonUp();
     }},
    {"TradeStallClose", [](Stage&) { GetWnd<GameStall>()->EndStall_OnLButtonUp(); }},
    {"TradeStallBuy",
     [](Stage&) {
         // The stall is filled by hand with five potions, so no real neighbour with a stall is
         // needed.
         VisitStallNew* visit = ShowWnd<VisitStallNew>();
         Proto::ITEM_INFO item{};
         item.itemGuid = ItemStage::Guid(40);
         item.itemId = ItemStage::kPotion;
         item.amount = 5;
         uint64_t price = 300;
         uint8_t type = 1;
         // The three pointers stand for lists of the length given first. With a length of 1, the
         // addresses of single variables will do.
         visit->SetItemInfo(1, &price, &type, &item);
         visit->SelectItem(0);
         // Confirms the purchase of two out of the five.
         visit->BuyItemOKCancel(true, 2);
         CloseWnd<VisitStallNew>();
     }},

    // player trade
    {"TradeP2PArrange",
     [](Stage&) {
         // Offers whatever lies in the first bag cell to the trade.
         ShowWnd<ItemExchange>()->MoveItemIn(&ItemStage::Slots().GetPackageData()[0]);
         CloseWnd<ItemExchange>();
     }},

    {"CaptchaAck",
     [](Stage&) {
         Press(ShowWnd<QuestionWnd>(), "Change");
         CloseWnd<QuestionWnd>();
     }},

    // quests, campaigns and achievements
    {"QuestAccept", [](Stage&) { QuestData::AcceptQuest(1); }},
    {"QuestAccomplish", [](Stage& s) { s.client.Eval("CL:SubmitQuestByID(1)"); }},
    {"QuestDrop", [](Stage& s) { s.client.Eval("CL:DropQuestByID(1)"); }},
    {"QuestQueryCanAccept",
     [](Stage& s) {
         // When a quest is dropped, the client asks anew which quests it may take, so the server's
         // notice is enough to bring out the request.
         auto dropped = MakeMessage<Proto::QuestDropNtf>();
         dropped.questId = 1;
         s.handlers.OnRecv_QuestDropNtf(dropped);
     }},
    {"CampaignListReq", [](Stage&) { CampaignDataMgr::SendCampaignListReq(); }},
    {"CampaignDetailReq", [](Stage&) { CampaignDataMgr::SendCampaignDetailReq(1); }},
    {"CampaignJoinNtf", [](Stage&) { CampaignDataMgr::SendCampaignJoinNtf(1); }},
    {"GloryStateQuery", [](Stage&) { CAchieveDataMgr::AchieveStateQueryReq(); }},
    {"GloryAwardGet", [](Stage&) { CAchieveDataMgr::AchieveAwardGetReq(1); }},

    // VIP
    {"VipItemListReq", [](Stage&) { VipRequests::AskForList(); }},
    {"VipLevelListReq", [](Stage&) { VipRequests::AskForLevels(); }},
    {"VipLevelBuyReq", [](Stage&) { VipRequests::BuyLevel(1); }},
    {"VipItemBuyReq", [](Stage&) { VipRequests::BuyAction(1); }},
    {"VipItemApplyReq", [](Stage&) { VipRequests::UseAction(1); }},

    // market
    {"DelegateSellCmd", [](Stage&) { MarketOrders::SendSellOrder(ItemStage::Guid(1), 10, false); }},
    {"DelegateBuyCmd", [](Stage&) { MarketOrders::SendBuyOrder(1, 1, 10, false); }},
    {"DelegateSellListReq", [](Stage&) { MarketOrders::SendScriptListRequest(true, 0, 10, 0, 0, "", 0); }},
    {"DelegateBuyListReq", [](Stage&) { MarketOrders::SendScriptListRequest(false, 0, 10, 0, 0, "", 0); }},
    {"MarketBuyCmd", [](Stage&) { MarketOrders::SendMarketBuy(5, 1); }},
    {"MarketSellCmd", [](Stage&) { MarketOrders::SendMarketSell(5, ItemStage::Guid(1)); }},
    {"DelegateCancel", [](Stage&) { MarketOrders::SendCancel(5); }},
    {"DelegateMineReq", [](Stage&) { MarketOrders::SendMineRequest(); }},

    // player trade
    {"TradeP2PGold", [](Stage&) { CTradeP2PDataMgr::SendGold(1); }},
    {"TradeP2PLock", [](Stage&) { CTradeP2PDataMgr::SendLock(1); }},
    {"TradeP2PConfirme", [](Stage&) { CTradeP2PDataMgr::SendConfirm(); }},
    {"TradeP2PClose", [](Stage&) { CTradeP2PDataMgr::SendClose(); }},

    // stalls
    {"TradeStallQuery", [](Stage& s) { s.Self().OnQueryPlayerStall(77); }},

    // server dialogs
    {"InputDlgAck",
     [](Stage&) {
         InputBoxCL* box = InputBoxCL::Show(InputBoxCL::kServerDialog, "Name?");
         // The box needs the server's number for it and some text before the press, because the
         // answer is put together when the button is released.
         box->SetServerInputBoxID(3);
         box->GetChildM("TextEdit")->SetTextM("Ann");
         Press(box, "ConfirmBtn");
     }},
    {"MsgDlgAck",
     [](Stage& s) {
         auto box = MakeMessage<Proto::MsgDlgReq>();
         box.dialogId = 77;
         // Everything before the first mark is the question. The rest describes one button
         // labelled "Yes", which becomes the control "Button0" that is tapped below.
         box.text.Assign(box.textLength, std::string_view("Q#BUTTON5#Yes#BUTTONEND#"));
         s.Receive(box);
         s.client.Server().ClearReceived();
         s.client.Tap("SeverReqMessageBox/Button0");
     }},

    // connection upkeep
    {"ClientKeepAlive", [](Stage&) { CNetMgr::GetInstance()->SendKeepAlive(); }},
    {"NetDelayAck",
     [](Stage& s) {
         // The first request starts the measurement; the second is answered.
         auto request = MakeMessage<Proto::NetDelayReq>();
         request.startPing = 1;
         s.Receive(request);
         // Drops whatever the first request brought out, so that only the answer to the second one
         // is judged.
         s.client.Server().ClearReceived();
         request.startPing = 0;
         s.Receive(request);
     }},
    {"AgentKeyReq",
     [](Stage& s) {
         // Being told to enter again makes the client ask for a new key, with no further action by
         // the player.
         auto jump = MakeMessage<Proto::EnterGSAck>();
         jump.reenter = 1;
         s.Receive(jump);
     }},

    // MOBA rooms
    {"GetMobaRoomListReq", [](Stage& s) { s.client.Eval(R"(CL:GetMOBARoomList("Test", "Heard"))"); }},
    {"CreateMobaRoomReq", [](Stage& s) { s.client.Eval(R"(CL:CreateMOBARoom("Arena", 1, 1, 1, "", "Test", "Heard"))"); }},
    {"EnterMobaRoomReq", [](Stage& s) { s.client.Eval(R"(CL:EnterMOBARoom(1, "", "Test", "Heard"))"); }},
    {"GetMobaMemberListReq", [](Stage&) { MOBAManager::RequestRoomMembers(1); }},
    {"MobaRoomKickReq", [](Stage& s) { s.client.Eval(R"(CL:KickMOBAMember("77", "Test", "Heard"))"); }},
    {"MobaRoomCampReadyReq", [](Stage& s) { s.client.Eval(R"(CL:SendMOBARoomCampReady("Test", "Heard"))"); }},
    {"MobaRoomMemberReadyReq", [](Stage& s) { s.client.Eval(R"(CL:SendMOBARoomMemberReady("Test", "Heard"))"); }},
    {"MobaRoomSetViceHostReq", [](Stage& s) { s.client.Eval(R"(CL:SetMOBARoomViceHostAck("77", "Test", "Heard"))"); }},
    {"MobaRoomToggleCampReq", [](Stage& s) { s.client.Eval(R"(CL:MOBARoomChangeCam("77", "Test", "Heard"))"); }},
    {"MobaRoomUpdateNameAndPasswordReq",
     [](Stage& s) { s.client.Eval(R"(CL:ChangeMOBARoomInfo("Rematch", "", "Test", "Heard"))"); }},
    {"MobaRoomChangeCampAndPosReq", [](Stage& s) { s.client.Eval(R"(CL:MOBARoomChangeCamAndPos(1, 1, "Test", "Heard"))"); }},
    {"ExitMobaRoomReq", [](Stage& s) { s.client.Eval(R"(CL:ExitMOBARoom("Test", "Heard"))"); }},

    // dying, losing the connection, and leaving the world come last
    {"PlayerReliveReq",
     [](Stage& s) {
         // The client has to learn of its own death before it can ask to be revived.
         auto death = MakeMessage<Proto::ObjDieNtf>();
         death.objectId = s.self;
         s.Receive(death);
         s.client.Server().ClearReceived();
         s.client.Eval("CL:DoPlayerRelive()");
     }},
    {"ReloginRefreshReq",
     [](Stage& s) {
         // The client looks at this flag when the answer arrives, so it has to be set before and
         // is taken back after.
         s.client.Eval("LuaGlobal.RefreshData = true");
         s.Receive(MakeMessage<Proto::ReLoginAck>());
         s.client.Eval("LuaGlobal.RefreshData = false");
     }},
    {"ReLoginReq",
     [](Stage& s) {
         // The client notices the lost link and logs in again by itself. That can take longer than
         // the wait in RunRows, so the row holds on until the request has arrived.
         s.client.Server().DropLinks();
         EXPECT_TRUE(s.client.WaitUntil([&] { return s.client.Server().CountReceived<Proto::ReLoginReq>() > 0; }));
     }},
    {"ExitGSReq", [](Stage&) { CNetMgr::GetInstance()->Disconnect(); }},
};

// Before entering the world, with the role list shown.
const LoginRow kLoginRows[] = {
    {"HeartBeatReq", [](LoginStage&) { CNetMgr::GetInstance()->SendKeepDBAlive(); }},
    {"HeartBeatAck", [](LoginStage& s) { s.Receive(MakeMessage<Proto::HeartBeatReq>()); }},
    {"GetRoleListReq", [](LoginStage&) { AutoLoginHandle::GetInstance()->HandleLogin(); }},
    {"CreateRoleReq", [](LoginStage&) { GameWndLibAPI::CreateRole("Maker", 1, 1, 0, 0, 0); }},
    {"DeleteRoleReq",
     [](LoginStage& s) {
         // Earlier answers may have left their boxes open.
         if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName))
             box->CloseM();
         // Lets the closed box disappear, because the new one is looked up below under the same
         // default name.
         s.client.Step(2);
         auto* roles = GetWnd<SelectRole>();
         // Counted from zero, so with two roles in the list the last has index 1. Deleting the
         // last one keeps the first for the EnterGSReqEx row.
         roles->OnDeletRole(static_cast<int>(roles->GetSelectRoleList().size()) - 1);
         // The request goes out only when the question is confirmed.
         MessageBoxCL::Find(MessageBoxCL::kDefaultName)->OK_OnLButtonUp();
     }},
    {"RecoverRoleReq", [](LoginStage&) { RecoverRoleList::RequestRecovery(LoginStage::ListedRole(true)); }},
    {"LoginReq", [](LoginStage&) { AutoLoginHandle::GetInstance()->HandleConnectServer(); }},
    {"LoginReq3rd", [](LoginStage&) { AutoLoginHandle::SendLoginReq3rd("tester", "token"); }},
    {"EnterGSReqEx", [](LoginStage&) { AutoLoginHandle::SendEnterGSReq(LoginStage::ListedRole(false)); }},
};

/// `noise` names what the client sends of its own accord in that state.
template <class On>
void RunRows(On& stage, std::span<const RowOn<On>> rows, const std::set<std::string_view>& noise)
{
    // All rows run on one stage in the order of the table, so a row may build on what an earlier
    // one left open.
    for (const RowOn<On>& row : rows) {
        SCOPED_TRACE(row.request);
        // Late traffic from the row before gets time to arrive, so that the clear below removes it
        // too.
        stage.client.Wait(200);
        stage.client.Server().ClearReceived();
        row.send(stage);
        stage.client.Wait(200);
        // Copied for each row, so that a request named in one sentBefore is not passed over in the
        // next.
        std::set<std::string_view> others = noise;
        if (!row.sentBefore.empty())
            others.insert(row.sentBefore);
        const std::string sent = FirstSent(stage.client.Server(), row.request, others);
        // An expectation, not an assertion, so one wrong row is reported under its name and the
        // rest still run.
        EXPECT_TRUE(SentAsExpected(sent, row.request)) << "sent " << sent;
    }
}

}  // namespace

// Holds the list of sent requests and the two tables of rows against each other in both
// directions, without starting a client.
TEST(RequestCatalogue, EverySentRequestHasItsRowAndNoOtherRow)
{
    // A multiset, so that a request with two rows is counted twice and noticed.
    std::multiset<std::string_view> rows;
    for (const Row& row : kWorldRows)
        rows.insert(row.request);
    for (const LoginRow& row : kLoginRows)
        rows.insert(row.request);
    // The set drops repeated names, so a size smaller than the list's shows a duplicate.
    std::set<std::string_view> sent(std::begin(kSent), std::end(kSent));
    EXPECT_EQ(sent.size(), std::size(kSent)) << "a request is listed twice";
    for (const std::string_view request : sent) {
        SCOPED_TRACE(request);
        // A request that nothing sends must have no row at all, so GoldDrop is expected 0 times
        // and the others exactly once.
        EXPECT_EQ(rows.count(request), kSentByNothing.contains(request) ? 0u : 1u);
        EXPECT_TRUE(IsMessageName(request)) << "no such message";
    }
    // The other direction: a row for a request that is missing from the list is reported here.
    for (const std::string_view request : rows)
        EXPECT_TRUE(sent.contains(request)) << request << " is not a request that the client sends";
    RecordProperty("senders", static_cast<int>(rows.size()));
}

// The hero, the second player and the script callback have to be in place before the first row, as
// the rows take them for granted.
TEST(RequestCatalogue, EachSenderInTheWorldSendsItsRequest)
{
    Stage stage;
    stage.hero = stage.SummonHero();
    stage.bob = stage.client.AddBot({.name = "Bob", .account = "bob"}).Guid();
    stage.DefineCallback();
    // The keep-alive goes out by itself and is passed over, except in its own row. The stage type
    // is spelled out because it cannot be deduced from a plain array.
    RunRows<Stage>(stage, kWorldRows, {"ClientKeepAlive"});
}

// Runs the rows that need a client at the role list, on a stage of its own, as the world rows end
// by disconnecting.
TEST(RequestCatalogue, EachSenderBeforeTheWorldSendsItsRequest)
{
    LoginStage stage;
    // The role list asks for itself again whenever it is shown.
    RunRows<LoginStage>(stage, kLoginRows, {"HeartBeatReq", "GetRoleListReq"});
}
