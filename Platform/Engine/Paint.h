// What a node hands to the renderer: quads, and how to fill them.
#pragma once

#include "Platform/Engine/Geometry.h"

#include <array>

namespace Engine {

class Program;
class Texture;

/// Factors under their OpenGL numbers, which is how tables and scripts give them.
struct BlendFunc {
    uint16_t source;
    uint16_t destination;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{770, 771};
inline constexpr BlendFunc kBlendAdditive{770, 1};

struct Paint {
    Texture* texture = nullptr;  ///< null: plain colour
    Program* program = nullptr;  ///< null: the texture times the vertex colour
    BlendFunc blend = kBlendNormal;
};

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  ///< (0, 0) is the texture's top left, (1, 1) its bottom right
    Color color;
};

/// Corners in order around the quad. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// An upright rectangle in node space, with the texture coordinates of its edges.
struct TexturedRect {
    float left, bottom, right, top;
    float uLeft, vBottom, uRight, vTop;
};

}  // namespace Engine
