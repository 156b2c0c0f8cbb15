/*
 * Plays an animation by choosing one still texture per draw and passing the call on to it.
 * RDCreateAnimTexture counts the frames and builds the object once they are all loaded. Each draw
 * goes through Advance, which moves the shared frame count on by the clock, while hit tests and
 * GetSpriteFrame look at the current frame without moving it. Time therefore passes only for an
 * animation that is being drawn.
 */
#include "Foundation/Drawing/NodeAnimTextureCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/InfoTexture.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/SpriteFrameManager.h"

RDSmartPtr<ITexture> RDCreateAnimTexture(ICanvas* canvas, int64_t id)
{
    const int64_t first = GetFirstFrameID(id);
    const MPackDataServer* server = MPackDataServer::GetInstacne();
    int count = 0;
    bool complete = true;
    // The row ends at the first id without a hash entry, or at kMaxAnimationFrames.
    for (; count < kMaxAnimationFrames && server->GetHashInfo(first + count); ++count) {
        // The loop goes on after a missing frame, so that one call starts the loads of all of
        // them.
        if (!SpriteFrameManager::GetInstance()->getFrameByID(first + count, false))
            complete = false;
    }
    if (count == 0 || !complete)
        return nullptr;
    return MakeSmart<NodeAnimTextureCL>(canvas, id, count);
}

NodeAnimTextureCL::NodeAnimTextureCL(ICanvas* canvas, int64_t id, int count) : m_id(id), m_canvas(canvas)
{
    for (int i = 0; i < count; ++i) {
        if (auto frame = RDCreateTexture(canvas, id + i))
            m_frames.push_back(std::move(frame));
    }
}

ITexture* NodeAnimTextureCL::CurrentFrame() const
{
    // The count is never wrapped: count 7 with 3 frames shows index 1.
    return m_frames.empty() ? nullptr : m_frames[m_count % m_frames.size()].get();
}

ITexture* NodeAnimTextureCL::Advance()
{
    if (m_frames.empty())
        return nullptr;
    const uint32_t now = RDGetTickCount();
    // Fetched once, so a later change of the canvas's table does not reach this object. The
    // optional keeps a fetched 0 apart from "not fetched yet". The first draw just starts the
    // clock.
    if (!m_interval) {
        m_interval = static_cast<uint32_t>(m_canvas->GetElapseTime(m_id));
        m_lastChangeTick = now;
    }
    // With an interval of 100 the frame changes at 101 ticks, not at 100. A late draw moves one
    // frame only, however long the gap. Unsigned subtraction stays right when the tick counter
    // wraps.
    if (now - m_lastChangeTick > *m_interval) {
        m_lastChangeTick = now;
        ++m_count;
    }
    return CurrentFrame();
}

Engine::Node* NodeAnimTextureCL::Draw(int x, int y, RDColor color, int tag, Engine::Node* parent)
{
    ITexture* frame = Advance();
    // The same tag and parent go to every frame, so the frames take turns in one child node.
    return frame ? frame->Draw(x, y, color, tag, parent) : nullptr;
}

Engine::Node* NodeAnimTextureCL::Draw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent)
{
    ITexture* frame = Advance();
    return frame ? frame->Draw(x, y, rect, color, tag, parent) : nullptr;
}

Engine::Node* NodeAnimTextureCL::RectDraw(int x, int y, const RDRect& rect, RDColor color, int tag,
                                          Engine::Node* parent)
{
    ITexture* frame = Advance();
    return frame ? frame->DrawRect(x, y, rect, color, tag, parent) : nullptr;
}

void NodeAnimTextureCL::UpdataUseTick()
{
    m_lastUseTick = RDGetTickCount();
}

bool NodeAnimTextureCL::IsPtInRect(int x, int y) const
{
    const ITexture* frame = CurrentFrame();
    return frame && frame->IsPtInRect(x, y);
}

bool NodeAnimTextureCL::IsPtInTexture(int x, int y, int mode) const
{
    const ITexture* frame = CurrentFrame();
    return frame && frame->IsPtInTexture(x, y, mode);
}

Engine::SpriteFrame* NodeAnimTextureCL::GetSpriteFrame() const
{
    const ITexture* frame = CurrentFrame();
    return frame ? frame->GetSpriteFrame() : nullptr;
}
