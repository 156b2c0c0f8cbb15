/*
 * Checks how three stores are filled from tables and XML, and what they answer when data is cut,
 * doubled or faulty. The stores are singletons or static calls, so each test first lays out its
 * tables or files and then loads or asks.
 */
#include "Classes/DataMgr/CMonsterNPCDataMgr.h"
#include "Classes/DataMgr/CRegionDataMgr.h"
#include "Classes/DataMgr/CXmlSettingDataMgr.h"
#include "Classes/DataMgr/UserGuideMgr.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/NpcGenConfig.h"
#include "tests/GameData/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(StartUpStores, KeysAreCutAndTheFirstRecordWins)
{
    StarterTables tables;
    DATA::NpcGen row{};
    // The names differ only in their last character, which the key loses: "0_0_1_1_" and the 23
    // characters kept make 31. Both rows thus share one key, and the later row must not replace
    // the earlier.
    for (const char* name : {"a_map_with_a_very_long_name_1", "a_map_with_a_very_long_name_2"}) {
        CopyText(row.mapName, name);
        DATA::NpcGenConfig::sm_poInstance->FillMapping(row);
    }
    CMonsterNPCDataMgr& npcs = *CMonsterNPCDataMgr::GetInstance();
    npcs.Load();
    EXPECT_EQ(npcs.GetMonsNPCAreas().at("0_0_1_1_a_map_with_a_very_long_").mapName, "a_map_with_a_very_long_name_1");
    EXPECT_FALSE(npcs.GetMonsNPCArea("elder")) << "not on the current map";

    CRegionDataMgr::GetInstance()->Load();
    const auto& regions = CRegionDataMgr::GetInstance()->GetRegions();
    EXPECT_EQ(regions.at("4_4_18_18_0_0_village").kind, MapRegion::kSafe);
    EXPECT_EQ(regions.at("95_49_2_3_0_0_village").toMap, "forest");
}

TEST(StartUpStores, TheGuideJoinsGroupsAndStopsAtTheFirstFault)
{
    WorkPath work;
    // Two elements named A join into one group of two items. An empty desc is accepted.
    const std::string good = "<g name='A'><i name='1' desc='x'/></g><g name='A'><i name='2' desc=''/></g>";
    UserGuideMgr& guide = *UserGuideMgr::GetInstance();
    // In turn: no fault, no name, no items, an item without desc, and an item name already used in
    // A.
    for (const std::string fault :
         {"", "<g/>", "<g name='A'/>", "<g name='A'><i name='3'/></g>", "<g name='A'><i name='1' desc='y'/></g>"}) {
        SCOPED_TRACE(fault);
        work.Write("res/DB/UserGuideMgr.xml", "<r>" + good + fault + "<g name='B'><i name='1' desc=''/></g></r>");
        EXPECT_EQ(guide.LoadXml(), fault.empty());
        // Group B follows the fault, so it is missing after one, while A stays. The assertion also
        // guards front() against an empty list.
        ASSERT_EQ(guide.GetGroups().size(), fault.empty() ? 2u : 1u);
        EXPECT_EQ(guide.GetGroups().front().items.size(), 2u);
    }
}

TEST(StartUpStores, LinksAndJobsFallBack)
{
    WorkPath work;
    work.Write("res/Setting/Links.xml", "<r><l name='a' value='http://a'/><l name='b' value='' userdata='u'/></r>");
    work.Write("DB/JobsDesc.xml", "<r><j name='mage'>Frail</j></r>");
    std::string userData = "first";
    EXPECT_EQ(CXmlSettingDataMgr::GetLinkURL("a", "none"), "http://a");
    // The string is joined by reference, so it is read after the call. An unknown link leaves it
    // alone; an empty value yields the default URL yet still hands over userdata.
    EXPECT_EQ(CXmlSettingDataMgr::GetLinkURL("c", "none", &userData) + userData, "nonefirst");
    EXPECT_EQ(CXmlSettingDataMgr::GetLinkURL("b", "none", &userData) + userData, "noneu");
    EXPECT_EQ(CXmlSettingDataMgr::GetJobDesc("mage"), "Frail");
    EXPECT_EQ(CXmlSettingDataMgr::GetJobDesc("bard"), "");
}

}  // namespace
