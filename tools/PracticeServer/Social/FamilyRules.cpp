/*
 * Runs the players' families: founding, joining, leaving, titles, news, alliances, wars and the
 * castle's owner. A request handler checks the sender's right, changes the family and then sends
 * the new state to the players it concerns. Membership is held twice, in the family's member table
 * and in m_familyOf, which leads from a player to its family's id; Join, Remove and Dismiss change
 * both together, and the lookups here rely on that. The change comes before the sending, because
 * ShowOnHead and the Send methods read the tables afresh. Invitations and alliance proposals wait
 * in tables of their own until they are answered.
 */
#include "tools/PracticeServer/Social/FamilyRules.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/Appearance.h"

#include <chrono>

namespace Practice {
namespace {

// Rows on a page of the family list, and of the applicants when the request names no count.
constexpr uint32_t kPageSize = 10;
// The family's news is cut from its oldest end once it grows past this; see AddNews.
constexpr size_t kMaxMessageBytes = 12000;
constexpr char kCastleName[] = "Stone Keep";
constexpr char kCastleMaps[2][12] = {"castle", "castle_in"};

// Seconds since the start of 1970. The unsigned 32 bits last until 2106.
uint32_t Now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

// Strips spaces from a copy, so the text inside the request stays as it came.
std::string Trimmed(std::string_view text)
{
    std::string copy(text);
    return StringHelper::trim(copy, " ");
}

// The titles a new family begins with, by the id that members store. A family owns its copy, which
// OnTitle changes. An id that a member holds must have an entry, because ShowOnHead looks it up
// with at(), which throws when it is missing.
std::map<uint8_t, std::string> StartTitles()
{
    return {{0, "Member"}, {1, "Leader"}, {2, "Elder"}, {3, "Officer"}};
}

// Puts a text into a message's byte block together with its closing zero: "abc" goes in as four
// bytes, an empty text as one. The text is taken by value so that the zero lands on a copy and not
// on the family's own notice or news.
template <class Page>
void SetBlob(Page& blob, int32_t& length, std::string text)
{
    text.push_back('\0');
    blob.Assign(length, text);
}

}  // namespace

// Ties the requests to their handlers, then adds the list's button and the console commands. The
// lambdas keep a bare pointer to this object, so they must not be called once it is gone. A
// command reports a wrong argument by throwing.
FamilyRules::FamilyRules(PracticeServer& server) : WorldRules(server), m_kept(KeepTables(server.GetStore()))
{
    On(&FamilyRules::OnInfo);
    On(&FamilyRules::OnCreate);
    On(&FamilyRules::OnApply);
    On(&FamilyRules::OnCancelApply);
    On(&FamilyRules::OnAnswerApplicant);
    On(&FamilyRules::OnInvite);
    On(&FamilyRules::OnAnswerInvitation);
    On(&FamilyRules::OnQuit);
    On(&FamilyRules::OnExpel);
    On(&FamilyRules::OnDismiss);
    On(&FamilyRules::OnNotice);
    On(&FamilyRules::OnTitle);
    On(&FamilyRules::OnAward);
    On(&FamilyRules::OnRelation);
    On(&FamilyRules::OnAnswerAlliance);
    On(&FamilyRules::OnEndRelation);

    // The family list's button: the server asks for the name.
    Get<FormRules>().OnForm("FoundFamily", [this](Player& player, const Proto::SubmitForm&) {
        // Spares the player from typing a name in vain. OnCreate checks this again, since the name
        // arrives in a later message and the player may have joined a family in between.
        if (FamilyOf(player.guid))
            return TellLine(player, "You are in a family already.");
        m_world.Tell(player, MakeMessage<Proto::FamilyNameInputReq>());
    });

    // "family_of WHO": the name of the player's family, or nothing.
    server.AddCommand("family_of", [this](PracticeServer::Arguments arguments) {
        // Names are kept as GBK while a command's words are not, so the argument is converted
        // before the search and the answer is converted back.
        const Player* player = arguments.empty() ? nullptr : FindOnline(Gbk(arguments[0]));
        if (!player)
            throw std::runtime_error("usage: family_of WHO");
        const Family* family = FamilyOf(player->guid);
        return family ? StringHelper::convertGBKToUTF8(family->name) : std::string();
    });
    server.AddCommand("family_id", [this](PracticeServer::Arguments arguments) {
        const Family* family = arguments.empty() ? nullptr : FindFamily(Gbk(arguments[0]));
        if (!family)
            throw std::runtime_error("usage: family_id FAMILY");
        return std::to_string(family->id);
    });
    server.AddCommand("family_title_of", [this](PracticeServer::Arguments arguments) {
        const Player* player = arguments.empty() ? nullptr : FindOnline(Gbk(arguments[0]));
        Family* family = player ? FamilyOf(player->guid) : nullptr;
        if (!family)
            throw std::runtime_error("usage: family_title_of MEMBER");
        return StringHelper::convertGBKToUTF8(family->titles[family->members.at(player->guid).title]);
    });
    // "castle_owner FAMILY": the castle changes hands; without a name it has none.
    server.AddCommand("castle_owner", [this](PracticeServer::Arguments arguments) {
        // Remembered so that the members of the family that loses the castle are redrawn too, not
        // just those of the new owner.
        const std::string before = m_castleOwner;
        m_castleOwner = arguments.empty() ? std::string() : Gbk(arguments[0]);
        if (!m_castleOwner.empty() && !FindFamily(m_castleOwner))
            throw std::runtime_error("no such family");
        for (const Player* player : m_world.All<Player>())
            SendCastle(*player);
        // Either name may be empty, when the castle had no owner or gets none, and is then
        // skipped. With "A" before and no argument now, the members of A alone are redrawn and
        // lose the castle's name.
        for (const std::string& name : {before, m_castleOwner}) {
            if (const Family* family = name.empty() ? nullptr : FindFamily(name)) {
                for (const auto& [guid, member] : family->members)
                    ShowOnHead(guid);
            }
        }
        return std::string();
    });
}

// Brings a player who enters up to date. ShowOnHead does nothing for those who are offline, so
// changes made to the family meanwhile, such as a new title, reach the player's head here.
void FamilyRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    // The stored level is what the member list shows while the member is offline. Indexing adds no
    // stray member here, because a player with a family has an entry in it.
    if (Family* family = FamilyOf(player.guid))
        family->members[player.guid].level = static_cast<uint32_t>(player.attributes[RoleAttr::Level]);
    ShowOnHead(player.guid);
    SendWars(player);
    SendCastle(player);
}

// Takes any member's guid and gives the whole family's online members, that player included if
// online. Without a family the result is empty. It reads the table without taking it for change.
std::vector<const Player*> FamilyRules::OnlineMembersOf(uint64_t player) const
{
    std::vector<const Player*> online;
    const auto joined = m_familyOf.find(player);
    if (joined == m_familyOf.end())
        return online;
    for (const auto& [guid, member] : m_families->at(joined->second).members) {
        if (const Player* each = FindOnline(guid))
            online.push_back(each);
    }
    return online;
}

// Lookups

std::string FamilyRules::FamilyNameOf(uint64_t player) const
{
    // Looks the family up directly rather than through FindFamily, which would take it for change
    // just to read a name.
    const auto joined = m_familyOf.find(player);
    return joined != m_familyOf.end() ? m_families->at(joined->second).name : std::string();
}

// Null for a player without a family. The result may be changed by the caller.
FamilyRules::Family* FamilyRules::FamilyOf(uint64_t player)
{
    const auto joined = m_familyOf.find(player);
    return joined != m_familyOf.end() ? FindFamily(joined->second) : nullptr;
}

// Walks through the families and compares the names byte for byte, so capitals count and the name
// must already be GBK. Families are few enough to be stored by id, and the match goes through the
// lookup by id.
FamilyRules::Family* FamilyRules::FindFamily(std::string_view name)
{
    for (const auto& [id, family] : *m_families) {
        if (family.name == name)
            return FindFamily(id);
    }
    return nullptr;
}

// Ids come straight from requests, so an unknown one gives null instead of letting at() throw.
FamilyRules::Family* FamilyRules::FindFamily(uint64_t id)
{
    // Only a family that there is is taken for change.
    return m_families->contains(id) ? &m_families.Change().at(id) : nullptr;
}

// The gate for requests that need a title. On null the player has already been told why, so
// callers just return. Looking the title up with at() relies on m_familyOf and the member table
// agreeing.
FamilyRules::Family* FamilyRules::FamilyWithRight(const Player& player, std::initializer_list<uint8_t> allowed)
{
    Family* family = FamilyOf(player.guid);
    if (!family) {
        TellLine(player, "You are not in a family.");
        return nullptr;
    }
    if (std::ranges::find(allowed, family->members.at(player.guid).title) == allowed.end()) {
        TellLine(player, "Your title does not allow that.");
        return nullptr;
    }
    return family;
}

// Finds a player in the world by the exact GBK name; null also when such a player exists but is
// offline.
Player* FamilyRules::FindOnline(std::string_view name) const
{
    for (Player* player : m_world.All<Player>()) {
        if (player->name == name)
            return player;
    }
    return nullptr;
}

Player* FamilyRules::FindOnline(uint64_t guid) const
{
    return m_world.Find<Player>(guid);
}

// Requests

void FamilyRules::OnInfo(Player& player, const Proto::GetFamilyInfoReq& request)
{
    using namespace Proto;
    // A set of flags: one request may ask for several parts, and each part goes out as a message
    // of its own.
    const uint32_t kind = request.infoType;
    if (kind & kFamilyInfoList)
        SendList(player, request.param1, request.param2);
    // The list and the base are answered without a family as well. An empty base is how the client
    // learns that the player has none, so this must come before the return below.
    const Family* family = FamilyOf(player.guid);
    if (kind & kFamilyInfoBase)
        SendBase(player, family);
    if (!family)
        return;
    if (kind & kFamilyInfoNotice)
        SendNotice(player, *family);
    if (kind & kFamilyInfoMessages)
        SendMessages(player, *family);
    if (kind & kFamilyInfoTitles)
        SendTitles(player, *family);
    if (kind & kFamilyInfoRelations)
        SendRelations(player, *family);
    // The number of applicants travels in the same answer as their rows, so a request for the
    // count gets the first page.
    if (kind & kFamilyInfoApplicantCount)
        SendApplicants(player, *family, 0, kPageSize);
    // The client's change notice asks for the applicants without a page: it means the first.
    if (kind & kFamilyInfoApplicants)
        SendApplicants(player, *family, request.param1, request.param2 != 0 ? request.param2 : kPageSize);
    // A request that names the members carries its own page and filter. One with the titles flag
    // as well gets just the page it asked for, not the default page below too.
    if (kind & (kFamilyInfoMembers | kFamilyInfoOnlineMembers))
        SendMembers(player, *family, request);
    else if (kind & kFamilyInfoTitles) {
        // A refresh of the member page: its first page, everyone.
        auto first = MakeMessage<GetFamilyInfoReq>();
        first.infoType = kFamilyInfoMembers;
        first.param2 = 24;
        SendMembers(player, *family, first);
    }
}

// Handles the name typed after the list's button. The checks come first, so a refused name leaves
// no trace and uses up no id.
void FamilyRules::OnCreate(Player& player, const Proto::FamilyNameInputAck& request)
{
    const std::string name = Trimmed(request.familyName.View());
    if (FamilyOf(player.guid))
        return TellLine(player, "You are in a family already.");
    if (name.empty() || name.size() > kMaxNameBytes)
        return TellLine(player, "A family's name has 1 to 20 letters.");
    // Every name is shown, searched and kept as GBK text: bytes that are none would come back as something else.
    if (StringHelper::convertUTF8ToGBK(StringHelper::convertGBKToUTF8(name, true)) != name)
        return TellLine(player, "A family's name holds only letters that can be shown.");
    if (FindFamily(name))
        return TellLine(player, "That name is taken.");
    // Ids count upward, so a new family does not take over the id of one that was dismissed.
    const uint64_t id = ++m_lastFamilyId;
    Family& family = m_families.Change()[id];
    family.id = id;
    family.name = name;
    family.foundedAt = Now();
    // The family must be in the table with its titles before Join, which shows the founder's title
    // on the head by looking up both.
    family.titles = StartTitles();
    Join(family, player, kLeaderTitle);
    // Join stays silent about a founder, so the news, the base and the list are sent from here.
    AddNews(family, player.name + " has founded the family.");
    // The founder's list shows the new family, and its buttons know that the founder has one now.
    SendBase(player, &family);
    SendList(player, 0, kPageSize);
    TellLine(player, "You have founded the family " + name + ".");
}

// A player may have applications with several families at once; Join clears them when one takes
// the player in. Applying twice to the same family leaves one entry, since applicants are a set.
void FamilyRules::OnApply(Player& player, const Proto::FamilyJoinReq& request)
{
    Family* family = FindFamily(request.familyGuid);
    if (FamilyOf(player.guid))
        return TellLine(player, "You are in a family already.");
    if (!family)
        return TellLine(player, "There is no such family.");
    if (family->applicants.size() >= Proto::APPLICANTS_INFO::kMaxApplicants)
        return TellLine(player, "That family takes no more applications.");
    family->applicants.insert(player.guid);
    TellLine(player, "Your application has been sent.");
    TellChange(*family, Proto::kFamilyInfoApplicants | Proto::kFamilyInfoApplicantCount);
    // Those who can take the applicant in hear of it at once.
    for (const auto& [guid, member] : family->members) {
        const Player* each = FindOnline(guid);
        if (each && (member.title == kLeaderTitle || member.title == kSecondTitle))
            TellLine(*each, player.name + " has applied to join the family.");
    }
}

void FamilyRules::OnCancelApply(Player& player, const Proto::CancelFamilyJoinReq& request)
{
    auto answer = MakeMessage<Proto::CancelFamilyJoinAck>();
    answer.familyGuid = request.familyGuid;
    Family* family = FindFamily(request.familyGuid);
    // 0 when an application was withdrawn, 1 when there was none or the family does not exist. The
    // null check comes first, so erase runs on a real family.
    answer.result = family && family->applicants.erase(player.guid) > 0 ? 0 : 1;
    m_world.Tell(player, answer);
}

// Takes an applicant in or turns the applicant down. The application is used up either way: if the
// player is offline or the family is full, the player has to apply again.
void FamilyRules::OnAnswerApplicant(Player& player, const Proto::FamilyJoinAck& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle, kSecondTitle});
    if (!family)
        return;
    // Erasing doubles as the check: a guid that never applied removes nothing, so a request cannot
    // draw in a player who did not ask.
    if (family->applicants.erase(request.roleGuid) == 0)
        return TellLine(player, "That player has not applied.");
    TellChange(*family, Proto::kFamilyInfoApplicants | Proto::kFamilyInfoApplicantCount);
    Player* applicant = FindOnline(request.roleGuid);
    if (request.accept == 0) {
        if (applicant)
            TellLine(*applicant, "Your application to " + family->name + " has been declined.");
        return;
    }
    // The answer may come long after the application, so the applicant's state is looked at now.
    if (!applicant || FamilyOf(applicant->guid))
        return TellLine(player, "That player cannot join now.");
    if (family->members.size() >= kMaxMembers)
        return TellLine(player, "Your family is full.");
    Join(*family, *applicant, kMemberTitle);
}

void FamilyRules::OnInvite(Player& player, const Proto::FamilyInviteReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle, kSecondTitle});
    if (!family)
        return;
    Player* invitee = FindOnline(request.roleName.View());
    if (!invitee || invitee == &player)
        return TellLine(player, "That player is not online.");
    if (FamilyOf(invitee->guid))
        return TellLine(player, "That player is in a family already.");
    // One open invitation per invitee. If A and then B invite the same player, B's replaces A's,
    // and an answer to A is then ignored.
    m_invitedBy[invitee->guid] = player.guid;
    auto notice = MakeMessage<Proto::FamilyInviteVerify>();
    // Carries the inviter's guid, not the family's id. The client sends it back in its answer,
    // where OnAnswerInvitation compares it with the inviter noted above.
    notice.familyGuid = player.guid;
    notice.familyName = family->name;
    m_world.Tell(*invitee, notice);
    TellLine(player, "You have invited " + invitee->name + " to the family.");
}

void FamilyRules::OnAnswerInvitation(Player& player, const Proto::FamilyInviteAck& request)
{
    const auto invited = m_invitedBy.find(player.guid);
    // Only an invitation that was made can be taken up.
    if (invited == m_invitedBy.end() || invited->second != request.familyGuid)
        return;
    // Removed before the remaining checks, so an invitation is answered once, whatever comes of
    // it.
    m_invitedBy.erase(invited);
    // The answer's guid is the inviter's, so the family is found through the inviter. It is null
    // if the inviter has left the family since.
    Family* family = FamilyOf(request.familyGuid);
    if (!family || FamilyOf(player.guid))
        return;
    // The inviter hears the answer; one who joins is told to the members by the family's news.
    if (request.accept == 0) {
        if (const Player* inviter = FindOnline(request.familyGuid))
            TellLine(*inviter, player.name + " does not join the family.");
        return;
    }
    // The family may have filled up since the invitation was made, and OnInvite does not check for
    // room.
    if (family->members.size() >= kMaxMembers)
        return;
    Join(*family, player, kMemberTitle);
}

void FamilyRules::OnQuit(Player& player, const Proto::FamilyLeaveOrLastMsgReq& request)
{
    Family* family = FamilyOf(player.guid);
    if (!family)
        return TellLine(player, "You are not in a family.");
    // Keeps a family from being left without a leader. The leader hands over through OnAward, or
    // dismisses the family when alone in it.
    if (family->members.at(player.guid).title == kLeaderTitle)
        return TellLine(player, "The leader does not leave: hand the family over or dismiss it.");
    const std::string words(request.text.View());
    // Goes before the news, so the one who left is no longer among the members who hear it. The
    // family itself lives on, and its name can still be used below.
    Remove(*family, player.guid);
    TellLine(player, "You have left the family " + family->name + ".");
    AddNewsToChat(*family, player.name + " has left the family" + (words.empty() ? "." : ": " + words));
}

// The leader may remove any other member; the second may remove neither the leader nor another
// second. Nobody removes themselves this way.
void FamilyRules::OnExpel(Player& player, const Proto::FamilyExpellReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle, kSecondTitle});
    if (!family)
        return;
    const auto member = family->members.find(request.roleGuid);
    if (member == family->members.end() || request.roleGuid == player.guid)
        return TellLine(player, "You cannot remove that player.");
    const uint8_t own = family->members.at(player.guid).title;
    if (own != kLeaderTitle && (member->second.title == kLeaderTitle || member->second.title == kSecondTitle))
        return TellLine(player, "Only the leader removes the leader's second.");
    // Copied now, because Remove erases the entry that the iterator points to, and the news below
    // still needs the name.
    const std::string name = member->second.name;
    Remove(*family, request.roleGuid);
    if (const Player* expelled = FindOnline(request.roleGuid)) {
        auto notice = MakeMessage<Proto::FamilyLeaveNtf>();
        // The name of the one who did the removing; the receiver is the one removed.
        notice.roleName = player.name;
        notice.familyName = family->name;
        m_world.Tell(*expelled, notice);
    }
    AddNewsToChat(*family, name + " has been removed by " + player.name + ".");
}

void FamilyRules::OnDismiss(Player& player, const Proto::FamilyDestroyReq&)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle});
    if (!family)
        return;
    // The right above belongs to the leader alone, so the single member left at this point is the
    // leader.
    if (family->members.size() > 1)
        return TellLine(player, "A family with members cannot be dismissed.");
    Dismiss(*family);
}

void FamilyRules::OnNotice(Player& player, const Proto::FamilyNoticeEditReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle});
    if (!family)
        return;
    const std::string_view sent = request.notice.Chars(request.noticeLength);
    // The client may send a closing zero within the length, so the text ends at the first one:
    // "Hi" followed by a zero is kept as "Hi". Without a zero, find gives npos and the whole text
    // stays. SendNotice adds its own zero again.
    const std::string_view text = sent.substr(0, sent.find('\0'));
    if (text.size() > kMaxNoticeBytes)
        return TellLine(player, "The notice is too long.");
    family->notice = text;
    // Sends the text itself at once. Members who are offline get it when their client asks for it
    // through OnInfo.
    for (const auto& [guid, member] : family->members) {
        if (const Player* each = FindOnline(guid))
            SendNotice(*each, *family);
    }
}

// One request serves three purposes: an empty name deletes the title, a known id renames it, and a
// free id below kTitleCount adds a new one.
void FamilyRules::OnTitle(Player& player, const Proto::FamilyTitleModifyReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle});
    if (!family)
        return;
    const uint8_t id = request.titleId;
    const std::string name = Trimmed(request.titleName.View());
    if (id >= kTitleCount)
        return TellLine(player, "There is no such title.");
    if (name.empty()) {
        // The first titles can be renamed but not deleted, as the rules here refer to some of them
        // by id. The order matters: for a fixed id the erase is never reached.
        if (id < kFixedTitles || family->titles.erase(id) == 0)
            return TellLine(player, "That title cannot be deleted.");
        // Holders of the deleted title fall back to plain members. Otherwise their id would have
        // no entry and the at() in ShowOnHead, called for them below, would throw.
        for (auto& [guid, member] : family->members) {
            if (member.title == id)
                member.title = kMemberTitle;
        }
    } else {
        if (name.size() > kMaxTitleBytes)
            return TellLine(player, "A title has at most 16 letters.");
        // The title's own entry is left out, so saving it again under its present name is no
        // clash.
        const bool taken = std::ranges::any_of(
            family->titles, [&](const auto& title) { return title.first != id && title.second == name; });
        if (taken)
            return TellLine(player, "The family has that title already.");
        family->titles[id] = name;
    }
    // Any member may hold the changed title, so the windows and heads of the whole family are
    // refreshed.
    for (const auto& [guid, member] : family->members) {
        if (const Player* each = FindOnline(guid)) {
            SendBase(*each, family);
            SendTitles(*each, *family);
        }
        ShowOnHead(guid);
    }
}

// Gives a member a title, and hands the family over when that title is the leader's.
void FamilyRules::OnAward(Player& player, const Proto::FamilyTitleAwardReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle});
    if (!family)
        return;
    const auto member = family->members.find(request.roleGuid);
    if (member == family->members.end() || !family->titles.contains(request.titleId))
        return TellLine(player, "You cannot give that title to that player.");
    // If leaders could give themselves another title, the family would be left with no leader.
    if (request.roleGuid == player.guid)
        return TellLine(player, "The leader keeps the leader's title.");
    // The old leader steps down in the same request, so there is one leader before and after it.
    if (request.titleId == kLeaderTitle)
        family->members.at(player.guid).title = kSecondTitle;  // the family is handed over
    member->second.title = request.titleId;
    // Both are refreshed, since a handover changes the giver as well. With any other title the
    // giver's data is merely sent again.
    for (const uint64_t changed : {player.guid, request.roleGuid}) {
        if (const Player* each = FindOnline(changed)) {
            SendBase(*each, family);
            SendTitles(*each, *family);
        }
        ShowOnHead(changed);
    }
    TellChange(*family, Proto::kFamilyInfoTitles);
    const std::string& title = family->titles.at(request.titleId);
    // The family window covers the chat: its news says it too.
    AddNews(*family, member->second.name + " is now " + title + ".");
    TellLine(player, member->second.name + " is now " + title + ".");
    if (const Player* awarded = FindOnline(request.roleGuid))
        TellLine(*awarded, "You are now " + title + " of " + family->name + ".");
}

// Declares war or proposes an alliance. War starts at once and needs no consent; an alliance waits
// for the other leader, whose reply reaches OnAnswerAlliance.
void FamilyRules::OnRelation(Player& player, const Proto::FamilyAddAllyEnemyReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle, kSecondTitle});
    if (!family)
        return;
    Family* other = FindFamily(Trimmed(request.familyName.View()));
    // The family is not null here, so an unknown name, which gives null, falls through to the next
    // check and gets its own message.
    if (other == family)
        return TellLine(player, "A family cannot be its own ally or enemy.");
    if (!other)
        return TellLine(player, "There is no such family.");
    if (request.relation == Proto::kFamilyEnemy) {
        // The alliance ends on both sides before the enmity begins, so two families are never
        // allies and enemies at once. Relations are stored in both families and must be changed in
        // pairs.
        family->allies.erase(other->id);
        other->allies.erase(family->id);
        family->enemies.insert(other->id);
        other->enemies.insert(family->id);
        for (const Family* side : {family, other}) {
            TellChange(*side, Proto::kFamilyInfoRelations);
            for (const auto& [guid, member] : side->members) {
                if (const Player* each = FindOnline(guid))
                    SendWars(*each);
            }
        }
        return;
    }
    if (request.relation != Proto::kFamilyAlly)
        return;
    // The question goes out as a message and is not kept for later delivery, so the leader must be
    // online to get it.
    const auto leader =
        std::ranges::find_if(other->members, [](const auto& m) { return m.second.title == kLeaderTitle; });
    const Player* asked = leader != other->members.end() ? FindOnline(leader->first) : nullptr;
    if (!asked)
        return TellLine(player, "That family's leader is not online.");
    // Stored under the family that is asked, which leaves room for one open proposal each: a later
    // one replaces the earlier, and an answer naming the earlier family is then ignored.
    m_proposedBy[other->id] = family->id;
    auto notice = MakeMessage<Proto::FamilyAddAllyVerify>();
    notice.familyName = family->name;
    m_world.Tell(*asked, notice);
    TellLine(player, "Your proposal has been sent.");
}

void FamilyRules::OnAnswerAlliance(Player& player, const Proto::FamilyAddAllyAck& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle});
    Family* proposer = FindFamily(request.familyName.View());
    const auto proposed = family ? m_proposedBy.find(family->id) : m_proposedBy.end();
    // The answer counts only if the proposal noted for this family came from the family it names.
    // Without this a leader could declare an alliance that nobody proposed.
    if (!family || !proposer || proposed == m_proposedBy.end() || proposed->second != proposer->id)
        return;
    m_proposedBy.erase(proposed);
    if (request.accept == 0) {
        // Any member's guid leads to the whole family, so the first will do. There is one, because
        // the leader can neither quit nor be removed and a dismissed family is gone from the
        // table.
        for (const Player* each : OnlineMembersOf(proposer->members.begin()->first))
            TellLine(*each, family->name + " has declined the alliance.");
        return;
    }
    // Accepting also ends a war between the two, again on both sides.
    family->enemies.erase(proposer->id);
    proposer->enemies.erase(family->id);
    family->allies.insert(proposer->id);
    proposer->allies.insert(family->id);
    auto table = MakeMessage<Proto::FamilyAllyTableNtf>();
    Proto::FAMILY_ALLY_INFO* pair = table.allies.Append(table.allyCount);
    pair->familyName1 = family->name;
    pair->familyName2 = proposer->name;
    // 1 announces that the pair has become allies; OnEndRelation sends 0 when they cease to be.
    // Everyone in the world is told, not just the two families.
    table.mode = 1;
    for (const Player* each : m_world.All<Player>())
        m_world.Tell(*each, table);
    for (const Family* side : {family, proposer}) {
        TellChange(*side, Proto::kFamilyInfoRelations);
        for (const auto& [guid, member] : side->members) {
            if (const Player* each = FindOnline(guid))
                SendWars(*each);
        }
    }
}

// Ends an alliance or a war from one side, without asking the other. The relation is removed from
// both families.
void FamilyRules::OnEndRelation(Player& player, const Proto::FamilyDeleteAllyEnemyReq& request)
{
    Family* family = FamilyWithRight(player, {kLeaderTitle, kSecondTitle});
    Family* other = family ? FindFamily(request.familyGuid) : nullptr;
    if (!family)
        return;
    if (!other || !(family->allies.contains(other->id) || family->enemies.contains(other->id)))
        return TellLine(player, "Your family has no such relation.");
    // The erase tells which kind of relation it was: the world hears of the end of an alliance,
    // while the end of a war is told to the two families below.
    if (family->allies.erase(other->id) > 0) {
        other->allies.erase(family->id);
        auto table = MakeMessage<Proto::FamilyAllyTableNtf>();
        Proto::FAMILY_ALLY_INFO* pair = table.allies.Append(table.allyCount);
        pair->familyName1 = family->name;
        pair->familyName2 = other->name;
        table.mode = 0;
        for (const Player* each : m_world.All<Player>())
            m_world.Tell(*each, table);
    }
    // For an alliance these find nothing to erase and do no harm.
    family->enemies.erase(other->id);
    other->enemies.erase(family->id);
    for (const Family* side : {family, other}) {
        TellChange(*side, Proto::kFamilyInfoRelations);
        for (const auto& [guid, member] : side->members) {
            if (const Player* each = FindOnline(guid))
                SendWars(*each);
        }
    }
}

// Changes

void FamilyRules::Join(Family& family, const Player& player, uint8_t title)
{
    // Callers have made sure that the player is in no family and that there is room. An entry
    // carries the name and level, so that the member can still be listed while offline.
    family.members[player.guid] = {player.name, static_cast<uint32_t>(player.attributes[RoleAttr::Level]), title,
                                   Now()};
    // Must be set before ShowOnHead and SendWars, which find the player's family through it.
    m_familyOf[player.guid] = family.id;
    m_invitedBy.erase(player.guid);
    // Applications to other families lapse as well, so that none of them still lists a player who
    // has found a place.
    for (auto& [id, other] : m_families.Change())
        other.applicants.erase(player.guid);
    ShowOnHead(player.guid);
    SendWars(player);
    TellChange(family, Proto::kFamilyInfoTitles);
    // OnCreate writes the news for the founder and sends the base and the list itself.
    if (title == kLeaderTitle)
        return;
    // The newcomer is left out of the chat line, having a line of its own below, but still gets
    // the news.
    AddNewsToChat(family, player.name + " has joined the family.", player.guid);
    // The newcomer's open list learns that it has a family now, as the founder's does; the others, how many they are.
    SendBaseToMembers(family);
    SendList(player, 0, kPageSize);
    TellLine(player, "You have joined the family " + family.name + ".");
}

// Takes a member out for both quitting and expulsion. It does not look at titles, so callers must
// keep the leader from being removed.
void FamilyRules::Remove(Family& family, uint64_t member)
{
    family.members.erase(member);
    m_familyOf.erase(member);
    // With both entries gone, these find no family: the head loses its name and title, and the
    // list of wars arrives empty.
    ShowOnHead(member);
    if (const Player* gone = FindOnline(member))
        SendWars(*gone);
    // Reaches those who remain; the base brings them the new number of members.
    TellChange(family, Proto::kFamilyInfoTitles);
    SendBaseToMembers(family);
}

// Removes the family and whatever refers to it: the castle, relations, open proposals and the
// index of its members.
void FamilyRules::Dismiss(Family& family)
{
    // The argument refers to the entry erased below, so its id, name and members are read from a
    // copy afterwards.
    const Family dismissed = family;
    if (m_castleOwner == dismissed.name)
        m_castleOwner.clear();
    m_families.Change().erase(dismissed.id);
    // SendRelations and SendWars look up related ids with at(), which would throw on an id left
    // behind here.
    for (auto& [id, other] : m_families.Change()) {
        other.allies.erase(dismissed.id);
        other.enemies.erase(dismissed.id);
    }
    // A proposal goes whether the family made it or was asked.
    std::erase_if(m_proposedBy,
                  [&](const auto& entry) { return entry.first == dismissed.id || entry.second == dismissed.id; });
    for (const auto& [guid, member] : dismissed.members) {
        // The index is cleared first, so that ShowOnHead finds no family and wipes the name.
        m_familyOf.erase(guid);
        ShowOnHead(guid);
    }
    // Families that were at war with this one lose an enemy, and the castle may have lost its
    // owner, so the whole world gets both again.
    for (const Player* each : m_world.All<Player>()) {
        SendWars(*each);
        SendCastle(*each);
    }
}

// What is sent

Proto::MEMBER_INFO FamilyRules::Describe(uint64_t guid, const Member& member) const
{
    // Starts from what is stored and replaces the level with the live one for a member who is
    // online. The job is not stored, so it is filled in for online members alone.
    Proto::MEMBER_INFO info{};
    info.roleGuid = guid;
    info.roleName = member.name;
    info.level = member.level;
    info.titleId = member.title;
    info.joinTime = member.joinedAt;
    if (const Player* online = FindOnline(guid)) {
        info.level = static_cast<uint32_t>(online->attributes[RoleAttr::Level]);
        info.param1 = static_cast<uint8_t>(online->attributes[RoleAttr::Job]);
        info.param7 = Proto::kMemberOnline;
    }
    return info;
}

// With a null family the fields are left unset, which tells the client that the player has none.
// Otherwise the player must be a member, since the title is looked up with at().
void FamilyRules::SendBase(const Player& player, const Family* family)
{
    auto notice = MakeMessage<Proto::FamilyBaseInfoAck>();
    if (family) {
        notice.familyGuid = family->id;
        notice.familyName = family->name;
        notice.param1 = static_cast<uint32_t>(family->members.size());
        notice.param2 = family->foundedAt;
        notice.param3 = family->members.at(player.guid).title;
    }
    m_world.Tell(player, notice);
}

void FamilyRules::SendBaseToMembers(const Family& family)
{
    for (const auto& [guid, member] : family.members) {
        if (const Player* each = FindOnline(guid))
            SendBase(*each, &family);
    }
}

void FamilyRules::SendTitles(const Player& player, const Family& family)
{
    auto notice = MakeMessage<Proto::FamilyTitlesAck>();
    for (const auto& [id, name] : family.titles) {
        Proto::FAMILY_TITLE* title = notice.titles.Append(notice.titleCount);
        title->titleId = id;
        title->titleName = name;
    }
    m_world.Tell(player, notice);
}

void FamilyRules::SendNotice(const Player& player, const Family& family)
{
    auto notice = MakeMessage<Proto::FamilyNoticeAck>();
    SetBlob(notice.notice, notice.noticeLength, family.notice);
    m_world.Tell(player, notice);
}

void FamilyRules::SendMessages(const Player& player, const Family& family)
{
    auto message = MakeMessage<Proto::FamilyMsgAck>();
    Proto::FamilyMsgAck& notice = message;
    SetBlob(notice.messages, notice.messageLength, family.messages);
    m_world.Tell(player, notice);
}

// Sends one page of the members that match. param1 of the request is the first row and param2 the
// number of rows; the name or param3 narrows the choice.
void FamilyRules::SendMembers(const Player& player, const Family& family, const Proto::GetFamilyInfoReq& request)
{
    const bool onlineOnly = request.infoType & Proto::kFamilyInfoOnlineMembers;
    const std::string_view name = request.name.View();
    std::map<std::string, std::pair<uint64_t, const Member*>> chosen;  // the client pages them by name
    for (const auto& [guid, member] : family.members) {
        if (onlineOnly && !FindOnline(guid))
            continue;
        // A name searches for part of a name and overrides the title filter. Without one, param3
        // picks the holders of a title, except that kMemberTitle stands for everyone.
        if (!name.empty() ? member.name.find(name) == std::string::npos
                          : request.param3 != kMemberTitle && member.title != request.param3)
            continue;
        chosen[member.name] = {guid, &member};
    }
    auto message = MakeMessage<Proto::FamilyMembersAck>();
    Proto::FamilyMembersAck& notice = message;
    // The number of matches, not of rows sent, so the client can work out its pages. With 30
    // matches, first row 24 and 24 rows asked, this is 30 and the loop adds rows 24 to 29, six in
    // all.
    notice.param1 = static_cast<int32_t>(chosen.size());
    notice.param2 = static_cast<int32_t>(request.param1);
    uint32_t index = 0;
    for (const auto& [key, entry] : chosen) {
        if (index++ < request.param1)
            continue;
        // The count comes from the client and is held to the size of a full family.
        if (notice.memberCount >= static_cast<int32_t>(std::min<uint32_t>(request.param2, kMaxMembers)))
            break;
        notice.members.Append(notice.memberCount, Describe(entry.first, *entry.second));
    }
    m_world.Tell(player, notice);
}

void FamilyRules::SendApplicants(const Player& player, const Family& family, uint32_t start, uint32_t count)
{
    // Only those in the world can be taken in, so only they are listed.
    std::vector<const Player*> waiting;
    for (const uint64_t guid : family.applicants) {
        if (const Player* applicant = FindOnline(guid))
            waiting.push_back(applicant);
    }
    auto message = MakeMessage<Proto::FamilyJoinListAck>();
    Proto::FamilyJoinListAck& notice = message;
    notice.param1 = static_cast<int32_t>(waiting.size());
    // A start beyond the end is pulled back to it: with 3 waiting and a start of 10, first and end
    // are both 3 and no row is sent.
    const size_t first = std::min<size_t>(start, waiting.size());
    const size_t end =
        std::min(waiting.size(), first + std::min<size_t>(count, Proto::APPLICANTS_INFO::kMaxApplicants));
    for (size_t index = first; index < end; ++index) {
        Proto::APPLICANTS_INFO* row = notice.applicants.Append(notice.applicantCount);
        row->roleGuid = waiting[index]->guid;
        row->roleName = waiting[index]->name;
        row->param1 = static_cast<uint32_t>(waiting[index]->attributes[RoleAttr::Level]);
        row->param2 = static_cast<uint8_t>(waiting[index]->attributes[RoleAttr::Job]);
    }
    // param1 holds how many are waiting in total, param2 how many of them are in this answer.
    notice.param2 = notice.applicantCount;
    m_world.Tell(player, notice);
}

void FamilyRules::SendRelations(const Player& player, const Family& family)
{
    auto allies = MakeMessage<Proto::FamilyAllyAck>();
    auto enemies = MakeMessage<Proto::FamilyEnemyAck>();
    // As many as the answers hold: a family may have more.
    for (const uint64_t id : family.allies) {
        // Append gives null once the answer is full, which ends the loop.
        Proto::FAMILY_INFO* row = allies.families.Append(allies.familyCount);
        if (!row)
            break;
        row->familyGuid = id;
        row->familyName = m_families->at(id).name;
    }
    for (const uint64_t id : family.enemies) {
        Proto::FAMILY_INFO* row = enemies.families.Append(enemies.familyCount);
        if (!row)
            break;
        row->familyGuid = id;
        row->familyName = m_families->at(id).name;
    }
    // Both answers go out even when empty, so a relation that has ended disappears from the
    // client's window.
    m_world.Tell(player, allies);
    m_world.Tell(player, enemies);
}

void FamilyRules::SendList(const Player& player, uint32_t start, uint32_t count)
{
    auto message = MakeMessage<Proto::FamilyListNtfAck>();
    Proto::FamilyListNtfAck& notice = message;
    notice.param1 = static_cast<int32_t>(m_families->size());
    // The page number that belongs to the first row: a start of 20 is page 2, counted from 0.
    notice.param2 = static_cast<int32_t>(start / kPageSize);
    uint32_t index = 0;
    for (const auto& [id, family] : *m_families) {
        // Skips the rows before the start and those after a full page. The client's count is
        // capped, so asking for 50 still gives 10.
        if (index++ < start || notice.familyCount >= static_cast<int32_t>(std::min(count, kPageSize)))
            continue;
        Proto::FAMILY_APPLY_INFO* row = notice.families.Append(notice.familyCount);
        row->familyGuid = id;
        row->familyName = family.name;
        const auto leader =
            std::ranges::find_if(family.members, [](const auto& m) { return m.second.title == kLeaderTitle; });
        if (leader != family.members.end())
            row->text1 = leader->second.name;
        row->param1 = static_cast<uint32_t>(family.members.size());
        // Marks a family that has no room left.
        row->param2 = family.members.size() >= kMaxMembers ? 1 : 0;
    }
    m_world.Tell(player, notice);
}

// The enemies of the player's family. The notice is sent without a family or enemies too, because
// an empty one clears what the client showed before.
void FamilyRules::SendWars(const Player& player)
{
    auto message = MakeMessage<Proto::RunningFamilyWarNtf>();
    Proto::RunningFamilyWarNtf& notice = message;
    if (const Family* family = FamilyOf(player.guid)) {
        for (const uint64_t id : family->enemies) {
            Proto::FAMILY_WAR_INFO* war = notice.wars.Append(notice.warCount);
            if (!war)
                break;  // as many as the notice holds
            war->familyName = m_families->at(id).name;
        }
    }
    m_world.Tell(player, notice);
}

void FamilyRules::SendCastle(const Player& player)
{
    auto message = MakeMessage<Proto::CastleNtf>();
    Proto::CastleNtf& notice = message;
    Proto::CASTLE_INFO* castle = notice.castles.Append(notice.castleCount);
    castle->castleName = kCastleName;
    // Empty while the castle has no owner.
    castle->text1 = m_castleOwner;
    castle->text3 = kCastleMaps[0];
    castle->text4 = kCastleMaps[1];
    m_world.Tell(player, notice);
}

// Copies the family's name, title and castle onto the player and shows them to others. The tables
// must already hold the new state. Offline players are skipped and caught up in OnEnter.
void FamilyRules::ShowOnHead(uint64_t guid)
{
    Player* player = FindOnline(guid);
    if (!player)
        return;
    const Family* family = FamilyOf(guid);
    player->familyName = family ? family->name : std::string();
    player->familyTitle = family ? family->titles.at(family->members.at(guid).title) : std::string();
    // Ownership is held by the family's name, so the names are compared; a player without a family
    // never matches.
    player->castleName = family && family->name == m_castleOwner ? kCastleName : "";
    auto notice = MakeMessage<Proto::PlayerFamilyChangeNtf>();
    notice.roleId = guid;
    notice.familyName = player->familyName;
    notice.castleName = player->castleName;
    m_world.Broadcast(*player, notice);
    // The title travels only in the player's looks.
    for (const Player* viewer : m_world.All<Player>()) {
        // Limited to other players who have this one in view, as nobody else is showing these
        // looks.
        if (viewer != player && viewer->role && viewer->inView.Contains(guid))
            SendAppearance(m_server, *viewer->role, *player);
    }
}

void FamilyRules::TellFamily(const Family& family, const Proto::Message& message)
{
    for (const auto& [guid, member] : family.members) {
        if (const Player* each = FindOnline(guid))
            m_world.Tell(*each, message);
    }
}

// Says which parts have changed, not what they hold now; the client fetches those through OnInfo.
void FamilyRules::TellChange(const Family& family, uint32_t flags)
{
    auto notice = MakeMessage<Proto::FamilyInfoNtf>();
    notice.param1 = flags;
    TellFamily(family, notice);
}

void FamilyRules::TellLine(const Player& player, const std::string& text)
{
    auto notice = MakeMessage<Proto::CSSysMsgNtf>();
    notice.param1 = Proto::kSystemLineToChat;
    notice.text = text;
    m_world.Tell(player, notice);
}

// Adds a line to the stored news and sends the whole text to the members who are online.
void FamilyRules::AddNews(Family& family, const std::string& line)
{
    family.messages += line + "\n";
    // Cuts whole lines off the front. At 12030 bytes, 30 are too many; the search starts at byte
    // 30, and with the next line break at byte 45 the first 46 bytes go, leaving 11984. A line
    // break is always found, since one was just added at the end.
    if (family.messages.size() > kMaxMessageBytes)
        family.messages.erase(0, family.messages.find('\n', family.messages.size() - kMaxMessageBytes) + 1);
    for (const auto& [guid, member] : family.members) {
        if (const Player* each = FindOnline(guid))
            SendMessages(*each, family);
    }
}

// Tells the family a line in its chat and then adds it to the news. The subject, if given, is
// skipped in the chat but not in the news.
void FamilyRules::AddNewsToChat(Family& family, const std::string& line, uint64_t subject)
{
    // Without a sender: the client adds it to the news as well, which the news that follows then replaces.
    auto heard = MakeMessage<Proto::RelationChatAck>();
    heard.channel = Proto::kChatFamily;
    heard.msg.text = line;
    for (const auto& [guid, member] : family.members) {
        const Player* each = guid != subject ? FindOnline(guid) : nullptr;
        if (each)
            m_world.Tell(*each, heard);
    }
    AddNews(family, line);
}

}  // namespace Practice
