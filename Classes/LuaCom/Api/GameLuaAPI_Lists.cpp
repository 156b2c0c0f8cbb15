// The members of `CL` that hand the scripts whole lists and small records: item cells, friends, the players around,
// the team, titles, the mall, chat logs, quest texts and the player's settings. Each publishes in `LuaRet`.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/QuestTemplate.h"
#include "GameData/Tables/TitleConfig.h"

#include <cmath>
#include <cstdlib>
#include <list>

namespace {

// Property number that GetAdvWareHouseItemGUIDataList looks up on each cell to decide whether to
// list it.
constexpr int kAdvWareHouseFlagProperty = 6;
// Kinds accepted by GetFriendList. A value that is neither of these two selects the records whose
// relation is negative.
constexpr int kNearbyKind = 1;
constexpr int kFriendsKind = 0;
constexpr int kSystemChatChannel = 20;
// Channels 0 up to and including this one have their own logs in GetChannelChatRecord. The system
// channel lies outside that range and is read through another getter.
constexpr int kLastPlayerChannel = 7;

// The codes of the protection lists.
enum ProtectCode : int {
    kProtectCandidates = 2002,
    kProtectDelays = 2003,
    kProtectHitPoints = 2004,
    kProtectHitPointRates = 2005,
    kProtectSwitches = 2006,
    kProtectChoices = 2007,
};

std::string Utf8(std::string_view gbk)
{
    return StringHelper::convertGBKToUTF8(gbk, true);
}

// Dereferences the instance without a test, as Scene() does, so the bindings here may run only
// once both singletons exist.
GUIDataManager& Slots()
{
    return *GUIDataManager::GetInstance();
}

GameSence& Scene()
{
    return *GameSence::GetInstance();
}

// Both ranges include their ends: 21 and 411 pass, while 0, 22 and 410 do not. The slot getters
// below call this before they look into the equipment cells.
bool IsEquipmentSlot(int slot)
{
    return (slot >= 1 && slot <= 21) || (slot >= 411 && slot <= 453);
}

// Lists the handles of the occupied cells; a zero GUID marks an empty one. With nothing to list
// the result is false, yet LuaRet still receives an empty table, so no earlier value lingers
// there.
bool GetPackageItemGUIDataList()
{
    CLuaValue list = CLuaValue::EmptyTable();
    for (const ItemGUIDataCL& cell : Slots().GetPackageData()) {
        if (cell.m_nGUID != 0)
            list.Append(cell.GetHandle());
    }
    SetLuaRet(list);
    return list.Length() > 0;
}

bool GetAdvWareHouseItemGUIDataList()
{
    CLuaValue list = CLuaValue::EmptyTable();
    for (const ItemGUIDataCL& cell : Slots().GetAdvWareHouseData()) {
        const auto flag = ItemProps::OfSlot(cell.GetHandle(), kAdvWareHouseFlagProperty);
        // The property may arrive as a boolean or as a number, so both readings are tried. A cell
        // without the property is left out.
        if (flag && (flag->GetBool() || flag->GetInt64() != 0))
            list.Append(cell.GetHandle());
    }
    SetLuaRet(list);
    return list.Length() > 0;
}

/// Every cell in ascending site order, empty ones too.
bool PublishEquipmentCells(const RoleEquimentData& cells)
{
    // Keys in the list count cells and are not site numbers: cells at sites 1, 3 and 411 land at
    // keys 1, 2 and 3.
    CLuaValue list = CLuaValue::EmptyTable();
    for (const auto& [site, cell] : cells)
        list.Append(cell.GetHandle());
    return SetLuaRet(list);
}

bool GetPlayerTargetEquipData()
{
    // The target's cells are published only while this window can be found. Otherwise LuaRet keeps
    // its former value, so a script has to test the result before reading it.
    if (!GUIFormManager::GetInstance()->Find("OtherRoleEquiment"))
        return false;
    return PublishEquipmentCells(Slots().GetTarRoleEquiment());
}

int GetEquimentItemDataPart(int slot)
{
    // The check has to come before the [] below, because on a standard map that operator adds a
    // cell for any absent key it is given.
    if (!IsEquipmentSlot(slot))
        return 0;
    return Slots().GetRoleEquiment()[slot].GetHandle();
}

// Gives the GUID as decimal text. A slot outside the ranges, a slot without a cell and a cell with
// GUID 0 all give an empty text; find is used so that the lookup adds no cell.
std::string GetPlayerSelfEquipGUID(int slot)
{
    if (!IsEquipmentSlot(slot))
        return {};
    const RoleEquimentData& cells = Slots().GetRoleEquiment();
    const auto cell = cells.find(slot);
    return cell != cells.end() && cell->second.m_nGUID != 0 ? std::to_string(cell->second.m_nGUID) : std::string();
}

// Like GetPackageItemGUIDataList, but it lists GUIDs where that one lists handles, and it needs
// the player: without one the table is empty and the result false.
bool GetPackageItemGUIDList()
{
    CLuaValue list = CLuaValue::EmptyTable();
    if (Scene().GetPlayerSelf()) {
        const PackData& cells = Slots().GetPackageData();
        const int count = GUIDataManager::GetPageCount() * GUIDataManager::GetPackageOnePageSize();
        // Two bounds apply, the places on the pages and the cells really held. With 120 places and
        // 100 cells, the loop ends after index 99.
        for (int index = 0; index < count && index < static_cast<int>(cells.size()); ++index) {
            if (cells[index].m_nGUID != 0)
                list.Append(cells[index].m_nGUID);
        }
    }
    SetLuaRet(list);
    return list.Length() > 0;
}

void GetFriendList(int kind)
{
    CLuaValue rows = CLuaValue::EmptyTable();
    if (kind == kNearbyKind) {
        // Players around have no friend record, so the online and relation columns get the fixed
        // values 1 and 0, which keeps the row shape the same for every kind.
        for (const RDSmartPtr<CPlayer>& player : Scene().GetNearbyPlayers())
            rows.Append(LuaList(Utf8(player->GetPlayerName()), 1, 0));
    } else {
        for (const CFriendData& record : CFriendDataMgr::GetInstance()->GetFriendData()) {
            // Compares two booleans. For kind 0 a relation of 0 or more is kept; for kind 2 the
            // right side is false, so relation -1 is kept and relation 3 is dropped.
            if ((record.relation >= 0) == (kind == kFriendsKind))
                rows.Append(LuaList(Utf8(record.name), record.online, record.relation));
        }
    }
    SetLuaRet(rows);
}

CLuaValue NearbyRow(const CPlayer& player)
{
    const Engine::Vec2 at = player.GetCurPos();
    const SRoleProp& prop = player.GetRoleProperty();
    // The position goes out in grid units with its fraction, because the division is done in
    // double: 100 pixels on a grid 64 wide give 1.5625. GetNearPlayerListByCount cuts the fraction
    // off for its own distances.
    return LuaList(player.GetPlayerName(), static_cast<double>(at.x) / DrawInfo::m_GridWidth,
                   static_cast<double>(at.y) / DrawInfo::m_GridHeight, prop[RoleAttr::Level], prop[RoleAttr::Job],
                   player.GetFamilyName());
}

bool GetNearPlayerList(const std::string&)
{
    CLuaValue rows = CLuaValue::EmptyTable();
    for (const RDSmartPtr<CPlayer>& player : Scene().GetNearbyPlayers()) {
        // Players of another type are skipped. The text argument is accepted from the script but
        // has no effect on the result.
        if (player->GetPlayerType() == 0)
            rows.Append(NearbyRow(*player));
    }
    return SetLuaRet(rows);
}

/// Ring by ring outwards; the player whose move makes the count pass `count` stays in the result.
bool GetNearPlayerListByCount(int count)
{
    // Published first, so that the early return without an own role leaves an empty table and not
    // the value of an earlier call.
    SetLuaRet(CLuaValue::EmptyTable());
    const CPlayer* self = Scene().GetSelfRole();
    if (!self)
        return true;
    // Reduces a position to whole grid cells, so that distances become integers and can be
    // compared with the ring number.
    const auto cellOf = [](const CPlayer& player) {
        const Engine::Vec2 at = player.GetCurPos();
        return std::pair{static_cast<int>(at.x / DrawInfo::m_GridWidth),
                         static_cast<int>(at.y / DrawInfo::m_GridHeight)};
    };
    const auto [selfX, selfY] = cellOf(*self);
    // A working copy: players are erased from it as they are found, while the scene's own
    // container stays as it is.
    std::list<RDSmartPtr<CPlayer>> remaining(Scene().GetNearbyPlayers().begin(), Scene().GetNearbyPlayers().end());
    std::vector<RDSmartPtr<CPlayer>> found;
    // The step through unsigned turns a negative count into a very large limit, so -1 becomes
    // 4294967295 and in practice takes everyone.
    const auto limit = static_cast<size_t>(static_cast<unsigned>(count));
    // Stops when nobody is left or when more than `limit` players were found. With a count of 2
    // the third find ends the search, so three players are kept.
    for (int ring = 0; !remaining.empty() && found.size() <= limit; ++ring) {
        for (auto player = remaining.begin(); player != remaining.end() && found.size() <= limit;) {
            const auto [x, y] = cellOf(**player);
            // The distance is the larger of the two axis offsets, which makes each ring a square:
            // offsets of 3 and -2 belong to ring 3.
            if (std::max(std::abs(x - selfX), std::abs(y - selfY)) == ring) {
                found.push_back(*player);
                // Erasing invalidates the iterator, so the loop goes on from the one erase
                // returns. That is why the loop head has no increment.
                player = remaining.erase(player);
            } else {
                ++player;
            }
        }
    }
    CLuaValue rows = CLuaValue::EmptyTable();
    for (const RDSmartPtr<CPlayer>& player : found) {
        // The type is tested only after the search, so players of other types have already used up
        // places and the list may be shorter than `count`.
        if (player->GetPlayerType() == 0)
            rows.Append(NearbyRow(*player));
    }
    return SetLuaRet(rows);
}

bool GetTeamMemberGUIDList()
{
    const auto team = std::make_unique<Proto::TEAM_INFO>(CTeamDataMgr::GetInstance()->GetTeamInfo());
    // Returns before anything is published, so LuaRet then still holds its former value.
    if (team->param1 == 0)
        return false;
    CLuaValue ids = CLuaValue::EmptyTable();
    int key = 0;
    for (const Proto::TEAM_MEMBER& member : team->members.View(team->memberCount)) {
        ids[++key] = member.roleGuid;
        // Moves the member whose GUID equals param2 to key 1 by swapping it with the one there.
        // Members 11, 22, 33 with param2 33 come out as 33, 22, 11. A match that is already at key
        // 1 needs no swap.
        if (member.roleGuid == team->param2 && key != 1) {
            // Held aside because the next line overwrites key 1.
            const CLuaValue first = ids[1];
            ids[1] = ids[key];
            ids[key] = first;
        }
    }
    return SetLuaRet(ids);
}

bool GetRecoverRoleList()
{
    // Works only while the role selection window exists; otherwise the result is false and LuaRet
    // is not touched.
    const SelectRole* selection = GetWnd<SelectRole>();
    if (!selection)
        return false;
    return SetLuaRet(LuaListOf(selection->GetRecoverRoleList(), [](const SelectRole::Role& role) {
        return LuaList(role.roleGuid, role.roleName, role.level, role.job, role.gender);
    }));
}

bool GetItemTemplates()
{
    CLuaValue rows = CLuaValue::EmptyTable();
    // Published before the config is looked up, so missing item data gives the script an empty
    // table together with a true result.
    SetLuaRet(rows);
    const DATA::ItemConfig* items = DATA::ItemConfig::sm_poInstance;
    if (!items)
        return true;
    for (size_t position = 0; position < items->records.size(); ++position) {
        // The key follows the record's position, so a null record leaves a gap: with records A,
        // null, C only keys 1 and 3 are filled. Scripts should walk such a table with pairs, since
        // the length operator is unreliable across gaps.
        if (const DATA::Item* item = items->records[position])
            rows[static_cast<int>(position) + 1] = LuaList(item->id, item->keyName, item->name);
    }
    return SetLuaRet(rows);
}

CLuaValue TitleRow(const DATA::Title& title)
{
    return LuaList(title.id, title.name, title.tips);
}

bool GetTitleList()
{
    // Without title data the script gets this empty table and false, whereas GetItemTemplates
    // answers true in the same case.
    SetLuaRet(CLuaValue::EmptyTable());
    const DATA::TitleConfig* titles = DBManager::GetInstance()->GetTitleConfig();
    if (!titles)
        return false;
    CLuaValue rows = CLuaValue::EmptyTable();
    for (size_t position = 0; position < titles->records.size(); ++position) {
        if (const DATA::Title* title = titles->records[position])
            rows[static_cast<int>(position) + 1] = TitleRow(*title);
    }
    return SetLuaRet(rows);
}

/// A title id without a record leaves its key empty.
bool GetMyTitleList()
{
    SetLuaRet(CLuaValue::EmptyTable());
    const DATA::TitleConfig* titles = DBManager::GetInstance()->GetTitleConfig();
    if (!titles)
        return false;
    CLuaValue rows = CLuaValue::EmptyTable();
    int key = 0;
    for (const int id : Slots().GetPlayerTitles()) {
        // Advances before the lookup, so each title keeps the key of its place in the player's
        // list even when an earlier id has no record.
        ++key;
        if (const DATA::Title* title = titles->Get(static_cast<uint16_t>(id)))
            rows[key] = TitleRow(*title);
    }
    return SetLuaRet(rows);
}

// One body serves two bindings. With the flag set a row has seven values and starts with param1;
// without it the row has six and starts with param2, so the same field sits one key lower. An
// empty mall returns false and leaves LuaRet alone.
template <bool kWithId>
bool PublishMallItems()
{
    const std::vector<Proto::MALL_ITEM_INFO>& goods = GameItemData::GetInstance()->GetMallItemDataList();
    if (goods.empty())
        return false;
    return SetLuaRet(LuaListOf(goods, [](const Proto::MALL_ITEM_INFO& g) {
        CLuaValue row = kWithId ? LuaList(g.param1) : CLuaValue::EmptyTable();
        for (const CLuaValue& field : {CLuaValue(g.param2), CLuaValue(g.param3), CLuaValue(g.param4),
                                       CLuaValue(g.param5), CLuaValue(g.param6), CLuaValue(g.param7)})
            row.Append(field);
        return row;
    }));
}

// Returns the number of hints. For 0 nothing is published, so a script must check the number
// before it reads LuaRet.
int GetBrokenEquiment()
{
    const std::vector<BrokenHintData> hints = Tools::GetBrokenHintStringList();
    if (hints.empty())
        return 0;
    SetLuaRet(LuaListOf(
        hints, [](const BrokenHintData& hint) { return LuaList(hint.text, static_cast<uint32_t>(hint.color)); }));
    return static_cast<int>(hints.size());
}

int GetChannelChatRecord(int channel)
{
    const CChatDataMgr& chat = *CChatDataMgr::GetInstance();
    CChatDataMgr::Records records;
    if (channel >= 0 && channel <= kLastPlayerChannel)
        records = chat.GetChatLogRecords(channel);
    else if (channel == kSystemChatChannel)
        records = chat.GetSysChatLogRecords();
    // The count goes in first, so records start at key 2: three records give a table of four
    // entries, the first being 3. A channel that matches neither branch publishes a table holding
    // just 0.
    CLuaValue list = LuaList(static_cast<int>(records.size()));
    for (const CChatRecord& record : records)
        list.Append(LuaList(record.sender, record.text));
    SetLuaRet(list);
    return static_cast<int>(records.size());
}

bool GetPlayerSelfSkillList()
{
    const RDSmartPtr<CPlayerSelfCL> player = Scene().GetPlayerSelf();
    if (!player)
        return false;
    CLuaValue skills = CLuaValue::EmptyTable();
    // Keyed by skill id and not by position, so a script can look a skill up directly but cannot
    // count on keys running from 1.
    for (const PlayerSkillInfo& skill : player->GetPlayerSkillList())
        skills[skill.skillId] = skill.proficiency;
    return SetLuaRet(skills);
}

/// An id without a template reads as an empty one.
const QuestHolder& QuestOf(uint16_t id)
{
    // Static because a reference to it is returned and has to outlive the call. All ids without a
    // template share this one object.
    static const QuestHolder kEmpty;
    const QuestHolder* quest = QuestTemplate::sm_poInstance ? QuestTemplate::sm_poInstance->Get(id) : nullptr;
    return quest ? *quest : kEmpty;
}

bool GetQuestDataByID(uint32_t questId)
{
    // Ids are cut to 16 bits before both lookups, so 65537 would read as quest 1.
    const auto id = static_cast<uint16_t>(questId);
    const QuestHolder& quest = QuestOf(id);
    const bool ready = QuestData::GetInstance()->IsQuestReady(id);
    // Name, type and text take keys 1 to 3, and the modifiers follow from key 4. The text is the
    // finishing one once the quest is ready, otherwise the description.
    CLuaValue data = LuaList(quest.name, quest.type, ready ? quest.finish : quest.description);
    for (const QuestRewardsAttrExt& modifier : quest.rewards.modifiers) {
        // Zero modifiers are skipped without leaving a gap, unlike the awards in
        // GetQuestAwardByID, which keep their keys.
        if (modifier.value != 0)
            data.Append(LuaList(static_cast<int>(modifier.kind), modifier.value));
    }
    return SetLuaRet(data);
}

/// An award without a count leaves its key empty.
bool GetQuestAwardByID(int questId)
{
    CLuaValue awards = CLuaValue::EmptyTable();
    int key = 0;
    // QuestOf returns a reference to a stored record or to its static empty one, so the awards
    // remain valid for the whole loop.
    for (const QuestIdValuePair& award : QuestOf(static_cast<uint16_t>(questId)).rewards.awards) {
        ++key;
        if (award.count != 0)
            awards[key] = LuaList(award.id, award.count, award.bindRequire);
    }
    return SetLuaRet(awards);
}

bool GetQuestNum()
{
    const QuestData& quests = *QuestData::GetInstance();
    size_t count = quests.GetQuestTraceData().size();
    // The script's own setting decides whether acceptable quests count too. With 4 traced and 3
    // acceptable quests the result is 7 when it is non-zero and 4 when it is 0.
    if (LuaAux::GetValue<int>("TaskWindow_AutoQueryTask", 0) != 0)
        count += quests.GetCanAcceptQuestTraceData().size();
    return SetLuaRet(static_cast<int>(count));
}

bool GetProtectArr(int code)
{
    const GameProtectSettingData* settings = GameSettingParse::GetInstance()->GetGameProtectSettingData();
    if (!settings)
        return false;
    // An empty list is not published, yet GetProtectArr still returns true, so LuaRet then holds
    // whatever was there before.
    const auto publishIfAny = [](const std::vector<int>& values) {
        if (!values.empty())
            SetLuaRet(LuaListOf(values));
    };
    switch (code) {
    case kProtectCandidates: {
        CLuaValue rows = CLuaValue::EmptyTable();
        // Publishes one row for each of the kRowCount rows, even for a row without candidates, so
        // the row number stays usable as a key.
        for (size_t row = 0; row < GameProtectSettingData::kRowCount; ++row)
            rows.Append(LuaListOf(settings->Candidates(row)));
        SetLuaRet(rows);
        break;
    }
    case kProtectDelays:
        publishIfAny(settings->m_DelayTime);
        break;
    case kProtectHitPoints:
        publishIfAny(settings->m_HPData);
        break;
    case kProtectHitPointRates:
        publishIfAny(settings->m_HPRateData);
        break;
    case kProtectChoices:
        publishIfAny(settings->m_SelectDataIndex);
        break;
    case kProtectSwitches:
        // The switches go out as 1 and 0 instead of booleans. In Lua 0 counts as true, so a script
        // has to compare the number.
        if (!settings->m_CheckData.empty())
            SetLuaRet(LuaListOf(settings->m_CheckData, [](bool on) { return on ? 1 : 0; }));
        break;
    // An unknown code publishes nothing but still returns true; false is kept for missing
    // settings.
    default:
        break;
    }
    return true;
}

bool GetSoundSetting()
{
    const GameAudioSetting* audio = GameSettingParse::GetInstance()->GetGameAudioSetting();
    if (!audio)
        return false;
    return SetLuaRet(LuaList(audio->m_bAllMute, audio->m_bBGMMute, audio->m_bSEMute, audio->m_bMiniMute,
                             audio->m_nBGMVol, audio->m_nSEVol));
}

bool GetRoleTeamStatus()
{
    return SetLuaRet(CTeamDataMgr::GetInstance()->GetRoleTeamStatus());
}

bool GetNpcQuestStateByID(uint64_t npcId)
{
    // Clears the former answer first: when the NPC is not found, the && below stops early and this
    // empty table is what the script sees.
    SetLuaRet(CLuaValue::EmptyTable());
    const RDSmartPtr<CNpc> npc = Scene().GetNPC(npcId);
    return npc && SetLuaRet(npc->GetQuestStatus(0));
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Lists)
{
    LUA_BIND(cl, GetPackageItemGUIDataList);
    LUA_BIND(cl, GetAdvWareHouseItemGUIDataList);
    // Own and hero equipment share one publisher and differ only in the cells passed in, so both
    // lists have the same form.
    cl.Def("GetEquimentItemDataList", [] { return PublishEquipmentCells(Slots().GetRoleEquiment()); });
    cl.Def("GetHeroEquimentItemDataList", [] { return PublishEquipmentCells(Slots().GetHeroEquiment()); });
    LUA_BIND(cl, GetPlayerTargetEquipData);
    LUA_BIND(cl, GetEquimentItemDataPart);
    LUA_BIND(cl, GetPlayerSelfEquipGUID);
    LUA_BIND(cl, GetPackageItemGUIDList);
    LUA_BIND(cl, GetFriendList);
    LUA_BIND(cl, GetNearPlayerList);
    LUA_BIND(cl, GetNearPlayerListByCount);
    LUA_BIND(cl, GetTeamMemberGUIDList);
    LUA_BIND(cl, GetRecoverRoleList);
    LUA_BIND(cl, GetItemTemplates);
    LUA_BIND(cl, GetTitleList);
    LUA_BIND(cl, GetMyTitleList);
    // Two script names for the two forms of PublishMallItems: the first gives rows that begin with
    // param1, the second leaves that value out.
    cl.Def("GetMallItemData", PublishMallItems<true>);
    cl.Def("GetMallItemInfo", PublishMallItems<false>);
    LUA_BIND(cl, GetBrokenEquiment);
    LUA_BIND(cl, GetChannelChatRecord);
    LUA_BIND(cl, GetPlayerSelfSkillList);
    LUA_BIND(cl, GetQuestDataByID);
    LUA_BIND(cl, GetQuestAwardByID);
    LUA_BIND(cl, GetQuestNum);
    LUA_BIND(cl, GetProtectArr);
    LUA_BIND(cl, GetSoundSetting);
    LUA_BIND(cl, GetRoleTeamStatus);
    LUA_BIND(cl, GetNpcQuestStateByID);
}
