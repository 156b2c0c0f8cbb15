/*
 * Turns a map's objects and jump points into pieces sorted by row, and gives sprites to those near
 * the screen. SetMap builds the list; Show turns the visible pixels into a range of cells and
 * calls Gather only when that range has changed, then updates the pictures still loading or
 * animated. m_shown and m_changing point into m_pieces, so that list must not grow or be reordered
 * while anything is shown.
 */
#include "Classes/World/Scenery.h"

#include "Classes/Actors/TerrainRenderItemCL.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/LayerTerrain.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "GameData/Tables/JumpConfig.h"

#include <utility>

namespace {

/// The largest picture that is sure to come into view in time, in pixels.
constexpr RDSize kLargestPicture{512, 384};
constexpr uint32_t kFrameMs = 100;
/// Under the items and corpses of the ground layer.
constexpr int kFlatZOrder = -1;

/// Enough to see a body behind, and still the tree or the house in front of it.
constexpr uint8_t kSeeThroughOpacity = 110;
constexpr uint8_t kSolid = 255;

constexpr uint32_t kPortalImage = 200209000;
constexpr int kPortalFrames = 12;

}  // namespace

void Scenery::SetMap(const MapData* map, std::string_view mapKey)
{
    // Must come before the clear, because m_shown holds pointers into m_pieces.
    Hide();
    m_pieces.clear();
    if (!map)
        return;
    for (const MapObject& object : map->objects)
        m_pieces.push_back({object, GameUtilty::GetCellCenter({object.x, object.y})});
    AddPortals(mapKey);
    // Gather's binary search needs the rows in order. Stability keeps pieces of one row in the
    // order they were added, which later decides how they overlap.
    std::ranges::stable_sort(m_pieces, {}, [](const Piece& piece) { return piece.object.y; });
}

void Scenery::AddPortals(std::string_view mapKey)
{
    if (!DATA::JumpConfig::sm_poInstance)
        return;
    for (const DATA::Jump* jump : DATA::JumpConfig::sm_poInstance->records) {
        if (jump->fromMap != mapKey || (!jump->showEffect && jump->jumpPic == 0))
            continue;
        // Doubling before the division keeps the half cell: left 10 and width 3 give 23 half
        // cells, so the middle lies 11.5 cells across.
        const RDPoint middle{(2 * jump->fromLeft + jump->fromWidth) * DrawInfo::m_GridWidth / 2,
                             (2 * jump->fromTop + jump->fromHeight) * DrawInfo::m_GridHeight / 2};
        const TerrainPoint cell = GameUtilty::GetCellAt(middle);
        if (jump->jumpPic != 0)
            m_pieces.push_back({{static_cast<uint32_t>(jump->jumpPic), cell.x, cell.y}, middle});
        else
            m_pieces.push_back({{kPortalImage, cell.x, cell.y, kPortalFrames}, middle});
    }
}

void Scenery::Show(const RDRect& visible, const RenderLayers& layers)
{
    // Pictures hang from the bottom centre, so half a width is added at the sides and a whole
    // height below, where a tall piece's foot may be out of sight while its top shows.
    const int sideways = kLargestPicture.width / 2;
    const TerrainPoint first = GameUtilty::GetCellAt({visible.left - sideways, visible.top - MapObject::kFootRise});
    const TerrainPoint last =
        GameUtilty::GetCellAt({visible.right + sideways, visible.bottom + kLargestPicture.height});
    const RDRect cells = RDRect::FromEdges(first.x, first.y, last.x + 1, last.y + 1);
    if (cells != m_cells)
        Gather(cells, layers);
    // Runs even when the cells are unchanged, since frames advance with time and pictures may
    // arrive late.
    std::erase_if(m_changing, [](Piece* piece) { return UpdateSprite(*piece); });
}

void Scenery::Gather(const RDRect& cells, const RenderLayers& layers)
{
    m_cells = cells;
    const auto isOutside = [&](const Piece* piece) { return !cells.Contains(piece->object.x, piece->object.y); };
    // Pieces that leave must also go from this list, or UpdateSprite would reach through the
    // sprite pointer that RemoveSprite sets to null.
    std::erase_if(m_changing, isOutside);
    for (Piece* piece : m_shown) {
        if (isOutside(piece))
            RemoveSprite(*piece);
    }
    std::erase_if(m_shown, isOutside);

    auto piece = std::ranges::lower_bound(m_pieces, cells.top, {}, [](const Piece& each) { return each.object.y; });
    for (; piece != m_pieces.end() && piece->object.y < cells.bottom; ++piece) {
        // A piece that stayed in range keeps its sprite and its place in m_shown, so it is not
        // listed twice.
        if (piece->sprite || isOutside(&*piece))
            continue;
        piece->sprite = Engine::MakeRef<Engine::Sprite>();
        piece->sprite->SetAnchor({0.5f, 0});
        // Map y grows downwards and the engine's upwards, hence the subtraction from the map's
        // height.
        piece->sprite->SetPosition({piece->foot.x, layers.mapHeight - float(piece->foot.y + MapObject::kFootRise)});
        if (piece->object.flat)
            layers.ground->AddChild(piece->sprite, kFlatZOrder);
        else
            layers.bodies->AddChild(piece->sprite, piece->foot.y);
        // Neighbours of one row overlap in the same way, from whichever side they come into view.
        piece->sprite->SetInsertionOrder(static_cast<uint64_t>(piece - m_pieces.begin()));
        m_shown.push_back(&*piece);
        m_changing.push_back(&*piece);
    }
}

bool Scenery::UpdateSprite(Piece& piece)
{
    const auto frameCount = static_cast<uint32_t>(piece.object.frameCount);
    // Frames have consecutive image ids, and frameCount must not be zero. With 12 frames, tick
    // 1350 gives 13 % 12, so the second picture is shown.
    Engine::SpriteFrame* frame = GetTerrainFrame(piece.object.imageId + RDGetTickCount() / kFrameMs % frameCount);
    if (frame && frame != piece.sprite->GetFrame())
        piece.sprite->SetFrame(frame);
    return frame && frameCount == 1;
}

void Scenery::SeeThrough(const RDRect& body, int depth)
{
    const int middleX = (body.left + body.right) / 2;
    const int middleY = (body.top + body.bottom) / 2;
    for (Piece* piece : m_shown) {
        const Engine::Size size = piece->sprite->GetContentSize();
        const int halfWidth = static_cast<int>(size.width / 2);
        const int bottom = piece->foot.y + MapObject::kFootRise;
        const RDRect box = RDRect::FromEdges(piece->foot.x - halfWidth, bottom - static_cast<int>(size.height),
                                             piece->foot.x + halfWidth, bottom);
        // A larger foot y is nearer the viewer, so only an upright piece standing lower on the map
        // than the body can hide it.
        const bool covers = !piece->object.flat && piece->foot.y > depth && box.Contains(middleX, middleY);
        piece->sprite->SetOpacity(covers ? kSeeThroughOpacity : kSolid);
    }
}

void Scenery::RemoveSprite(Piece& piece)
{
    // The exchange clears the piece's pointer, which lets Gather make a new sprite later, while
    // the temporary reference keeps the old one alive through the call.
    std::exchange(piece.sprite, nullptr)->RemoveFromParent();
}

void Scenery::Hide()
{
    for (Piece* piece : m_shown)
        RemoveSprite(*piece);
    m_shown.clear();
    m_changing.clear();
    // Forgetting the range makes the next Show gather again, even if the camera has not moved.
    m_cells = {};
}
