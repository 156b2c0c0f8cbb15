#include "Platform/Engine/Sprite.h"

#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/TextureCache.h"

namespace Engine {

Sprite::Sprite(SpriteFrame* frame)
{
    SetAnchor({0.5f, 0.5f});
    SetFrame(frame);
}

RefPtr<Sprite> Sprite::FromFile(std::string_view path)
{
    Texture* texture = TextureCache::Get().Load(path);
    return texture ? MakeRef<Sprite>(MakeRef<SpriteFrame>(texture)) : nullptr;
}

void Sprite::SetFrame(SpriteFrame* frame)
{
    if (m_frame != frame)
        m_frame = frame;
    if (!frame)
        return SetTexture(nullptr);
    SetTexture(frame->GetTexture());
    m_offset = frame->GetOffset();
    SetTextureRect(frame->GetRect(), frame->GetUntrimmedSize());
}

void Sprite::SetTexture(Texture* texture)
{
    if (m_texture != texture)
        m_texture = texture;
}

void Sprite::SetTextureRect(const Rect& rect, Size untrimmedSize)
{
    m_rect = rect;
    m_untrimmedSize = untrimmedSize;
    SetContentSize(untrimmedSize);
}

void Sprite::SetFlip(bool x, bool y)
{
    m_flipX = x;
    m_flipY = y;
}

Vec2 Sprite::GetTrimmedOrigin() const
{
    const Vec2 margin{m_untrimmedSize.width - m_rect.width, m_untrimmedSize.height - m_rect.height};
    return m_offset + (m_centered ? margin * 0.5f : Vec2(0, margin.y));
}

Transform Sprite::Flipped(const Transform& toScreen) const
{
    if (!m_flipX && !m_flipY)
        return toScreen;
    const Size size = GetContentSize();
    return toScreen * Transform{.a = m_flipX ? -1.0f : 1.0f,
                                .d = m_flipY ? -1.0f : 1.0f,
                                .tx = m_flipX ? size.width : 0,
                                .ty = m_flipY ? size.height : 0};
}

void Sprite::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    if (!m_texture || m_rect.width <= 0 || m_rect.height <= 0)
        return;
    const Vec2 origin = GetTrimmedOrigin();
    const auto [width, height] = m_texture->GetSize();
    const TexturedRect rect{.left = origin.x,
                            .bottom = origin.y,
                            .right = origin.x + m_rect.width,
                            .top = origin.y + m_rect.height,
                            .uLeft = m_rect.x / width,
                            .vBottom = (m_rect.y + m_rect.height) / height,
                            .uRight = (m_rect.x + m_rect.width) / width,
                            .vTop = m_rect.y / height};
    renderer.DrawRects({&rect, 1}, Flipped(toScreen), tint, GetPaint());
}

}  // namespace Engine
