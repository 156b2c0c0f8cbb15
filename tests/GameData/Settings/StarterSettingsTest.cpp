#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "tests/GameData/Settings/SettingsFixture.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <optional>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kFiles[] = {
    "GameStartSetting.xml",
    "Setting/ServerList.xml",
    "Setting/gameaudiosetting.xml",
    "Setting/MOBASetting.xml",
    "Setting/GameBasicSetting.xml",
    "Setting/GameOpHabitSetting.xml",
    "Setting/GameBattleSettingData.xml",
    "Setting/ActionSpeed.xml",
    "Setting/MultiLanguages.xml",
    "DB/GameProtectSetting.xml",
    "DB/HeroProtectSetting.xml",
    "config/name.xml",
};

class StarterSettings : public SettingsFixture {
protected:
    StarterSettings()
    {
        m_player = LocalPlayer{11, 11};
        for (const std::string file : kFiles)
            m_work.Write("res/" + file, ReadWholeFile(ContentDir() + file));
    }

    /// A first run, in which everything comes from the shipped files. Tells how many getters gave null.
    int ReadEverything()
    {
        ResetSingletons();
        Engine::FileSystem::RemoveDirectory(m_work.Path(kArea));
        Engine::FileSystem::CreateDirectories(m_work.Path(kArea + "Config"));
        MultiLanguageManager::GetInstance()->Init();
        NameManager::getInstance()->loadXml();
        const void* const settings[] = {
            Store().GetGameStartSetting(),       Store().GetServerList(),
            Store().GetGameAudioSetting(),       Store().GetMOBASetting(),
            Store().GetGameBasicSetting(),       Store().GetGameOpHabitSetting(),
            Store().GetGameBattleSettingData(),  Store().GetAvatarSetting(),
            Store().GetGameProtectSettingData(), Store().GetHeroProtectSettingData(),
        };
        return static_cast<int>(std::ranges::count(settings, nullptr));
    }
};

TEST_F(StarterSettings, AreAllAccepted)
{
    ASSERT_EQ(ReadEverything(), 0);
    EXPECT_THAT(m_log, Not(HasSubstr("加载失败")));
    Store().SetServerInfoList();
    EXPECT_THAT(Store().GetServerInfoList(), ElementsAre(LoginServerInfo{"Practice", "127.0.0.1", "7400", ""}));
    EXPECT_TRUE(Store().GetGameBasicSetting()->IsOn(GameBasicSetting::kSystemChatLines));
    EXPECT_TRUE(Store().GetAvatarSetting()->GetSpeedList(0));
    EXPECT_GT(NameManager::getInstance()->getFemaleNameLength(), 0);
    EXPECT_THAT(Text(524, "why"), HasSubstr("why"));
}

TEST_F(StarterSettings, TheBoxesOfTheStartSpeakTheContentsLanguageBeforeItsTextsAreRead)
{
    m_work.Write("res/Setting/Wordings.xml", ReadWholeFile(ContentDir() + "Setting/Wordings.xml"));
    Engine::FileSystem::RemoveFile(m_work.Path("res/GameStartSetting.xml"));
    ResetSingletons();
    Store().GetGameStartSetting();
    EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre("The start settings file is missing."));
}

TEST_F(StarterSettings, ADamagedFileCostsAtMostItsOwnSetting)
{
    for (const std::string file : kFiles) {
        SCOPED_TRACE(file);
        const std::string good = m_work.Read("res/" + file);
        const auto check = [&](const std::string& damaged) {
            m_work.Write("res/" + file, damaged);
            // The texts' file says why it is refused, as an error of the log.
            std::optional<ExpectedErrors> said;
            if (file == "Setting/MultiLanguages.xml")
                said.emplace();
            EXPECT_LE(ReadEverything(), 1);
        };
        ForEachDamagedCopy(good, check, 4);
        m_work.Write("res/" + file, good);
    }
}

}  // namespace
