/*
 * Builds the mini-map's controls from its script and keeps their texts, icons and fold state
 * current. UpDatedataM drives it: the network reading has a clock of its own, zone and position
 * follow on every tenth update, and a pending walk is looked for on each one. A tap on the picture
 * leaves a target in m_walkTarget, which the next update hands to the player. Folding flips
 * m_expanded, which decides both what ShowLittleMap shows and how the title reads. m_MapName is
 * static, so it can be read without an instance.
 */
#include "Classes/Windows/Hud/LittleMap.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/TerrainCL.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <algorithm>

namespace {

constexpr int kTextNormalZone = 149;
constexpr int kTextSafeZone = 150;
constexpr int kTextAthleticsZone = 151;

constexpr uint32_t kImageCollapse = 1900500068;
constexpr uint32_t kImageExpand = 1900500064;

constexpr int kRefreshUpdates = 10;
constexpr uint32_t kNetworkRefreshMs = 1000;
constexpr size_t kMaxTitleBytes = 63;
constexpr int kMoveRunning = 1;

struct DelayGrade {
    uint32_t longestMs;
    int text;
    uint32_t icon;
};
// Ascending by longestMs, because UpdateNetworkStatus searches it with lower_bound. The last limit
// is the largest uint32_t, so the search finds a grade for any delay and its result can be
// dereferenced.
constexpr DelayGrade kDelayGrades[] = {{150, 25, 1900500081}, {240, 26, 1900500084}, {UINT32_MAX, 27, 1900500080}};

constexpr const char* kCollapsingControls[] = {"LittleMapBack", "MapImage", "ScaleLarge", "ScaleSmall",
                                               "BigMap",        "Achieve",  "Vip",        "Campaign",
                                               "Help",          "Rank",     "Aid",        "NetworkStatus"};

/// Half the round trip of the last answered step; none while the link is down, nor before a step on this map and
/// connection was answered.
std::string DescribeDelay(const CPlayerSelf& player)
{
    if (!player.HasMoveNetDelay() || CNetMgr::GetInstance()->GetLinkState() != CNetMgr::LinkState::Linked)
        return "-- ms";
    // Integer halving drops the odd millisecond: a round trip of 91 reads as 45 ms.
    return std::to_string(player.GetMoveNetDelayTick() / 2) + " ms";
}

/// The gate's address without its first half.
std::string DescribeGate()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const std::vector<std::string> parts = StringHelper::stringSplit(status.m_gateHost, '.');
    // A host a.b.c.d with port p reads as *.*.c.d : p. A host of fewer than four parts gives an
    // empty text, and the hint then starts with the grade's wording.
    if (parts.size() <= 3 || !LuaAux::GetLuaGlobal("ShowPingIP", true))
        return {};
    return Format("*.*.%s.%s : %s", parts[2], parts[3], status.m_gatePort);
}

int GetZoneText(const GameSence& scene, TerrainPoint cell)
{
    // The athletics zone is asked first, so a cell that lies in both zones reads as athletics.
    if (scene.InAthleticsZone(cell.x, cell.y))
        return kTextAthleticsZone;
    return scene.InSafeZone(cell.x, cell.y) ? kTextSafeZone : kTextNormalZone;
}

void ToggleRanks()
{
    GUIFormManager& windows = *GUIFormManager::GetInstance();
    if (windows.Find("RankWnd")) {
        windows.ToggleWnd("RankWnd");
        return;
    }
    // The window opens at the first type when the answer arrives.
    CRankDataMgr::GetInstance()->FirstReq();
}

/// The sibling that stands under the map: the network's delay and the downloads.
constexpr const char* kReadingsBelow = "DownLoadWnd";

}  // namespace

LittleMap::LittleMap(const std::string& name, RDWndBaseCL* parent)
    : GameWnd(name, parent), m_imageId(GameStatus::GetInstance()->m_miniMapImageId)
{
    BuildScript("LittleMap");
    BindButtons();
    for (const char* label : {"MapName", "PlayerPos", "ZoneInfo"})
        MakeLabel(label, RDWnd2DEditCL::kCenterHorizontally);
    // UpdataZoneInfo writes nothing until the player's cell differs from m_zoneCell, which starts
    // at 0,0; this text covers that time.
    SetChildUtf8("ZoneInfo", Text(kTextNormalZone));
    if (auto* map = Child<RDWnd2DImageCL>("MapImage"))
        map->SetCheckTexturePoint(0);
    // Stands until UpdateNetworkStatus finds a local player; without one that method returns
    // before it shows anything.
    ShowDelay(GbkWording("网络流畅: 0 ms"), kDelayGrades[0].icon);
    m_MapName = GameSence::GetInstance()->GetMapName();
    ShowLittleMap();
    // The first update runs here, while m_updateCount is still 0, so zone, title and position are
    // filled in at once. The title needs m_MapName, which is therefore set before.
    UpDatedataM();
}

void LittleMap::BindButtons()
{
    OnTap("ShowLittleMap", &LittleMap::ShowLittleMap_OnLButtonUp);
    OnTap("MapImage", &LittleMap::MapImage_OnLButtonUp);

    const std::pair<const char*, std::function<void()>> shortcuts[] = {
        {"BigMap", BigMapWindow::Toggle},
        {"Rank", ToggleRanks},
        {"Campaign", [this] { Campaign_OnLButtonUp(); }},
        {"Vip", GameWndLibAPI::OnVIPWindow},
        {"Aid", GameWndLibAPI::OnGameSettingWindow},
        {"Achieve", GameWndLibAPI::OnAchieveWindow},
    };
    for (const auto& [name, action] : shortcuts) {
        if (FindChildM(name))
            OnTap(name, action);
    }
}

void LittleMap::Campaign_OnLButtonUp()
{
    if (auto* button = FindChild<RDWnd2DButtonCL>("Campaign"))
        button->SetIsActivePageBtn(false);
    ZCallBackMgr::s_instance.ClearCallBack("新活动提醒");
    GameWndLibAPI::OnCampaignWindow();
}

void LittleMap::ShowLittleMap_OnLButtonUp()
{
    m_expanded = !m_expanded;
    // Taken before ShowLittleMap and CalSize can change it, as the readings move by the
    // difference. Folding from 200 to 30 gives at.y + 30 - 200, so they rise by 170; unfolding
    // brings them down again by as much.
    const int height = GetSizeM().height;
    ShowLittleMap();
    CalSize();
    // The readings beneath the map stay right under it, folded or not.
    if (auto* readings = GetParentM() ? GetParentM()->FindChild<RDWnd2DBaseCL>(kReadingsBelow) : nullptr) {
        const RDPoint at = readings->GetPosM();
        readings->SetPosM(at.x, at.y + GetSizeM().height - height);
    }
}

void LittleMap::ShowLittleMap()
{
    for (const char* name : kCollapsingControls) {
        if (RDWndBaseCL* control = FindChildM(name)) {
            control->SetVisibleM(m_expanded);
            control->SetCanRevMsg(m_expanded);
        }
    }
    SetChildVisible("PlayerPos", m_expanded);
    SetChildVisible("ZoneInfo", m_expanded);
    // Folded, nothing is drawn in the overview's area: it folds too, so that the map is as tall as its title.
    SetChildVisible("MapImageView", m_expanded);
    SetChildImage("ShowLittleMap", m_expanded ? kImageCollapse : kImageExpand);
}

void LittleMap::MapImage_OnLButtonUp(EventDataD& event)
{
    // SetLittleMapID may have put another picture here. The tap is measured against the game
    // status's one, so that is fetched again before its size is used.
    m_imageId = GameStatus::GetInstance()->m_miniMapImageId;
    const ICanvas::TexturePtr overview = LoadedTexture(GetScreenCanvas(), m_imageId);
    const GameSence& scene = *GameSence::GetInstance();
    const TerrainCL* terrain = scene.GetTerrain();
    // The overview's width and height are divisors below, so a picture without a size must stop
    // here.
    if (!overview || !terrain || overview->GetWidth() <= 0 || overview->GetHeight() <= 0)
        return;
    const RDSize area = event.m_pWnd->GetSizeM();
    // Pixels from the control's middle become cells: with 400 cells across an overview of 800
    // pixels, a tap 40 pixels right of the middle gives 400 * 40 / 800 = 20 cells.
    const int cellsRight = terrain->GetWidth() * (event.m_nX - area.width / 2) / overview->GetWidth();
    const int cellsDown = terrain->GetHeight() * (event.m_nY - area.height / 2) / overview->GetHeight();
    m_walkTarget = {scene.GetPlayerGridPosX() + cellsRight, scene.GetPlayerGridPosY() + cellsDown};
}

void LittleMap::UpdataAutoMove()
{
    // The exchange empties m_walkTarget, so one tap starts one walk and later updates do not
    // repeat it. A target that meets no local player is dropped, not kept for later.
    const std::optional<TerrainPoint> target = std::exchange(m_walkTarget, {});
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!target || !player)
        return;
    player->SetAutoAttac(false);
    player->ResetAutoQuestState();
    player->SetAutoMove(0, target->x, target->y, kMoveRunning);
}

void LittleMap::UpDatedataM()
{
    UpdateNetworkStatus();
    if (m_updateCount == 0) {
        UpdataZoneInfo();
        UpdateMapInfoAndPlayerPos();
        m_imageId = GameStatus::GetInstance()->m_miniMapImageId;
    }
    // Runs from 0 to 9 and wraps, so the block above works on updates 1, 11, 21 and so on.
    m_updateCount = (m_updateCount + 1) % kRefreshUpdates;
    UpdataAutoMove();
    GameWnd::UpDatedataM();
}

void LittleMap::UpdateNetworkStatus()
{
    const uint32_t now = RDGetTickCount();
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // The unsigned difference stays right when the tick counter wraps. An empty m_networkTick lets
    // the first reading through without a wait, and a missing player leaves the tick untouched.
    if (!player || (m_networkTick && now - *m_networkTick < kNetworkRefreshMs))
        return;
    m_networkTick = now;
    const uint32_t delay = player->GetMoveNetDelayTick() / 2;
    // Finds the first grade whose limit is not below the delay: 150 still takes the first, 151 the
    // second and 241 the last.
    const DelayGrade& grade = *std::ranges::lower_bound(kDelayGrades, delay, {}, &DelayGrade::longestMs);
    ShowDelay(DescribeGate() + GbkText(grade.text) + DescribeDelay(*player), grade.icon);
}

void LittleMap::ShowDelay(const std::string& hint, uint32_t icon) const
{
    if (RDWnd2DBaseCL* status = Child("NetworkStatus")) {
        status->SetHint(hint);
        status->SetImageID(icon);
    }
}

std::string LittleMap::FindMapName(const std::string& mapKey)
{
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    // The table is searched with a GBK key, hence the conversion. A missing table and an unknown
    // key both end in an empty name.
    const DATA::Map* map = maps ? maps->GetByKeyName(StringHelper::convertUTF8ToGBK(mapKey, true)) : nullptr;
    return map ? std::string(TextOf(map->name)) : std::string();
}

void LittleMap::UpdateMapInfo(const std::string& mapKey)
{
    // When no name is found, the old one and the title stay as they are.
    if (std::string name = FindMapName(mapKey); !name.empty()) {
        m_MapName = std::move(name);
        UpdateMapInfoAndPlayerPos();
    }
}

void LittleMap::UpdateMapInfoAndPlayerPos()
{
    const GameSence& scene = *GameSence::GetInstance();
    const int x = scene.GetPlayerGridPosX();
    const int y = scene.GetPlayerGridPosY();
    // PlayerPos is hidden while the map is folded, so the title then carries the cell, as in
    // Name(120 85).
    const std::string title = m_expanded ? m_MapName : Format("%s(%d %d)", m_MapName, x, y);
    // The limit counts bytes, not characters, and a Chinese character takes two in GBK.
    SetChildGbk("MapName", std::string(GbkPrefix(title, kMaxTitleBytes)));
    SetChildGbk("PlayerPos", Format("%d,%d", x, y));
}

void LittleMap::UpdataZoneInfo()
{
    const GameSence& scene = *GameSence::GetInstance();
    const CPlayer* player = scene.GetSelfRole();
    // A player who stands still causes no new lookup; the zone is asked again once the cell
    // changes.
    if (!player || player->GetCurPosition() == m_zoneCell)
        return;
    m_zoneCell = player->GetCurPosition();
    if (auto* label = Child<RDWnd2DEditCL>("ZoneInfo")) {
        label->SetTextColor(RDColor::COLORTABLE[RDColor::kLeafGreen]);
        label->SetTextM(Text(GetZoneText(scene, m_zoneCell)));
    }
}
