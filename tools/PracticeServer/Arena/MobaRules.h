// The arena lobby's rooms: a list, rooms made and left, two camps of seats, ready marks of the members and of each
// camp as a whole, and a match in the arena that ends when one camp has no fighter standing or left in it, after which
// everyone goes back to the lobby, is told who won, and the room, with its members in their seats, waits until they are
// all ready again.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <array>
#include <map>
#include <vector>

namespace Proto {
struct CreateMobaRoomReq;
struct EnterMobaRoomReq;
struct ExitMobaRoomReq;
struct GetMobaMemberListReq;
struct GetMobaRoomListReq;
struct MobaRoomChangeCampAndPosReq;
struct MobaRoomKickReq;
struct MobaRoomMemberReadyReq;
struct MobaRoomToggleCampReq;
struct MobaRoomSetViceHostReq;
struct MobaRoomUpdateNameAndPasswordReq;
}  // namespace Proto

namespace Practice {

class MobaRules final : public WorldRules {
public:
    static constexpr int kSeatsPerCamp = 3;
    static constexpr char kArenaMap[] = "arena";

    explicit MobaRules(PracticeServer& server);

    /// A player kept in the arena without a match, as when the server stopped in one, comes back to the lobby.
    void OnEnter(Role& role) override;
    /// A member who leaves the world leaves its room; a fighter who leaves a match gives it up for its camp.
    void OnLeave(Role& role) override;

    /// The room that the player sits in, or 0.
    int RoomOf(const Player& player) const;

private:
    struct Member {
        uint64_t guid = 0;
        std::string name;  // GBK
        uint8_t camp = 0;  // 0 until it takes a seat
        uint8_t chara = 0;
        bool ready = false;
        // What the player was before the match, and is again after it.
        int32_t job = 0;
        int32_t head = 0;
        int32_t attackMode = 0;
        Place before;  // where it stood when the match began, and stands again after it
    };
    struct Room {
        int id = 0;
        std::string name;  // GBK
        std::string password;
        uint64_t host = 0;
        uint64_t viceHost = 0;
        bool playing = false;
        std::vector<Member> members;
        std::array<bool, 3> campReady = {};  // by camp, as last declared
    };

    void OnList(Player& player, const Proto::GetMobaRoomListReq& request);
    void OnCreate(Player& player, const Proto::CreateMobaRoomReq& request);
    void OnEnterRoom(Player& player, const Proto::EnterMobaRoomReq& request);
    void OnExit(Player& player, const Proto::ExitMobaRoomReq& request);
    void OnMembers(Player& player, const Proto::GetMobaMemberListReq& request);
    void OnSeat(Player& player, const Proto::MobaRoomChangeCampAndPosReq& request);
    void OnToggleCamp(Player& player, const Proto::MobaRoomToggleCampReq& request);
    void OnKick(Player& player, const Proto::MobaRoomKickReq& request);
    void OnReady(Player& player, const Proto::MobaRoomMemberReadyReq& request);
    void OnViceHost(Player& player, const Proto::MobaRoomSetViceHostReq& request);
    void OnRename(Player& player, const Proto::MobaRoomUpdateNameAndPasswordReq& request);
    void OnDied(Fighter& victim);

    /// The player's room, without the members who have left the world.
    Room* Find(const Player& player);
    /// The player's room; else the player is told that it is in none, in an `Ack`.
    template <class Ack>
    Room* RequireRoom(const Player& player);
    /// The room of a host (or, with `viceToo`, of a vice host) that has `member` in it, unless that is 0; else the
    /// player is told why not, in an `Ack`.
    template <class Ack>
    Room* RequireHost(const Player& player, uint64_t member, bool viceToo = false);
    Room* Prune(Room& room);
    void TellMembers(const Room& room);
    /// The room's whole name: the room list's record holds only the beginning of a long one.
    void TellName(const Room& room, const Player& player);
    /// Makes a member the character that it leads in the match, with the arena's attack mode; or what it was before.
    void Equip(Player& fighter, Member& member, bool forMatch);
    void Leave(Room& room, uint64_t guid);
    /// Tells the members of every camp whose whole readiness changed.
    void DeclareCamps(Room& room);
    void StartIfReady(Room& room);
    /// Ends the match with its result, told to every fighter back in the lobby, and shows the room as it is left.
    void EndMatch(Room& room, uint8_t winner);
    /// Whether a fighter of the camp is still standing in the room's match.
    bool CampStands(const Room& room, uint8_t camp) const;
    /// The lobby stands on the birthplace's map: a player who opens it elsewhere, as one who stood in the streets of
    /// another map when it chose the arena, is brought there, and so comes back there after each match. Its place in
    /// the streets stays its own: it is kept, and the player stands there again when it comes back to the world.
    void BringToLobby(Player& player);
    /// Makes a fighter what it was before the match, back in the lobby.
    void SendHome(Player& fighter, Member& member);
    int CountIn(const Room& room, uint8_t camp) const;

    std::map<int, Room> m_rooms;
    int m_lastRoom = 0;
};

}  // namespace Practice
