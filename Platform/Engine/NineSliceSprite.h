// A sprite stretched to its content size in nine parts, so that its corners keep their shape.
#pragma once

#include "Platform/Engine/Sprite.h"

namespace Engine {

/// SetFrame returns the content size to that of the picture, so set the size after it.
class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;
};

}  // namespace Engine
