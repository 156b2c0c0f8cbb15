// A player's character or somebody's hero, moved by the server; also the base of the local player. Texts are GBK.
#pragma once

#include "Classes/Actors/RoleCL.h"

class CCustomMap;

class CPlayer : public RoleCL {
public:
    /// The look without clothes; scripts may change it.
    static inline uint32_t MAN_BODYID = 8100;
    static inline uint32_t MAN_SHADOWID = 8000;
    static inline uint32_t WOMEN_BODYID = 8150;
    static inline uint32_t WOMEN_SHADOWID = 8050;
    /// Whether what other players say in the nearby channel shows over their heads.
    static inline bool SHOW_OTHERTLAKSTRING = true;

    enum PlayerType : int { kOrdinaryPlayer = 0, kHeroPlayer = 1 };

    CPlayer();
    ~CPlayer() override;

    RoleType GetType() const final { return kRolePlayer; }
    virtual int GetPlayerType() const;

    /// Takes what an appearance tells (id, names, look, cell, life) from a converted record, and starts afresh there,
    /// without buffs. The local player and its hero keep the numbers that only attribute messages bring.
    void Appear(const SRoleProp& source, bool heroView);

    // Names
    void SetName(std::string_view name);
    const std::string& GetPlayerName() const { return m_name; }
    /// The name as it is shown: the alias when there is one.
    std::string GetFilterName() const;
    void SetFamilyName(std::string_view name);
    std::string GetFamilyName() const { return GetRoleProperty().familyName; }
    void SetFamilyTitle(std::string_view title);
    std::string GetFamilyTitle() const { return GetRoleProperty().familyTitle; }
    void SetCastleName(std::string_view name);
    void SetPlayerMasterName(std::string_view name);
    std::string GetPlayerMasterName() const { return GetRoleProperty().masterName; }
    void SetPlayerLoverName(std::string_view name);
    std::string GetPlayerLoverName() const { return GetRoleProperty().loverName; }
    void SetPlayerLoverRelation(int32_t relation) { GetRoleProperty().loverRelation = relation; }
    int32_t GetPlayerLoverRelation() const { return GetRoleProperty().loverRelation; }
    void SetPlayerGlory(int32_t glory) { GetRoleProperty().glory = glory; }
    int32_t GetPlayerGlory() const { return GetRoleProperty().glory; }
    /// The server's own lines above the name, and their colours.
    void SetCustomNames(std::vector<std::string> names);
    void SetPlayerTitleColor(std::vector<RDColor> colors);

    // What scripts show with the name
    void SetPlayerNameColor(RDColor color);
    /// A forced colour wins over all others, those of a war too.
    void SetForceNameColor(bool force, RDColor color);
    /// The colour before wars and forcing: the one that was set, or that of the PK value.
    RDColor GetSourceNameColor() const;
    RDColor GetNameColor() const;
    void SetTextNearName(std::string_view text);
    void SetTextNearNameColor(RDColor color);
    /// Plays the images from `firstImage` to `lastImage`, `interval` milliseconds each, at (x, y) from the head.
    void SetEventImageParam(int64_t firstImage, int64_t lastImage, uint32_t interval, float x, float y);

    // The server's named values
    void SetPlayerCustomData(const CCustomMap& data);
    void AddPlayerCustomData(const CCustomMap& data);
    int GetIntCustomData(const std::string& key) const;
    std::string GetStringCustomData(const std::string& key) const;

    // The stall
    void SetInStallState(bool inStall);
    bool GetInStallState() const { return m_inStall; }
    /// Stops and faces the customers.
    void StartToStall();
    void SetStallName(std::string_view name);
    const std::string& GetStallName() const { return m_stallName; }

    void SetPlayerHairColorIdx(int index);

    // Moving and fighting
    virtual void OnMoveAckNtf(int x, int y, bool run, bool heroView);
    void SetAttacObj(RDSmartPtr<AttacAbleObject> target) { m_attackTarget = std::move(target); }
    const RDSmartPtr<AttacAbleObject>& GetAttacObj() const { return m_attackTarget; }
    /// Queues a blow at the attack target.
    void OnPhyAttac();
    /// Makes the next blow an XP attack.
    void OnXPAttac() { m_xpAttack = true; }
    /// How long the blow or cast that was just reported may take, in milliseconds.
    void SetUseSkillRestTime(int duration);
    virtual void ReadyToJoinHit(int skillId, const TargetList& targets, int flag, uint32_t delay);
    void OnRoleDie() override;
    /// The sound that goes with a RoleStatus.
    void PlayPlayerSound(int status, int param1 = 0, int param2 = 0);

protected:
    void DressAvatar() override;
    void DescribeNamePlate(NamePlate& plate) const override;
    void UpdateOverhead(RoleOverhead& overhead) override;
    void OnStatusBegun(RoleStatus status) override;
    int ChooseAction(RoleStatus status) const override;
    int GetTextureSkip() const override;

private:
    struct EventImage {
        int64_t first = 0;
        int64_t last = 0;
        uint32_t interval = 0;
        Engine::Vec2 offset;
        uint32_t startTick = 0;
    };

    /// The local player or its hero.
    bool IsOwnRole() const;
    void TakeAppearance(const SRoleProp& source);
    void DescribeRelations(NamePlate& plate) const;
    void DescribeTitles(NamePlate& plate) const;
    int64_t GetEventImageID() const;

    std::string m_name;
    std::vector<std::string> m_customNames;
    std::vector<RDColor> m_titleColors;
    std::optional<RDColor> m_nameColor;
    std::optional<RDColor> m_forcedNameColor;
    std::optional<uint32_t> m_nameColorTick;  ///< when the shown colour was last worked out
    std::string m_textNearName;
    RDColor m_textNearNameColor = kOpaqueWhite;
    EventImage m_eventImage;
    int32_t m_shownTitleId = 0;
    int32_t m_shownVipLevel = 0;
    std::unique_ptr<CCustomMap> m_customData;

    bool m_inStall = false;
    std::string m_stallName;
    RDSmartPtr<AttacAbleObject> m_attackTarget;
    bool m_xpAttack = false;
};
