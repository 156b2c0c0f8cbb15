// The fighting numbers that the character's and the hero's number pages both show: health, mana, loads, hand power,
// the attack and defence ranges, hit, dodge, critical and luck.
#pragma once

#include <string_view>
#include <vector>

class RDWndBaseCL;
struct SRoleProp;

/// How a page writes a value beside its maximum, and a range: "%d / %d" and "%d - %d" on the character's page,
/// "%d/%d" and "%d-%d" on the hero's.
enum class NumberSpacing { Spaced, Tight };

/// The value fields, by name; the character's page also shows the equipment load.
std::vector<std::string_view> FightingNumberFields(bool withEquipmentLoad);

void ShowFightingNumbers(const RDWndBaseCL& page, const SRoleProp& role, NumberSpacing spacing, bool withEquipmentLoad);
