/*
 * Holds what the client knows of the player's quests: the records, the trackers of running quests,
 * the offers, and the progress numbers that GetProcessing puts into the quest texts. Server
 * messages fill the trackers through AddQuestTrace, and UpdataQuestTrace then changes single
 * counts; UpdateQuestData stores the progress numbers by state, quest and index. Names and types
 * of quests come from the shared template table. New main-line quests go to the front of the
 * lists, others to the end. The static methods at the end send requests to the server.
 */
#include "Classes/DataMgr/QuestData.h"

#include "Classes/Connection/CNetMgr.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/QuestTemplate.h"
#include "Network/Protocol/Messages/QuestMessages.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr size_t kLongestToken = 255;
constexpr size_t kLongestTrackerText = 1023;
constexpr std::string_view kPlaceholderStart = "@(";

bool IsMainLine(uint16_t questId)
{
    return QuestData::GetTemplate(questId).type == kMainLineQuest;
}

// A template so that const and non-const lists each get their own kind of iterator.
template <class List>
auto FindTrace(List& traces, uint32_t questId)
{
    return std::ranges::find(traces, questId, &QuestTraceData::questId);
}

// Returns a blank entry. The caller has to fill in questId at once, since FindTrace goes by it.
QuestTraceData& InsertTrace(QuestData::TraceList& traces, uint16_t questId)
{
    return *traces.emplace(IsMainLine(questId) ? traces.begin() : traces.end());
}

void EraseTrace(QuestData::TraceList& traces, uint16_t questId)
{
    if (const auto found = FindTrace(traces, questId); found != traces.end())
        traces.erase(found);
}

// Copies the goals out, so the tracker does not depend on the message afterwards.
template <class Goal>
std::vector<Goal> ToVector(std::span<const Goal> goals)
{
    return {goals.begin(), goals.end()};
}

void RefreshLog()
{
    // Without an open log there is nothing to refresh.
    if (auto* log = GetWnd<QuestDlg>())
        log->UpdataQuestData();
}

}  // namespace

const QuestHolder* QuestData::FindTemplate(uint32_t questId)
{
    const QuestTemplate* templates = QuestTemplate::sm_poInstance;
    // Only the low 16 bits count: 65537 looks up quest 1. Null as long as no table exists.
    return templates ? templates->Get(static_cast<uint16_t>(questId)) : nullptr;
}

const QuestHolder& QuestData::GetTemplate(uint32_t questId)
{
    // A shared blank quest spares callers the null test; use FindTemplate where an unknown quest
    // must be told apart.
    static const QuestHolder kEmpty;
    const QuestHolder* quest = FindTemplate(questId);
    return quest ? *quest : kEmpty;
}

void QuestData::ClearData()
{
    ClearEnableAccepQuestList();
    m_QuestTraceList.clear();
    m_QuestList.clear();
    m_ReadyQuestSet.clear();
    m_HandedInQuestSet.clear();
}

void QuestData::AddQuestRecord(const QuestHolder& quest)
{
    if (quest.id == 0)
        return;
    // A quest that is held again no longer counts as handed in.
    m_HandedInQuestSet.erase(quest.id);
    // A known quest is overwritten in place and keeps its position in the list.
    if (const auto held = std::ranges::find(m_QuestList, quest.id, &QuestHolder::id); held != m_QuestList.end())
        *held = quest;
    else
        m_QuestList.insert(quest.type == kMainLineQuest ? m_QuestList.begin() : m_QuestList.end(), quest);
    RefreshLog();
}

void QuestData::RemoveQuestRecord(const QuestHolder& quest)
{
    const uint16_t questId = quest.id;  // `quest` may be the very record that goes
    m_ReadyQuestSet.erase(questId);
    m_HandedInQuestSet.erase(questId);
    std::erase_if(m_QuestList, [=](const QuestHolder& held) { return held.id == questId; });
    RemoveQuestTrace(questId);
    RefreshLog();
}

void QuestData::AddQuestTrace(const Proto::QuestAddNtf& message)
{
    // Done before the check below, so the offer's tracker goes even when the quest is already
    // traced. The quest stays in the list of acceptable ones, which RemoveCanAcceptQuest handles.
    RemoveCanAcceptQuestTrace(message.questId);
    // A repeated message must not reset the counts that updates have changed since.
    if (FindQuestTrace(message.questId))
        return;
    InsertTrace(m_QuestTraceList, message.questId) = {
        .questId = message.questId,
        .name = message.questName.Str(),
        .groupHuntings = ToVector(message.hunts1.View(message.huntCount1)),
        .huntings = ToVector(message.hunts2.View(message.huntCount2)),
        .huntLevels = ToVector(message.levelHunts.View(message.levelHuntCount)),
        .groupItems = ToVector(message.items1.View(message.itemCount1)),
        .items = ToVector(message.items2.View(message.itemCount2)),
        .applyItems = ToVector(message.items3.View(message.itemCount3)),
        .npcs = ToVector(message.npcs.View(message.npcCount)),
        .traceTexts = {message.text1.Str(), message.text2.Str()},
    };
}

void QuestData::UpdataQuestTrace(const Proto::QuestUpdateNtf& message)
{
    const auto trace = FindTrace(m_QuestTraceList, message.questId);
    if (trace == m_QuestTraceList.end())
        return;
    // Here value1 names the kind of goal, value2 its index and value3 the new count, of which 16
    // bits are kept. Being generic, the lambda serves the differing goal types through their
    // Current(). An index outside the list is ignored, as is an unknown kind.
    const auto update = [&](auto& goals) {
        if (message.value2 >= 0 && message.value2 < std::ssize(goals))
            goals[message.value2].Current() = static_cast<uint16_t>(message.value3);
    };
    switch (message.value1) {
    case kTrackGroupHunting:
        return update(trace->groupHuntings);
    case kTrackHunting:
        return update(trace->huntings);
    case kTrackHuntLevel:
        return update(trace->huntLevels);
    case kTrackGroupItem:
        return update(trace->groupItems);
    case kTrackItem:
        return update(trace->items);
    case kTrackApplyItem:
        return update(trace->applyItems);
    case kTrackNpc:
        return update(trace->npcs);
    }
}

void QuestData::RemoveQuestTrace(uint16_t questId)
{
    EraseTrace(m_QuestTraceList, questId);
}

// The pointer goes into the tracker list, so do not keep it across a change of that list.
const QuestTraceData* QuestData::FindQuestTrace(uint32_t questId) const
{
    const auto found = FindTrace(m_QuestTraceList, questId);
    return found != m_QuestTraceList.end() ? &*found : nullptr;
}

bool QuestData::TracesMainLine() const
{
    // Looks at running quests only; offers are in a list of their own.
    return std::ranges::any_of(m_QuestTraceList, IsMainLine, &QuestTraceData::questId);
}

void QuestData::UpdateQuestData(uint16_t questId, int state, int index, int value)
{
    // `state` becomes an array index, so one out of range is dropped. A later value for the same
    // quest and index replaces the earlier one.
    if (state >= 0 && state < kTrackStateCount)
        m_QuestTrackValues[state][{questId, index}] = value;
}

std::string QuestData::GetProcessing(const QuestHolder& quest) const
{
    std::string text;
    // Copies the text piece by piece and swaps placeholders for numbers. If S is a known state
    // name and its value at index 2 is 3, "@(S,2)/10" becomes "3/10". A placeholder that cannot be
    // resolved, or is never closed, stays in the text as written.
    for (std::string_view rest = IsQuestReady(quest.id) ? quest.accomplishing : quest.progressing; !rest.empty();) {
        const size_t end = rest.starts_with(kPlaceholderStart) ? rest.find(')') : rest.npos;
        if (const auto value = end != rest.npos ? ResolvePlaceholder(quest.id, rest.substr(0, end)) : std::nullopt) {
            text += std::to_string(*value);
            rest.remove_prefix(end + 1);
        } else {
            // Steps by whole characters, because the second byte of a GBK character can be '@' and
            // would otherwise look like the start of a placeholder.
            const std::string_view character = GbkCharAt(rest, 0);
            text += character;
            rest.remove_prefix(character.size());
        }
    }
    // The limit applies after the numbers have been put in, so their digits count too.
    return std::string(GbkPrefix(text, kLongestTrackerText));
}

/// The placeholder comes without its closing parenthesis.
std::optional<int> QuestData::ResolvePlaceholder(uint16_t questId, std::string_view placeholder) const
{
    placeholder.remove_prefix(kPlaceholderStart.size());
    const size_t comma = placeholder.find(',');
    const auto state = m_TrackStateMap.find(placeholder.substr(0, comma));
    if (comma == placeholder.npos || state == m_TrackStateMap.end())
        return std::nullopt;

    // from_chars does not skip blanks, so this does: in "S, 2" the comma is at 1 and the digits
    // start at 3. With nothing behind the comma the search gives npos; min turns that into an
    // empty range, which from_chars rejects.
    const size_t digits = std::min(placeholder.find_first_not_of(' ', comma + 1), placeholder.size());
    int index = 0;
    if (std::from_chars(placeholder.data() + digits, placeholder.data() + placeholder.size(), index).ec != std::errc())
        return std::nullopt;

    const auto& values = m_QuestTrackValues[state->second];
    const auto value = values.find({questId, index});
    // A known state without a value yet shows as 0 instead of leaving the placeholder visible.
    return value != values.end() ? value->second : 0;
}

void QuestData::AddEnableAccepQuest(uint16_t questId)
{
    m_EnableAcceptQuestList.push_back(questId);
    // An offer gets a tracker only if it is a main-line quest and no main-line quest is running.
    if (!TracesMainLine() && IsMainLine(questId))
        AddCanAcceptQuestTrace(questId);
}

void QuestData::RemoveCanAcceptQuest(const Proto::QuestAddNtf& message)
{
    // Leaves the offer's tracker alone; AddQuestTrace removes that one.
    const auto found = std::ranges::find(m_EnableAcceptQuestList, message.questId);
    if (found != m_EnableAcceptQuestList.end())
        m_EnableAcceptQuestList.erase(found);
}

void QuestData::ClearEnableAccepQuestList()
{
    m_EnableAcceptQuestList.clear();
    // The trackers of offers go together with the offers, or they would show quests that can no
    // longer be accepted.
    m_CanAcceptTraceList.clear();
}

bool QuestData::IsQuestAcceptable(uint16_t questId) const
{
    return std::ranges::count(m_EnableAcceptQuestList, questId) > 0;
}

void QuestData::AddCanAcceptQuestTrace(uint16_t questId)
{
    // The same quest may be offered again, but gets one tracker.
    if (FindTrace(m_CanAcceptTraceList, questId) != m_CanAcceptTraceList.end())
        return;
    QuestTraceData& offer = InsertTrace(m_CanAcceptTraceList, questId);
    offer.questId = GetTemplate(questId).id;
    offer.name = GetTemplate(questId).name;
    offer.canAccept = true;
}

void QuestData::RemoveCanAcceptQuestTrace(uint16_t questId)
{
    EraseTrace(m_CanAcceptTraceList, questId);
}

void QuestData::ClearNextAutoMoveData()
{
    m_NextAutoMove.questId = 0;
    m_NextAutoMove.moveType = QuestNextAutoMoveData::kNone;
}

int QuestData::IsToken(std::string_view text, std::string_view keyword, int& index)
{
    if (!text.starts_with('#'))
        return 0;
    // For "#Quest12#abc" and the keyword "Quest" the second '#' is at 8, the token is "Quest12",
    // `index` becomes 12 and the result is 9, the length with both signs. A result of 0 means no
    // such token, and `index` is then unchanged.
    const std::string_view token = text.substr(1, text.find('#', 1) - 1);
    if (token.size() > kLongestToken || !token.starts_with(keyword))
        return 0;
    index = StringHelper::stringToInt(token.substr(keyword.size()));
    return static_cast<int>(token.size()) + 2;
}

void QuestData::AcceptQuest(uint16_t questId)
{
    // Only asks the server; no list changes here.
    auto request = MakeMessage<Proto::QuestAccept>();
    request.questId = questId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void QuestData::AccomplishQuest(uint16_t questId, uint16_t reward)
{
    auto request = MakeMessage<Proto::QuestAccomplish>();
    request.questId = questId;
    request.param1 = reward;
    CNetMgr::GetInstance()->SendPkg(request);
    // Noted right after sending, without waiting for an answer. AddQuestRecord and
    // RemoveQuestRecord take the mark away again.
    GetInstance()->m_HandedInQuestSet.insert(questId);
}

void QuestData::DropQuest(uint16_t questId)
{
    // The record and its tracker stay until RemoveQuestRecord is called.
    auto request = MakeMessage<Proto::QuestDrop>();
    request.questId = questId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void QuestData::AskAcceptableQuests()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::QuestQueryCanAccept>());
}
