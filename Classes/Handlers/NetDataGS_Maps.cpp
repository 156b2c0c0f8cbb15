// Arriving on a map.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CAchieveDataMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Resources/MapSpriteFrameManager.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/RegionConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Takes the player onto the map the server announces. The handler clears what belongs to the last
// map, looks the new one up by its key name and then either enters it or opens the MOBA lobby and
// stops there. After an ordinary entry it settles the pending campaign and asks for family,
// achievement and quest data. GameStatus holds the state that outlives the call, such as the match
// flag that chooses between lobby and map.
constexpr int kTextEnteredMap = 354;
constexpr uint32_t kQuestQueryIntervalMs = 5000;

// Runs before the new map is looked up, so a name the table lacks still leaves the scene cleared.
// The size comes from the message and needs no table entry.
void LeaveLastMap(const Proto::EnterMapNtf& message)
{
    CMagicManagerCL::GetInstance()->RemoveAllMagic();
    GameSence& scene = *GameSence::GetInstance();
    scene.OnEnterMap();
    scene.ClearNodeTree();
    scene.SetRoleMapSize(message.mapWidth, message.mapHeight);
    // EnterMap fills this and the custom mini map again; on the way into the lobby they stay 0 and
    // empty.
    GameStatus::GetInstance()->m_miniMapImageId = 0;
    GameStatus::GetInstance()->m_customMiniMap.clear();
    MapSpriteFrameManager::GetInstance()->releaseCache();
}

void ShowMainInterface()
{
    // On later map changes the window is already open, so MainInterfaceReady is not raised again.
    if (GetWnd<GameMainInterface>())
        return;
    ShowWnd<GameMainInterface>();
    OnGameLuaEvent(LuaEvent::MainInterfaceReady);
}

void ShowMapName(const std::string& mapKey)
{
    const auto* hud = GetWnd<GameMainInterface>();
    if (LittleMap* littleMap = hud ? hud->GetLittleMap() : nullptr) {
        littleMap->SetLittleMapID(0);
        littleMap->UpdateMapInfo(mapKey);
    }
    if (GameMainBar* bar = GameMainInterface::FindMainBar())
        bar->UpdateMapInfo(mapKey);
}

void EnterMap(const DATA::Map& map)
{
    Tools::ShowTypeMessage(Tools::kMessageSystemChat,
                           Text(kTextEnteredMap) + StringHelper::convertGBKToUTF8(map.name, true), false, false);
    GameSence& scene = *GameSence::GetInstance();
    scene.LoadTerrain(map.keyName);
    scene.PlayBGM(map.soundInfo);
    // Has to come before ShowMapName, which writes the name only into the windows it finds.
    ShowMainInterface();
    scene.SetHideOtherPlayer(false);

    GameStatus& status = *GameStatus::GetInstance();
    status.m_mapEntered = true;
    ShowMapName(StringHelper::convertGBKToUTF8(map.keyName, true));
    status.m_miniMapImageId = static_cast<int>(ConvertImageId::GetMiniMapImageID(static_cast<uint32_t>(map.miniMap)));
    status.m_customMiniMap = map.customMiniMap;
    if (auto* bigMap = GetWnd<BigMapWindow>())
        bigMap->UpdateBigMapUI();
    // A table value of 0 turns the flag on, any other value turns it off.
    CPlayerSelfCL::ADDKILLERTO_BLACKLIST = map.pKeffectsocial == 0;
    // The scripts hear of the map last, when the windows, the map name and the status fields are
    // already set.
    OnGameLuaEvent(LuaEvent::EnterMap, StringHelper::convertGBKToUTF8(map.keyName, true), 0, 0);
}

/// In the MOBA mode, a map with a born region is the lobby's.
bool IsLobbyMap(const DATA::Map& map)
{
    // Without the region table no map counts as the lobby's.
    const DATA::BornRegionConfig* regions = DBManager::GetInstance()->GetBornRegionConfig();
    return regions && regions->Get(map.keyName) != nullptr;
}

void EnterLobby(const DATA::Map& map)
{
    // Closing comes first so that it cannot reach the lobby window shown next.
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    ShowWnd<MOBALobby>();
    // Ends the match, so the next map leads to the lobby again until another game start sets the
    // flag.
    GameStatus::GetInstance()->m_inMobaMatch = false;
    GameSence::GetInstance()->PlayBGM(map.soundInfo);
}

}  // namespace

void NetDataGS::OnRecv_EnterMapNtf(Proto::EnterMapNtf& message)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    LeaveLastMap(message);
    if (const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig()) {
        // Kept as received, even if the look-up fails. The table is keyed by GBK text, hence the
        // converted copy for the search.
        m_mapKeyName = message.mapName.Str();
        if (const DATA::Map* map = maps->GetByKeyName(StringHelper::convertUTF8ToGBK(m_mapKeyName, true))) {
            // Only the start of a match leads into it: outside one, whatever map the player stands on, the MOBA mode
            // shows its lobby, whose room list brings the player to the lobby's map.
            if (MOBAManager::IsOn() && (IsLobbyMap(*map) || !GameStatus::GetInstance()->m_inMobaMatch))
                return EnterLobby(*map);
            EnterMap(*map);
        }
    }

    // Also reached when the table or the map's entry is missing, but not from the lobby, where a
    // pending campaign stays pending until a later entry.
    GameStatus& status = *GameStatus::GetInstance();
    if (status.m_campaignPending) {
        status.m_campaignPending = false;
        status.m_campaignPopup = true;
    }
    CFamilyDataMgr::GetInstance()->InitFamilyData();
    CAchieveDataMgr::AchieveStateQueryReq();
    QueryAcceptableQuests();
}

void NetDataGS::QueryAcceptableQuests()
{
    // An elapsed time of exactly 5000 still holds the query back, 5001 lets it through. Once the
    // main line is known, nothing more is asked.
    if (RDGetTickCount() - m_lastQuestQueryTick <= kQuestQueryIntervalMs || QuestData::GetInstance()->KnowsMainLine())
        return;
    m_lastQuestQueryTick = RDGetTickCount();
    QuestData::AskAcceptableQuests();
}
