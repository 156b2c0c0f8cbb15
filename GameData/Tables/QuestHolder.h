#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The template of one quest: its texts, requirements, goals and rewards. Texts are the file's own bytes; key names
// have been turned into ids, but for those of NPCs.

/// The bind requirement of an item for which the file gives none.
inline constexpr int32_t kQuestDefaultBindRequire = 2;

struct TimeAreaData {
    static constexpr int32_t kEveryDay = -1;

    int32_t week = 0;
    int32_t start = 0;  // seconds of the day
    int32_t end = 0;
};

struct QuestAttribute {
    int32_t att = 0;
    int32_t value = 0;
    int32_t moreOrLess = 0;
};

struct QuestPrologueGroup {
    std::set<uint16_t> ids;  // of quests
};

struct QuestIdValuePair {
    uint16_t id = 0;  // of an item or a monster
    int32_t count = 0;
    int32_t bindRequire = kQuestDefaultBindRequire;
};

struct QuestProcessTrophy {
    uint16_t monsterId = 0;
    uint16_t itemId = 0;
    int32_t minNum = 0;
    int32_t maxNum = 0;
    int32_t limit = 0;
    int32_t chance = 0;
};

struct QuestGroupData {
    std::set<uint16_t> ids;  // of items or monsters
    int32_t count = 0;
    int32_t bindRequire = 0;
};

struct QuestHuntLevel {
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t count = 0;
};

struct QuestRewardsAttrExt {
    enum Kind : int32_t { kExp, kIngot, kBindIngot, kIntegral, kGold, kBindGold };

    Kind kind = kExp;
    int32_t value = 0;
};

struct QuestRewardsBuff {
    uint16_t buffId = 0;
    int32_t manualTime = 0;
};

struct QuestRequirements {
    bool repeatEnabled = false;
    int32_t repeatTimes = 1;
    bool timeEnabled = false;
    int32_t timeType = 0;
    std::vector<std::string> sectionStarts;  // "h:m:s", as written
    std::vector<std::string> sectionEnds;
    std::vector<TimeAreaData> timeAreas;
    bool levelEnabled = false;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    std::vector<QuestAttribute> attributes;
    std::vector<QuestPrologueGroup> prologues;
    std::vector<QuestIdValuePair> items;
    std::vector<QuestIdValuePair> acquireItems;
    std::vector<int32_t> jobs;
    bool genderEnabled = false;
    uint8_t gender = 0;
};

struct QuestAchievements {
    int32_t duration = 0;
    std::vector<QuestGroupData> groupHuntings;
    std::vector<QuestIdValuePair> huntings;
    std::vector<QuestHuntLevel> huntLevels;
    std::vector<QuestGroupData> groupItems;
    std::vector<QuestIdValuePair> items;
    std::vector<QuestIdValuePair> applyItems;
    std::vector<std::string> npcs;  // key names
};

struct QuestRewards {
    std::vector<QuestRewardsAttrExt> modifiers;
    std::vector<QuestIdValuePair> awards;
    std::vector<QuestIdValuePair> optionals;
    std::vector<QuestRewardsBuff> buffs;
};

struct QuestHolder {
    uint16_t id = 0;
    uint16_t next_id = 0;
    std::string name;
    int32_t type = 0;
    int32_t suggestLevel = 0;
    std::string progressing;  // tracker texts
    std::string accomplishing;
    std::string description;
    std::string brief;  // dialogues
    std::string await;
    std::string finish;
    QuestRequirements requirements;
    std::vector<QuestProcessTrophy> trophies;
    QuestAchievements achievements;
    QuestRewards rewards;
    bool visible = true;
    bool autoAccept = false;
    bool autoSubmit = false;

    QuestRewardsAttrExt& add_rewards_modifier() { return rewards.modifiers.emplace_back(); }
};
