#include "tests/GameData/Settings/SettingsFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class RoleSettings : public SettingsFixture {
protected:
    static inline const std::string kRole = kArea + "Config/11/";

    RoleSettings() { EnterAs(11); }

    void EnterAs(std::optional<uint64_t> id)
    {
        m_player = id ? std::optional(LocalPlayer{*id, *id}) : std::nullopt;
        Store().RestRoleSettings();
    }

    /// The first threshold tells afterwards which file was used.
    void WriteProtect(const std::string& name, int mark, std::vector<int> candidates = {})
    {
        WriteSetting<GameProtectSettingData>(name, [&](auto& protect) {
            protect.m_HPData = {mark};
            protect.m_Combox3ItemID = candidates;
        });
    }

    void WriteBattle(const std::string& name, size_t switches, int mark)
    {
        WriteSetting<GameBattleSettingData>(name, [&](auto& battle) {
            battle.m_BattleSettingData.assign(switches, true);
            battle.m_DelayTime = mark;
        });
    }

    void WriteDefaults()
    {
        WriteProtect("res/DB/GameProtectSetting.xml", 1);
        WriteProtect("res/Setting/HeroProtectSetting.xml", 2);
        WriteBattle("res/Setting/GameBattleSettingData.xml", 11, 3);
    }

    static void ChangeAndSaveAll(int value)
    {
        Store().GetGameProtectSettingData()->m_HPData[0] = value;
        Store().GetHeroProtectSettingData()->m_HPData[0] = value;
        Store().GetGameBattleSettingData()->m_DelayTime = value;
        Store().GetGameAutoChatSetting()->m_ChatElapse = value;
        Store().GetGameTraceQuestSetting()->m_CancelTraceList.assign(value, 0);
        Store().SaveGameProtectSettingData();
        Store().SaveHeroProtectSettingData();
        Store().SaveGameBattleSettingData();
        Store().SaveGameAutoChatSetting();
        Store().SaveGameTraceQuestSetting();
    }

    static std::vector<int> ReadAll()
    {
        return {Store().GetGameProtectSettingData()->m_HPData[0], Store().GetHeroProtectSettingData()->m_HPData[0],
                Store().GetGameBattleSettingData()->m_DelayTime, Store().GetGameAutoChatSetting()->m_ChatElapse,
                static_cast<int>(Store().GetGameTraceQuestSetting()->m_CancelTraceList.size())};
    }
};

TEST_F(RoleSettings, EachRoleKeepsItsOwnAndNothingIsSavedWithoutAPlayer)
{
    WriteDefaults();
    ChangeAndSaveAll(20);
    EnterAs(std::nullopt);
    EXPECT_THAT(ReadAll(), ElementsAre(1, 1, 3, 15, 0));
    ChangeAndSaveAll(30);
    EnterAs(12);
    EXPECT_THAT(ReadAll(), ElementsAre(1, 2, 3, 15, 0));
    ChangeAndSaveAll(40);
    EnterAs(11);
    EXPECT_THAT(ReadAll(), testing::Each(20));
}

TEST_F(RoleSettings, APlayerWithoutARoleIdGetsNothing)
{
    WriteDefaults();
    EnterAs(0);
    EXPECT_FALSE(Store().GetGameProtectSettingData() || Store().GetHeroProtectSettingData() ||
                 Store().GetGameBattleSettingData() || Store().GetGameAutoChatSetting() ||
                 Store().GetGameTraceQuestSetting());
    EXPECT_TRUE(Engine::FileSystem::ListDirectory(m_work.Path(kArea + "Config")).empty());
}

TEST_F(RoleSettings, ProtectionIsResetWhenTheDefaultOffersOtherItems)
{
    const struct {
        std::vector<int> own, shipped;
        bool kept;
    } cases[] = {
        {{101, 102, 103}, {101, 102, 999}, true},
        {{101, 102, 103}, {101, 999, 103}, false},
        {{101, 102}, {998, 999}, true},
        {{101}, {101, 102}, false},
    };
    for (const auto& c : cases) {
        EnterAs(11);
        WriteProtect(kRole + "GameProtectSetting.xml", 1, c.own);
        WriteProtect("res/DB/GameProtectSetting.xml", 2, c.shipped);
        const GameProtectSettingData* protect = Store().GetGameProtectSettingData();
        EXPECT_EQ(protect->Candidates(3), c.kept ? c.own : c.shipped);
        EXPECT_THAT(protect->m_HPData, ElementsAre(c.kept ? 1 : 2, 500, 500, 500, 500, 500, 500, 500, 500, 500));
    }
}

TEST_F(RoleSettings, ProtectionFallsBackFromTheAreasDefaultAndThenGivesUp)
{
    WriteProtect(kArea + "db/HeroProtectSetting.xml", 5);
    EXPECT_THAT(Store().GetHeroProtectSettingData()->m_HPData, ElementsAre(5)) << "the hero's rows are not filled up";

    EnterAs(12);
    m_work.Write(kArea + "db/HeroProtectSetting.xml", "damaged");
    EXPECT_FALSE(Store().GetHeroProtectSettingData());
    EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre("英雄保护配置文件加载失败"));

    WriteProtect("res/Setting/HeroProtectSetting.xml", 6);
    EXPECT_THAT(Store().GetHeroProtectSettingData()->m_HPData, ElementsAre(6));
}

TEST_F(RoleSettings, ABattleFileOfAnotherLengthGivesWayToTheShippedOne)
{
    const std::string own = kRole + "GameBattleSettingData.xml";
    const std::string shipped = "res/Setting/GameBattleSettingData.xml";
    WriteBattle(kArea + "db/GameBattleSettingData.xml", 11, 1);
    WriteBattle(shipped, 9, 2);
    EXPECT_EQ(Store().GetGameBattleSettingData()->m_DelayTime, 1);

    EnterAs(11);
    WriteBattle(own, 10, 3);
    EXPECT_EQ(Store().GetGameBattleSettingData()->m_DelayTime, 2);
    EXPECT_THAT(Store().GetGameBattleSettingData()->m_BattleSettingData, ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0));

    // Without a player the shorter shipped file is read as it is, then filled up to a switch per check box.
    EnterAs(std::nullopt);
    EXPECT_THAT(Store().GetGameBattleSettingData()->m_BattleSettingData, ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0));

    EnterAs(11);
    m_work.Write(own, "damaged");
    m_work.Write(shipped, "damaged");
    EXPECT_FALSE(Store().GetGameBattleSettingData());
    EXPECT_FALSE(Exists(own));
}

}  // namespace
