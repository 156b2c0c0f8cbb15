// One picture within a texture, from which the transparent margins may have been trimmed.
#pragma once

#include "Platform/Engine/Texture.h"

namespace Engine {

class SpriteFrame : public RefCounted {
public:
    /// The whole of a texture, which must not be null.
    explicit SpriteFrame(const RefPtr<Texture>& texture)
        : SpriteFrame(texture, {0, 0, texture->GetWidth(), texture->GetHeight()})
    {}
    SpriteFrame(RefPtr<Texture> texture, Rect rect) : SpriteFrame(std::move(texture), rect, {}, rect.GetSize()) {}
    SpriteFrame(RefPtr<Texture> texture, Rect rect, Vec2 offset, Size untrimmedSize)
        : m_texture(std::move(texture)), m_rect(rect), m_originRect(rect), m_offset(offset),
          m_untrimmedSize(untrimmedSize)
    {}

    Texture* GetTexture() const { return m_texture.Get(); }
    /// In texture pixels, from the top left.
    const Rect& GetRect() const { return m_rect; }
    /// From the centre of the untrimmed picture to the centre of the trimmed one, y up.
    Vec2 GetOffset() const { return m_offset; }
    Size GetUntrimmedSize() const { return m_untrimmedSize; }
    float GetWidth() const { return m_untrimmedSize.width; }
    float GetHeight() const { return m_untrimmedSize.height; }

    /// The rectangle as a pack's index gives it; drawing does not read it.
    const Rect& GetOriginRect() const { return m_originRect; }
    void SetOriginRect(const Rect& rect) { m_originRect = rect; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Rect m_originRect;
    Vec2 m_offset;
    Size m_untrimmedSize;
};

}  // namespace Engine
