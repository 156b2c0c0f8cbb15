// The texture of one picture from a pack: it draws one sprite frame.
#pragma once

#include "Foundation/Core/MemoryNewBase.h"
#include "Foundation/Drawing/ITexture.h"
#include "Platform/Engine/SpriteFrame.h"

class ICanvas;

// Binds one sprite frame to one canvas under a fixed id. Id, frame and sizes never change after
// construction; what does change is the use tick and the centre display state, so one texture can
// serve many nodes and tags.
class InfoTexture final : public ITexture, public MemoryNewBase {
public:
    // The one way to make a texture, since the constructor is private; empty when canvas or frame
    // is null.
    static RDSmartPtr<ITexture> Create(ICanvas* canvas, int64_t id, Engine::SpriteFrame* frame);
    // Counts the objects that exist now, raised by the constructor and lowered by the destructor.
    static int GetLiveCount() { return s_liveCount; }
    ~InfoTexture() override;

    int64_t GetID() const override { return m_id; }

    using ITexture::Draw;
    Engine::Node* Draw(int x, int y, RDColor color, int tag, Engine::Node* parent) override;
    Engine::Node* Draw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) override;
    Engine::Node* RectDraw(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) override;
    Engine::Node* Draw9Image(int x, int y, int width, int height, const RDSmartPtr<ITexture>& texture, RDColor color,
                             int format, int tag, Engine::Node* parent) override;
    Engine::Node* DrawRect(int x, int y, const RDRect& rect, RDColor color, int tag, Engine::Node* parent) override;

    int GetWidth() const override { return m_size.width; }
    int GetHeight() const override { return m_size.height; }
    int GetClipWidth() const override { return m_clipSize.width; }
    int GetClipHeight() const override { return m_clipSize.height; }

    void UpdataUseTick() override;
    // Zero until UpdataUseTick is first called, so a texture that was never marked looks very old.
    uint32_t GetLastUseTick() const override { return m_lastUseTick; }

    bool IsPtInRect(int x, int y) const override;
    bool IsPtInTexture(int x, int y, int mode) const override;
    void GetOffset(int& x, int& y) const override;

    // Borrowed: the texture keeps its own reference, so a caller that outlives it needs one too.
    Engine::SpriteFrame* GetSpriteFrame() const override { return m_frame.Get(); }
    /// Reaches the next sprite that is created to draw a part.
    void SetCenterDisplay(bool center) override;

private:
    InfoTexture(ICanvas& canvas, int64_t id, Engine::SpriteFrame& frame);

    Engine::Sprite& FindOrAddSprite(Engine::Node& parent, int tag);
    // Shared by the partial Draw and DrawRect, which differ just in `inwardShare`.
    Engine::Node* DrawPart(RDPoint at, const RDRect& rect, float inwardShare, RDColor color, int tag,
                           Engine::Node* parent);
    // Overwrites scale, rotation, anchor and colour, so nothing of an earlier draw's state remains
    // in these four.
    void ApplyCanvasState(Engine::Sprite& sprite, RDColor color) const;

    static inline int s_liveCount = 0;

    // Ordered to fit a 64-byte slot of the allocator.
    uint32_t m_lastUseTick = 0;
    const int64_t m_id;
    // Held by reference and read at each draw, so the canvas has to outlive its textures.
    ICanvas& m_canvas;
    const Engine::RefPtr<Engine::SpriteFrame> m_frame;
    const RDSize m_size;
    const RDSize m_clipSize;
    // Set by SetCenterDisplay and cleared by the first part sprite created afterwards.
    bool m_centerDisplayPending = false;
    // On from the start, so DrawRect moves inner parts by the full cut unless told otherwise.
    bool m_centerDisplay = true;
};

/// Empty while the picture's frame is missing, whose load has then been started. `flag` is not read.
RDSmartPtr<ITexture> RDCreateTexture(ICanvas* canvas, int64_t id, bool flag = false);
