/*
 * Pins down how table XML becomes records: which value an absent attribute takes, how numbers are
 * narrowed and texts cut, which record a key finds, and what a bad file leads to. Tests hand rows
 * to the fixture, which writes them as the table's file, recreates the config singleton and loads
 * it. Returned tables and records belong to that singleton, so they last only until the same
 * config is loaded again. The tests of bad files bypass the fixture's loader and reduce the result
 * or exception of a load to one word or message.
 */
#include "GameData/Tables/AllTables.h"
#include "GameData/Tables/DBManager.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/ExpectedErrors.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace DATA;

namespace {

class TableXml : public testing::Test {
protected:
    // The manager frees the tables when the folder resets it.
    TableXml() { DBManager::GetInstance(); }
    // The setting is static and would otherwise leak from the test that changes it into later
    // ones.
    ~TableXml() override { ItemConfig::sm_settingsSet = 0; }

    template <class Config>
    const Config& Load(const std::string& rows)
    {
        Config& table = Config::RecreateInstance();
        EXPECT_TRUE(table.Load(m_folder.WriteTable(Config::kFile.name, rows)));
        return table;
    }

    // Builds a table with a single row. `at(0)` throws if the row gave no record, which fails the
    // test in place of reading past the end.
    template <class Config>
    const auto& LoadRow(const std::string& attributes)
    {
        return *Load<Config>("<content " + attributes + "/>").records.at(0);
    }

    TableFolder m_folder;
};

// The repeated number is the one read, not the one stored. Id 70000 is kept in 16 bits as 70000 -
// 65536 = 4464, yet the weight repeats 70000. Durability 300 goes on into a one-byte field as 300
// - 256 = 44, and "none", not being a number, also gives 300. The second row starts again from 0.
TEST_F(TableXml, AnAbsentIntegerRepeatsThePreviousOneOfItsElement)
{
    const auto& items = Load<ItemConfig>(R"(<content Id="70000" Durability="300" Stack="none"/><content Name="b"/>)");
    EXPECT_EQ(items.records[0]->id, 4464);
    EXPECT_EQ(items.records[0]->selfWeight, 70000);
    EXPECT_EQ(items.records[0]->durZeroAutoDel, 44);
    EXPECT_EQ(items.records[0]->stack, 300);
    EXPECT_EQ(items.records[1]->id, 0);
}

TEST_F(TableXml, SomeNumbersStandOutsideTheRepetition)
{
    const Monster& monster = LoadRow<MonsterConfig>(R"(Id="9" NameColor="4294967295")");
    // This value does not fit a signed 32-bit integer. It is also not passed on: the volume
    // repeats the 9 of Id.
    EXPECT_EQ(monster.nameColor, 4294967295u);
    EXPECT_EQ(monster.volume, 9);
    EXPECT_EQ(LoadRow<NpcConfig>(R"(Id="9")").nameColor, 0u);
    EXPECT_EQ(LoadRow<ItemConfig>(R"(Id="9")").sceneEffectId, 0u);

    // MapY repeats MapX as usual, while the name colour and the killed image stay 0 in spite of
    // the 5 and the 8 before them.
    const Mapicon& icon = LoadRow<MapiconConfig>(R"(MapX="5" NotKilledImage="8")");
    EXPECT_EQ(icon.mapY, 5);
    EXPECT_EQ(icon.nameColor, 0);
    EXPECT_EQ(icon.killedImage, 0);

    // Read as a floating-point number, cut to a whole one and held to the range of the field.
    // Converting a negative number, a NaN or 1e30 to uint64_t directly would be undefined
    // behaviour.
    const std::pair<const char*, uint64_t> experience[] = {
        {"1e10", 10000000000}, {"123.9", 123}, {"", 0}, {"-5", 0}, {"nan", 0}, {"1e30", UINT64_MAX}};
    for (const auto& [text, value] : experience) {
        const Hero& hero = LoadRow<HeroConfig>(std::string(R"(Job="2" UpgradeExp=")") + text + "\"");
        EXPECT_EQ(hero.upgradeExp, value) << text;
        // Repeats the 2 of Job, so the experience does not take part in the repetition.
        EXPECT_EQ(hero.hp, 2);
    }
}

TEST_F(TableXml, RowsStartAtTheFirstContentElementAndLongTextsAreCut)
{
    // The note stands before the first content element and is no row. The empty content leaves no
    // record, and the element after it is read although its name differs. Its text fills a field
    // of 4096 bytes less the terminator.
    const auto& tips =
        Load<LoadingWordsConfig>(R"(<note Content="a"/><content/><other Content=")" + std::string(5000, 'x') + "\"/>");
    ASSERT_EQ(tips.records.size(), 1u);
    EXPECT_EQ(tips.records[0]->content, std::string(4095, 'x'));
}

// Only the lookup by the shared key moves to the later record. The earlier one stays in `records`
// and is still found by its own key name. For roles the key is level and job together, so level 3
// with job 2 is untouched by the two rows for job 1.
TEST_F(TableXml, TheLaterOfTwoRecordsWinsItsKey)
{
    const auto& skills = Load<SkillConfig>(R"(<content Id="5" KeyName="a"/><content Id="5" KeyName="b"/>)");
    EXPECT_EQ(skills.Get(5), skills.records.at(1));
    EXPECT_EQ(skills.GetByKeyName("a"), skills.records.at(0));
    EXPECT_FALSE(skills.Get(6) || skills.Has(6) || skills.GetByKeyName("c"));

    const auto& roles = Load<RoleConfig>(R"(<content Level="3" Job="1"/><content Level="3" Job="2"/>
                                            <content Level="3" Job="1"/>)");
    EXPECT_EQ(roles.Get(3, 1), roles.records.at(2));
    EXPECT_EQ(roles.Get(3, 2), roles.records.at(1));
    EXPECT_FALSE(roles.Get(3, 3) || roles.Get(4, 1));
}

TEST_F(TableXml, JumpsAreListedByTheirTwoMaps)
{
    const auto& jumps = Load<JumpConfig>(R"(<jump from_map="a" to_map="b"/><jump from_map="b" to_map="a"/>
                                            <jump from_map="a" to_map="b"/>)");
    // Direction matters, so the way back from b to a is not listed. Jumps between the same maps
    // are collected in file order and do not replace each other.
    EXPECT_THAT(jumps.Get("a_b"), testing::Pointee(testing::ElementsAre(jumps.records[0], jumps.records[2])));
    EXPECT_FALSE(jumps.Get("a"));
}

// With set 2, TipsIcon and Icon move up by 40,000,000, so 1890000000 becomes 1930000000. BigIcon
// keeps its number although it lies between those two, and DropIcon, one above TipsIcon, keeps its
// own as well.
TEST_F(TableXml, SettingsSetTwoRemapsTheSmallItemIcons)
{
    const char* row = R"(BigIcon="1890000001" TipsIcon="1899999999" Icon="1890000000" DropIcon="1900000000")";
    EXPECT_EQ(LoadRow<ItemConfig>(row).icon, 1890000000u);

    // Has to be set before the load, because the records store the numbers already moved.
    ItemConfig::sm_settingsSet = 2;
    const Item& item = LoadRow<ItemConfig>(row);
    EXPECT_EQ(item.bigIcon, 1890000001u);
    EXPECT_EQ(item.tipsIcon, 1939999999u);
    EXPECT_EQ(item.icon, 1930000000u);
    EXPECT_EQ(item.dropIcon, 1900000000u);
}

// Only the Att attributes are given, so each attValue is the repeated number. Entries 1 and 6 keep
// their att in one byte, which turns 257 into 1 and 262 into 6; the others hold the full number.
TEST_F(TableXml, IrregularFieldsReadLikeTheOthers)
{
    std::string attributes;
    for (int n = 1; n <= Suit::kEntryCount; ++n)
        attributes += Numbered(" Att", n) + "=\"" + std::to_string(256 + n) + "\"";
    const Suit& suit = LoadRow<SuitConfig>(attributes);
    for (int n = 1; n <= Suit::kEntryCount; ++n) {
        EXPECT_EQ(suit.GetEntry(n).att, n == 1 || n == 6 ? n : 256 + n);
        EXPECT_EQ(suit.GetEntry(n).attValue, 256 + n);
    }
    // Entry 26 lies past the last one, or it would hold 282 here. Asking for it still gives an
    // entry that can be read.
    EXPECT_EQ(suit.GetEntry(26).attValue, 0);

    // A signed field wider than 16 bits.
    EXPECT_EQ(LoadRow<FashionConfig>(R"(HatID="-70000")").hatID, -70000);
}

// Turns a load into text: its result, "described" for a runtime error that opens with the path,
// the message of another runtime error, or "bare" for other exceptions. The runtime error must be
// caught first, since it is itself a std::exception.
template <class Config>
std::string Outcome(const std::string& path)
{
    try {
        return Config::RecreateInstance().Load(path) ? "true" : "false";
    } catch (const std::runtime_error& error) {
        return std::string_view(error.what()).starts_with(path + "   ") ? "described" : error.what();
    } catch (const std::exception&) {
        return "bare";
    }
}

// The three texts are the outcomes expected for a file that does not exist, one that breaks off
// inside a tag, and a well-formed one with a different root element.
template <class... Configs>
void ExpectFaults(const TableFolder& folder, const char* missing, const char* malformed, const char* rootless)
{
    const auto expect = [](const char* name, auto* outcome, const std::string& path, const char* expected) {
        std::optional<ExpectedErrors> errors;
        // An error naming the path is expected only where there is a file; a missing one is no
        // reason to log.
        if (std::filesystem::exists(path))
            errors.emplace(path);
        EXPECT_EQ(outcome(path), expected) << name << ": " << path;
    };
    (expect(Configs::kFile.name, &Outcome<Configs>, folder.Path("missing.xml"), missing), ...);
    (expect(Configs::kFile.name, &Outcome<Configs>, folder.Write("malformed.xml", "<root><a"), malformed), ...);
    (expect(Configs::kFile.name, &Outcome<Configs>, folder.Write("rootless.xml", "<other/>"), rootless), ...);
}

TEST_F(TableXml, ItemsMonstersAndLevelsReadTheirDefenceAndAttackAlike)
{
    const std::string columns = R"(MaxPhyDef="1" MinPhyDef="2" MaxMagDef="3" MinMagDef="4" MaxPhyAtk="5" )"
                                R"(MinPhyAtk="6" MaxMagAtk="7" MinMagAtk="8")";
    // The pointers stay valid together because each load fills a different config. The eight
    // values differ from each other and from the 9 before them, so a swapped or repeated column
    // shows.
    const CombatStats* read[] = {&LoadRow<ItemConfig>(R"(Id="9" )" + columns).combat,
                                 &LoadRow<MonsterConfig>(R"(Id="9" )" + columns).combat,
                                 &LoadRow<RoleConfig>(R"(Level="9" Job="1" )" + columns).combat};
    for (const CombatStats* combat : read) {
        std::vector<std::pair<RoleAttr, int>> added;
        combat->ForEach([&](RoleAttr attribute, int value) { added.emplace_back(attribute, value); });
        EXPECT_THAT(added, testing::ElementsAre(std::pair(RoleAttr::MaxPhyDef, 1), std::pair(RoleAttr::MinPhyDef, 2),
                                                std::pair(RoleAttr::MaxMagDef, 3), std::pair(RoleAttr::MinMagDef, 4),
                                                std::pair(RoleAttr::MaxPhyAtk, 5), std::pair(RoleAttr::MinPhyAtk, 6),
                                                std::pair(RoleAttr::MaxMagAtk, 7), std::pair(RoleAttr::MinMagAtk, 8)));
    }
}

// Callers have to be ready for both false and an exception, and which one comes depends on the
// table. NpcConfig, for instance, throws on a missing or malformed file but returns false when
// only the root is wrong.
TEST_F(TableXml, EachTableMeetsABadFileInItsOwnWayAndLogsItsName)
{
    ExpectFaults<ItemConfig, SkillConfig, HeroConfig>(m_folder, "false", "xml parse error", "root is null!");
    ExpectFaults<LoadingWordsConfig, JumpConfig, MonsInfoConfig, NpcGenConfig, SafeRegionConfig>(m_folder, "false",
                                                                                                 "false", "false");
    ExpectFaults<NpcConfig>(m_folder, "bare", "bare", "false");
    ExpectFaults<BuffConfig, SuitConfig, IconConfig>(m_folder, "bare", "bare", "bare");
    ExpectFaults<FashionConfig>(m_folder, "described", "described", "root is null!");
    ExpectFaults<AttConfig, MonsterConfig, MapConfig, WorldIconConfig, RoleConfig, PromptConfig, ShopConfig, MallConfig,
                 VipshopConfig, AvatarConfig, HairConfig, ItemRefineConfig, TitleConfig, AchievementConfig,
                 CastleConfig, MapiconConfig, NpcQuestBindingConfig>(m_folder, "false", "xml parse error", "false");
}

TEST_F(TableXml, ATableLargerThanAnyContentNeedsIsRefusedNamingItsFileAndWhy)
{
    // Well formed as far as it goes, and sparse, so that the test writes a few bytes only.
    const std::string path = m_folder.Write("large.xml", R"(<root><content Id="9"/>)");
    std::filesystem::resize_file(path, TableFile::kMostBytes + 1);
    // The limit is 128 * 1024 * 1024 bytes, written out so that a change to the constant is
    // noticed here.
    const std::string why = "it is larger than 134217728 bytes";
    {
        const ExpectedErrors errors("table file " + path + " cannot be read: " + why);
        EXPECT_EQ(Outcome<ItemConfig>(path), "xml parse error");
        EXPECT_EQ(Outcome<MonsInfoConfig>(path), "false");
        // Called directly, since Outcome would shorten the message to "described" and hide the
        // reason.
        try {
            FashionConfig::RecreateInstance().Load(path);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), path + "   " + why);
        }
    }
    std::string atTheLimit = R"(<root><content Id="9"/>)";
    // Pads with spaces so that the closing tag of 7 characters ends exactly on the limit, which is
    // still accepted.
    atTheLimit.resize(TableFile::kMostBytes - std::string_view("</root>").size(), ' ');
    ItemConfig& items = ItemConfig::RecreateInstance();
    ASSERT_TRUE(items.Load(m_folder.Write("large.xml", atTheLimit + "</root>"))) << "a file as large as may be";
    EXPECT_EQ(items.records.size(), 1u);
}

}  // namespace
