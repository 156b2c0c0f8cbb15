/*
 * Draws lines and filled rectangles as ShapeNode children that are found again by their tag.
 * ShowLine and FillRect do the work, the other calls only prepare coordinates, and ShowAt finally
 * places the node and makes it visible.
 */
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Drawing/RetainedChild.h"
#include "Platform/Engine/ShapeNode.h"

#include <algorithm>

using Engine::Node;
using Engine::ShapeNode;
using Engine::Vec2;

// A shape keeps its canvas coordinates, whose y runs the wrong way for the engine. Exchanging y1 and y2 and putting
// the node at a depth of y1 + y2 mirrors them into place.

namespace {

Node* ShowLine(Vec2 from, Vec2 to, Vec2 position, RDColor color, Node* parent, int tag)
{
    if (!parent)
        return nullptr;
    auto& line = FindOrAddChild<ShapeNode>(*parent, tag, [&] {
        auto created = Engine::MakeRef<ShapeNode>();
        created->AddLine(from, to, convertARGBIntToColor4B(color));
        return created;
    });
    return ShowAt(line, position);
}

}  // namespace

Node* NodeCanvas::DrawLine(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag)
{
    // A line from (10, 20) to (30, 50) gets the points (10, 50) and (30, 20) and a node at -70.
    // They end up at -20 and -50, the engine's heights for 20 and 50.
    return ShowLine({x1, y2}, {x2, y1}, {0, y1 + y2}, color, parent, tag);
}

Node* NodeCanvas::DrawParallelLine(int x1, int y, int x2, RDColor color, Node* parent, int tag)
{
    // A level line needs no mirroring: it starts at the node's origin, and the node itself goes to
    // (x1, y).
    return ShowLine({0, 0}, {x2 - x1, 0}, {x1, y}, color, parent, tag);
}

// Takes four tags, from `tag` to `tag + 3`, one for each edge. Another shape under the same parent
// with one of them would be taken for an edge.
void NodeCanvas::DrawRect(const RDRect& rect, RDColor color, Node* parent, int tag)
{
    DrawLine(rect.left, rect.top, rect.right, rect.top, color, parent, tag);
    DrawLine(rect.right, rect.top, rect.right, rect.bottom, color, parent, tag + 1);
    DrawLine(rect.right, rect.bottom, rect.left, rect.bottom, color, parent, tag + 2);
    DrawLine(rect.left, rect.bottom, rect.left, rect.top, color, parent, tag + 3);
}

Node* NodeCanvas::FillRect(int x1, int y1, int x2, int y2, RDColor color, Node* parent, int tag, int)
{
    if (!parent)
        return nullptr;
    auto& shape = FindOrAddChild<ShapeNode>(*parent, tag, Engine::MakeRef<ShapeNode>);
    // The corners follow the outline, so that it does not cross itself. Exchanging y1 and y2 would
    // give the same four points, so they stay as they are.
    const std::array<Vec2, 4> corners = {{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}};
    const Engine::Color fill = convertARGBIntToColor4B(color);
    // A rectangle that is drawn again unchanged keeps its polygon; otherwise the old one is
    // cleared before the new one is added.
    if (shape.GetPolygonColor() != fill || !std::ranges::equal(shape.GetPolygon(), corners)) {
        shape.Clear();
        shape.AddPolygon({corners.begin(), corners.end()}, fill);
        shape.SetAnchor(kTopLeftAnchor);
    }
    return ShowAt(shape, {0, y1 + y2});
}

Node* NodeCanvas::FillRect(const RDRect& rect, RDColor color, Node* parent, int tag, int mode)
{
    return FillRect(rect.left, rect.top, rect.right, rect.bottom, color, parent, tag, mode);
}
