// The player's quests as the server has told them: those taken, those on offer, and how far each has come.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "GameData/Tables/QuestHolder.h"
#include "Network/Protocol/Records/QuestRecords.h"

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string_view>

namespace Proto {
struct QuestAddNtf;
struct QuestUpdateNtf;
}  // namespace Proto

/// The kinds of goal.
enum quest_track_state : int32_t {
    kTrackNone,
    kTrackGroupHunting,
    kTrackHunting,
    kTrackHuntLevel,
    kTrackGroupItem,
    kTrackItem,
    kTrackApplyItem,
    kTrackNpc,
    kTrackStateCount,
};

/// The template type of the main line.
inline constexpr int32_t kMainLineQuest = 1;

/// One entry of the tracker.
struct QuestTraceData {
    uint16_t questId = 0;
    std::string name;
    std::vector<Proto::QUEST_HUNTING_INFO> groupHuntings, huntings;
    std::vector<Proto::QUEST_HUNTLEVEL_INFO> huntLevels;
    std::vector<Proto::QUEST_ITEM_INFO> groupItems, items, applyItems;
    std::vector<Proto::QUEST_NPC_INFO> npcs;
    std::array<std::string, 2> traceTexts;
    bool canAccept = false;  ///< it announces a quest on offer
};

/// What to do about a quest once the server's next word on it arrives.
struct QuestNextAutoMoveData {
    enum MoveType : int { kWalkToNpc = 0, kOpenOffer = 1, kOpenAfterTeleport = 2, kNone = 3 };

    int questId = 0;
    std::string target = "";  ///< an NPC link
    int moveType = kNone;
};

class QuestData : public T_Singleton<QuestData> {
public:
    using TraceList = std::list<QuestTraceData>;

    /// Null for an unknown quest.
    static const QuestHolder* FindTemplate(uint32_t questId);
    /// An empty template for an unknown quest.
    static const QuestHolder& GetTemplate(uint32_t questId);

    void ClearData();

    /// Asks the server for the quest; for the quest windows and the scripts alike.
    static void AcceptQuest(uint16_t questId);
    /// Hands the quest in with the position of the chosen optional reward, or 0xFFFF for none; for the quest windows
    /// and the scripts alike.
    static void AccomplishQuest(uint16_t questId, uint16_t reward);
    /// Gives the quest up; for the quest windows and the scripts alike.
    static void DropQuest(uint16_t questId);
    /// Asks the server which quests the player may take now. Each caller keeps its own pace.
    static void AskAcceptableQuests();

    // The quests taken. In both lists the main line stands first.

    void AddQuestRecord(const QuestHolder& quest);
    /// Its trace and readiness go too.
    void RemoveQuestRecord(const QuestHolder& quest);
    const std::list<QuestHolder>& GetQuestData() const { return m_QuestList; }

    void AddQuestTrace(const Proto::QuestAddNtf& message);
    void UpdataQuestTrace(const Proto::QuestUpdateNtf& message);
    void RemoveQuestTrace(uint16_t questId);
    const TraceList& GetQuestTraceData() const { return m_QuestTraceList; }
    /// Null unless the quest is taken.
    const QuestTraceData* FindQuestTrace(uint32_t questId) const;

    void OnQuestReady(uint16_t questId) { m_ReadyQuestSet.insert(questId); }
    bool IsQuestReady(uint16_t questId) const { return m_ReadyQuestSet.contains(questId); }
    /// True from the hand-in request until the quest leaves the log or is taken again: a character's answer to a
    /// selection made before it may still list the quest as ready.
    bool WasHandedIn(uint16_t questId) const { return m_HandedInQuestSet.contains(questId); }

    /// `state` is a quest_track_state; any other number is ignored.
    void UpdateQuestData(uint16_t questId, int state, int index, int value);
    /// The quest's tracker text, with every "@(keyword, index)" replaced by that goal's progress.
    std::string GetProcessing(const QuestHolder& quest) const;

    // The quests on offer.

    /// Also announces a main-line quest in the tracker, unless one is under way.
    void AddEnableAccepQuest(uint16_t questId);
    void RemoveCanAcceptQuest(const Proto::QuestAddNtf& message);
    void ClearEnableAccepQuestList();
    bool IsQuestAcceptable(uint16_t questId) const;
    const std::list<uint16_t>& GetEnableAcceptQuestList() const { return m_EnableAcceptQuestList; }

    void AddCanAcceptQuestTrace(uint16_t questId);
    void RemoveCanAcceptQuestTrace(uint16_t questId);
    const TraceList& GetCanAcceptQuestTraceData() const { return m_CanAcceptTraceList; }
    /// False when the main line is neither under way nor announced: then the server is worth asking.
    bool KnowsMainLine() const { return !m_CanAcceptTraceList.empty() || TracesMainLine(); }

    // Where automatic questing goes next.

    void SetNextAutoMoveData(QuestNextAutoMoveData move) { m_NextAutoMove = std::move(move); }
    QuestNextAutoMoveData GetNextAutoMoveData() const { return m_NextAutoMove; }
    void ClearNextAutoMoveData();
    int GetNextAcceptQuestID() const { return m_NextAutoMove.questId; }
    int GetNextMoveType() const { return m_NextAutoMove.moveType; }

    // Recognisers of the token that a goal text begins with, such as "#MONSTER2#". They answer its length with both
    // '#', even when the second is missing, or else 0. A group's token also passes for the plain one: test it first.

    static int IsMonsterGroup(std::string_view text, int& index) { return IsToken(text, "MONSTERGROUP", index); }
    static int IsMonster(std::string_view text, int& index) { return IsToken(text, "MONSTER", index); }
    static int IsItemGroup(std::string_view text, int& index) { return IsToken(text, "ITEMGROUP", index); }
    static int IsItem(std::string_view text, int& index) { return IsToken(text, "ITEM", index); }
    static int IsHuntLevel(std::string_view text, int& index) { return IsToken(text, "HUNTLEVEL", index); }
    static int IsNpc(std::string_view text, int& index) { return IsToken(text, "NPC", index); }

private:
    static int IsToken(std::string_view text, std::string_view keyword, int& index);
    bool TracesMainLine() const;
    std::optional<int> ResolvePlaceholder(uint16_t questId, std::string_view placeholder) const;

    /// The kinds of goal as placeholders name them.
    const std::map<std::string_view, quest_track_state> m_TrackStateMap = {
        {"group_hunting", kTrackGroupHunting},
        {"hunting", kTrackHunting},
        {"huntlevel", kTrackHuntLevel},
        {"group_item", kTrackGroupItem},
        {"item", kTrackItem},
        {"apply_item", kTrackApplyItem},
        {"npc", kTrackNpc},
    };
    std::list<QuestHolder> m_QuestList;
    std::list<uint16_t> m_EnableAcceptQuestList;
    /// By kind of goal, then by quest and index.
    std::array<std::map<std::pair<uint16_t, int>, int>, kTrackStateCount> m_QuestTrackValues;
    TraceList m_QuestTraceList;
    TraceList m_CanAcceptTraceList;
    std::set<uint16_t> m_ReadyQuestSet;
    std::set<uint16_t> m_HandedInQuestSet;
    QuestNextAutoMoveData m_NextAutoMove;
};
