#pragma once

#include "GameData/Tables/QuestHolder.h"

#include <map>
#include <string_view>

/// The templates of all quests, filled from the quest files during loading and only read afterwards.
class QuestTemplate {
public:
    /// Null until CreateInstance. ResetSingletons destroys it too.
    static inline QuestTemplate* sm_poInstance = nullptr;

    static bool CreateInstance();
    static void DestoryInstance();

    /// Adds the quests of one file; the item, monster, NPC and buff tables must be loaded. At the first quest with an
    /// error it gives false: that quest stays half read, and the rest of the file is skipped.
    bool parse(const std::string& path);
    /// Null when there is no such quest.
    const QuestHolder* Get(uint16_t id) const;

    std::map<uint16_t, QuestHolder> quests;
};

/// Seconds of the day from "hours:minutes:seconds"; -1 for any other number of pieces.
int32_t string_to_time_t(std::string_view text);
/// Appends the pieces between separators, but for the empty ones.
void SplitString(std::string_view text, char separator, std::vector<std::string>& out);
