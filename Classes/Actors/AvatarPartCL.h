// One layer of an avatar: the clothes, the hair, the weapon ...
#pragma once

#include "Classes/Actors/AvatarTypes.h"
#include "Foundation/Drawing/RDTypes.h"

#include <memory>

struct AvatarActionListCount;

class AvatarPartCL {
public:
    AvatarPartCL(uint32_t id, int level, int variant);

    uint32_t GetID() const { return m_id; }
    /// A refined weapon gleams.
    void SetAvatarLevel(int level) { m_level = level; }
    /// The dye of hair; 0 leaves it as painted.
    void SetVariant(int variant) { m_variant = variant; }
    RDColor GetTint() const;

    /// With the beats for which a blow or a cast holds its last picture; 0 when the part lacks the action.
    int GetFrameCount(int action) const;

    struct Picture {
        int64_t imageId = 0;
        bool mirrored = false;
    };
    /// A part that lacks the action stands, and one without pictures that face left mirrors those that face right.
    Picture GetPicture(int action, int direction, int frame) const;

private:
    uint32_t m_id;
    int m_level;
    int m_variant;
    bool m_mirrorsLeft = false;
    std::shared_ptr<AvatarActionListCount> m_counts;
};
