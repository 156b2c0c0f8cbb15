// The rows below the learned skills on the player's and the hero's skill pages: what the class could still learn.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"

#include <cstdint>
#include <set>
#include <vector>

namespace DATA {
class SkillConfig;
}

/// Which page a skill of the table is offered on.
enum class SkillPanel : uint8_t { Player = 1, Hero = 2 };

/// The first level of each skill of the job that the page offers and whose linkage is not learned, as skill slots, in
/// the order of the table's site.
std::vector<ItemGUIDataCL> UnlearnedSkillSlots(const DATA::SkillConfig& skills, int job, SkillPanel panel,
                                               const std::set<uint16_t>& learnedLinkages);
