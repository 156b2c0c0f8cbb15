// The node that draws a map's tiles. It keeps those in view as plain rectangles, and no node for any of them.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "GameData/Maps/MapData.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/Paint.h"
#include "Platform/Engine/SpriteFrame.h"

/// The frame of a tile or a piece of scenery; null until it has loaded.
Engine::SpriteFrame* GetTerrainFrame(uint32_t imageId);

class LayerTerrain : public Engine::Node {
public:
    void SetMap(const MapData* map);
    /// Lets go of the pictures.
    void Clear();
    /// Gathers the tiles that touch a rectangle of map pixels. Free while they stay the same.
    void Render(const RDRect& visible);
    void SwitchBlockedMarks() { m_markBlocked = !m_markBlocked; }

protected:
    void Draw(Engine::Renderer& renderer, const Engine::Transform& toScreen, Engine::Color tint) override;

private:
    struct Tile {
        Engine::RefPtr<Engine::SpriteFrame> frame;
        Engine::TexturedRect rect;
    };
    /// What is gathered of one layer.
    struct Sheet {
        RDRect range;  ///< columns and rows
        bool complete = false;
        std::vector<Tile> tiles;
    };

    void RenderLayer(const MapTileLayer& layer, const RDRect& visible, Sheet& sheet) const;
    Engine::TexturedRect ToNodeSpace(const RDRect& pixels) const;
    void DrawBlockedMarks(Engine::Renderer& renderer, const Engine::Transform& toScreen) const;

    const MapData* m_map = nullptr;
    std::vector<Sheet> m_sheets;
    RDRect m_visible;
    bool m_markBlocked = false;
};
