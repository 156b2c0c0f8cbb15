// A node that plays a skeleton's animations while it is in the scene. A higher track overrides a lower one.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/SkeletonTrack.h"

#include <array>
#include <functional>

namespace Engine {

class SkeletonNode : public Node {
public:
    using Listener = std::function<void(const SkeletonNotice&)>;

    /// Null, with a logged error that names the file, when one is missing or damaged.
    static RefPtr<SkeletonNode> FromFiles(const std::string& skeletonFile, SkeletonFormat format,
                                          const std::string& atlasFile, float scale);
    SkeletonNode(SkeletonData data, float scale);

    // These three answer false for an unknown name.
    bool SetAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the animation before it has finished its pass.
    bool AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// The pictures that a skin lacks come from the skin "default".
    bool SetSkin(std::string_view name);
    void SetMix(const std::string& from, const std::string& to, float seconds) { m_mixes[{from, to}] = seconds; }
    void SetTimeScale(float scale) { m_timeScale = scale; }
    float GetTimeScale() const { return m_timeScale; }

    void SetDebugSlotsEnabled(bool enabled) { m_debugSlots = enabled; }
    bool GetDebugSlotsEnabled() const { return m_debugSlots; }
    void SetDebugBonesEnabled(bool enabled) { m_debugBones = enabled; }
    bool GetDebugBonesEnabled() const { return m_debugBones; }

    /// Listeners run at the end of an update, never inside another call, and may do anything to the node.
    void SetListener(SkeletonNotice::Kind kind, Listener listener) { m_listeners[kind] = std::move(listener); }
    void ClearListeners() { m_listeners = {}; }

    /// The scheduler calls it in every frame.
    void Update(float seconds);
    /// From the space of a bone, by its place in the file, to the node's.
    const Transform& GetBoneTransform(size_t bone) const { return m_boneTransforms.at(bone); }

protected:
    void OnEnter() override;
    void OnExit() override;
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;

private:
    const SkeletonData::Animation* FindAnimation(std::string_view name) const;
    const SkeletonData::Picture* FindPicture(int number) const;
    SkeletonTrack& GetTrack(int track) { return m_tracks.try_emplace(track, m_mixes, m_notices).first->second; }
    void UpdatePose();
    void DrawSlot(Renderer& renderer, const Transform& toScreen, Color tint, size_t slot) const;

    const SkeletonData m_data;
    float m_sizeScale;
    const SkeletonData::Skin* m_skin = nullptr;
    const SkeletonData::Skin* m_defaultSkin = nullptr;
    SkeletonTrack::Mixes m_mixes;
    std::vector<SkeletonNotice> m_notices;
    std::map<int, SkeletonTrack> m_tracks;
    std::array<Listener, SkeletonNotice::kKindCount> m_listeners;
    float m_timeScale = 1;
    bool m_debugSlots = false;
    bool m_debugBones = false;
    SkeletonData::Pose m_pose;
    std::vector<Transform> m_boneTransforms;
};

}  // namespace Engine
