/*
 * Moves a sprite round its owner on a flattened circle, one turn every four seconds, and passes it
 * behind the body for the upper half of the turn.
 */
#include "Classes/Actors/MagicWeapon.h"

#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/ImageSprite.h"
#include "Foundation/Core/TickCount.h"

#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t kOrbitTime = 4000;
/// Seen from above at a slant, the circle is this much flatter than wide.
constexpr float kOrbitFlatness = 0.3f;
constexpr float kShoulderHeight = 0.8f;
constexpr float kScale = 0.5f;

}  // namespace

MagicWeapon::MagicWeapon(int64_t imageId) : m_imageId(imageId), m_sprite(Engine::MakeRef<ImageSprite>())
{
    m_sprite->SetScale(kScale);
}

MagicWeapon::~MagicWeapon()
{
    // The body holds the sprite as a child too, so dropping the reference alone would leave it on
    // screen.
    m_sprite->RemoveFromParent();
}

void MagicWeapon::Draw(Engine::Node& body, int bodyHeight)
{
    const float angle = static_cast<float>(RDGetTickCount() % kOrbitTime) / kOrbitTime * 2 * std::numbers::pi_v<float>;
    const auto radius = static_cast<float>(MAGICWEAPON_LENGTH);
    const float behind = std::sin(angle);
    const int z = behind > 0 ? -1 : AvatarCL::kFrontDepth;
    // Attached again just when the body or the side changes, not on every frame.
    if (m_sprite->GetParent() != &body || m_sprite->GetZOrder() != z)
        body.AddChild(m_sprite, z);
    m_sprite->SetAnimation(m_imageId);
    m_sprite->SetPosition(std::cos(angle) * radius,
                          static_cast<float>(bodyHeight) * kShoulderHeight + behind * radius * kOrbitFlatness);
}
