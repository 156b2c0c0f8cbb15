/*
 * Gathers the map tiles in view, layer by layer, and draws them as textured rectangles. Render
 * works out which tiles each layer needs and keeps them in that layer's sheet; Draw only paints
 * what the sheets hold. Sheets and map layers share their index, so the sheets are made anew
 * whenever the map is set. Map pixels run downwards and the node's y upwards, so each rectangle is
 * flipped on the way.
 */
#include "Classes/World/LayerTerrain.h"

#include "Classes/World/GameUtilty.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Resources/ImageId.h"
#include "Foundation/Resources/MapSpriteFrameManager.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "Platform/Engine/Renderer.h"

namespace {

constexpr Engine::Color kBlockedMarkColor{255, 0, 0, 90};

// Sets which part of the texture is shown, as shares of its size: a part 64 wide at x = 256 in a
// texture 1024 wide runs from 0.25 to 0.3125.
void ShowFrame(Engine::TexturedRect& rect, const Engine::SpriteFrame& frame)
{
    const Engine::Rect& part = frame.GetRect();
    const auto width = static_cast<float>(frame.GetTexture()->GetWidth());
    const auto height = static_cast<float>(frame.GetTexture()->GetHeight());
    rect.uLeft = part.x / width;
    rect.uRight = (part.x + part.width) / width;
    rect.vTop = part.y / height;
    rect.vBottom = (part.y + part.height) / height;
}

}  // namespace

Engine::SpriteFrame* GetTerrainFrame(uint32_t imageId)
{
    if (GetImageType(imageId) == kMapTileImageType)
        return MapSpriteFrameManager::GetInstance()->getFrameByID(imageId);
    return SpriteFrameManager::GetInstance()->getFrameByID(imageId, true);
}

void LayerTerrain::SetMap(const MapData* map)
{
    // Set before Clear, which sizes the sheets by the new map. Only the pointer is kept, so the
    // map must outlive its use here.
    m_map = map;
    Clear();
}

void LayerTerrain::Clear()
{
    // New sheets are not complete, so the next Render gathers even an unchanged range again.
    // Without a map there are no sheets, and Render never touches the null pointer.
    m_sheets.assign(m_map ? m_map->layers.size() : 0, {});
}

void LayerTerrain::Render(const RDRect& visible)
{
    m_visible = visible;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        RenderLayer(m_map->layers[i], visible, m_sheets[i]);
}

void LayerTerrain::RenderLayer(const MapTileLayer& layer, const RDRect& visible, Sheet& sheet) const
{
    // Layers measure in half cells: with cells 64 pixels wide, a `tileWidth` of 3 is 96 pixels.
    const RDRect first =
        RDRect::FromSize(layer.left * DrawInfo::m_GridWidth / 2, layer.top * DrawInfo::m_GridHeight / 2,
                         layer.tileWidth * DrawInfo::m_GridWidth / 2, layer.tileHeight * DrawInfo::m_GridHeight / 2);
    // With tiles 96 wide from pixel 0, x = 200 falls in column 2. Clamping keeps a view that
    // reaches past the layer within its columns.
    const auto columnAt = [&](int x) { return std::clamp((x - first.left) / first.Width(), 0, layer.columns - 1); };
    const auto rowAt = [&](int y) { return std::clamp((y - first.top) / first.Height(), 0, layer.rows - 1); };
    const RDRect range = RDRect::FromEdges(columnAt(visible.left), rowAt(visible.top), columnAt(visible.right) + 1,
                                           rowAt(visible.bottom) + 1);
    if (sheet.complete && sheet.range == range)
        return;

    sheet.range = range;
    sheet.complete = true;
    sheet.tiles.clear();
    for (int row = range.top; row < range.bottom; ++row) {
        for (int column = range.left; column < range.right; ++column) {
            const uint32_t imageId = layer.ImageAt(column, row);
            if (imageId == 0)
                continue;
            Engine::SpriteFrame* frame = GetTerrainFrame(imageId);
            if (!frame) {
                // The tile is left out for now, and the sheet stays incomplete so that the next
                // Render asks for the frame again, even if the view has not moved.
                sheet.complete = false;
                continue;
            }
            const RDRect pixels = first.Moved(column * first.Width(), row * first.Height());
            ShowFrame(sheet.tiles.emplace_back(frame, ToNodeSpace(pixels)).rect, *frame);
        }
    }
}

Engine::TexturedRect LayerTerrain::ToNodeSpace(const RDRect& pixels) const
{
    // On a map 1000 pixels high, the pixels from 0 to 100 become y 900 to 1000. The texture part
    // stays zero here; ShowFrame fills it in for tiles.
    const int height = m_map->height * DrawInfo::m_GridHeight;
    const Engine::Vec2 low(pixels.left, height - pixels.bottom);
    const Engine::Vec2 high(pixels.right, height - pixels.top);
    return {low.x, low.y, high.x, high.y, 0, 0, 0, 0};
}

void LayerTerrain::Draw(Engine::Renderer& renderer, const Engine::Transform& toScreen, Engine::Color tint)
{
    // Layers are painted in map order, so later ones cover earlier ones.
    for (const Sheet& sheet : m_sheets) {
        for (const Tile& tile : sheet.tiles)
            renderer.DrawRects({&tile.rect, 1}, toScreen, tint, {tile.frame->GetTexture()});
    }
    if (m_map && m_markBlocked)
        DrawBlockedMarks(renderer, toScreen);
}

void LayerTerrain::DrawBlockedMarks(Engine::Renderer& renderer, const Engine::Transform& toScreen) const
{
    const int width = DrawInfo::m_GridWidth;
    const int height = DrawInfo::m_GridHeight;
    // Uses the view of the last Render, so marks and tiles cover the same stretch.
    const TerrainPoint first = GameUtilty::GetCellAt({m_visible.left, m_visible.top});
    const TerrainPoint last = GameUtilty::GetCellAt({m_visible.right, m_visible.bottom});
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!m_map->IsBlocked(x, y))
                continue;
            // One pixel short each way, which leaves a gap between neighbouring marks and lets
            // single cells be told apart.
            const auto mark = ToNodeSpace(RDRect::FromSize(x * width, y * height, width - 1, height - 1));
            renderer.DrawRects({&mark, 1}, toScreen, kBlockedMarkColor, {});
        }
    }
}
