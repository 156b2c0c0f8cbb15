/*
 * Wraps a skeleton node as a window and forwards its animation notices to Lua. The constructor
 * loads the node, hangs it under the window's node and registers four listeners; each listener
 * passes the function name stored for its kind of notice to RunCallBack, which builds a Lua call
 * and runs it. If loading fails, m_pSkeAnim stays null, and the methods that use the node test for
 * that first.
 */
#include "QVGUI/Controls/RDWnd2DSkeAnimCL.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/QuoteLua.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SkeletonNode.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

using Engine::SkeletonNode;
using Engine::SkeletonNotice;

namespace {

constexpr float kMsPerSecond = 1000;

std::optional<Engine::SkeletonFormat> FormatOf(const std::string& file)
{
    // Looks for the ending anywhere in the name, in lower case only, and tries ".json" first:
    // "a.json.skel" counts as Json.
    if (file.find(".json") != std::string::npos)
        return Engine::SkeletonFormat::Json;
    if (file.find(".skel") != std::string::npos)
        return Engine::SkeletonFormat::Binary;
    LogError("骨骼动画文件格式不支持：%s", file.c_str());
    return std::nullopt;
}

}  // namespace

RDWnd2DSkeAnimCL::RDWnd2DSkeAnimCL(std::string name, RDWndBaseCL* parent, int x, int y, const std::string& skeletonFile,
                                   const std::string& atlasFile, float scale, uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags)
{
    if (const auto format = FormatOf(skeletonFile))
        m_pSkeAnim = SkeletonNode::FromFiles(skeletonFile, *format, atlasFile, scale);
    // Leaves before the position is set, so a window without a skeleton does not take x and y.
    if (!m_pSkeAnim)
        return;
    m_pNode->AddChild(m_pSkeAnim, 1);
    SetPosM(x, y);
    InitListener();
}

RDWnd2DSkeAnimCL::~RDWnd2DSkeAnimCL()
{
    if (!m_pSkeAnim)
        return;
    // The listeners capture this window, and the node is reference-counted, so it may live on
    // elsewhere. Clearing them first keeps a later notice from reaching a destroyed window.
    m_pSkeAnim->ClearListeners();
    m_pSkeAnim->RemoveFromParent();
}

void RDWnd2DSkeAnimCL::InitListener()
{
    // Each listener holds a bare pointer to this window, which is why the destructor has to clear
    // them.
    m_pSkeAnim->SetListener(SkeletonNotice::kStart, [this](const SkeletonNotice& notice) { OnAnimationStart(notice); });
    m_pSkeAnim->SetListener(SkeletonNotice::kEnd, [this](const SkeletonNotice& notice) { OnAnimationEnd(notice); });
    m_pSkeAnim->SetListener(SkeletonNotice::kComplete,
                            [this](const SkeletonNotice& notice) { OnAnimationComplete(notice); });
    m_pSkeAnim->SetListener(SkeletonNotice::kEvent, [this](const SkeletonNotice& notice) { OnAnimationEvent(notice); });
}

void RDWnd2DSkeAnimCL::OnAnimationStart(const SkeletonNotice& notice)
{
    RunCallBack(m_strStartCall, notice.animation);
}

void RDWnd2DSkeAnimCL::OnAnimationEnd(const SkeletonNotice& notice)
{
    RunCallBack(m_strEndCall, notice.animation);
}

void RDWnd2DSkeAnimCL::OnAnimationComplete(const SkeletonNotice& notice)
{
    RunCallBack(m_strCompleteCall, notice.animation);
}

void RDWnd2DSkeAnimCL::OnAnimationEvent(const SkeletonNotice& notice)
{
    RunCallBack(m_strEventCall, notice.animation, &notice.event);
}

void RDWnd2DSkeAnimCL::RunCallBack(const std::string& function, const std::string& animation, const std::string* event)
{
    // No function is stored until SetEventCallBack is called, and storing an empty name turns that
    // callback off again.
    if (function.empty())
        return;
    // For function ui.onHit, animation attack and event step, the script becomes
    // ui.onHit("attack","step"); without an event it is ui.onHit("attack"). The function name goes
    // in unquoted, so a dotted path works, but it must be valid Lua.
    const std::string eventArgument = event ? ',' + QuoteLua(*event) : std::string();
    GameGUIDataBridge::GetInstance()->RunLuaString(Format("%s(%s%s)", function, QuoteLua(animation), eventArgument));
}

void RDWnd2DSkeAnimCL::SetEventCallBack(int type, std::string function)
{
    // The type values have gaps: 1 and 4, for instance, reach the default case and change nothing.
    switch (type) {
    case kOnStart:
        m_strStartCall = std::move(function);
        break;
    case kOnEnd:
        m_strEndCall = std::move(function);
        break;
    case kOnComplete:
        m_strCompleteCall = std::move(function);
        break;
    case kOnEvent:
        m_strEventCall = std::move(function);
        break;
    default:
        break;
    }
}

void RDWnd2DSkeAnimCL::SetAnimation(int track, const std::string& name, bool loop)
{
    // Without a skeleton the request is dropped, not kept for later.
    if (m_pSkeAnim)
        m_pSkeAnim->SetAnimation(track, name, loop);
}

void RDWnd2DSkeAnimCL::AddAnimation(int track, const std::string& name, bool loop, int delayMs)
{
    // The node takes seconds. The divisor is a float, so a delay of 250 becomes 0.25 and is not
    // cut to 0.
    if (m_pSkeAnim)
        m_pSkeAnim->AddAnimation(track, name, loop, delayMs / kMsPerSecond);
}

void RDWnd2DSkeAnimCL::SetMix(const std::string& from, const std::string& to, int durationMs)
{
    // Converted in the same way: a duration of 200 is passed on as 0.2.
    if (m_pSkeAnim)
        m_pSkeAnim->SetMix(from, to, durationMs / kMsPerSecond);
}

void RDWnd2DSkeAnimCL::SetTimeScale(float scale)
{
    if (m_pSkeAnim)
        m_pSkeAnim->SetTimeScale(scale);
}

void RDWnd2DSkeAnimCL::SetDebugSlotsEnabled(bool enabled)
{
    if (m_pSkeAnim)
        m_pSkeAnim->SetDebugSlotsEnabled(enabled);
}

void RDWnd2DSkeAnimCL::SetDebugBonesEnabled(bool enabled)
{
    if (m_pSkeAnim)
        m_pSkeAnim->SetDebugBonesEnabled(enabled);
}

bool RDWnd2DSkeAnimCL::SetSkin(const std::string& name)
{
    // False also when there is no skeleton, so a failure does not by itself point to the skin's
    // name.
    return m_pSkeAnim && m_pSkeAnim->SetSkin(name);
}

float RDWnd2DSkeAnimCL::GetTimeScale() const
{
    return m_pSkeAnim ? m_pSkeAnim->GetTimeScale() : 0;
}

bool RDWnd2DSkeAnimCL::GetDebugSlotsEnabled() const
{
    return m_pSkeAnim && m_pSkeAnim->GetDebugSlotsEnabled();
}

bool RDWnd2DSkeAnimCL::GetDebugBonesEnabled() const
{
    return m_pSkeAnim && m_pSkeAnim->GetDebugBonesEnabled();
}
