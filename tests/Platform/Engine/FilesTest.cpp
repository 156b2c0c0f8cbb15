/*
 * Checks name lookup, writing, removal and clean-up through FileSystem, and the key-value store,
 * zip archives, message boxes and web addresses that stand beside it. The fixture gives each of
 * its tests two temporary folders, one as the resource path and one as the writable path. A test
 * usually puts files on disk directly through a TempDir and then asks the engine about them, or
 * does the reverse, so the engine's own view is not its only witness. The paths are static state
 * of FileSystem, so they are set before each test and reset after it.
 */
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/ZipArchive.h"
#include "tests/Platform/Support/TestZip.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"
#include "tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Both folders are members, so they exist before the constructor body hands out their paths, and
// the destructor resets FileSystem before they are destroyed.
class Files : public testing::Test {
protected:
    Files()
    {
        FileSystem::SetResourcePath(shipped.Path());
        FileSystem::SetWritablePath(data.Path());
    }
    ~Files() override { FileSystem::Reset(); }

    // The leading :: reaches the global helper; without it the name would find this method itself.
    // Callers use the result as the path of the new archive.
    std::string WriteZip(const std::map<std::string, std::string>& entries) const
    {
        return ::WriteZip(data.Path("a.zip"), entries);
    }

    // Names that start with "res/" are looked up here; the tests' other relative names for writing
    // land in data.
    TempDir shipped;
    TempDir data;
};

TEST_F(Files, RelativeNamesGoThroughTheSearchPathsInOrder)
{
    shipped.Write("DB/a.xml", "db");
    shipped.Write("Setting/a.xml", "setting");
    EXPECT_EQ(FileSystem::ReadFile("res\\Setting/a.xml"), "setting");
    // Nothing named a.xml lies at the top of either folder, and no search path leads into DB or
    // Setting yet.
    EXPECT_EQ(FileSystem::ReadFile("a.xml"), std::nullopt);

    FileSystem::AddSearchPath("res/DB");
    FileSystem::AddSearchPath("res/Setting");
    // Both folders hold an a.xml, and DB wins because it was added first.
    EXPECT_EQ(FileSystem::FullPath("a.xml"), shipped.Path("DB/a.xml"));
    // With true the path goes in front of the earlier ones, so "update" hides "db". The file is
    // written after the lookup above, so an answer remembered from then would show here.
    FileSystem::AddSearchPath(data.Path(), true);
    data.Write("a.xml", "update");
    EXPECT_EQ(FileSystem::ReadFile("a.xml"), "update");

    EXPECT_FALSE(FileSystem::FileExists("res/DB"));
    EXPECT_TRUE(FileSystem::DirectoryExists("res/DB"));
    EXPECT_EQ(FileSystem::ListDirectory("res"), (Names{"DB/", "Setting/"}));
}

TEST_F(Files, ChangesStayUnderTheWritablePathAndLeaveNothingBehind)
{
    // Writing does not make missing folders; the same name works once CreateDirectories has run.
    EXPECT_FALSE(FileSystem::WriteFile("sub/a", "no folder"));
    ASSERT_TRUE(FileSystem::CreateDirectories("sub/deep"));
    EXPECT_TRUE(FileSystem::WriteFile("sub/a", "old and longer"));
    // Three bytes replace a longer text, so a tail left from the old content would show. The zero
    // and the newline would expose C strings or text mode.
    EXPECT_TRUE(FileSystem::WriteFile("sub/a", Hex("000A00")));
    EXPECT_FALSE(FileSystem::WriteFile("sub/deep", "over a folder"));
    EXPECT_EQ(data.Read("sub/a"), Hex("000A00"));
    // The failed write over a folder must not leave a partly written file in this listing.
    EXPECT_EQ(FileSystem::ListDirectory(data.Path("sub")), (Names{"a", "deep/"}));

    shipped.Write("keep", "");
    EXPECT_FALSE(FileSystem::RemoveFile("res/keep"));
    // An empty name would mean the writable folder itself, so it is refused.
    EXPECT_FALSE(FileSystem::RemoveDirectory(""));
    // Removal takes the contents too: sub still holds a file and a folder.
    EXPECT_TRUE(FileSystem::RemoveDirectory("sub"));
    EXPECT_EQ(FileSystem::ListDirectory(data.Path()), Names());
}

TEST_F(Files, ANameWithAZeroByteNamesNothing)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, since a plain literal would end at the first one and
    // "..\0" would be tested as "..". A path with a ".." part counts as outside even where it
    // would lead back in, as "a/../b" does.
    const struct {
        std::string_view path;
        bool inside;
    } cases[] = {
        {"a/b", true}, {"a/../b", false}, {"..\\a", false},      {"/a", false},
        {"", false},   {"..\0"sv, false}, {"a/..\0/b"sv, false}, {"a\0"sv, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSystem::StaysInside(c.path), c.inside) << testing::PrintToString(std::string(c.path));

    // The file a and the folder sub exist so that a name cut at its zero byte would hit something
    // real: "a\0b" would become a, and "sub\0" would become sub.
    data.Write("a", "the file before the zero");
    ASSERT_TRUE(FileSystem::CreateDirectories("sub"));
    EXPECT_FALSE(FileSystem::FileExists("a\0b"sv));
    EXPECT_EQ(FileSystem::ReadFile("a\0b"sv), std::nullopt);
    EXPECT_FALSE(FileSystem::WriteFile("sub\0/x"sv, "over"));
    EXPECT_FALSE(FileSystem::RemoveFile("a\0b"sv));
    EXPECT_FALSE(FileSystem::RemoveDirectory("sub\0"sv));
    EXPECT_FALSE(FileSystem::CreateDirectories("new\0"sv));
    EXPECT_EQ(data.Read("a"), "the file before the zero");
    EXPECT_EQ(FileSystem::ListDirectory(data.Path()), (Names{"a", "sub/"}));
}

/// Sets an environment variable, or unsets it for null, while it lives.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the value may be
    // a temporary, because setenv copies it.
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied first, since setenv or unsetenv may invalidate what getenv
        // returned.
        if (const char* before = std::getenv(name))
            m_before = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    // Empty when the variable was not set at all, which differs from being set to an empty string.
    std::optional<std::string> m_before;
};

// Reads the rights of the entry itself and does not follow a symbolic link.
fs::perms Rights(const std::string& path)
{
    return fs::symlink_status(path).permissions();
}

// The writers' own constants are the list of the game's files at the top.
const FileSystem::GameFile kDeclared("declared.txt");

TEST_F(Files, AFileAtTheTopIsTheGamesWhenItsWriterDeclaresIt)
{
    EXPECT_TRUE(FileSystem::IsGameFile("declared.txt"));
    // One declaration gives one entry in the list, not several.
    EXPECT_EQ(std::ranges::count(FileSystem::GameFiles(), "declared.txt"), 1);
    EXPECT_FALSE(FileSystem::IsGameFile("undeclared.txt"));
    // The path follows the writable folder in force at the time of the call, though the constant
    // was made before any test ran.
    EXPECT_EQ(kDeclared.Path(), data.Path("declared.txt"));

    // A part file carries the number of the process that wrote it. Only a process that has ended
    // can have left one behind for good.
    const std::string ended = std::to_string(EndedProcess());
    const TempDir earlier;
    earlier.Write("declared.txt.part" + ended + "-1", "cut");
    earlier.Write("undeclared.txt.part" + ended + "-2", "the player's");
    // Setting the path is what starts the clean-up, so the leftovers must be on disk before it.
    FileSystem::SetWritablePath(earlier.Path());
    EXPECT_EQ(FileSystem::ListDirectory(earlier.Path()), Names{"undeclared.txt.part" + ended + "-2"});
}

TEST_F(Files, OpeningTheWritableFolderClearsWhatInterruptedSavesLeftWhereTheGameWrites)
{
    const std::string ended = std::to_string(EndedProcess());
    // The test's own process is alive, so a part file with its number counts as a save still under
    // way and stays.
    const std::string running = std::to_string(getpid());
    const TempDir earlier;
    // At the top, beside the player's files, only what was to replace one of the game's own is the game's; and a
    // writer's number is a process's only when it has digits alone.
    const Names kept = {"a.part",
                        "a.part12-",
                        "a.partial-1",
                        "a.xml",
                        "a.xml.part" + ended + "-2",
                        "installed.list.part-" + ended + "-7",
                        "installed.list.part0-8",
                        "preferences.txt.part" + running + "-1",
                        "res/",
                        "theirs/"};
    // Names with a final slash are folders, which come into being with the files written inside
    // them below.
    for (const std::string& name : kept)
        if (!name.ends_with('/'))
            earlier.Write(name, "kept");
    // The dash before the number makes it something other than digits alone, so this one stays
    // even inside res.
    earlier.Write("res/x.part-" + ended + "-9", "kept");
    // These four go: one replaces a declared file at the top, the others lie at some depth below
    // res, downres and Temp.
    earlier.Write("preferences.txt.part" + ended + "-2", "cut");
    earlier.Write("res/sub/b.xml.part" + ended + "-3", "cut");
    earlier.Write("downres/res/1/123.mmpk.part" + ended + "-4", "cut");
    earlier.Write("Temp/1-2.part" + ended + "-5", "cut");
    earlier.Write("theirs/c.part" + ended + "-6", "the player's");
    // Wider rights than 0700 are set here so that the later check can tell whether opening the
    // folder narrowed them.
    fs::permissions(earlier.Path(), fs::perms(0755));

    FileSystem::SetWritablePath(earlier.Path());
    // Temp and downres lose their leftovers but remain as folders. Sorting puts the capital T
    // before the small letters, as in the listing.
    Names top = kept;
    top.insert(top.end(), {"Temp/", "downres/"});
    std::ranges::sort(top);
    EXPECT_EQ(FileSystem::ListDirectory(earlier.Path()), top);
    for (const std::string folder : {"res/sub", "downres/res/1", "Temp"})
        EXPECT_EQ(FileSystem::ListDirectory(earlier.Path(folder)), Names()) << folder;
    EXPECT_EQ(FileSystem::ListDirectory(earlier.Path("res")), (Names{"sub/", "x.part-" + ended + "-9"}));
    EXPECT_EQ(FileSystem::ListDirectory(earlier.Path("theirs")), Names{"c.part" + ended + "-6"});
    EXPECT_EQ(Rights(earlier.Path()), fs::perms(0755)) << "a folder that the player named keeps its rights";

    // What is made there from now on is private from the start.
    const std::string fresh = earlier.Path("fresh/");
    FileSystem::SetWritablePath(fresh);
    EXPECT_EQ(Rights(fresh), fs::perms(0700));
    ASSERT_TRUE(FileSystem::CreateDirectories("x/y"));
    // Even with Access::Everyone the file is expected to have 0600 in this folder.
    ASSERT_TRUE(FileSystem::WriteFile("x/y/z", "settings", FileSystem::Access::Everyone));
    std::FILE* opened = FileSystem::OpenForWriting("x/w");
    ASSERT_TRUE(opened);
    std::fclose(opened);
    for (const std::string path : {"x", "x/y"})
        EXPECT_EQ(Rights(fresh + path), fs::perms(0700)) << path;
    for (const std::string path : {"x/y/z", "x/w"})
        EXPECT_EQ(Rights(fresh + path), fs::perms(0600)) << path;
}

TEST_F(Files, TheFoldersMadeForTheWritableOneArePrivateWhateverTheMask)
{
    // With no mask to strip bits, 0700 can only come from the mode the engine asks for. The mask
    // belongs to the whole process, so it is put back before the checks.
    const mode_t usual = umask(0);
    FileSystem::SetWritablePath(data.Path("made/for/it"));
    // Forgetting the chosen path makes the next GetWritablePath work out the default from
    // XDG_DATA_HOME and create it; the call is made for that effect alone.
    FileSystem::Reset();
    const ScopedVariable dataHome("XDG_DATA_HOME", data.Path("home/share").c_str());
    FileSystem::GetWritablePath();
    umask(usual);
    for (const std::string folder : {"made", "made/for", "made/for/it", "home", "home/share", "home/share/tarnix"})
        EXPECT_EQ(Rights(data.Path(folder)), fs::perms(0700)) << folder;
}

TEST_F(Files, TheWritablePathIsTarnixInTheDataFolderOfTheUser)
{
    // HOME points into the temporary folder so that the fallback cases do not touch the real
    // user's data.
    const ScopedVariable home("HOME", data.Path("home").c_str());
    const std::string usual = data.Path("home/.local/share/tarnix/");
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {data.Path("xdg"), data.Path("xdg/tarnix/")},
        {std::nullopt, usual},
        {"", usual},
        {"relative", usual},
    };
    for (const auto& [variable, folder] : cases) {
        SCOPED_TRACE(variable.value_or("unset"));
        const ScopedVariable dataHome("XDG_DATA_HOME", variable ? variable->c_str() : nullptr);
        // Each case needs a fresh start, or the folder found for the previous one would be
        // returned again.
        FileSystem::Reset();
        EXPECT_EQ(FileSystem::GetWritablePath(), folder);
        EXPECT_TRUE(fs::is_directory(folder));
    }
    FileSystem::SetWritablePath(data.Path("chosen"));
    // The path comes back with a final slash although it was set without one.
    EXPECT_EQ(FileSystem::GetWritablePath(), data.Path("chosen/"));
    EXPECT_TRUE(fs::is_directory(data.Path("chosen")));
}

TEST_F(Files, TheKeyValueStoreKeepsAnyBytesForItsOwnerOnly)
{
    // Quote, backslash, newline, zero and a byte that is not valid UTF-8 serve as key and as
    // value, so the stored form must survive all of them on both sides.
    const std::string awkward = std::string("a \"b\\\n") + Hex("00FF");
    EXPECT_TRUE(KeyValueStore::Set(awkward, awkward));
    EXPECT_TRUE(KeyValueStore::Set("tid", ""));
    // A stored empty value is an answer of its own and does not give way to the fallback.
    EXPECT_EQ(KeyValueStore::Get("tid", "fallback"), "");
    EXPECT_TRUE(KeyValueStore::Remove("tid"));
    EXPECT_EQ(KeyValueStore::Get("tid", "fallback"), "fallback");
    EXPECT_EQ(KeyValueStore::Get(awkward), awkward);
    EXPECT_EQ(fs::status(data.Path("preferences.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, ZipEntriesAnswerToBothEncodings)
{
    const std::string gbkChina = Hex("D6D0 B9FA");
    const std::string gbkWindow = Hex("B4B0 BFDA");
    const std::string large(100000, 'x');
    // One name is stored in GBK and one in UTF-8, and each is then asked for in the other
    // encoding.
    const auto zip = ZipArchive::Open(WriteZip({{gbkChina, "1"}, {"窗口", large}, {"dir/", ""}, {"dir/empty", ""}}));
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->Read(gbkChina), "1");
    EXPECT_EQ(zip->Read("中国"), "1");
    EXPECT_EQ(zip->Read(gbkWindow), large);
    EXPECT_EQ(zip->Read("dir/empty"), "");
    EXPECT_EQ(zip->Read("absent"), std::nullopt);
    // Names come back in their stored bytes, and the folder entry "dir/" is left out.
    EXPECT_EQ(zip->GetNames(), (Names{"dir/empty", gbkChina, "窗口"}));
    EXPECT_FALSE(ZipArchive::Open("absent.zip"));
}

TEST_F(Files, ADamagedZipGivesTheRightBytesOrAnErrorThatNamesIt)
{
    const std::string text = "some text, some text, and some more text";
    ForEachDamagedCopy(ReadWholeFile(WriteZip({{"entry", text}})), [&](const std::string& damaged) {
        const ExpectedErrors errors;
        const auto zip = ZipArchive::Open(data.Write("bad.zip", damaged));
        if (zip && !zip->Contains("entry"))
            return;  // a changed name cannot be told from another name
        // A missing result is replaced by the right text for the first check, so that check fails
        // only on wrong bytes. The second demands exactly one of the two outcomes: bytes without
        // an error, or an error without bytes.
        const auto bytes = zip ? zip->Read("entry") : std::nullopt;
        EXPECT_EQ(bytes.value_or(text), text);
        EXPECT_NE(bytes.has_value(), errors.Contains("bad.zip"));
    });
}

TEST(Device, WithoutADisplayRecordsBoxesAndOpensOnlyWebAddresses)
{
    // Empties the record, so messages from earlier tests do not count.
    TakeShownMessages();
    ShowMessageBox("加载失败", "错误");
    EXPECT_EQ(TakeShownMessages(), Names{"加载失败"});
    EXPECT_TRUE(OpenUrl("https://localhost/"));
    EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
}

}  // namespace
