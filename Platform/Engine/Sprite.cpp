/*
 * Keeps a ready-made quad for a part of a texture and hands it to the renderer. The setters mark
 * the quad as stale only when something it depends on has changed, and Draw rebuilds it just then.
 * Flips are left out of the quad and go into the transform at each draw, so changing them costs no
 * rebuild.
 */
#include "Platform/Engine/Sprite.h"

#include "Platform/Engine/Renderer.h"

namespace Engine {

Sprite::Sprite(SpriteFrame* frame)
{
    SetAnchor({0.5f, 0.5f});
    SetFrame(frame);
}

void Sprite::SetFrame(SpriteFrame* frame)
{
    if (m_frame != frame)
        m_frame = frame;
    // Drops only the texture, which is enough to draw nothing; the rectangle and the content size
    // stay.
    if (!frame)
        return SetTexture(nullptr);
    SetTexture(frame->GetTexture());
    if (m_offset != frame->GetOffset()) {
        m_offset = frame->GetOffset();
        m_quadStale = true;
    }
    SetTextureRect(frame->GetRect(), frame->GetUntrimmedSize());
}

void Sprite::SetTexture(Texture* texture)
{
    // A sprite that is given its frame every frame then draws without looking at the frame or the texture.
    if (m_texture != texture) {
        m_texture = texture;
        m_quadStale = true;
    }
}

void Sprite::SetTextureRect(const Rect& rect, Size untrimmedSize)
{
    if (m_rect != rect || m_untrimmedSize != untrimmedSize) {
        m_rect = rect;
        m_untrimmedSize = untrimmedSize;
        m_quadStale = true;
    }
    // Outside the test, so that the content size is set even when the rectangle is the same.
    SetContentSize(untrimmedSize);
}

void Sprite::SetFlip(bool x, bool y)
{
    m_flipX = x;
    m_flipY = y;
}

Vec2 Sprite::GetTrimmedOrigin() const
{
    // For a part of 60 x 40 in a picture of 100 x 80 the margin is 40 x 40: centred, the origin is
    // (20, 20), otherwise (0, 40), which is the top left as y points up. The offset is added to
    // either.
    const Vec2 margin{m_untrimmedSize.width - m_rect.width, m_untrimmedSize.height - m_rect.height};
    return m_offset + (m_centered ? margin * 0.5f : Vec2(0, margin.y));
}

Transform Sprite::Flipped(const Transform& toScreen) const
{
    if (!m_flipX && !m_flipY)
        return toScreen;
    const Size size = GetContentSize();
    // Mirroring about zero would move the picture out of its box; the shift brings it back. In a
    // width of 100, x = 20 lands at 80.
    return toScreen * Transform{.a = m_flipX ? -1.0f : 1.0f,
                                .d = m_flipY ? -1.0f : 1.0f,
                                .tx = m_flipX ? size.width : 0,
                                .ty = m_flipY ? size.height : 0};
}

void Sprite::UpdateQuad()
{
    m_quadStale = false;
    m_hasQuad = m_texture && m_rect.width > 0 && m_rect.height > 0;
    if (!m_hasQuad)
        return;
    const Vec2 origin = GetTrimmedOrigin();
    // A texture keeps its size for life.
    const auto [width, height] = m_texture->GetSize();
    // Texture rows count from the top while y points up, so the bottom edge takes the larger v.
    m_quad = {.left = origin.x,
              .bottom = origin.y,
              .right = origin.x + m_rect.width,
              .top = origin.y + m_rect.height,
              .uLeft = m_rect.x / width,
              .vBottom = (m_rect.y + m_rect.height) / height,
              .uRight = (m_rect.x + m_rect.width) / width,
              .vTop = m_rect.y / height};
}

void Sprite::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    if (m_quadStale)
        UpdateQuad();
    if (m_hasQuad)
        renderer.DrawRects({&m_quad, 1}, Flipped(toScreen), tint, GetPaint());
}

}  // namespace Engine
