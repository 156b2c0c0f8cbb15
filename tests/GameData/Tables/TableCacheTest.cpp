/*
 * Tests the binary cache that is kept beside each XML table: a digest of the XML, a record count
 * and the raw records. The fixture writes a small item table, loads it once and keeps the bytes of
 * the resulting cache; the tests then alter the cache, the XML or the stamp, reload, and look at
 * which source the records came from. The stamp spares reading the XML when the file has not
 * changed since its digest was taken. Whether a stamp may be written depends on the age of the
 * XML, so the tests freeze the clock relative to the file's own times.
 */
#include "GameData/Tables/TableCache.h"
#include "Foundation/Crypto/MD5.h"
#include "GameData/Tables/AllTables.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/LoadXMLData.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"
#include "tests/Support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using namespace DATA;

namespace {

// The 16 bytes of the MD5 digest come first, then the count in 4 bytes, then the records.
constexpr size_t kCountOffset = 16;
constexpr size_t kHeaderSize = 20;

// Takes one table through both ways of loading. The XML load must write exactly the expected
// bytes, and the load from that cache must give records with the same bytes.
template <class Config>
void ExpectImages(const TableFolder& folder)
{
    const std::string name = Config::kFile.name;
    SCOPED_TRACE(name);
    const TableLayout layout = TableLayout::Of(name);
    const TableLayout::Row rows[] = {layout.MakeRow(7), layout.MakeRow(0x01020304)};
    const std::string xmlPath = folder.WriteTable(name, rows[0].xml + rows[1].xml);

    const LoadXMLData<Config> loader(folder.Path("res/DB/"));
    ASSERT_TRUE(loader.LoadDataFromXML(false));
    // The digest of the XML followed by the count 2, lowest byte first.
    const std::string header = Hex(MD5::HexOfFile(xmlPath, false) + "02000000");
    EXPECT_EQ(folder.Read("db/" + name + ".cdb"), header + rows[0].image + rows[1].image);

    // Without this the records of the XML load would still be there, and the check of the cache
    // load could pass on them.
    Config::DestoryInstance();
    ASSERT_TRUE(loader.LoadDataFromCache());
    ASSERT_EQ(Config::sm_poInstance->records.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto* record = Config::sm_poInstance->records[i];
        // Compares whole records as memory, so a field that moves, grows or changes its padding
        // fails here even if its value is right.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record), sizeof *record), rows[i].image);
    }
}

template <class... Configs>
void ExpectImagesOfAll(const TableFolder& folder)
{
    // A layout without its config in the list, or the reverse, would otherwise go unnoticed.
    EXPECT_EQ(sizeof...(Configs), TableLayout::All().size());
    (ExpectImages<Configs>(folder), ...);
}

/// Stops the clock `ms` after the last change of the file at `path`.
void StopTheClockAfterTheChangeOf(const std::string& path, int64_t ms)
{
    const auto version = Engine::FileSystem::GetFileVersion(path);
    ASSERT_TRUE(version);
    constexpr int64_t kNsPerMs = 1'000'000;
    // Takes the later of the two times, because setting the write time back does not undo the
    // change time. The division drops the part below a millisecond: 5,000,999,999 ns with `ms` 1
    // freezes the clock at 5001.
    Engine::Clock::Freeze(std::max(version->modifiedNs, version->changedNs) / kNsPerMs + ms);
}

/// Steps the clock on until the XML may be stamped.
void LetTheXmlSettle(const std::string& path)
{
    StopTheClockAfterTheChangeOf(path, TableCache::kSettlingMs + 1);
}

// At the start of each test the item table is loaded, its cache is on disk and the clock stands at
// the moment the XML was changed, which is too early for a stamp.
class TableCacheTest : public testing::Test {
protected:
    TableCacheTest()
    {
        const std::string xmlPath =
            m_folder.WriteTable("item", R"(<content Id="1" Name="Sword"/><content Id="2" Name="Staff"/>)");
        // The XML was written just now, however long the tables take to load.
        StopTheClockAfterTheChangeOf(xmlPath, 0);
        m_tables->LoadData();
        m_goodCache = m_folder.Read("db/item.cdb");
    }

    // Members are initialised in this order, so the folder exists before the manager is fetched
    // and is destroyed after the other members.
    TableFolder m_folder;
    DBManager* m_tables = DBManager::GetInstance();
    std::string m_goodCache;
};

TEST_F(TableCacheTest, EveryTableHasItsStatedImageFromXmlAndFromTheCache)
{
    ExpectImagesOfAll<LoadingWordsConfig, JumpConfig, MonsInfoConfig, NpcGenConfig, ItemConfig, MonsterConfig,
                      NpcConfig, SkillConfig, AttConfig, BuffConfig, MapConfig, HairConfig, ShopConfig, RoleConfig,
                      WorldIconConfig, SuitConfig, TitleConfig, MallConfig, MapiconConfig, VipshopConfig, CastleConfig,
                      AchievementConfig, NpcQuestBindingConfig, AvatarConfig, ItemRefineConfig, HeroConfig, IconConfig,
                      FashionConfig>(m_folder);
}

// Shows how far a cache with the right digest and length is believed. The records are filled with
// 'x', byte 0x78, so the 16-bit id reads 0x7878, and the texts come out one short of their 32 and
// 64 bytes because the load puts a terminator in the last one.
TEST_F(TableCacheTest, AMatchingCacheIsTrustedButItsTextsAreTerminated)
{
    m_folder.Write("db/item.cdb", m_goodCache.substr(0, kHeaderSize) + std::string(2 * sizeof(Item), 'x'));
    m_tables->ReloadData();
    const Item* item = m_tables->GetItemData(0x7878);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, std::string(31, 'x'));
    EXPECT_EQ(item->itemIdentifier, std::string(63, 'x'));

    // A count of 0 with no records is a valid cache. The XML still has two rows, so an empty table
    // proves that the cache was used.
    m_folder.Write("db/item.cdb", m_goodCache.substr(0, kCountOffset) + Hex("00000000"));
    m_tables->ReloadData();
    EXPECT_TRUE(m_tables->GetItemConfig()->records.empty());
}

// Whatever is wrong with the cache, the reload must fall back to the XML, find both records and
// write the cache anew, byte for byte as it was first built.
TEST_F(TableCacheTest, ABadCacheIsIgnoredAndRebuilt)
{
    const auto withCount = [&](const char* count) {
        return std::string(m_goodCache).replace(kCountOffset, 4, Hex(count));
    };
    // The count is stored lowest byte first, so FEFFFFFF is -2 and 02000010 is 0x10000002. For a
    // record size divisible by 16, the extra 0x10000000 records add a multiple of 2^32 bytes, and
    // a length computed in 32 bits would equal that of 2 records.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"short header", m_goodCache.substr(0, kHeaderSize - 1)},
        {"truncated", m_goodCache.substr(0, m_goodCache.size() - 1)},
        {"overlong", m_goodCache + '\0'},
        {"other digest", std::string(m_goodCache).replace(0, 4, "junk")},
        {"negative count", withCount("FEFFFFFF")},
        {"count whose length wraps in 32 bits", withCount("02000010")},
    };
    for (const auto& [what, cache] : cases) {
        SCOPED_TRACE(what);
        m_folder.Write("db/item.cdb", cache);
        m_tables->ReloadData();
        EXPECT_EQ(m_tables->GetItemConfig()->records.size(), 2u);
        EXPECT_TRUE(m_folder.Read("db/item.cdb") == m_goodCache);
    }
}

// The new name has the length of the old one, so only the digest tells the two files apart. Once
// the XML is gone, the cache left on disk must not bring the table back.
TEST_F(TableCacheTest, TheCacheCountsOnlyWithTheXmlThatItWasBuiltFrom)
{
    const std::string path = m_folder.WriteTable("item", R"(<content Id="1" Name="Sworn"/><content Id="2"/>)");
    m_tables->ReloadData();
    EXPECT_STREQ(m_tables->GetItemData(1)->name, "Sworn");

    std::filesystem::remove(path);
    m_tables->ReloadData();
    EXPECT_TRUE(m_tables->GetItemConfig()->records.empty());
}

TEST_F(TableCacheTest, TheTableLoadsWhenItsCacheCannotBeWritten)
{
    std::filesystem::remove_all(m_folder.Path("db"));
    // A plain file named db makes it impossible to create db/item.cdb below it.
    m_folder.Write("db", "a file in the folder's place");
    // The result is false although the table is filled, so a caller cannot take false to mean that
    // there are no records.
    EXPECT_FALSE(LoadXMLData<ItemConfig>(m_folder.Path("res/DB/")).LoadDataFromXML(true));
    EXPECT_TRUE(m_tables->GetItemData(2));
}

// Damage may end in a rebuilt table, an empty one or an exception, and the test accepts each. What
// it insists on is that the records left behind are found under their own id and that their key
// name ends within its array.
TEST_F(TableCacheTest, DamagedFilesLeaveEveryRecordUsable)
{
    const ExpectedErrors errors;
    const auto reload = [&] {
        try {
            m_tables->ReloadData();
        } catch (const std::runtime_error&) {
        }
        for (const Item* item : m_tables->GetItemConfig()->records) {
            EXPECT_TRUE(m_tables->GetItemData(item->id));
            EXPECT_EQ(item->keyName[sizeof item->keyName - 1], '\0');
        }
    };
    // The cache is damaged first, while the XML behind it is still whole.
    for (const char* file : {"db/item.cdb", "res/DB/item.xml"}) {
        ForEachDamagedCopy(m_folder.Read(file), [&](const std::string& damaged) {
            m_folder.Write(file, damaged);
            reload();
        });
    }
}

/// Rewrites the first `from` in the file with `to` of the same length, keeping the file and its inode.
void EditInPlace(const std::string& path, std::string_view from, std::string_view to)
{
    // `to` must be as long as `from`; a longer one would overwrite the bytes that follow.
    const size_t at = ReadWholeFile(path).find(from);
    ASSERT_NE(at, std::string::npos);
    // Opening for reading and writing keeps the content, whereas writing alone would empty the
    // file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.write(to.data(), static_cast<std::streamsize>(to.size()));
}

TEST_F(TableCacheTest, TheDigestOfAnUnchangedXmlIsTakenFromItsStamp)
{
    const std::string xmlPath = m_folder.Path("res/DB/item.xml");
    const std::string digest = Hex(MD5::HexOfFile(xmlPath, false));
    // One millisecond short of the settling time. A file this fresh could change again without its
    // times showing it.
    StopTheClockAfterTheChangeOf(xmlPath, TableCache::kSettlingMs - 1);
    m_tables->ReloadData();
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path("db/item.stamp"))) << "an XML written just now is not stamped";

    LetTheXmlSettle(xmlPath);
    m_tables->ReloadData();
    const std::string stamp = m_folder.Read("db/item.stamp");
    ASSERT_NE(stamp.find(digest), std::string::npos);

    // With another digest in both the stamp and the cache, the cache is taken as it stands: the XML was not read.
    const std::string other(MD5::kDigestSize, '\x11');
    // Had the XML been read, its true digest would differ from the one in the cache, and the cache
    // would have been rebuilt with the true one.
    m_folder.Write("db/item.stamp", std::string(stamp).replace(stamp.find(digest), digest.size(), other));
    m_folder.Write("db/item.cdb", std::string(m_goodCache).replace(0, digest.size(), other));
    m_tables->ReloadData();
    EXPECT_EQ(m_folder.Read("db/item.cdb").substr(0, digest.size()), other);
}

TEST_F(TableCacheTest, AnXmlChangedInPlaceWithItsSizeIsCaughtDespiteItsStamp)
{
    const std::string xmlPath = m_folder.Path("res/DB/item.xml");
    const std::pair<const char*, bool> cases[] = {{"written", false}, {"written, its time set back", true}};
    // One name more than there are cases. The file carries over between rounds: the first turns
    // Sword into Sworn, the second Sworn into Swore.
    const char* names[] = {"Sword", "Sworn", "Swore"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [what, setsTimeBack] = cases[i];
        SCOPED_TRACE(what);
        // Each round needs a stamp for the present content, or the reload after the edit would
        // read the XML anyway and prove nothing.
        LetTheXmlSettle(xmlPath);
        m_tables->ReloadData();
        ASSERT_TRUE(std::filesystem::exists(m_folder.Path("db/item.stamp")));

        const auto time = std::filesystem::last_write_time(xmlPath);
        EditInPlace(xmlPath, names[i], names[i + 1]);
        // Now size, inode and write time are as before the edit, and the change time is left to
        // give it away.
        if (setsTimeBack)
            std::filesystem::last_write_time(xmlPath, time);
        m_tables->ReloadData();
        EXPECT_STREQ(m_tables->GetItemData(1)->name, names[i + 1]);
        EXPECT_EQ(Hex(MD5::HexOfFile(xmlPath, false)), m_folder.Read("db/item.cdb").substr(0, kCountOffset));
    }
}

}  // namespace
