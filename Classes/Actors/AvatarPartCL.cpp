/*
 * Turns a part's id, action, direction and frame into the image to draw, and its level or dye into
 * a tint. The constructor takes the shared frame counts from AvatarPartCachePool and probes once
 * for a picture facing left; GetPicture relies on both results.
 */
#include "Classes/Actors/AvatarPartCL.h"

#include "Classes/Actors/AvatarPartCachePool.h"
#include "Classes/Actors/ImageSprite.h"

#include <algorithm>

namespace {

constexpr RDColor kHairDyes[] = {0xFFFFFFFF, 0xFFFFD9A8, 0xFFFFA898, 0xFFB8C8FF,
                                 0xFFC0F0B8, 0xFFE8B8FF, 0xFFFFF0A0, 0xFFA8A8A8};

struct Gleam {
    int fromLevel;
    RDColor color;
};
constexpr Gleam kGleams[] = {{11, 0xFFFFD870}, {6, 0xFFE0B0FF}, {1, 0xFFB8E0FF}};

constexpr int kDirectionLeft = 6;

/// The entries of an action's row that only hold its last picture.
int HeldFrames(int action)
{
    return action == kActionCast ? 2 : action == kActionAttack ? 1 : 0;
}

}  // namespace

AvatarPartCL::AvatarPartCL(uint32_t id, int level, int variant) : m_id(id), m_level(level), m_variant(variant)
{
    AvatarPartCachePool* pool = AvatarPartCachePool::GetInstance();
    // Asking for the list fills the counts; the count getter alone would give zeros for a part
    // that nobody has requested yet.
    if (pool->GetAvatarActionList(nullptr, id))
        m_counts = pool->GetAvatarActionListCount(id);
    // A part without standing frames is probed in its riding pose, since a picture it never had
    // would wrongly switch mirroring on.
    const int restAction = GetFrameCount(kActionStand) > 0 ? kActionStand : kActionRideStand;
    m_mirrorsLeft = !ImageSprite::Exists(GetAvatarImageID(id, restAction, kDirectionLeft, 0));
}

RDColor AvatarPartCL::GetTint() const
{
    // The highest threshold comes first, so level 7 passes over 11 and stops at 6.
    for (const Gleam& gleam : kGleams) {
        if (m_level >= gleam.fromLevel)
            return gleam.color;
    }
    // A negative variant becomes a huge index and ends up white.
    const auto dye = static_cast<size_t>(m_variant);
    return dye < std::size(kHairDyes) ? kHairDyes[dye] : kOpaqueWhite;
}

int AvatarPartCL::GetFrameCount(int action) const
{
    return m_counts && action >= 0 && action < kAvatarActionCount ? m_counts->m_counts[action][0] : 0;
}

AvatarPartCL::Picture AvatarPartCL::GetPicture(int action, int direction, int frame) const
{
    if (GetFrameCount(action) == 0) {
        action = kActionStand;
        frame = 0;
    }
    // A cast of 8 pictures lists 10 entries: 10 - 2 = 8, so frames 8 and 9 both show picture 7.
    const int pictures = GetFrameCount(action) - HeldFrames(action);
    if (pictures <= 0)
        return {};
    const bool mirrored = m_mirrorsLeft && direction > kDirectionDown;
    // Direction 6 becomes 8 - 6 = 2, flipped.
    const int drawn = mirrored ? kDirectionCount - direction : direction;
    return {GetAvatarImageID(m_id, action, drawn, std::min(frame, pictures - 1)), mirrored};
}
