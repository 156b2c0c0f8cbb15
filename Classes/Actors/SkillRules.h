// What the client knows about skills beyond their records.
#pragma once

#include <cstdint>

namespace DATA {
struct Item;
struct Map;
struct Skill;
}  // namespace DATA

inline constexpr int kPlainAttackSkill = 25;

/// Values of a record's `type`.
enum SkillType : int { kSkillTypeAttack = 1, kSkillTypeFriendly = 3, kSkillTypeJointHit = 6 };

/// The `linkage` of the skills that have rules of their own.
enum SkillLinkage : int {
    kLinkageRush = 48,       ///< the server moves the caster
    kLinkageGongSha = 56,    ///< the attack-kill strike
    kLinkageFireSword = 59,  ///< charges the next blow
    kLinkageStiffOnAck = 96,
};

/// An active skill that harms an enemy.
bool IsDamageSkill(const DATA::Skill& skill);
/// From how many cells away the skill reaches a target; at least 1.
int GetSkillReach(const DATA::Skill& skill);

/// Null between maps, and for a map that the table lacks.
const DATA::Map* GetCurrentMapData();
bool MapForbids(const DATA::Map& map, const DATA::Skill& skill);
bool MapForbids(const DATA::Map& map, const DATA::Item& item);
