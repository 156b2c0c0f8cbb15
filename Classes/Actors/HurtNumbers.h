// The numbers and words that rise from a role when it is hit, healed or missed.
#pragma once

#include "Platform/Engine/RefPtr.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Node;
}
class ImageSprite;

class HurtNumbers {
public:
    HurtNumbers();
    ~HurtNumbers();

    /// `digits` is the image of 0 in a digit set. Damage shows with a minus, healing (negative) with a plus.
    void AddNumber(int damage, int64_t digits);
    void AddWord(int64_t imageId);
    /// Moves them up from `height` above the origin of `parent`, and drops those that have faded.
    void Draw(Engine::Node& parent, float height);

private:
    struct Glyph {
        int64_t imageId;
        ImageSprite* sprite;  ///< a child of the number's node
    };
    struct Number {
        Engine::RefPtr<Engine::Node> node;
        std::vector<Glyph> glyphs;
        uint32_t startTick = 0;
        bool laidOut = false;
    };

    void Add(const std::vector<int64_t>& imageIds);
    void RemoveOldest();
    static bool LayOut(Number& number);

    std::vector<Number> m_numbers;  ///< the oldest first
};
