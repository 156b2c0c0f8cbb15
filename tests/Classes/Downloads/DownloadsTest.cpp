#include "Classes/Downloads/DownManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "Platform/Engine/FileSystem.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// A picture that nothing on the screen of a new player in the world draws: a chosen cell of the shop.
constexpr int64_t kUndrawnImage = 1901040008;

/// The files beside `path` whose names begin with its own: what a download writes before it is whole.
std::vector<std::string> LeftBeside(const fs::path& path)
{
    std::vector<std::string> left;
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().string().starts_with(path.filename().string()))
            left.push_back(entry->path().filename().string());
    return left;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Heard {
    int calls = 0;
    bool success = false;
    bool allowed = false;
};

/// A player in the world whose client lacks some of its packs; the practice server's content delivery has them.
class Downloads : public testing::Test {
protected:
    struct Pack {
        std::string key;  ///< "tex/..."
        int64_t id = 0;   ///< as the file's name gives it
        fs::path path;    ///< where the client keeps it
        std::string bytes;
    };

    Downloads() { m_client.EnterWorld(); }
    ~Downloads() override { DownManager::ALLOW_DOWN = true; }

    static DownManager& Manager() { return *DownManager::getInstance(); }

    /// Takes `count` packs out of the client's folder, none that a frame may be reading.
    std::vector<Pack> RemovePacks(size_t count)
    {
        std::vector<Pack> packs;
        const fs::path root = Engine::FileSystem::GetWritablePath() + "downres/res/resource/";
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / "tex"))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::ranges::sort(files, std::greater{});  // the newest features' sheets, which the world draws least
        for (const fs::path& file : files) {
            Pack pack{.key = fs::relative(file, root).generic_string(), .path = file, .bytes = ReadFile(file)};
            if (fs::path(Manager().GetDownLoadResourceSavePath(pack.key, pack.id)) != file)
                continue;
            fs::remove(file);
            packs.push_back(std::move(pack));
            if (packs.size() == count)
                break;
        }
        EXPECT_EQ(packs.size(), count);
        return packs;
    }

    void Request(const Pack& pack, Heard& heard)
    {
        Manager().requestAddWithCallBack(pack.key, pack.id, [&heard](const std::string&, bool success, bool allowed) {
            ++heard.calls;
            heard.success = success;
            heard.allowed = allowed;
        });
    }

    Practice::WebServer& Web() { return m_client.Server().GetWeb(); }

    TestClient m_client;
};

TEST_F(Downloads, AMissingPackIsFetchedIntoItsPlace)
{
    const Pack pack = RemovePacks(1).front();
    Heard heard;
    Request(pack, heard);
    EXPECT_TRUE(Manager().isDownloadingRes());
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return heard.calls > 0; }));
    EXPECT_TRUE(heard.success);
    EXPECT_TRUE(heard.allowed);
    EXPECT_EQ(ReadFile(pack.path), pack.bytes);
    EXPECT_FALSE(Manager().isDownloadingRes());
    EXPECT_EQ(Manager().GetRunningCount(), 0u);

    Heard again;
    Request(pack, again);
    EXPECT_EQ(again.calls, 1) << "a present file is answered at once";
    EXPECT_EQ(Web().GetDownloadsAsked(), 1);
}

TEST_F(Downloads, AMissingPictureShowsOnceItsPackHasArrived)
{
    ICanvas& canvas = *CanvasManagerCL::GetInstance()->GetScreenCanvas();
    const fs::path path = MPackDataServer::GetInstacne()->GetFileFullPath(kUndrawnImage);
    ASSERT_TRUE(fs::remove(path));
    EXPECT_FALSE(canvas.GetTexture(kUndrawnImage));
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return canvas.GetTexture(kUndrawnImage) != nullptr; }));
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(Downloads, TheSlimesPortraitComesFromTheContentDeliveryOnly)
{
    // The tree leaves it out, so that the first slime that a player picks shows a download at work.
    constexpr int64_t kSlimeHead = 1899105100;
    ICanvas& canvas = *CanvasManagerCL::GetInstance()->GetScreenCanvas();
    const fs::path path = MPackDataServer::GetInstacne()->GetFileFullPath(kSlimeHead);
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(canvas.GetTexture(kSlimeHead));
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return canvas.GetTexture(kSlimeHead) != nullptr; }));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(Web().GetDownloadsServed(), 1);
}

TEST_F(Downloads, ATransferCutOffLeavesNothingAndTheNextTryFetchesIt)
{
    const Pack pack = RemovePacks(1).front();
    Web().CutDownloads(1);
    const int site = DownManager::m_DownLoadSiteIndex;
    Heard heard;
    Request(pack, heard);
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return heard.calls > 0; }));
    EXPECT_FALSE(heard.success);
    EXPECT_EQ(LeftBeside(pack.path), std::vector<std::string>());
    EXPECT_EQ(DownManager::m_DownLoadSiteIndex, site + 1);

    Heard retry;
    Request(pack, retry);
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return retry.calls > 0; }));
    EXPECT_TRUE(retry.success);
    EXPECT_EQ(ReadFile(pack.path), pack.bytes);
    EXPECT_EQ(Web().GetDownloadsAsked(), 2);
    EXPECT_EQ(Web().GetDownloadsServed(), 1);
}

TEST_F(Downloads, ADownloadThatBringsMoreThanItsPackHoldsEndsAsAFailure)
{
    const Pack pack = RemovePacks(1).front();
    Web().SendEndlessDownloads(1);
    Heard heard;
    Request(pack, heard);
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return heard.calls > 0; }));
    EXPECT_FALSE(heard.success);
    EXPECT_EQ(LeftBeside(pack.path), std::vector<std::string>());
    // The client hangs up once the answer passes the pack's listed size; the rest is what the sockets held.
    EXPECT_LT(Web().GetEndlessBytesSent(), size_t(16) << 20);
}

TEST_F(Downloads, AKeyThatWouldLeaveItsFolderIsRefusedUnasked)
{
    for (const char* key : {"../../../escape.mmpk", "/tmp/escape.mmpk", "tex/..\\..\\escape.mmpk", ""}) {
        SCOPED_TRACE(key);
        Heard heard;
        Manager().requestAddWithCallBack(key, 0, [&heard](const std::string&, bool success, bool) {
            ++heard.calls;
            heard.success = success;
        });
        EXPECT_EQ(heard.calls, 1);
        EXPECT_FALSE(heard.success);
        Manager().requestAddBankWithCallBack(key, [&heard](const std::string&, bool, bool) { ++heard.calls; });
        EXPECT_EQ(heard.calls, 2);
    }
    m_client.Wait(500);
    EXPECT_EQ(Web().GetDownloadsAsked(), 0);
    EXPECT_FALSE(Manager().isDownloadingRes());
}

TEST_F(Downloads, NothingStartsWhileDownloadsAreSwitchedOff)
{
    const Pack pack = RemovePacks(1).front();
    // The desktop is on an unmetered link, so the setting for downloads without Wi-Fi keeps them on.
    GameWndLibAPI::BasicCheckChange(GameBasicSetting::kDownloadWithoutWifi, false);
    EXPECT_TRUE(DownManager::ALLOW_DOWN);
    // The download button of the HUD switches them off.
    DownManager::ALLOW_DOWN = false;
    Heard heard;
    Request(pack, heard);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_FALSE(heard.success);
    EXPECT_FALSE(heard.allowed);
    m_client.Wait(1000);
    EXPECT_EQ(Web().GetDownloadsAsked(), 0);
    EXPECT_EQ(Manager().GetRunningCount(), 0u);
}

TEST_F(Downloads, AtMostFiveRunAtOnceInTheWorldAndTheRestFollow)
{
    const std::vector<Pack> packs = RemovePacks(8);
    std::vector<Heard> heard(packs.size());
    for (size_t i = 0; i < packs.size(); ++i)
        Request(packs[i], heard[i]);
    EXPECT_EQ(Manager().GetRunningCount(), DownManager::kMaxRunning);
    EXPECT_EQ(Manager().GetWaitingCount(), packs.size() - DownManager::kMaxRunning);

    size_t mostRunning = 0;
    ASSERT_TRUE(m_client.AwaitTransfer([&] {
        mostRunning = std::max(mostRunning, Manager().GetRunningCount());
        return std::ranges::all_of(heard, [](const Heard& one) { return one.calls == 1; });
    }));
    EXPECT_LE(mostRunning, DownManager::kMaxRunning);
    EXPECT_TRUE(std::ranges::all_of(heard, &Heard::success));
    for (const Pack& pack : packs)
        EXPECT_EQ(ReadFile(pack.path), pack.bytes) << pack.key;
    EXPECT_EQ(Manager().GetRunningCount(), 0u);
}

}  // namespace
