/*
 * Installs a shipped tree into a work folder, changes either side and installs again, to show
 * which files are replaced, removed or kept. A stamp file decides whether a later install does
 * anything, unless a repair has been requested.
 */
#include "Classes/App/ResourceInstaller.h"

#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ResourceInstallerTest : public testing::Test {
protected:
    ResourceInstaller::Result Install() { return ResourceInstaller::Install(m_shipped.Path(), m_work.Path()); }

    TempDir m_shipped;
    TempDir m_work;
};

TEST_F(ResourceInstallerTest, RefreshesShippedFilesAndLeavesThePlayers)
{
    for (const char* name :
         {"content.stamp", "DB/item.xml", "task/old.xml", "GameStartSetting.xml", "resource/tex/1.mmpk"})
        m_shipped.Write(name, "first");
    ASSERT_TRUE(Install());
    // Files under resource go to downres/res, the others straight to res.
    EXPECT_EQ(m_work.Read("downres/res/resource/tex/1.mmpk"), "first");
    EXPECT_EQ(m_work.Read("res/task/old.xml"), "first");

    // Both stand for files the player has saved: the first also exists in the shipped tree, the
    // second was never shipped.
    m_work.Write("res/GameStartSetting.xml", "saved");
    m_work.Write("res/extra/1/Config/audio.xml", "saved");
    // The stamp has to change along with the files, or the second install would leave everything
    // as it is.
    for (const char* name : {"content.stamp", "DB/item.xml", "GameStartSetting.xml"})
        m_shipped.Write(name, "second");
    std::filesystem::remove(m_shipped.Path("task/old.xml"));
    ASSERT_TRUE(Install());

    EXPECT_EQ(m_work.Read("res/DB/item.xml"), "second");
    // A file that was installed earlier and is no longer shipped disappears, while the player's
    // audio.xml, which never was shipped, stays.
    EXPECT_FALSE(std::filesystem::exists(m_work.Path("res/task/old.xml")));
    EXPECT_EQ(m_work.Read("res/GameStartSetting.xml"), "saved");
    EXPECT_EQ(m_work.Read("res/extra/1/Config/audio.xml"), "saved");
}

TEST_F(ResourceInstallerTest, TrustsAnUnchangedStampUntilARepairIsAskedFor)
{
    m_shipped.Write("content.stamp", "1");
    m_shipped.Write("DB/item.xml", "whole");
    ASSERT_TRUE(Install());

    // With the stamp unchanged the damage goes unnoticed, so the cut file survives the next
    // install and only the requested repair restores it.
    m_work.Write("res/DB/item.xml", "cut");
    ASSERT_TRUE(Install());
    EXPECT_EQ(m_work.Read("res/DB/item.xml"), "cut");

    ResourceInstaller::RequestRepair(m_work.Path());
    ASSERT_TRUE(Install());
    EXPECT_EQ(m_work.Read("res/DB/item.xml"), "whole");
}

TEST_F(ResourceInstallerTest, ReportsAMissingTreeAndSparesOneThatIsInPlace)
{
    const ExpectedErrors errors("Cannot install");
    EXPECT_FALSE(ResourceInstaller::Install(m_shipped.Path("nowhere"), m_work.Path()));

    m_work.Write("res/DB/item.xml", "own");
    // Source and target are the same folder here. The install has to succeed without clearing or
    // overwriting the tree it would read from.
    EXPECT_TRUE(ResourceInstaller::Install(m_work.Path("res"), m_work.Path()));
    EXPECT_EQ(m_work.Read("res/DB/item.xml"), "own");
}

}  // namespace
