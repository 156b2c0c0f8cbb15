// A node that shows a part of a texture. Its anchor starts at the centre.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Paint.h"
#include "Platform/Engine/Program.h"
#include "Platform/Engine/SpriteFrame.h"

#include <utility>

namespace Engine {

class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    explicit Sprite(const RefPtr<SpriteFrame>& frame) : Sprite(frame.Get()) {}

    /// Takes the frame's texture, rectangle and offset, and its untrimmed size as the content size. Holds the frame.
    void SetFrame(SpriteFrame* frame);
    void SetFrame(const RefPtr<SpriteFrame>& frame) { SetFrame(frame.Get()); }
    SpriteFrame* GetFrame() const { return m_frame.Get(); }
    /// Leaves the rectangle as it is.
    void SetTexture(Texture* texture);
    Texture* GetTexture() const { return m_texture.Get(); }
    /// Shows that part of the texture, in the middle of a content box of the given size, moved by the frame's offset.
    void SetTextureRect(const Rect& rect, Size untrimmedSize);
    void SetTextureRect(const Rect& rect) { SetTextureRect(rect, rect.GetSize()); }
    const Rect& GetTextureRect() const { return m_rect; }
    /// When off, the part sits at the top left of the content box, not in its middle.
    void SetCenterDisplay(bool centered) { m_quadStale |= std::exchange(m_centered, centered) != centered; }

    /// Mirrors the picture within the content box; children are not mirrored.
    void SetFlip(bool x, bool y);
    bool IsFlippedX() const { return m_flipX; }

    void SetBlendFunc(BlendFunc blend) { m_blend = blend; }
    /// Null is the standard program, which batches best.
    void SetProgram(RefPtr<Program> program) { m_program = std::move(program); }
    Program* GetProgram() const { return m_program.Get(); }

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;
    Paint GetPaint() const { return {m_texture.Get(), m_program.Get(), m_blend}; }
    Size GetUntrimmedSize() const { return m_untrimmedSize; }
    /// The bottom left corner of the shown part within the untrimmed picture.
    Vec2 GetTrimmedOrigin() const;
    /// Adds the flips to a transform.
    Transform Flipped(const Transform& toScreen) const;

private:
    /// Works out again what Draw hands the renderer, once the picture or its place has changed.
    void UpdateQuad();

    // What drawing reads comes first, so that it needs neither the frame nor the texture.
    RefPtr<Texture> m_texture;
    RefPtr<Program> m_program;
    BlendFunc m_blend = kBlendNormal;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_centered = true;
    bool m_quadStale = true;
    /// Whether there is a texture and a part of it that is not empty.
    bool m_hasQuad = false;
    TexturedRect m_quad{};
    RefPtr<SpriteFrame> m_frame;
    Rect m_rect;
    Vec2 m_offset;
    Size m_untrimmedSize;
};

}  // namespace Engine
