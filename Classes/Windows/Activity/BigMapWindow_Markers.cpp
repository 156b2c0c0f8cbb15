// What is drawn on the map. Each pass hides all markers, and shows again those that it draws.
#include "Classes/Windows/Activity/BigMapWindow.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CRegionDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/FontKeeper.h"

namespace {

// A part is found again by its tag on the next pass, so each kind needs a range that does not run
// into the next one. The z decides what covers what, whatever the order of drawing.
struct Layer {
    int tag;  // of the first marker
    int z;
};
constexpr Layer kPicture{100, 100};  // on the map control; the others are on the window
// The lowest tag on the window. RemoveMarkers removes from here up, so a new kind of marker needs
// a tag of at least 300, and one of at least 400 if DrawMarkers is to hide it on each pass.
constexpr Layer kTouchedCell{300, 202};
constexpr Layer kPlayer{400, 203};
constexpr Layer kDestination{800, 206};
constexpr Layer kMembers{10000, 208};
constexpr Layer kMemberDots{20000, 209};
constexpr Layer kNpcDots{40000, 211};
constexpr Layer kNpcNames{50000, 201};
constexpr Layer kRegions{60000, 207};
constexpr Layer kTrack{70000, 205};
constexpr Layer kPlaceNames{80000, 212};
constexpr Layer kMonsters{80100, 213};

constexpr uint32_t kPlayerImage = 1859900011;
constexpr uint32_t kMemberImage = 1859900012;
constexpr uint32_t kTrackImage = 1859900024;
constexpr uint32_t kDestinationImage = 1859900009;

constexpr int kMaxTrackDots = 1000;
constexpr float kNameScale = 0.7f;
constexpr RDColor kNpcNameColor = 0xFFFFF000;
// Indexed by MapRegion::Kind without a check of its own. DrawRegions first turns away kinds beyond
// the six bits of m_shownRegions, so the two sizes have to grow together.
constexpr RDColor kRegionColors[] = {0x6400FF00, 0x640000FF, 0x640000FF, 0x64FFFF00, 0xB4FFFF00, 0xB4FFFF00};

RDRect GetRenderRect(const BigMapProjection& projection, const MapRegion& region)
{
    if (region.left2 == 0 && region.top2 == 0)
        return projection.GetRegionRenderRect(region.left, region.top, region.width, region.height);
    // A diamond, shown as the square within it.
    const int diagonal = region.top2 - region.top;
    // Here left and top are the upper corner and top2 is the height of the lower one. With left
    // 100, top 20 and top2 60 the diagonal is 40, and the square spans 90 to 110 across and 30 to
    // 50 down, around the middle at 100, 40.
    return projection.GetRegionRenderRect(region.left - diagonal / 4, region.top + diagonal / 4, diagonal / 2,
                                          diagonal / 2);
}

}  // namespace

void BigMapWindow::RemoveMarkers()
{
    const auto parts = GetNode()->GetChildren();  // a copy, since the list shrinks
    for (const auto& part : parts) {
        if (part->GetTag() >= kTouchedCell.tag)
            part->RemoveFromParent();
    }
    // The picture hangs on the map control, where the loop above does not reach it.
    if (const RDWnd2DBaseCL* map = FindChild("BigMapCtrl"))
        map->GetNode()->RemoveChildByTag(kPicture.tag);
}

void BigMapWindow::ShowGoal(TerrainPoint cell)
{
    // The touched cell's mark on the picture belongs to a touch; a row has its own place in the list.
    m_touch.reset();
    // Clearing m_touch just stops DrawM from drawing the mark again. What is already drawn would
    // stay, because DrawMarkers starts its hiding at the player's tag.
    HidePart(kTouchedCell.tag);
    if (auto* label = Child<RDWnd2DEditCL>("MousePosEdit")) {
        // White whatever the ground is: unlike a touched cell, this one is not checked against the
        // terrain.
        label->SetTextColor(RDColor::COLORTABLE[RDColor::kWhite]);
        label->SetTextM(Format("%d, %d", cell.x, cell.y));
    }
}

void BigMapWindow::DrawMarkers(ICanvas& canvas)
{
    // Hiding comes before the picture is tried, so without a loaded picture no old markers are
    // left standing. The touched cell, tag 300, lies below the limit of 400 and is left to DrawM.
    HideParts(*GetNode(), kPlayer.tag);
    if (!DrawPicture(canvas))
        return;
    // ToWindow has already applied the scale, so the markers are drawn in plain window pixels. The
    // object has a name so that it lasts until the final marker is drawn.
    const CanvasTransform plain(&canvas, {0, 0});
    DrawTrack(canvas);
    DrawNpcDots(canvas);
    DrawRegions(canvas);
    DrawPlayer(canvas);
    DrawTeamMembers(canvas);
    DrawIcons(canvas);
}

bool BigMapWindow::DrawPicture(ICanvas& canvas)
{
    const RDWnd2DBaseCL* map = FindChild("BigMapCtrl");
    if (!map || !LoadedTexture(&canvas, m_imageId))
        return false;
    // Stretches the picture alone to the control; the scale ends with this method, before the
    // markers are drawn.
    const CanvasTransform fitted(&canvas, {0, 0}, m_projection.scale);
    Engine::Node* picture = canvas.Draw(0, 0, m_imageId, kPicture.tag, map->GetNode());
    SetPartZOrder(picture, kPicture.z);
    return picture != nullptr;
}

/// Answers the picture's size.
RDSize BigMapWindow::DrawCentered(ICanvas& canvas, TerrainPoint cell, uint32_t imageId, int tag, int zOrder)
{
    const ICanvas::TexturePtr picture = LoadedTexture(&canvas, imageId);
    // The empty size tells the caller that nothing was drawn: DrawTeamMembers then draws a small
    // square, and DrawIcons puts the monster's name right at its cell.
    if (!picture)
        return {};
    const RDSize size{picture->GetWidth(), picture->GetHeight()};
    const RDPoint at = ToWindow(cell);
    SetPartZOrder(canvas.Draw(at.x - size.width / 2, at.y - size.height / 2, imageId, tag, GetNode()), zOrder);
    return size;
}

void BigMapWindow::DrawName(ICanvas& canvas, RDPoint at, const std::string& name, RDColor color, Alignment align,
                            int tag, int zOrder)
{
    if (Engine::Node* label = canvas.TextOut(at.x, at.y, {}, name, color, align, GetNode(), tag)) {
        label->SetScale(kNameScale);
        SetPartZOrder(label, zOrder);
    }
}

void BigMapWindow::DrawTrack(ICanvas& canvas)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!m_onPlayerMap || m_noTrack || !player)
        return;
    const std::vector<TerrainPoint>& track = player->GetTrackPoints();
    // No track is shown once the player stands on its last point.
    if (track.empty() || track.back() == player->GetCurPosition())
        return;
    // Counted from the goal, so that the dots stay put while the track shortens.
    const int last = static_cast<int>(track.size()) - 1;
    // The smaller the map is shown, the fewer the dots: a scale of 0.5 marks every 6th point. At a
    // scale of 4 the division gives 0, and without the lower bound of 1 the loop would not end.
    const int step = std::max(1, static_cast<int>(3 / m_projection.scale.x));
    // With last = 20 and a step of 6 the dots are points 14, 8 and 2, tagged 70006, 70012 and
    // 70018. Point 20 is the goal, which has its own image below. The limit keeps the tags under
    // 71000, so points further from the goal get no dot.
    for (int back = step; back <= std::min(last, kMaxTrackDots - 1); back += step)
        DrawCentered(canvas, track[last - back], kTrackImage, kTrack.tag + back, kTrack.z);
    DrawCentered(canvas, track.back(), kDestinationImage, kDestination.tag, kDestination.z);
}

void BigMapWindow::DrawNpcDots(ICanvas& canvas)
{
    constexpr int kRadius = 2;
    constexpr RDPoint kNameOffset{-20, -20};

    for (int index = 0; const NpcDot& dot : m_npcDots) {
        const RDPoint at = ToWindow(dot.cell);
        const RDRect square = RDRect::FromEdges(at.x - kRadius, at.y - kRadius, at.x + kRadius, at.y + kRadius);
        SetPartZOrder(canvas.FillRect(square, RDColor::COLORTABLE[RDColor::kGreen], GetNode(), kNpcDots.tag + index),
                      kNpcDots.z);
        if (m_touch) {
            // The touch is kept relative to the map control and the dot is in window pixels, so
            // the corner is added before they are compared. A dot at x = 100 answers touches from
            // 98 to 102.
            const RDPoint touched = m_mapCorner + m_touch->pixel;
            if (std::abs(touched.x - at.x) <= kRadius && std::abs(touched.y - at.y) <= kRadius)
                DrawName(canvas, touched + kNameOffset, dot.name, kNpcNameColor, kAlignTopLeft, kNpcNames.tag + index,
                         kNpcNames.z);
        }
        ++index;
    }
}

void BigMapWindow::DrawRegions(ICanvas& canvas)
{
    int tag = kRegions.tag;
    for (const auto& [key, region] : CRegionDataMgr::GetInstance()->GetRegions()) {
        // Being unsigned, a value below 0 would become a huge one, so the single comparison with
        // size() covers both ends.
        const auto kind = static_cast<size_t>(region.kind);
        if (region.GetMapKey() != m_mapKey || kind >= m_shownRegions.size())
            continue;
        // Each region keeps its own tag, whichever others are shown.
        const int ownTag = tag++;
        if (!m_shownRegions[kind])
            continue;
        const RDRect area = GetRenderRect(m_projection, region);
        SetPartZOrder(canvas.FillRect(m_mapCorner.x + area.left, m_mapCorner.y + area.top, m_mapCorner.x + area.right,
                                      m_mapCorner.y + area.bottom, kRegionColors[kind], GetNode(), ownTag),
                      kRegions.z);
    }
}

void BigMapWindow::DrawPlayer(ICanvas& canvas)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!m_onPlayerMap || !player)
        return;
    const TerrainPoint cell = player->GetCurPosition();
    // The text moves at the pace of the markers, not with each step, and keeps its last value
    // while the picture is not loaded.
    SetChildGbk("RolePosEdit", Format("%d, %d", cell.x, cell.y));
    DrawCentered(canvas, cell, kPlayerImage, kPlayer.tag, kPlayer.z);
}

/// The members in the scene, who are on the player's map.
void BigMapWindow::DrawTeamMembers(ICanvas& canvas)
{
    if (!m_onPlayerMap)
        return;
    int index = 0;
    for (const Proto::TEAM_MEMBER& member : CTeamDataMgr::GetInstance()->GetMembers()) {
        const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(member.roleGuid);
        // A member outside the scene has no role here, and the player's own mark comes from
        // DrawPlayer.
        if (!role || member.roleGuid == Tools::GetPlayerSelfGUID())
            continue;
        const TerrainPoint cell = role->GetCurPosition();
        // Without the member's picture a blue square of 3 by 3 pixels takes its place, under a tag
        // range of its own.
        if (DrawCentered(canvas, cell, kMemberImage, kMembers.tag + index, kMembers.z).width == 0) {
            const RDPoint at = ToWindow(cell);
            const RDRect square = RDRect::FromEdges(at.x - 1, at.y - 1, at.x + 2, at.y + 2);
            SetPartZOrder(
                canvas.FillRect(square, RDColor::COLORTABLE[RDColor::kBlue], GetNode(), kMemberDots.tag + index),
                kMemberDots.z);
        }
        // Counts the members drawn, so a member's tag can change from pass to pass; a tag does not
        // identify a member.
        ++index;
    }
}

void BigMapWindow::DrawIcons(ICanvas& canvas)
{
    const FontKeeper keeper(&canvas);
    canvas.SetCurFont(m_nameFont);
    for (int tag = kPlaceNames.tag; const MapIcon& place : m_placeNames) {
        // Tags 80000 to 80099 leave room for 100 names. Further places are left out, as their tags
        // would be those of the monsters.
        if (tag < kMonsters.tag)
            DrawName(canvas, ToWindow(place.cell), place.name, place.nameColor, kAlignCenter, tag++, kPlaceNames.z);
    }
    // UpdateBigMapUI does not read the monsters again, so on another map they would appear at
    // cells that mean nothing there.
    if (m_mapKey != m_monsterMapKey)
        return;
    for (int tag = kMonsters.tag; const MapIcon& monster : m_monsters) {
        const uint32_t image = monster.alive ? monster.livingImage : monster.killedImage;
        // Each monster uses up two tags, picture then name: 80100 and 80101, then 80102 and 80103.
        // A picture that is not loaded still takes its tag, so the others keep theirs.
        const RDSize size = DrawCentered(canvas, monster.cell, image, tag++, kMonsters.z);
        const RDPoint above = ToWindow(monster.cell) - RDPoint{0, size.height / 2};
        DrawName(canvas, above, monster.name, monster.nameColor, kAlignBottomCenter, tag++, kMonsters.z);
    }
}

void BigMapWindow::DrawTouchedCell(ICanvas& canvas)
{
    constexpr int kMargin = 10;
    constexpr int kBottomMargin = 30;
    constexpr int kLetterWidth = 10;
    constexpr int kLift = 35;  // clear of the finger

    const std::string text = Format("%d %d", m_touch->cell.x, m_touch->cell.y);
    const int width = kLetterWidth * static_cast<int>(text.size());
    // Keeps the text inside the control. In one 400 wide, "12 345" counts as 60, so a touch at x =
    // 395 puts it at 330. The upper limit is applied last and wins when the control is too narrow
    // for both margins.
    const int x = std::min(std::max(m_touch->pixel.x, kMargin), m_mapSize.width - width - kMargin);
    // The text stands 35 above the touch but no higher than 10: a touch at y = 20 gives -15, and
    // so 10.
    const int y = std::min(std::max(m_touch->pixel.y - kLift, kMargin), m_mapSize.height - kBottomMargin);
    SetPartZOrder(
        canvas.TextOut(m_mapCorner.x + x, m_mapCorner.y + y, text, m_touch->color, GetNode(), kTouchedCell.tag),
        kTouchedCell.z);
}
