#include "GameData/Tables/DBManager.h"

#include "Foundation/Core/FileBaseCL.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/AllTables.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>

using namespace DATA;
using testing::ElementsAre;
using testing::Pointee;

namespace {

class DBManagerTest : public testing::Test {
protected:
    TableFolder m_folder;
    DBManager* m_tables = DBManager::GetInstance();
};

TEST_F(DBManagerTest, LookupsFindNothingBeforeLoading)
{
    EXPECT_FALSE(m_tables->GetItemConfig() || m_tables->GetItemData(1) || m_tables->GetPromptData(1));
    EXPECT_FALSE(m_tables->GetNPCGenData("elder") || m_tables->GetSuitData(1) || m_tables->GetAchieveList(-1));
    EXPECT_EQ(m_tables->GetFromNpcQuestBindingData(1), "");
}

TEST_F(DBManagerTest, TheDataFolderOverridesTheStandardOneButForPrompts)
{
    m_folder.WriteTable("item", R"(<content Id="1" Name="standard"/>)");
    m_folder.WriteTable("skill", R"(<content Id="1" Name="standard"/>)");
    m_folder.WriteTable("prompt", R"(<content Code="1"/>)");
    m_folder.WriteTable("JoinHitSetting", R"(<any ID="4" ActorSkillID="9" HelperDelayTick="200"/>)");
    m_folder.Write("area/item.xml", R"(<root><content Id="1" Name="area"/></root>)");
    m_tables->SetDBDataPath(m_folder.Path("area/"));
    m_tables->LoadData();

    EXPECT_STREQ(m_tables->GetItemData(65537)->name, "area");
    EXPECT_STREQ(m_tables->GetSkillData(1)->name, "standard");
    EXPECT_FALSE(m_tables->GetPromptData(1));

    const JoinHitData* joinHit = JoinHitTable::GetInstance()->GetJoinHitData(4);
    ASSERT_TRUE(joinHit);
    EXPECT_EQ(joinHit->actorSkillId, 9);
    EXPECT_EQ(joinHit->helperSkillId, 0);
    EXPECT_EQ(joinHit->helperDelayTick, 200);
    EXPECT_FALSE(JoinHitTable::GetInstance()->GetJoinHitData(3));
}

TEST_F(DBManagerTest, OnlyEssentialTablesRaiseTheErrorBox)
{
    struct BoxRecorder : FileBaseCL {
        void MessageBoxCL(std::string_view text, std::string_view title) override
        {
            boxes.push_back(std::string(title) + ": " + std::string(text));
        }
        std::vector<std::string> boxes;
    } files;
    FileBase::SetInstance(&files);
    m_tables->LoadData();
    FileBaseCL::Install();

    const std::string box = Gbk("错误: DB加载失败: ");
    EXPECT_THAT(files.boxes, ElementsAre(box + "item", box + "monster", box + "skill", box + "att", box + "map"));
}

TEST_F(DBManagerTest, AMalformedTableEndsTheLoadButMalformedPromptsDoNot)
{
    const ExpectedErrors errors("xml parse error");
    m_folder.Write("res/DB/prompt.xml", "<root><content");
    m_folder.WriteTable("achievement", R"(<content Id="1"/>)");
    m_tables->LoadData();
    EXPECT_EQ(m_tables->GetAchieveData().size(), 1u);

    m_folder.Write("res/DB/hero.xml", "<root><content");
    m_folder.WriteTable("icon", R"(<content IconID="1"/>)");
    EXPECT_THROW(m_tables->ReloadData(), std::runtime_error);
    EXPECT_FALSE(m_tables->GetIconData(1));
    EXPECT_TRUE(m_tables->GetAchieveData().empty()) << "its records have been freed";
}

TEST_F(DBManagerTest, AReloadHoldsEverythingOnceAndEndsOldHandles)
{
    m_folder.WriteTable("item", R"(<content Id="3" Suit="12"/><content Id="1" Suit="0"/><content Id="2" Suit="12"/>)");
    m_folder.WriteTable("skill", R"(<content Id="1"/>)");
    m_folder.WriteTable("prompt", R"(<content Type="2" Content="Hello" Code="100051"/>)");
    m_folder.WriteTable("region_info", R"(<born_region><region KeyName="village"/></born_region>)");
    m_tables->LoadData();
    const uint32_t handle = Item::data_item_map.HandleOf(m_tables->GetItemData(3));
    EXPECT_EQ(Item::data_item_map.Find(handle), m_tables->GetItemData(3));

    m_tables->ReloadData();
    EXPECT_FALSE(Item::data_item_map.Find(handle));
    EXPECT_EQ(Item::data_item_map.Count(), 3u);
    EXPECT_EQ(Skill::data_skill_map.Count(), 1u);
    EXPECT_THAT(m_tables->GetSuitData(12), Pointee(ElementsAre(3, 2)));
    EXPECT_FALSE(m_tables->GetSuitData(0));
    EXPECT_EQ(m_tables->GetBornRegionConfig()->records.size(), 1u);
    EXPECT_EQ(PromptConfig::sm_poInstance->records.size(), 1u);
    EXPECT_STREQ(m_tables->GetPromptData(100051)->content, "Hello");
}

TEST_F(DBManagerTest, EachKindOfRegionReadsItsOwnSectionAndLooks)
{
    std::string sections;
    int left = 0;
    for (const std::string kind : {"safe", "stall", "athletics", "relive", "redname", "born", "through"}) {
        sections += "<" + kind + "_region><region KeyName='village' left='" + std::to_string(++left) +
                    "' BorderStyle='3' RenderType='4'/></" + kind + "_region>";
    }
    m_folder.WriteTable("region_info", sections);
    m_tables->LoadData();

    const auto read = [](const auto* table) {
        const RegionCommon* region = table->Get("village")->at(0);
        return std::array{region->top, region->borderStyle, region->renderType};
    };
    EXPECT_THAT(read(m_tables->GetSafeRegionConfig()), ElementsAre(1, 3, 4));
    EXPECT_THAT(read(m_tables->GetStallRegionConfig()), ElementsAre(2, 0, 0));
    EXPECT_THAT(read(m_tables->GetAthleticsRegionConfig()), ElementsAre(3, 3, 4));
    EXPECT_THAT(read(m_tables->GetReliveRegionConfig()), ElementsAre(4, 0, 0));
    EXPECT_THAT(read(m_tables->GetRedNameRegionConfig()), ElementsAre(5, 3, 0));
    EXPECT_THAT(read(m_tables->GetBornRegionConfig()), ElementsAre(6, 0, 0));
    EXPECT_THAT(read(m_tables->GetThroughRegionConfig()), ElementsAre(7, 0, 0));
    EXPECT_FALSE(m_tables->GetSafeRegionConfig()->Get("forest"));
}

TEST_F(DBManagerTest, AnUnknownAchievementGroupMeansTheNextHigherOne)
{
    m_folder.WriteTable("achievement", R"(<content Id="1" Type="7"/><content Id="2" Type="3"/>
                                          <content Id="3" Type="5" GloryOpen="0"/><content Id="4" Type="7"/>)");
    m_tables->LoadData();
    const auto& all = m_tables->GetAchievementConfig()->records;
    EXPECT_THAT(m_tables->GetAchieveList(-1), Pointee(ElementsAre(all[1])));
    EXPECT_THAT(m_tables->GetAchieveList(5), Pointee(ElementsAre(all[0], all[3])));
    EXPECT_FALSE(m_tables->GetAchieveList(8));
}

TEST_F(DBManagerTest, FindsNpcsByQuestAndByUtf8Name)
{
    m_folder.WriteTable("npc_gen", Gbk(R"(<item x="1" KeyName="铁匠"/><item x="2" KeyName="铁匠"/>)"));
    m_folder.WriteTable("mapicon", Gbk(R"(<content Id="6" KeyName="雾林"/>)"));
    m_folder.WriteTable("npc_quest_binding", R"(<content NpcKeyName="a" QuestId="9" Accept="2"/>
                                                <content NpcKeyName="b" QuestId="9" Accept="1" Accomplish="0"/>
                                                <content NpcKeyName="c" QuestId="9" Accept="1"/>)");
    m_tables->LoadData();
    EXPECT_EQ(m_tables->GetNPCGenData("铁匠")->x, 2);
    EXPECT_EQ(m_tables->GetMapiconData("雾林")->id, 6u);
    EXPECT_EQ(m_tables->GetFromNpcQuestBindingData(9), "b");
    EXPECT_EQ(m_tables->GetToNpcQuestBindingData(9), "c");
    EXPECT_EQ(m_tables->GetToNpcQuestBindingData(8), "");
    EXPECT_TRUE(m_tables->GetNpcQuestBindingConfig()->Get("a", 9));
}

}  // namespace
