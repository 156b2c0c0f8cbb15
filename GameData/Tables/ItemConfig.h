/*
 * Defines the fixed-size record of an item and the table that finds items by their 16-bit id. Text
 * lies inside the record in char arrays, so a record can be stored as one block of sizeof(Item)
 * bytes, which is how LoadXMLData lays out and walks cache images. ItemConfig adds its own filling
 * step, which depends on the static sm_settingsSet. A registry shared by the whole program hangs
 * on the record type itself.
 */
#pragma once

#include "GameData/Tables/CombatStats.h"
#include "GameData/Tables/ElementStats.h"
#include "GameData/Tables/Table.h"

// The template of every kind of item: names, pictures, limits, bonuses and prices.

namespace DATA {

// Member order and types fix the byte layout. A new member needs a line in Describe too, or no
// attribute is tied to it.
struct Item {
    // Key of the table, so ids range from 0 to 65535.
    uint16_t id;
    char name[32];
    char keyName[32];
    uint8_t type;  // 1 equipment
    uint8_t subType;
    uint8_t weaponType;
    uint8_t juJuType;
    uint16_t logicType;
    uint16_t logicSubType;
    uint16_t ls2;
    uint8_t shopType;
    uint8_t saveLog;
    char color[296];  // a colour name
    uint16_t quality;
    uint32_t bigIcon;
    uint32_t tipsIcon;
    uint32_t icon;
    uint32_t dropIcon;
    uint16_t avatarMan;
    uint16_t avatarWomen;
    uint16_t wingAvatarMan;
    uint16_t wingAvatarWomen;
    uint16_t shadowAvatarMan;
    uint16_t shadowAvatarWomen;
    char brief[256];
    char desc[256];
    char naQiSound[64];
    char fangXiaSound[64];
    char shiYongSound[64];
    char diaoLuoSound[64];
    char cutSound[64];
    char hitSound[64];
    int32_t selfWeight;
    int32_t durability;
    uint8_t durZeroAutoDel;
    // Holds at most 65535.
    uint16_t stack;  // largest count of one stack
    uint8_t bindType;
    uint8_t tradable;
    int32_t speDrop;
    uint8_t tipDrop;
    uint8_t tipSell;
    uint8_t confirmation;
    uint16_t useCount;
    uint8_t useZeroAutoDel;
    uint16_t level;
    uint8_t job;     // 0: any
    uint8_t gender;  // 0: any, 1 male, 2 female
    int32_t phyLimit;
    int32_t magLimit;
    int32_t taoLimit;
    uint16_t effect;
    uint8_t dropable;
    uint8_t storable;
    uint8_t repairable;
    uint8_t sellable;
    uint8_t canAuction;
    uint8_t canPurchase;
    uint8_t canShortcut;
    int32_t timeLimit;  // 0: never expires
    uint8_t useAbsTime;
    uint8_t timeUpAutoDel;
    uint8_t track;
    char script[32];
    uint16_t suit;  // 0: in no suit
    uint8_t identify;
    uint8_t canUnEquip;
    uint8_t drillable;
    uint16_t maxDrill;
    uint8_t canEnhance;
    uint8_t canRefine;
    int32_t refineCostDur;
    uint8_t bagSize;
    uint8_t warehouseSize;
    uint16_t skillId;  // the skill that the item grants or uses
    int32_t hp;
    int32_t mp;
    // Embedded by value, so a change to CombatStats also changes the size of Item and of Monster,
    // and both size checks must then be revisited.
    CombatStats combat;
    int32_t maxTaoAtk;
    int32_t minTaoAtk;
    ElementStats element;
    uint16_t weight;
    uint16_t equipWeight;
    int32_t brawn;
    // Holds 0 to 255, as do miss and magMiss. Monster keeps hit and miss in int32_t, so 300 copied
    // from there would wrap to 44.
    uint8_t hit;
    uint8_t miss;
    uint8_t magMiss;
    uint16_t burst;
    uint8_t lc;
    uint8_t moveSpeed;
    uint8_t attackSpeed;
    uint8_t poison;
    uint8_t hpRec;
    uint8_t mpRec;
    uint8_t intensity;
    uint16_t suckHp;
    uint16_t suckHpPct;
    uint16_t suckMaxHpPct;
    uint16_t suckMp;
    uint16_t suckMpPct;
    uint16_t suckMaxMpPct;
    uint16_t refPhy;
    uint16_t refPhyPct;
    uint16_t refMag;
    uint16_t refMagPct;
    uint16_t immMag;
    uint16_t immMagPct;
    uint16_t immPhy;
    uint16_t immPhyPct;
    uint16_t isPhyImm;
    uint16_t isMagImm;
    int32_t sellPrice;
    int32_t buyPrice;
    uint8_t bundle;  // free package slots needed to open it
    uint16_t bundleDstId;
    uint16_t buffId1;
    uint16_t buffId2;
    uint16_t buffId3;
    uint16_t buffId4;
    uint16_t rate;
    uint8_t gemType;
    int32_t gemMatch;
    uint16_t gemAtt1;
    int32_t gemAttValue1;
    int32_t gemWarrior;
    int32_t gemMage;
    int32_t gemTao;
    uint8_t gemLevel;
    uint8_t gemSynthesisLevel;
    uint8_t gemDigLevel;
    uint16_t synthesisId;
    uint8_t whetherShowinHack;
    uint8_t whetherPick;
    uint8_t whetherShowinEarth;
    uint8_t whetherAcuraTip;
    uint16_t e1;
    uint16_t e2;
    uint16_t e3;
    uint8_t user;
    int32_t xpRec;
    uint8_t turnBorn;
    char itemIdentifier[64];
    uint8_t dragType;
    uint8_t bigIconSize;
    uint8_t avatarSize;
    uint16_t fashionId;
    uint32_t sceneEffectId;
    uint8_t forceShowName;

    // Static, so it adds nothing to sizeof(Item). Item is still incomplete at this point, so
    // RecordRegistry must not need its size in its own class definition.
    static inline RecordRegistry<Item> data_item_map;
    // Returns a reference, so callers work on the one shared registry; storing the result in a
    // plain auto variable would ask for a copy.
    static auto& Registry() { return data_item_map; }

    void Describe(FieldList& field) const;
};
// Stops the build when the record's size changes, as LoadXMLData steps through cached bytes by
// that size. Swapping two members of equal size passes unnoticed, although it changes what the
// bytes mean.
static_assert(sizeof(Item) == 1712);

// The member pointer picks id as the key under which records are found.
class ItemConfig : public KeyedTable<ItemConfig, Item, &Item::id> {
public:
    // With LoadXMLData the name gives both the XML path and the cache, so changing it moves both.
    static constexpr TableFile kFile{.name = "item", .faults = kNeedsRoot};

    /// The game status's settings set. Set 2 has its own item icons, which parsing puts in place of the standard ones.
    static inline int sm_settingsSet = 0;

    // Takes a record to fill and the XML element that describes it; the icon conversion happens
    // here, once the base has filled the members.
    static void FillData(Item& item, const TiXmlElement& element);
};

}  // namespace DATA
