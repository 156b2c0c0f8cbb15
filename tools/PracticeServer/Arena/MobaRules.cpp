/*
 * Runs the arena's rooms, from the lobby through a match and back. Requests reach the handlers
 * wired up in the constructor. Most of them find the sender's room, change its list of members and
 * then send the list and the state of the camps to those in it. A member getting ready can start
 * the match; a death or a departure that leaves a camp with nobody alive ends it. A room lives in
 * m_rooms as long as it has members, so Prune and Leave may erase it, and a reference to it must
 * not be used after that without a new look-up.
 */
#include "tools/PracticeServer/Arena/MobaRules.h"

#include "Network/Protocol/Messages/MobaMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"

#include <algorithm>

namespace Practice {

namespace {

constexpr int kCapacity = 2 * MobaRules::kSeatsPerCamp;
/// Where each camp stands in the arena, by camp.
constexpr Cell kCampCells[] = {{}, {15, 12}, {24, 12}};

/// The attack mode of a match, in which the camps fight each other.
constexpr int32_t kMatchAttackMode = 1;

constexpr char kNoSuchRoom[] = "There is no such room.";
constexpr char kRoomFull[] = "The room is full.";
constexpr char kNotInRoom[] = "You are not in that room.";
constexpr char kAlreadyInRoom[] = "You are in a room already.";
constexpr char kWrongPassword[] = "The password is wrong.";
constexpr char kPlaying[] = "The room's match has begun.";
constexpr char kMemberGone[] = "That player has left the room.";
constexpr char kNoSuchCamp[] = "There is no such camp.";
constexpr char kCampFull[] = "That camp is full.";
constexpr char kNotSeated[] = "Take a seat in a camp first.";
constexpr char kNotHost[] = "Only the room's hosts may do that.";

// The result is 1 whatever the reason, so the text alone tells one refusal from another.
template <class Answer>
Answer Refusal(const char* text)
{
    auto answer = MakeMessage<Answer>();
    answer.result = 1;
    answer.message = text;
    return answer;
}

template <class Answer>
Answer Success()
{
    auto answer = MakeMessage<Answer>();
    answer.result = 0;
    answer.message = "";
    return answer;
}

// A member's camp is 0 until it takes a seat, and 0 is not a camp.
bool IsCamp(uint8_t camp)
{
    return camp == Proto::kMobaCampFirst || camp == Proto::kMobaCampSecond;
}

// Expects a value that IsCamp accepts; anything else would come back as the first camp.
uint8_t OtherCamp(uint8_t camp)
{
    return camp == Proto::kMobaCampFirst ? Proto::kMobaCampSecond : Proto::kMobaCampFirst;
}

}  // namespace

MobaRules::MobaRules(PracticeServer& server) : WorldRules(server)
{
    On(&MobaRules::OnList);
    On(&MobaRules::OnCreate);
    On(&MobaRules::OnEnterRoom);
    On(&MobaRules::OnExit);
    On(&MobaRules::OnMembers);
    On(&MobaRules::OnSeat);
    On(&MobaRules::OnToggleCamp);
    On(&MobaRules::OnKick);
    On(&MobaRules::OnReady);
    On(&MobaRules::OnViceHost);
    On(&MobaRules::OnRename);
    Get<CombatRules>().onDied.Add([this](Fighter& victim) { OnDied(victim); });
}

// Returns 0 for a player in no room. Ids are raised before they are given out, so Find can look 0
// up like any other id and come back with nothing.
int MobaRules::RoomOf(const Player& player) const
{
    for (const auto& [id, room] : m_rooms) {
        if (std::ranges::find(room.members, player.guid, &Member::guid) != room.members.end())
            return id;
    }
    return 0;
}

// Drops the members who have left the world on the way, so callers count and tell only those still
// there.
MobaRules::Room* MobaRules::Find(const Player& player)
{
    const auto found = m_rooms.find(RoomOf(player));
    return found != m_rooms.end() ? Prune(found->second) : nullptr;
}

// Sends the refusal itself, in the answer type of the request, so on null the caller just returns.
template <class Ack>
MobaRules::Room* MobaRules::RequireRoom(const Player& player)
{
    Room* room = Find(player);
    if (!room)
        m_world.Tell(player, Refusal<Ack>(kNotInRoom));
    return room;
}

// Checks that the sender may act for the room and that `member`, the one acted on, is still in it.
// A member of 0 stands for nobody, as in a rename, and skips the second check. A sender who is no
// host hears that first, whether or not the member is there.
template <class Ack>
MobaRules::Room* MobaRules::RequireHost(const Player& player, uint64_t member, bool viceToo)
{
    Room* room = RequireRoom<Ack>(player);
    if (!room)
        return nullptr;
    const bool host = room->host == player.guid || (viceToo && room->viceHost == player.guid);
    const bool present = member == 0 || std::ranges::find(room->members, member, &Member::guid) != room->members.end();
    if (host && present)
        return room;
    m_world.Tell(player, Refusal<Ack>(host ? kMemberGone : kNotHost));
    return nullptr;
}

// On null the room has been erased and `room` refers to nothing.
MobaRules::Room* MobaRules::Prune(Room& room)
{
    std::erase_if(room.members, [this](const Member& member) { return !m_world.Find<Player>(member.guid); });
    if (!room.members.empty())
        return &room;
    m_rooms.erase(room.id);
    return nullptr;
}

int MobaRules::CountIn(const Room& room, uint8_t camp) const
{
    return static_cast<int>(std::ranges::count(room.members, camp, &Member::camp));
}

// Sends the whole list after a change, not the difference, in the order in which the members
// joined.
void MobaRules::TellMembers(const Room& room)
{
    auto notice = MakeMessage<Proto::MobaRoomMemberListNtf>();
    notice.param1 = room.id;
    notice.memberCount = 0;
    for (const Member& member : room.members) {
        Proto::MOBA_ROOM_MEMBER_INFO* entry = notice.members.Append(notice.memberCount);
        entry->text1 = member.name;
        entry->param1 = member.guid;
        entry->param2 = member.camp;
        entry->param3 = member.chara;
        entry->param4 = member.ready ? 1 : 0;
        entry->param5 = member.camp != 0 ? 1 : 0;
        entry->param6 = 0;
    }
    for (const Member& member : room.members) {
        if (const Player* player = m_world.Find<Player>(member.guid))
            m_world.Tell(*player, notice);
    }
}

void MobaRules::TellName(const Room& room, const Player& player)
{
    auto notice = MakeMessage<Proto::MobaRoomNameUpdateNtf>();
    notice.param1 = room.id;
    notice.roomName = room.name;
    m_world.Tell(player, notice);
}

// Called with `forMatch` before a match and without it afterwards. The first call saves the
// player's own job, head and attack mode in the member, and the second puts them back from there,
// so it must not come without the first.
void MobaRules::Equip(Player& fighter, Member& member, bool forMatch)
{
    // Saved before the lines below overwrite them.
    if (forMatch) {
        member.job = fighter.attributes[RoleAttr::Job];
        member.head = fighter.attributes[RoleAttr::Head];
        member.attackMode = fighter.attributes[RoleAttr::AttackMode];
    }
    // A seat whose character is none of the jobs changes nothing: the fighter plays as itself. A
    // warrior who chose the taoist gets that job and portrait for the match.
    const bool leads = forMatch && member.chara >= kJobWarrior && member.chara <= kJobTaoist;
    fighter.attributes[RoleAttr::Job] = leads ? member.chara : member.job;
    // The character's portrait and outfit go with its job, so that it looks what it is; what it wears stays its own.
    fighter.attributes[RoleAttr::Head] = leads ? member.chara : member.head;
    // Cleared both ways, so an outfit from an earlier match does not stay on. A new one is
    // borrowed only when the character differs from the player's own job.
    fighter.borrowedOutfit.reset();
    if (leads && member.chara != member.job)
        fighter.borrowedOutfit = ItemRules::OutfitOf(member.chara, fighter.attributes[RoleAttr::Sex]);
    fighter.attributes[RoleAttr::AttackMode] = forMatch ? kMatchAttackMode : member.attackMode;
    // Comes after the job is set, so that the attributes and the skills sent to the client are
    // worked out from the new one.
    AttributeRules::Recompute(fighter);
    Get<AttributeRules>().SendSkills(fighter);
}

void MobaRules::OnList(Player& player, const Proto::GetMobaRoomListReq&)
{
    // Only the lobby asks for the rooms: its player has left the streets of its map.
    if (const Room* own = Find(player); !own || !own->playing) {
        m_world.SetInLobby(player, true);
        BringToLobby(player);
    }
    auto answer = MakeMessage<Proto::MobaRoomListAck>();
    answer.param1 = 0;
    answer.param2 = 0;
    answer.roomCount = 0;
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        // The iterator moves on before Prune, which may erase this room and would leave it
        // pointing at nothing.
        Room& room = (it++)->second;
        if (!Prune(room))
            continue;
        Proto::MOBA_ROOM_INFO* entry = answer.rooms.Append(answer.roomCount);
        // The answer is full; the remaining rooms are left out.
        if (!entry)
            break;
        entry->param1 = room.id;
        entry->text1 = room.name;
        entry->param2 = static_cast<uint16_t>(room.members.size());
        entry->param3 = kCapacity;
        entry->param4 = room.playing ? 1 : 0;
        // Tells that there is a password, not what it is.
        entry->param5 = room.password.empty() ? 0 : 1;
        entry->param6 = 0;
        entry->param7 = 0;
    }
    m_world.Tell(player, answer);
}

void MobaRules::OnCreate(Player& player, const Proto::CreateMobaRoomReq& request)
{
    if (Find(player))
        return m_world.Tell(player, Refusal<Proto::CreateMobaRoomAck>(kAlreadyInRoom));
    // The new id goes up by one each time, and the look-up by it makes the room. After room 4
    // comes 5, even if 4 is gone by then, so an old id does not lead into a new room.
    Room& room = m_rooms[++m_lastRoom];
    room.id = m_lastRoom;
    room.name = request.roomName.Str();
    room.password = request.password.Str();
    room.host = player.guid;
    room.members.push_back({.guid = player.guid, .name = player.name});

    auto answer = Success<Proto::CreateMobaRoomAck>();
    answer.roomId = room.id;
    m_world.Tell(player, answer);
    TellMembers(room);
}

void MobaRules::OnEnterRoom(Player& player, const Proto::EnterMobaRoomReq& request)
{
    using Ack = Proto::EnterMobaRoomAck;
    if (Room* own = Find(player)) {
        // A member comes back to the room that waits for its next match.
        if (own->id != request.roomId || own->playing)
            return m_world.Tell(player, Refusal<Ack>(own->playing ? kPlaying : kAlreadyInRoom));
        auto answer = Success<Ack>();
        answer.roomId = own->id;
        m_world.Tell(player, answer);
        TellName(*own, player);
        return TellMembers(*own);
    }
    const auto found = m_rooms.find(request.roomId);
    // Pruned before the checks, so that members who are gone neither fill the room nor keep an
    // empty one open.
    Room* room = found != m_rooms.end() ? Prune(found->second) : nullptr;
    if (!room)
        return m_world.Tell(player, Refusal<Ack>(kNoSuchRoom));
    if (room->playing)
        return m_world.Tell(player, Refusal<Ack>(kPlaying));
    if (std::ssize(room->members) >= kCapacity)
        return m_world.Tell(player, Refusal<Ack>(kRoomFull));
    // A room without a password holds an empty one, which an empty request matches.
    if (room->password != request.password.View())
        return m_world.Tell(player, Refusal<Ack>(kWrongPassword));

    room->members.push_back({.guid = player.guid, .name = player.name});
    auto answer = Success<Ack>();
    answer.roomId = room->id;
    m_world.Tell(player, answer);
    TellName(*room, player);
    TellMembers(*room);
}

// May erase the room, so callers copy what they still need from it beforehand.
void MobaRules::Leave(Room& room, uint64_t guid)
{
    std::erase_if(room.members, [guid](const Member& member) { return member.guid == guid; });
    if (room.members.empty()) {
        m_rooms.erase(room.id);
        return;
    }
    // The members stand in the order of joining, so the one who has been there longest takes over.
    if (room.host == guid)
        room.host = room.members.front().guid;
    TellMembers(room);
    // A departure can change a camp's state either way. If one of two members is ready and the
    // other leaves, the camp becomes ready; if its last member leaves, it no longer is. This tells
    // the members but starts no match, which happens from OnReady alone.
    DeclareCamps(room);
}

void MobaRules::OnExit(Player& player, const Proto::ExitMobaRoomReq&)
{
    Room* room = Find(player);
    if (!room || room->playing)
        return m_world.Tell(player, Refusal<Proto::ExitMobaRoomAck>(room ? kPlaying : kNotInRoom));
    auto answer = Success<Proto::ExitMobaRoomAck>();
    // Taken before Leave, after which the room may not exist.
    answer.roomId = room->id;
    Leave(*room, player.guid);
    m_world.Tell(player, answer);
}

void MobaRules::OnMembers(Player& player, const Proto::GetMobaMemberListReq& request)
{
    // A request about another room gets no answer.
    if (Room* room = Find(player); room && room->id == request.roomId)
        TellMembers(*room);
}

void MobaRules::OnSeat(Player& player, const Proto::MobaRoomChangeCampAndPosReq& request)
{
    using Ack = Proto::MobaRoomChangeCampAndPosAck;
    Room* room = RequireRoom<Ack>(player);
    if (!room)
        return;
    if (!IsCamp(request.camp))
        return m_world.Tell(player, Refusal<Ack>(kNoSuchCamp));
    // The room was found through this player's entry in its list, so the result of the search is
    // used without a check.
    Member& self = *std::ranges::find(room->members, player.guid, &Member::guid);
    // A member who stays in its camp takes no further seat, so it can still change its character
    // when the camp is full.
    if (self.camp != request.camp && CountIn(*room, request.camp) >= kSeatsPerCamp)
        return m_world.Tell(player, Refusal<Ack>(kCampFull));
    self.camp = request.camp;
    self.chara = request.position;
    // Being ready applied to the old seat; the new one has to be confirmed again.
    self.ready = false;
    m_world.Tell(player, Success<Ack>());
    TellMembers(*room);
    DeclareCamps(*room);
}

void MobaRules::OnToggleCamp(Player& player, const Proto::MobaRoomToggleCampReq& request)
{
    using Ack = Proto::MobaRoomToggleCampAck;
    Room* room = RequireRoom<Ack>(player);
    if (!room)
        return;
    const auto member = std::ranges::find(room->members, request.playerId, &Member::guid);
    if (member == room->members.end())
        return m_world.Tell(player, Refusal<Ack>(kMemberGone));
    // A member without a seat has no opposite camp to go to.
    if (!IsCamp(member->camp))
        return m_world.Tell(player, Refusal<Ack>(kNoSuchCamp));
    const uint8_t other = OtherCamp(member->camp);
    if (CountIn(*room, other) >= kSeatsPerCamp)
        return m_world.Tell(player, Refusal<Ack>(kCampFull));
    member->camp = other;
    member->ready = false;
    auto answer = Success<Ack>();
    answer.playerId = request.playerId;
    m_world.Tell(player, answer);
    TellMembers(*room);
    DeclareCamps(*room);
}

void MobaRules::OnKick(Player& player, const Proto::MobaRoomKickReq& request)
{
    using Ack = Proto::MobaRoomKickAck;
    Room* room = RequireHost<Ack>(player, request.playerId);
    if (!room)
        return;
    auto answer = Success<Ack>();
    answer.playerId = request.playerId;
    m_world.Tell(player, answer);
    // Told before Leave takes it off the list, after which the room's messages no longer reach it.
    if (const Player* kicked = m_world.Find<Player>(request.playerId))
        m_world.Tell(*kicked, MakeMessage<Proto::MobaRoomKickedNtf>());
    Leave(*room, request.playerId);
}

void MobaRules::OnReady(Player& player, const Proto::MobaRoomMemberReadyReq&)
{
    using Ack = Proto::MobaRoomMemberReadyAck;
    Room* room = RequireRoom<Ack>(player);
    if (!room)
        return;
    Member& self = *std::ranges::find(room->members, player.guid, &Member::guid);
    if (self.camp == 0)
        return m_world.Tell(player, Refusal<Ack>(kNotSeated));
    self.ready = true;
    m_world.Tell(player, Success<Ack>());

    auto notice = MakeMessage<Proto::MobaRoomMemberReadyNtf>();
    notice.playerId = player.guid;
    notice.ready = 1;
    for (const Member& member : room->members) {
        if (const Player* other = m_world.Find<Player>(member.guid))
            m_world.Tell(*other, notice);
    }
    TellMembers(*room);
    DeclareCamps(*room);
    // Last, so that the clients have the list and the state of the camps before the match starts.
    StartIfReady(*room);
}

void MobaRules::OnViceHost(Player& player, const Proto::MobaRoomSetViceHostReq& request)
{
    using Ack = Proto::MobaRoomSetViceHostAck;
    Room* room = RequireHost<Ack>(player, request.playerId);
    if (!room)
        return;
    // The vice host counts only where RequireHost is asked to accept one, as in OnRename.
    room->viceHost = request.playerId;
    m_world.Tell(player, Success<Ack>());
}

void MobaRules::OnRename(Player& player, const Proto::MobaRoomUpdateNameAndPasswordReq& request)
{
    using Ack = Proto::MobaRoomUpdateNameAndPasswordAck;
    // No member is acted on, hence 0, and the vice host may do this as well.
    Room* room = RequireHost<Ack>(player, 0, true);
    if (!room)
        return;
    room->name = request.roomName.Str();
    room->password = request.password.Str();
    m_world.Tell(player, Success<Ack>());
    for (const Member& member : room->members) {
        if (const Player* other = m_world.Find<Player>(member.guid))
            TellName(*room, *other);
    }
}

// Compares each camp with what was last declared and sends a notice only on a change, so it can be
// called after any change to the members.
void MobaRules::DeclareCamps(Room& room)
{
    for (const uint8_t camp : {Proto::kMobaCampFirst, Proto::kMobaCampSecond}) {
        // The count is needed because all_of holds for a camp without members, which would then be
        // declared ready.
        const bool ready = CountIn(room, camp) > 0 && std::ranges::all_of(room.members, [camp](const Member& m) {
                               return m.camp != camp || m.ready;
                           });
        if (ready == room.campReady[camp])
            continue;
        room.campReady[camp] = ready;
        auto notice = MakeMessage<Proto::MobaRoomCampReadyNtf>();
        notice.camp = camp;
        notice.ready = ready ? 1 : 0;
        for (const Member& member : room.members) {
            if (const Player* player = m_world.Find<Player>(member.guid))
                m_world.Tell(*player, notice);
        }
    }
}

// Starts when both camps have someone and everyone seated is ready. Members without a seat do not
// hold it up: with one ready fighter on each side and a third member unseated, the match begins
// for the two. In a world without the arena map it does not begin.
void MobaRules::StartIfReady(Room& room)
{
    const bool bothCamps = CountIn(room, Proto::kMobaCampFirst) > 0 && CountIn(room, Proto::kMobaCampSecond) > 0;
    const bool allReady = std::ranges::all_of(room.members, [](const Member& m) { return m.camp == 0 || m.ready; });
    WorldMap* arena = m_world.FindMap(kArenaMap);
    if (!bothCamps || !allReady || !arena)
        return;
    room.playing = true;
    auto start = MakeMessage<Proto::MobaRoomGameStartNtf>();
    start.param1 = room.id;
    start.param2 = 0;
    for (Member& member : room.members) {
        Player* fighter = m_world.Find<Player>(member.guid);
        if (!fighter || member.camp == 0)
            continue;
        m_world.Tell(*fighter, start);
        // Noted before Revive moves the fighter into the arena, as SendHome brings it back here.
        member.before = ReturnPlaceOf(*fighter);
        m_world.SetInLobby(*fighter, false);
        // Marks the player as fighting. OnDied, CampStands and EndMatch go by this, not by the
        // seat in the room, which stays when the match is over.
        fighter->camp = member.camp;
        Equip(*fighter, member, true);
        Get<CombatRules>().Revive(*fighter, {arena, kCampCells[member.camp]});
    }
}

void MobaRules::BringToLobby(Player& player)
{
    // Kept from the first visit. The lobby asks for the list again and again, and by then the
    // player stands at the birthplace, which must not replace the street it came from.
    if (!player.street) {
        player.street = ReturnPlaceOf(player);
        player.MarkRow();
    }
    const Place birthplace = m_world.GetBirthplace();
    // A player on that map already is not moved, so repeated requests leave it where it stands.
    if (birthplace.map && player.map != birthplace.map)
        m_world.Put(player, m_world.FindFreePlace(birthplace));
}

void MobaRules::OnDied(Fighter& victim)
{
    auto* player = dynamic_cast<Player*>(&victim);
    // Deaths of other fighters, and of players outside a match, arrive here too.
    if (!player || player->camp == 0)
        return;
    Room* room = Find(*player);
    if (!room || !room->playing)
        return;
    const uint8_t fallen = player->camp;
    // Only the victim's camp can have lost its last fighter. The victim must already count as dead
    // here, or it would still hold up its camp.
    if (!CampStands(*room, fallen))
        EndMatch(*room, OtherCamp(fallen));
}

void MobaRules::OnEnter(Role& role)
{
    Player& player = World::PlayerOf(role);
    // Picks out a player who enters the world in the arena but belongs to no room, and so has no
    // match there. The null test comes first: in a world without the arena both maps would be null
    // and seem equal.
    if (!player.map || player.map != m_world.FindMap(kArenaMap) || RoomOf(player) != 0)
        return;
    player.camp = 0;
    Get<CombatRules>().Revive(player, m_world.GetBirthplace());
    m_world.SetInLobby(player, true);
}

void MobaRules::OnLeave(Role& role)
{
    Player& player = World::PlayerOf(role);
    Room* room = Find(player);
    if (!room)
        return;
    Member& self = *std::ranges::find(room->members, player.guid, &Member::guid);
    // The camp, and the room's id below, are copied because Leave removes the member and perhaps
    // the room.
    const uint8_t camp = self.camp;
    const bool fought = room->playing && player.camp != 0;
    // Before Leave, since it restores the player from what the member entry saved.
    if (fought)
        SendHome(player, self);
    const int id = room->id;
    Leave(*room, player.guid);
    // Looked up again, as Leave may have erased it. The player is off the list by now, so
    // CampStands asks about those who remain, and if nobody in the camp is alive the other one
    // wins.
    const auto left = m_rooms.find(id);
    if (fought && left != m_rooms.end() && left->second.playing && !CampStands(left->second, camp))
        EndMatch(left->second, OtherCamp(camp));
}

// The seat and the player's own camp must both match: a member who has been sent home keeps its
// seat but has camp 0, and does not hold up the camp.
bool MobaRules::CampStands(const Room& room, uint8_t camp) const
{
    return std::ranges::any_of(room.members, [&](const Member& member) {
        const Player* fighter = m_world.Find<Player>(member.guid);
        return member.camp == camp && fighter && fighter->camp == camp && fighter->IsAlive();
    });
}

// The camp is cleared first, so the player no longer counts as fighting while the rest is undone.
// It returns to where it stood before the match, or to its home if no such place was noted.
void MobaRules::SendHome(Player& fighter, Member& member)
{
    fighter.camp = 0;
    Equip(fighter, member, false);
    Get<CombatRules>().Revive(fighter, member.before.map ? member.before : fighter.home);
    m_world.SetInLobby(fighter, true);
}

void MobaRules::EndMatch(Room& room, uint8_t winner)
{
    const std::string_view line = winner == Proto::kMobaCampFirst ? "The red camp wins!" : "The blue camp wins!";
    // The room waits for its next match: its members keep their seats and get ready again.
    room.playing = false;
    // Covers unseated members as well, so the next match needs each seated member to get ready
    // anew.
    for (Member& member : room.members)
        member.ready = false;
    for (Member& member : room.members) {
        Player* fighter = m_world.Find<Player>(member.guid);
        // Members without a camp of their own in the match are in no need of being sent home, and
        // get no result.
        if (!fighter || fighter->camp == 0)
            continue;
        SendHome(*fighter, member);
        // In a box over the lobby, which hides the system lines of the world; once the lobby stands, as entering its
        // map closes every box that the match left open.
        m_world.TellInBox(*fighter, line);
    }
    TellMembers(room);
    // Ready was cleared above, so this tells the members that camps declared ready for the match
    // no longer are.
    DeclareCamps(room);
}

}  // namespace Practice
