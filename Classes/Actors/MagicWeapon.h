// The treasure that circles its owner's shoulders.
#pragma once

#include "Platform/Engine/RefPtr.h"

#include <cstdint>

namespace Engine {
class Node;
}
class ImageSprite;

class MagicWeapon {
public:
    /// Its distance from the owner in pixels; scripts may change it.
    static inline int MAGICWEAPON_LENGTH = 40;

    explicit MagicWeapon(int64_t imageId);
    ~MagicWeapon();

    void Draw(Engine::Node& body, int bodyHeight);

private:
    int64_t m_imageId;
    Engine::RefPtr<ImageSprite> m_sprite;
};
