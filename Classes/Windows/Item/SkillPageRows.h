// The rows of the player's and the hero's skill pages: the learned skills that got an entry of the page's store, then
// what the class could still learn.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"

#include <cstdint>
#include <set>
#include <span>
#include <vector>

struct PlayerSkillInfo;

namespace DATA {
class SkillConfig;
}

/// Which page a skill of the table is offered on.
enum class SkillPanel : uint8_t { Player = 1, Hero = 2 };

/// The first level of each skill of the job that the page offers and whose linkage is not learned, as skill slots, in
/// the order of the table's site.
std::vector<ItemGUIDataCL> UnlearnedSkillSlots(const DATA::SkillConfig& skills, int job, SkillPanel panel,
                                               const std::set<uint16_t>& learnedLinkages);

/// Sorts `list` by site and writes each skill that the table places at a site of 1 to `lastSite` into the next entry
/// of `store`. Gives the number of entries written: skills that the table lacks or places nowhere get none.
int ListLearnedSkills(const DATA::SkillConfig& skills, std::vector<PlayerSkillInfo>& list,
                      std::span<ItemGUIDataCL> store, int lastSite);

/// The linkages of the skills in the first `listed` entries of `store`.
std::set<uint16_t> LearnedLinkages(const DATA::SkillConfig& skills, std::span<const ItemGUIDataCL> store, int listed);

/// The model of entry `index` of a page's list: the `listed` learned skills of `store`, then `unlearned`; after them
/// the empty cell, the store's entry after the learned ones, while fewer than `lastSite` are learned; else null.
ItemGUIData* SkillRowModel(int index, bool& learned, std::span<ItemGUIDataCL> store, int listed,
                           std::vector<ItemGUIDataCL>& unlearned, int lastSite);
