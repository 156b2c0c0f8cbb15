// The local player: turns touches into orders, acts by itself when asked to, and reaches the server, the windows and
// the scripts. Screen points are design pixels, y downwards; texts are GBK.
#pragma once

#include "Classes/Actors/CPlayerSelf.h"
#include "Classes/Actors/ProtectData.h"

class SenceItem;

enum HeroState : int { kHeroFollow = 1, kHeroAttack = 2, kHeroRest = 3, kHeroGuard = 4 };

class CPlayerSelfCL : public CPlayerSelf {
public:
    static constexpr int MINPROTECTUPDATATICK = ProtectData::kMinInterval;
    static inline bool FASHIONSHOW = true;
    static inline bool HEROFASHIONSHOW = true;
    /// By the rule of the current map.
    static inline bool ADDKILLERTO_BLACKLIST = false;

    bool IsPlayerSelf() const override { return true; }
    void SendPkg(const Proto::Message& message) override;

    // Coming and going

    void OnPlayerAppear() override;
    /// The role has moved to another game server, where a journey goes on.
    void OnJumpMap();
    void OnReConnect();
    /// Also empties every store that mirrors the server.
    void OnQuiteGame();
    void OnServerPlace(TerrainPoint cell) override;
    void OnRoleDie() override;
    void StopActing() override;

    // Touches and the selection (CPlayerSelfCL_Touch.cpp)

    /// Casts the prepared skill, or deals with the role or item under the point, or else walks there.
    void OnLBtnDown(RDPoint point);
    /// Only walks, whatever lies under the point.
    void OnRBtnDown(RDPoint point);
    void OnMouseMove(RDPoint point);
    /// A walk that was begun by a tap goes on; one under a held finger or a joystick ends.
    void OnBtnUp();
    /// Keeps stepping the way of `offset`: walking for one cell, running for more, standing for none.
    void Steer(TerrainPoint offset);
    /// While set, as by default, tapping a player only selects him.
    void SetUseShiftKey(bool use) { m_useShiftKey = use; }

    /// Acts on the scene's selection as a first tap does, without attacking.
    void DOSelectRole();
    /// Attacks it too.
    void DOSelectAttacRole();
    /// Addresses the character, from wherever the player is.
    void SelectNPC(uint64_t guid);
    void SelectNPCByTemplateID(uint32_t templateId);
    /// At most once a second.
    void OnQueryPlayerStall(uint64_t owner);
    void OnCloseStallNtf(uint64_t owner);

    // Acting by itself (CPlayerSelfCL_Auto.cpp)

    /// Travels to the cell (running for mode 1), and there addresses the character of that template if it is positive.
    /// When the cell is the next jump point of AutoFindPathObject's journey, it goes on beyond. False when refused.
    bool SetAutoMove(int npcId, int x, int y, int mode, const QuestAction& action = {});
    /// Asks the server for a teleport; an empty map is the current one.
    void SetFlyShoePos(int x, int y, const std::string& mapKey);
    void ResetAutoQuestState();
    uint32_t GetAutoTaskID() const { return m_autoTaskId; }
    void SetAutoTaskID(uint32_t questId) { m_autoTaskId = questId; }

    /// Kills the nearest monster, takes its loot, and looks for the next.
    void SetAutoAttac(bool on);
    bool GetAutoAttac() const final { return m_autoAttackTick.has_value(); }
    bool IsAutoAttac() const { return GetAutoAttac(); }
    /// For how many milliseconds it has been on.
    uint32_t GetAutoAttacTime() const;
    /// Fighting or following a quest by itself: what the Auto button shows, and what its tap stops.
    bool IsPlayingByItself() const;
    /// Ends all that, as a touch that moves the player does, and the chain of quests with it.
    void StopPlayingByItself();
    /// A player left idle for the wait takes up its automatic quest again or, without one, fights what is near.
    void SetAutoPlay(bool on) { m_autoPlay = on; }
    void SetAutoPlayWaitInterval(uint32_t seconds) { m_autoPlayWait = seconds; }

    // Items (CPlayerSelfCL_Items.cpp)

    /// An idle player fetches the items near it.
    void SetAutoPickUpItem(bool on);
    bool GetAutoPickUpItem() const { return m_autoPickUp; }
    /// Walks onto the item and picks it up.
    void PickUpItem(uint64_t guid) { m_wantedItem = guid; }
    void OnItemAppear(const RDSmartPtr<SenceItem>& item);
    void OnItemDisAppear(uint64_t guid);
    void OnPackageChange() { m_untilSearch.Stop(); }

    bool UseItem(uint64_t guid);
    /// Whether the next use that the map forbids tells the player so.
    void SetShowForbidItemTip(bool show) { m_showForbidItemTip = show; }
    ProtectDataList& GetProtectData() { return m_protection; }
    virtual void LoadProtectSettingData();

    // Skills, the mount and the hero

    bool UseSkill(int skillId, bool automatic = false, RDSmartPtr<AttacAbleObject> target = nullptr) override;
    /// Both also tell the cells that show the skill.
    void SkillOnCD(int skillId);
    void InitSkillCD(int skillId, int timeLeft);

    void RideHorse();
    void AddBuffState(const RoleBuffState& buff) override;

    void SummonHero();
    /// Asks for the next of following, attacking and resting.
    void ChangeHeroState();
    /// Asks for that HeroState; the hero guards the cell that was last touched.
    void SetCurHeroState(int state);
    int GetCurHeroState() const { return m_heroState; }
    void OnChangeHeroState(int state);
    void SendJoinHitReq(int skillId, uint64_t targetId);
    /// Shows the player's own servants even while servants are hidden.
    void ForceServantShowAvatar(bool show) { m_forceShowServants = show; }
    bool IsServantShowForced() const { return m_forceShowServants; }

    void SetPrestigeData(int prestige) { m_prestige = prestige; }
    int GetPrestigeData() const;

protected:
    void OnUpdate() override;
    bool Act() override;
    void DOEndMove() override;
    void GiveUpRefusedWalk() override;

    void LoadProtection(const GameProtectSettingData* settings);
    void RunProtection();

private:
    struct AutoMove {
        int npcId;
        TerrainPoint goal;
    };

    void ReadOptions();
    /// Tells the player when there is nothing to ride.
    static bool CheckMount();
    void SendRideReq(bool ride);
    void OnAddMessageBuffState(const RoleBuffState& buff);

    void TakeControl();
    void CastPreparedSkill(const RDSmartPtr<RoleCL>& role, TerrainPoint cell);
    void TapRole(const RDSmartPtr<RoleCL>& role);
    void TapGround(RDPoint point);
    bool IsTouchHeld() const;
    bool FollowTouch();

    void ContinueJourney();
    void DropInterruptedJourney();
    void FinishQuestAction();
    void UpdateAutoPathWnd();
    bool FindWork();
    RDSmartPtr<RoleCL> FindPrey(int range) const;
    void RunAutoPlay();

    bool FetchWantedItem();
    void DoPickUpItem(const SenceItem& item);
    bool MayUseItem(const DATA::Item& item);
    /// Opens a bundle of them when the package holds none.
    void UseItemOfTemplate(int itemId);

    std::optional<RDPoint> m_pointer;    ///< where the world was last touched
    std::optional<uint32_t> m_holdTick;  ///< when the finger that is on the ground came down
    std::optional<TerrainPoint> m_steering;
    bool m_useShiftKey = true;
    Countdown m_untilStallQuery;

    std::optional<AutoMove> m_autoMove;
    QuestAction m_questAction;
    uint32_t m_autoTaskId = 0;
    std::optional<uint32_t> m_autoAttackTick;
    Countdown m_untilSearch;
    bool m_autoPlay = false;
    uint32_t m_autoPlayWait = 10;  ///< seconds
    uint32_t m_lastActTick = 0;

    bool m_autoPickUp = false;
    uint64_t m_wantedItem = 0;
    bool m_showForbidItemTip = false;
    ProtectDataList m_protection;

    int m_heroState = kHeroAttack;
    bool m_forceShowServants = false;
    int m_prestige = 0;
    bool m_customDataLoaded = false;
};
