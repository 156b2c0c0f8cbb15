// The quest store, and the texts that are built from it.
#include "Classes/DataMgr/QuestData.h"

#include "Classes/Windows/Quest/GoalText.h"
#include "Classes/Windows/Quest/QuestDisplay.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/QuestTemplate.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "tests/GameData/Support/TableFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kSideQuest = 0;

// The blank after the closing mark belongs to the count, so two counts in a row are parted by it.
std::string Count(const std::string& numbers)
{
    return "#COLORCOLOR_GREENG#(" + numbers + ")#COLOREND# ";
}

class Quests : public testing::Test {
protected:
    // The members are built before this body runs, so the starter tables already stand when the
    // template instance is created.
    Quests() { QuestTemplate::CreateInstance(); }

    // Writes straight into the template table. A second call for the same id returns the same
    // entry with its type and hunting goal set back, but leaves other fields, such as the name, as
    // they were.
    static QuestHolder& Define(uint16_t id, int type = kSideQuest)
    {
        QuestHolder& quest = QuestTemplate::sm_poInstance->quests[id];
        quest.id = id;
        quest.type = type;
        quest.achievements.huntings = {{1, 5}};
        return quest;
    }

    /// With one hunting goal at 3 of 5, two group goals and a hunt by level.
    void Take(uint16_t id)
    {
        auto notice = MakeMessage<Proto::QuestAddNtf>();
        notice.questId = id;
        // The last two numbers are the count and the goal, so this one shows as 3/5. The second
        // group goal below shows as 1/8 in the same way.
        notice.hunts2.Append(notice.huntCount2, {1, 3, 5});
        notice.hunts1.Append(notice.huntCount1, {1, 0, 7});
        notice.hunts1.Append(notice.huntCount1, {1, 1, 8});
        notice.levelHunts.Append(notice.levelHuntCount, {1, 9, 0, 4});
        // The record comes from the template and the trace from the notice. The tests read both,
        // so a taken quest needs the two calls.
        m_store.AddQuestRecord(QuestData::GetTemplate(id));
        m_store.AddQuestTrace(notice);
    }

    void Update(uint16_t id, int state, int index, int value)
    {
        auto notice = MakeMessage<Proto::QuestUpdateNtf>();
        notice.questId = id;
        notice.value1 = state;
        notice.value2 = index;
        notice.value3 = value;
        // The store keeps progress in two places, and both get the same numbers: GetProcessing can
        // show a count without a trace, while the goal lines of a taken quest follow the trace.
        m_store.UpdateQuestData(id, state, index, value);
        m_store.UpdataQuestTrace(notice);
    }

    static std::vector<int> Ids(const QuestData::TraceList& traces)
    {
        std::vector<int> ids;
        for (const QuestTraceData& trace : traces)
            ids.push_back(trace.questId);
        return ids;
    }

    static std::vector<std::string> GoalLines(QuestHolder& quest, const std::string& text)
    {
        // The text stays in the quest after the call, so a later reader of the same quest sees it
        // too.
        quest.progressing = text;
        QuestInfo info;
        QuestDisplay::GetGoalStr(quest, info);
        return info.m_vecGoalLines;
    }

    StarterTables m_tables;
    QuestData& m_store = *QuestData::GetInstance();
};

TEST_F(Quests, TheMainLineStandsFirstAndIsAnnouncedOnlyWhileNoneIsUnderWay)
{
    Define(10);
    Define(11, kMainLineQuest);
    Define(12, kMainLineQuest);
    // A side quest alone does not count as knowing the main line. Once 11 is offered as well, it
    // is the only one announced.
    m_store.AddEnableAccepQuest(10);
    EXPECT_FALSE(m_store.KnowsMainLine());
    m_store.AddEnableAccepQuest(11);
    EXPECT_THAT(Ids(m_store.GetCanAcceptQuestTraceData()), ElementsAre(11));

    Take(10);
    Take(11);
    // The second Take has to refresh the record of quest 10 instead of adding another: the size
    // stays 2 and the new name shows.
    Define(10).name = "Renamed";
    Take(10);
    // Quest 12 can be accepted, yet it is not announced while main line quest 11 is under way.
    m_store.AddEnableAccepQuest(12);
    EXPECT_THAT(Ids(m_store.GetQuestTraceData()), ElementsAre(11, 10));
    EXPECT_EQ(m_store.GetQuestData().size(), 2u);
    EXPECT_EQ(m_store.GetQuestData().back().name, "Renamed");
    EXPECT_TRUE(m_store.IsQuestAcceptable(12));
    EXPECT_THAT(m_store.GetCanAcceptQuestTraceData(), IsEmpty());

    m_store.OnQuestReady(11);
    // The main line stands first, so the front record is quest 11. Its ready mark has to go with
    // it, or the quest would count as ready when taken again.
    m_store.RemoveQuestRecord(m_store.GetQuestData().front());
    EXPECT_THAT(Ids(m_store.GetQuestTraceData()), ElementsAre(10));
    EXPECT_FALSE(m_store.IsQuestReady(11));
}

TEST_F(Quests, ProgressOutOfRangeChangesNoTrace)
{
    QuestHolder& quest = Define(10);
    Take(10);
    // The value 4 differs from the 3 that Take set, so an update let through to the hunting goal
    // would show as 4/5. Index 1 is just past the single hunting goal.
    for (const auto& [state, index] : {std::pair{-1, 0}, {8, 0}, {INT_MIN, 0}, {2, -1}, {2, 1}, {0, 0}})
        Update(10, state, index, 4);
    Update(99, kTrackHunting, 0, 4);
    // A valid update in between shows that the store still takes progress: the hunt by level goes
    // from 0 to 2 of 4.
    Update(10, kTrackHuntLevel, 0, 2);
    EXPECT_THAT(GoalLines(quest, "#MONSTER0##HUNTLEVEL0#"), ElementsAre(Count("3/5") + Count("2/4") + "\n"));
}

TEST_F(Quests, ALinkStandsOneBlankAfterTheWordBeforeIt)
{
    QuestHolder& quest = Define(10);
    const std::string spiders = "#COLORCOLOR_GOLD2##LINK<STR:Spiders>##COLOREND#";
    // The text may bring its own blank before the link or none; exactly one comes out. With no
    // word in front, the blank still stands at the start of the line.
    for (const std::string text : {"Hunt #LINK<STR:Spiders>#", "Hunt#LINK<STR:Spiders>#"})
        EXPECT_THAT(GoalLines(quest, text), ElementsAre("Hunt " + spiders + "\n")) << text;
    EXPECT_THAT(GoalLines(quest, "#LINK<STR:Spiders>#"), ElementsAre(" " + spiders + "\n"));
}

TEST_F(Quests, TokensGiveTheirIndexAndLength)
{
    // The length is what a caller steps over, 7 for #NPC12#, and 0 means no token, with the index
    // left at -1. IsMonster also accepts a group token but reads its index as 0, so the group has
    // to be tried first to get the 3.
    const struct {
        int (*recognise)(std::string_view, int&);
        std::string text;
        int length, index;
    } cases[] = {
        {QuestData::IsNpc, "#NPC12#x", 7, 12},
        {QuestData::IsNpc, "#NPC#", 5, 0},
        {QuestData::IsNpc, "NPC12", 0, -1},
        {QuestData::IsMonster, "#MONSTERGROUP3#", 15, 0},
        {QuestData::IsMonsterGroup, "#MONSTERGROUP3#", 15, 3},
        {QuestData::IsItem, "#ITEM7", 7, 7},
        {QuestData::IsItem, "#ITEM" + std::string(252, '0') + "#", 0, -1},
    };
    for (const auto& c : cases) {
        int index = -1;
        EXPECT_EQ(c.recognise(c.text, index), c.length) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
}

TEST_F(Quests, TheTrackerTextResolvesOnlyWholePlaceholders)
{
    QuestHolder& quest = Define(10);
    // The quest is only defined, not taken, so this count cannot come from a trace that Take made.
    Update(10, kTrackHunting, 0, 3);
    // A known kind with no progress reads as 0, with or without a blank after the comma. An
    // unknown kind, an index that is no number or a missing bracket leaves the text as it is. Long
    // texts are cut to 1023 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"kill @(hunting, 0)/10", "kill 3/10"},
        {"@(hunting,1) @(item, 0)", "0 0"},
        {"a@b @(fishing, 0) @(hunting, x) @(hunting, 0", "a@b @(fishing, 0) @(hunting, x) @(hunting, 0"},
        {std::string(2000, 'a'), std::string(1023, 'a')},
    };
    for (const auto& [text, expected] : cases) {
        quest.progressing = text;
        EXPECT_EQ(m_store.GetProcessing(quest), expected);
    }
    quest.accomplishing = "done";
    m_store.OnQuestReady(10);
    EXPECT_EQ(m_store.GetProcessing(quest), "done");
}

TEST_F(Quests, GoalLinesCountAndCarryTheDoneMarkOver)
{
    const std::string done = Gbk("#COLORCOLOR_DARK# (完成)#COLOREND#");
    QuestHolder& quest = Define(10);
    // Before the quest is taken, the count starts at 0 of the template's goal. The template has
    // one hunting goal, so #MONSTER1# vanishes from the line.
    EXPECT_THAT(GoalLines(quest, "Slay #MONSTER0##MONSTER1#"), ElementsAre("Slay " + Count("0/5") + "\n"));

    Take(10);
    Update(10, kTrackHunting, 0, 5);
    // The two characters backslash and n split the text, except at its very start. A is done at
    // 5/5, and B, with no goal of its own, takes over that mark. C has its own unfinished goal at
    // 1/8 and gets none.
    EXPECT_THAT(GoalLines(quest, "\\nA#MONSTER0#\\nB\\nC#MONSTERGROUP1##ITEM-1#"),
                ElementsAre("\\nA" + Count("5/5") + done + "\n", "B" + done + "\n", "C" + Count("1/8") + "\n"));
    // The second byte of this character is a backslash.
    EXPECT_THAT(GoalLines(quest, "\x81\\nB"), ElementsAre("\x81\\nB\n"));
    // GBK whose bytes also form UTF-8: "拾取" is CA B0 C8 A1.
    EXPECT_THAT(GoalLines(quest, Gbk("拾取")), ElementsAre(Gbk("拾取") + "\n"));

    // Once the quest is ready, even a line without goals carries the done mark, and so does the
    // empty last one.
    m_store.OnQuestReady(10);
    EXPECT_THAT(GoalLines(quest, "A\n\\n"), ElementsAre("A" + done + "\n\n", done + "\n"));
}

TEST_F(Quests, OnlyALinkMarkedToMoveInATakenQuestGetsATransferLink)
{
    const std::string link = "#LINK<STR:x,MOVE:1>#";
    const std::string shown = " #COLORCOLOR_GOLD2#" + link + "#COLOREND#";
    const std::string transfer = Gbk(" #COLORCOLOR_GOLD2##LINK<STR:传送,MOVE:1,QUESTID:10,TRANSFER:1>##COLOREND#");
    QuestHolder& quest = Define(10);
    EXPECT_THAT(GoalLines(quest, link), ElementsAre(shown + "\n"));
    Take(10);
    EXPECT_THAT(GoalLines(quest, link), ElementsAre(shown + transfer + "\n"));

    // The four strings replace the display's own styles: N colours the NPC link, C the count, and
    // the last one follows the count. The quest id is written into the link, and the line break
    // stays in the text.
    EXPECT_EQ(GoalText::FormatLine("#NPCLINK<STR:a>#\\n#MONSTER0#", *m_store.FindQuestTrace(10), {"N", "M", "C", "!"}),
              "#COLORN##NPCLINK<QUESTID:10,STR:a>##COLOREND#\\n#COLORC#(3/5)#COLOREND#!");
}

TEST_F(Quests, ConversionFillsTextsOfAnyLengthLinksAndRewards)
{
    QuestHolder& quest = Define(3);
    quest.next_id = 77;
    // The leading line break has to stay outside the colour marks, and the 5000 characters must
    // arrive uncut.
    quest.description = "\n" + std::string(5000, 'a');
    quest.rewards.modifiers = {{QuestRewardsAttrExt::kGold, 25}, {QuestRewardsAttrExt::kExp, 0}};
    quest.rewards.optionals = {{111, 2}};

    QuestInfo info;
    // Both texts have nothing to show after the conversion, so the old values must be cleared and
    // not merely left alone. An experience reward of 0 gives an empty text, not "0".
    info.m_strExp = info.m_strNextFromNpc = "stale";
    QuestDisplay::ConvertToQuestInfo(quest, info);
    EXPECT_EQ(info.m_strText, "\n#COLORCOLOR_BROWN2#" + std::string(5000, 'a') + "#COLOREND#\n");
    EXPECT_EQ(info.m_strFromNpc, "#NPCLINK<MAP:village,POSX:14,POSY:7,STR:Elder Rowan,NPCKEYNAME:elder>#");
    EXPECT_EQ(info.m_strNextFromNpc, "");
    EXPECT_EQ(info.m_strGold, "25");
    EXPECT_EQ(info.m_strExp, "");
    ASSERT_EQ(info.m_vecOptionalItems.size(), 1u);
    EXPECT_EQ(info.m_vecOptionalItems[0].m_nConfigID, 111);
    EXPECT_EQ(info.m_vecOptionalItems[0].m_nCount, 2);
}

}  // namespace
