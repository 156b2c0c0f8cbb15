// The trees, houses and portals of a map. Only those near the screen have a sprite.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "GameData/Maps/MapData.h"
#include "Platform/Engine/Sprite.h"

#include <string_view>

struct RenderLayers;

class Scenery {
public:
    /// Takes the map's objects, and a portal for each of its jump points. The map may be null.
    void SetMap(const MapData* map, std::string_view mapKey);
    /// `visible` is in map pixels.
    void Show(const RDRect& visible, const RenderLayers& layers);
    void Hide();
    /// Draws see-through what stands in front of the body's middle, and all else solid. `body` is in map pixels, and
    /// `depth` is the body's depth order: its foot's map y.
    void SeeThrough(const RDRect& body, int depth);

private:
    struct Piece {
        MapObject object;
        RDPoint foot;  ///< in map pixels
        Engine::RefPtr<Engine::Sprite> sprite = nullptr;
    };

    void AddPortals(std::string_view mapKey);
    void Gather(const RDRect& cells, const RenderLayers& layers);
    static void RemoveSprite(Piece& piece);
    /// True when the sprite needs no further care: it has its picture, and that never changes.
    static bool UpdateSprite(Piece& piece);

    std::vector<Piece> m_pieces;  ///< by row
    RDRect m_cells;               ///< those whose pieces are shown
    std::vector<Piece*> m_shown;
    std::vector<Piece*> m_changing;  ///< the shown ones that are animated or still loading
};
