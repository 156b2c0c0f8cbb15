// The mini-map's picture, dots and marker.
#include "Classes/Windows/Hud/LittleMap.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/TerrainCL.h"
#include "QVGUI/Controls/DrawnParts.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int64_t kImageMarker = 1859900011;

constexpr int kTagMarker = 102;
constexpr int kTagOverview = 106;
constexpr int kTagFirstMonster = 206;
constexpr int kTagFirstPlayer = 306;
// Each dot takes a tag of its own: monsters 206 to 255, players 306 to 355. With more than 100
// dots the monsters' tags would run into the players', so this limit and the first tags belong
// together.
constexpr int kMaxDots = 50;  // of each kind
constexpr int kDotSize = 3;

constexpr int kOverviewZ = 2;  // over the controls
constexpr int kDotZ = 211;
constexpr int kMarkerZ = 212;

// A war lookup that returns the name's own colour is read as "no side". The castle war is asked
// before the family war and wins if both give a colour; a player with neither gets yellow.
RDColor GetDotColor(const GameSence& scene, const CPlayer& player)
{
    const RDColor own = player.GetSourceNameColor();
    const std::string family = player.GetFamilyName();
    if (const RDColor side = scene.GetCastleWarPlayerNameColor(player, family); side != own)
        return side;
    if (const RDColor side = scene.GetFamilyWarPlayerNameColor(player, family); side != own)
        return side;
    return RDColor::COLORTABLE[RDColor::kYellow];
}

}  // namespace

/// Which part of the overview is drawn, and where.
struct LittleMap::Projection {
    Projection(RDSize overviewSize, RDSize mapSize, const RDWndBaseCL& view, TerrainPoint center)
        : overview(overviewSize), cells(mapSize), origin(view.GetPosM())
    {
        // Width and height are at most the overview's, so the upper bounds of the clamps below
        // cannot fall under 0; std::clamp needs its bounds in order.
        const int width = std::clamp(view.GetSizeM().width, 0, overview.width);
        const int height = std::clamp(view.GetSizeM().height, 0, overview.height);
        const RDPoint middle = InOverview(center);
        // Centres the part on the player but stops at the overview's edges. With an overview 800
        // wide, a view of 160 and the player at pixel 30, 30 - 80 = -50 becomes 0, and the marker
        // then stands left of the view's middle.
        part = RDRect::FromSize(std::clamp(middle.x - width / 2, 0, overview.width - width),
                                std::clamp(middle.y - height / 2, 0, overview.height - height), width, height);
    }

    RDPoint InOverview(TerrainPoint cell) const
    {
        // Multiplies before it divides: 300 pixels for 400 cells put cell 200 at pixel 150,
        // whereas 300 / 400 on its own would already be 0.
        return {overview.width * cell.x / cells.width, overview.height * cell.y / cells.height};
    }
    // Overview pixel 130 with part.left 100 and origin.x 10 lands at 40.
    RDPoint InWindow(TerrainPoint cell) const { return InOverview(cell) - RDPoint{part.left, part.top} + origin; }
    bool Shows(TerrainPoint cell) const { return part.Contains(InOverview(cell).x, InOverview(cell).y); }

    RDSize overview;
    RDSize cells;
    RDPoint origin;
    RDRect part;
};

void LittleMap::DrawPostM(ICanvas* canvas)
{
    GameWnd::DrawPostM(canvas);
    // Comes before the early returns, so that a folded map or a picture that is not loaded does
    // not keep the dots and marker of the frame before.
    HideParts(*GetNode(), kTagMarker);
    const GameSence& scene = *GameSence::GetInstance();
    const RDWndBaseCL* view = FindChildM("MapImageView");
    const TerrainCL* terrain = scene.GetTerrain();
    const CPlayer* player = scene.GetSelfRole();
    if (!m_expanded || !view || !terrain || !player)
        return;
    const ICanvas::TexturePtr overview = LoadedTexture(canvas, m_imageId);
    if (!overview)
        return;

    // The same cell centres the part and places the marker, so the two agree within a frame.
    const TerrainPoint cell = player->GetCurPosition();
    const Projection projection({overview->GetWidth(), overview->GetHeight()},
                                {terrain->GetWidth(), terrain->GetHeight()}, *view, cell);
    SetPartZOrder(canvas->RectDraw(projection.origin.x, projection.origin.y, projection.part, overview, kOpaqueWhite,
                                   kTagOverview, GetNode()),
                  kOverviewZ);
    DrawDots(*canvas, projection);
    DrawMarker(*canvas, projection.InWindow(cell));
}

void LittleMap::DrawDots(ICanvas& canvas, const Projection& projection) const
{
    const auto drawDot = [&](const RoleCL& role, RDColor color, int tag) {
        const TerrainPoint cell = role.GetCurPosition();
        if (!projection.Shows(cell))
            return;
        const RDPoint center = projection.InWindow(cell);
        const RDRect dot = RDRect::FromSize(center.x - kDotSize / 2, center.y - kDotSize / 2, kDotSize, kDotSize);
        SetPartZOrder(canvas.FillRect(dot, color, GetNode(), tag), kDotZ);
    };

    const GameSence& scene = *GameSence::GetInstance();
    int tag = kTagFirstMonster;
    // The limit counts entries of the list, dead monsters included, which keeps the tags in their
    // range. A living monster outside the drawn part still uses up a tag.
    for (const auto& monster : scene.GetAllMonsters() | std::views::take(kMaxDots)) {
        if (monster->IsAlive())
            drawDot(*monster, RDColor::COLORTABLE[RDColor::kRed], tag++);
    }
    tag = kTagFirstPlayer;
    for (const auto& player : scene.GetNearbyPlayers() | std::views::take(kMaxDots))
        drawDot(*player, GetDotColor(scene, *player), tag++);
}

void LittleMap::DrawMarker(ICanvas& canvas, RDPoint center) const
{
    if (const ICanvas::TexturePtr marker = canvas.GetTexture(kImageMarker)) {
        const int radius = marker->GetWidth() / 2;
        SetPartZOrder(marker->Draw(center.x - radius, center.y - radius, kTagMarker, GetNode()), kMarkerZ);
    }
}
