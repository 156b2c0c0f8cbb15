/*
 * Starts, restarts and quits the client under good and bad conditions and checks where each start
 * ends: in the main scene, at a message box or with an exception. Files in the client's data
 * folder are changed between starts, because a restart is what makes the client read them again.
 * The test of a full disk runs in a child process with a small file system of its own and reports
 * back through an exit status. The last tests check what a game leaves behind when it ends.
 */
#include "Classes/Account/Payment.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameSettingHost.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/SceneLoadingDb.h"
#include "Foundation/Core/DiskFile.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/MainLoop.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestChild.h"
#include "tests/Support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;

namespace {

// PeekInstance is asked first, so that without an instance the answer is false and GetInstance is
// not reached.
bool IsInMainScene()
{
    return GameMain::PeekInstance() && GameMain::GetInstance()->HasRendered();
}

TEST(Launch, FitsTheDesignSizeToTheFrame)
{
    // The width stays 1280 as long as the height comes to at least 720: 1024x768 gives 1280 * 768
    // / 1024 = 960. A 2160x1080 frame would get only 640, so there the height is held at 720 and
    // the width grows to 1440.
    const struct {
        Engine::Size frame, design;
    } cases[] = {
        {{1920, 1080}, {1280, 720}},
        {{1024, 768}, {1280, 960}},
        {{2160, 1080}, {1440, 720}},
    };
    for (const auto& c : cases) {
        const Engine::Size design = GameApp::FitDesignSize(c.frame, 1280);
        EXPECT_EQ(design.width, c.design.width);
        EXPECT_EQ(design.height, c.design.height);
    }
}

TEST(Launch, ParsesServerAddresses)
{
    const auto address = ServerAddress::Parse("gate.example:7400");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->host, "gate.example");
    EXPECT_EQ(address->port, 7400);
    // Port 0 and 65536, one above the highest port, are both refused, and so are characters after
    // the number and a host with a bar in it.
    for (const char* bad : {"", "host", ":1", "host:", "host:0", "host:65536", "host:1x", "a|b:1"})
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
}

TEST(Launch, ReachesTheMainSceneAndObeysTheMobileConfig)
{
    TestClient client;
    EXPECT_TRUE(IsInMainScene());
    EXPECT_TRUE(DBManager::GetInstance()->GetItemData(1));
    EXPECT_FALSE(GameStatus::GetInstance()->m_autoLoginOffer);

    // The ground-item list is built once, from the item table, so loading has to read the tables first.
    const auto& items = DBManager::GetInstance()->GetItemConfig()->records;
    const auto listed = static_cast<size_t>(
        std::ranges::count_if(items, [](const DATA::Item* item) { return item->whetherShowinHack != 0; }));
    // Without a listed item the next check could pass by comparing two empty lists.
    EXPECT_GT(listed, 0u);
    EXPECT_EQ(GameSettingParse::GetInstance()->GetGameItemSettingData()->m_CheckInfo.size(), listed);

    // A width of 0 names no usable size, and the frame width then comes out as 1280. The AutoLogin
    // entry shows up as a request to enter the game.
    WriteDiskFile(client.DataPath() + "res/MobileConfig.xml",
                  R"(<Root><Resolution Width="0"/><SceneScale Scale="1.5"/><AutoLogin Login="1"/></Root>)");
    client.Restart();
    const GameStatus& status = *GameStatus::GetInstance();
    EXPECT_EQ(status.m_frameWidth, 1280);
    EXPECT_EQ(status.GetSceneScale(), 1.5f);
    EXPECT_TRUE(status.m_enterGameRequested);
}

TEST(Launch, ADamagedOrMissingTableShowsTheBoxAndIsRepairedAtTheNextStart)
{
    TestClient client;
    const std::string table = client.DataPath() + "res/DB/item.xml";
    // The repair at the end of the first round puts the table back, so the second round has a file
    // to remove.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        const ExpectedErrors errors;
        missing ? std::filesystem::remove(table) : WriteDiskFile(table, "<root><item");
        client.Restart();
        client.Step(3);
        EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre(Wording("DB 加载失败，请尝试修复资源")));
        EXPECT_FALSE(IsInMainScene());

        // Nothing touches the table between the two starts, so reaching the main scene means that
        // the client restored it by itself.
        client.Restart();
        EXPECT_TRUE(IsInMainScene());
    }
}

TEST(Launch, StopsAtADamagedStartSetting)
{
    const ExpectedErrors errors;
    TestClient client;
    WriteDiskFile(client.DataPath() + "res/GameStartSetting.xml", "<root><cl");
    // Unlike a damaged table, which leaves a client running behind its box, a damaged start
    // setting makes the start itself throw.
    EXPECT_THROW(client.Restart(), std::runtime_error);
    EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre("The start settings could not be loaded."));
}

// Must differ from every result that `play` can give, here 0 to 3, or a failure would be taken for
// a reason to skip.
constexpr int kNoOwnFileSystem = 77;

/// In the test program started for it: makes `folder` a file system of its own, of `size` (as "1m"), that nobody else
/// sees, and ends with what `play` gives; no mount point of the machine is needed. Ends with kNoOwnFileSystem where
/// the system lets it have none.
[[noreturn]] void PlayOnSmallFileSystem(const std::string& folder, const std::string& size,
                                        const std::function<int()>& play)
{
    // Both ids are read before unshare, because inside a new user namespace they read as the
    // overflow id until the maps are written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    bool own = unshare(CLONE_NEWNS) == 0;
    // A process without the right to make a mount namespace can still get one along with a user
    // namespace, in which it holds the needed capabilities.
    if (!own && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        // The order matters: the kernel lets an unprivileged process write gid_map only after
        // setgroups has been denied. Each map makes the caller's own id appear as 0 inside.
        own = WriteDiskFile("/proc/self/setgroups", "deny") &&
              WriteDiskFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
              WriteDiskFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    // Making every mount private first keeps the new tmpfs from spreading to the namespace that
    // the process came from.
    if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
        _exit(kNoOwnFileSystem);
    // _exit ends the child at once, without static destructors or the rest of the test program.
    _exit(play());
}

TEST(Launch, AFirstStartWithoutRoomForTheContentSaysHowMuchIsMissingAndWhere)
{
    // The body runs in two processes. The child has the role and ends inside this branch; the
    // parent passes it by, starts the child and judges its exit status.
    if (TestChild::Role() == "small-disk") {
        const std::string data = TestChild::Value("data");
        PlayOnSmallFileSystem(data, "1m", [&data] {
            // A failure here reaches the test only through the exit status.
            const ExpectedErrors errors;
            // Drops the last character, the path's closing slash, since the message names the
            // folder without it.
            const std::string folder = data.substr(0, data.size() - 1);
            const std::string expected = "MB more of free room is needed in " + folder + ".";
            try {
                TestClient client({.dataPath = data});
                return 1;  // it started
            } catch (const std::runtime_error&) {
            }
            const std::vector<std::string> shown = Engine::TakeShownMessages();
            // Exactly one box has to appear, and it has to name both the missing room and the
            // folder.
            if (shown.size() != 1 || shown.front().find(expected) == std::string::npos)
                return 2;
            // Nothing half-copied fills what little room there is.
            return std::filesystem::exists(data + "res") ? 3 : 0;
        });
    }
    const TempDir data;
    const TempDir temporary;
    const int status = TestChild::Wait(TestChild::Start("small-disk", {{"data", data.Path()}}, temporary.Path()));
    // A child killed by a signal has no exit status; -1 matches none of the codes, so the test
    // fails instead of being skipped.
    const int result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (result == kNoOwnFileSystem)
        GTEST_SKIP() << "this system gives a test no file system of its own";
    EXPECT_EQ(result, 0) << "1: it started, 2: the box did not tell, 3: part of the content was copied";
}

TEST(Launch, CanEndWhileTheWorkerIsLoading)
{
    // The constructor returns while the tables are still loading, so Quit has to deal with a
    // worker that is at work. The table manager must be gone afterwards.
    TestClient client({.finishLoading = false});
    client.Quit();
    EXPECT_FALSE(DBManager::PeekInstance());

    // Frames beside the running worker, as in a real start.
    client.Restart();
    while (!IsInMainScene()) {
        // The cast gives null once another scene has taken over. Checking for a failed load ends a
        // loop that would otherwise wait forever for the main scene.
        const auto* loading = dynamic_cast<SceneLoadingDb*>(Engine::MainLoop::Get().GetScene());
        ASSERT_FALSE(loading && loading->HasFailed());
        client.Step();
    }
}

TEST(Launch, AGameThatEndsLeavesNeitherItsSettingsHostNorItsAgentKeyToTheNext)
{
    TestClient client({.sharedContent = true});
    client.EnterWorld();
    // Key and host have to be there before the game ends, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(Payment::GetAgentKey()) << "the game server's key";
    ASSERT_TRUE(dynamic_cast<GameSettingHost*>(SettingHost::GetInstance()));
    client.Quit();
    EXPECT_FALSE(Payment::GetAgentKey());
    // A setting saved between games would otherwise tell its failure in a box of the next.
    EXPECT_FALSE(dynamic_cast<GameSettingHost*>(SettingHost::GetInstance()));
}

}  // namespace
