// Families: founding, the list of families, applications and invitations, leaving, removing and dismissing, the
// notice, titles, family chat, allies and enemies, and the castle's owner. Every request is checked against the
// sender's title: only the leader (title 1) edits the notice and the titles and dismisses; the leader and the second
// rank (title 2) accept, invite, remove and choose allies and enemies. A player is in one family at most.
#pragma once

#include "tools/PracticeServer/Store/Kept.h"

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct CancelFamilyJoinReq;
struct FamilyAddAllyAck;
struct FamilyAddAllyEnemyReq;
struct FamilyDeleteAllyEnemyReq;
struct FamilyDestroyReq;
struct FamilyExpellReq;
struct FamilyInviteAck;
struct FamilyInviteReq;
struct FamilyJoinAck;
struct FamilyJoinReq;
struct FamilyLeaveOrLastMsgReq;
struct FamilyNameInputAck;
struct FamilyNoticeEditReq;
struct FamilyTitleAwardReq;
struct FamilyTitleModifyReq;
struct GetFamilyInfoReq;
struct MEMBER_INFO;
}  // namespace Proto

namespace Practice {

class FamilyRules final : public WorldRules {
public:
    static constexpr size_t kMaxNameBytes = 20;
    static constexpr size_t kMaxTitleBytes = 16;
    static constexpr size_t kMaxNoticeBytes = 900;
    static constexpr size_t kMaxMembers = 100;
    static constexpr uint8_t kMemberTitle = 0, kLeaderTitle = 1, kSecondTitle = 2;
    /// The titles below this one can be renamed, but not deleted.
    static constexpr uint8_t kFixedTitles = 4;
    static constexpr uint8_t kTitleCount = 20;

    explicit FamilyRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    // Social/FamilyStore.cpp
    void OnLoad() override;
    void OnKeep() override;

    /// The players of the player's family who are in the world, the player among them; empty without a family.
    std::vector<const Player*> OnlineMembersOf(uint64_t player) const;
    /// GBK; empty without a family. Also of a player who is not in the world.
    std::string FamilyNameOf(uint64_t player) const;

private:
    struct Member {
        std::string name;  // GBK
        uint32_t level = 0;
        uint8_t title = kMemberTitle;
        uint32_t joinedAt = 0;
    };
    struct Family {
        uint64_t id = 0;
        std::string name;  // GBK
        uint32_t foundedAt = 0;
        std::string notice;  // GBK
        std::string messages;
        std::map<uint8_t, std::string> titles;
        std::map<uint64_t, Member> members;
        std::set<uint64_t> applicants;
        std::set<uint64_t> allies, enemies;  // family ids
    };

    void OnInfo(Player& player, const Proto::GetFamilyInfoReq& request);
    void OnCreate(Player& player, const Proto::FamilyNameInputAck& request);
    void OnApply(Player& player, const Proto::FamilyJoinReq& request);
    void OnCancelApply(Player& player, const Proto::CancelFamilyJoinReq& request);
    void OnAnswerApplicant(Player& player, const Proto::FamilyJoinAck& request);
    void OnInvite(Player& player, const Proto::FamilyInviteReq& request);
    void OnAnswerInvitation(Player& player, const Proto::FamilyInviteAck& request);
    void OnQuit(Player& player, const Proto::FamilyLeaveOrLastMsgReq& request);
    void OnExpel(Player& player, const Proto::FamilyExpellReq& request);
    void OnDismiss(Player& player, const Proto::FamilyDestroyReq& request);
    void OnNotice(Player& player, const Proto::FamilyNoticeEditReq& request);
    void OnTitle(Player& player, const Proto::FamilyTitleModifyReq& request);
    void OnAward(Player& player, const Proto::FamilyTitleAwardReq& request);
    void OnRelation(Player& player, const Proto::FamilyAddAllyEnemyReq& request);
    void OnAnswerAlliance(Player& player, const Proto::FamilyAddAllyAck& request);
    void OnEndRelation(Player& player, const Proto::FamilyDeleteAllyEnemyReq& request);

    Family* FamilyOf(uint64_t player);
    Family* FindFamily(std::string_view name);
    Family* FindFamily(uint64_t id);
    /// The player's family, if its title is one of `allowed`; else tells it why not.
    Family* FamilyWithRight(const Player& player, std::initializer_list<uint8_t> allowed);
    Player* FindOnline(std::string_view name) const;
    Player* FindOnline(uint64_t guid) const;

    void Join(Family& family, const Player& player, uint8_t title);
    /// Takes the member out, and tells the world that it has no family.
    void Remove(Family& family, uint64_t member);
    void Dismiss(Family& family);

    Proto::MEMBER_INFO Describe(uint64_t guid, const Member& member) const;
    void SendBase(const Player& player, const Family* family);
    /// Each member online learns the family's number of members anew.
    void SendBaseToMembers(const Family& family);
    void SendTitles(const Player& player, const Family& family);
    void SendNotice(const Player& player, const Family& family);
    void SendMessages(const Player& player, const Family& family);
    void SendMembers(const Player& player, const Family& family, const Proto::GetFamilyInfoReq& request);
    void SendApplicants(const Player& player, const Family& family, uint32_t start, uint32_t count);
    void SendRelations(const Player& player, const Family& family);
    void SendList(const Player& player, uint32_t start, uint32_t count);
    void SendWars(const Player& player);
    void SendCastle(const Player& player);

    /// The heads of the player show its family, title and castle; everyone who sees it is told.
    void ShowOnHead(uint64_t guid);
    void TellFamily(const Family& family, const Proto::Message& message);
    void TellChange(const Family& family, uint32_t flags);
    void TellLine(const Player& player, const std::string& text);
    void AddNews(Family& family, const std::string& line);
    /// A line of news that the members online also hear in the family's chat, but the one that it tells of, who is told
    /// in a line of its own.
    void AddNewsToChat(Family& family, const std::string& line, uint64_t subject = 0);

    std::map<uint64_t, uint64_t> m_familyOf;    // player -> family id
    std::map<uint64_t, uint64_t> m_invitedBy;   // invitee -> inviter
    std::map<uint64_t, uint64_t> m_proposedBy;  // family -> the family that proposed an alliance to it
    std::string m_castleOwner;                  // the family's name, GBK
    uint64_t m_lastFamilyId = 0;

    struct KeptTables {
        Store::KeptTable &families, &titles, &members, &applicants, &relations, &counters;
    };
    static KeptTables KeepTables(Store::Database& store);
    KeptTables m_kept;
    Store::Kept<std::map<uint64_t, Family>> m_families{&m_kept.families, &m_kept.titles, &m_kept.members,
                                                       &m_kept.applicants, &m_kept.relations};  // by id
};

}  // namespace Practice
