/*
 * Checks which folders GameStatus reads its data from as an area's own folders appear, and how it
 * rounds a requested scene scale. The first test works on the singleton and builds up its state
 * step by step, so its checks depend on their order.
 */
#include "Classes/App/GameStatus.h"

#include "Foundation/Core/FileBase.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <gtest/gtest.h>

TEST(GameStatus, PrefersTheAreasFoldersToTheShippedOnes)
{
    const WorkPath work;
    GameStatus& status = *GameStatus::GetInstance();
    status.SetExteraDataPath("7");
    EXPECT_TRUE(RDIsDirExist(work.Path("res/extra/7/Config")));
    EXPECT_EQ(status.GetDBDataPath(), work.Path("res/DB/"));
    EXPECT_EQ(status.GetSettingDataPath(), work.Path("res/Setting/"));

    // The angle mode switches the shipped settings folder, but an area's own Setting folder goes
    // before it, as the last check shows with the mode still set.
    status.m_mapAngleMode = GameStatus::kAngle60;
    EXPECT_EQ(status.GetSettingDataPath(), work.Path("res/Setting61/"));
    EXPECT_EQ(status.GenSettingFilePath("ChatFace.xml"), "res/Setting61/ChatFace.xml");

    work.Write("res/extra/7/db/item.xml", "");
    work.Write("res/extra/7/Setting/ActionSpeed.xml", "");
    EXPECT_EQ(status.GetDBDataPath(), work.Path("res/extra/7/db/"));
    EXPECT_EQ(status.GetSettingDataPath(), work.Path("res/extra/7/Setting/"));
}

TEST(GameStatus, SnapsTheSceneScale)
{
    GameStatus status;
    // Requests snap to a step and stay within 1 to 2: 0 becomes 1, 1.2 becomes 1.25 and 3 becomes
    // 2. These results are exact in binary, so comparing floats for equality works.
    for (const auto& [asked, given] : {std::pair{0.0f, 1.0f}, {1.2f, 1.25f}, {1.5f, 1.5f}, {3.0f, 2.0f}}) {
        status.SetSceneScale(asked);
        EXPECT_EQ(status.GetSceneScale(), given);
    }
}
