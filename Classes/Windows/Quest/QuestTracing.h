// Which of the taken quests the player wants in the tracker. The choice is kept in the role's settings.
#pragma once

#include <cstdint>

namespace QuestTracing {

bool IsCancelled(uint32_t questId);
/// Saves a change. The tracker is the caller's to refresh.
void SetCancelled(uint32_t questId, bool cancelled);

}  // namespace QuestTracing
