// The scene's map: entering it, its regions, its ways and its sounds.
#include "Classes/World/GameSence.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/SenceView.h"
#include "Classes/World/TerrainCL.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/RegionConfig.h"
#include "Platform/Engine/Log.h"

namespace {

/// How far from a tap on a wall or a lake the walk may end.
constexpr int kGoalSearchRadius = 12;

// Gives an empty list when the table is not loaded or has no rows for the map. The list is built
// anew on each call.
template <class Config>
std::vector<RegionRect> RegionsOf(std::string_view mapKey)
{
    std::vector<RegionRect> regions;
    if (const auto* rows = Config::sm_poInstance ? Config::sm_poInstance->Get(mapKey) : nullptr) {
        for (const DATA::RegionCommon* row : *rows)
            regions.push_back(RegionRect::FromRow(*row));
    }
    return regions;
}

bool AnyContains(const std::vector<RegionRect>& regions, TerrainPoint cell)
{
    return std::ranges::any_of(regions, [cell](const RegionRect& region) { return region.Contains(cell); });
}

// Only 1 and 2 are stored; a name for any other gender is dropped.
void SetVoice(std::map<int, std::string>& voices, int gender, const std::string& name)
{
    constexpr int kMan = 1;
    constexpr int kWoman = 2;
    if (gender == kMan || gender == kWoman)
        voices[gender] = name;
}

// Tests first, because at() throws for a gender without a sound.
std::string GetVoice(const std::map<int, std::string>& voices, int gender)
{
    return voices.contains(gender) ? voices.at(gender) : std::string();
}

}  // namespace

GameSence::GameSence() = default;
GameSence::~GameSence() = default;

void GameSence::ReleaseObjects()
{
    // The selections and the grids are cleared before the actors are let go, so that neither still
    // refers to them.
    m_curSelect = nullptr;
    m_lastSelect = nullptr;
    for (Actors* actors : {&m_own, &m_heroView}) {
        actors->grid.SetSize(0, 0);
        // Two players who have struck each other hold each other.
        for (const auto& player : actors->players.TakeAll())
            DropTargets(*player);
        for (const auto& monster : actors->monsters.TakeAll())
            DropTargets(*monster);
        actors->npcs.TakeAll();
    }
    for (RDSmartPtr<CPlayer>* player : {&m_self, &m_hero}) {
        // The exchange empties the member first, while the local pointer keeps the player alive
        // until its targets are dropped.
        if (const auto released = std::exchange(*player, nullptr))
            DropTargets(*released);
    }
}

void GameSence::LoadMapArchives()
{
    // Emptied first, so that loading again does not add the same archives twice.
    m_mapFiles.Clear();
    m_mapFiles.AddArchive(GameStatus::GetInstance()->GetExteraDataPath() + "/" + TerrainDataServer::kArchiveName);
    m_mapFiles.AddArchive(FileBase::GetInstance()->GetCurWorkPath() + "res/" + TerrainDataServer::kArchiveName);
}

void GameSence::OnEnterMap()
{
    ClearSence();
    m_selfAppeared = false;
    if (m_self) {
        m_self->ClearTakeGrid(false);
        m_self->Hide();
    }
    // The view was given a pointer to map data that the terrain owns, so it has to let go before
    // the terrain is destroyed.
    if (m_view)
        m_view->SetMap(nullptr, {});
    m_terrain.reset();
    m_mapKey.clear();
    // Runs with the key already cleared, so the old map's regions and crossing rules do not linger
    // until LoadTerrain.
    ReadMapRules();
}

void GameSence::OnLeaveGame()
{
    // Comes before SetPlayer, since it still needs m_self to free the player's place on the grid.
    OnEnterMap();
    DestroyHero();
    SetPlayer(nullptr);
    m_selfId = 0;
    m_npcQuestStatus.clear();
    AutoFindPathObject::GetInstance()->Clear();
    PlayBGM({});
}

void GameSence::SetRoleMapSize(int width, int height)
{
    m_own.grid.SetSize(width, height);
    m_heroView.grid.SetSize(width, height);
}

// When the file cannot be read, the key and the rules are already those of the new map, but there
// is no terrain: the view gets null and the result is false.
bool GameSence::LoadTerrain(const std::string& mapKey)
{
    m_mapKey = mapKey;
    ReadMapRules();
    DrawInfo::GetInstance()->SetCurSenceName(mapKey);

    if (m_mapFiles.IsEmpty())
        LoadMapArchives();
    std::optional<MapData> map = m_mapFiles.Read(mapKey);
    if (!map)
        LogError("The map file of %s is missing or damaged", mapKey.c_str());
    auto terrain = map ? std::make_unique<TerrainCL>(std::move(*map)) : nullptr;
    // The view moves to the new map data while m_terrain still holds the old, so it is not left
    // pointing at destroyed data. Moving the unique_ptr afterwards does not change the terrain's
    // address.
    if (m_view)
        m_view->SetMap(terrain ? &terrain->GetMapData() : nullptr, mapKey);
    m_terrain = std::move(terrain);
    SpriteFrameManager::GetInstance()->UpdataGC(false);
    return m_terrain != nullptr;
}

// Without a row for the map the name is empty and nobody may be walked through. Relive and through
// regions are kept in members, while the other kinds are read when asked for.
void GameSence::ReadMapRules()
{
    const DATA::MapConfig* maps = DATA::MapConfig::sm_poInstance;
    const DATA::Map* map = maps ? maps->GetByKeyName(m_mapKey) : nullptr;
    m_mapName = map ? map->name : "";
    m_crossPlayers = map && map->crossHuman;
    m_crossMonsters = map && map->crossMonster;
    m_reliveRegions = RegionsOf<DATA::ReliveRegionConfig>(m_mapKey);
    m_throughRegions = RegionsOf<DATA::ThroughRegionConfig>(m_mapKey);
    m_curReliveRegion = {};
}

bool GameSence::InSafeZone(int x, int y) const
{
    return AnyContains(RegionsOf<DATA::SafeRegionConfig>(m_mapKey), {x, y});
}

bool GameSence::InAthleticsZone(int x, int y) const
{
    return AnyContains(RegionsOf<DATA::AthleticsRegionConfig>(m_mapKey), {x, y});
}

bool GameSence::InStallRegion(const std::string& mapKey, int x, int y) const
{
    // A stall region is always its rectangle.
    return std::ranges::any_of(RegionsOf<DATA::StallRegionConfig>(mapKey), [&](const RegionRect& region) {
        return RegionRect{region.rect}.Contains({x, y});
    });
}

// A cell is taken when a living role other than the mover stands there and the map does not let
// its kind be passed. Where only monsters may be crossed, a monster leaves the cell free and a
// player blocks it. Inside a through region nobody blocks.
bool GameSence::IsTaken(TerrainPoint cell, const RoleCL* mover) const
{
    const auto isInTheWay = [&](const RoleCL* role) {
        const bool passable =
            (role->GetType() == kRolePlayer && m_crossPlayers) || (role->GetType() == kRoleMonster && m_crossMonsters);
        return role != mover && role->IsAlive() && !passable;
    };
    return std::ranges::any_of(m_own.grid.GetRoles(cell), isInTheWay) && !AnyContains(m_throughRegions, cell);
}

bool GameSence::CanStandOn(TerrainPoint cell, const RoleCL* mover) const
{
    return m_terrain && !m_terrain->IsTerrainForbid(cell.x, cell.y) && !IsTaken(cell, mover);
}

std::optional<std::vector<TerrainPoint>> GameSence::FindPath(TerrainPoint from, TerrainPoint to, int reach,
                                                             const RoleCL* mover) const
{
    if (!m_terrain)
        return std::nullopt;
    PathFinder& finder = m_terrain->GetPathFinder();
    PathOptions options{reach, [&](TerrainPoint cell) { return IsTaken(cell, mover); }};
    if (auto path = finder.Find(from, to, options))
        return path;
    // The goal itself could not be reached, so the walk aims at the nearest reachable cell within
    // 12 of it. Reach becomes 0 because that cell is now the exact goal. This search is not given
    // the check for roles, so the second Find can still fail and return nothing.
    const auto nearby = finder.FindNearestReachable(from, to, kGoalSearchRadius);
    options.reach = 0;
    return nearby ? finder.Find(from, *nearby, options) : std::nullopt;
}

void GameSence::PlayBGM(const std::string& name)
{
    CSoundManagerCL* sounds = CSoundManagerCL::GetInstance();
    // The same piece is left to play on without a restart; if it has ended, it starts again.
    if (name == m_musicName && sounds->IsPlaying(m_musicId))
        return;
    // Stops the old sound before m_musicId is overwritten, as its id would be lost afterwards.
    sounds->Stop(m_musicId);
    m_musicName = name;
    m_musicId = sounds->Play2D(name, kVolumeMusic);
}

void GameSence::SetGongShaSound(int gender, const std::string& name)
{
    SetVoice(m_gongShaSounds, gender, name);
}

std::string GameSence::GetGongShaSound(int gender) const
{
    return GetVoice(m_gongShaSounds, gender);
}

// Hint sounds have their own map, so setting one leaves the other sound of that gender unchanged.
void GameSence::SetHintSound(int gender, const std::string& name)
{
    SetVoice(m_hintSounds, gender, name);
}

std::string GameSence::GetHintSound(int gender) const
{
    return GetVoice(m_hintSounds, gender);
}
