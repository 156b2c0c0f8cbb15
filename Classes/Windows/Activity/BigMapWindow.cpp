/*
 * Shows one map at a time, keeps its markers fresh and turns a touch into a walk. UpdateBigMapUI
 * chooses the map, clears what belonged to the former one and reads the rows and icons; after that
 * UpDatedataM refits the projection, sends off a waiting walk and redraws the markers on one
 * update in ten. A touch or a chosen row merely leaves a goal in m_walkTarget, which the next
 * update takes and hands to the player. The monsters stand apart from this refill: the constructor
 * reads them for the map the player is on at that moment.
 */
#include "Classes/Windows/Activity/BigMapWindow.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/CRegionDataMgr.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/OtherHeaderMenu.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/TerrainCL.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/MapiconConfig.h"
#include "GameData/Tables/MonsInfoConfig.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr uint32_t kDefaultNameColor = 0xFFFFF000;
constexpr int kRedrawUpdates = 10;
constexpr int kMoveRunning = 1;
constexpr int kMonsInfoZ = 101;  // over the picture

// Kinds without a box here stay hidden: the bits of m_shownRegions start at 0, and nothing but
// these boxes flips them.
constexpr std::pair<const char*, MapRegion::Kind> kRegionBoxes[] = {
    {"SafeCB", MapRegion::kSafe}, {"StallCB", MapRegion::kStall}, {"ReliveCB", MapRegion::kRelive}};

}  // namespace

void BigMapWindow::Open(const std::string& mapKey)
{
    // A window that is already open is filled again, so a call with another key switches its map.
    // The track is shown, as noTrack keeps its default of false.
    if (auto* window = ShowWnd<BigMapWindow>())
        window->UpdateBigMapUI(mapKey);
}

void BigMapWindow::Toggle()
{
    if (GetWnd<BigMapWindow>())
        CloseWnd<BigMapWindow>();
    else
        Open();
}

BigMapWindow::BigMapWindow(const std::string& name)
    : GameWnd(name), m_nameFont(LuaAux::GetLuaGlobal("BigMapWindow_JumpNameFont", "SIMLI18")),
      m_nameColor(LuaAux::GetLuaGlobal("BigMapWindow_JumpNameTxtColor", kDefaultNameColor)),
      m_showNpcSubName(LuaAux::GetLuaGlobal("ShowNpcSubName", false))
{
    PlayOpenAndCloseSounds();
    // Needs m_nameColor, which the initializers have set by now: an icon without a colour of its
    // own takes it.
    InitMonsterImg();
    // Has to come before BindControls and SetTabPushed, which look the controls up by name.
    BuildScript("BigMapWindow");
    BindControls();
    SetTabPushed();

    static constexpr int kMenuTexts[] = {309, 326, 325, 308, 324, 323, 307, 322, 306};
    // Lives as long as the program and counts up, so each window gives its menu a new name:
    // OtherHeaderMenu1, then OtherHeaderMenu2.
    static int s_menus = 0;
    auto* menu = new OtherHeaderMenu("OtherHeaderMenu" + std::to_string(++s_menus), kMenuTexts);
    menu->AttachNode(OtherHeaderMenu::kZOrder);
    // The menu gets no parent here, so closing the window has to close it too; CloseM does that
    // through this handle.
    m_playerMenu = WndHandle<OtherHeaderMenu>(menu);
    Bind("MonsNPCNearbyPlayerLB", WndEvent::RButtonUp, &BigMapWindow::List_OnRButtonUp);
    // A touch screen has no right button: there a tap on a nearby player offers the menu.
    Bind("MonsNPCNearbyPlayerLB", WndEvent::LButtonUp, &BigMapWindow::List_OnRButtonUp);
}

void BigMapWindow::CloseM()
{
    if (OtherHeaderMenu* menu = m_playerMenu.GetLive()) {
        // The popup is cleared just when it is this window's menu; a popup that belongs to
        // something else stays up.
        if (RDGetUIManager()->GetPopupMenu() == menu)
            RDGetUIManager()->SetPopupMenu(nullptr, true);
        menu->CloseM();
    }
    m_playerMenu.Reset();
    GameWnd::CloseM();
}

void BigMapWindow::List_OnRButtonUp()
{
    const auto* list = Child<RDWnd2DListBoxCL>("MonsNPCNearbyPlayerLB");
    OtherHeaderMenu* menu = m_playerMenu.GetLive();
    // Both mouse buttons lead here on either tab. On the places tab a click must end here, because
    // those rows are not players.
    if (m_tab != Tab::NearbyPlayers || !list || !menu)
        return;
    const int row = list->GetCurSel().row;
    if (row < 0 || row >= list->GetStrNum())
        return;
    // A row holds nothing but a name, so the player is sought among those nearby now. One who has
    // left since the list was filled gets no menu, and of two with the same name the first is
    // taken.
    const std::string name = list->GetString(row);
    for (const auto& player : GameSence::GetInstance()->GetNearbyPlayers()) {
        if (player->GetPlayerName() == name) {
            menu->Open(player->GetID(), false);
            return;
        }
    }
}

void BigMapWindow::BindControls()
{
    if (const RDWnd2DBaseCL* map = OnTap("BigMapCtrl", &BigMapWindow::BigMapCtrl_OnLButtonUp)) {
        // Measured once. ToWindow adds this corner to the markers and UpdateProjection fits the
        // picture to this size, so neither would follow a control that is moved or resized later.
        m_mapCorner = map->GetPosM();
        m_mapSize = map->GetSizeM();
    }
    // A tap flips the bit of that kind, and the regions change with the next redraw of the
    // markers, not at once.
    for (const auto& [box, kind] : kRegionBoxes)
        OnTap(box, [this, kind] { m_shownRegions.flip(kind); });
    CloseOnTap("CloseBtn");
    OnTap("NPCFilterBtn", &BigMapWindow::DoNPCFilterBtn_OnLButtonUp);
    OnTap("NearbyPlayerFilterBtn", &BigMapWindow::NearbyPlayerFilterBtn_OnLButtonUp);
    Bind("MonsNPCNearbyPlayerLB", WndEvent::LButtonDbClick, &BigMapWindow::List_OnLButtonDbClick);
    if (FindChildM("WorldMapBtn"))
        OnTap("WorldMapBtn", &BigMapWindow::WorldMapBtn_OnLButtonUp);
}

// Monsters and place names come from the same table and are returned together. InitMonsterImg
// keeps the rows with a living image; UpdateBigMapUI keeps those without one that have a name. A
// colour of 0 in the table means m_nameColor.
std::vector<BigMapWindow::MapIcon> BigMapWindow::ReadMapIcons(const std::string& mapKey) const
{
    std::vector<MapIcon> icons;
    const DATA::MapiconConfig* table = DBManager::GetInstance()->GetMapiconConfig();
    if (!table)
        return icons;
    for (const DATA::Mapicon* row : table->records) {
        if (TextOf(row->keyName) != mapKey)
            continue;
        icons.push_back(
            {.id = static_cast<int>(row->id),
             .name = std::string(TextOf(row->jumpName)),
             .livingImage = static_cast<uint32_t>(row->notKilledImage),
             .killedImage = static_cast<uint32_t>(row->killedImage),
             .cell = {row->mapX, row->mapY},
             .nameColor = row->nameColor != 0 ? RDColor(static_cast<uint32_t>(row->nameColor)) : m_nameColor});
    }
    return icons;
}

void BigMapWindow::InitMonsterImg()
{
    // Kept beside the list because the window may show another map later; DrawIcons compares the
    // two keys before it draws a monster.
    m_monsterMapKey = GameSence::GetInstance()->GetMapKeyName();
    m_monsters = ReadMapIcons(m_monsterMapKey);
    std::erase_if(m_monsters, [](const MapIcon& icon) { return icon.livingImage == 0; });
}

void BigMapWindow::UpdateMonsterAlive(int id, bool alive)
{
    // An id that is not in the list is ignored. The flag alone changes here, and DrawIcons picks
    // the image by it on its next pass.
    if (const auto monster = std::ranges::find(m_monsters, id, &MapIcon::id); monster != m_monsters.end())
        monster->alive = alive;
}

void BigMapWindow::UpdateBigMapUI(const std::string& mapKey, bool noTrack)
{
    RemoveMarkers();
    // The goal was a cell of the map shown before, or of the map that the player has left.
    m_touch.reset();
    SetChildGbk("MousePosEdit", "");
    // Lets the very next update draw the markers instead of waiting out the round of ten.
    m_updateCount = 0;
    const GameSence& scene = *GameSence::GetInstance();
    if (!scene.GetTerrain())
        return;

    m_mapKey = mapKey.empty() ? scene.GetMapKeyName() : mapKey;
    // Must be settled before ShowWhereThePlayerIs, which shows or hides the position texts by it.
    m_onPlayerMap = m_mapKey == scene.GetMapKeyName();
    ShowWhereThePlayerIs();
    m_noTrack = noTrack;
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    const DATA::Map* map = maps ? maps->GetByKeyName(m_mapKey) : nullptr;
    m_imageId = map ? ConvertImageId::GetMiniMapImageID(static_cast<uint32_t>(map->miniMap)) : 0;
    SetChildGbk("MapNameEdit", map ? std::string(TextOf(map->name)) : std::string());
    if (!map)
        return;

    // Works on the m_imageId set above. If that picture is not loaded yet, the call in UpDatedataM
    // catches up later.
    UpdateProjection();
    m_placeNames = ReadMapIcons(m_mapKey);
    std::erase_if(m_placeNames, [](const MapIcon& icon) { return icon.livingImage != 0 || icon.name.empty(); });
    ReadJumpRows();
    ReadNpcRows();
    // Sorting comes before filling, since a double click turns the row's number into an index of
    // m_npcs. Sorting afterwards would send the player to the wrong NPC.
    SortListByName();
    DoNPCFilterBtn_OnLButtonUp();
    UpdateMonsInfo();
}

/// The player's place belongs on the map the player is on; any other map is only looked at, and says how to get there.
void BigMapWindow::ShowWhereThePlayerIs()
{
    for (const char* name : {"RolePosCaption", "RolePosEdit", "GoalCaption", "MousePosEdit"}) {
        if (RDWnd2DBaseCL* control = Child(name))
            control->SetVisibleM(m_onPlayerMap);
    }
    if (RDWnd2DBaseCL* hint = Child("ElsewhereHint"))
        hint->SetVisibleM(!m_onPlayerMap);
    if (!m_onPlayerMap) {
        SetChildGbk("RolePosEdit", "");
        SetChildGbk("MousePosEdit", "");
    }
}

void BigMapWindow::UpdateMonsInfo()
{
    RDWnd2DBaseCL* map = Child("BigMapCtrl");
    const DATA::MonsInfoConfig* table = DBManager::GetInstance()->GetMonsInfoConfig();
    if (!map || !table)
        return;
    // The images are children of the map control, so those of the map shown before go first.
    map->CloseAllChildM();
    for (size_t index = 0; index < table->records.size(); ++index) {
        const DATA::MonsInfo& info = *table->records[index];
        if (TextOf(info.mapName) != m_mapKey || info.image == 0)
            continue;
        // The table index is part of the name, so two rows with the same keyName still get
        // different names.
        auto* image = new RDWnd2DImageCL(Format("%s_%d", TextOf(info.keyName), static_cast<int>(index)), map,
                                         static_cast<uint32_t>(info.image), info.x, info.y);
        image->SetTipInfo(std::string(TextOf(info.text)));
        image->AttachNode(kMonsInfoZ);
    }
}

/// Without a loaded picture the former values stay.
void BigMapWindow::UpdateProjection()
{
    const ICanvas::TexturePtr picture = LoadedTexture(GetScreenCanvas(), m_imageId);
    const TerrainCL* terrain = GameSence::GetInstance()->GetTerrain();
    if (!picture || !terrain)
        return;
    const RDSize pixels{picture->GetWidth(), picture->GetHeight()};
    const RDSize cells{terrain->GetWidth(), terrain->GetHeight()};
    // A side of 0 would lead to a division by zero, here or in the touch handler, which divides by
    // both the scale and the cell size.
    if (std::min({pixels.width, pixels.height, cells.width, cells.height, m_mapSize.width, m_mapSize.height}) <= 0)
        return;
    // For example, 1024 picture pixels over 256 cells give 4 per cell. At a scale of 0.5 a cell
    // takes 2 client pixels, so a touch at x = 101 is picture pixel 202 and cell 50.
    m_projection.cell = {static_cast<float>(pixels.width) / cells.width,
                         static_cast<float>(pixels.height) / cells.height};
    m_projection.scale = ScaleToFit(*picture, m_mapSize);
}

void BigMapWindow::UpDatedataM()
{
    // Asked at each update, because the picture may become available after the map was chosen.
    UpdateProjection();
    UpdataAutoMove();
    if (ICanvas* canvas = GetScreenCanvas(); canvas && m_updateCount == 0)
        DrawMarkers(*canvas);
    // Runs from 0 to 9, and the markers are drawn at 0; whoever needs them sooner sets it back to
    // 0.
    m_updateCount = (m_updateCount + 1) % kRedrawUpdates;
    GameWnd::UpDatedataM();
}

bool BigMapWindow::DrawM(ICanvas* canvas)
{
    // Drawn with each frame, apart from the round of ten. DrawTouchedCell reads m_touch without a
    // test of its own, so this one is required.
    if (m_touch)
        DrawTouchedCell(*canvas);
    return GameWnd::DrawM(canvas);
}

void BigMapWindow::UpdataAutoMove()
{
    // Taken and cleared in one step: a goal is sent once, and is dropped when there is no player
    // to walk to it.
    const std::optional<WalkTarget> target = std::exchange(m_walkTarget, {});
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!target || !player)
        return;
    player->SetAutoAttac(false);
    player->ResetAutoQuestState();
    // The id is -1 for a bare cell, by the default of MoveToHandler; WalkToNpc is the one that
    // passes a real id.
    player->SetAutoMove(target->npcId, target->cell.x, target->cell.y, kMoveRunning);
}

void BigMapWindow::BigMapCtrl_OnLButtonUp(EventDataD& event)
{
    const TerrainCL* terrain = GameSence::GetInstance()->GetTerrain();
    // On a map other than the player's a touch neither walks nor leaves a mark.
    if (!m_onPlayerMap || !terrain)
        return;
    const RDPoint pixel{event.m_nX, event.m_nY};
    MoveToHandler(m_projection.ClientCoordToLogicGridCoord(pixel));

    const TerrainPoint cell{static_cast<int>(pixel.x / (m_projection.scale.x * m_projection.cell.x)),
                            static_cast<int>(pixel.y / (m_projection.scale.y * m_projection.cell.y))};
    // A forbidden cell is merely shown in red; the walk to it has been asked for all the same.
    m_touch = {cell, pixel,
               RDColor::COLORTABLE[terrain->IsTerrainForbid(cell.x, cell.y) ? RDColor::kRed : RDColor::kWhite]};
    if (auto* label = Child<RDWnd2DEditCL>("MousePosEdit")) {
        label->SetTextColor(m_touch->color);
        label->SetTextM(Format("%d, %d", cell.x, cell.y));
    }
    // Brings the names of the NPCs under the touch with the next update, since DrawNpcDots tests
    // m_touch.
    m_updateCount = 0;
}

void BigMapWindow::WorldMapBtn_OnLButtonUp()
{
    if (LuaAux::GetLuaGlobal("UseNewWorldMap", false))
        LuaApi::Lua_OpenWindow(0, "WorldMap.lua");
    else
        GUIFormManager::GetInstance()->ShowWndByClassName("WorldMapWnd");
}
