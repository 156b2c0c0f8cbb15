#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

namespace Engine {
class SkeletonNode;
struct SkeletonNotice;
}  // namespace Engine

/// Plays a skeleton's animations at the window's origin, and tells scripts how they go. Without a skeleton it does
/// nothing, and its getters answer 0.
class RDWnd2DSkeAnimCL : public RDWnd2DBaseCL {
public:
    enum CallBackType : int { kOnStart = 0, kOnEnd = 2, kOnComplete = 3, kOnEvent = 5 };

    /// The skeleton file's name must hold ".json" or ".skel".
    RDWnd2DSkeAnimCL(std::string name, RDWndBaseCL* parent, int x, int y, const std::string& skeletonFile,
                     const std::string& atlasFile, float scale, uint32_t flags = 0);
    ~RDWnd2DSkeAnimCL() override;

    void SetAnimation(int track, const std::string& name, bool loop);
    void AddAnimation(int track, const std::string& name, bool loop, int delayMs);
    void SetMix(const std::string& from, const std::string& to, int durationMs);
    bool SetSkin(const std::string& name);
    void SetTimeScale(float scale);
    float GetTimeScale() const;
    void SetDebugSlotsEnabled(bool enabled);
    bool GetDebugSlotsEnabled() const;
    void SetDebugBonesEnabled(bool enabled);
    bool GetDebugBonesEnabled() const;
    /// The script function gets the animation's name and, for kOnEvent, the event's. Other types are ignored.
    void SetEventCallBack(int type, std::string function);

private:
    void InitListener();
    void OnAnimationStart(const Engine::SkeletonNotice& notice);
    void OnAnimationEnd(const Engine::SkeletonNotice& notice);
    void OnAnimationComplete(const Engine::SkeletonNotice& notice);
    void OnAnimationEvent(const Engine::SkeletonNotice& notice);
    /// The names go in as quoted Lua strings.
    static void RunCallBack(const std::string& function, const std::string& animation,
                            const std::string* event = nullptr);

    Engine::RefPtr<Engine::SkeletonNode> m_pSkeAnim;
    std::string m_strStartCall;
    std::string m_strEndCall;
    std::string m_strCompleteCall;
    std::string m_strEventCall;
};
