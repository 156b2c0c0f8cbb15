// A node that shows lines and filled polygons, which stay until it is cleared.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Paint.h"

namespace Engine {

class ShapeNode : public Node {
public:
    void AddLine(Vec2 from, Vec2 to, Color color, float width = 1);
    /// The polygon must be convex.
    void AddPolygon(std::vector<Vec2> corners, Color color);
    void Clear();

    /// The corners and colour of the polygon added last; no corners when there is none.
    const std::vector<Vec2>& GetPolygon() const { return m_polygon; }
    Color GetPolygonColor() const { return m_polygonColor; }

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;

private:
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color);

    std::vector<Quad> m_quads;
    std::vector<Vec2> m_polygon;
    Color m_polygonColor;
};

}  // namespace Engine
