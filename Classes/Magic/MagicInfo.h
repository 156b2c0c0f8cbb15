// What it takes to make a magic; also the record of one that waits for its delay.
#pragma once

#include "Classes/Actors/RoleCL.h"

/// One of a magic's two ends: a map pixel, or a role together with the pixel where it stood at the start.
struct MagicEnd {
    RDPoint point;
    RDSmartPtr<RoleCL> role{};

    static MagicEnd At(const RDSmartPtr<AttacAbleObject>& object);

    Engine::Vec2 GetCurPos() const;
    /// If this end is that role, it becomes the pixel where the role stands.
    void LetGoOf(const RoleCL& leaver);
};

struct MagicInfo {
    int objectId = 0;
    int templateId = 0;
    int topParentId = -1;  ///< the first magic of its chain, which may be itself
    MagicEnd emitter{};
    MagicEnd target{};
    uint32_t startTick = 0;
    int generation = 0;  ///< how many magics set each other off before this one
};
