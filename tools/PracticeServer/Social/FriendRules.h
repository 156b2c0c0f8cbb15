// Friend lists and black lists, kept in the world's file. Adding a player who is online makes a friend at once,
// and tells that player; friends hear when a listed player comes and goes.
#pragma once

#include "tools/PracticeServer/Store/Kept.h"

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct FriendAddReq;
struct FriendDelReq;
struct FriendDetailReq;
struct FRIEND_INFO;
}  // namespace Proto

namespace Practice {

class FriendRules final : public WorldRules {
public:
    static constexpr size_t kMaxEntries = 50;
    static constexpr int16_t kBlackList = -1;

    explicit FriendRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnLeave(Role& role) override;
    void OnLoad() override;
    void OnKeep() override;

    /// How many players keep this one on their friend list.
    int CountFriendsOf(uint64_t guid) const;

private:
    struct Entry {
        uint64_t guid = 0;
        std::string name;  // GBK
        int16_t relation = 0;
    };
    using List = std::map<uint64_t, Entry>;  // by guid

    void OnAdd(Player& player, const Proto::FriendAddReq& request);
    void OnDelete(Player& player, const Proto::FriendDelReq& request);
    void OnDetail(Player& player, const Proto::FriendDetailReq& request);

    Player* FindOnline(std::string_view name) const;
    Proto::FRIEND_INFO Describe(const Entry& entry) const;
    /// The outcome of a friend request, or of black-listing a name.
    void TellAnswer(const Player& player, std::string_view name, uint8_t result);
    void TellChange(const Player& owner, uint8_t change, const Proto::FRIEND_INFO& info);
    /// To everyone who lists the player, which comes into the world or leaves it.
    void TellPresence(const Player& player, bool online);

    /// The player's list, empty when it has none; for reading.
    const List& ListOf(uint64_t owner) const;

    Store::KeptTable& m_kept;
    Store::Kept<std::map<uint64_t, List>> m_lists{&m_kept};  // by owner
};

}  // namespace Practice
