/*
 * Checks which archive a script or layout is taken from, when a script runs again and what a
 * reload throws away. Each test writes small zip files below a work folder, as shipped archives or
 * as updates, and then starts Lua or loads the layouts. The scripts append a letter to the global
 * runs, so its text shows both how often and in which order they ran.
 */
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/LuaStartup.h"
#include "Foundation/Text/Gbk.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tests/Platform/Support/TestZip.h"
#include "tests/Support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace {

class LuaArchives : public testing::Test {
protected:
    // The 1 must match the folder that Update writes to, res/extra/1, or the updates would not be
    // found.
    LuaArchives() { GameStatus::GetInstance()->SetExteraDataPath("1"); }

    void Ship(const std::string& archive, const std::map<std::string, std::string>& entries) const
    {
        WriteZip(m_work.Path("res/" + archive), entries);
    }
    void Update(const std::string& archive, const std::map<std::string, std::string>& entries) const
    {
        WriteZip(m_work.Path("res/extra/1/" + archive), entries);
    }

    WorkPath m_work;
};

TEST_F(LuaArchives, TheUpdateWinsExceptForTheBaseScripts)
{
    Ship("GUIScript.zip", {{"LoadAllFile.lua", "first = 'base'"}, {"GameLogic.lua", "second = 'base'"}});
    // Both archives hold both scripts, so the two answers show the choice made for each name:
    // LoadAllFile.lua comes from the update and GameLogic.lua from the shipped archive.
    Update("GUIScript.zip", {{"LoadAllFile.lua", "first = 'update'"}, {"GameLogic.lua", "second = 'update'"}});
    ASSERT_TRUE(StartLua());
    EXPECT_EQ(TestLua::Eval("{first, second}"), LuaList("update", "base"));
}

TEST_F(LuaArchives, AScriptRunsOncePerArchiveUnlessForced)
{
    Ship("GUIScript.zip", {{"GameLogic.lua", "runs = (runs or '') .. 's'"}, {"Bad.lua", "error('bad script')"}});
    // There is no fallback for an unset runs here, so this script works only after the one in
    // GUIScript.zip has run.
    Ship("GUILayout.zip", {{"GameLogic.lua", "runs = runs .. 'l'"}});
    EXPECT_FALSE(StartLua()) << "the first start script is missing, but the second runs";

    CLuaEngine* engine = CLuaEngine::GetInstance();
    EXPECT_EQ(TestLua::Eval("UI:Lua_LoadLuaFile('GameLogic')"), true);
    // The same name in the layout archive is a different script, so it runs and makes runs "sl".
    // The next call, with the extension written out, names the same script again and adds nothing.
    EXPECT_TRUE(engine->LoadLuaScripts("GameLogic", false, true));
    EXPECT_TRUE(engine->LoadLuaScripts("GameLogic.lua", false, true));
    EXPECT_EQ(TestLua::Eval("CL:LoadLuaFileForce('GameLogic.lua') and runs"), "sls");

    const ExpectedErrors errors("Bad.lua:1: bad script");
    // A script that raised an error still counts as loaded: the first call for Bad fails and the
    // second answers true without running it. None is in no archive and fails.
    EXPECT_EQ(TestLua::Eval("{CL:LoadLuaFile('Bad'), CL:LoadLuaFile('Bad'), CL:LoadLuaFile('None')}"),
              LuaList(false, true, false));
}

TEST_F(LuaArchives, ARestartRunsEveryLoadedScriptAgainTheLayoutArchivesFirst)
{
    Ship("GUIScript.zip", {{"GameLogic.lua", "runs = (runs or '') .. 's'"}, {"Bad.lua", "error('bad script')"}});
    Ship("GUILayout.zip", {{"GameLogic.lua", "runs = (runs or '') .. 'l'"}});
    EXPECT_FALSE(StartLua()) << "without its first start script";
    CLuaEngine* engine = CLuaEngine::GetInstance();
    ASSERT_TRUE(engine->LoadLuaScripts("GameLogic", false, true));
    TestLua::Run("before = true");

    EXPECT_TRUE(engine->ReloadLuaScripts(m_work.Path("res")));
    // The restart begins with fresh globals. Both runs and before are gone, and the nil leaves the
    // list with one entry; "ls" shows the layout script running first.
    EXPECT_EQ(TestLua::Eval("{runs, before}"), LuaList("ls"));

    const ExpectedErrors errors("Bad.lua:1: bad script");
    EXPECT_FALSE(engine->LoadLuaScripts("Bad"));
    // The failed script is among those run again, so the whole reload reports failure.
    EXPECT_FALSE(engine->ReloadLuaScripts(m_work.Path("res")));
    EXPECT_EQ(TestLua::Eval("runs"), "ls") << "the others still run";
}

TEST_F(LuaArchives, LayoutsAreFoundByTheirLastNameAndCachedUntilAReload)
{
    GUILayoutManager* layouts = GUILayoutManager::GetInstance();
    EXPECT_EQ(layouts->getGUILayoutStringFromFile("Bag.lay"), "");

    // The explicit length of 11 keeps the zero byte inside the string (4 + 1 + 6); the layout
    // handed out ends before it. Entry names are in GBK in the archive, while the lookup takes the
    // plain name.
    Ship("GUILayout.zip", {{"Bag.lay", std::string("base\0hidden", 11)}, {Gbk("商店.lay"), "shop"}});
    layouts->load();
    EXPECT_EQ(layouts->getGUILayoutStringFromFile("some/folder/Bag.lay"), "base");
    EXPECT_EQ(layouts->getGUILayoutStringFromFile("商店.lay"), "shop");

    Update("GUILayout.zip", {{"Bag.lay", "update"}});
    // A second load keeps the cached text, so the update shows up only after reload.
    layouts->load();
    EXPECT_EQ(layouts->getGUILayoutStringFromFile("some/folder/Bag.lay"), "base");
    layouts->reload();
    EXPECT_EQ(layouts->getGUILayoutStringFromFile("some/folder/Bag.lay"), "update");
}

}  // namespace
