// A whole map as one picture with live markers, beside a list of its jump points and characters or of the players
// nearby. Touching the picture or choosing a row walks there. Texts are GBK.
#pragma once

#include "Classes/Windows/Activity/BigMapProjection.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <bitset>
#include <optional>

class RDWnd2DListBoxCL;

class OtherHeaderMenu;

class BigMapWindow : public GameWnd {
public:
    /// Opens the window if need be, on that map or else the player's.
    static void Open(const std::string& mapKey = {});
    static void Toggle();

    explicit BigMapWindow(const std::string& name);

    /// An empty key is the player's map.
    void UpdateBigMapUI(const std::string& mapKey = {}, bool noTrack = false);
    void UpdateMonsterAlive(int id, bool alive);

    /// The rows for scripts, in UTF-8.
    std::vector<std::string> GetJumpAndNPCStringList() const;
    /// Walks to what a script's row stands for.
    void NPCListBox_OnLButtonUp(const std::string& row);

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;
    void CloseM() override;

private:
    enum class Tab { Places = 0, NearbyPlayers = 2 };

    struct JumpRow {
        std::string targetName;
        TerrainPoint center;
        bool listed;
    };
    struct NpcRow {
        int id;
        std::string keyName;
        std::string name;
        std::string subname;
    };
    struct NpcDot {
        TerrainPoint cell;
        std::string name;
    };
    struct MapIcon {
        int id;
        std::string name;
        uint32_t livingImage;  // 0 for the name of a place
        uint32_t killedImage;
        TerrainPoint cell;
        RDColor nameColor;
        bool alive = true;
    };
    struct Touch {
        TerrainPoint cell;
        RDPoint pixel;  // in the map control
        RDColor color;
    };
    struct WalkTarget {
        TerrainPoint cell;
        int npcId;
    };

    std::vector<MapIcon> ReadMapIcons(const std::string& mapKey) const;
    void InitMonsterImg();
    void BindControls();
    void WorldMapBtn_OnLButtonUp();
    void BigMapCtrl_OnLButtonUp(EventDataD& event);
    void MoveToHandler(TerrainPoint cell, int npcId = -1) { m_walkTarget = {cell, npcId}; }
    /// A walk picked from the list shows its goal as a touch does.
    void ShowGoal(TerrainPoint cell);
    void UpdataAutoMove();
    void UpdateMonsInfo();
    void ShowWhereThePlayerIs();
    void UpdateProjection();

    // BigMapWindow_Lists.cpp
    RDWnd2DListBoxCL* GetList() const;
    void ReadJumpRows();
    void ReadNpcRows();
    void SortListByName();
    void DoNPCFilterBtn_OnLButtonUp();
    void NearbyPlayerFilterBtn_OnLButtonUp();
    void SetTabPushed();
    void List_OnLButtonDbClick();
    /// The player menu on a nearby player.
    void List_OnRButtonUp();
    bool WalkToJump(std::string_view row, std::string_view suffix);
    void WalkToNpc(const NpcRow& npc);

    // BigMapWindow_Markers.cpp
    void RemoveMarkers();
    void DrawMarkers(ICanvas& canvas);
    bool DrawPicture(ICanvas& canvas);
    void DrawTrack(ICanvas& canvas);
    void DrawNpcDots(ICanvas& canvas);
    void DrawRegions(ICanvas& canvas);
    void DrawPlayer(ICanvas& canvas);
    void DrawTeamMembers(ICanvas& canvas);
    void DrawIcons(ICanvas& canvas);
    void DrawTouchedCell(ICanvas& canvas);
    RDPoint ToWindow(TerrainPoint cell) const { return m_mapCorner + m_projection.LogicGridCoordToClientCoord(cell); }
    RDSize DrawCentered(ICanvas& canvas, TerrainPoint cell, uint32_t imageId, int tag, int zOrder);
    void DrawName(ICanvas& canvas, RDPoint at, const std::string& name, RDColor color, Alignment align, int tag,
                  int zOrder);

    std::string m_mapKey;
    uint32_t m_imageId = 0;
    bool m_onPlayerMap = false;
    bool m_noTrack = false;
    BigMapProjection m_projection;
    RDPoint m_mapCorner;
    RDSize m_mapSize;

    std::vector<JumpRow> m_jumps;
    std::vector<NpcRow> m_npcs;
    std::vector<NpcDot> m_npcDots;
    std::vector<MapIcon> m_placeNames;
    std::vector<MapIcon> m_monsters;
    std::string m_monsterMapKey;  // the map that m_monsters stand on

    Tab m_tab = Tab::Places;
    WndHandle<OtherHeaderMenu> m_playerMenu;
    std::bitset<6> m_shownRegions;  // by MapRegion::Kind
    std::optional<Touch> m_touch;
    std::optional<WalkTarget> m_walkTarget;
    int m_updateCount = 0;

    std::string m_nameFont;
    RDColor m_nameColor;
    bool m_showNpcSubName;
};
