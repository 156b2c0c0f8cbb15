/*
 * Lets scripts read item and skill records field by field, by number. A record is first looked up
 * by id or key name and handed out as an integer handle. OfItem and OfSkill turn that handle back
 * into a record pointer and pass it, with the table of getters for its type, to Read, which picks
 * the getter by index. The tables are fixed at compile time, and their order is the agreement with
 * the scripts. For mall records just the lookup is here, with no table of fields.
 */
#include "Classes/LuaCom/TemplateProps.h"

#include "Classes/LuaCom/FieldGetters.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MallConfig.h"
#include "GameData/Tables/SkillConfig.h"

namespace TemplateProps {
namespace {

using namespace FieldGetters;
using DATA::Item;
using DATA::Skill;

// The position of an entry is the index that scripts pass, so 3 reads `type` and 44 reads `level`.
// Inserting, removing or swapping an entry shifts what scripts get without any error on their
// side: one more line before `type` would make 3 read the new field. New fields therefore belong
// at the end, with the next number in the trailing comment. Indices 76 to 83 reach into the nested
// `combat` and 86 to 95 into `element`, but 84 and 85 between them are members of Item itself. In
// the combat pairs the maximum comes before the minimum.
constexpr Getter<Item> kItemFields[] = {
    Stored<&Item::id>,                                       // 0
    Utf8<&Item::name>,                                       // 1
    Utf8<&Item::keyName>,                                    // 2
    Stored<&Item::type>,                                     // 3
    Stored<&Item::subType>,                                  // 4
    Stored<&Item::weaponType>,                               // 5
    Stored<&Item::juJuType>,                                 // 6
    Stored<&Item::logicType>,                                // 7
    Stored<&Item::logicSubType>,                             // 8
    Stored<&Item::ls2>,                                      // 9
    Stored<&Item::shopType>,                                 // 10
    Flag<&Item::saveLog>,                                    // 11
    Stored<&Item::color>,                                    // 12
    Stored<&Item::quality>,                                  // 13
    Stored<&Item::bigIcon>,                                  // 14
    Stored<&Item::tipsIcon>,                                 // 15
    Stored<&Item::icon>,                                     // 16
    Stored<&Item::dropIcon>,                                 // 17
    Stored<&Item::avatarMan>,                                // 18
    Stored<&Item::avatarWomen>,                              // 19
    Stored<&Item::wingAvatarMan>,                            // 20
    Stored<&Item::wingAvatarWomen>,                          // 21
    Stored<&Item::shadowAvatarMan>,                          // 22
    Stored<&Item::shadowAvatarWomen>,                        // 23
    Stored<&Item::brief>,                                    // 24
    Stored<&Item::desc>,                                     // 25
    Stored<&Item::naQiSound>,                                // 26
    Stored<&Item::fangXiaSound>,                             // 27
    Stored<&Item::shiYongSound>,                             // 28
    Stored<&Item::diaoLuoSound>,                             // 29
    Stored<&Item::cutSound>,                                 // 30
    Stored<&Item::hitSound>,                                 // 31
    As<uint32_t, &Item::selfWeight>,                         // 32
    Stored<&Item::durability>,                               // 33
    Flag<&Item::durZeroAutoDel>,                             // 34
    Stored<&Item::stack>,                                    // 35
    Stored<&Item::bindType>,                                 // 36
    Flag<&Item::tradable>,                                   // 37
    As<uint32_t, &Item::speDrop>,                            // 38
    Stored<&Item::tipDrop>,                                  // 39
    Stored<&Item::tipSell>,                                  // 40
    Flag<&Item::confirmation>,                               // 41
    Stored<&Item::useCount>,                                 // 42
    Flag<&Item::useZeroAutoDel>,                             // 43
    Stored<&Item::level>,                                    // 44
    Stored<&Item::job>,                                      // 45
    Stored<&Item::gender>,                                   // 46
    Stored<&Item::phyLimit>,                                 // 47
    Stored<&Item::magLimit>,                                 // 48
    Stored<&Item::taoLimit>,                                 // 49
    Stored<&Item::effect>,                                   // 50
    Flag<&Item::dropable>,                                   // 51
    Flag<&Item::storable>,                                   // 52
    Flag<&Item::repairable>,                                 // 53
    Flag<&Item::sellable>,                                   // 54
    Flag<&Item::canAuction>,                                 // 55
    Flag<&Item::canPurchase>,                                // 56
    Flag<&Item::canShortcut>,                                // 57
    As<uint32_t, &Item::timeLimit>,                          // 58
    Stored<&Item::useAbsTime>,                               // 59
    Flag<&Item::timeUpAutoDel>,                              // 60
    Stored<&Item::track>,                                    // 61
    Utf8<&Item::script>,                                     // 62
    Stored<&Item::suit>,                                     // 63
    Flag<&Item::identify>,                                   // 64
    Flag<&Item::canUnEquip>,                                 // 65
    Flag<&Item::drillable>,                                  // 66
    Stored<&Item::maxDrill>,                                 // 67
    Flag<&Item::canEnhance>,                                 // 68
    Flag<&Item::canRefine>,                                  // 69
    As<uint32_t, &Item::refineCostDur>,                      // 70
    Stored<&Item::bagSize>,                                  // 71
    Stored<&Item::warehouseSize>,                            // 72
    Stored<&Item::skillId>,                                  // 73
    Stored<&Item::hp>,                                       // 74
    Stored<&Item::mp>,                                       // 75
    StoredIn<&Item::combat, &DATA::CombatStats::maxPhyDef>,  // 76
    StoredIn<&Item::combat, &DATA::CombatStats::minPhyDef>,  // 77
    StoredIn<&Item::combat, &DATA::CombatStats::maxMagDef>,  // 78
    StoredIn<&Item::combat, &DATA::CombatStats::minMagDef>,  // 79
    StoredIn<&Item::combat, &DATA::CombatStats::maxPhyAtk>,  // 80
    StoredIn<&Item::combat, &DATA::CombatStats::minPhyAtk>,  // 81
    StoredIn<&Item::combat, &DATA::CombatStats::maxMagAtk>,  // 82
    StoredIn<&Item::combat, &DATA::CombatStats::minMagAtk>,  // 83
    Stored<&Item::maxTaoAtk>,                                // 84
    Stored<&Item::minTaoAtk>,                                // 85
    StoredIn<&Item::element, &DATA::ElementStats::ea1>,      // 86
    StoredIn<&Item::element, &DATA::ElementStats::ea2>,      // 87
    StoredIn<&Item::element, &DATA::ElementStats::ea3>,      // 88
    StoredIn<&Item::element, &DATA::ElementStats::ea4>,      // 89
    StoredIn<&Item::element, &DATA::ElementStats::ea5>,      // 90
    StoredIn<&Item::element, &DATA::ElementStats::ed1>,      // 91
    StoredIn<&Item::element, &DATA::ElementStats::ed2>,      // 92
    StoredIn<&Item::element, &DATA::ElementStats::ed3>,      // 93
    StoredIn<&Item::element, &DATA::ElementStats::ed4>,      // 94
    StoredIn<&Item::element, &DATA::ElementStats::ed5>,      // 95
    Stored<&Item::weight>,                                   // 96
    Stored<&Item::equipWeight>,                              // 97
    Stored<&Item::brawn>,                                    // 98
    As<int8_t, &Item::hit>,                                  // 99
    As<int8_t, &Item::miss>,                                 // 100
    As<int8_t, &Item::magMiss>,                              // 101
    As<int16_t, &Item::burst>,                               // 102
    As<int8_t, &Item::lc>,                                   // 103
    As<int8_t, &Item::moveSpeed>,                            // 104
    As<int8_t, &Item::attackSpeed>,                          // 105
    As<int8_t, &Item::poison>,                               // 106
    As<int8_t, &Item::hpRec>,                                // 107
    As<int8_t, &Item::mpRec>,                                // 108
    As<int8_t, &Item::intensity>,                            // 109
    Stored<&Item::suckHp>,                                   // 110
    Stored<&Item::suckHpPct>,                                // 111
    Stored<&Item::suckMaxHpPct>,                             // 112
    Stored<&Item::suckMp>,                                   // 113
    Stored<&Item::suckMpPct>,                                // 114
    Stored<&Item::suckMaxMpPct>,                             // 115
    Stored<&Item::refPhy>,                                   // 116
    Stored<&Item::refPhyPct>,                                // 117
    Stored<&Item::refMag>,                                   // 118
    Stored<&Item::refMagPct>,                                // 119
    Stored<&Item::immMag>,                                   // 120
    Stored<&Item::immMagPct>,                                // 121
    Stored<&Item::immPhy>,                                   // 122
    Stored<&Item::immPhyPct>,                                // 123
    Stored<&Item::isPhyImm>,                                 // 124
    Stored<&Item::isMagImm>,                                 // 125
    As<uint32_t, &Item::sellPrice>,                          // 126
    As<uint32_t, &Item::buyPrice>,                           // 127
    Stored<&Item::bundle>,                                   // 128
    Stored<&Item::bundleDstId>,                              // 129
    Stored<&Item::buffId1>,                                  // 130
    Stored<&Item::buffId2>,                                  // 131
    Stored<&Item::buffId3>,                                  // 132
    Stored<&Item::buffId4>,                                  // 133
    Stored<&Item::rate>,                                     // 134
    Stored<&Item::gemType>,                                  // 135
    As<uint32_t, &Item::gemMatch>,                           // 136
    Stored<&Item::gemAtt1>,                                  // 137
    Stored<&Item::gemAttValue1>,                             // 138
    As<uint32_t, &Item::gemWarrior>,                         // 139
    As<uint32_t, &Item::gemMage>,                            // 140
    As<uint32_t, &Item::gemTao>,                             // 141
    Stored<&Item::gemLevel>,                                 // 142
    Stored<&Item::gemSynthesisLevel>,                        // 143
    Stored<&Item::gemDigLevel>,                              // 144
    Stored<&Item::synthesisId>,                              // 145
    Stored<&Item::itemIdentifier>,                           // 146
};
// Stops the build when an entry is added or dropped without changing kItemFieldCount; the last
// index is 146, so the count is 147. Two swapped entries keep the length and pass this check, so
// the order has to be watched by hand.
static_assert(std::size(kItemFields) == kItemFieldCount);

// The same rule holds as for items: the position, 0 to 140, is the script's index, and new fields
// go at the end. `switch_`, `auto_` and `catch_` carry an underscore because the bare words are
// C++ keywords. Index 0 reads the record's `id`, while 80 reads the separate field `skillId`, so
// the two must not be exchanged. `fixedHatred` at 76 is read as int16_t, where the other As
// entries name uint32_t. `useAttackSpeed` at 35 is Stored and not a Flag, unlike neighbours such
// as `needTarget` at 36; switching the getter may change the kind of value that scripts receive.
constexpr Getter<Skill> kSkillFields[] = {
    Stored<&Skill::id>,                    // 0
    Utf8<&Skill::name>,                    // 1
    Utf8<&Skill::keyName>,                 // 2
    Stored<&Skill::type>,                  // 3
    Stored<&Skill::job>,                   // 4
    Flag<&Skill::commonAttack>,            // 5
    Flag<&Skill::needInstance>,            // 6
    Stored<&Skill::damageType>,            // 7
    Flag<&Skill::process>,                 // 8
    Flag<&Skill::fly>,                     // 9
    Stored<&Skill::flyType>,               // 10
    As<uint32_t, &Skill::flySpeed>,        // 11
    As<uint32_t, &Skill::fixedFlyTime>,    // 12
    Stored<&Skill::flyFindTarget>,         // 13
    Flag<&Skill::block>,                   // 14
    Flag<&Skill::switch_>,                 // 15
    Flag<&Skill::normalAttack>,            // 16
    Stored<&Skill::normalAttackType>,      // 17
    As<uint32_t, &Skill::fireTime>,        // 18
    Flag<&Skill::channel>,                 // 19
    Stored<&Skill::channelItem>,           // 20
    Flag<&Skill::channelFire>,             // 21
    As<uint32_t, &Skill::interval>,        // 22
    As<uint32_t, &Skill::timeLimit>,       // 23
    Stored<&Skill::timeCoff>,              // 24
    As<uint32_t, &Skill::maxTime>,         // 25
    Stored<&Skill::proficiency>,           // 26
    Stored<&Skill::linkage>,               // 27
    As<uint32_t, &Skill::level>,           // 28
    Stored<&Skill::nextLevel>,             // 29
    Stored<&Skill::roleLevel>,             // 30
    Stored<&Skill::needWeapon>,            // 31
    Stored<&Skill::cdType>,                // 32
    As<uint32_t, &Skill::cd>,              // 33
    Stored<&Skill::chain>,                 // 34
    Stored<&Skill::useAttackSpeed>,        // 35
    Flag<&Skill::needTarget>,              // 36
    Flag<&Skill::needTargetClient>,        // 37
    Stored<&Skill::shape>,                 // 38
    Stored<&Skill::shapeParam1>,           // 39
    Stored<&Skill::shapeParam2>,           // 40
    Stored<&Skill::extParam1>,             // 41
    Stored<&Skill::maxTarget>,             // 42
    Stored<&Skill::maxCastDistance>,       // 43
    Stored<&Skill::minCastDistance>,       // 44
    As<uint32_t, &Skill::ready>,           // 45
    Stored<&Skill::auto_>,                 // 46
    Stored<&Skill::costAtt1>,              // 47
    Stored<&Skill::costAttValue1>,         // 48
    Stored<&Skill::costAtt2>,              // 49
    Stored<&Skill::costAttValue2>,         // 50
    Stored<&Skill::costAtt3>,              // 51
    Stored<&Skill::costAttValue3>,         // 52
    Stored<&Skill::itemSlot>,              // 53
    Stored<&Skill::juJuType>,              // 54
    Stored<&Skill::itemId>,                // 55
    Stored<&Skill::itemAmount>,            // 56
    Stored<&Skill::itemUseCount>,          // 57
    Flag<&Skill::catch_>,                  // 58
    Stored<&Skill::catchNum>,              // 59
    Flag<&Skill::summonNew>,               // 60
    Stored<&Skill::summonId>,              // 61
    Flag<&Skill::pctKill>,                 // 62
    Stored<&Skill::hpPctKill>,             // 63
    Stored<&Skill::hpPctKillRate>,         // 64
    Stored<&Skill::passiveAtt1>,           // 65
    Stored<&Skill::passiveAttValue1>,      // 66
    Stored<&Skill::passiveAtt2>,           // 67
    Stored<&Skill::passiveAttValue2>,      // 68
    Stored<&Skill::passiveAtt3>,           // 69
    Stored<&Skill::passiveAttValue3>,      // 70
    Stored<&Skill::damagePriority>,        // 71
    Stored<&Skill::restorePriority>,       // 72
    Stored<&Skill::collide>,               // 73
    Stored<&Skill::beatGrid>,              // 74
    Stored<&Skill::hatred>,                // 75
    As<int16_t, &Skill::fixedHatred>,      // 76
    As<uint32_t, &Skill::icon>,            // 77
    Stored<&Skill::site>,                  // 78
    Stored<&Skill::tips>,                  // 79
    As<uint32_t, &Skill::skillId>,         // 80
    As<uint32_t, &Skill::begEffectID>,     // 81
    As<uint32_t, &Skill::proEffectID>,     // 82
    As<uint32_t, &Skill::bruiseEffectID>,  // 83
    As<uint32_t, &Skill::endEffectID>,     // 84
    Stored<&Skill::begSoundID>,            // 85
    Stored<&Skill::proSoundID>,            // 86
    Stored<&Skill::endSoundID>,            // 87
    Stored<&Skill::rate>,                  // 88
    Stored<&Skill::groupRate>,             // 89
    Stored<&Skill::buffRate>,              // 90
    Stored<&Skill::selfBuffRate>,          // 91
    Stored<&Skill::buffId>,                // 92
    Stored<&Skill::selfBuffId>,            // 93
    Stored<&Skill::collideBuffId>,         // 94
    Stored<&Skill::collideTargetBuffId>,   // 95
    Stored<&Skill::restoreType>,           // 96
    Stored<&Skill::hpRestore>,             // 97
    Stored<&Skill::hpRestorePct>,          // 98
    Stored<&Skill::mpRestore>,             // 99
    Stored<&Skill::mpRestorePct>,          // 100
    Stored<&Skill::a>,                     // 101
    Stored<&Skill::b>,                     // 102
    Stored<&Skill::c>,                     // 103
    Stored<&Skill::d>,                     // 104
    Stored<&Skill::e>,                     // 105
    Stored<&Skill::damageCoff>,            // 106
    Stored<&Skill::ignoreDefPct>,          // 107
    As<uint32_t, &Skill::damageValue>,     // 108
    Stored<&Skill::restoreCoff>,           // 109
    As<uint32_t, &Skill::restoreValue>,    // 110
    Flag<&Skill::target_Place>,            // 111
    Flag<&Skill::beforeCaging>,            // 112
    Flag<&Skill::relive>,                  // 113
    Stored<&Skill::teleportType>,          // 114
    Stored<&Skill::teleportRadiusX>,       // 115
    Stored<&Skill::teleportRadiusY>,       // 116
    Flag<&Skill::triggerStealth>,          // 117
    Flag<&Skill::ignorePlayer>,            // 118
    Stored<&Skill::triggerGroup>,          // 119
    Stored<&Skill::group>,                 // 120
    Stored<&Skill::groupPriority>,         // 121
    Flag<&Skill::inner>,                   // 122
    Flag<&Skill::initiative>,              // 123
    Flag<&Skill::digMeat>,                 // 124
    Flag<&Skill::selfRelease>,             // 125
    Flag<&Skill::ignoreHit>,               // 126
    As<uint32_t, &Skill::stiffCD>,         // 127
    As<uint32_t, &Skill::clientStiffCD>,   // 128
    Flag<&Skill::ignoreServant>,           // 129
    Flag<&Skill::mouseTurn>,               // 130
    Flag<&Skill::footPlace>,               // 131
    Flag<&Skill::direction>,               // 132
    Flag<&Skill::severDelay>,              // 133
    Flag<&Skill::clientAction>,            // 134
    Flag<&Skill::skillOnGrid>,             // 135
    Flag<&Skill::playerTarget>,            // 136
    Flag<&Skill::mining>,                  // 137
    Flag<&Skill::flyTrack>,                // 138
    Stored<&Skill::monsterDamageId>,       // 139
    Stored<&Skill::flyErrorRange>,         // 140
};

// Shared by the item and the mall lookup: `const auto*` makes this a template, so it takes a
// pointer to whatever table type has a GetByKeyName that accepts the converted name and returns a
// record pointer. The name comes from a script in UTF-8 and is converted to GBK for the
// comparison, so callers must not convert it beforehand.
int HandleByKeyName(const auto* table, std::string_view utf8Name)
{
    // A missing table gives handle 0 before the name is converted or looked up.
    return table ? LuaHelp::ConverPointerToID(table->GetByKeyName(StringHelper::convertUTF8ToGBK(utf8Name, true))) : 0;
}

}  // namespace

// The parameter has 16 bits, so a wider number from a script has to be checked by the caller:
// 65537 would arrive here as 1 and find another item. The handle that comes back is meant for
// OfItem.
int ItemHandleByID(uint16_t itemId)
{
    // The lookup by id asks DBManager itself for the record, whereas the one by key name asks for
    // the table and then searches it.
    return LuaHelp::ConverPointerToID(DBManager::GetInstance()->GetItemData(itemId));
}

// Gives the same kind of handle as ItemHandleByID, so OfItem reads the record whichever way it was
// found.
int ItemHandleByKeyName(std::string_view utf8Name)
{
    return HandleByKeyName(DBManager::GetInstance()->GetItemConfig(), utf8Name);
}

// As with items, the id is cut to 16 bits on the way in, so its range is the caller's concern. The
// handle belongs to OfSkill: OfItem would take it for an Item and apply the wrong table.
int SkillHandleByID(uint16_t skillId)
{
    return LuaHelp::ConverPointerToID(DBManager::GetInstance()->GetSkillData(skillId));
}

// The handle stands for a mall record, which neither OfItem nor OfSkill can read, since they
// resolve a handle as Item and as Skill; it is for code that knows the mall record's type.
int MallHandleByKeyName(std::string_view utf8Name)
{
    return HandleByKeyName(DBManager::GetInstance()->GetMallConfig(), utf8Name);
}

// Reads one field of the item behind a handle. The optional from Read is passed on as it is, so
// the caller has to deal with an empty one before using the value.
std::optional<CLuaValue> OfItem(int handle, int index)
{
    // The handle is resolved anew for each field, so no record pointer is kept between two calls
    // from a script. Index 1, for example, picks Utf8<&Item::name>, and 76 picks `maxPhyDef` out
    // of the item's `combat`. The type given to ConverIDToPointer must be the one the handle was
    // made from, and it must match the table beside it.
    return Read(kItemFields, LuaHelp::ConverIDToPointer<Item>(handle), index);
}

// The counterpart of OfItem for handles from SkillHandleByID. The same number means another field
// here: 5 is `weaponType` for an item but `commonAttack` for a skill.
std::optional<CLuaValue> OfSkill(int handle, int index)
{
    // Index 33, for example, picks the getter that reads `cd` as uint32_t. To give scripts another
    // skill field, an entry at the end of kSkillFields is enough; this call stays as it is.
    return Read(kSkillFields, LuaHelp::ConverIDToPointer<Skill>(handle), index);
}

}  // namespace TemplateProps
