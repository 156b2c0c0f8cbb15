/*
 * Builds the world's layer nodes under one root and moves that root so that a chosen map pixel
 * sits mid-screen. LookAt computes the top left corner and the foot area, then passes the visible
 * rectangle to the terrain and the scenery. The coordinate conversions and IsInView rely on what
 * LookAt last stored, so a new scale needs another LookAt before they agree with the picture.
 */
#include "Classes/World/SenceView.h"

#include "Classes/World/LayerTerrain.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/QVCamera.h"
#include "Foundation/Drawing/QVLayer.h"

#include <cmath>

namespace {

// How far a figure with its name and speech extends from its feet, in pixels.
constexpr float kReachSideways = 160;
constexpr float kReachUp = 280;
constexpr float kReachDown = 64;

// The returned pointer is not owning: the root's child list keeps the layer alive.
template <class T>
T* AddLayer(Engine::Node& root)
{
    const auto layer = Engine::MakeRef<T>();
    root.AddChild(layer);
    return layer.Get();
}

// A bare cast rounds towards zero and would turn -0.5 into 0 instead of -1, shifting pixels left
// of or above the origin.
int Floor(float value)
{
    return static_cast<int>(std::floor(value));
}

}  // namespace

SenceView::SenceView(Engine::Node& parent, int z) : m_root(Engine::MakeRef<Engine::Node>())
{
    // Siblings with equal z are drawn in the order they were added, so this sequence sets what
    // covers what.
    m_terrain = AddLayer<LayerTerrain>(*m_root);
    m_layers.ground = AddLayer<Engine::Node>(*m_root);
    m_layers.bodies = AddLayer<Engine::Node>(*m_root);
    m_effects = AddLayer<QVLayer>(*m_root);
    m_layers.speech = AddLayer<Engine::Node>(*m_root);
    m_layers.overhead = AddLayer<Engine::Node>(*m_root);
    m_root->SetName("world");
    parent.AddChild(m_root, z);
}

SenceView::~SenceView()
{
    Clear();
    m_root->RemoveFromParent();
}

void SenceView::SetMap(const MapData* map, std::string_view mapKey)
{
    m_layers.mapHeight = map ? static_cast<float>(map->height * DrawInfo::m_GridHeight) : 0;
    m_terrain->SetMap(map);
    m_scenery.SetMap(map, mapKey);
    // Shown again when the camera has a place on the new map.
    SetVisible(false);
}

void SenceView::Clear()
{
    m_terrain->Clear();
    m_scenery.Hide();
    for (Engine::Node* layer : {m_layers.ground, m_layers.bodies, m_effects, m_layers.speech, m_layers.overhead})
        layer->RemoveAllChildren();
}

void SenceView::SetVisible(bool visible)
{
    m_root->SetVisible(visible);
}

void SenceView::SwitchBlockedMarks()
{
    m_terrain->SwitchBlockedMarks();
}

void SenceView::LookAt(Engine::Vec2 center)
{
    // The screen's size in map pixels: at scale 2, a screen 1000 wide shows 500 of them.
    const Engine::Vec2 size = Engine::Vec2(SystemUtil::win_width, SystemUtil::win_height) * (1 / m_scale);
    // Whole pixels keep pictures and names sharp.
    m_topLeft = {std::round(center.x) - std::round(size.x / 2), std::round(center.y) - std::round(size.y / 2)};
    m_root->SetScale(m_scale);
    // Map row y lies at mapHeight - y inside the root. Adding this offset puts row m_topLeft.y at
    // size.y, the screen's upper edge.
    m_root->SetPosition(Engine::Vec2(-m_topLeft.x, m_topLeft.y + size.y - m_layers.mapHeight) * m_scale);
    QVCamera::GetInstance()->SetCurCameraPos(center);

    // Feet below the screen can belong to a figure reaching up into it, so the bottom margin takes
    // kReachUp and the top one kReachDown.
    m_footArea = {m_topLeft.x - kReachSideways, m_topLeft.y - kReachDown, size.x + 2 * kReachSideways,
                  size.y + kReachDown + kReachUp};
    // The extra pixel covers the fraction that Floor cuts off.
    const RDRect visible =
        RDRect::FromSize(Floor(m_topLeft.x), Floor(m_topLeft.y), Floor(size.x) + 1, Floor(size.y) + 1);
    m_terrain->Render(visible);
    m_scenery.Show(visible, m_layers);
}

RDPoint SenceView::ScreenToMap(RDPoint point) const
{
    const Engine::Vec2 pixel = m_topLeft + Engine::Vec2(point.x, point.y) * (1 / m_scale);
    return {Floor(pixel.x), Floor(pixel.y)};
}

RDPoint SenceView::MapToScreen(Engine::Vec2 pixel) const
{
    const Engine::Vec2 point = (pixel - m_topLeft) * m_scale;
    return {Floor(point.x), Floor(point.y)};
}
