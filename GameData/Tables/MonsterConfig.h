/*
 * Defines the fixed-size record of a monster kind and the table that finds kinds by a 16-bit id.
 * Combat and element values come from the same shared structs that Item embeds, while hit, miss
 * and similar values are members of their own. Damage entries and skills are stored as numbered
 * members instead of arrays, so code that handles them addresses each by name.
 */
#pragma once

#include "GameData/Tables/CombatStats.h"
#include "GameData/Tables/ElementStats.h"
#include "GameData/Tables/Table.h"

// The template of every kind of monster: model, combat values, timings, sounds and drawing offsets.

namespace DATA {

// Alignment leaves gaps: the first three members take 66 bytes, type is byte 66, and model starts
// at 68 with byte 67 unused.
struct Monster {
    uint16_t id;
    char name[32];
    char keyName[32];
    uint8_t type;
    uint16_t model;
    int32_t head;
    uint8_t race;
    int32_t level;
    int32_t hp;
    int32_t mp;
    CombatStats combat;
    int32_t hit;
    int32_t miss;
    uint8_t lc;
    uint8_t burst;
    ElementStats element;
    uint8_t poison;
    int32_t hpRec;
    uint8_t mpRec;
    int32_t interval;
    uint8_t atkType;
    uint8_t figType;
    uint8_t invDetect;
    uint16_t vieRange;
    uint16_t traRange;
    uint16_t movRange;
    int32_t movTime;
    int32_t attackSpeed;
    int32_t attackReady;
    int32_t moveSpeed;
    int32_t moveReady;
    uint8_t step;
    int32_t stepWait;
    uint16_t back;
    uint16_t escapeStep;
    uint16_t escapeRate;
    char script[32];
    // The trailing underscore is needed because catch is a C++ keyword.
    uint8_t catch_;
    int32_t catchLevel;
    uint8_t summon;
    uint8_t canPctKill;
    uint8_t canLockMonster;
    int32_t petTime;
    uint16_t petLife;
    int32_t betTime;
    uint8_t canAtk;
    // Each id is 16 bits and its coefficient 32, so the pairs alternate and leave two bytes of
    // padding after each id.
    uint16_t monsterDamageId1;
    int32_t monsterDamageCoff1;
    uint16_t monsterDamageId2;
    int32_t monsterDamageCoff2;
    uint16_t monsterDamageId3;
    int32_t monsterDamageCoff3;
    uint16_t monsterDamageId4;
    int32_t monsterDamageCoff4;
    uint16_t monsterDamageId5;
    int32_t monsterDamageCoff5;
    uint16_t skill1;
    uint16_t skill2;
    uint16_t skill3;
    uint16_t skill4;
    uint16_t skill5;
    // Rates follow in a block of their own, so the rate of skill1 lies five members after it, not
    // beside it.
    uint16_t skill1Rate;
    uint16_t skill2Rate;
    uint16_t skill3Rate;
    uint16_t skill4Rate;
    uint16_t skill5Rate;
    int32_t exp;
    uint8_t transparency;
    uint8_t bodySize;
    int32_t timeReborn;
    uint8_t rebornRange;
    uint8_t digCount;
    char drop[32];
    char dig[32];
    int32_t digTime;
    uint16_t refreshMagic;
    uint16_t magic;
    uint16_t dieMagic;
    uint16_t existTime;
    uint16_t corpseTime;
    char standSound[128];
    char attackSound[128];
    char damageSound[128];
    char dieSound[128];
    uint8_t saveLog;
    uint8_t extraction;
    uint8_t canTalk;
    uint16_t showIcon;
    uint8_t direction;
    int32_t nameVerticalOffset;
    int32_t hpVerticalOffset;
    uint16_t shadowImage;
    uint16_t weaponImage;
    uint16_t wingImage;
    uint16_t helmetImage;
    uint8_t showBeAttackedAction;
    uint8_t isMirror;
    uint8_t showNameWhenNoFocused;
    uint32_t nameColor;
    uint8_t volume;
    uint8_t announce;
    // Unsigned, as is yDrawOffset: 0 to 255, with no way to hold a shift in the negative
    // direction. The name and HP offsets are signed and can.
    uint8_t xDrawOffset;
    uint8_t yDrawOffset;
    uint8_t typeUsedInMotion;
    uint16_t titleOffset;
    int32_t nameHorizontalOffset;
    int32_t hpHorizontalOffset;

    void Describe(FieldList& field) const;
};
// A changed size means that cached images of the old size no longer line up with the record.
static_assert(sizeof(Monster) == 1008);

// Records are found by id; name and keyName are ordinary members to this table's key.
class MonsterConfig : public KeyedTable<MonsterConfig, Monster, &Monster::id> {
public:
    static constexpr TableFile kFile{.name = "monster"};
};

}  // namespace DATA
