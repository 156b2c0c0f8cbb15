/*
 * Checks how the settings of one area are read, repaired and saved, with the files laid out in the
 * fixture's work folder. A getter reads a file on first use and the store then holds the object,
 * so a test that wants a file read again calls ResetSingletons first, which also makes earlier
 * pointers from the store unusable. Failed and repeated saves are followed through the fixture's
 * records, m_log, m_notSaved and m_savedAgain.
 */
#include "GameData/Settings/SettingObjects.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "tests/GameData/Settings/SettingsFixture.h"

#include <sys/resource.h>

#include <csignal>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

class AreaSettings : public SettingsFixture {
protected:
    static constexpr int kAbsent = -1;

    /// A list of `length` times `mark`, which tells afterwards which file was used.
    void WriteHabits(const std::string& name, int length, int mark)
    {
        // Removing the file first keeps one left by an earlier case from passing as present when
        // the length is kAbsent.
        Engine::FileSystem::RemoveFile(m_work.Path(name));
        if (length != kAbsent)
            WriteSetting<GameOpHabitSetting>(name,
                                             [&](auto& habits) { habits.m_OpHabitSettingData.assign(length, mark); });
    }

    /// Starts anew, with items 1 and 3 listed for picking up.
    void RestartWithItems()
    {
        // The item table has to be filled after the reset and before the store is asked for item
        // settings, since their flags are built from it.
        ResetSingletons();
        DBManager::GetInstance();
        auto& table = DATA::ItemConfig::RecreateInstance();
        for (const uint16_t id : {1, 2, 3}) {
            DATA::Item item{};
            item.id = id;
            item.whetherShowinHack = id != 2;
            item.whetherPick = 1;
            item.whetherAcuraTip = id == 3 ? 2 : 0;
            table.FillMapping(item);
        }
    }
};

TEST_F(AreaSettings, RepairsAListFromTheAreasDefaultAndThenTheShippedOne)
{
    // A short list is filled up with zeros and a long one refused, which moves on to the next
    // file. So {6, 4, 5} skips the player's six entries, takes the area's four and yields 2, 2, 2,
    // 2, 0. A shipped list of four is not filled up but replaced by zeros, and with no usable file
    // at all the result is null.
    const struct {
        int own, area, shipped;
        std::vector<int> expected;  // empty for null
    } cases[] = {
        {5, 5, 5, {1, 1, 1, 1, 1}},
        {3, 5, 5, {1, 1, 1, 0, 0}},
        {6, 4, 5, {2, 2, 2, 2, 0}},
        {kAbsent, 6, 5, {3, 3, 3, 3, 3}},
        {kAbsent, kAbsent, 4, {0, 0, 0, 0, 0}},  // the shipped default must be exact
        {6, kAbsent, kAbsent, {}},
    };
    for (const auto& c : cases) {
        ResetSingletons();
        WriteHabits(kArea + "Config/GameOpHabitSetting.xml", c.own, 1);
        WriteHabits(kArea + "Setting/GameOpHabitSetting.xml", c.area, 2);
        WriteHabits("res/Setting/GameOpHabitSetting.xml", c.shipped, 3);
        const GameOpHabitSetting* habits = Store().GetGameOpHabitSetting();
        EXPECT_EQ(habits ? habits->m_OpHabitSettingData : std::vector<int>(), c.expected);
    }
    // The log is not cleared between the cases, so one copy in any of them satisfies this.
    EXPECT_THAT(m_log, HasSubstr("22 Copy GameOpHabitSetting from "));
}

TEST_F(AreaSettings, ReadingAddsSwitchesOffAndSavingAddsThemOn)
{
    WriteSetting<GameBasicSetting>(kArea + "Config/GameBasicSetting.xml",
                                   [](auto& basic) { basic.m_BasicSettingData.assign(60, true); });
    // The 60 stored switches grow to 100, and 60 to 99 are off. An index outside the list, such as
    // 100 or -1, reads as off too.
    const GameBasicSetting* basic = Store().GetGameBasicSetting();
    EXPECT_EQ(basic->m_BasicSettingData.size(), 100u);
    EXPECT_TRUE(basic->IsOn(59));
    EXPECT_FALSE(basic->IsOn(60) || basic->IsOn(100) || basic->IsOn(-1));

    GameBasicSetting source;
    // Two switches short of 100: saving adds 98 and 99 as on, where reading would have added them
    // as off.
    source.m_BasicSettingData.assign(98, false);
    source.m_SettedTwoRocker = true;
    Store().SaveGameBasicSetting(&source);
    ResetSingletons();
    basic = Store().GetGameBasicSetting();
    EXPECT_FALSE(basic->IsOn(97));
    EXPECT_TRUE(basic->IsOn(98) && basic->IsOn(99) && basic->m_SettedTwoRocker);
}

TEST_F(AreaSettings, SoundStartsFromItsDefaultAndLeavesADamagedFileAlone)
{
    const std::string own = kArea + "Config/GameAudioSetting.xml";
    // With neither file there the result is null, but that is not remembered: the same call
    // succeeds once the default exists.
    EXPECT_FALSE(Store().GetGameAudioSetting());
    WriteSetting<GameAudioSetting>("res/Setting/gameaudiosetting.xml", [](auto& audio) { audio.m_nBGMVol = 7; });
    ASSERT_TRUE(Store().GetGameAudioSetting());
    EXPECT_EQ(Store().GetGameAudioSetting()->m_nBGMVol, 7);
    EXPECT_TRUE(Exists(own));

    ResetSingletons();
    m_work.Write(own, "<root");
    // The damaged file yields 50 and not the 7 of the default file, and it is not written over.
    EXPECT_EQ(Store().GetGameAudioSetting()->m_nBGMVol, 50);
    EXPECT_EQ(m_work.Read(own), "<root");
    EXPECT_THAT(m_log, HasSubstr(own));
}

TEST_F(AreaSettings, AFailedSaveLeavesTheEarlierFileWhole)
{
    const std::string own = kArea + "Config/MOBASetting.xml";
    WriteSetting<MOBASetting>(own, [](auto& moba) { moba.m_GraphicQuality = 1; });
    const std::string before = m_work.Read(own);
    Store().GetMOBASetting()->m_GraphicQuality = 2;

    // As on a disk that fills up in the middle of the file.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes; with the hard limit kept, the process may raise it
    // again. The saved file must be longer than that for the write to fail.
    const rlimit tight = {100, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which would end the test process by default. Ignored, it
    // lets the write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Store().SaveMOBASetting();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(m_work.Read(own), before);
    // The store still holds the change after the failure, so the same call now writes it.
    Store().SaveMOBASetting();
    EXPECT_NE(m_work.Read(own), before);
}

TEST_F(AreaSettings, AChangeThatCouldNotBeSavedGoesOutWithTheNextChangeOfAnySetting)
{
    const std::string moba = kArea + "Config/MOBASetting.xml";
    const std::string habits = kArea + "Config/GameOpHabitSetting.xml";
    WriteSetting<MOBASetting>(moba, [](auto& setting) { setting.m_GraphicQuality = 1; });
    WriteHabits(habits, GameOpHabitSetting::kEntryCount, 0);
    Store().GetMOBASetting()->m_GraphicQuality = 2;
    Store().GetGameOpHabitSetting()->m_OpHabitSettingData[0] = 5;

    // A folder in the file's place stops a write even where access rights stop nobody.
    Engine::FileSystem::RemoveFile(m_work.Path(moba));
    Engine::FileSystem::CreateDirectories(m_work.Path(moba));
    Store().SaveMOBASetting();
    Store().SaveGameOpHabitSetting();
    // One blocked file does not hold up the other: the habits are written while MOBASetting is
    // still waiting.
    EXPECT_THAT(m_notSaved, ElementsAre(m_work.Path(moba)));
    EXPECT_EQ(LoadSetting<GameOpHabitSetting>(m_work.Path(habits))->m_OpHabitSettingData[0], 5);
    EXPECT_EQ(m_savedAgain, 0);

    Engine::FileSystem::RemoveDirectory(m_work.Path(moba));
    Store().GetGameOpHabitSetting()->m_OpHabitSettingData[0] = 6;
    // Saving the habits also writes the waiting MOBASetting, which is not saved by a call of its
    // own.
    Store().SaveGameOpHabitSetting();
    EXPECT_EQ(LoadSetting<MOBASetting>(m_work.Path(moba))->m_GraphicQuality, 2);
    EXPECT_EQ(LoadSetting<GameOpHabitSetting>(m_work.Path(habits))->m_OpHabitSettingData[0], 6);
    EXPECT_EQ(m_savedAgain, 1);
    EXPECT_EQ(m_notSaved.size(), 1u);
}

TEST_F(AreaSettings, GroundItemFlagsAreBuiltFromTheTableAndThenKept)
{
    RestartWithItems();
    GameItemSettingData* items = Store().GetGameItemSettingData();
    // Item 2 is not listed, so the two entries belong to items 1 and 3, in the order of the table.
    EXPECT_THAT(items->m_CheckInfo, ElementsAre("0|1|0", "1|1|0"));
    EXPECT_FALSE(items->m_ShowAllItemName) << "the scripts decide";
    EXPECT_TRUE(items->m_PickAllItem) << "whatever the scripts say";

    // Item 1 takes all three flags from its entry. The second entry has two fields instead of
    // three, so item 3 keeps the values of the table: 1, 0 and 2.
    items->m_CheckInfo = {"1|0|1", "0|0"};
    items->m_Auto = items->m_Gold = false;
    Store().SaveGameItemSettingData();
    RestartWithItems();
    items = Store().GetGameItemSettingData();
    EXPECT_THAT(m_groundItems, ElementsAre(FieldsAre("", 1, 0, 1, 1), FieldsAre("", 3, 1, 0, 2)));
    // Both were saved as false, but only m_Gold comes back that way; m_Auto is on again after a
    // restart.
    EXPECT_TRUE(items->m_Auto);
    EXPECT_FALSE(items->m_Gold);

    // One entry for two listed items no longer matches the table, so the next start builds the
    // whole list anew.
    items->m_CheckInfo.pop_back();
    Store().SaveGameItemSettingData();
    RestartWithItems();
    EXPECT_THAT(Store().GetGameItemSettingData()->m_CheckInfo, ElementsAre("0|1|0", "1|1|0"));
}

}  // namespace
