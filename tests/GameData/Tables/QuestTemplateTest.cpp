#include "GameData/Tables/QuestTemplate.h"

#include "GameData/Tables/DBManager.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kFullQuest = R"(
<quest id="7" name="Wolves" type="1" suggest_level="4" visible="0" next_id="8">
  <description>About</description>
  <dialogue><brief>Go</brief><await>Well?</await><finish>Thanks</finish></dialogue>
  <requirements>
    <repeat enable="1" times="3"/>
    <time type="4" enable="1"><section start="8:0:0" end="20:30:0" week="2"/><other start="1:2:3" end="2:0:0"/></time>
    <level min_num="2" max_num="9"/>
    <attributes><attribute att="50" n="3" more_or_less="1"/></attributes>
    <prologues><group><prologue id="5"/><prologue id="4"/></group></prologues>
    <items><item keyname="pelt" n="1"/></items>
    <acquire_items><acquire_item keyname="leaf" n="2" bind_require="1"/></acquire_items>
    <jobs><job id="1"/><job id="3"/></jobs>
    <gender enable="1" gender="2"/>
  </requirements>
  <process><trophies><trophy monster="wolf" item="pelt" min_num="1" max_num="2" limit="3" chance="4"/></trophies></process>
  <tracker><progressing>Hunt</progressing><accomplishing>Return</accomplishing></tracker>
  <achievements>
    <time duration="600"/>
    <group_huntings><group n="5"><group_hunting keyname="wolf"/></group></group_huntings>
    <huntings><hunting keyname="wolf" n="6" bind_require="0"/></huntings>
    <huntlevels><huntlevel min_num="3" max_num="5" n="7"/></huntlevels>
    <group_items><group n="8"><group_item keyname="leaf"/><group_item keyname="pelt"/></group></group_items>
    <apply_items><apply_item keyname="leaf" n="9"/></apply_items>
    <npcs><npc keyname="elder"/></npcs>
  </achievements>
  <rewards exp="10" ingot="11" bind_ingot="12" gold="14" bind_gold="15">
    <awards><award keyname="pelt" n="1" bind_require="0"/></awards>
    <optionals><optional keyname="leaf" n="2"/></optionals>
    <buffs><buff keyname="might" manual_time="60"/></buffs>
  </rewards>
  <auto><accept enable="0"/><submit enable="1"/></auto>
</quest>)";

class QuestTemplateTest : public testing::Test {
protected:
    QuestTemplateTest()
    {
        m_folder.WriteTable("item", R"(<content Id="21" KeyName="pelt"/><content Id="22" KeyName="leaf"/>)");
        m_folder.WriteTable("monster", R"(<content Id="31" KeyName="wolf"/>)");
        m_folder.WriteTable("npc", R"(<content Id="41" KeyName="elder"/>)");
        m_folder.WriteTable("buff", R"(<content Id="51" KeyName="might"/>)");
        DBManager::GetInstance()->LoadData();
    }

    bool ParseFile(const std::string& text) { return m_templates.parse(m_folder.Write("quests.xml", text)); }
    bool Parse(const std::string& quests) { return ParseFile("<quests>" + quests + "</quests>"); }

    TableFolder m_folder;
    QuestTemplate m_templates;
};

TEST_F(QuestTemplateTest, ReadsEveryElement)
{
    ASSERT_TRUE(Parse(kFullQuest));
    const QuestHolder& quest = m_templates.quests.at(7);
    EXPECT_THAT(std::tie(quest.id, quest.next_id, quest.name, quest.type, quest.suggestLevel),
                FieldsAre(7, 8, "Wolves", 1, 4));
    EXPECT_THAT(
        std::tie(quest.description, quest.brief, quest.await, quest.finish, quest.progressing, quest.accomplishing),
        FieldsAre("About", "Go", "Well?", "Thanks", "Hunt", "Return"));
    EXPECT_THAT(std::tie(quest.visible, quest.autoAccept, quest.autoSubmit), FieldsAre(false, false, true));

    const QuestRequirements& needs = quest.requirements;
    EXPECT_THAT(std::tie(needs.repeatEnabled, needs.repeatTimes, needs.levelEnabled, needs.minLevel, needs.maxLevel,
                         needs.genderEnabled, needs.gender),
                FieldsAre(true, 3, true, 2, 9, true, 2));
    EXPECT_THAT(needs.sectionEnds, ElementsAre("20:30:0", "2:0:0"));
    EXPECT_THAT(needs.timeAreas, ElementsAre(FieldsAre(2, 28800, 73800), FieldsAre(0, 3723, 7200)));
    EXPECT_THAT(needs.attributes, ElementsAre(FieldsAre(50, 3, 1)));
    EXPECT_THAT(needs.prologues.at(0).ids, ElementsAre(4, 5));
    EXPECT_THAT(needs.items, ElementsAre(FieldsAre(21, 1, 2)));
    EXPECT_THAT(needs.acquireItems, ElementsAre(FieldsAre(22, 2, 1)));
    EXPECT_THAT(needs.jobs, ElementsAre(1, 3));
    EXPECT_THAT(quest.trophies, ElementsAre(FieldsAre(31, 21, 1, 2, 3, 4)));

    const QuestAchievements& goals = quest.achievements;
    EXPECT_EQ(goals.duration, 600);
    EXPECT_THAT(goals.groupHuntings, ElementsAre(FieldsAre(ElementsAre(31), 5, 2)));
    EXPECT_THAT(goals.huntings, ElementsAre(FieldsAre(31, 6, 2)));
    EXPECT_THAT(goals.huntLevels, ElementsAre(FieldsAre(3, 5, 7)));
    EXPECT_THAT(goals.groupItems, ElementsAre(FieldsAre(ElementsAre(21, 22), 8, 0)));
    EXPECT_THAT(goals.applyItems, ElementsAre(FieldsAre(22, 9, 2)));
    EXPECT_THAT(goals.npcs, ElementsAre("elder"));

    EXPECT_THAT(quest.rewards.modifiers, ElementsAre(FieldsAre(0, 10), FieldsAre(1, 11), FieldsAre(2, 12),
                                                     FieldsAre(3, 0), FieldsAre(4, 14), FieldsAre(5, 15)));
    EXPECT_THAT(quest.rewards.awards, ElementsAre(FieldsAre(21, 1, 0)));
    EXPECT_THAT(quest.rewards.optionals, ElementsAre(FieldsAre(22, 2, 2)));
    EXPECT_THAT(quest.rewards.buffs, ElementsAre(FieldsAre(51, 60)));
}

TEST_F(QuestTemplateTest, ALaterDefinitionStartsAgainFromTheDefaults)
{
    ASSERT_TRUE(Parse(kFullQuest));
    ASSERT_TRUE(Parse(R"(<quest id="7"><requirements><repeat/><level max_num="9"/></requirements></quest>)"));
    const QuestHolder& quest = m_templates.quests.at(7);
    EXPECT_TRUE(quest.visible);
    EXPECT_EQ(quest.requirements.repeatTimes, 1);
    EXPECT_FALSE(quest.requirements.levelEnabled);
    EXPECT_THAT(quest.trophies, IsEmpty());
    EXPECT_THAT(quest.rewards.modifiers, IsEmpty());
}

TEST_F(QuestTemplateTest, TheTypeOfATimeWindowDecidesWhatItKeeps)
{
    const auto read = [&](const std::string& attributes) {
        EXPECT_TRUE(Parse("<quest id='1'><requirements><time " + attributes +
                          "><section start='10::00:00' end='11:0:0' week='3'/></time></requirements></quest>"));
        return m_templates.quests.at(1).requirements;
    };
    EXPECT_THAT(read("type='5' enable='1'").timeAreas, ElementsAre(FieldsAre(-1, 36000, 39600)));
    EXPECT_THAT(read("type='0' enable='1'").sectionStarts, IsEmpty());
    EXPECT_THAT(read("type='3' enable='0'").sectionStarts, ElementsAre("10::00:00"));
    EXPECT_THAT(read("type='3' enable='0'").timeAreas, IsEmpty());
}

TEST_F(QuestTemplateTest, AnErrorLeavesItsQuestHalfReadAndSkipsTheRest)
{
    const struct {
        std::string_view from, to;
        const char* message;
    } cases[] = {
        {R"(times="3")", R"(times="0")", "<parse>: requirements.times <= 0. Id = <7>"},
        {"8:0:0", "21:0:0", "invalid requirements.time_area.section. Id = <7>"},
        {"8:0:0", "8:0", "invalid requirements.time_area.section. Id = <7>"},
        {R"(type="4")", R"(type="3")", "invalid requirements.time_area.type. Id = <7>"},
        {R"(<item keyname=")", R"(<item keyname="x)", "Requirements items error, id = <7>, item keyname = <xpelt>"},
        {"acquire_item keyname", "acquire_item x", "Requirements acquire_items error, id = <7>, item keyname = <>"},
        {"trophy monster", "trophy x", "trophies monster error, quest id = <7>"},
        {R"(item="pelt")", "", "trophies item error, id = <7>"},
        {"group_hunting keyname", "group_hunting x", "achievements group_huntings error, id = <7>"},
        {"<hunting keyname", "<hunting x", "achievements huntings error, quest id = <7>"},
        {"group_item keyname", "group_item x", "achievements group_items error, id = <7>"},
        {"<npcs>", "<items><item/></items><npcs>", "achievements item error, id = <7>"},
        {"<npcs>", "<items><item keyname='leaf'/></items><npcs>", "config.achievements.items.size(), id = <7>."},
        {"apply_item keyname", "apply_item x", "achievements apply_items error, id = <7>"},
        {"npc keyname", "npc x", "achievements item error, id = <7>"},
        {"award keyname", "award x", "rewards awards error, id = <7>"},
        {"optional keyname", "optional x", "rewards optionals error, id = <7>"},
        {"buff keyname", "buff x", "rewards buffs error, id = <7>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ExpectedErrors errors(c.message);
        std::string quest = kFullQuest;
        quest.replace(quest.find(c.from), c.from.size(), c.to);
        m_templates.quests.clear();

        EXPECT_FALSE(Parse("<quest id='6'/>" + quest + "<quest id='8'/>"));
        EXPECT_TRUE(errors.Contains("quests.xml"));
        EXPECT_TRUE(m_templates.Get(6));
        EXPECT_EQ(m_templates.quests.at(7).brief, "Go");
        EXPECT_FALSE(m_templates.quests.at(7).autoSubmit);
        EXPECT_FALSE(m_templates.Get(8));
    }
}

TEST_F(QuestTemplateTest, OnlyAFileThatCannotBeParsedFails)
{
    EXPECT_TRUE(ParseFile("<other><quest id='1'/></other>"));
    const ExpectedErrors errors("<parse>: load quest failed!");
    EXPECT_FALSE(ParseFile("<quests><quest id='1'/><quest"));
    EXPECT_TRUE(errors.Contains("quests.xml"));
    EXPECT_THAT(m_templates.quests, IsEmpty());
}

TEST_F(QuestTemplateTest, ADamagedFileLogsAnErrorExactlyWhenItFails)
{
    ForEachDamagedCopy(std::string("<quests>") + kFullQuest + "</quests>", [&](const std::string& damaged) {
        const ExpectedErrors errors;
        const bool parsed = ParseFile(damaged);
        EXPECT_EQ(parsed, errors.Lines().empty());
    });
}

}  // namespace
