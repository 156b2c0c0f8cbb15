/*
 * Keeps three nodes at one foot point, each in its own layer of the scene. PlaceNodes makes them
 * on first use and hangs or moves them each frame; Hide takes all three out but keeps them for the
 * next time.
 */
#include "Classes/Actors/TerrainRenderItemCL.h"

#include "Platform/Engine/Node.h"

#include <cmath>

namespace {

void Place(const Engine::RefPtr<Engine::Node>& node, Engine::Node& layer, Engine::Vec2 position, int z)
{
    // Also true after the layer was emptied, which leaves the node without a parent.
    if (node->GetParent() != &layer)
        layer.AddChild(node, z);
    else if (node->GetZOrder() != z)
        node->SetZOrder(z);
    node->SetPosition(position);
}

}  // namespace

TerrainRenderItemCL::TerrainRenderItemCL() = default;

TerrainRenderItemCL::~TerrainRenderItemCL()
{
    Hide();
}

void TerrainRenderItemCL::Hide()
{
    if (!IsShown())
        return;
    m_bodyNode->RemoveFromParent();
    m_overheadNode->RemoveFromParent();
    m_speechNode->RemoveFromParent();
}

bool TerrainRenderItemCL::IsShown() const
{
    // The body node speaks for all three, as they are hung and taken out together.
    return m_bodyNode && m_bodyNode->GetParent();
}

void TerrainRenderItemCL::PlaceNodes(const RenderLayers& layers, Engine::Vec2 position, bool onGround, int lift)
{
    if (!m_bodyNode) {
        m_bodyNode = Engine::MakeRef<Engine::Node>();
        m_overheadNode = Engine::MakeRef<Engine::Node>();
        m_speechNode = Engine::MakeRef<Engine::Node>();
    }
    // Whole pixels keep pictures and names sharp.
    const float y = std::round(position.y);
    const Engine::Vec2 point(std::round(position.x), layers.mapHeight - y);
    // Depth uses y before the flip: what stands further down the map covers what is behind it.
    Place(m_bodyNode, onGround ? *layers.ground : *layers.bodies, point, static_cast<int>(y) + lift);
    // What is overhead is not sorted by depth, but the names of the living lie over those of things.
    Place(m_overheadNode, *layers.overhead, point, onGround ? 0 : 1);
    Place(m_speechNode, *layers.speech, point, 0);
}
