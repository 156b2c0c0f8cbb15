/*
 * Draws a figure from separate part pictures, one sprite for each occupied slot, and keeps its
 * action, direction and timing. The clothes part leads: its frame counts decide which actions can
 * play and how long they last by default. Draw works out the current frame from the tick count and
 * rebuilds the sprites only when the pose, the parts or the hat setting have changed. The height
 * and body box come from the pictures once these are there, and from defaults until then.
 */
#include "Classes/Actors/AvatarCL.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/SRoleProp.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Settings/GameSettingParse.h"

#include <algorithm>

namespace {

/// Where the feet are in an untrimmed picture, from its bottom left.
constexpr Engine::Vec2 kFootAnchor(0.5f, 0.25f);
/// Until the pictures tell better.
constexpr float kDefaultHeight = 80;
// Centred on the feet, so half of it lies on each side.
constexpr float kDefaultWidth = 48;
// The time of one frame when the settings list none.
constexpr int kDefaultFrameTime = 100;

/// By AvatarSlot.
constexpr int kDepths[kAvatarSlotCount] = {4, 5, 3, 8, 2, 7, 1, 0, 6};
// Above the highest value in kDepths, so the wings cover the other parts.
constexpr int kWingInFrontDepth = 9;

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kAvatarSlotCount;
}

bool IsLooping(int action)
{
    return action == kActionStand || action == kActionWalk || action == kActionRun || action == kActionRideStand ||
           action == kActionRideMove;
}

bool IsStanding(int action)
{
    return action == kActionStand || action == kActionRideStand;
}

// True for direction 0 and its neighbour on either side, the last direction being the neighbour
// before 0.
bool FacesAway(int direction)
{
    return direction == kDirectionCount - 1 || direction <= 1;
}

// Each chain ends at kActionStand, for instance ride move, walk, stand. The loop in SetAction
// relies on this to finish.
int SubstituteFor(int action)
{
    switch (action) {
    case kActionRun:
    case kActionRideMove:
        return kActionWalk;
    case kActionCast:
    case kActionXPAttack:
        return kActionAttack;
    default:
        return kActionStand;
    }
}

/// The visible part of a sprite's picture relative to the feet, y upwards.
Engine::Rect VisibleBox(const ImageSprite& sprite)
{
    // The sprite must already have a frame; callers check this first.
    const Engine::SpriteFrame& frame = *sprite.GetFrame();
    const Engine::Rect& rect = frame.GetRect();
    const float centerX = sprite.IsFlippedX() ? -frame.GetOffset().x : frame.GetOffset().x;
    // The anchor lies a quarter of the way up, so the picture's centre is a quarter of its height
    // above the feet: height 200 and offset 10 give 60.
    const float centerY = frame.GetOffset().y + frame.GetHeight() * (0.5f - kFootAnchor.y);
    return {centerX - rect.width / 2, centerY - rect.height / 2, rect.width, rect.height};
}

}  // namespace

AvatarCL::AvatarCL() : m_startTick(RDGetTickCount()), m_height(kDefaultHeight) {}

AvatarCL::~AvatarCL() = default;

void AvatarCL::SetAvatarPart(int slot, uint32_t id, int level, int variant)
{
    if (!IsSlot(slot))
        return;
    // Only a new id counts as a change. A new level or variant under the same id replaces the part
    // but keeps the measured height and the timing.
    const bool changed = GetPartID(slot) != id;
    auto& part = m_parts[static_cast<size_t>(slot)];
    if (id == 0)
        part.reset();
    else
        part.emplace(id, level, variant);
    // Forgetting the shown pose makes the next Draw rebuild the sprites, even if action and frame
    // are the same.
    m_shownPose = {};
    if (!changed)
        return;
    m_heightMeasured = false;
    if (slot == kSlotClothes) {
        // The frame count must be set before the duration, which is multiplied by it. It stays at
        // least 1 because GetCurFrame divides by it.
        m_frameCount = part ? std::max(1, part->GetFrameCount(m_action)) : 1;
        m_duration = GetTableDuration(m_action);
    }
}

AvatarPartCL* AvatarCL::GetAvatarPartPtr(int slot)
{
    // GetPartID gives 0 for a bad slot as well as for an empty one, so both return null.
    if (GetPartID(slot) == 0)
        return nullptr;
    m_shownPose = {};  // the caller may change the part's tint
    return &*m_parts[static_cast<size_t>(slot)];
}

uint32_t AvatarCL::GetPartID(int slot) const
{
    return IsSlot(slot) && m_parts[static_cast<size_t>(slot)] ? m_parts[static_cast<size_t>(slot)]->GetID() : 0;
}

void AvatarCL::UpdataByProperty(const SRoleProp& prop)
{
    const auto dye = static_cast<uint8_t>(prop.hairColor);
    // With this special colour, hairId names a hat: it goes to the hat slot and bareHairId to the
    // hair slot. Otherwise the hat slot is cleared.
    const bool wearsHat = dye == kHatHairColor;

    SetAvatarPart(kSlotClothes, prop.clothesId);
    SetAvatarPart(kSlotHair, wearsHat ? prop.bareHairId : prop.hairId, 0, wearsHat ? 0 : dye);
    SetAvatarPart(kSlotHat, wearsHat ? prop.hairId : 0);
    SetAvatarPart(kSlotWing, prop.wingId);
    SetAvatarPart(kSlotWeapon, prop.weaponId, prop.weaponLevel);
    SetAvatarPart(kSlotShield, prop.shieldId);
    SetAvatarPart(kSlotShadow, prop.shadowId);
}

bool AvatarCL::HasAction(int action) const
{
    return m_parts[kSlotClothes] && m_parts[kSlotClothes]->GetFrameCount(action) > 0;
}

void AvatarCL::SetAction(int action, uint32_t duration)
{
    // Without a body there are no frames to go by, but the action still takes its time.
    while (m_parts[kSlotClothes] && action != kActionStand && !HasAction(action))
        action = SubstituteFor(action);
    // Repeating a looping action lets it run on from its current frame. Repeating an action that
    // plays once, such as an attack, starts it again.
    if (action == m_action && IsLooping(action))
        return;
    m_action = action;
    m_frameCount = HasAction(action) ? m_parts[kSlotClothes]->GetFrameCount(action) : 1;
    m_duration = duration != 0 ? duration : GetTableDuration(action);
    m_startTick = RDGetTickCount();
}

uint32_t AvatarCL::GetTableDuration(int action) const
{
    const AvatarSetting* table = GameSettingParse::GetInstance()->GetAvatarSetting();
    const std::vector<int32_t>* speeds = table->GetSpeedList(static_cast<int32_t>(GetPartID(kSlotClothes)));
    if (!speeds || speeds->empty())
        speeds = table->GetSpeedList(0);
    // A negative action turns into a very large index and fails the size check, so it gets the
    // default time.
    const auto index = static_cast<size_t>(action);
    const int listed = speeds && index < speeds->size() ? (*speeds)[index] : 0;
    // Listed times are per frame: 6 frames at the default 100 give 600. Entries of zero or less
    // count as not listed.
    return static_cast<uint32_t>(listed > 0 ? listed : kDefaultFrameTime) * static_cast<uint32_t>(m_frameCount);
}

void AvatarCL::SkipToLastFrame()
{
    // The elapsed time then equals the whole duration, which GetCurFrame limits to the last frame
    // for an action that plays once.
    m_startTick = RDGetTickCount() - m_duration;
}

int AvatarCL::GetCurFrame() const
{
    const uint32_t now = RDGetTickCount();
    if (IsStanding(m_action)) {
        // Every standing figure turns its frames on the same ticks, each from the frame it stood on: a square full of
        // them changes the picture a few times a second, rather than at every step of each of them.
        const uint32_t frameTime = std::max(m_duration / static_cast<uint32_t>(m_frameCount), 1u);
        // With a frame time of 100, a start at 250 and now at 470, this gives 4 - 2 = frame 2.
        return static_cast<int>((now / frameTime - m_startTick / frameTime) % static_cast<uint32_t>(m_frameCount));
    }
    // The signed difference stays right when the tick counter wraps round, and a start slightly in
    // the future counts as 0.
    const int32_t elapsed = std::max(0, static_cast<int32_t>(now - m_startTick));
    // Multiplied in 64 bits so that a long elapsed time cannot overflow. 250 of 600 ticks over 6
    // frames gives frame 2.
    const int64_t frames = int64_t{elapsed} * m_frameCount / std::max(m_duration, 1u);
    return static_cast<int>(IsLooping(m_action) ? frames % m_frameCount : std::min<int64_t>(frames, m_frameCount - 1));
}

void AvatarCL::SetCurDir(int direction)
{
    if (direction >= 0 && direction < kDirectionCount)
        m_direction = direction;
}

void AvatarCL::SetScale(float scale)
{
    m_scale = scale;
}

int AvatarCL::GetBodyHeight() const
{
    return static_cast<int>(m_height * m_scale);
}

RDRect AvatarCL::GetBodyRect() const
{
    const ImageSprite* body = m_sprites[kSlotClothes].Get();
    Engine::Rect box(-kDefaultWidth / 2, 0, kDefaultWidth, m_height);
    if (body && body->GetFrame())
        box = VisibleBox(*body);
    const auto scaled = [this](float value) { return static_cast<int>(value * m_scale); };
    // The box measures upwards and the result downwards, so top and bottom change sign: a box from
    // -10 to 80 at scale 1 gives top -80 and bottom 10.
    return RDRect::FromEdges(scaled(box.x), -scaled(box.y + box.height), scaled(box.x + box.width), -scaled(box.y));
}

// Position, scale and visibility are handled apart from the pose, so a figure that merely moves
// keeps its pictures.
void AvatarCL::Draw(Engine::Node& parent, int x, int y, RDColor color, int frameSkip)
{
    const Placement placement{x, y, m_scale, m_draw};
    if (std::exchange(m_parent, &parent) != &parent || placement != std::exchange(m_placement, placement))
        Place(parent);
    if (!m_draw)
        return;

    Pose pose{m_action, m_direction, GetCurFrame(), color};
    // Holds looping actions on multiples of the step: with a step of 3, frame 5 shows frame 3.
    // Other actions keep each frame.
    if (frameSkip > 1 && IsLooping(m_action))
        pose.frame -= pose.frame % frameSkip;
    if (pose == m_shownPose && m_hatsHidden == sm_hideHats)
        return;

    m_hatsHidden = sm_hideHats;
    bool complete = true;
    for (int slot = 0; slot < kAvatarSlotCount; ++slot) {
        // Most slots stay empty: those have nothing to draw or take away. The shadow may stand in for its part.
        const auto index = static_cast<size_t>(slot);
        if (m_parts[index] || m_sprites[index] || slot == kSlotShadow)
            complete &= DrawPart(parent, slot, pose);
    }
    // If a picture was not ready, the empty pose makes the next Draw try again.
    m_shownPose = complete ? pose : Pose{};
    // Measured once after a change of parts, and only in a looping action, so that an attack's
    // picture does not set the height.
    if (complete && !m_heightMeasured && IsLooping(m_action))
        MeasureHeight();
}

void AvatarCL::Place(Engine::Node& parent)
{
    for (const auto& sprite : m_sprites) {
        if (!sprite)
            continue;
        if (sprite->GetParent() != &parent)
            parent.AddChild(sprite, sprite->GetZOrder());
        PlaceSprite(*sprite);
    }
}

void AvatarCL::PlaceSprite(ImageSprite& sprite) const
{
    sprite.SetVisible(m_placement.shown);
    // A hidden figure keeps its sprites where they were.
    if (!m_placement.shown)
        return;
    // Map y runs downwards and node y upwards.
    sprite.SetPosition({m_placement.x, -m_placement.y});
    sprite.SetScale(m_placement.scale);
}

// Returns false only when a picture could not be set; a slot with nothing to show counts as
// complete.
bool AvatarCL::DrawPart(Engine::Node& parent, int slot, const Pose& pose)
{
    const auto& part = m_parts[static_cast<size_t>(slot)];
    Engine::RefPtr<ImageSprite>& sprite = m_sprites[static_cast<size_t>(slot)];
    // The plain shadow needs a body, and steps in when the shadow part is missing or has no
    // standing frames.
    const bool plainShadow =
        slot == kSlotShadow && m_parts[kSlotClothes] && (!part || part->GetFrameCount(kActionStand) == 0);
    // A hat carries the hair under its brim: the bare hair shows only where hats are hidden.
    const bool covered = slot == kSlotHair && m_parts[kSlotHat] && !m_hatsHidden;
    if (!plainShadow && (!part || covered || (slot == kSlotHat && m_hatsHidden))) {
        if (sprite)
            std::exchange(sprite, {})->RemoveFromParent();
        return true;
    }
    if (!sprite) {
        sprite = ImageSprite::AddTo(parent, kDepths[slot]);
        // Place runs only when the placement changes, so a new sprite has to be positioned here.
        PlaceSprite(*sprite);
    }
    if (plainShadow)
        return DrawPlainShadow(*sprite, pose.color.Alpha());

    const AvatarPartCL::Picture picture = part->GetPicture(pose.action, pose.direction, pose.frame);
    if (!sprite->SetImage(picture.imageId))
        return false;
    sprite->SetAnchor(kFootAnchor);
    sprite->SetFlip(picture.mirrored, false);
    // The figure's colour and the part's own tint are multiplied, so both take effect.
    sprite->SetColor(Engine::Color::FromArgb(pose.color) * Engine::Color::FromArgb(part->GetTint()));
    const int depth = slot == kSlotWing && FacesAway(pose.direction) ? kWingInFrontDepth : kDepths[slot];
    if (sprite->GetZOrder() != depth)
        sprite->SetZOrder(depth);
    return true;
}

bool AvatarCL::DrawPlainShadow(ImageSprite& sprite, uint8_t opacity)
{
    sprite.SetAnchor({0.5f, 0.5f});
    // Takes over only the opacity, so a tinted figure keeps an untinted shadow.
    sprite.SetColor({255, 255, 255, opacity});
    return sprite.SetImage(ActorImages::kShadow);
}

void AvatarCL::MeasureHeight()
{
    float top = 0;
    // Wings and weapons are left out, so they do not raise the measured height.
    for (const int slot : {kSlotClothes, kSlotHair, kSlotHat}) {
        const ImageSprite* sprite = m_sprites[static_cast<size_t>(slot)].Get();
        if (sprite && sprite->GetFrame()) {
            const Engine::Rect box = VisibleBox(*sprite);
            top = std::max(top, box.y + box.height);
        }
    }
    m_height = top > 0 ? top : kDefaultHeight;
    m_heightMeasured = true;
}
