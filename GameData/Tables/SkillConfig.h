/*
 * Defines the row type of the skill table, the registry that gives live rows their handles, and
 * the table itself. A row is one flat block of numbers and fixed character arrays, so it owns no
 * other memory. Rows are looked up by id, while handles come from a registry shared by the whole
 * program and depend on a row's address, not on its id.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The template of every skill at each of its levels: targeting, ranges, cool-downs, costs and effects.

namespace DATA {

// Each level of a skill is a row of its own with its own id, as the table key does not include
// level. Rows of one skill are tied together by linkage.
struct Skill {
    uint16_t id;
    // Has room for 31 characters and the terminating zero, as does keyName.
    char name[32];
    char keyName[32];
    uint8_t type;
    uint8_t job;
    uint8_t commonAttack;
    uint8_t needInstance;
    uint8_t damageType;
    uint8_t process;
    uint8_t fly;
    uint8_t flyType;
    int32_t flySpeed;
    int32_t fixedFlyTime;
    uint8_t flyFindTarget;
    uint8_t block;
    // The trailing underscore, here and in auto_ and catch_, is needed because the bare word is a
    // C++ keyword.
    uint8_t switch_;
    uint8_t normalAttack;
    uint8_t normalAttackType;
    int32_t fireTime;
    uint8_t channel;
    uint16_t channelItem;
    uint8_t channelFire;
    int32_t interval;
    int32_t timeLimit;
    int32_t timeCoff;
    int32_t maxTime;
    uint16_t proficiency;
    uint16_t linkage;  // shared by all levels of one skill
    int32_t level;
    uint16_t nextLevel;
    uint16_t roleLevel;
    uint8_t needWeapon;
    uint8_t cdType;
    int32_t cd;  // cool-down
    uint16_t chain;
    int32_t chainCD;
    uint8_t useAttackSpeed;
    uint8_t needTarget;
    uint8_t needTargetClient;
    uint8_t shape;
    uint16_t shapeParam1;
    uint16_t shapeParam2;
    char extParam1[100];
    uint16_t maxTarget;
    uint16_t maxCastDistance;
    uint16_t minCastDistance;
    int32_t ready;
    uint8_t auto_;
    // The first of three costs, each a 16-bit attribute with a 32-bit value beside it. The passive
    // attributes further down are laid out in the same way.
    uint16_t costAtt1;
    int32_t costAttValue1;
    uint16_t costAtt2;
    int32_t costAttValue2;
    uint16_t costAtt3;
    int32_t costAttValue3;
    uint16_t itemSlot;
    uint8_t juJuType;
    uint16_t itemId;
    uint16_t itemAmount;
    uint16_t itemUseCount;
    uint8_t catch_;
    uint8_t catchNum;
    uint8_t summonNew;
    uint16_t summonId;
    uint8_t pctKill;
    uint8_t hpPctKill;
    uint8_t hpPctKillRate;
    uint16_t passiveAtt1;
    int32_t passiveAttValue1;
    uint16_t passiveAtt2;
    int32_t passiveAttValue2;
    uint16_t passiveAtt3;
    int32_t passiveAttValue3;
    uint8_t damagePriority;
    uint8_t restorePriority;
    uint8_t collide;
    uint8_t offSwitch;
    int32_t repelProbability;
    uint8_t beatGrid;
    uint8_t repelCmpType;
    uint8_t repelLevel;
    uint8_t hatred;
    uint16_t fixedHatred;
    int32_t icon;
    uint8_t site;
    char tips[256];
    // Not the key of this row, which is id.
    int32_t skillId;  // the skill template run for the cast
    int32_t begEffectID;
    int32_t proEffectID;
    int32_t bruiseEffectID;
    int32_t endEffectID;
    char begSoundID[128];
    char proSoundID[128];
    char endSoundID[128];
    uint8_t rate;
    uint8_t groupRate;
    uint8_t buffRate;
    uint8_t selfBuffRate;
    uint16_t buffId;
    int32_t buffTime;
    int32_t buffValue1;
    uint16_t selfBuffId;
    int32_t selfBuffTime;
    int32_t selfBuffValue1;
    uint16_t collideBuffId;
    uint16_t collideTargetBuffId;
    uint8_t testBuffLevel;
    uint8_t restoreType;
    int32_t hpRestore;
    int32_t hpRestorePct;
    int32_t mpRestore;
    int32_t mpRestorePct;
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    int32_t e;
    int32_t damageCoff;
    int32_t ignoreDefPct;
    int32_t damageValue;
    int32_t restoreCoff;
    int32_t restoreValue;
    uint8_t target_Place;
    uint8_t beforeCaging;
    uint8_t relive;
    uint8_t teleportType;
    uint16_t teleportRadiusX;
    uint16_t teleportRadiusY;
    uint8_t triggerStealth;
    uint8_t ignorePlayer;
    uint8_t triggerGroup;
    uint8_t group;
    uint8_t groupPriority;
    uint8_t inner;
    uint8_t initiative;
    uint8_t digMeat;
    uint8_t selfRelease;
    uint8_t ignoreHit;
    int32_t stiffCD;
    int32_t clientStiffCD;
    uint8_t ignoreServant;
    uint8_t mouseTurn;
    uint8_t footPlace;
    uint8_t direction;
    uint8_t severDelay;
    uint8_t clientAction;
    uint8_t skillOnGrid;
    uint8_t playerTarget;
    uint8_t mining;
    uint8_t flyTrack;
    uint16_t monsterDamageId;
    int32_t flyErrorRange;
    uint8_t onRidingCanUse;
    char script[196];
    int32_t ignoreTargetImmPct;
    int32_t lordDamage;
    int32_t heroXp;
    uint8_t heroTargetDisMax;
    uint8_t heroTargetDisMin;
    uint8_t heroMasterDisMax;
    uint8_t heroMasterDisMin;
    uint8_t masterTargetDisMax;
    uint8_t masterTargetDisMin;
    uint8_t hjDamageType;
    uint8_t hitTrigger;
    int32_t triggerRate;
    int32_t subAttackRate;
    int32_t subTimeCancel;
    int32_t subAttackCancel;
    int32_t nextAddTime;
    uint8_t collideCanUse;
    uint8_t bloodSuckRate;
    uint8_t bloodSuckPercent;
    uint8_t skillPanelShow;
    uint8_t heroOrMasterPanel;
    uint8_t repelledCanUse;
    int32_t lockErrorRange;
    uint8_t magicSuckRate;
    uint8_t magicSuckPercent;
    uint8_t suckType;
    int32_t clientCD;  // cool-down that the client applies itself
    uint8_t useTwoStage;

    // Being static, it adds nothing to the size of a row. The registry goes by address: a copy of
    // an entered row is not itself entered, and HandleOf gives 0 for it. Handles start at 1, which
    // keeps 0 free for that answer.
    static inline RecordRegistry<Skill> data_skill_map;
    // Returns a reference, so callers work on the one shared registry. A copy would count on by
    // itself and could give the same handle to different rows.
    static auto& Registry() { return data_skill_map; }

    void Describe(FieldList& field) const;
};
// The last member is a single byte followed by three bytes of padding. Up to three more uint8_t
// members at the end would leave the size at 1420 and pass this check, while a fourth would break
// it.
static_assert(sizeof(Skill) == 1420);

// Keyed by id alone, unlike the role table, which needs both level and job to find a row.
class SkillConfig : public KeyedTable<SkillConfig, Skill, &Skill::id> {
public:
    static constexpr TableFile kFile{.name = "skill", .faults = kNeedsRoot};
};

}  // namespace DATA
