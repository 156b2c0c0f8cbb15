// What the client keeps in its data folder: the player's own, for nobody else to read.
#include "Classes/App/GameSettingHost.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Sound/Recorder.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kSlimeHead = 1899105100;  // a picture that only the content delivery has

/// Every entry below the folder, and the folder itself, that others may reach: "rwxr-xr-x path".
std::vector<std::string> OpenToOthers(const fs::path& folder)
{
    std::vector<std::string> open;
    const auto check = [&](const fs::path& path) {
        // Takes the rights of the entry itself, so a symbolic link isn't judged by what it points
        // to.
        const fs::perms perms = fs::symlink_status(path).permissions();
        // The owner's rights don't matter here; a single bit for the group or for others is enough
        // to list the entry.
        if ((perms & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none)
            return;
        std::string text;
        for (const auto& [bit, letter] : {std::pair{fs::perms::owner_read, 'r'},
                                          {fs::perms::owner_write, 'w'},
                                          {fs::perms::owner_exec, 'x'},
                                          {fs::perms::group_read, 'r'},
                                          {fs::perms::group_write, 'w'},
                                          {fs::perms::group_exec, 'x'},
                                          {fs::perms::others_read, 'r'},
                                          {fs::perms::others_write, 'w'},
                                          {fs::perms::others_exec, 'x'}})
            text += (perms & bit) != fs::perms::none ? letter : '-';
        open.push_back(text + " " + fs::relative(path, folder).generic_string());
    };
    // The iterator below yields only what is inside the folder, so the folder itself has its own
    // call. It is listed as ".".
    check(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        check(entry.path());
    return open;
}

TEST(DataFolder, AfterAWholeSessionNothingInItIsOpenToOthers)
{
    TestClient client;
    const std::string data = client.DataPath();
    // A quick account first, whose picture lies at the top.
    ASSERT_TRUE(ShowWnd<QuickRegWnd>());
    client.Step(2);
    client.Tap("QuickRegWnd/RegisterWnd/Login");
    const fs::path picture = data + QuickRegWnd::kPictureFile.Name();
    // The size is asked only once the file exists, since file_size throws for a missing one. An
    // empty file doesn't count as written yet.
    ASSERT_TRUE(client.WaitUntil([&] { return fs::exists(picture) && fs::file_size(picture) > 0; }));
    CloseWnd<QuickRegWnd>();
    const std::string id = std::to_string(client.EnterWorld());

    // A friend's lines, a flag, a changed setting, a sent voice message and a downloaded picture.
    CFriendChatRecordMgr::GetInstance()->LoadFromFile();
    CFriendDataMgr::GetInstance()->OnRecvFriendChatMsg("Ann", "hello");
    client.Eval("CL:SetGameEventFlag(3, 1)");
    GameSettingParse::GetInstance()->SaveGameBasicSetting(nullptr);

    Sound::Recorder::UseSpokenInput(true);
    // Sent stays nil until the callback runs, and the wait further down watches for that change.
    client.Eval("Sent = nil; function OnSent() Sent = LuaParam[1] end");
    ASSERT_TRUE(client.Eval("return CL:StartRecord('OnSent')").As<bool>());
    // Hands over a constant level in place of a voice, as kSampleRate * 2 samples.
    Sound::Recorder::Speak(std::vector<int16_t>(RecordThread::kSampleRate * 2, 3000));
    client.Wait(1000);
    ASSERT_TRUE(client.Eval("return CL:StopRecord()").As<bool>());
    ASSERT_TRUE(client.StepUntil([&] { return client.Eval("return Sent ~= nil").As<bool>(); }));
    Sound::Recorder::UseSpokenInput(false);

    ICanvas& canvas = *CanvasManagerCL::GetInstance()->GetScreenCanvas();
    // This first request only starts the transfer, so its result is ignored; the wait below asks
    // again until the picture is there.
    canvas.GetTexture(kSlimeHead);
    ASSERT_TRUE(client.AwaitTransfer([&] { return canvas.GetTexture(kSlimeHead) != nullptr; }));
    const std::string downloaded = MPackDataServer::GetInstacne()->GetFileFullPath(kSlimeHead);
    // Quitting comes before the checks, so whatever is written on the way out is looked at too.
    client.Quit();

    // Proves that the session really wrote these files. Without it, an empty list of open entries
    // could simply mean that nothing was saved.
    for (const std::string& written :
         {"res/data/friend/chatfriend_chat_" + id, "res/extra/1/Config/" + id + "/GameEventFlag.Dat",
          std::string("res/extra/1/Config/GameBasicSetting.xml")})
        EXPECT_TRUE(fs::exists(data + written)) << written;
    EXPECT_TRUE(fs::exists(downloaded));

    // Compared as a whole list, so a failure prints every open entry with its rights.
    EXPECT_EQ(OpenToOthers(data), std::vector<std::string>());
    // A file that the game writes at the top is one whose leftovers a start may clear.
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        // Folders pass whatever their name; only regular files at the top must be known by name as
        // the game's.
        EXPECT_TRUE(!entry.is_regular_file() || Engine::FileSystem::IsGameFile(name)) << name;
    }
}

/// Each entry below the folder, and the folder itself: its path, its rights in octal, and a file's bytes.
std::map<std::string, std::pair<std::string, std::string>> Entries(const fs::path& folder)
{
    // Gives the rights as octal digits, so 0755 becomes "755".
    const auto rights = [](const fs::path& path) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(fs::symlink_status(path).permissions()));
        return std::string(octal);
    };
    // The folder's own entry is put in by hand, because the iterator leaves it out. Its rights are
    // thereby compared like those of the others.
    std::map<std::string, std::pair<std::string, std::string>> entries = {{".", {rights(folder), ""}}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[fs::relative(entry.path(), folder).generic_string()] = {
            rights(entry.path()), entry.is_regular_file() ? ReadWholeFile(entry.path()) : ""};
    return entries;
}

TEST(DataFolder, AFolderOfThePlayersOwnIsAsItWasAfterAStartAndAQuit)
{
    const TempDir home;
    // Names as the game's leftovers have them, at the top beside no file of the game's.
    const std::string ended = std::to_string(EndedProcess());
    // Several of the names look like unfinished files, one of them with the number of a process
    // that has really ended, so a cleanup that goes by the pattern alone would take them.
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"notes.txt", "mine"},
                                      {"notes.part" + ended + "-1", "mine too"},
                                      {"x.part-12345-1", "and mine"},
                                      {"deep/x/thesis.part4194000-2", "chapter four"},
                                      {"deep/x/old.tmp", "kept"}})
        home.Write(name, bytes);
    // Set after the files are written, since rights at creation depend on the umask. They let
    // others in on purpose: a start that tightened everything in the folder would change them.
    for (const auto& [name, rights] : {std::pair{"", 0755}, {"deep", 0755}, {"deep/x", 0750}, {"notes.txt", 0644}})
        fs::permissions(home.Path(name), fs::perms(rights));
    const auto before = Entries(home.Path());

    {
        TestClient client({.dataPath = fs::path(home.Path()).parent_path().string()});
        client.Quit();
    }
    auto after = Entries(home.Path());
    // Drops what the client itself added. An old entry that is missing, or whose rights or bytes
    // changed, still makes the maps differ.
    std::erase_if(after, [&](const auto& entry) { return !before.contains(entry.first); });
    EXPECT_EQ(after, before);
}

TEST(DataFolder, ASettingThatCannotBeSavedSaysWhatTheSystemSaidAndWhere)
{
    const TestClient client;
    const std::string file = "/data/tarnix/res/extra/1/Config/GameAudioSetting.xml";
    const struct {
        std::errc reason;
        // A part of the expected message. It names the folder and not the file, so
        // GameAudioSetting.xml doesn't appear in it. The last case has no wording of its own and
        // passes on the system's.
        std::string said;
    } cases[] = {
        {std::errc::no_space_on_device, "the device is full (/data/tarnix/res/extra/1/Config)"},
        {std::errc::permission_denied, "the game may not write in /data/tarnix/res/extra/1/Config."},
        {std::errc::operation_not_permitted, "the game may not write in /data/tarnix/res/extra/1/Config."},
        {std::errc::read_only_file_system, "/data/tarnix/res/extra/1/Config is on read-only storage."},
        {std::errc::is_a_directory, "saved in /data/tarnix/res/extra/1/Config: Is a directory."},
    };
    for (const auto& c : cases) {
        const std::string text = GameSettingHost::NotSavedText(file, std::make_error_code(c.reason));
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        // The reason is known in all these cases, so the text may not fall back on a guess; for
        // the full device it says "is full".
        EXPECT_EQ(text.find("may be full"), std::string::npos) << text;
    }
}

}  // namespace
