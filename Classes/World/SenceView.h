// The world's nodes and the camera over them. From back to front: tiles, things on the ground, bodies and scenery by
// depth, effects, and what floats overhead.
#pragma once

#include "Classes/Actors/TerrainRenderItemCL.h"
#include "Classes/World/Scenery.h"

#include <string_view>

class LayerTerrain;

class SenceView {
public:
    SenceView(Engine::Node& parent, int z);
    ~SenceView();

    /// The map, which may be null, must last until the next call.
    void SetMap(const MapData* map, std::string_view mapKey);
    void Clear();
    void SetVisible(bool visible);
    void SetScale(float scale) { m_scale = scale; }
    void SwitchBlockedMarks();
    /// Puts a map pixel in the middle of the screen, and brings tiles and scenery up to date.
    void LookAt(Engine::Vec2 center);
    /// Lets the body, in map pixels, show through the scenery in front of it.
    void SeeThrough(const RDRect& body, int depth) { m_scenery.SeeThrough(body, depth); }

    const RenderLayers& GetLayers() const { return m_layers; }
    Engine::Node* GetEffectLayer() const { return m_effects; }

    RDPoint ScreenToMap(RDPoint point) const;
    RDPoint MapToScreen(Engine::Vec2 pixel) const;
    bool IsInView(Engine::Vec2 foot) const { return m_footArea.Contains(foot); }

private:
    Engine::RefPtr<Engine::Node> m_root;
    // Children of the root.
    LayerTerrain* m_terrain;
    Engine::Node* m_effects;
    RenderLayers m_layers;

    Scenery m_scenery;
    float m_scale = 1;
    Engine::Vec2 m_topLeft;   ///< the map pixel in the screen's corner
    Engine::Rect m_footArea;  ///< who stands here may reach into the screen
};
