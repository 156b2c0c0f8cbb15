// Where a quest leads: its characters, and the following of the links in its texts.
#pragma once

#include "Classes/Actors/QuestAction.h"

class RDWnd2DBaseCL;
class RDWnd2DRichEditCL;
class RichEditRenderItem;
struct QuestHolder;

namespace QuestLinks {

/// GBK. When the character table lacks the key, the id is 0 and the name empty.
struct Npc {
    std::string keyName;
    uint16_t id = 0;
    std::string name = "";
};

Npc FindNpc(const std::string& keyName);
Npc GetGiver(uint32_t questId);
Npc GetTaker(uint32_t questId);

/// Selects the edit's first link as a tap would; null when it has none.
RichEditRenderItem* SelectFirstLink(RDWnd2DRichEditCL& edit);

void StopAutoAttack();
/// Makes it the quest that automatic questing follows, and answers the purpose of a walk for it.
QuestAction BeginWalkFor(uint32_t questId);

/// Acts on the edit's selected link, and tells the scripts which map or character it names.
void Follow(RDWnd2DRichEditCL& edit, RDWnd2DBaseCL& owner, const QuestAction& action);

}  // namespace QuestLinks
