// A role of this client: how it walks, strikes and casts. It acts at once and tells the server, which may put it back.
// Orders (a walk, an attack target, a cast) are only noted; the frame carries them out when the role is free.
#pragma once

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/QuestAction.h"
#include "Classes/Actors/RequestQueue.h"
#include "Classes/Actors/SkillCooldowns.h"
#include "Classes/Actors/SkillRules.h"
#include "GameData/Settings/PlayerSelfCustomData.h"

#include <optional>
#include <set>

struct PlayerSkillInfo {
    uint16_t skillId = 0;
    uint16_t linkage = 0;
    uint8_t switchState = 0;  ///< 0 off
    uint16_t proficiency = 0;
    int32_t cooldownLeft = 0;  ///< when it was received
    int site = 0;
    bool heroEnabled = false;
};

class CPlayerSelf : public CPlayer {
public:
    static constexpr int kNoSkill = -1;
    /// The scripts' "AutoUseSkillClickTick": how often a held skill cell repeats; 0 never.
    static inline int AUTOUSESKILL_CLICKTICK = 0;

    virtual void SendPkg(const Proto::Message& message) = 0;

    // Coming and going

    virtual void OnPlayerAppear();
    virtual void OnPlayerDisAppear();
    /// The server has put the role on that cell, and has brought it to life if it was dead.
    virtual void OnServerPlace(TerrainPoint cell);
    void OnRoleDie() override;
    /// Forgets every order. A step or blow under way ends as usual.
    virtual void StopActing();

    // Walking (CPlayerSelf_Walk.cpp)

    bool EnableRun() const;
    /// Walks round obstacles until `reach` cells from the goal.
    void WalkTo(TerrainPoint goal, bool run, int reach = 0);
    /// Turns where it stands, and tells the server unless it faces that way already.
    void Face(int direction);
    bool IsWalking() const { return m_walk.has_value(); }
    /// The cells that are still to be walked.
    const std::vector<TerrainPoint>& GetTrackPoints() const { return m_trackPoints; }
    /// Keeps near that role of the scene, and after it where it was last seen; 0 ends it.
    void SetFollowPlayerID(uint64_t guid);

    void OnMoveAck(int x, int y, bool run, uint32_t stamp, bool accepted);
    void OnMoveAckNtf(int x, int y, bool run, bool heroView) override;
    /// How long the last step's answer took, in milliseconds, from when the step went out; 0 until a step on this map
    /// and connection has been answered.
    uint32_t GetMoveNetDelayTick() const { return m_moveDelay.value_or(0); }
    bool HasMoveNetDelay() const { return m_moveDelay.has_value(); }

    // The skills (CPlayerSelf_Skills.cpp)

    std::vector<PlayerSkillInfo>& GetPlayerSkillList() { return m_skills; }
    const std::vector<PlayerSkillInfo>& GetPlayerSkillList() const { return m_skills; }
    /// 0 when no skill of that linkage is learnt.
    int GetSkillIDByLinkID(int linkage) const;
    /// Whether the blows of that `normalAttackType` are switched on.
    void SetSwitchSkillState(int attackType, bool on);
    /// Works those switches out anew from the skill list.
    void UpdataSwitchSkillStatus();
    void SetForbidSkill(int skillId, bool forbid);
    bool SkillForbidInCurMap(int skillId) const;

    int GetClientSkillCD(const DATA::Skill& skill) const { return SkillCooldowns::GetDuration(skill); }
    /// The tick at which the skill's last cool-down began, and its length; -1 when there was none.
    int GetSkillCDTick(int skillId) const;
    int GetSkillResetTick(int skillId) const;
    /// Restarts the cool-down that counts from the server's answer, or from the request; `failed` ends it instead.
    void RestSkillCDTime(int skillId, bool failed = false);
    void RestNodelaySkillCDTime(int skillId, bool failed = false);

    // Fighting (CPlayerSelf_Fight.cpp)

    /// Casts as soon as the role is free and near enough; without a target, at the selection. False when it cannot.
    /// An `automatic` cast is refused without a word, and ends no walk.
    virtual bool UseSkill(int skillId, bool automatic = false, RDSmartPtr<AttacAbleObject> target = nullptr);
    /// Holds the plain blows back for half a second.
    void SetIsUsingSkill(bool inUse);
    /// The skill that the next tap on the world casts.
    void SetPrepareSkillID(int skillId) { m_preparedSkill = skillId; }
    int GetPrepareSkillID() const { return m_preparedSkill; }
    /// Attacks the selection until it is dead, or without one strikes once into the air; false stops that.
    void SetClickCommonAttac(bool attack);
    /// The role does nothing for that many milliseconds.
    void SetPlayerRestData(int duration) { m_rest.Extend(duration); }

    void OnRoleSpellAck(int skillId, int value);
    /// The magic of the cast that the answer is for shows now, if it has not yet (see HoldReleaseForAnswer).
    void OnSpellAccepted(int skillId);
    /// The cast that the answer is for shows no magic. After a few refusals in a row, the role gives its target up; at
    /// once when the server says that the target is no enemy.
    void OnSpellError(int skillId, bool notAnEnemy);
    /// The server has made the role cast a skill by itself.
    void OnSkillNtf(int skillId);
    void SetWaitRush(bool wait) { m_awaitsRush = wait; }
    /// The linkage of the last cast that was answered, which automatic casting would rather not repeat.
    void SetCurSkillLinkage(int linkage) { m_lastLinkage = linkage; }
    void ReadyToJoinHit(int skillId, const TargetList& targets, int flag, uint32_t delay) override;

    /// The charged blows that the server has granted.
    void AddFireCount() { ++m_fireCount; }
    void SubFireCount();
    void AddGongShaCount() { m_gongShaCharged = true; }
    void SubGongShaCount() { m_gongShaCharged = false; }
    void ClearGongShaCount() { m_gongShaCharged = false; }

    // Skills that are cast without being asked for (CPlayerSelf_AutoSkills.cpp)

    virtual bool GetAutoAttac() const = 0;
    void AddAutoSkillLinkID(int linkage) { m_autoLinkages.insert(linkage); }
    void DelAutoSkillLinkID(int linkage) { m_autoLinkages.erase(linkage); }
    /// Lets a warrior who has the option on use every damaging skill.
    void WarriorAutoSkill(bool allowed) { m_warriorAutoSkill = allowed; }
    /// What a mage or taoist attacks with in place of plain blows; until it is set, the first ranged skill learnt.
    void SetSkillFirstID(int job, int skillId) { m_firstSkills[job] = skillId; }
    bool IsMageTaoFirstSkill(int skillId) const;
    /// Attacks the selection with the first skill, and tells whether it did.
    bool CheckMageTaoUseFirstSkill();

    // What the client remembers for the role

    uint64_t GetCurHeroGUID() const { return m_heroId; }
    void SetCurHeroGUID(uint64_t guid) { m_heroId = guid; }
    /// GBK.
    const std::string& GetKillName() const { return m_killerName; }
    void SetKillName(std::string_view name) { m_killerName = name; }
    const std::string& GetSelfStallName() const { return m_selfStallName; }
    void SetSelfStallName(std::string_view name) { m_selfStallName = name; }
    bool GetReadyToStall() const { return m_readyToStall; }
    void SetReadyToStall(bool ready) { m_readyToStall = ready; }
    /// What the scripts say a tap on a package item does.
    void SetPackageItemOpState(int state) { m_packageItemOpState = state; }
    /// The character that the player talks to; 0 for none.
    uint64_t GetSelctNpc() const { return m_selectedNpc; }
    void ClearSelctNpc() { m_selectedNpc = 0; }
    virtual int GetPakageSiteCount() const;
    PlayerSelfCustomData& GetSelfCustomData() { return m_selfCustomData; }

    enum ItemMoveMode : int { kMoveNothing = 0, kMoveToHero = 1, kMoveToPlayer = 2 };
    /// Where a tap on a package cell moves its item.
    int itemMoveMode = kMoveNothing;

protected:
    /// For when the map or the connection that it measured is gone.
    void ForgetMoveNetDelay() { m_moveDelay.reset(); }

    enum class Progress { Arrived, Stepped, Blocked };

    void OnUpdate() override;
    /// Begins the next step, blow or cast, if there is an order for one. Called only while the role is free.
    virtual bool Act();
    /// A walk has reached its goal, or come as near as it can.
    virtual void DOEndMove() {}
    /// The server has refused the steps too often in a row: whatever the player was doing ends.
    virtual void GiveUpRefusedWalk() { StopActing(); }

    bool IsInWorld() const { return m_inWorld; }
    bool HasCastOrder() const { return m_cast.has_value(); }
    /// For when no answer will come to what was asked.
    void DropRequests();
    /// The cell that the role stands on or steps to, whether the server has confirmed it or not.
    TerrainPoint GetOwnCell() const { return GetTrack()->GetDestGridPos(); }
    int GetDistanceTo(TerrainPoint cell) const;
    void StopWalking();
    Progress StepTowards(TerrainPoint goal, int reach, bool run);
    /// Slides along an obstacle where it can.
    void StepInDirection(int direction, bool run);
    /// A living role other than this one that is no character.
    bool CanAttack(const RoleCL* role) const;
    /// A line of the system chat, by its text number.
    static void Tell(int textNumber);

    SkillCooldowns m_cooldowns;
    uint64_t m_selectedNpc = 0;
    bool m_walkOnly = false;

private:
    struct Walk {
        TerrainPoint goal;
        int reach;
        bool run;
    };
    struct Cast {
        int skillId;
        uint64_t targetId;  ///< 0: the cell is meant
        TerrainPoint cell;
    };

    bool IsFree() const;
    /// A cast carries the ticket of the magic that waits for its answer.
    void Request(const RequestQueue::Request& request, int delay, uint32_t ticket = 0);
    void SendDueRequest();
    /// Drops what waits to be sent; the magic of a cast that never went is never shown.
    void DropPendingRequests();

    bool ContinueWalk();
    bool Follow();
    /// Ends the follow of a role that is lost, and says so.
    void EndFollow();
    bool PlanTrack(TerrainPoint goal, int reach);
    void TakeStep(TerrainPoint cell, bool run);
    void PutBack(TerrainPoint cell);
    void ForgetTrack();

    const PlayerSkillInfo* FindSkill(int skillId) const;
    const DATA::Skill* FindLinkedSkill(int linkage) const;
    void ToggleSkill(int skillId);
    bool CanAfford(const DATA::Skill& skill) const;
    bool IsAllowed(const DATA::Skill& skill) const;
    bool CanCastNow(const DATA::Skill& skill) const;

    std::optional<Cast> Aim(const DATA::Skill& skill, const AttacAbleObject* target) const;
    bool ContinueCast();
    void PerformCast(const DATA::Skill& skill, const Cast& cast);
    bool ContinueAttack();
    void Strike(TerrainPoint cell, const RDSmartPtr<RoleCL>& target);
    const DATA::Skill* ChooseBlowSkill() const;
    TerrainPoint GetCellAhead() const;

    const DATA::Skill* GetFirstSkill() const;
    const DATA::Skill* ChooseAutoSkill(const RoleCL& target) const;
    bool IsWantedAutomatically(const DATA::Skill& skill, const RoleCL& target) const;
    bool IsWantedByBattleSetting(const DATA::Skill& skill, const RoleCL& target) const;

    bool m_inWorld = false;
    RequestQueue m_requests;
    Countdown m_rest;
    int m_refusals = 0;  ///< of steps and casts, in a row

    std::optional<Walk> m_walk;
    std::vector<TerrainPoint> m_trackPoints;
    std::optional<TerrainPoint> m_trackGoal;  ///< what m_trackPoints was planned for
    uint64_t m_followedId = 0;
    std::string m_followedName;           ///< GBK
    TerrainPoint m_followedCell;          ///< where the followed role was last seen
    std::optional<uint32_t> m_moveDelay;  ///< measured over the present map and connection

    std::vector<PlayerSkillInfo> m_skills;
    std::set<int> m_switchedOnBlows;
    std::set<int> m_forbiddenSkills;
    std::set<int> m_autoLinkages;
    std::map<int, int> m_firstSkills;  ///< by job
    bool m_warriorAutoSkill = false;

    std::optional<Cast> m_cast;
    bool m_strikesAir = false;
    Countdown m_skillInUse;
    int m_preparedSkill = kNoSkill;
    int m_lastLinkage = 0;
    bool m_awaitsRush = false;
    int m_fireCount = 0;
    Countdown m_fireSwordRest;
    bool m_gongShaCharged = false;

    uint64_t m_heroId = 0;
    std::string m_killerName;
    std::string m_selfStallName;
    bool m_readyToStall = false;
    int m_packageItemOpState = 0;
    PlayerSelfCustomData m_selfCustomData;
};
