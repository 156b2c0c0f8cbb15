/*
 * Plays a skeleton's animations and draws the result. Each update advances the tracks, rebuilds
 * the pose from the rest pose, turns it into one transform per bone, and last of all hands the
 * gathered notices to the listeners. Drawing only reads the pose and the transforms, so it shows
 * what the last update left. The constructor computes a first pose, so there is one before the
 * node enters a scene.
 */
#include "Platform/Engine/SkeletonNode.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Scheduler.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kUpdateKey = "skeleton";
constexpr std::string_view kDefaultSkin = "default";
constexpr Color kDebugSlotColor{0, 96, 255, 96};
constexpr Color kDebugBoneColor{255, 0, 0, 255};

uint8_t ToByte(float fraction)
{
    // Clamped first, as converting a float beyond the byte's range is undefined. The fraction is
    // cut, not rounded: 0.5 gives 127.
    return static_cast<uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255);
}

}  // namespace

RefPtr<SkeletonNode> SkeletonNode::FromFiles(const std::string& skeletonFile, SkeletonFormat format,
                                             const std::string& atlasFile, float scale)
{
    auto data = SkeletonData::Load(skeletonFile, format, atlasFile);
    return data ? MakeRef<SkeletonNode>(std::move(*data), scale) : nullptr;
}

SkeletonNode::SkeletonNode(SkeletonData data, float scale) : m_data(std::move(data)), m_sizeScale(scale)
{
    // The skin pointers lead into m_data, which is const, so they stay valid as long as the node.
    // Both are null when there is no skin "default".
    SetSkin(kDefaultSkin);
    m_defaultSkin = m_skin;
    UpdatePose();
}

const SkeletonData::Animation* SkeletonNode::FindAnimation(std::string_view name) const
{
    if (const auto found = m_data.animations.find(name); found != m_data.animations.end())
        return &found->second;
    LogWarning("The skeleton has no animation \"%s\"", std::string(name).c_str());
    return nullptr;
}

bool SkeletonNode::SetAnimation(int track, std::string_view name, bool loop)
{
    const SkeletonData::Animation* animation = FindAnimation(name);
    // Testing first keeps an unknown name from creating an empty track.
    if (animation)
        GetTrack(track).Play(*animation, loop);
    return animation != nullptr;
}

bool SkeletonNode::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    const SkeletonData::Animation* animation = FindAnimation(name);
    if (animation)
        GetTrack(track).Enqueue(*animation, loop, delay);
    return animation != nullptr;
}

bool SkeletonNode::SetSkin(std::string_view name)
{
    const auto found = m_data.skins.find(name);
    if (found == m_data.skins.end())
        return false;
    m_skin = &found->second;
    return true;
}

void SkeletonNode::OnEnter()
{
    Scheduler::Get().Every(static_cast<Node*>(this), kUpdateKey, 0, [this](float seconds) { Update(seconds); });
}

void SkeletonNode::OnExit()
{
    Scheduler::Get().Cancel(static_cast<Node*>(this), kUpdateKey);
}

void SkeletonNode::Update(float seconds)
{
    // A scale of zero or less freezes time but still calls Advance, so a waiting entry that is
    // already due starts.
    for (auto& [number, track] : m_tracks)
        track.Advance(m_timeScale > 0 ? seconds * m_timeScale : 0);
    UpdatePose();

    // A listener may let go of the last other reference to the node; this one keeps it alive to
    // the end of the loop.
    const RefPtr<Node> held = this;
    // Taking the list out first lets a listener start animations: their notices go into the
    // emptied member and wait for the next update.
    for (const SkeletonNotice& notice : std::exchange(m_notices, {})) {
        // Copied, so that a listener can replace or clear itself while it runs.
        if (const Listener listener = m_listeners[notice.kind])
            listener(notice);
    }
}

void SkeletonNode::UpdatePose()
{
    // Without this reset, a value that no timeline sets any more would keep its last animated
    // state.
    m_pose = m_data.restPose;
    for (const auto& [number, track] : m_tracks)
        track.Apply(m_data, m_pose);

    const Transform root{.a = m_sizeScale, .d = m_sizeScale};
    m_boneTransforms.resize(m_data.bones.size());
    // A parent must stand before its children, as its transform is read from this same pass. The
    // size scale enters at the bones without a parent and reaches the others through the product.
    for (size_t i = 0; i < m_data.bones.size(); ++i) {
        const auto parent = m_data.bones[i].parent;
        m_boneTransforms[i] = (parent ? m_boneTransforms[*parent] : root) *
                              SkeletonData::ToTransform(&m_pose[i * SkeletonData::kValuesPerPart]);
    }
}

const SkeletonData::Picture* SkeletonNode::FindPicture(int number) const
{
    for (const SkeletonData::Skin* skin : {m_skin, m_defaultSkin}) {
        if (skin && skin->contains(number))
            return &skin->at(number);
    }
    return nullptr;
}

void SkeletonNode::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    // Later slots cover earlier ones; the debug bones follow, to lie on top of them all.
    for (size_t slot = 0; slot < m_data.slotBones.size(); ++slot)
        DrawSlot(renderer, toScreen, tint, slot);
    for (size_t bone = 0; m_debugBones && bone < m_data.bones.size(); ++bone) {
        const TexturedRect bar{-1, -1, m_data.bones[bone].length + 1, 1, 0, 0, 0, 0};
        renderer.DrawRects({&bar, 1}, toScreen * m_boneTransforms[bone], kDebugBoneColor, {});
    }
}

void SkeletonNode::DrawSlot(Renderer& renderer, const Transform& toScreen, Color tint, size_t slot) const
{
    const float* values = &m_pose[m_data.FirstValueOfSlot(slot)];
    const SkeletonData::Picture* picture = FindPicture(static_cast<int>(values[SkeletonData::kPicture]));
    if (!picture)
        return;
    const Rect& region = picture->region;
    const Size page = m_data.texture->GetSize();
    // Centred on the origin. v counts down from the top of the page: a region at y 32, 64 high, on
    // a page of 256 has vTop 0.125 and vBottom 0.375.
    const TexturedRect rect{.left = -region.width / 2,
                            .bottom = -region.height / 2,
                            .right = region.width / 2,
                            .top = region.height / 2,
                            .uLeft = region.x / page.width,
                            .vBottom = (region.y + region.height) / page.height,
                            .uRight = (region.x + region.width) / page.width,
                            .vTop = region.y / page.height};
    const Color color{ToByte(values[SkeletonData::kRed]), ToByte(values[SkeletonData::kGreen]),
                      ToByte(values[SkeletonData::kBlue]), ToByte(values[SkeletonData::kAlpha])};
    // Read from the right: picture to bone, bone to node, node to screen.
    const Transform placed = toScreen * m_boneTransforms[m_data.slotBones[slot]] * picture->toBone;
    renderer.DrawRects({&rect, 1}, placed, tint * color, {.texture = m_data.texture.Get()});
    if (m_debugSlots)
        renderer.DrawRects({&rect, 1}, placed, kDebugSlotColor, {});
}

}  // namespace Engine
