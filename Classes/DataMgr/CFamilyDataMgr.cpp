/*
 * Keeps the client's copy of the player's family and carries the requests, dialogs and answers
 * around it. A request only sends a message; the copy changes when the server's answer reaches an
 * OnRecv method, which typically stores it, refreshes the windows that are open and then calls the
 * Lua scripts. The queries at the end read nothing but this copy, so they are as fresh as the last
 * answer. A family id of 0 means that the player has no family. Dialog callbacks run later and
 * therefore look the manager up again instead of holding on to it.
 */
#include "Classes/DataMgr/CFamilyDataMgr.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/FamilyApplierWnd.h"
#include "Classes/Windows/Social/FamilyListWnd.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyTitleWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FamilyMessages.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTextClearApplicants = 397;
constexpr int kTextTooManyMembers = 398;
constexpr int kTextCastleWarTitle = 399;
constexpr int kTextFamilyWarTitle = 400;
// The three Removed texts are pieces of one title, joined in this order by OnRecv_FamilyLeaveNtf;
// the first takes the family's name and the second the player's.
constexpr int kTextRemovedBefore = 401;
constexpr int kTextRemovedBetween = 402;
constexpr int kTextRemovedAfter = 403;
constexpr int kTextPartingTitle = 404;
constexpr int kTextInvitedTo = 405;
constexpr int kTextCreateTitle = 406;
constexpr int kTextAllianceProposed = 407;
constexpr int kTextDismissAsk = 408;
constexpr int kTextDismissMembersLeft = 409;
constexpr int kTextDismissNotLeader = 410;
constexpr int kTextBannedPartingWords = 411;
constexpr int kTextQuitAsk = 412;
constexpr int kTextEmptyTitleName = 413;
constexpr int kTextEmptyFamilyName = 414;
constexpr int kTextNoRightToInvite = 415;
constexpr int kTextNoFamilyToInvite = 416;

// These numbers go to Tools::ShowMessage, not to Text or GbkText like the ones above.
constexpr int kPromptBannedFamilyName = 100134;
constexpr int kPromptBannedTitleName = 100135;
constexpr int kPromptNoFreeTitle = 100136;
constexpr int kPromptWarRunning = 100137;

// The longest input each text box takes, in characters. The parting limit serves both a player who
// quits and one who answers a removal.
constexpr int kFamilyNameChars = 20;
constexpr int kFamilyWarChars = 30;
constexpr int kCastleWarChars = 12;
constexpr int kPartingChars = 255;
/// A member page of more than this many, without a total, is more than the window shows.
constexpr int kMembersShown = 23;

constexpr WordingKey kPartingPrompt("临别赠言:");

void AddLine(const std::string& text)
{
    Tools::AddTempSystemInfo(text, RDColor::COLORTABLE[RDColor::kWhite], RDColor::COLORTABLE[RDColor::kPureRed]);
}

void Send(const Proto::Message& message)
{
    CNetMgr::GetInstance()->SendPkg(message);
}

void RunCallback(LuaScriptCallbackTag tag, const auto&... arguments)
{
    CLuaScriptCallBack::GetInstance()->Call(tag, arguments...);
}

// Names and messages are stored in GBK as they came, while the word check, the message boxes and
// the scripts are given UTF-8. Convert on the way out and leave the stored text alone, because the
// maps are searched by the GBK names.
std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

std::string Trimmed(std::string name)
{
    return CVarTypeCvt::trim(name, " ");
}

// Hands the box back so that a caller can still change it, as OnRecv_FamilyLeaveNtf does with the
// title.
InputBoxCL* AskText(int type, const std::string& title, int maxChars)
{
    InputBoxCL* box = InputBoxCL::Show(type, title);
    box->SetTextMaxCharNum(maxChars);
    return box;
}

}  // namespace

// The castle is held by a unique_ptr, so a copy needs a castle of its own. The source must have
// one, since its pointer is followed without a test.
CastleWarRelation::CastleWarRelation(const CastleWarRelation& other)
    : castle(std::make_unique<Proto::CASTLE_INFO>(*other.castle)), defenders(other.defenders),
      defenderAllies(other.defenderAllies), attackers(other.attackers), attackerAllies(other.attackerAllies)
{}

CastleWarRelation& CastleWarRelation::operator=(const CastleWarRelation& other)
{
    // The copy is made first and then moved in, so a failed allocation leaves this object as it
    // was. The class has to keep its move assignment: without one, this statement would call this
    // same operator again without end.
    if (this != &other)
        *this = CastleWarRelation(other);
    return *this;
}

// The four messages exist from the start, which is why the other methods follow these pointers
// without testing them. Clearing resets what they point to and leaves the pointers in place.
CFamilyDataMgr::CFamilyDataMgr()
    : m_applicants(std::make_unique<Proto::FamilyJoinListAck>()),
      m_familyList(std::make_unique<Proto::FamilyListNtfAck>()), m_war(std::make_unique<Proto::RunningFamilyWarNtf>()),
      m_castles(std::make_unique<Proto::CastleNtf>())
{}

// Defined here because deleting through the unique_ptr members needs the complete message types.
CFamilyDataMgr::~CFamilyDataMgr() = default;

// Requests

void CFamilyDataMgr::FamilyInfoReqSend(int kind, const FamilyInfoReqParamD* parameters)
{
    // The kind selects which part of the family's data is wanted. Without parameters the other
    // fields stay as MakeMessage left them; the paged lists pass a start and a count.
    auto request = MakeMessage<Proto::GetFamilyInfoReq>();
    request.infoType = static_cast<uint32_t>(kind);
    if (parameters) {
        request.param1 = parameters->start;
        request.param2 = parameters->count;
        request.param3 = parameters->titleId;
        request.name = parameters->name;
    }
    Send(request);
}

void CFamilyDataMgr::InitFamilyData()
{
    FamilyInfoReqSend(Proto::kFamilyInfoAll, nullptr);
}

void CFamilyDataMgr::FamilyInviteReqSend(const std::string& name)
{
    // These two tests give the player a quick reason and spare a useless request. The family is
    // tested first, because a title means nothing without one. SendFamilyInvite itself does not
    // test anything.
    if (m_base.familyId == 0)
        return AddLine(Text(kTextNoFamilyToInvite));
    if (m_base.selfTitle != kLeaderTitle && m_base.selfTitle != kSecondTitle)
        return AddLine(Text(kTextNoRightToInvite));
    SendFamilyInvite(name);
}

void CFamilyDataMgr::SendFamilyInvite(const std::string& name)
{
    auto request = MakeMessage<Proto::FamilyInviteReq>();
    request.roleName = name;
    Send(request);
}

void CFamilyDataMgr::FamilyJoinReqSend(uint64_t family)
{
    auto request = MakeMessage<Proto::FamilyJoinReq>();
    request.familyGuid = family;
    Send(request);
}

// One message serves three purposes: a free id with a name creates a title, an id in use with a
// name renames it, and an empty name deletes it.
void CFamilyDataMgr::FamilyTitleModifyReqSend(uint8_t title, std::string_view name)
{
    auto request = MakeMessage<Proto::FamilyTitleModifyReq>();
    request.titleId = title;
    request.titleName = name;
    Send(request);
}

// Title 0 takes the member's title away, which is how FamilyTitleRepealReq uses it.
void CFamilyDataMgr::FamilyTitleAwardReqSend(uint64_t member, uint8_t title)
{
    auto request = MakeMessage<Proto::FamilyTitleAwardReq>();
    request.roleGuid = member;
    request.titleId = title;
    Send(request);
}

void CFamilyDataMgr::FamilyDeleteAllyEnemyReqSend(uint64_t family)
{
    auto request = MakeMessage<Proto::FamilyDeleteAllyEnemyReq>();
    request.familyGuid = family;
    Send(request);
}

void CFamilyDataMgr::FamilyNoticeEditReqSend(std::string_view notice)
{
    auto request = MakeMessage<Proto::FamilyNoticeEditReq>();
    // One byte is held back for the closing zero, which is pushed on as part of the text, so that
    // both together stay within kNoticeBytes. GbkPrefix makes the cut between characters, so no
    // half character is sent.
    std::string carried(GbkPrefix(notice, kNoticeBytes - 1));
    carried.push_back('\0');
    request.notice.Assign(request.noticeLength, carried);
    Send(request);
}

// False means that the name was turned down and the player has been told why; true means that the
// request is on its way. Whether the family really comes into being is up to the server.
bool CFamilyDataMgr::FamilyCreateReq(std::string name)
{
    // Trimmed before the tests, so that a name of nothing but spaces counts as empty and the name
    // that is checked is the one that is sent.
    name = Trimmed(std::move(name));
    if (name.empty()) {
        AddLine(Text(kTextEmptyFamilyName));
        return false;
    }
    if (ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(Utf8(name))) {
        Tools::ShowMessage(kPromptBannedFamilyName);
        return false;
    }
    auto request = MakeMessage<Proto::FamilyNameInputAck>();
    request.familyName = name;
    Send(request);
    return true;
}

// Follows the same steps and the same meaning of the result as FamilyCreateReq; the kind tells the
// server whether an ally or an enemy is to be added.
bool CFamilyDataMgr::FamilyAddAllyOrEnemyReq(int kind, std::string name)
{
    name = Trimmed(std::move(name));
    if (name.empty()) {
        AddLine(Text(kTextEmptyFamilyName));
        return false;
    }
    if (ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(Utf8(name))) {
        Tools::ShowMessage(kPromptBannedFamilyName);
        return false;
    }
    auto request = MakeMessage<Proto::FamilyAddAllyEnemyReq>();
    request.relation = static_cast<uint8_t>(kind);
    request.familyName = name;
    Send(request);
    return true;
}

// Changes the caller's string: after a true result it holds the trimmed name, and that is what the
// callers send.
bool CFamilyDataMgr::CheckTitleName(std::string& name) const
{
    name = Trimmed(std::move(name));
    if (name.empty()) {
        CChatDataMgr::GetInstance()->AddSystemInfo(Text(kTextEmptyTitleName), RDColor::COLORTABLE[RDColor::kWhite],
                                                   RDColor::COLORTABLE[RDColor::kPureRed]);
        return false;
    }
    if (ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(Utf8(name))) {
        Tools::ShowMessage(kPromptBannedTitleName);
        return false;
    }
    return true;
}

bool CFamilyDataMgr::FamilyTitleCreateReq(std::string name)
{
    if (!CheckTitleName(name))
        return false;
    const int id = GetAvailableTitleID(false);
    // True says that the name was acceptable, not that a request went out. When no id is free the
    // player gets a prompt, and another name would not help.
    if (id < 0) {
        Tools::ShowMessage(kPromptNoFreeTitle);
        return true;
    }
    FamilyTitleModifyReqSend(static_cast<uint8_t>(id), name);
    return true;
}

bool CFamilyDataMgr::FamilyTitleEditReq(int id, std::string name)
{
    if (!CheckTitleName(name))
        return false;
    FamilyTitleModifyReqSend(static_cast<uint8_t>(id), name);
    return true;
}

void CFamilyDataMgr::FamilyTitleDelReq(int id)
{
    FamilyTitleModifyReqSend(static_cast<uint8_t>(id), {});
}

void CFamilyDataMgr::FamilyTitleRepealReq(uint64_t member)
{
    FamilyTitleAwardReqSend(member, 0);
}

void CFamilyDataMgr::FamilyMemberDelReq(uint64_t member)
{
    auto request = MakeMessage<Proto::FamilyExpellReq>();
    request.roleGuid = member;
    Send(request);
}

// An accept of 0 refuses the applicant; clearing the list sends exactly that for each one.
void CFamilyDataMgr::FamilyApplierAcceptRefuseReq(uint64_t player, uint8_t accept)
{
    auto request = MakeMessage<Proto::FamilyJoinAck>();
    request.roleGuid = player;
    request.accept = accept;
    Send(request);
}

bool CFamilyDataMgr::FamilyQuitReqEx(const std::string& words)
{
    // Tested before anything is sent: on false the player is still in the family and the panel
    // stays open, so other words can be tried.
    if (ProhibitWordCheck::GetInstance()->IsBanChatWord(Utf8(words))) {
        AddLine(Text(kTextBannedPartingWords));
        return false;
    }
    FamilyLeaveReqSend(words);
    CloseFamilyPanel();
    return true;
}

void CFamilyDataMgr::FamilyLeaveReqSend(std::string_view words)
{
    auto request = MakeMessage<Proto::FamilyLeaveOrLastMsgReq>();
    request.text = words;
    Send(request);
}

void CFamilyDataMgr::FamilyDismissOK(EventDataD&)
{
    FamilyDestroyReqSend();
    CloseFamilyPanel();
}

void CFamilyDataMgr::FamilyDestroyReqSend()
{
    Send(MakeMessage<Proto::FamilyDestroyReq>());
}

// The id that came with the invitation goes back unchanged, so the server can match the answer to
// it.
void CFamilyDataMgr::FamilyInviteOKCancel(uint64_t inviter, bool accept)
{
    auto answer = MakeMessage<Proto::FamilyInviteAck>();
    answer.familyGuid = inviter;
    answer.accept = accept ? 1 : 0;
    Send(answer);
}

// Unlike an invitation, a proposed alliance is identified by the family's name, so the name must
// go back exactly as it came.
void CFamilyDataMgr::AddAllyConfirmMsgBoxOKCancel(const std::string& family, bool accept)
{
    auto answer = MakeMessage<Proto::FamilyAddAllyAck>();
    answer.familyName = family;
    answer.accept = accept ? 1 : 0;
    Send(answer);
}

// Dialogs

void CFamilyDataMgr::OnRecv_FamilyCreateNtf()
{
    AskText(InputBoxCL::kFamilyCreate, Text(kTextCreateTitle), kFamilyNameChars);
}

void CFamilyDataMgr::OnRecv_FamilyWarShowFormNtf()
{
    AskText(InputBoxCL::kFamilyWar, Text(kTextFamilyWarTitle), kFamilyWarChars);
}

void CFamilyDataMgr::OnRecv_CastleWarShowFormNtf()
{
    AskText(InputBoxCL::kCastleWar, Text(kTextCastleWarTitle), kCastleWarChars);
}

// Quitting takes two steps: this question, then a box for parting words. Nothing is sent by either
// of them; the request goes out in FamilyQuitReqEx.
void CFamilyDataMgr::FamilyQuitReq()
{
    const auto answer = [](bool accept) {
        // The box may be answered after the manager is gone. PeekInstance then gives null and the
        // answer is dropped.
        if (CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance())
            families->FamilyQuitOKCancel(accept);
    };
    MessageBoxCL::Ask(
        Text(kTextQuitAsk), [answer] { answer(true); }, [answer] { answer(false); });
}

void CFamilyDataMgr::FamilyQuitOKCancel(bool accept)
{
    if (accept)
        AskText(InputBoxCL::kFamilyQuit, Wording(kPartingPrompt), kPartingChars);
}

void CFamilyDataMgr::FamilyDismissReq()
{
    // The reasons against dismissing are tested one after another, and the player sees only the
    // first that applies: not the leader, members left, a war running.
    if (m_base.selfTitle != kLeaderTitle) {
        MessageBoxCL::Show(Text(kTextDismissNotLeader));
        return;
    }
    // The leader is in the total too, so 1 means that nobody else is left, while 2 already stops
    // the dismissal.
    if (m_totalMembers >= 2) {
        MessageBoxCL::Show(Text(kTextDismissMembersLeft));
        return;
    }
    // One castle with a param1 other than 0 is enough. The whole stored list is searched,
    // whichever family a castle belongs to.
    const bool sieged = std::ranges::any_of(m_castles->castles.View(m_castles->castleCount),
                                            [](const Proto::CASTLE_INFO& castle) { return castle.param1 != 0; });
    if (IsFamilyWarRunning() || sieged) {
        Tools::ShowMessage(kPromptWarRunning);
        return;
    }
    MessageBoxCL::Ask(Text(kTextDismissAsk), [] {
        EventDataD event{};
        if (CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance())
            families->FamilyDismissOK(event);
    });
}

void CFamilyDataMgr::FamilyClearApplierListReq()
{
    // This is the number the server sent along, not the count of applicants held here. The
    // refusals below go to those held here.
    if (m_applicants->param1 == 0)
        return;
    MessageBoxCL::Ask(Text(kTextClearApplicants), [] {
        CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance();
        if (!families)
            return;
        // While this is set, OnRecv_FamilyInfoChgNtf does not ask for the applicants again, so the
        // refusals do not each set off a new request for the list. It has to be reset after the
        // loop, or the list would no longer follow the server's notices.
        families->m_clearing = true;
        // A snapshot: the answers to the refusals may change the list.
        const Proto::FamilyJoinListAck& list = *families->m_applicants;
        std::vector<uint64_t> ids;
        for (const Proto::APPLICANTS_INFO& applicant : list.applicants.View(list.applicantCount))
            ids.push_back(applicant.roleGuid);
        for (const uint64_t id : ids)
            families->FamilyApplierAcceptRefuseReq(id, 0);
        families->m_clearing = false;
        families->FamilyInfoReqSend(Proto::kFamilyInfoApplicantCount, nullptr);
    });
}

void CFamilyDataMgr::OnRecv_FamilyInviteNtf(uint64_t inviter, const std::string& family)
{
    // The inviter is captured by value, because the box is answered long after this call has
    // returned.
    const auto answer = [inviter](bool accept) {
        if (CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance())
            families->FamilyInviteOKCancel(inviter, accept);
    };
    MessageBoxCL::Ask(
        Utf8(GbkText(kTextInvitedTo, PlainPlayerName(family))), [answer] { answer(true); },
        [answer] { answer(false); });
}

void CFamilyDataMgr::OnRecv_FamilyAddAllyVerify(const std::string& family)
{
    // The name is copied into the callback, since the reference would not outlive this call. The
    // copy is the name as received; only the text on show goes through PlainPlayerName.
    const auto answer = [family](bool accept) {
        if (CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance())
            families->AddAllyConfirmMsgBoxOKCancel(family, accept);
    };
    MessageBoxCL::Ask(
        Utf8(GbkText(kTextAllianceProposed, PlainPlayerName(family))), [answer] { answer(true); },
        [answer] { answer(false); });
}

// From the social server

void CFamilyDataMgr::OnRecv_FamilyInfoChgNtf(uint32_t flags)
{
    using namespace Proto;
    // The flags are bits, so one notice can report several changes. Relations and the number of
    // applicants are fetched whether or not the family window is open; what follows the window
    // test is fetched only while it is.
    if (flags & kFamilyInfoRelations)
        FamilyInfoReqSend(kFamilyInfoRelations, nullptr);
    if (flags & kFamilyInfoApplicantCount)
        FamilyInfoReqSend(kFamilyInfoApplicantCount, nullptr);
    const FamilyWnd* window = GetWnd<FamilyWnd>();
    if (!window)
        return;
    if (flags & kFamilyInfoNotice)
        FamilyInfoReqSend(kFamilyInfoNotice, nullptr);
    if (flags & kFamilyInfoTitles)
        FamilyInfoReqSend(kFamilyInfoTitles, nullptr);
    // A change among the members reloads the applicants' current page, provided that their window
    // and the member page both exist.
    if (FamilyApplierWnd* appliers = GetWnd<FamilyApplierWnd>();
        (flags & kFamilyInfoMembers) && appliers && window->GetMemberPage())
        appliers->GetAppliersByPage();
    if ((flags & kFamilyInfoApplicants) && !m_clearing)
        FamilyInfoReqSend(kFamilyInfoApplicants, nullptr);
}

void CFamilyDataMgr::OnRecv_FamilyBaseInfoAck(const Proto::FamilyBaseInfoAck& message)
{
    // The values are matched to the fields by position alone, so this order has to follow the
    // declaration of the structure behind m_base.
    m_base = {message.familyGuid, message.familyName.Str(), message.param1, message.param2, message.param3};
    if (FamilyWnd* window = GetWnd<FamilyWnd>()) {
        window->UpdateUI_BasicInfo();
        if (FamilyMemberWnd* members = window->GetMemberPage())
            members->UpdateUI_MemberBasic();
    }
    // Ids go to the scripts as strings: a Lua number held as a double is exact only up to 2 to the
    // power of 53, and a 64-bit id can be larger.
    RunCallback(LuaScriptCallbackTag::FamilyBaseInfo, m_base.foundedAt, std::to_string(m_base.familyId),
                m_base.memberCount, Utf8(m_base.familyName), int{m_base.selfTitle});
}

void CFamilyDataMgr::OnRecv_FamilyTitlesAck(const Proto::FamilyTitlesAck& message)
{
    m_titles.clear();
    CLuaValue titles = CLuaValue::EmptyTable();
    int row = 0;
    for (const Proto::FAMILY_TITLE& title : message.titles.View(message.titleCount)) {
        // If an id comes twice, the first name stays in the map, while the scripts' table gets
        // both rows.
        m_titles.try_emplace(title.titleId, title.titleName.Str());
        // Lua lists start at 1, so the row is counted up before it is used.
        titles[++row] = LuaList(int{title.titleId}, Utf8(title.titleName.View()));
    }
    if (CPlayer* self = GameSence::GetInstance()->GetSelfRole())
        self->SetFamilyTitle(GetSelfTitleName());
    if (const FamilyWnd* window = GetWnd<FamilyWnd>(); window && window->GetMemberPage())
        window->GetMemberPage()->UpdateUI_Titles();
    if (FamilyTitleWnd* dialog = GetWnd<FamilyTitleWnd>())
        dialog->UpdateUI_Titles();
    // All four tags get the same complete list, so a script waiting for a created, edited or
    // deleted title simply redraws from it.
    for (const auto tag : {LuaScriptCallbackTag::FamilyTitles, LuaScriptCallbackTag::FamilyCreateTitle,
                           LuaScriptCallbackTag::FamilyEditTitle, LuaScriptCallbackTag::FamilyDeleteTitle})
        RunCallback(tag, titles);
}

void CFamilyDataMgr::OnRecv_FamilyMemberAck(const Proto::FamilyMembersAck& message)
{
    const auto members = message.members.View(message.memberCount);
    const int count = static_cast<int>(members.size());
    m_members.clear();
    CLuaValue rows = CLuaValue::EmptyTable();
    int row = 0;
    for (const Proto::MEMBER_INFO& member : members) {
        // Members are kept by name, and with a repeated name the first one stays. This copy is
        // what the queries by name and by id search.
        m_members.try_emplace(member.roleName.Str(), member);
        // The scripts know these places: the five numbers come last but two.
        rows[++row] = LuaList(std::to_string(member.roleGuid), Utf8(member.roleName.View()), member.level,
                              int{member.param1}, std::to_string(member.param2), int{member.titleId}, member.param5,
                              member.joinTime, member.param6, int{member.param7}, member.param3, member.param4);
    }
    // A param1 of 0 means that no total was sent, and then the members received are the total.
    // With param1 60 and 10 members the total is 60; with param1 0 and 24 members it is 24 and the
    // player is told that there are too many.
    m_totalMembers = message.param1;
    if (message.param1 == 0) {
        m_totalMembers = count;
        if (count > kMembersShown)
            MessageBoxCL::Show(Text(kTextTooManyMembers));
    }
    if (const FamilyWnd* window = GetWnd<FamilyWnd>(); window && window->GetMemberPage())
        window->GetMemberPage()->UpdateUI_Members();
    for (const auto tag : {LuaScriptCallbackTag::FamilyOnlineMembers, LuaScriptCallbackTag::FamilyMembers,
                           LuaScriptCallbackTag::FamilyAllMembers})
        RunCallback(tag, message.param2, count, message.param1, rows);
}

void CFamilyDataMgr::OnRecv_FamilyApplierAck(const Proto::FamilyJoinListAck& message)
{
    *m_applicants = message;
    // The count is brought down to what the array can hold before it is stored, so that later
    // readers, such as the clearing of the list, can rely on it.
    m_applicants->applicantCount = static_cast<uint16_t>(message.applicants.Bound(message.applicantCount));
    CLuaValue rows = CLuaValue::EmptyTable();
    int row = 0;
    for (const Proto::APPLICANTS_INFO& applicant : m_applicants->applicants.View(m_applicants->applicantCount)) {
        rows[++row] = LuaList(std::to_string(applicant.roleGuid), Utf8(applicant.roleName.View()), applicant.param1,
                              int{applicant.param2});
    }
    if (FamilyApplierWnd* window = GetWnd<FamilyApplierWnd>())
        window->UpdateUI_Appliers();
    RunCallback(LuaScriptCallbackTag::FamilyAppliers, message.param1, message.param2, int{m_applicants->applicantCount},
                rows);
}

void CFamilyDataMgr::OnRecv_FamilyListNtfAck(const Proto::FamilyListNtfAck& message)
{
    const int count = static_cast<int>(message.families.Bound(message.familyCount));
    if (message.param1 > 0 && message.param2 == 0 && count == 0) {
        // The first page came back empty although there are families: ask again.
        const FamilyInfoReqParamD first;
        FamilyInfoReqSend(Proto::kFamilyInfoList, &first);
        return;
    }
    CLuaValue rows = CLuaValue::EmptyTable();
    if (count > 0) {
        Proto::FamilyListNtfAck& page = *m_familyList;
        page.param1 = message.param1;
        page.param2 = message.param2;
        page.familyCount = count;
        // An id of 0 marks a free slot below, so the ids of the previous page must be wiped before
        // the families are spread out.
        for (Proto::FAMILY_APPLY_INFO& slot : page.families.View(count))
            slot.familyGuid = 0;
        // The families come in a new order with every answer.
        srand48(Tools::GetCurTime());
        GameUtilty::RandomMinMax(0, count);
        for (const Proto::FAMILY_APPLY_INFO& family : message.families.View(count)) {
            // The remainder keeps the slot below count even if the draw returns count itself.
            int slot = GameUtilty::RandomMinMax(0, count) % count;
            // A taken slot passes the family on to the next one, starting over at the end: with 3
            // families and slot 2 taken, (2 + 1) % 3 leads to slot 0. There are as many slots as
            // families, so a free one is left for each.
            while (page.families.View(count)[slot].familyGuid != 0)
                slot = (slot + 1) % count;
            page.families.View(count)[slot] = family;
            // The scripts' row is the slot plus 1, which keeps their order the same as that of the
            // stored page.
            rows[slot + 1] = LuaList(Utf8(family.familyName.View()), Utf8(family.text1.View()), family.param1,
                                     int{family.param2}, std::to_string(family.familyGuid));
        }
    }
    if (FamilyListWnd* window = GetWnd<FamilyListWnd>())
        window->UpdateUI_FamilyList();
    RunCallback(LuaScriptCallbackTag::FamilyList, message.param1, message.param2, count, rows);
}

void CFamilyDataMgr::OnRecv_CancelFamilyJoinAck(const Proto::CancelFamilyJoinAck& message)
{
    RunCallback(LuaScriptCallbackTag::FamilyCancelJoin, std::to_string(message.familyGuid), message.result);
}

void CFamilyDataMgr::OnRecv_FamilyAllyAck(const Proto::FamilyAllyAck& message)
{
    // The order of the maps matters: the first is replaced by the list, and the second only loses
    // the families that are on it.
    ReplaceRelations(message.families.View(message.familyCount), m_allies, m_enemies);
}

void CFamilyDataMgr::OnRecv_FamilyEnemyAck(const Proto::FamilyEnemyAck& message)
{
    ReplaceRelations(message.families.View(message.familyCount), m_enemies, m_allies);
}

void CFamilyDataMgr::ReplaceRelations(std::span<const Proto::FAMILY_INFO> families, RelationMap& listed,
                                      RelationMap& other)
{
    // A family is an ally or an enemy, never both.
    listed.clear();
    // A former enemy that turns up among the allies leaves the enemies at once, without waiting
    // for their list. An empty list just empties its own map and leaves the other alone.
    for (const Proto::FAMILY_INFO& family : families) {
        listed.try_emplace(family.familyName.Str(), family);
        other.erase(family.familyName.Str());
    }
    if (FamilyWnd* window = GetWnd<FamilyWnd>()) {
        window->UpdateUI_Allys();
        window->UpdateUI_Enemies();
    }
}

void CFamilyDataMgr::OnRecv_FamilyLeaveNtf(const Proto::FamilyLeaveNtf& message)
{
    // The wars are kept, as they are not the player's own data. Since the family's name is wiped
    // here, the title below takes it from the message.
    ClearFamilyData(false);
    if (CPlayer* self = GameSence::GetInstance()->GetSelfRole())
        self->SetFamilyName({});
    // Without a role name there is nobody to name in the title, so no parting words are asked for.
    if (message.roleName.empty())
        return;
    InputBoxCL* box = AskText(InputBoxCL::kFamilyLeave, Text(kTextPartingTitle), kPartingChars);
    // Replaces the general title given to AskText. The pieces are joined in GBK and converted
    // once, as a whole.
    box->SetInputBoxTitle(Utf8(GbkText(kTextRemovedBefore, PlainPlayerName(message.familyName.View())) +
                               GbkText(kTextRemovedBetween, PlainPlayerName(message.roleName.View())) +
                               GbkText(kTextRemovedAfter)));
}

// Replaces the whole text and tells the window and the scripts, whereas AddMessage only adds to
// it.
void CFamilyDataMgr::InitMessage(const std::string& text)
{
    m_messages = text;
    if (FamilyWnd* window = GetWnd<FamilyWnd>())
        window->UpdateUI_FamilyInfo();
    RunCallback(LuaScriptCallbackTag::FamilyMessages, Utf8(m_messages));
}

void CFamilyDataMgr::UpdateNotice(const std::string& text)
{
    m_notice = text;
    if (FamilyWnd* window = GetWnd<FamilyWnd>())
        window->UpdateUI_Notice();
    RunCallback(LuaScriptCallbackTag::FamilyNotice, m_notice);
}

// Takes the news lines from the chat manager. Neither the window nor the scripts are told here;
// the chat manager passes the line to the chat page itself.
void CFamilyDataMgr::AddMessage(const std::string& text)
{
    m_messages += text;
    m_messages += "\n";
}

void CFamilyDataMgr::ClearFamilyData(bool all)
{
    // This sets the family id to 0, and from then on the other methods treat the player as having
    // no family.
    m_base = {};
    *m_applicants = {};
    *m_familyList = {};
    if (all)
        ClearWars();
    m_totalMembers = 0;
    m_notice.clear();
    m_messages.clear();
    m_titles.clear();
    m_members.clear();
    m_allies.clear();
    m_enemies.clear();
}

// Queries

bool CFamilyDataMgr::CheckHasFamily(bool toggleList)
{
    if (m_base.familyId != 0)
        return true;
    // Asking can have a side effect: without a family, and if the caller wants it, the family list
    // is toggled. The first page is requested only when ToggleWnd reports true.
    if (toggleList && GUIFormManager::GetInstance()->ToggleWnd("FamilyListWnd")) {
        const FamilyInfoReqParamD first;
        FamilyInfoReqSend(Proto::kFamilyInfoList, &first);
    }
    return false;
}

std::string CFamilyDataMgr::GetSelfTitleName() const
{
    return m_base.familyId != 0 ? GetTitleNameByTitleID(m_base.selfTitle) : std::string();
}

// Gives -1 when no title has this name. If two share it, the first one in the map's order is
// found.
int CFamilyDataMgr::GetTitleIDByTitleName(const std::string& name) const
{
    for (const auto& [id, title] : m_titles) {
        if (title == name)
            return id;
    }
    return -1;
}

std::string CFamilyDataMgr::GetTitleNameByTitleID(int id) const
{
    // The range is tested before the cast, because 256 cut to one byte would be 0 and find the
    // wrong title.
    const auto found = id >= 0 && id <= 255 ? m_titles.find(static_cast<uint8_t>(id)) : m_titles.end();
    return found != m_titles.end() ? found->second : std::string();
}

// Gives the lowest id not in use, or -1 when all are taken. New titles start the search at
// kFirstFreeTitle, so a gap among the ids below it is not filled.
int CFamilyDataMgr::GetAvailableTitleID(bool fromZero) const
{
    for (int id = fromZero ? 0 : kFirstFreeTitle; id <= kMaxTitle; ++id) {
        if (!m_titles.contains(static_cast<uint8_t>(id)))
            return id;
    }
    return -1;
}

// Returns copies, so the caller can sort or keep them while a new answer replaces m_members.
std::vector<Proto::MEMBER_INFO> CFamilyDataMgr::GetMembers() const
{
    std::vector<Proto::MEMBER_INFO> members;
    for (const auto& [name, member] : m_members)
        members.push_back(member);
    return members;
}

// The pointer leads into m_members, so it must not be kept: the next member list or
// ClearFamilyData makes it invalid. The same goes for GetMemberInfoByID.
const Proto::MEMBER_INFO* CFamilyDataMgr::GetMemberInfoByName(const std::string& name) const
{
    const auto found = m_members.find(name);
    return found != m_members.end() ? &found->second : nullptr;
}

const Proto::MEMBER_INFO* CFamilyDataMgr::GetMemberInfoByID(uint64_t id) const
{
    // The map is ordered by name, so finding an id means going through the members one by one.
    for (const auto& [name, member] : m_members) {
        if (member.roleGuid == id)
            return &member;
    }
    return nullptr;
}

// Knows only allies and enemies, and gives 0 for any other name. ReplaceRelations keeps a name out
// of one map when it enters the other, so the order of the two searches does not change the
// result.
uint64_t CFamilyDataMgr::GetFamilyGUIDByName(const std::string& name) const
{
    if (const auto ally = m_allies.find(name); ally != m_allies.end())
        return ally->second.familyGuid;
    if (const auto enemy = m_enemies.find(name); enemy != m_enemies.end())
        return enemy->second.familyGuid;
    return 0;
}

void CFamilyDataMgr::CloseFamilyPanel() const
{
    // PeekInstance is used so that closing the panel does nothing when there is no form manager.
    if (GUIFormManager* registry = GUIFormManager::PeekInstance())
        registry->Close<FamilyWnd>();
}
