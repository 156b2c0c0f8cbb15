// Between a map's cells, the pixels of its picture ("surface"), and those of the control that shows it ("client").
// Every step truncates.
#pragma once

#include "Classes/World/TerrainPoint.h"
#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Geometry.h"

struct BigMapProjection {
    Engine::Vec2 cell{1, 1};   ///< surface pixels per cell
    Engine::Vec2 scale{1, 1};  ///< client pixels per surface pixel

    RDPoint GridPosToSurfacePos(TerrainPoint grid) const { return {int(grid.x * cell.x), int(grid.y * cell.y)}; }
    RDPoint SurfacePosToClientUIPos(RDPoint pixel) const { return {int(pixel.x * scale.x), int(pixel.y * scale.y)}; }
    TerrainPoint TexCoordToLogicGridCoord(RDPoint pixel) const
    {
        return {int(pixel.x / cell.x), int(pixel.y / cell.y)};
    }

    RDPoint LogicGridCoordToClientCoord(TerrainPoint grid) const
    {
        return SurfacePosToClientUIPos(GridPosToSurfacePos(grid));
    }
    TerrainPoint ClientCoordToLogicGridCoord(RDPoint client) const
    {
        return TexCoordToLogicGridCoord({int(client.x / scale.x), int(client.y / scale.y)});
    }
    RDRect GetRegionRenderRect(int x, int y, int width, int height) const
    {
        const RDPoint from = LogicGridCoordToClientCoord({x, y});
        const RDPoint to = LogicGridCoordToClientCoord({x + width, y + height});
        return RDRect::FromEdges(from.x, from.y, to.x, to.y);
    }
};
