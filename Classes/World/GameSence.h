// The world around the local player: the map, who and what is on it, the selection, and the camera.
// Positions are cells unless they are called pixels; texts are GBK. `heroView` chooses the second set of actors: those
// that the server reports to the hero, which are never shown.
#pragma once

#include "Classes/Actors/WorldLabel.h"
#include "Classes/World/RegionRect.h"
#include "Classes/World/RoleGrid.h"
#include "Classes/World/SenceList.h"
#include "GameData/Maps/TerrainDataServer.h"
#include "Platform/Engine/Geometry.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

class CMonster;
class CNpc;
class CPlayer;
class CPlayerSelfCL;
class PlayerHeroCL;
class RoleCL;
class RoleOverhead;
class SenceItem;
class SenceView;
class TerrainCL;
struct NPCAppear;
struct RenderLayers;
struct SRoleProp;
struct _SMonsterAppear;
namespace Engine {
class Node;
}

class GameSence {
public:
    enum SelectKind : int { kSelectAny = 0, kSelectPlayer = 1, kSelectMonster = 2, kSelectOpponent = 3 };
    enum HideFlag : int { kHidePlayers = 1, kHideMonsters = 2, kHideNpcs = 4, kHideHeroes = 8, kHideServants = 16 };

    /// Where, and in which colour, the scripts want the notice of a running download.
    struct DownLoadMessageInfo {
        RDPoint position;
        RDColor color = kOpaqueWhite;
    };

    static GameSence* GetInstance();
    /// Null when there is none; for destructors.
    static GameSence* PeekInstance();

    // The map

    /// Opens the overlay's map archive and the shipped one.
    void LoadMapArchives();
    /// Forgets the last map and everybody on it but the local player, who is hidden until it appears again.
    void OnEnterMap();
    /// Forgets the local player and its hero too, and ends the music.
    void OnLeaveGame();
    /// The size that the server gave; cells outside it cannot be occupied.
    void SetRoleMapSize(int width, int height);
    /// Makes that map the current one. False, and no terrain, when its file is missing or damaged.
    bool LoadTerrain(const std::string& mapKey);
    /// Null between maps.
    TerrainCL* GetTerrain() const { return m_terrain.get(); }
    const std::string& GetMapKeyName() const { return m_mapKey; }
    const std::string& GetMapName() const { return m_mapName; }

    bool InSafeZone(int x, int y) const;
    bool InAthleticsZone(int x, int y) const;
    bool InStallRegion(const std::string& mapKey, int x, int y) const;
    const std::vector<RegionRect>& GetReliveRegionVector() const { return m_reliveRegions; }
    const RegionRect& GetCurReliveRegion() const { return m_curReliveRegion; }
    void SetCurReliveRegion(const RegionRect& region) { m_curReliveRegion = region; }

    // Cells and ways

    /// For RoleCL::TakeGrid and ClearTakeGrid.
    RoleGrid& GetRoleGrid(bool heroView) { return View(heroView).grid; }
    /// The one who occupies the cell, the living before the dead.
    RDSmartPtr<RoleCL> GetRoleOnGrid(int x, int y) const;
    RDSmartPtr<RoleCL> GetAliveRoleOnServerGrid(int x, int y) const;
    /// Whether the ground is open, and nobody stands there whom the map forbids `mover` to walk through.
    bool CanStandOn(TerrainPoint cell, const RoleCL* mover) const;
    /// The cells after `from` up to `reach` steps from `to`, round other roles where that is possible. A goal that
    /// cannot be reached is replaced by a nearby one that can; nothing when there is none.
    std::optional<std::vector<TerrainPoint>> FindPath(TerrainPoint from, TerrainPoint to, int reach,
                                                      const RoleCL* mover) const;

    // The local player and its hero

    void SetPlayer(RDSmartPtr<CPlayer> player);
    RDSmartPtr<CPlayerSelfCL> GetPlayerSelf() const;
    /// The same, for those who need no more than any player has.
    CPlayer* GetSelfRole() const { return m_self.get(); }
    void SetPlayerSelfID(uint64_t guid);
    uint64_t GetPlayerSelfID() const { return m_selfId; }
    int GetPlayerGridPosX() const;
    int GetPlayerGridPosY() const;
    /// How far the local player is from its cell's centre, in cells: -0.5 to 0.5.
    float GetPlayerGridOffsetX() const { return GetPlayerGridOffset().x; }
    float GetPlayerGridOffsetY() const { return GetPlayerGridOffset().y; }

    /// Makes and holds the hero, which joins the players when it appears.
    virtual void CreateHero() = 0;
    void DestroyHero();
    RDSmartPtr<PlayerHeroCL> GetPlayerHero() const;
    CPlayer* GetHeroRole() const { return m_hero.get(); }
    uint64_t GetPlayerHeroGUID() const;

    // The others. A lookup gives null for one who is not there.

    /// `player` may be null: then the hero, or else a new player, takes the record.
    void OnPlayerAppear(RDSmartPtr<CPlayer> player, const SRoleProp& prop, bool heroView);
    void OnMonsterAppear(const _SMonsterAppear& record, bool heroView);
    void OnNPCAppear(const NPCAppear& record, bool heroView);
    void OnMonsterServant(uint64_t guid, const std::string& masterName, int level);
    void DelPlayerByID(uint64_t guid, bool heroView);
    void DelMonsterByID(uint64_t guid, bool heroView);
    void DelNPCByID(uint64_t guid, bool heroView);
    /// Removes every item, and every actor but the local player.
    void ClearSence();

    RDSmartPtr<CPlayer> GetOtherPlayer(uint64_t guid, bool heroView = false) const;
    RDSmartPtr<CMonster> GetMonster(uint64_t guid, bool heroView = false) const;
    RDSmartPtr<CNpc> GetNPC(uint64_t guid, bool heroView = false) const;
    /// Finds nobody while there is no local player.
    RDSmartPtr<RoleCL> GetRoleByID(uint64_t guid) const;
    RDSmartPtr<CPlayer> GetPlayerByName(std::string_view name) const;
    RDSmartPtr<CNpc> GetNPCByTemplateID(uint32_t templateId) const;
    /// In order of arrival. Copy a list before doing anything that may change it.
    const std::vector<RDSmartPtr<CPlayer>>& GetNearbyPlayers() const { return m_own.players.All(); }
    const std::vector<RDSmartPtr<CMonster>>& GetAllMonsters(bool heroView = false) const;
    const std::vector<RDSmartPtr<CNpc>>& GetNpcList() const { return m_own.npcs.All(); }

    /// Also for the characters of that template that appear later.
    void SetNPCQuestStatus(uint32_t templateId, int status);
    /// Shows the blow a moment from now, when the attacker's swing or missile lands.
    void AddDelayAttac(uint64_t attackerId, uint64_t targetId, int damage, int secondDamage, int showKind, int skillId);
    /// By owner: whether the player follows that stall.
    std::map<uint64_t, bool>& GetTakeCareStall() { return m_takeCareStalls; }

    // Items on the ground

    void ItemAppear(RDSmartPtr<SenceItem> item);
    void ItemDisappear(uint64_t guid);
    RDSmartPtr<SenceItem> GetSenceItem(uint64_t guid) const;
    const std::vector<RDSmartPtr<SenceItem>>& GetSenceItems() const { return m_items.All(); }
    /// At most `range` steps from the local player; with `toPickUp` only those that FilterUnAutoPickupItem passes.
    RDSmartPtr<SenceItem> GetNearestSenceItem(int range, bool toPickUp = false) const;
    /// True for an item that is to be picked up automatically.
    bool FilterUnAutoPickupItem(const SenceItem& item) const;
    /// The server has refused the item, so automatic pick-up leaves it alone for a while.
    void InsertDirtyItem(uint64_t guid);
    /// Lets an item that has come into the package fly to the player, if it lies, or just lay, on the ground.
    void CheckFlyItemToPackage(uint64_t guid);

    // Selection

    void SetCurSelect(RDSmartPtr<RoleCL> role);
    const RDSmartPtr<RoleCL>& GetCurSelect() const { return m_curSelect; }
    void SetLastSelect(RDSmartPtr<RoleCL> role);
    /// Follows SetCurSelect; 0 for none.
    uint64_t GetSelectObjGUID() const { return m_selectedGuid; }
    void SetSelectObjGUID(uint64_t guid) { m_selectedGuid = guid; }

    /// Each goes on to the next living target by distance, and tells whether there was one. `kind` is a SelectKind.
    bool ChangeSelect(int kind);
    bool SelectTargetByType(int kind) { return ChangeSelect(kind); }
    /// Whether the selection is one of the targets of that kind.
    bool IsSelectedOfKind(int kind) const;
    bool OnSelectTargetMonster() { return ChangeSelect(kSelectMonster); }
    bool OnSelectTargetPlayer() { return ChangeSelect(kSelectPlayer); }
    /// The player has gone on to that target.
    virtual void OnTargetChosen(RoleCL& target) = 0;
    /// Leaves out the local player's own servants.
    RDSmartPtr<CMonster> GetNearestMonster(const RDRect& cells, bool mustBeReachable) const;
    /// Only looks for a way when `forceCheck` asks for that.
    bool CheckCanReachMonster(const RDSmartPtr<RoleCL>& target, bool forceCheck) const;

    /// What a tap on that map pixel hits: the living role in front, but never the local player.
    RDSmartPtr<RoleCL> PickRole(RDPoint pixel) const;
    RDSmartPtr<SenceItem> PickSenceItem(RDPoint pixel) const;

    // The frame and the screen. Without AttachTo everything but the showing works.

    /// Hangs the world's layers under `parent`, whose space is the screen's.
    void AttachTo(Engine::Node& parent, int z);
    /// Advances every actor to the logical tick.
    void Update();
    /// Shows what lies around that map pixel, which comes to the middle of the screen.
    void Render(float x, float y);
    /// Until the next Render.
    void Hide();
    /// The map pixel that the camera follows: the local player's feet.
    Engine::Vec2 GetCameraPos() const;
    /// Empties the layers; the next Render fills them again.
    void ClearNodeTree();
    /// Applies the game status's scene scale.
    void SetSceneScale();
    /// Marks the blocked cells, or stops doing so.
    void SwitchDebugMode();

    /// Null before AttachTo. The effect layer lies between the bodies and what is overhead.
    const RenderLayers* GetRenderLayers() const;
    Engine::Node* GetEffectLayer() const;
    /// From a map pixel to the space of the layers.
    Engine::Vec2 LeftTop2LeftBotPixes(Engine::Vec2 pixel) const;
    /// Screen points have y downwards, as touches do.
    RDPoint ScreenToMapPixel(RDPoint point) const;
    TerrainPoint ScreenToGrid(RDPoint point) const;
    RDPoint MapPixelToScreen(Engine::Vec2 pixel) const;
    /// Whether something that stands on that map pixel may reach into the screen.
    bool IsInView(Engine::Vec2 pixel) const;

    // What is shown

    void SetHideOtherPlayer(bool hide) { m_hideOtherPlayers = hide; }
    bool GetHideOtherPlayer() const { return m_hideOtherPlayers; }
    void SetHideSelfGuildPlayer(bool hide) { m_hideGuildPlayers = hide; }
    bool GetHideSelfGuildPlayer() const { return m_hideGuildPlayers; }
    /// HideFlag bits.
    void SetHideRoleFlag(int flags) { m_hideFlags = flags; }
    void SetHideHats(bool hide);
    bool GetHideHats() const;
    void SetShowMonsterHpText(bool show);
    bool GetShowMonsterHpText() const { return m_showMonsterHpText; }
    /// Takes over those two switches of the basic settings.
    void ApplyBasicSetting();

    void SetHeroNameColor(RDColor color);
    RDColor GetHeroNameColor() const { return m_heroNameColor.value_or(kOpaqueWhite); }
    /// The colour of a family's side in a running war; outside one, the player's own colour.
    RDColor GetCastleWarPlayerNameColor(const CPlayer& player, const std::string& family) const;
    RDColor GetFamilyWarPlayerNameColor(const CPlayer& player, const std::string& family) const;
    void SetDownLoadMessageInfo(int x, int y, const std::string& colorText);

    // Sound. A gender is 1 (man) or 2 (woman); a voice that no script has set is empty.

    /// Does not restart the tune that is playing.
    void PlayBGM(const std::string& name);
    void SetGongShaSound(int gender, const std::string& name);
    std::string GetGongShaSound(int gender) const;
    void SetHintSound(int gender, const std::string& name);
    std::string GetHintSound(int gender) const;

protected:
    GameSence();
    virtual ~GameSence();

    virtual void OnMonsterRemoveAfterDie(uint64_t guid) = 0;
    virtual void FlyItemToPlayer(const SenceItem& item) = 0;

    /// Lets go of every actor and item without telling anybody.
    void ReleaseObjects();

    RDSmartPtr<CPlayer> m_hero;

private:
    struct Actors {
        RoleGrid grid;
        SenceList<CPlayer> players;
        SenceList<CMonster> monsters;
        SenceList<CNpc> npcs;
    };
    struct DelayedAttack {
        uint64_t attackerId;
        uint64_t targetId;
        int damage;
        int secondDamage;
        int showKind;
        int skillId;
        uint32_t dueTick;
    };

    Actors& View(bool heroView) { return heroView ? m_heroView : m_own; }
    const Actors& View(bool heroView) const { return heroView ? m_heroView : m_own; }
    /// Calls `visit` for everybody in that view but the local player.
    static void ForEachRole(const Actors& actors, const auto& visit)
    {
        for (const auto& player : actors.players.All())
            visit(*player);
        for (const auto& monster : actors.monsters.All())
            visit(*monster);
        for (const auto& npc : actors.npcs.All())
            visit(*npc);
    }

    void ReadMapRules();
    bool IsTaken(TerrainPoint cell, const RoleCL* mover) const;
    Engine::Vec2 GetPlayerGridOffset() const;
    void Retire(const RDSmartPtr<RoleCL>& role, bool heroView);
    static void DropTargets(RoleCL& role);
    void ClearActors(bool heroView);
    void UpdateRoles(bool heroView);
    void RemoveCorpse(const RoleCL& role, bool heroView);
    void LandDelayedAttacks();
    bool IsOwnServant(const CMonster& monster) const;
    std::vector<RoleCL*> ListTargets(int kind) const;
    bool IsHidden(const RoleCL& role) const;
    /// Shows the role and gathers the boxes over its head, for KeepHeadsApart.
    void ShowRole(RoleCL& role, const RenderLayers& layers);
    /// Moves the heads and the damage numbers of the shown roles that would overlap apart.
    void KeepHeadsApart();
    bool IsHiddenMonster(const CMonster& monster) const;
    bool IsHiddenPlayer(const CPlayer& player) const;

    TerrainDataServer m_mapFiles;
    std::unique_ptr<TerrainCL> m_terrain;
    std::unique_ptr<SenceView> m_view;
    std::string m_mapKey;
    std::string m_mapName;
    std::vector<RegionRect> m_reliveRegions;
    std::vector<RegionRect> m_throughRegions;
    RegionRect m_curReliveRegion;
    bool m_crossPlayers = false;
    bool m_crossMonsters = false;

    Actors m_own;
    Actors m_heroView;
    RDSmartPtr<CPlayer> m_self;
    uint64_t m_selfId = 0;
    bool m_selfAppeared = false;                 ///< on the current map
    std::vector<RDSmartPtr<RoleCL>> m_updating;  ///< kept for its room
    std::deque<DelayedAttack> m_delayedAttacks;
    std::map<uint32_t, int> m_npcQuestStatus;
    std::map<uint64_t, bool> m_takeCareStalls;

    SenceList<SenceItem> m_items;
    std::deque<RDSmartPtr<SenceItem>> m_vanishedItems;  ///< the last few
    std::map<uint64_t, uint32_t> m_dirtyItemTicks;

    RDSmartPtr<RoleCL> m_curSelect;
    RDSmartPtr<RoleCL> m_lastSelect;
    uint64_t m_selectedGuid = 0;

    bool m_hideOtherPlayers = false;
    bool m_hideGuildPlayers = false;
    int m_hideFlags = 0;
    bool m_showMonsterHpText = false;
    std::optional<RDColor> m_heroNameColor;
    DownLoadMessageInfo m_downloadMessage;
    LabelSpreader m_heads, m_hurtNumbers;
    std::vector<RoleOverhead*> m_shownOverheads;  ///< of the roles shown in this frame, whose boxes are gathered

    std::string m_musicName;
    uint16_t m_musicId = 0;
    std::map<int, std::string> m_gongShaSounds;
    std::map<int, std::string> m_hintSounds;
};
