/*
 * Turns lines and polygons into quads in the node's own space as they are added, so that drawing
 * only hands the list to the renderer.
 */
#include "Platform/Engine/ShapeNode.h"

#include "Platform/Engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ShapeNode::AddLine(Vec2 from, Vec2 to, Color color, float width)
{
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length == 0)
        return;
    // From (0, 0) to (10, 0) with width 2 this is (0, 1), half the width to each side.
    const Vec2 aside = Vec2(-along.y, along.x) * (width / 2 / length);
    // An odd width about a whole coordinate would end exactly on pixel centres; this settles which row it takes.
    const Vec2 nudge{0.125f, -0.125f};
    AddQuad(from - aside + nudge, to - aside + nudge, to + aside + nudge, from + aside + nudge, color);
}

void ShapeNode::AddPolygon(std::vector<Vec2> corners, Color color)
{
    // A fan around corner 0: five corners give 0-1-2-3 and 0-3-4-4, where the repeated corner
    // makes a triangle. Fewer than three give no quad.
    for (size_t i = 1; i + 1 < corners.size(); i += 2)
        AddQuad(corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)], color);
    m_polygon = std::move(corners);
    m_polygonColor = color;
}

void ShapeNode::AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color)
{
    m_quads.push_back({{{p0, {}, color}, {p1, {}, color}, {p2, {}, color}, {p3, {}, color}}});
}

void ShapeNode::Clear()
{
    m_quads.clear();
    m_polygon.clear();
}

void ShapeNode::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    renderer.DrawQuads(m_quads, toScreen, tint, {});
}

}  // namespace Engine
