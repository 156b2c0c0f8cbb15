// The own player's family: its basic record, titles, members, applicants, the page of the family list being
// browsed, allied and enemy families, the notice and the message log. It sends every family request, asks for the
// confirmations of the family actions, and hands each received list to the scripts through one-shot callbacks.
// It also keeps the family wars and castle sieges that colour the names of other players (CFamilyDataMgr_Wars.cpp).
// Names are GBK; the notice is UTF-8.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/FamilyRecords.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

struct EventDataD;

namespace Proto {
struct CastleNtf;
struct CancelFamilyJoinAck;
struct FamilyAllyAck;
struct FamilyAllyTableNtf;
struct FamilyBaseInfoAck;
struct FamilyEnemyAck;
struct FamilyJoinListAck;
struct FamilyLeaveNtf;
struct FamilyListNtfAck;
struct FamilyMembersAck;
struct FamilyTitlesAck;
struct RunningFamilyWarNtf;
}  // namespace Proto

/// The parameters of a family information request.
struct FamilyInfoReqParamD {
    uint32_t start = 0;
    uint32_t count = 10;
    uint32_t titleId = 0;
    std::string name;  // GBK
};

/// The sides of one castle under siege.
struct CastleWarRelation {
    std::unique_ptr<Proto::CASTLE_INFO> castle = std::make_unique<Proto::CASTLE_INFO>();
    std::set<std::string> defenders, defenderAllies, attackers, attackerAllies;

    CastleWarRelation() = default;
    CastleWarRelation(const CastleWarRelation& other);
    CastleWarRelation& operator=(const CastleWarRelation& other);
    CastleWarRelation(CastleWarRelation&&) = default;
    CastleWarRelation& operator=(CastleWarRelation&&) = default;
};

class CFamilyDataMgr : public T_Singleton<CFamilyDataMgr> {
public:
    static constexpr size_t kMaxListedFamilies = 100;
    static constexpr size_t kNoticeBytes = 1280;
    static constexpr size_t kMessageBytes = 12800;
    static constexpr int kLeaderTitle = 1;
    static constexpr int kSecondTitle = 2;
    /// Titles below this one are the family's own and cannot be deleted.
    static constexpr int kFirstFreeTitle = 4;
    static constexpr int kMaxTitle = 19;

    /// The basic record of FamilyBaseInfoAck.
    struct BaseInfo {
        uint64_t familyId = 0;
        std::string familyName;
        uint32_t memberCount = 0;
        uint32_t foundedAt = 0;  // seconds since 1970; 0 when not set
        uint8_t selfTitle = 0;
    };

    CFamilyDataMgr();
    ~CFamilyDataMgr();

    // Requests.

    void FamilyInfoReqSend(int kind, const FamilyInfoReqParamD* parameters);
    void InitFamilyData();
    /// Checks the own right to invite first.
    void FamilyInviteReqSend(const std::string& name);
    static void SendFamilyInvite(const std::string& name);
    static void FamilyJoinReqSend(uint64_t family);
    /// Names a title, a new one or one that exists, with a name already checked; an empty name deletes it.
    static void FamilyTitleModifyReqSend(uint8_t title, std::string_view name);
    static void FamilyTitleAwardReqSend(uint64_t member, uint8_t title);
    static void FamilyDeleteAllyEnemyReqSend(uint64_t family);
    /// The GBK notice with its terminating zero, which the server counts; a long one loses its last characters.
    static void FamilyNoticeEditReqSend(std::string_view notice);
    /// Leaves the family with GBK parting words, already checked; the leader's leaving hands the family on.
    static void FamilyLeaveReqSend(std::string_view words);
    /// Disbands the family; only its leader may.
    static void FamilyDestroyReqSend();
    bool FamilyCreateReq(std::string name);
    /// `kind` 1 for an ally, 2 for an enemy.
    bool FamilyAddAllyOrEnemyReq(int kind, std::string name);
    bool FamilyTitleCreateReq(std::string name);
    bool FamilyTitleEditReq(int id, std::string name);
    void FamilyTitleDelReq(int id);
    void FamilyTitleRepealReq(uint64_t member);
    void FamilyMemberDelReq(uint64_t member);
    void FamilyApplierAcceptRefuseReq(uint64_t player, uint8_t accept);
    /// The parting words are GBK.
    bool FamilyQuitReqEx(const std::string& words);
    void FamilyDismissOK(EventDataD& event);
    void FamilyInviteOKCancel(uint64_t inviter, bool accept);
    void AddAllyConfirmMsgBoxOKCancel(const std::string& family, bool accept);

    // Dialogs.

    void OnRecv_FamilyCreateNtf();
    void OnRecv_FamilyWarShowFormNtf();
    void OnRecv_CastleWarShowFormNtf();
    void FamilyQuitReq();
    void FamilyQuitOKCancel(bool accept);
    void FamilyDismissReq();
    void FamilyClearApplierListReq();
    void OnRecv_FamilyInviteNtf(uint64_t inviter, const std::string& family);
    void OnRecv_FamilyAddAllyVerify(const std::string& family);

    // From the social server.

    void OnRecv_FamilyInfoChgNtf(uint32_t flags);
    void OnRecv_FamilyBaseInfoAck(const Proto::FamilyBaseInfoAck& message);
    void OnRecv_FamilyTitlesAck(const Proto::FamilyTitlesAck& message);
    void OnRecv_FamilyMemberAck(const Proto::FamilyMembersAck& message);
    void OnRecv_FamilyApplierAck(const Proto::FamilyJoinListAck& message);
    void OnRecv_FamilyListNtfAck(const Proto::FamilyListNtfAck& message);
    void OnRecv_CancelFamilyJoinAck(const Proto::CancelFamilyJoinAck& message);
    void OnRecv_FamilyAllyAck(const Proto::FamilyAllyAck& message);
    void OnRecv_FamilyEnemyAck(const Proto::FamilyEnemyAck& message);
    void OnRecv_FamilyLeaveNtf(const Proto::FamilyLeaveNtf& message);
    /// The message log, GBK.
    void InitMessage(const std::string& text);
    /// The notice, UTF-8.
    void UpdateNotice(const std::string& text);
    /// A family line without a sender.
    void AddMessage(const std::string& text);

    /// `all` also forgets the wars and sieges: when the own player leaves the game.
    void ClearFamilyData(bool all);

    // Queries.

    /// Without a family and with `toggleList`, opens or closes the family list instead.
    bool CheckHasFamily(bool toggleList);
    const BaseInfo& GetBaseInfo() const { return m_base; }
    uint64_t GetFamilyID() const { return m_base.familyId; }
    int GetSelfTitleID() const { return m_base.selfTitle; }
    std::string GetSelfTitleName() const;
    int GetTitleIDByTitleName(const std::string& name) const;
    std::string GetTitleNameByTitleID(int id) const;
    /// The lowest free title id from 0, or from the first deletable one; -1 when all are used.
    int GetAvailableTitleID(bool fromZero) const;
    const std::map<uint8_t, std::string>& GetTitles() const { return m_titles; }
    /// By name.
    std::vector<Proto::MEMBER_INFO> GetMembers() const;
    const Proto::MEMBER_INFO* GetMemberInfoByName(const std::string& name) const;
    const Proto::MEMBER_INFO* GetMemberInfoByID(uint64_t id) const;
    int GetTotalMemberNum() const { return m_totalMembers; }
    const std::map<std::string, Proto::FAMILY_INFO>& GetAllys() const { return m_allies; }
    const std::map<std::string, Proto::FAMILY_INFO>& GetEnemies() const { return m_enemies; }
    const Proto::FamilyListNtfAck& GetFamilyList() const { return *m_familyList; }
    const Proto::FamilyJoinListAck& GetApplierList() const { return *m_applicants; }
    const std::string& GetNotice() const { return m_notice; }
    const std::string& GetFamilyMessage() const { return m_messages; }
    /// The id of an ally, else of an enemy, else 0.
    uint64_t GetFamilyGUIDByName(const std::string& name) const;
    void CloseFamilyPanel() const;

    // Wars and sieges (CFamilyDataMgr_Wars.cpp).

    void OnRecv_FamilyWarNtf(const Proto::RunningFamilyWarNtf& message);
    void OnRecv_CastleWarNtf(const Proto::CastleNtf& message);
    void OnRecv_FamilyAllyTableNtf(const Proto::FamilyAllyTableNtf& message);
    bool IsFamilyWarRunning() const;
    bool IsFamilyWarEnemy(const std::string& name) const { return m_warEnemies.contains(name); }
    bool IsFamilyWarAlly(const std::string& name) const { return m_allies.contains(name); }
    bool IsCastleWarRunning(const std::string& mapKey) const { return m_castleIndex.contains(mapKey); }
    const CastleWarRelation* GetCurCastleWarRelation(const std::string& mapKey) const;
    const std::set<std::string>* GetFamilyAllys(const std::string& name) const;
    bool IsCastleWarAlly(const std::string& a, const std::string& b) const;
    bool IsMyCastleWarAlly(const std::string& name) const;
    bool IsCastleWarNoRel(const std::string& mapKey, const std::string& family) const;
    bool IsCastleWarEnemy(const std::string& mapKey, const std::string& a, const std::string& b) const;
    void DelCastleWarAllyItem(const std::string& a, const std::string& b);

private:
    using RelationMap = std::map<std::string, Proto::FAMILY_INFO>;

    /// The allies or the enemies become the families listed, which the other relation loses.
    void ReplaceRelations(std::span<const Proto::FAMILY_INFO> families, RelationMap& listed, RelationMap& other);

    bool CheckTitleName(std::string& name) const;
    void AddFamilyAllyTableItem(const std::string& a, const std::string& b);
    void DelFamilyAllyTableItem(const std::string& a, const std::string& b);
    void AddCastleWarRelation();
    void AddCastleWarAllys();
    void ClearCastleWarAllys();
    void ClearWars();

    bool m_clearing = false;
    int32_t m_totalMembers = 0;
    std::string m_notice;
    std::string m_messages;
    BaseInfo m_base;
    std::unique_ptr<Proto::FamilyJoinListAck> m_applicants;
    std::unique_ptr<Proto::FamilyListNtfAck> m_familyList;
    std::map<uint8_t, std::string> m_titles;
    std::map<std::string, Proto::MEMBER_INFO> m_members;
    RelationMap m_allies;
    RelationMap m_enemies;

    std::unique_ptr<Proto::RunningFamilyWarNtf> m_war;
    std::set<std::string> m_warEnemies;
    std::unique_ptr<Proto::CastleNtf> m_castles;
    std::map<std::string, std::set<std::string>> m_allianceTable;
    std::vector<CastleWarRelation> m_castleRelations;
    std::map<std::string, size_t> m_castleIndex;
};
