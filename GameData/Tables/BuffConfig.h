#pragma once

#include "GameData/Tables/Table.h"

// The timed states that the server can put on a role, and how each is shown.

namespace DATA {

struct Buff {
    struct Entry {
        uint16_t att;
        int32_t attValue;
    };

    uint16_t id;
    char name[20];
    char keyName[20];
    uint8_t group;
    uint16_t groupPriority;
    uint32_t interval;
    uint32_t timeLimit;  // 0: no limit
    uint8_t useAbsTime;
    int32_t timeCoff;
    uint8_t stack;  // above 1: the icon shows the count
    int32_t att1Coff;
    Entry atts[25];
    uint8_t clientShow;  // non-zero: has an icon in the HUD
    uint32_t icon;
    uint8_t offlineSave;
    uint8_t dieAutoDel;
    uint8_t canCancel;
    char tips[200];
    uint32_t magicEffect;      // attached to the role while the buff lasts
    uint32_t disappearEffect;  // played once when it ends
    uint8_t hasImmShield;
    uint8_t hasManaShield;
    uint16_t immShield;  // non-zero: counts as a magic shield
    uint8_t isStealth;
    uint8_t disappearStealth;
    uint8_t changeColor;  // 1-5 a body tint, 255 a special body state
    uint8_t canLockMonster;
    uint8_t canTimeStack;
    uint8_t canEffectStack;
    uint8_t hpFullAutoCancel;
    uint8_t mpFullAutoCancel;
    uint8_t jumpMapSave;
    uint16_t avatar;  // the avatar that the role takes
    uint32_t prompt;
    int32_t hpPctKill;
    uint8_t hpPctKillRate;
    int32_t mpPctKill;
    uint8_t mpPctKillRate;
    uint8_t saveLog;
    uint8_t onRidingCanUse;
    uint16_t e1;
    uint16_t e2;
    uint16_t e3;
    char script[200];
    int32_t initElapse;
    char unvalidSkills[1024];
    uint16_t autoDelRange;
    char reAddBuff[256];
    uint8_t isLive;
    uint8_t delOnAttack;
    int32_t timeLimitMax;
    char buffAddScript[64];
    char buffDestroyScript[64];
    uint8_t type;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Buff) == 2160);

class BuffConfig : public KeyedTable<BuffConfig, Buff, &Buff::id> {
public:
    static constexpr TableFile kFile{.name = "buff", .faults = kNeedsFileAndRoot};
};

}  // namespace DATA
