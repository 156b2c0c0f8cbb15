// The numbers and words that rise from a role when it is hit, healed or missed.
#pragma once

#include "Classes/Actors/WorldLabel.h"
#include "Platform/Engine/Geometry.h"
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
    /// The strip that the numbers rise through from `height` above `foot`, a point of the parent's space, so that
    /// those of roles side by side can keep apart; null while there are none. Drops those that have faded.
    LabelBox* GetColumn(Engine::Vec2 foot, float height);
    /// Moves them up from `height` above the origin of `parent`. A number keeps to the side the distance that the
    /// column was shifted when it appeared, so that none slides while it rises.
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
        Engine::Size size;  ///< once laid out
        float shift = 0;
    };

    void Add(const std::vector<int64_t>& imageIds);
    void RemoveOldest();
    void RemoveFaded();
    static bool LayOut(Number& number);

    std::vector<Number> m_numbers;  ///< the oldest first
    LabelBox m_column{};
};
