#include "GameData/Settings/CModelSelectRangeMgr.h"
#include "GameData/Settings/PlayerSelfCustomData.h"
#include "GameData/Settings/UserConfig.h"
#include "tests/GameData/Settings/SettingsFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;

namespace {

using SmallStores = SettingsFixture;

TEST_F(SmallStores, ReadsActionSpeeds)
{
    m_work.Write("res/Setting/ActionSpeed.xml", R"(<Root>
        <Before ID="1"/>
        <ActionSpeed><Action>
            <A ActionIndex="2" ActionSpeed="30"/><B ActionSpeed="10"/><C ActionIndex="5" ActionSpeed="60"/>
            <D ActionIndex="-1" ActionSpeed="70"/>
        </Action></ActionSpeed>
        <ActionSpeed ID="7"><Speed Walk="1" Run="2"/></ActionSpeed>
        <After ID="7"><Speed Walk="300"/></After>
    </Root>)");
    const AvatarSetting* avatars = Store().GetAvatarSetting();
    EXPECT_THAT(avatars->GetAvatarSpeedSetting(0), Pointee(FieldsAre(ElementsAre(10, 0, 30, 0), 440, 0, 0)));
    EXPECT_THAT(avatars->GetAvatarSpeedSetting(7), Pointee(FieldsAre(IsEmpty(), 300, 300, 7)));
    EXPECT_FALSE(avatars->GetSpeedList(1));
}

TEST_F(SmallStores, DisplayOptionsStartFromDefaultsAndAreSavedOnTheNextLoad)
{
    UserConfig& config = *UserConfig::getInstance();
    config.setConfig("early", 1);
    EXPECT_EQ(config.getConfig("early"), 0);

    config.load("first");
    EXPECT_THAT(m_work.Read("first.xml"), HasSubstr(R"(<auto_chat_tick value="15")"));
    config.setConfigStr("nick", "Wren", "text");
    m_work.Write("second.xml", "<other/>");
    config.load("second");
    EXPECT_EQ(config.getConfig("auto_chat_tick"), 0);
    config.setConfig("size", 3);
    EXPECT_EQ(config.getConfig("size"), 3);

    config.load("first");
    EXPECT_EQ(config.getConfigStr("nick", "text"), "Wren");
    EXPECT_EQ(config.getConfig("nick", "text"), 0);
    // The file holds nothing past a zero byte, so a text with one is refused rather than kept cut.
    using namespace std::string_literals;
    EXPECT_FALSE(config.setConfigStr("nick", "Wr\0en"s, "text"));
    EXPECT_FALSE(config.setConfigStr("ni\0ck"s, "Ada", "text"));
    config.load("second");
    config.load("first");
    EXPECT_EQ(config.getConfigStr("nick", "text"), "Wren");

    m_work.Write("cut.xml", R"(<root><size value="3"/><ni)");
    config.load("cut");
    config.setConfig("depth", 4);
    config.load("cut");
    EXPECT_EQ(config.getConfig("size"), 0);
    EXPECT_EQ(config.getConfig("depth"), 4);
}

TEST_F(SmallStores, CustomDataIsMergedFromItsFile)
{
    const std::string gbkKey = "\x81\x5C";
    PlayerSelfCustomData saved;
    saved.SetINTData(gbkKey, -2);
    saved.SetINTData("a", 1);
    saved.Save("11");
    EXPECT_THAT(m_work.Read(kArea + "Config/11/CustomSetting.xml"), HasSubstr(R"(<_CustomData Key="a" Data="1")"));

    PlayerSelfCustomData data;
    data.SetINTData("kept", 5);
    data.Load("12");
    EXPECT_EQ(m_customDataLoads, 0);
    data.Load("11");
    EXPECT_EQ(m_customDataLoads, 1);

    int32_t value = 0;
    EXPECT_TRUE(data.GetINTData("kept", value));
    EXPECT_TRUE(data.GetINTData(gbkKey, value));
    EXPECT_FALSE(data.GetINTData("unknown", value));
    EXPECT_EQ(value, -2);
}

TEST_F(SmallStores, SelectionRangesKeepTheFirstOfAnId)
{
    CModelSelectRangeMgr& ranges = *CModelSelectRangeMgr::GetInstance();
    EXPECT_FALSE(ranges.Load(m_work.Path("res/Setting/")));
    m_work.Write("res/resource2/ModelSelectRange.xml",
                 R"(<r><a id="5" left="-15" top="-40" width="30" height="40"/><b id="5" width="1"/></r>)");
    ASSERT_TRUE(ranges.Load(m_work.Path("res/Setting/")));
    EXPECT_EQ(ranges.GetRect(5), RDRect::FromEdges(-15, -40, 15, 0));
    EXPECT_FALSE(ranges.IsExisted(6));
    EXPECT_EQ(ranges.GetRect(6), RDRect());
}

}  // namespace
