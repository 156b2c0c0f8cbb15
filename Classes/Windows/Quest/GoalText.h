// The goal texts of quests: plain text with links, line breaks and tokens such as "#MONSTER0#", which stand for the
// count of one goal. Everything here is GBK.
#pragma once

#include "Classes/DataMgr/QuestData.h"

/// Text numbers that the tracker and the log put beside a quest's name.
inline constexpr int kTextQuestOffered = 18;
inline constexpr int kTextQuestReady = 19;

struct GoalPiece {
    enum Kind { kCharacter, kLineBreak, kNpcLink, kMapLink, kCount };

    Kind kind;
    std::string_view text;  ///< as it is written
    // Which goal a count is of.
    quest_track_state state = kTrackNone;
    int index = 0;
};

struct GoalCount {
    int current;
    int total;
};

/// The colours of a goal line, by their names in the markup.
struct GoalStyle {
    std::string_view npcLink;
    std::string_view mapLink;
    std::string_view count;
    std::string_view afterCount;  ///< a text
};

namespace GoalText {

/// The pieces point into the text.
std::vector<GoalPiece> Scan(std::string_view text);

/// Nothing for a goal that the quest does not have. By the template, every goal stands at 0.
std::optional<GoalCount> CountOf(const GoalPiece& token, const QuestTraceData& trace);
std::optional<GoalCount> CountOf(const GoalPiece& token, const QuestHolder& quest);

std::string Colored(std::string_view color, std::string_view markup);
/// "(3/5)" in that colour.
std::string FormatCount(std::string_view color, GoalCount count);
/// The link that teleports to where `link` walks, after a blank; empty unless that one is marked "MOVE".
std::string TransferLink(const GoalPiece& link, std::string_view color, uint32_t questId);

/// The one goal line of a list entry; an NPC link in it serves that quest. The entry of an offer leads to the giver,
/// whatever the text. GBK markup, from the quest file's GBK.
std::string FormatLine(std::string_view text, const QuestTraceData& trace, const GoalStyle& style);

}  // namespace GoalText
