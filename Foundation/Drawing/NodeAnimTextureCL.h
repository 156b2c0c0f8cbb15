// A texture that plays a row of consecutive image ids, at the interval that the canvas has for their pack.
#pragma once

#include "Foundation/Drawing/ITexture.h"

#include <optional>
#include <vector>

class ICanvas;

class NodeAnimTextureCL final : public ITexture, public IAnimTexture {
public:
    /// Keeps those of the `count` pictures from `id` on whose frames are there.
    NodeAnimTextureCL(ICanvas* canvas, int64_t id, int count);

    int64_t GetID() const override { return m_id; }

    using ITexture::Draw;
    Engine::Node* Draw(int x, int y, RDColor color, int tag, Engine::Node* parent) override;
    Engine::Node* Draw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) override;
    /// Draws through the frame's DrawRect, so unlike a still picture's it scales and turns.
    Engine::Node* RectDraw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) override;

    // The first frame's.
    int GetWidth() const override { return m_frames.empty() ? 0 : m_frames.front()->GetWidth(); }
    int GetHeight() const override { return m_frames.empty() ? 0 : m_frames.front()->GetHeight(); }

    void UpdataUseTick() override;
    uint32_t GetLastUseTick() const override { return m_lastUseTick; }
    IAnimTexture* GetAnimPoint() override { return this; }
    void GetOffset(int& x, int& y) const override { x = y = 0; }

    // The current frame's.
    bool IsPtInRect(int x, int y) const override;
    bool IsPtInTexture(int x, int y, int mode) const override;
    Engine::SpriteFrame* GetSpriteFrame() const override;

    IAnimTexture* GetAnimTexturePoint() override { return this; }
    uint32_t GetCurCount() const override { return m_count; }
    void SetCurCount(uint32_t count) override { m_count = count; }
    int GetFrameNum() const override { return static_cast<int>(m_frames.size()); }

private:
    /// Null without frames.
    ITexture* CurrentFrame() const;
    ITexture* Advance();

    const int64_t m_id;
    ICanvas* const m_canvas;
    std::vector<RDSmartPtr<ITexture>> m_frames;
    std::optional<uint32_t> m_interval;  // fetched at the first draw
    uint32_t m_lastChangeTick = 0;
    uint32_t m_count = 0;
    uint32_t m_lastUseTick = 0;
};

/// Empty until every frame of the animation is there; the loads of the missing ones have then been started.
RDSmartPtr<ITexture> RDCreateAnimTexture(ICanvas* canvas, int64_t id);
