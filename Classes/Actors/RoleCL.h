// The base of everybody in the world: a property record, a track, an avatar, buffs, and what is shown overhead.
// A role does one thing at a time (a step, a blow, a cast); what the server reports meanwhile waits in a queue.
#pragma once

#include "Classes/Actors/AttacAbleObject.h"
#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/CRoleProperty.h"
#include "Classes/Actors/RoleTrackCL.h"
#include "Classes/Actors/TerrainRenderItemCL.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace DATA {
struct Avatar;
struct Item;
struct Skill;
}  // namespace DATA
class MagicWeapon;
class RoleOverhead;
struct NamePlate;

enum RoleType : int { kRolePlayer = 0, kRoleNpc = 1, kRoleMonster = 2 };

enum RoleStatus : int {
    kStatusIdle = 0,
    kStatusWalk = 1,
    kStatusRun = 2,
    kStatusBeHit = 3,
    kStatusAttack = 7,
    kStatusSpell = 8,
    kStatusDead = 9,
};

enum ItemSoundKind : int { kItemSoundMoney = 0, kItemSoundUse = 1, kItemSoundPickUp = 2, kItemSoundPutDown = 3 };

struct RoleBuffState {
    uint16_t buffId = 0;
    int stackCount = 0;
    int remainSeconds = 0;  ///< at `startTick`
    uint32_t startTick = 0;
    uint64_t casterId = 0;
};

/// Hit points that take effect `delay` milliseconds after `time` (of SystemUtil::getTime), when the blow lands.
struct HPDelayData {
    int32_t hp = 0;
    uint32_t time = 0;
    uint32_t delay = 0;
};

class RoleCL : public AttacAbleObject, public TerrainRenderItemCL {
public:
    /// The scripts' digit sets by show kind: the image of 0, which the other digits, minus and plus follow.
    static inline std::array<uint32_t, 10> m_OtherAttachHurtImageID{};

    ~RoleCL() override;

    // Identity
    virtual RoleType GetType() const = 0;
    bool IsRole() const final { return true; }
    /// True for the local player alone, not for its hero.
    virtual bool IsPlayerSelf() const { return false; }
    uint64_t GetID() const { return m_id; }
    void SetID(uint64_t id);
    SRoleProp& GetRoleProperty() { return m_property->prop; }
    const SRoleProp& GetRoleProperty() const { return m_property->prop; }
    const RDSmartPtr<AvatarCL>& GetAvatar() const { return m_avatar; }

    // The frame. The scene calls Update for every role, in view or not, and removes those that are IsRemovable.
    void Update();
    void Show(const RenderLayers& layers) override;
    /// After Show: what is over the head, whose boxes are kept clear of other roles'.
    RoleOverhead& GetShownOverhead() { return *m_overhead; }
    /// Null while the role is not shown.
    const Engine::Node* GetHeadNode() const;
    void SetSelected(bool selected) { m_selected = selected; }
    /// Whether a tap on that map pixel picks the role.
    virtual bool IsRectIn(int x, int y) const;
    /// Whether a point of the map lies on what is drawn over the head: bar, names and mark.
    bool IsHeadIn(int x, int y) const;
    int GetBodyHeight() const { return m_avatar->GetBodyHeight(); }

    // Place
    RoleTrackCL* GetTrack() { return &m_track; }
    const RoleTrackCL* GetTrack() const { return &m_track; }
    Engine::Vec2 GetCurPos() const final { return m_track.GetCurPos(); }
    /// The cell under the feet.
    TerrainPoint GetCurPosition() const { return m_track.GetCurGridPos(); }
    TerrainPoint GetServerPos() const { return m_track.GetServerPos(); }
    /// Occupies a cell of the scene's grid, in place of the one held so far.
    void TakeGrid(int x, int y, bool heroView);
    void ClearTakeGrid(bool heroView);
    /// Puts the role on a cell at once, as the server's and its own; a living role occupies it and stands idle.
    void PlaceAt(TerrainPoint cell, bool heroView = false);
    /// Both are milliseconds a step; a value that cannot be one is ignored.
    void SetRunSpeed(int speed);
    void SetServerSpeed(int speed) { SetRunSpeed(speed); }
    /// The time of a step: one cell walking, two running.
    uint32_t GetStepDuration() const { return static_cast<uint32_t>(m_property->moveSpeed); }

    // Doing. The Start operations act at once, whatever the role was doing, and do nothing for the dead.
    RoleStatus GetCurStatus() const { return m_status; }
    /// Takes a RoleStatus, and plays its action.
    virtual void SetCurStatus(int status);
    /// In the middle of a step, a blow or a cast.
    bool IsBusy() const;
    void TurnTo(Engine::Vec2 position);
    /// Only the track moves: the server's cell and the occupied one are the caller's. 0 is the role's own duration.
    void StartStep(TerrainPoint cell, bool run, uint32_t duration = 0);
    /// A plain blow; the target may be null.
    void StartAttack(const RDSmartPtr<AttacAbleObject>& target);
    /// Plays the skill's action and releases it half-way; a skill with a server delay is held for the server's word.
    void StartSpell(const DATA::Skill& skill, TargetList targets);
    /// The magic of the cast just started waits, past its moment if need be, for the server to answer the caster's own
    /// request, so that a refused cast shows none. The ticket, which the request carries, names it to the answer; 0
    /// when the cast has no magic to hold.
    uint32_t HoldReleaseForAnswer();
    /// The answer to the request that carried the ticket. A cast taken is released at once if its moment has passed;
    /// one refused, or whose request was never sent, is forgotten.
    void OnCastAnswered(uint32_t ticket, bool accepted);
    /// Queues a cast, to start no sooner than in `delay` milliseconds.
    void ReadyToSpellSkill(int skillId, const TargetList& targets, uint32_t delay = 0);
    /// Runs a skill template's magic.
    void ReleaseSkill(int skillTemplateId, const TargetList& targets);
    /// Holds the pose of a cast for that many milliseconds more; 0 lets go.
    void SetDelaySkillWaitAction(uint32_t duration);
    virtual void OnServerTurnDir(int direction);
    void ClearActionList();

    // Life
    bool IsAlive() const final { return m_alive; }
    /// Coming to life also clears the corpse flag and the dead status.
    void SetRoleAlive(bool alive);
    /// The fall is over and the role lies on the ground.
    bool IsCorpse() const { return m_corpse; }
    virtual void OnRoleDie();
    /// The server has taken the corpse away: it finishes its fall, fades, and then IsRemovable.
    void OnDeleteRole();
    bool IsRemovable() const;
    /// Shows a blow that has landed. Negative damage heals; the attacker may be null.
    virtual void BeAttack(const RDSmartPtr<RoleCL>& attacker, int damage, int secondDamage, int showKind, int skillId);
    void OnAttacMiss(int missKind);
    void SetHurtNum(int damage, int secondDamage, int showKind);
    void AddHPDelayData(const HPDelayData& change);

    // Buffs and looks
    /// Stamps the buff with the tick. One that the role has already is renewed in its place.
    virtual void AddBuffState(const RoleBuffState& buff);
    virtual void EndBuffState(int buffId);
    void ClearBuff();
    const std::vector<RoleBuffState>& GetBuffList() const { return m_buffs; }
    bool HasBuff(int buffId) const;
    /// Attaches a magic to the role; 0 is none.
    void PlayMagic(int magicId);
    void StopMagic(int magicId);
    /// Ends every magic that rides on the role.
    void ClearRoleMagic();
    bool InAvatarBuffState() const { return m_avatarModuleId != 0; }
    uint32_t GetAvatarModuleID() const { return m_avatarModuleId; }
    /// Null unless the role is transformed.
    const DATA::Avatar* GetTransformation() const;
    virtual void OnRideHorseNtf(bool riding);
    bool IsRiding() const { return m_riding; }
    /// Shows the record's mount, or none.
    void UpdateAvatarHorse();
    /// The item whose look hovers around the role; 0 for none.
    void SetMagicWeaponID(int itemId);

    // Speech and sound
    /// GBK.
    void SetRoleTalkString(std::string_view text);
    static std::string ParseTalkItem(std::string_view text);
    /// `kind` is an ItemSoundKind; the item may be null.
    void PlayItemSound(int kind, const DATA::Item* item, uint64_t guid = 0);

protected:
    struct QueuedAction {
        enum Kind { Walk, Run, Turn, Attack, Spell } kind;
        TerrainPoint cell{};
        int value = 0;  ///< the direction or the skill id
        TargetList targets{};
        uint32_t delay = 0;
        uint32_t queuedTick = 0;
    };

    RoleCL();

    /// The kind's own part of the frame: after the track has advanced, and before a role that has come to rest stands.
    virtual void OnUpdate() {}
    /// Puts on the role's own look.
    virtual void DressAvatar() = 0;
    /// Asked only after InvalidateNamePlate.
    virtual void DescribeNamePlate(NamePlate& plate) const = 0;
    /// What may change from frame to frame: the name's colour, the bar, marks.
    virtual void UpdateOverhead(RoleOverhead& overhead) = 0;
    virtual void OnStatusBegun(RoleStatus /*status*/) {}
    virtual int ChooseAction(RoleStatus status) const;
    virtual int GetTextureSkip() const = 0;

    /// Starts afresh on the record's cell, in its direction, alive or as a corpse.
    void EnterWorld(bool heroView);
    /// A step that the server has reported.
    void QueueMove(TerrainPoint cell, bool run, bool heroView);
    void QueueAction(QueuedAction action);
    /// Quickens the blow or cast that has just begun, or else the next one, to fit into that time; 0 is no limit.
    void LimitBlowDuration(uint32_t duration);
    /// The own look, then the transformation over it, and the mount.
    void RefreshLook();
    void InvalidateNamePlate() { m_namePlateStale = true; }
    bool IsSelected() const { return m_selected; }
    /// Plays `event`, or `fallback` when a table names none; only a role in view is heard.
    void PlaySoundHere(std::string_view event, std::string_view fallback = {}) const;

    RDSmartPtr<CRoleProperty> m_property;
    RDPoint m_drawOffset;           ///< of the avatar, y downwards
    uint8_t m_opacity = 255;        ///< of the avatar
    uint32_t m_attackDuration = 0;  ///< of the next blow or cast; 0 is the table's

private:
    static constexpr int32_t kFadeTime = 600;  ///< of a corpse that is taken away

    void BeginStatus(RoleStatus status) { BeginStatus(status, ChooseAction(status)); }
    void BeginStatus(RoleStatus status, int action);
    uint32_t GetStatusAge() const;
    bool IsActing() const { return m_status == kStatusAttack || m_status == kStatusSpell; }
    void Fall();
    void FinishAction();
    void ReleasePendingSkill();
    void RunQueue();
    void RunAction(QueuedAction& action);
    void ComeToRest();
    void ApplyDueHitPoints();
    void ApplyBuffLooks();
    void ApplyTransformation(const DATA::Avatar& form);
    void DrawSelectionRing();
    RDColor GetBodyColor() const;
    void DrawAvatar(int x, int y, RDColor color);
    RoleOverhead& GetOverhead();

    uint64_t m_id = 0;
    RoleTrackCL m_track;
    RDSmartPtr<AvatarCL> m_avatar;
    std::optional<TerrainPoint> m_takenCell;
    bool m_takenInHeroView = false;

    RoleStatus m_status = kStatusIdle;
    uint32_t m_statusTick = 0;
    uint32_t m_statusDuration = 0;
    std::vector<QueuedAction> m_actions;
    int m_pendingTemplateId = 0;  ///< of the cast under way, until its release
    TargetList m_pendingTargets;
    struct HeldRelease {
        uint32_t ticket;
        int templateId;
        TargetList targets;
        bool due;  ///< its moment has passed
    };
    std::deque<HeldRelease> m_heldReleases;  ///< oldest first
    uint32_t m_lastHoldTicket = 0;

    bool m_awaitsServerHit = false;

    bool m_alive = true;
    bool m_corpse = false;
    std::optional<uint32_t> m_fadeTick;
    std::optional<uint32_t> m_flashTick;
    std::vector<HPDelayData> m_delayedHitPoints;

    std::vector<RoleBuffState> m_buffs;
    RDColor m_buffColor = kOpaqueWhite;
    uint32_t m_avatarModuleId = 0;
    bool m_riding = false;
    bool m_selected = false;
    bool m_namePlateStale = true;
    std::unique_ptr<RoleOverhead> m_overhead;
    std::unique_ptr<MagicWeapon> m_magicWeapon;
    ImageSprite* m_selectionRing = nullptr;  ///< a child of the body node
};
