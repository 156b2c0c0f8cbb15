#include "GameData/Tables/QuestTemplate.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestChild.h"
#include "tests/Support/TestFiles.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Store/ForwardingDisk.h"
#include "tools/PracticeServer/Store/Schema.h"
#include "tools/PracticeServer/Store/WorldFile.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/World.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using Practice::Store::Database;
using Practice::Store::StoreError;

namespace {

constexpr uint16_t kHealthPotion = 1;
constexpr uint16_t kTownScroll = 8;
constexpr const char* kPassword = "Ann";  // as the fixture makes its accounts

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Runs SQL on a file of its own, beside the server's way of opening it.
void RunSql(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}

/// Each row of the tables named, as text, sorted.
std::map<std::string, std::vector<std::string>> RowsOf(const std::string& path, std::vector<std::string> tables)
{
    std::map<std::string, std::vector<std::string>> rows;
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    for (const std::string& table : tables) {
        auto& into = rows[table];
        const auto add = [](void* to, int count, char** values, char**) {
            std::string row;
            for (int i = 0; i < count; ++i)
                row += std::string(i ? "|" : "") + (values[i] ? values[i] : "null");
            static_cast<std::vector<std::string>*>(to)->push_back(row);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(handle, ("SELECT * FROM " + table).c_str(), add, &into, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle);
        std::ranges::sort(into);
    }
    sqlite3_close(handle);
    return rows;
}

/// Every table of the file.
std::vector<std::string> TablesOf(const std::string& path)
{
    std::vector<std::string> tables;
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    const auto add = [](void* to, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(to)->emplace_back(values[0]);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(handle, "SELECT name FROM sqlite_master WHERE type = 'table'", add, &tables, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    return tables;
}

/// The one number that `sql` answers in the file.
int64_t NumberIn(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    const int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return number;
}

/// The refusal that `use` meets; empty when it meets none.
std::string StoreRefusalOf(const std::function<void()>& use)
{
    try {
        use();
    } catch (const StoreError& error) {
        return error.what();
    }
    return {};
}

/// The refusal that opening the file gives; empty when it opens.
std::string RefusalOf(const std::string& path)
{
    return StoreRefusalOf([&] { Database world(path); });
}

/// In a start of the test program made for it: what opening the world answers, once `prepare` has set the process
/// up, handed back in a file beside the world. Gives no answer back when `prepare` fails.
void TellRefusal(const std::function<bool()>& prepare)
{
    const bool prepared = prepare();
    const std::string refusal = prepared ? RefusalOf(TestChild::Value("world")) : "";
    // The refusal may have been made with no room at all to write: the room comes back first.
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::ofstream(TestChild::Value("answer"), std::ios::binary) << refusal;
    std::_Exit(prepared ? 0 : 1);
}

/// What opening the world at `path` answers in a process of its own that plays `role`, whose temporary files go
/// into the world's folder.
std::string RefusalInAProcessOfItsOwn(std::string_view role, const TempDir& folder, const std::string& path)
{
    const std::string answer = folder.Path("refusal");
    const int status = TestChild::Wait(TestChild::Start(role, {{"world", path}, {"answer", answer}}, folder.Path("")));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the process could not be set up, " << status;
    return ReadWholeFile(answer);
}

/// The same world in a new file that holds its text in UTF-16, as SQLite itself copies it row by row.
void CopyAsUtf16(const std::string& from, const std::string& to)
{
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open(from.c_str(), &source), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(to.c_str(), &copy), SQLITE_OK);
    const auto run = [copy](const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(copy, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(copy);
    };
    run("PRAGMA encoding = 'UTF-16le'");
    const auto each = [source](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(source, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    std::vector<std::string> tables, laterParts;
    each("SELECT type, name, sql FROM sqlite_master WHERE sql NOT NULL AND name NOT LIKE 'sqlite_%'",
         [&](sqlite3_stmt* row) {
             const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
             const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
             if (type == "table") {
                 tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)));
                 run(sql);
             } else {
                 laterParts.push_back(sql);  // indexes and triggers, once the rows are in
             }
         });
    run("BEGIN");
    for (const std::string& table : tables) {
        each("SELECT * FROM \"" + table + "\"", [&](sqlite3_stmt* row) {
            const int columns = sqlite3_column_count(row);
            std::string sql = "INSERT INTO \"" + table + "\" VALUES (?";
            for (int i = 1; i < columns; ++i)
                sql += ", ?";
            sqlite3_stmt* insert = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(copy, (sql + ")").c_str(), -1, &insert, nullptr), SQLITE_OK);
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(insert, i + 1, sqlite3_column_value(row, i));
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(copy);
            sqlite3_finalize(insert);
        });
    }
    run("COMMIT");
    for (const std::string& sql : laterParts)
        run(sql);
    for (const char* pragma : {"application_id", "user_version"})
        each(std::string("PRAGMA ") + pragma, [&](sqlite3_stmt* row) {
            run(std::string("PRAGMA ") + pragma + " = " + std::to_string(sqlite3_column_int64(row, 0)));
        });
    sqlite3_close(copy);
    sqlite3_close(source);
}

/// A world as the server makes it, with its log kept in a journal of the old kind so that its pages are all in the
/// file.
void MakeRollbackWorld(const std::string& path)
{
    Database(path).WriteBack();
    RunSql(path, "PRAGMA journal_mode = DELETE");
}

void MakeWorldOfVersion(const std::string& path, int version)
{
    Database(path).WriteBack();
    RunSql(path, "PRAGMA user_version = " + std::to_string(version));
}

PracticeServer Restart(const std::string& path)
{
    Practice::Options options;
    options.world = path;
    options.resourceDir = ContentDir();
    options.auditKeep = true;
    return PracticeServer(options);
}

/// A server started again on a world's file, and a client of one of its roles, which it lets in once asked.
struct Restarted {
    Restarted(const std::string& path, std::string_view name)
        : server(Restart(path)), role(Started(server, name)), bot(server.GetPort(), role.account, role.Guid())
    {}

    /// Pumps the server and the client until `done` holds; false only after a minute.
    bool PumpUntil(const std::function<bool()>& done)
    {
        return PassUntil(done, [&] {
            server.Pump(1);
            bot.Pump();
        });
    }
    bool Enter()
    {
        return PumpUntil([&] { return bot.IsInWorld(); });
    }

    PracticeServer server;
    Practice::Role& role;
    PracticeBot bot;

private:
    static Practice::Role& Started(PracticeServer& server, std::string_view name)
    {
        if (!server.Start())
            throw std::runtime_error("the server started again cannot listen");
        Practice::Role* role = server.GetAccounts().FindRole(name);
        if (!role)
            throw std::runtime_error(std::string(name) + " is gone");
        return *role;
    }
};

struct WorldFolder {
    TempDir folder;
    std::string world = folder.Path("world.sqlite");

    /// The files as they are at this moment, as a crash of the server would leave them.
    std::string CopyAsCrashed(const std::string& name = "crashed.sqlite")
    {
        const std::string copy = folder.Path(name);
        for (const char* part : {"", "-wal", "-shm"})
            fs::remove(copy + part);
        fs::copy_file(world, copy);
        if (fs::exists(world + "-wal"))
            fs::copy_file(world + "-wal", copy + "-wal");
        return copy;
    }
};

/// A server that keeps its world in a file, and what a server that starts on that file after it finds.
class KeptWorld : protected WorldFolder, public WorldFixture {
protected:
    // A copy of the log that the pumps of entering began takes what the log holds once its thread sets out, which a
    // busy machine can put off past a test's first changes: none is under way as a test begins.
    KeptWorld() : WorldFixture(world) { m_server.GetStore().WaitForCheckpoint(); }

    std::string CopyAsCrashed(const std::string& name = "crashed.sqlite")
    {
        m_server.GetStore().WaitForCheckpoint();  // not half-way through a copy of the log into the file
        return WorldFolder::CopyAsCrashed(name);
    }

    uint64_t GuidOf(const std::string& name) { return m_server.GetAccounts().FindRole(std::string_view(name))->Guid(); }

    Visitor& m_ann = Enter("Ann");
};

/// What a player would find again of Ann.
struct Found {
    int level;
    int64_t gold, stored, experience;
    int carriedPotions, storedPotions, items;
    std::string map;
    Practice::Cell cell;
    std::set<uint16_t> doneQuests;
    std::map<uint16_t, std::vector<int>> goals;  // of the quests under way
    uint64_t hero;
    int heroItems;

    static Found Of(PracticeServer& server)
    {
        Practice::Role* role = server.GetAccounts().FindRole(std::string_view("Ann"));
        if (!role)
            throw std::runtime_error("Ann is gone");
        Practice::Player& ann = Practice::World::PlayerOf(*role);
        const Practice::Place place = ann.map ? Practice::PlaceOf(ann) : ann.lastSeen;
        int stored = 0;
        for (const Practice::Item& item : ann.items.All())
            stored += Practice::Site::IsStored(item.site) && item.id == kHealthPotion ? item.count : 0;
        const Practice::QuestJournal& journal = Practice::QuestJournal::Of(ann);
        std::map<uint16_t, std::vector<int>> goals;
        for (const auto& [id, quest] : journal.taken) {
            for (const Practice::Goal& goal : quest.goals)
                goals[id].push_back(goal.current);
        }
        const auto& hero = role->State<Practice::Hero>();
        return {static_cast<int>(role->GetBrief().level),
                ann.GetWealth(RoleExtAttr::Gold),
                ann.GetWealth(RoleExtAttr::WareHouseGold),
                ann.GetWealth(RoleExtAttr::Exp),
                ann.items.CountCarried(kHealthPotion),
                stored,
                static_cast<int>(ann.items.All().size()),
                place.map ? place.map->GetKey() : "",
                place.cell,
                journal.completed,
                goals,
                hero.guid,
                static_cast<int>(hero.items.All().size())};
    }

    bool operator==(const Found&) const = default;
};

}  // namespace

TEST_F(KeptWorld, ARoleIsFoundAsTheServerLastToldItAfterACrashAndAfterAStop)
{
    Run("exp Ann 5000");
    Run("gold Ann 1629");
    Run("give Ann " + std::to_string(kHealthPotion) + " 10");
    Run("place Ann village 30 30");
    Run("hero Ann");
    Settle();
    // A quest done, and one under way with a goal part met.
    QuestTemplate::CreateInstance();
    ASSERT_TRUE(QuestTemplate::sm_poInstance->parse(ContentDir() + "task/MainLine.xml"));
    Practice::Player& ann = Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")));
    Practice::QuestJournal& journal = Practice::QuestJournal::Change(ann);
    journal.completed.insert(1);
    journal.taken.try_emplace(2, *Practice::QuestJournal::FindTemplate(2)).first->second.goals.at(0).current = 1;
    auto store = MakeMessage<Proto::ItemMove>();
    store.itemGuid = m_ann.FindItem(kHealthPotion);
    store.position = Practice::Site::kWarehouse;
    Send(m_ann, store);
    // What the warehouse's rules do with a deposit, marking the row as they would; this test is about what lasts of it.
    ann.wealth[static_cast<size_t>(RoleExtAttr::WareHouseGold)] = 50;
    ann.MarkRow();
    Settle();
    ASSERT_GT(m_ann.Attribute(RoleAttr::Level), 1);
    Found told = Found::Of(m_server);
    ASSERT_GT(told.storedPotions, 0);
    ASSERT_EQ(told.gold, m_ann.wealth[RoleExtAttr::Gold]);
    ASSERT_EQ(told.stored, 50);
    ASSERT_GT(told.heroItems, 0) << "the hero wears its first clothes";

    const std::string crashed = CopyAsCrashed();
    {
        Restarted again(crashed, "Ann");
        EXPECT_EQ(Found::Of(again.server), told);
        EXPECT_TRUE(again.role.account.HasPassword(kPassword));
        // Entering again gives nothing anew and takes nothing away.
        ASSERT_TRUE(again.Enter());
        // On the nearest free cell, should a monster have come to stand on its own.
        Found entered = Found::Of(again.server);
        EXPECT_LE(Practice::Distance(entered.cell, told.cell), 2);
        told.cell = entered.cell;
        EXPECT_EQ(entered, told);
    }
    // The same after a normal stop, with the role in the world at that moment.
    PracticeServer stopped = Restart(crashed);
    EXPECT_EQ(Found::Of(stopped), told);
}

TEST_F(KeptWorld, WhatWornPiecesAddIsAddedOnceWhenTheServerStartsAgain)
{
    // A refine on every worn piece brings the medal; an identified property on one of them adds to health.
    Practice::Player& ann = Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")));
    for (Practice::Item& item : ann.items.ChangeAll()) {
        if (Practice::Site::IsWorn(item.site)) {
            item.refineLevel = 1;
            item.identified[0] = {static_cast<uint8_t>(RoleAttr::MaxHp), 7};
        }
    }
    const auto figures = [](const Practice::Player& player) {
        std::vector<int> found;
        for (RoleAttr id : {RoleAttr::MaxHp, RoleAttr::MaxPhyDef, RoleAttr::MaxPhyAtk})
            found.push_back(player.attributes[id]);
        return found;
    };
    const std::vector<int> plain = figures(ann);
    Practice::AttributeRules::Recompute(ann);
    Settle();
    const std::vector<int> told = figures(ann);
    ASSERT_GT(told[0], plain[0] + 7);
    ASSERT_GT(told[1], plain[1]) << "the medal's defence";

    Restarted again(CopyAsCrashed(), "Ann");
    ASSERT_TRUE(again.Enter());
    EXPECT_EQ(figures(Practice::World::PlayerOf(again.role)), told);
}

TEST_F(KeptWorld, APlayerInTheArenaLobbyIsKeptWhereItStoodInTheStreets)
{
    Run("place Ann forest 20 20");
    Send(m_ann, MakeMessage<Proto::GetMobaRoomListReq>());
    ASSERT_TRUE(Run("where Ann").starts_with("village"));
    PracticeServer again = Restart(CopyAsCrashed());
    const Practice::Player& ann = Practice::World::PlayerOf(*again.GetAccounts().FindRole(std::string_view("Ann")));
    ASSERT_TRUE(ann.lastSeen.map);
    EXPECT_EQ(ann.lastSeen.map->GetKey(), "forest");
    EXPECT_EQ(ann.lastSeen.cell, (Practice::Cell{20, 20}));
}

TEST_F(KeptWorld, WhatTheRulesChangeIsInTheFileWithoutAnyFeatureSayingSo)
{
    Visitor& bob = Enter("Bob");
    Run("exp Ann 5000");
    Run("give Ann " + std::to_string(kHealthPotion) + " 10");
    Run("hero Ann");
    auto slot = MakeMessage<Proto::QuickBarSet>();
    slot.entryType = 1;
    slot.slot = 7;
    slot.entryId = kTownScroll;
    Send(m_ann, slot);
    auto keys = MakeMessage<Proto::ShortcutSet>();
    keys.hotKeys[0] = 'q';
    Send(m_ann, keys);
    Run("gold Bob 77");
    Run("give Bob " + std::to_string(kTownScroll) + " 2");
    Run("exp Bob 3000");
    Settle();
    // Bob is away when his mail comes.
    m_server.LeaveWorld(m_server.GetAccounts().FindRole(std::string_view("Bob"))->account);
    Run("mail Bob Welcome 5");
    Settle();
    const std::string crashed = CopyAsCrashed();
    const std::vector<std::string> tables = TablesOf(crashed);
    const auto kept = RowsOf(crashed, tables);
    const std::string bobGuid = std::to_string(bob.Guid());
    const Practice::Role& bobRole = *m_server.GetAccounts().FindRole(std::string_view("Bob"));
    EXPECT_EQ(NumberIn(crashed, "SELECT gold FROM players WHERE guid = " + bobGuid),
              Practice::World::PlayerOf(bobRole).GetWealth(RoleExtAttr::Gold));
    EXPECT_EQ(NumberIn(crashed, "SELECT sum(count) FROM items WHERE owner = " + bobGuid +
                                    " AND template = " + std::to_string(kTownScroll)),
              Practice::World::PlayerOf(bobRole).items.CountCarried(kTownScroll));
    EXPECT_GT(NumberIn(crashed, "SELECT level FROM roles WHERE guid = " + bobGuid), 1);

    // A keep of every role, as if each had said what it changed, finds nothing that the file lacks.
    for (Practice::Account& account : m_server.GetAccounts().All()) {
        for (Practice::Role& role : account.roles)
            role.MarkWhole();
    }
    m_server.KeepWorld();
    EXPECT_EQ(RowsOf(CopyAsCrashed(), tables), kept);

    // With nobody in the world and nothing changed, a pump writes nothing.
    m_server.LeaveWorld(m_server.GetAccounts().FindRole(std::string_view("Ann"))->account);
    m_server.Pump();
    m_server.GetStore().TakeLongestWrite();
    m_server.Pump();
    EXPECT_EQ(m_server.GetStore().TakeLongestWrite(), 0);
}

TEST_F(KeptWorld, AChangeThatNoMarkSaysFailsTheAuditNamingItsRow)
{
    Practice::Player& ann = Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")));
    const std::string guid = std::to_string(ann.guid);
    const auto& carried = std::as_const(ann.items).All();
    const Practice::Item& potions = *std::ranges::find(carried, kHealthPotion, &Practice::Item::id);
    constexpr uint16_t kQuest = 3;
    // Each as a rule would that changed what it read without taking it for change, and then as it should have.
    const struct {
        const char* what;
        std::function<void()> unmarked, marked;
        std::string named;
    } cases[] = {
        {"a stack", [&] { const_cast<Practice::Item&>(potions).count += 1; }, [&] { ann.items.Find(potions.guid); },
         "items (guid " + std::to_string(potions.guid) + ") is held otherwise than the file has it"},
        {"a state of the role",
         [&] { const_cast<Practice::QuestJournal&>(Practice::QuestJournal::Of(ann)).completed.insert(kQuest); },
         [&] { Practice::QuestJournal::Change(ann); },
         "done_quests (role " + guid + ", quest " + std::to_string(kQuest) + ") is held and not in the file"},
        {"the player's row", [&] { ann.attributes[RoleAttr::Mp] -= 1; }, [&] { ann.MarkRow(); },
         "players (guid " + guid + ") is held otherwise than the file has it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.unmarked();
        try {
            m_server.KeepWorld();
            ADD_FAILURE() << "the audit found nothing";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named));
        }
        // Taken for change, it is kept.
        c.marked();
        EXPECT_NO_THROW(m_server.KeepWorld());
    }
    const std::string kept = CopyAsCrashed();
    EXPECT_EQ(NumberIn(kept, "SELECT count FROM items WHERE guid = " + std::to_string(potions.guid)), potions.count);
    EXPECT_EQ(NumberIn(kept, "SELECT count(*) FROM done_quests WHERE quest = " + std::to_string(kQuest)), 1);
    EXPECT_EQ(NumberIn(kept, "SELECT mp FROM players WHERE guid = " + guid), ann.attributes[RoleAttr::Mp]);
}

TEST_F(KeptWorld, AChangeThatNoMarkSaysFoundAtTheStopIsLoggedAndEndsNothingElse)
{
    const ExpectedErrors told("missed a change: players (guid " + std::to_string(m_ann.Guid()) + ")");
    PracticeServer again = Restart(CopyAsCrashed());
    Practice::Role& role = *again.GetAccounts().FindRole(std::string_view("Ann"));
    role.ChangeBrief();
    again.KeepWorld();
    // The stop keeps what a command changed after the last pump, and audits it.
    Practice::World::PlayerOf(role).attributes[RoleAttr::Mp] -= 1;
}

TEST_F(KeptWorld, ALifeOrManaThatALowerMostCutsIsKeptAsCut)
{
    const std::string guid = std::to_string(m_ann.Guid());
    // Each alone, then anything that reckons the numbers again holds them to their most: here a blessing.
    const struct {
        RoleAttr value, most;
        const char *column, *buff;
    } cases[] = {{RoleAttr::Hp, RoleAttr::MaxHp, "hp", "might"}, {RoleAttr::Mp, RoleAttr::MaxMp, "mp", "magic_shield"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const int lower = m_ann.Attribute(c.value) / 2;
        ASSERT_GT(lower, 0);
        Run("set Ann " + std::to_string(static_cast<int>(c.most)) + " " + std::to_string(lower));
        Run(std::string("buff Ann ") + c.buff + " 60000");
        EXPECT_EQ(m_ann.Attribute(c.value), lower);
        EXPECT_EQ(NumberIn(CopyAsCrashed(), std::string("SELECT ") + c.column + " FROM players WHERE guid = " + guid),
                  lower);
    }
}

TEST_F(KeptWorld, FriendsFamiliesTheMarketAndMailAreFoundAsTheServerLastToldThem)
{
    Visitor& bob = Enter("Bob");
    auto befriend = MakeMessage<Proto::FriendAddReq>();
    befriend.roleName = "Bob";
    Send(m_ann, befriend);
    auto shun = MakeMessage<Proto::FriendDelReq>();
    shun.roleName = "Ann";
    shun.listType = 1;  // onto the black list
    Send(bob, shun);

    auto found = MakeMessage<Proto::FamilyNameInputAck>();
    found.familyName = "Oak";
    Send(m_ann, found);
    auto apply = MakeMessage<Proto::FamilyJoinReq>();
    apply.familyGuid = std::stoull(Run("family_id Oak"));
    Send(bob, apply);
    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = bob.Guid();
    accept.accept = 1;
    Send(m_ann, accept);
    auto award = MakeMessage<Proto::FamilyTitleAwardReq>();
    award.roleGuid = bob.Guid();
    award.titleId = 3;
    Send(m_ann, award);
    ASSERT_EQ(Run("family_title_of Bob"), "Officer");

    Run("market Ann sell " + std::to_string(kTownScroll) + " 20");
    auto wanted = MakeMessage<Proto::DelegateBuyCmd>();
    wanted.itemId = kHealthPotion;
    wanted.count = 4;
    wanted.price = 5;
    wanted.unit = 1;
    Send(bob, wanted);
    Run("mail Ann Welcome 100 " + std::to_string(kHealthPotion) + " 2");
    Settle();

    const std::vector<std::string> tables{
        "friends",           "families", "family_titles", "family_members", "market_sell_orders",
        "market_buy_orders", "tills",    "mail",          "mail_items",     "counters"};
    const std::string crashed = CopyAsCrashed();
    const auto told = RowsOf(crashed, tables);
    EXPECT_EQ(told.at("friends").size(), 2u);
    EXPECT_EQ(told.at("family_members").size(), 2u);
    EXPECT_EQ(told.at("market_sell_orders").size(), 1u);
    EXPECT_EQ(told.at("market_buy_orders").size(), 1u);
    EXPECT_EQ(told.at("mail_items").size(), 1u);
    {
        // What a server takes up of the file, it writes back as it found it.
        Restarted again(crashed, "Ann");
        ASSERT_TRUE(again.Enter());
        const auto* friends = again.bot.LastReceived<Proto::FriendList>();
        ASSERT_NE(friends, nullptr);
        ASSERT_EQ(friends->list.friendCount, 1);
        EXPECT_EQ(friends->list.friends[0].roleGuid, bob.Guid());
        EXPECT_EQ(again.server.RunCommand("family_of", std::vector<std::string>{"Ann"}), "Oak");
        EXPECT_EQ(again.server.RunCommand("mails", std::vector<std::string>{"Ann"}), "1");
        // New numbers follow the kept ones.
        EXPECT_EQ(again.server.RunCommand("mail", std::vector<std::string>{"Ann", "Again", "0"}), "2");
    }
    auto after = RowsOf(crashed, tables);
    ASSERT_EQ(after.at("mail").size(), 2u);
    after.at("mail").pop_back();
    after.at("counters") = told.at("counters");  // the number of the last mail
    EXPECT_EQ(after, told);
}

TEST_F(KeptWorld, ACampaignsTimesStandWithTheWorldAndWithWhoJoinedThem)
{
    constexpr uint32_t kTreantHunt = 2;
    constexpr uint8_t kRunning = 2;
    const auto treantHunt = [](PracticeBot& bot) {
        const auto* list = bot.LastReceived<Proto::CampaignListAck>();
        for (const Proto::CAMPAIGN_INFO& info : list->campaigns.View(list->campaignCount)) {
            if (info.param1 == kTreantHunt)
                return std::tuple(info.text2.Str(), info.text3.Str(), uint32_t{info.param5}, uint32_t{info.param7});
        }
        ADD_FAILURE() << "no Treant Hunt";
        return std::tuple(std::string(), std::string(), uint32_t{}, uint32_t{});
    };
    Run("exp Ann 20000");
    Engine::Clock::Advance(4 * 60 * 1000);  // into the hunt
    auto join = MakeMessage<Proto::CampaignJoinNtf>();
    join.campaignId = kTreantHunt;
    Send(m_ann, join);
    const auto told = treantHunt(m_ann.bot);
    ASSERT_EQ(std::get<2>(told), 1u);
    ASSERT_EQ(std::get<3>(told), kRunning);

    const std::string crashed = CopyAsCrashed();
    // The server starts again some minutes later, while the hunt still runs.
    Engine::Clock::Advance(20 * 60 * 1000);
    Restarted again(crashed, "Ann");
    ASSERT_TRUE(again.Enter());
    const int lists = again.bot.CountReceived("CampaignListAck");
    again.bot.Send(MakeMessage<Proto::CampaignListReq>());
    ASSERT_TRUE(again.PumpUntil([&] { return again.bot.CountReceived("CampaignListAck") > lists; }));
    EXPECT_EQ(treantHunt(again.bot), told);
}

TEST_F(KeptWorld, AMarketFillIsWholeOnBothSidesOrNotAtAll)
{
    Enter("Sam");
    Run("market Sam sell " + std::to_string(kTownScroll) + " 20");
    Settle();
    // Sam is away when his scrolls sell: his coins wait for him.
    m_server.LeaveWorld(m_server.GetAccounts().FindRole(std::string_view("Sam"))->account);
    Settle();
    const std::vector<std::string> tables{"players", "items", "market_sell_orders", "market_delivery_coins"};
    const auto before = RowsOf(CopyAsCrashed("before.sqlite"), tables);
    const std::string annGold = "SELECT gold FROM players WHERE guid = " + std::to_string(GuidOf("Ann"));
    const int64_t gold = NumberIn(folder.Path("before.sqlite"), annGold);

    // The file refuses the last part of the fill, as a full disk would.
    m_server.GetStore().Execute("CREATE TEMP TRIGGER refused BEFORE INSERT ON market_delivery_coins "
                                "BEGIN SELECT RAISE(ABORT, 'no room for coins'); END");
    // Nothing leaves before it is kept: what the fill tells waits for the write, the command's answer too.
    const int64_t told = m_ann.wealth[RoleExtAttr::Gold];
    Run("market Ann buy Town 3");
    EXPECT_EQ(m_server.GetUnkeptReason(), "no room for coins");
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], told);
    EXPECT_EQ(RowsOf(CopyAsCrashed(), tables), before) << "nothing of the fill";

    m_server.GetStore().Execute("DROP TRIGGER refused");
    Settle();
    EXPECT_EQ(m_server.GetUnkeptReason(), "");
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], told - 60) << "the held answers go out once kept";
    const std::string kept = CopyAsCrashed();
    EXPECT_EQ(NumberIn(kept, annGold), gold - 60);
    EXPECT_EQ(NumberIn(kept, "SELECT sum(count) FROM items WHERE template = " + std::to_string(kTownScroll) +
                                 " AND owner = " + std::to_string(GuidOf("Ann"))),
              6);
    EXPECT_EQ(NumberIn(kept, "SELECT count(*) FROM market_sell_orders"), 0);
    EXPECT_EQ(NumberIn(kept, "SELECT coins FROM market_delivery_coins WHERE owner = " + std::to_string(GuidOf("Sam"))),
              60);
}

TEST_F(KeptWorld, PartOfABoundLotIsBoughtBoundAndTheRestStaysBound)
{
    Enter("Bob");
    Run("market Ann sell " + std::to_string(kTownScroll) + " 20");
    // As a server that took bound items on the market left its file.
    const std::string crashed = CopyAsCrashed();
    RunSql(crashed, "UPDATE items SET bound = 1 WHERE container = 'market'");
    const int64_t order = NumberIn(crashed, "SELECT id FROM market_sell_orders");
    const int64_t lot = NumberIn(crashed, "SELECT count FROM items WHERE container = 'market'");
    ASSERT_GT(lot, 1);

    Restarted again(crashed, "Bob");
    const Practice::Player& bob = Practice::World::PlayerOf(std::as_const(again.role));
    const auto scrolls = [&](bool bound) {
        int count = 0;
        for (const Practice::Item& item : bob.items.All())
            count += item.id == kTownScroll && item.bound == bound ? item.count : 0;
        return count;
    };
    ASSERT_TRUE(again.Enter());
    const int own = scrolls(false);
    auto buy = MakeMessage<Proto::MarketBuyCmd>();
    buy.entryId = static_cast<uint64_t>(order);
    buy.count = 1;
    again.bot.Send(buy);
    ASSERT_TRUE(again.PumpUntil([&] { return scrolls(false) + scrolls(true) == own + 1; })) << "nothing bought";
    EXPECT_EQ(scrolls(true), 1) << "the piece bought is bound, and kept apart from Bob's own";
    EXPECT_EQ(scrolls(false), own);
    again.server.KeepWorld();
    EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM items WHERE container = 'market' AND bound = 1 AND count = " +
                                    std::to_string(lot - 1)),
              1)
        << "the rest of the lot";
}

/// A world kept before the market's items stood among all the others: Sam sells two town scrolls, and one that Ann
/// bought while she was away waits for her.
struct OlderMarketWorld : WorldFolder {
    static constexpr int kVersion = 4;
    static constexpr uint64_t kForSale = 900001, kWaiting = 900002;

    OlderMarketWorld()
    {
        {
            Database older(world, kVersion);
            older.WriteBack();
        }
        const std::string scroll = std::to_string(kTownScroll);
        RunSql(world, "INSERT INTO accounts (user_id, name, password_digest) VALUES (1, 'bot_ann', x''),"
                      " (2, 'bot_sam', x'');"
                      "INSERT INTO roles VALUES (100, 1, CAST('Ann' AS BLOB), 1, 0, 1, 0),"
                      " (101, 2, CAST('Sam' AS BLOB), 1, 0, 1, 0);"
                      "INSERT INTO market_sell_orders VALUES (7, 101, CAST('Sam' AS BLOB), 20, 0, 0, " +
                          std::to_string(kForSale) + ", " + scroll +
                          ", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
                          "INSERT INTO market_delivery_items VALUES (100, 0, " +
                          std::to_string(kWaiting) + ", " + scroll +
                          ", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
                          "INSERT INTO counters VALUES ('last_market_order', 7);");
    }
};

class MarketOfAnOlderWorld : protected OlderMarketWorld, public WorldFixture {
protected:
    MarketOfAnOlderWorld() : WorldFixture(world) {}

    std::string CopyAsCrashed()
    {
        m_server.GetStore().WaitForCheckpoint();  // whose start of the log again would leave a copy of neither
        return OlderMarketWorld::CopyAsCrashed();
    }
};

TEST_F(MarketOfAnOlderWorld, StillHoldsEveryOrderAndEveryDelivery)
{
    m_server.KeepWorld();
    const std::string items = "SELECT count(*) FROM items WHERE container = ";
    const std::string opened = CopyAsCrashed();
    EXPECT_EQ(NumberIn(opened, items + "'market' AND guid = " + std::to_string(kForSale) + " AND owner = 101"), 1);
    EXPECT_EQ(NumberIn(opened, items + "'market_delivery' AND guid = " + std::to_string(kWaiting) + " AND owner = 100"),
              1);

    // The scroll that waits for Ann reaches her beside the three of her starter package, and Sam's two are still
    // for sale.
    Enter("Ann");
    const auto carried = [&] {
        return Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view("Ann")))
            .items.CountCarried(kTownScroll);
    };
    EXPECT_EQ(carried(), 4);
    Run("market Ann buy Town 2");
    EXPECT_EQ(carried(), 6);
    m_server.KeepWorld();
    const std::string sold = CopyAsCrashed();
    EXPECT_EQ(NumberIn(sold, items + "'market' OR container = 'market_delivery'"), 0);
    EXPECT_EQ(NumberIn(sold, "SELECT count(*) FROM market_sell_orders"), 0);
}

TEST(WorldFile, AccountsAndTheNumbersOfRolesLastFromOneRunToTheNext)
{
    StarterTables tables;
    WorldFolder files;
    uint64_t first = 0;
    {
        PracticeServer server = Restart(files.world);
        first = server.GetAccounts().AddRole(server.GetAccounts().Add("carol", "carol123"), "Carol").Guid();
    }
    PracticeServer server = Restart(files.world);
    ASSERT_NE(server.GetAccounts().Find("carol"), nullptr);
    EXPECT_TRUE(server.GetAccounts().Find("carol")->HasPassword("carol123"));
    EXPECT_GT(server.GetAccounts().AddRole(*server.GetAccounts().Find("carol"), "Dave").Guid(), first);
    EXPECT_NE(server.GetAccounts().Find("tester"), nullptr) << "the sample accounts stay";
}

TEST(WorldFile, QuestsAndPlacesThatTheContentDoesNotHaveStayInTheFile)
{
    StarterTables tables;
    // A map that the content does not have, or a cell that the map has not; where she was, or her home.
    constexpr const char* kHome = "home_map = CAST('village' AS BLOB), home_x = 30, home_y = 31";
    for (const auto& [place, home] :
         {std::pair{"CAST('atlantis' AS BLOB), x = 7, y = 8", kHome},
          {"CAST('village' AS BLOB), x = 100000, y = 8", kHome},
          {"CAST('village' AS BLOB), x = 4294967301, y = 8", kHome},
          {"CAST('village' AS BLOB), x = 30, y = 31", "home_map = CAST('atlantis' AS BLOB), home_x = 7, home_y = 8"}}) {
        SCOPED_TRACE(std::string(place) + ", " + home);
        WorldFolder files;
        std::string guid;
        {
            PracticeServer server = Restart(files.world);
            guid = std::to_string(
                server.GetAccounts().AddRole(server.GetAccounts().Add("carol", "carol123"), "Carol").Guid());
        }
        RunSql(files.world, std::string("UPDATE players SET map = ") + place + ", " + home + " WHERE guid = " + guid +
                                "; INSERT INTO quests VALUES (" + guid +
                                ", 9999, 1); INSERT INTO quest_goals VALUES (" + guid + ", 9999, 0, 3);");
        const std::vector<std::string> kept{"players", "quests", "quest_goals"};
        const auto before = RowsOf(files.world, kept);
        {
            PracticeServer server = Restart(files.world);
            Practice::Role& carol = *server.GetAccounts().FindRole(std::string_view("Carol"));
            const Practice::Player& player = Practice::World::PlayerOf(carol);
            ASSERT_NE(player.lastSeen.map, nullptr) << "she stands at her home, or where she was";
            EXPECT_EQ(player.lastSeen.map->GetKey(), "village");
            EXPECT_EQ(player.lastSeen.cell, (Practice::Cell{30, 31}));
            // Put again, as changes of hers would, at two keeps.
            for (int keep = 0; keep < 2; ++keep) {
                Practice::World::PlayerOf(carol).MarkRow();
                server.KeepWorld();
            }
        }
        EXPECT_EQ(RowsOf(files.world, kept), before);
    }
}

TEST(WorldFile, AValueIsKeptAsItsColumnHoldsItAndATableIsDeclaredOnce)
{
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    for (int start = 0; start < 2; ++start) {
        Database world(path);
        auto& counters = world.Keep("counters", {"name"}, {"value"}, Practice::Store::Rows::Shared());
        counters.Load();
        // A number into the text column, text of a number into the whole-number one.
        counters.Put({int64_t{7}}, {std::string("12")});
        world.WriteBack();
        auto value = world.Prepare("SELECT value FROM counters WHERE name = '7' AND typeof(value) = 'integer'");
        ASSERT_TRUE(value.Step()) << "start " << start;
        EXPECT_EQ(value.Int(0), 12);
        value.Reset();
        EXPECT_THROW(world.Keep("counters", {"name"}, {"other"}, Practice::Store::Rows::Shared()), std::logic_error);
    }
}

TEST(WorldFile, AFileThatCannotBeTheWorldIsRefusedByNameAndLeftAsItIs)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    } cases[] = {
        {"text", [](const std::string& path) { WriteBytes(path, "name,gold\nann,2129\n"); }, "not an SQLite database"},
        {"another database", [](const std::string& path) { RunSql(path, "CREATE TABLE notes (text TEXT)"); },
         "another SQLite database"},
        {"newer",
         [](const std::string& path) {
             Database(path).WriteBack();
             RunSql(path, "PRAGMA user_version = " + std::to_string(Practice::Store::Schema::Version() + 1));
         },
         "newer server"},
        {"damaged",
         [](const std::string& path) {
             MakeRollbackWorld(path);
             std::string bytes = ReadWholeFile(path);
             // Past the header, over the pages of the tables.
             for (size_t i = 4096 + 16; i < bytes.size(); i += 7)
                 bytes[i] = static_cast<char>(0xa5);
             WriteBytes(path, bytes);
         },
         "damaged"},
        {"damaged, with no tables left and no identity",
         [](const std::string& path) {
             MakeRollbackWorld(path);
             std::string bytes = ReadWholeFile(path);
             bytes.replace(68, 4, 4, '\0');  // the application id
             // The first page, which lists the tables, as an empty leaf: every other page is an orphan.
             bytes.replace(100, 8, std::string("\x0d\0\0\0\0\x10\0\0", 8));
             WriteBytes(path, bytes);
         },
         "damaged"},
        {"schema version -1", [](const std::string& path) { MakeWorldOfVersion(path, -1); }, "damaged"},
        {"schema version -253", [](const std::string& path) { MakeWorldOfVersion(path, -253); }, "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string path = folder.Path("world.sqlite");
        c.make(path);
        const std::string before = ReadWholeFile(path);
        const std::string refusal = RefusalOf(path);
        EXPECT_THAT(refusal, testing::HasSubstr(path));
        EXPECT_THAT(refusal, testing::HasSubstr(c.why));
        EXPECT_TRUE(ReadWholeFile(path) == before) << "the file is changed";
        EXPECT_FALSE(fs::exists(path + "-shm")) << "the index of its log is left behind";
    }
}

TEST(WorldFile, AnOlderWorldRefusedForWhatItHoldsIsLeftAtItsOwnSchema)
{
    StarterTables tables;
    for (const bool rollbackJournal : {false, true}) {
        SCOPED_TRACE(rollbackJournal ? "a rollback journal" : "a log");
        TempDir folder;
        const std::string path = folder.Path("world.sqlite");
        Database(path, 3).WriteBack();
        if (rollbackJournal)
            RunSql(path, "PRAGMA journal_mode = DELETE");
        RunSql(path, "INSERT INTO accounts (user_id, name, password_digest) VALUES (2, 'erin', x'00')");
        const std::string before = ReadWholeFile(path);
        try {
            Restart(path);
            ADD_FAILURE() << "a world with a gap in its accounts is taken";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("gap in its accounts"));
        }
        EXPECT_TRUE(ReadWholeFile(path) == before) << "the file is changed";
        EXPECT_FALSE(fs::exists(path + "-wal"));
        EXPECT_EQ(NumberIn(path, "PRAGMA user_version"), 3);
    }
}

TEST_F(KeptWorld, AStoredAttributeThatNoRoleCanHoldRefusesTheWorldNamingItsRow)
{
    const std::string owner = std::to_string(GuidOf("Ann"));
    const struct {
        const char* attribute;
        const char* value;
        const char* named;
    } cases[] = {
        {"500", "1", "attribute 500) names an attribute"},
        {"-1", "1", "attribute -1) names an attribute"},
        {"3", "1099511627776", "attribute 3) holds a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        const std::string crashed = CopyAsCrashed();
        RunSql(crashed, std::string("INSERT OR REPLACE INTO avatar_attributes VALUES (") + owner + ", " + c.attribute +
                            ", " + c.value + ")");
        const std::string before = ReadWholeFile(crashed);
        try {
            Restart(crashed);
            ADD_FAILURE() << "the world is taken";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(crashed));
            EXPECT_THAT(error.what(), testing::HasSubstr("avatar_attributes (owner " + owner + ", " + c.named));
        }
        EXPECT_TRUE(ReadWholeFile(crashed) == before) << "the file is changed";
    }
}

TEST_F(KeptWorld, ARowThatEnteringOrPlayCannotTakeRefusesTheWorldNamingItsRow)
{
    Visitor& bob = Enter("Bob");
    auto found = MakeMessage<Proto::FamilyNameInputAck>();
    found.familyName = "Oak";
    Send(m_ann, found);
    const std::string family = Run("family_id Oak");
    auto apply = MakeMessage<Proto::FamilyJoinReq>();
    apply.familyGuid = std::stoull(family);
    Send(bob, apply);
    auto accept = MakeMessage<Proto::FamilyJoinAck>();
    accept.roleGuid = bob.Guid();
    accept.accept = 1;
    Send(m_ann, accept);
    Settle();
    ASSERT_EQ(Run("family_of Bob"), "Oak");
    const std::string ann = std::to_string(GuidOf("Ann"));
    const std::string bobGuid = std::to_string(bob.Guid());
    const uint32_t bobUser = m_server.GetAccounts().FindRole(std::string_view("Bob"))->account.userId;
    constexpr int64_t kPast32Bits = int64_t{1} << 32;
    const std::string stray =
        std::to_string(uint64_t{static_cast<uint8_t>(Practice::Kind::Item)} << Practice::kKindShift | 123456);
    // An item of Ann's, in a container and slot; the rest as a potion of the file has it.
    const auto item = [&](const std::string& container, int slot) {
        return "INSERT INTO items VALUES (" + stray + ", " + ann + ", '" + container + "', " + std::to_string(slot) +
               ", " + std::to_string(kHealthPotion) + ", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
    };

    const struct {
        std::string sql;
        std::string named;
    } cases[] = {
        // Entering puts the bag again whole, without what no container holds.
        {item("package", 200), "items (guid " + stray + ") holds a slot"},
        {item("package", -1), "items (guid " + stray + ") holds a slot"},
        {item("warehouse", 999), "items (guid " + stray + ") holds a slot"},
        {item("large_warehouse", 999), "items (guid " + stray + ") holds a slot"},
        {item("equipment", 60), "items (guid " + stray + ") holds a slot"},
        {item("nowhere", 0), "items (guid " + stray + ") is in no container"},
        // A number is read whole, or not at all: a user id cut to 32 bits would name another account.
        {"UPDATE accounts SET user_id = user_id + " + std::to_string(kPast32Bits) +
             " WHERE user_id = " + std::to_string(bobUser),
         "accounts (user_id " + std::to_string(bobUser + kPast32Bits) + ") holds " +
             std::to_string(bobUser + kPast32Bits) + " in its column user_id"},
        {"UPDATE roles SET user_id = " + std::to_string(kPast32Bits + 1) + " WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds " + std::to_string(kPast32Bits + 1) + " in its column user_id"},
        {"UPDATE roles SET level = " + std::to_string(kPast32Bits + 1) + " WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds " + std::to_string(kPast32Bits + 1) + " in its column level"},
        {"UPDATE roles SET job = 257 WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds 257 in its column job"},
        {"UPDATE roles SET gender = -1 WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds -1 in its column gender"},
        // Text is text, and a name's bytes are bytes.
        {"UPDATE accounts SET name = CAST(name AS BLOB) WHERE user_id = " + std::to_string(bobUser),
         "accounts (user_id " + std::to_string(bobUser) + ") holds bytes in its column name"},
        {"UPDATE roles SET name = 7 WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds a number in its column name"},
        // The times reckoned from a time that no clock reaches would overflow.
        {"UPDATE counters SET value = 9223372036854774007 WHERE name = 'campaigns_opened'",
         "counters (name 'campaigns_opened') holds 9223372036854774007 in its column value, a time that no clock"},
        {"UPDATE counters SET value = -1 WHERE name = 'campaigns_opened'",
         "counters (name 'campaigns_opened') holds -1 in its column value, a time"},
        {"INSERT INTO vip VALUES (" + ann + ", 1, -9223372036854775808)",
         "vip (role " + ann + ") holds -9223372036854775808 in its column level_ends, a time"},
        {"INSERT INTO second_passwords VALUES (" + ann + ", x'00', 1, 0, 9223372036854775807)",
         "second_passwords (role " + ann + ") holds 9223372036854775807 in its column tries_used_up_at, a time"},
        // Every member shows a title of its family on its head as it enters.
        {"UPDATE family_titles SET family = 9223372036854775807", "families (id " + family + ") has no title 0"},
        {"DELETE FROM family_titles WHERE title = 2", "families (id " + family + ") has no title 2"},
        {"UPDATE family_titles SET title = 256 WHERE title = 3",
         "family_titles (family " + family + ", title 256) names a title"},
        {"UPDATE family_members SET title = 257 WHERE role = " + bobGuid,
         "family_members (role " + bobGuid + ") holds a title"},
        // Paid into a purse as its owner enters.
        {"INSERT INTO market_delivery_coins VALUES (" + ann + ", 99, 5)",
         "market_delivery_coins (owner " + ann + ", currency 99) names a currency"},
        {"UPDATE players SET package_size = 2147483647 WHERE guid = " + ann,
         "players (guid " + ann + ") holds a size that no package has"},
        // What is read as a number is one.
        {"UPDATE family_members SET level = 'high' WHERE role = " + bobGuid,
         "family_members (role " + bobGuid + ") holds no whole number in its column level"},
        // A role is found by its whole name, and belongs to an account.
        {"UPDATE roles SET name = x'416e6e0078' WHERE guid = " + bobGuid, "roles (guid " + bobGuid + ") holds a name"},
        {"UPDATE roles SET name = CAST(printf('%040d', 7) AS BLOB) WHERE guid = " + bobGuid,
         "roles (guid " + bobGuid + ") holds a name"},
        {"UPDATE roles SET user_id = 99 WHERE guid = " + bobGuid, "roles (guid " + bobGuid + ") names an account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const std::string crashed = CopyAsCrashed();
        RunSql(crashed, c.sql);
        const std::string before = ReadWholeFile(crashed);
        try {
            Restart(crashed);
            ADD_FAILURE() << "the world is taken";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(crashed));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.named));
        }
        EXPECT_TRUE(ReadWholeFile(crashed) == before) << "the file is changed";
    }
}

TEST_F(KeptWorld, AMemberOfAFamilyAtWarWithMoreFamiliesThanANoticeHoldsEntersAndIsToldOfAsManyAsFit)
{
    auto found = MakeMessage<Proto::FamilyNameInputAck>();
    found.familyName = "Oak";
    Send(m_ann, found);
    const std::string oak = Run("family_id Oak");
    Settle();
    // A hundred and one families, each with its titles, at war with Oak both ways.
    const std::string crashed = CopyAsCrashed();
    RunSql(crashed, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101) "
                    "INSERT INTO families SELECT 1000 + i, CAST('War' || i AS BLOB), 0, x'', x'' FROM n;"
                    "INSERT INTO family_titles SELECT f.id, t.title, t.name FROM families f, family_titles t "
                    "WHERE f.id > 1000 AND t.family = " +
                        oak +
                        ";"
                        "INSERT INTO family_relations SELECT " +
                        oak +
                        ", id, 2 FROM families WHERE id > 1000;"
                        "INSERT INTO family_relations SELECT id, " +
                        oak + ", 2 FROM families WHERE id > 1000;");
    Restarted again(crashed, "Ann");
    ASSERT_TRUE(again.Enter());
    const auto* wars = again.bot.LastReceived<Proto::RunningFamilyWarNtf>();
    ASSERT_NE(wars, nullptr);
    EXPECT_EQ(wars->warCount, static_cast<int>(decltype(wars->wars)::kCapacity));
}

TEST_F(KeptWorld, AWorldWithoutItsCounterOfGuidsMakesNewOnesAfterThoseThatItHolds)
{
    constexpr uint16_t kOre = 402;
    constexpr uint16_t kSword = 201;  // one to a cell
    // A package nearly full of ore, whose GUIDs the counter would make again, and the counter gone.
    const std::string crashed = CopyAsCrashed();
    RunSql(crashed, "WITH RECURSIVE n(i) AS (SELECT 7 UNION ALL SELECT i + 1 FROM n WHERE i < 70) "
                    "INSERT INTO items SELECT ((SELECT max(guid) FROM items) >> 60 << 60) | i, " +
                        std::to_string(m_ann.Guid()) + ", 'package', i, " + std::to_string(kOre) +
                        ", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM n;"
                        "DELETE FROM counters WHERE name = 'world_serial'");
    const auto count = [&](const std::string& where) {
        return NumberIn(crashed, "SELECT count(*) FROM items WHERE " + where);
    };
    const int64_t before = count("1"), ore = count("template = " + std::to_string(kOre));
    {
        Restarted again(crashed, "Ann");
        ASSERT_TRUE(again.Enter());
        again.server.RunCommand("give", std::vector<std::string>{"Ann", std::to_string(kSword)});
    }
    // A new row, not one written over.
    EXPECT_EQ(count("1"), before + 1);
    EXPECT_EQ(count("template = " + std::to_string(kOre)), ore);
}

TEST_F(KeptWorld, AWorldThatHoldsItsTextInUtf16IsReadAndKeptAsTheServerWroteIt)
{
    Run("mail Ann Welcome 100 " + std::to_string(kHealthPotion) + " 2");
    Settle();
    const Found told = Found::Of(m_server);
    const std::string utf16 = folder.Path("utf16.sqlite");
    CopyAsUtf16(CopyAsCrashed(), utf16);
    ASSERT_EQ(NumberIn(utf16, "SELECT count(*) FROM pragma_encoding WHERE encoding = 'UTF-16le'"), 1);
    {
        PracticeServer again = Restart(utf16);
        EXPECT_EQ(Found::Of(again), told);
        Practice::Role& role = *again.GetAccounts().FindRole(std::string_view("Ann"));
        EXPECT_TRUE(role.account.HasPassword(kPassword));
        EXPECT_EQ(again.GetAccounts().Find(role.account.name), &role.account);
        EXPECT_EQ(again.RunCommand("mails", std::vector<std::string>{"Ann"}), "1");
        EXPECT_EQ(again.RunCommand("mail", std::vector<std::string>{"Ann", "Again", "0"}), "2");
    }
    PracticeServer last = Restart(utf16);
    EXPECT_EQ(Found::Of(last), told);
    EXPECT_EQ(last.RunCommand("mails", std::vector<std::string>{"Ann"}), "2");
    EXPECT_EQ(NumberIn(utf16, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
}

TEST(WorldFile, ASecondServerOnTheSameFileIsRefused)
{
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    Database first(path);
    first.WriteBack();
    first.Prepare("INSERT INTO counters VALUES ('after', 1)").Run();
    const std::string log = ReadWholeFile(path + "-wal");
    const std::string index = ReadWholeFile(path + "-shm");
    const std::string refusal = RefusalOf(path);
    EXPECT_THAT(refusal, testing::HasSubstr(path));
    EXPECT_THAT(refusal, testing::HasSubstr("another server is using it"));
    // What lies beside the file is the first server's, and stays as it is.
    EXPECT_TRUE(ReadWholeFile(path + "-wal") == log);
    EXPECT_TRUE(ReadWholeFile(path + "-shm") == index);
    EXPECT_GT(log.size(), 0u);
}

TEST(WorldFile, AWorldOfAnOlderSchemaIsBroughtUpToDateWithWhatItHeld)
{
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    Database(path, 1).WriteBack();
    RunSql(path, "INSERT INTO accounts (user_id, name, password_digest) VALUES (1, 'erin', x'00')");
    Database world(path);
    EXPECT_EQ(world.GetSchemaVersion(), Practice::Store::Schema::Version());
    auto names = world.Prepare("SELECT name FROM accounts");
    ASSERT_TRUE(names.Step());
    EXPECT_EQ(names.Text(0), "erin");
    names.Reset();
    world.Execute("SELECT count(*) FROM items");  // a table of a later step
}

TEST(WorldFile, ASecondPasswordsUsedUpTriesKeepTheirMomentUnderTheColumnRenamedForIt)
{
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    Database(path, 7).WriteBack();
    RunSql(path, "INSERT INTO accounts (user_id, name, password_digest) VALUES (1, 'erin', x'00');"
                 "INSERT INTO roles (guid, user_id, name, level, list_state, job, gender) "
                 "VALUES (1001, 1, x'45', 1, 0, 1, 1);"
                 "INSERT INTO second_passwords (role, digest, locked, tries_left, tries_back_at) "
                 "VALUES (1001, x'00', 1, 0, 1234567)");
    Database world(path);
    auto moment = world.Prepare("SELECT tries_used_up_at FROM second_passwords WHERE role = 1001");
    ASSERT_TRUE(moment.Step());
    EXPECT_EQ(moment.Int(0), 1234567);
    moment.Reset();
}

TEST(WorldFile, TheFileAndTheFoldersMadeForItAreTheOwnersAloneWhateverTheUmask)
{
    TempDir folder;
    const std::string path = folder.Path("data/tarnix-server/world.sqlite");
    const mode_t usual = ::umask(0);
    Practice::Store::PrepareWorldFile(path);
    ::umask(usual);
    const auto modeOf = [](const std::string& file) {
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(folder.Path("data")), 0700u);
    EXPECT_EQ(modeOf(folder.Path("data/tarnix-server")), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    {
        Database world(path);
        world.WriteBack();
        EXPECT_EQ(modeOf(path), 0600u) << "a new world in the prepared file";
        EXPECT_EQ(modeOf(path + "-wal"), 0600u);
        EXPECT_EQ(modeOf(path + "-shm"), 0600u);
    }

    // An existing world is neither emptied nor made private behind its owner's back.
    const std::string kept = ReadWholeFile(path);
    Practice::Store::PrepareWorldFile(path);
    EXPECT_EQ(ReadWholeFile(path), kept);
}

TEST(WorldFile, LivesInTheDataFolderOfTheUser)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string saved = dataHome ? dataHome : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(Practice::Store::DefaultWorldPath(), "/somewhere/data/tarnix-server/world.sqlite");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute, so not to be used
    EXPECT_EQ(Practice::Store::DefaultWorldPath(),
              std::string(std::getenv("HOME")) + "/.local/share/tarnix-server/world.sqlite");
    if (dataHome)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

namespace {

/// SQLite's own file system, but one that can be made full: every write then fails as on a full disk; whose syncs of a
/// world's file can be held, as a slow disk would; or that copies a world's files at the first sync of its log after a
/// commit, as a crash there would leave them. The default while it lives.
class TestDisk : public Practice::Store::ForwardingDisk {
public:
    TestDisk() : ForwardingDisk("test-disk", true) {}
    ~TestDisk() override { Release(); }

    /// From now on, a sync of a world's file waits until `Release`.
    void HoldSyncs()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    /// Waits until a sync is held; false only when none came for a minute, as when nothing was to sync.
    bool WaitForAHeldSync()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kHangingGuard, [this] { return m_heldSyncs > 0; });
    }
    bool IsASyncHeld()
    {
        const std::lock_guard lock(m_mutex);
        return m_waitingSyncs > 0;
    }
    void Release()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    /// At the next sync of the log of the world `from` that holds a whole commit, the world and its log are copied as
    /// `to`: none of what the log holds is in the file yet.
    void CopyAtTheNextSyncOfALog(const std::string& from, const std::string& to)
    {
        const std::lock_guard lock(m_mutex);
        m_copyFrom = from;
        m_copyTo = to;
    }

    std::atomic<bool> m_full = false;
    /// From now on, each sync of a world's file or its log takes half a second, as on a disk that others keep busy.
    void SlowSyncs() { m_slow = true; }
    /// The syncs made slow so far.
    int CountSlowSyncs() const { return m_slowSyncs; }

protected:
    int Write(File& file, const void* from, int size, sqlite3_int64 at) override
    {
        return m_full ? SQLITE_FULL : file.Write(from, size, at);
    }

    int Sync(File& file, int flags) override
    {
        std::unique_lock lock(m_mutex);
        if (file.IsWorld() && m_holding) {
            ++m_heldSyncs;
            ++m_waitingSyncs;
            m_changed.notify_all();
            // Until the test, or its end, releases it: a minute means that the test waited for the sync itself.
            if (!m_changed.wait_for(lock, kHangingGuard, [&] { return !m_holding; }))
                ADD_FAILURE() << "A sync of the world's file was held for a minute";
            --m_waitingSyncs;
        }
        if (file.IsLog() && !m_copyFrom.empty() &&
            fs::path(file.name).filename() == fs::path(m_copyFrom + "-wal").filename() &&
            Practice::Store::ReadLog(m_copyFrom + "-wal").committed > 0) {
            for (const char* part : {"", "-wal"}) {
                fs::remove(m_copyTo + part);
                fs::copy_file(m_copyFrom + part, m_copyTo + part);
            }
            m_copyFrom.clear();
        }
        lock.unlock();
        if (m_slow && (file.IsWorld() || file.IsLog())) {
            std::this_thread::sleep_for(kSlowSync);
            ++m_slowSyncs;
        }
        return file.Sync(flags);
    }

private:
    static constexpr auto kHangingGuard = std::chrono::minutes(1);
    static constexpr auto kSlowSync = std::chrono::milliseconds(500);

    std::atomic<bool> m_slow = false;
    std::atomic<int> m_slowSyncs = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    int m_heldSyncs = 0;
    int m_waitingSyncs = 0;
    std::string m_copyFrom, m_copyTo;
};

class KeptOnATestDisk : protected TestDisk, public KeptWorld {
protected:
    // Before the server stops, which waits for a copy under way.
    void TearDown() override { Release(); }
};

int64_t GoldIn(const std::string& path, uint64_t guid)
{
    return NumberIn(path, "SELECT gold FROM players WHERE guid = " + std::to_string(guid));
}

std::string LastSystemLine(Visitor& visitor)
{
    const auto* line = visitor.bot.LastReceived<Proto::CSSysMsgNtf>();
    return line ? std::string(line->text.View()) : std::string();
}

/// What a system call answers, as an error of the test when it fails.
#define ASSERT_CALL(call) ASSERT_EQ((call), 0) << #call << ": " << std::strerror(errno)

}  // namespace

TEST_F(KeptOnATestDisk, AnswersWaitWhileTheDiskIsFullAndLeaveOnceThereIsRoom)
{
    Settle();
    const int linesBefore = m_ann.bot.CountReceived("CSSysMsgNtf");
    m_full = true;
    const int64_t gold = std::stoll(Run("gold Ann 1629"));  // a command's answer is given, to wait as the messages do
    for (int pass = 0; pass < 3; ++pass)
        Settle();
    EXPECT_EQ(m_server.GetUnkeptReason(), "the disk is full");
    EXPECT_NE(m_ann.wealth[RoleExtAttr::Gold], gold) << "held while it cannot be kept";
    EXPECT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), linesBefore + 1) << "told once";
    EXPECT_THAT(LastSystemLine(m_ann), testing::HasSubstr("cannot keep your changes: the disk is full"));
    m_full = false;
    EXPECT_NE(GoldIn(CopyAsCrashed(), m_ann.Guid()), gold);

    Settle();
    EXPECT_EQ(m_server.GetUnkeptReason(), "");
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], gold) << "the held answers leave once there is room";
    EXPECT_THAT(LastSystemLine(m_ann), testing::HasSubstr("keeps your changes again"));
    EXPECT_EQ(GoldIn(CopyAsCrashed(), m_ann.Guid()), gold);
}

TEST_F(KeptOnATestDisk, AConnectionThatHoldsTooManyAnswersWhileTheDiskIsFullIsClosedWithoutThemAndItsChangesAreKept)
{
    Visitor& bob = Enter("Bob");
    Settle();
    m_server.GetOptions().mostHeldBytes = 8 * 1024;
    m_full = true;
    const int64_t gold = std::stoll(Run("gold Ann 1629"));
    Settle();
    ASSERT_EQ(m_server.GetUnkeptReason(), "the disk is full");
    const int linesBefore = m_ann.bot.CountReceived("CSSysMsgNtf");

    // Each answered to her alone, as she is in no team.
    auto line = MakeMessage<Proto::RelationChatReq>();
    line.channel = Proto::kChatTeam;
    line.text = "anyone?";
    testing::internal::CaptureStderr();
    const bool closed = SettleUntil([&] {
        for (int i = 0; i < 50 && m_ann.bot.IsInWorld(); ++i)
            m_ann.bot.Send(line);
        return !m_ann.bot.IsInWorld();
    });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(closed) << "held answers grow without bound";
    EXPECT_THAT(log, testing::HasSubstr("Account bot_ann's connection holds"));
    EXPECT_THAT(log, testing::HasSubstr("wait for the world's file, more than 8192: it is closed."));
    EXPECT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), linesBefore) << "nothing held left on it";
    EXPECT_NE(m_ann.wealth[RoleExtAttr::Gold], gold);
    EXPECT_TRUE(bob.bot.IsInWorld());

    m_full = false;
    Settle();
    EXPECT_EQ(m_server.GetUnkeptReason(), "");
    EXPECT_THAT(LastSystemLine(bob), testing::HasSubstr("keeps your changes again"));
    EXPECT_EQ(GoldIn(CopyAsCrashed(), m_ann.Guid()), gold) << "what she changed is kept all the same";
}

TEST_F(KeptOnATestDisk, APumpOfACrowdOnAFullDiskCostsTheRowsPutAndEveryRoleIsKeptOnceThereIsRoom)
{
    constexpr int kCrowd = 12;
    std::vector<std::string> names{"Ann"};
    for (int i = 1; i < kCrowd; ++i) {
        names.push_back("Crowd" + std::to_string(i));
        Enter(names.back());
    }
    Settle();
    m_server.GetStore().WaitForCheckpoint();  // whose writes would fail too
    m_full = true;
    std::map<std::string, int64_t> gold;
    for (const std::string& name : names) {
        gold[name] = std::stoll(Run("gold " + name + " 1629"));
        Run("give " + name + " iron_sword");
    }
    Database& store = m_server.GetStore();
    for (int pump = 0; pump < 4; ++pump) {
        SCOPED_TRACE(pump);
        // Every bag is put anew at each pump, as when each player sorts it: each finds its own carried rows, not all
        // of them.
        for (const std::string& name : names)
            Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view(name))).MarkKept();
        const int64_t put = store.CountRowsPut();
        const int64_t sought = store.CountCarriedRowsSought();
        m_server.Pump();
        EXPECT_EQ(m_server.GetUnkeptReason(), "the disk is full");
        EXPECT_GT(store.CountCarriedRowsSought() - sought, 0);
        EXPECT_LE(store.CountCarriedRowsSought() - sought, store.CountRowsPut() - put);
    }

    m_full = false;
    Settle();
    EXPECT_EQ(m_server.GetUnkeptReason(), "");
    const std::string crashed = CopyAsCrashed();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Practice::Role& role = *m_server.GetAccounts().FindRole(std::string_view(name));
        const std::string guid = std::to_string(role.Guid());
        EXPECT_EQ(GoldIn(crashed, role.Guid()), gold[name]);
        EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM items WHERE owner = " + guid),
                  static_cast<int64_t>(Practice::World::PlayerOf(role).items.All().size()));
    }
}

TEST_F(KeptWorld, ThePumpKeepsOnceWhateverArrivedWhileItWaited)
{
    Settle();
    int writes = 0;
    sqlite3_trace_v2(
        m_server.GetStore().Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            *static_cast<int*>(count) += std::string_view(static_cast<const char*>(sql)) == "BEGIN IMMEDIATE";
            return 0;
        },
        &writes);
    const Practice::Cell from = m_ann.Cell();
    for (int i = 0; i < 6; ++i) {
        auto step = MakeMessage<Proto::MoveReq>();
        step.moveFlag = 1;
        step.x = static_cast<uint16_t>(from.x + (i % 2 == 0 ? 1 : 0));
        step.y = static_cast<uint16_t>(from.y);
        m_ann.bot.Send(step);
    }
    m_ann.bot.Pump();
    m_server.Pump(20);
    m_server.Pump();
    sqlite3_trace_v2(m_server.GetStore().Handle(), 0, nullptr, nullptr);
    EXPECT_LE(writes, 2) << "a write for each pump, not for each answer";
    EXPECT_GE(m_server.CountReceived<Proto::MoveReq>(), 6);
}

TEST_F(KeptWorld, TheFileAloneHoldsTheWorldSoonAfterAChange)
{
    const int64_t gold = std::stoll(Run("gold Ann 1629"));
    // A copy that began before the change would end without it.
    m_server.GetStore().WaitForCheckpoint();
    m_server.Pump();  // one in which nothing arrives
    m_server.GetStore().WaitForCheckpoint();
    // As a player who backs up the world's file alone would have it, or who lost its log.
    const std::string backup = folder.Path("backup.sqlite");
    fs::copy_file(world, backup);
    EXPECT_EQ(GoldIn(backup, m_ann.Guid()), gold);
    // The copy has started the log again, with one page, and cut it to that.
    constexpr uintmax_t kHeader = 32;
    constexpr uintmax_t kFrame = 24 + 4096;
    EXPECT_LE(fs::exists(world + "-wal") ? fs::file_size(world + "-wal") : 0, kHeader + kFrame);
}

TEST_F(KeptWorld, NoCommitOfTheServerWaitsForTheDiskWhileItsLogIsCopiedAndStartedAgain)
{
    Practice::Store::Database& store = m_server.GetStore();
    const int64_t syncs = store.CountServerSyncs();
    int64_t gold = 0;
    for (int round = 0; round < 4; ++round) {
        gold = std::stoll(Run("gold Ann 100"));
        Send(m_ann, MakeMessage<Proto::MoveReq>());
        store.WaitForCheckpoint();
        m_server.Pump();  // one in which nothing arrives: a copy takes all of the log, and starts it again
        store.WaitForCheckpoint();
    }
    EXPECT_EQ(store.CountServerSyncs(), syncs) << "the server's own thread waited for the disk";
    const std::string backup = folder.Path("backup.sqlite");
    fs::copy_file(world, backup);
    EXPECT_EQ(GoldIn(backup, m_ann.Guid()), gold);
}

TEST(WorldFile, NoCommitOfTheServerWaitsForTheDiskFromTheFirstChangeAfterAStart)
{
    WorldFolder files;
    const auto run = [](PracticeServer& server, const std::vector<std::string>& words) {
        return server.RunCommand(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
    };
    // A new world; the same after a stop, its log gone; and after a crash, beside its log.
    for (const char* start : {"a new world", "after a stop", "after a crash"}) {
        SCOPED_TRACE(start);
        std::string path = files.world;
        if (std::string_view(start) == "after a crash") {
            PracticeServer running = Restart(files.world);
            run(running, {"mail", "Zed", "Before", "0"});
            running.GetStore().WaitForCheckpoint();
            path = files.CopyAsCrashed();
            ASSERT_GT(Practice::Store::ReadLog(path + "-wal").committed, 0);
        }
        PracticeServer server = Restart(path);
        Database& store = server.GetStore();
        const int64_t syncs = store.CountServerSyncs();
        if (std::string_view(start) == "a new world")
            run(server, {"add_role", "tester", "Zed", "1", "1"});
        for (int round = 0; round < 3; ++round) {
            run(server, {"mail", "Zed", "Hello", std::to_string(round)});
            server.Pump();
            store.WaitForCheckpoint();
            server.Pump();  // one in which nothing arrives: a copy takes all of the log, and starts it again
            store.WaitForCheckpoint();
        }
        EXPECT_EQ(store.CountServerSyncs(), syncs) << "the server's own thread waited for the disk";
    }
}

namespace {

/// A server that its players keep busy: a message arrives in every pump, so that the log is copied into the file by
/// its age alone.
class KeptWhileBusy : public KeptWorld {
protected:
    /// A reader of the world's file that holds what it has read: no copy of the log goes past it while it lives.
    class Reader {
    public:
        explicit Reader(const std::string& path)
        {
            EXPECT_EQ(sqlite3_open(path.c_str(), &m_handle), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(m_handle, "BEGIN; SELECT count(*) FROM players", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        ~Reader()
        {
            sqlite3_exec(m_handle, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(m_handle);
        }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

    private:
        sqlite3* m_handle = nullptr;
    };

    /// Empties the log, with no copy under way.
    void EmptyTheLog() { m_server.GetStore().Checkpoint(); }
    /// Gives Ann gold, kept at once; the new total.
    int64_t ChangeGold() { return std::stoll(m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1"})); }

    /// One pump, in which a message arrives; false when it came too late for the pump, which was then idle and so
    /// proves nothing.
    bool BusyPump()
    {
        const int arrived = m_server.CountReceived<Proto::ClientKeepAlive>();
        m_ann.bot.Send(MakeMessage<Proto::ClientKeepAlive>());
        m_server.Pump(kArrivalGuardMs);
        return m_server.CountReceived<Proto::ClientKeepAlive>() > arrived;
    }

    /// Whether the world's file alone holds that gold of Ann's, once a copy under way has ended.
    bool FileHoldsGold(int64_t gold)
    {
        m_server.GetStore().WaitForCheckpoint();
        const std::string backup = folder.Path("backup.sqlite");
        fs::remove(backup);
        fs::copy_file(world, backup);
        return GoldIn(backup, m_ann.Guid()) == gold;
    }

    /// Makes `attempt` again until it says that the pump that it needed busy was: an attempt whose pump was idle proves
    /// nothing, and says false.
    void UntilAPumpIsBusy(const std::function<bool()>& attempt)
    {
        for (int tried = 0; tried < kAttempts; ++tried) {
            if (attempt())
                return;
        }
        FAIL() << "no pump had its message arrive in time";
    }

    static constexpr int64_t kLogAgeMs = 1000;  // at which the log is copied though the server is busy
    static constexpr int kAttempts = 10;        // of which the first whose pump was busy decides
    static constexpr uint32_t kArrivalGuardMs = 60'000;
};

}  // namespace

TEST_F(KeptWhileBusy, ALogASecondOldIsCopiedIntoTheFileThoughEveryPumpHadAMessage)
{
    UntilAPumpIsBusy([&] {
        EmptyTheLog();
        const int64_t gold = ChangeGold();
        Engine::Clock::Advance(kLogAgeMs);
        if (!BusyPump())
            return false;
        EXPECT_TRUE(FileHoldsGold(gold));
        return true;
    });
}

TEST_F(KeptWhileBusy, ACopyThatAReaderCutShortIsFinishedByALaterOne)
{
    UntilAPumpIsBusy([&] {
        EmptyTheLog();
        auto reader = std::make_optional<Reader>(world);
        const int64_t gold = ChangeGold();
        Engine::Clock::Advance(kLogAgeMs);
        BusyPump();  // the copy begins, busy pump or idle
        if (FileHoldsGold(gold)) {
            ADD_FAILURE() << "the copy went past the reader";
            return true;
        }
        reader.reset();

        // Copied again a second after the copy that was cut short began, though nothing was logged since.
        Engine::Clock::Advance(kLogAgeMs);
        if (!BusyPump())
            return false;
        EXPECT_TRUE(FileHoldsGold(gold));
        return true;
    });
}

TEST_F(KeptOnATestDisk, ACommitGoesThroughWhileTheLogIsCopiedIntoTheFile)
{
    Settle();
    // The copy held is the one that holds the gold, not one that began before it.
    m_server.GetStore().WaitForCheckpoint();
    HoldSyncs();  // the copy's last step, once it has written the log's pages into the file
    const int64_t gold = std::stoll(Run("gold Ann 1629"));  // pumps in which nothing arrives: the copy begins
    ASSERT_TRUE(WaitForAHeldSync()) << "no copy began";

    Run("mail Ann Hello 0");
    EXPECT_TRUE(IsASyncHeld()) << "the commit waited for the copy";
    EXPECT_EQ(m_server.GetUnkeptReason(), "");
    Release();

    // The file alone holds both, the mail once a later copy has taken it.
    const std::string backup = folder.Path("backup.sqlite");
    const auto copied = [&] {
        m_server.GetStore().WaitForCheckpoint();
        fs::remove(backup);
        fs::copy_file(world, backup);
        return NumberIn(backup, "SELECT count(*) FROM mail") == 1;
    };
    EXPECT_TRUE(SettleUntil(copied));
    EXPECT_EQ(GoldIn(backup, m_ann.Guid()), gold);
}

TEST_F(KeptOnATestDisk, OnADiskWhoseEverySyncIsSlowNoPumpWaitsForTheCopyBesideIt)
{
    Database& store = m_server.GetStore();
    Settle();
    store.WaitForCheckpoint();
    SlowSyncs();
    const int64_t syncs = store.CountServerSyncs();
    const int64_t sleeps = store.CountServerSleeps();
    // A change in every pump, through copies of the log that wait a second for the disk each.
    constexpr int kSlowSyncsSeen = 8;
    constexpr int kHangGuard = 1'000'000;
    int64_t gold = 0;
    int begunAgain = 0;  // times that a copy began the log again, holding its write lock through the new header's sync
    int heldUp = 0;      // copies that put a pump's write off
    std::optional<Practice::Store::LogSalts> salts = Practice::Store::ReadLogSalts(world + "-wal");
    for (int pump = 0; pump < kHangGuard && CountSlowSyncs() < kSlowSyncsSeen; ++pump) {
        const int64_t putOffBefore = store.CountPutOff();
        gold = std::stoll(m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1"}));
        m_server.Pump();
        if (store.CountPutOff() != putOffBefore) {
            // On a busy machine this thread can miss a whole copy, which then rightly begins the log again and puts
            // off every pump until its new header is synced: it counts once, however many pumps it met, once over.
            ++heldUp;
            store.WaitForCheckpoint();
        }
        if (const auto now = Practice::Store::ReadLogSalts(world + "-wal"); now != salts) {
            salts = now;
            ++begunAgain;
        }
    }
    ASSERT_GE(CountSlowSyncs(), kSlowSyncsSeen);
    EXPECT_EQ(store.CountServerSyncs(), syncs) << "the server's own thread waited for the disk";
    EXPECT_EQ(store.CountServerSleeps(), sleeps) << "the server's own thread waited for the copy";
    EXPECT_LE(heldUp, begunAgain) << "a copy that could not begin the log again held it up";

    // The file alone holds the last change within a copy or two of it.
    const std::string alone = folder.Path("alone.sqlite");
    const auto fileHoldsGold = [&] {
        m_server.Pump();
        store.WaitForCheckpoint();
        fs::remove(alone);
        fs::copy_file(world, alone);
        return GoldIn(alone, m_ann.Guid()) == gold;
    };
    EXPECT_TRUE(fileHoldsGold() || fileHoldsGold() || fileHoldsGold());
}

TEST_F(KeptOnATestDisk, NoCommitOfTheServerBeginsTheLogAgainAfterACopyOfALongLogThatTheServerAddedTo)
{
    Practice::Store::Database& store = m_server.GetStore();
    Settle();
    store.WaitForCheckpoint();
    // A log of more than a thousand pages, which SQLite would copy by itself after a commit.
    RunSql(world, "PRAGMA wal_autocheckpoint = 0; CREATE TABLE ballast (bytes); "
                  "INSERT INTO ballast VALUES (zeroblob(4500000))");
    m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1"});
    ASSERT_GT(fs::file_size(world + "-wal"), 1000 * (24 + 4096u));
    // The server adds to the log while the copy writes it into the file, so that the copy's own commit adds a page
    // to the log instead of beginning it again.
    HoldSyncs();
    store.CheckpointIfDue(true);
    ASSERT_TRUE(WaitForAHeldSync()) << "no copy began";
    m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1"});
    Release();
    store.WaitForCheckpoint();
    // Else the next commit of the server, finding the log copied whole, would begin it again and wait for the disk.
    const int64_t syncs = store.CountServerSyncs();
    m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1"});
    EXPECT_EQ(store.CountServerSyncs(), syncs) << "the server's own thread waited for the disk";
}

TEST_F(KeptWorld, AStartRefusesALogThatItCannotUseAndLeavesBothFilesAsTheyWere)
{
    for (int step = 0; step < 6; ++step)
        m_server.RunCommand("mail", std::vector<std::string>{"Ann", "Hello", std::to_string(step)});
    // As a kill -9 leaves it: written to the log, not yet copied into the file.
    const std::string crashed = CopyAsCrashed();
    ASSERT_GT(fs::file_size(crashed + "-wal"), 3 * 4096u);
    const std::string log = ReadWholeFile(crashed + "-wal");
    const struct {
        const char* name;
        std::function<void(const std::string& path)> damage;
        const char* why;
    } cases[] = {
        {"3,000 bytes changed, with whole commits after them",
         [&](const std::string& path) {
             std::string bytes = log;
             for (size_t i = 1000; i < 4000; ++i)
                 bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
             WriteBytes(path + "-wal", bytes);
         },
         "is damaged"},
        {"its header changed",
         [&](const std::string& path) {
             std::string bytes = log;
             bytes[17] = static_cast<char>(bytes[17] ^ 1);
             WriteBytes(path + "-wal", bytes);
         },
         "is damaged (its header"},
        {"the file emptied beside it", [](const std::string& path) { WriteBytes(path, ""); },
         "it is empty, but its log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = CopyAsCrashed("case.sqlite");
        c.damage(path);
        const std::string file = ReadWholeFile(path);
        const std::string damaged = ReadWholeFile(path + "-wal");
        const std::string refusal = RefusalOf(path);
        EXPECT_THAT(refusal, testing::HasSubstr(path + "-wal"));
        EXPECT_THAT(refusal, testing::HasSubstr(c.why));
        EXPECT_EQ(ReadWholeFile(path), file);
        EXPECT_EQ(ReadWholeFile(path + "-wal"), damaged);
    }
    // An intact log opens, and holds the last mail.
    EXPECT_EQ(RefusalOf(crashed), "");
    EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM mail"), 6);
}

TEST_F(KeptWorld, ADeletedFileTakesNoMoreChangesAndIsNotMadeAgain)
{
    Settle();
    ASSERT_CALL(::unlink(world.c_str()));
    Run("mail Ann Lost 0");  // noticed at its write, which is held for ever
    EXPECT_TRUE(m_server.IsWorldLost());
    EXPECT_THAT(LastSystemLine(m_ann), testing::HasSubstr("the world's file was deleted"));
    try {
        Run("mail Ann Again 0");
        ADD_FAILURE() << "a change taken after the world was lost";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("takes no more changes"));
    }
    EXPECT_FALSE(fs::exists(world));
}

TEST_F(KeptWorld, APlayerWhoLogsInAfterTheWorldIsLostIsToldTheServerIsClosedAndLetGo)
{
    Practice::Accounts& accounts = m_server.GetAccounts();
    const Practice::Role& bob = accounts.AddRole(accounts.Add("bot_Bob", "Bob"), "Bob", kJobWarrior);
    Settle();
    ASSERT_CALL(::unlink(world.c_str()));
    const size_t links = m_server.GetLinks().size();

    // The first login changes nothing, and still finds the file gone; the next comes to a world known lost.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        PracticeBot late(m_server.GetPort(), bob.account, bob.Guid());
        const auto answered = [&] {
            m_server.Pump();
            late.Pump();
            return late.LastReceived<Proto::LoginAck>() != nullptr && m_server.GetLinks().size() == links;
        };
        ASSERT_TRUE(PassUntil(answered, [] {})) << "no refusal, or the link stayed open";
        const auto* answer = late.LastReceived<Proto::LoginAck>();
        EXPECT_EQ(answer->result, Proto::LoginAck::kRefusedWithText);
        EXPECT_THAT(answer->errMsg.Str(), testing::HasSubstr("The server is closed"));
        EXPECT_EQ(late.CountReceived("EnterGSAck"), 0);
    }
    EXPECT_TRUE(m_server.IsWorldLost());
    EXPECT_FALSE(accounts.Find("bot_Bob")->loggedIn);
    Settle();
    EXPECT_THAT(LastSystemLine(m_ann), testing::HasSubstr("the world's file was deleted"));
    EXPECT_FALSE(fs::exists(world));
}

TEST_F(KeptWorld, APlayerWhoLeavesAWorldThatIsLostIsToldTheStayIsOverAndLetGo)
{
    Settle();
    ASSERT_CALL(::unlink(world.c_str()));
    Run("mail Ann Lost 0");
    ASSERT_TRUE(m_server.IsWorldLost());

    auto leave = MakeMessage<Proto::ExitGSReq>();
    leave.exitType = 2;  // to the login window, as the game menu's leave asks
    m_ann.bot.Send(leave);
    ASSERT_TRUE(SettleUntil([&] { return !m_ann.bot.IsInWorld(); })) << "the link stayed open";
    const auto* answer = m_ann.bot.LastReceived<Proto::ExitGSAck>();
    ASSERT_NE(answer, nullptr) << "the leave was not answered";
    EXPECT_EQ(answer->result, 0);
    EXPECT_EQ(answer->exitType, Proto::ExitGSAck::kStayEnded);
    EXPECT_FALSE(fs::exists(world));
}

TEST(WorldFile, AFileReplacedUnderTheServerIsNeitherWrittenNorWrittenOver)
{
    StarterTables tables;
    WorldFolder files;
    const std::string other = files.folder.Path("other.sqlite");
    RunSql(other, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    const std::string theirs = ReadWholeFile(other);
    {
        PracticeServer server = Restart(files.world);
        ASSERT_CALL(::rename(other.c_str(), files.world.c_str()));
        Practice::Accounts& accounts = server.GetAccounts();
        accounts.AddRole(*accounts.Find("tester"), "Late");
        server.Pump();
        EXPECT_TRUE(server.IsWorldLost());
        EXPECT_EQ(server.GetUnkeptReason(), "the world's file was replaced by another");
        EXPECT_THROW(server.RunCommand("guid", std::vector<std::string>{"Late"}), std::runtime_error);
    }
    EXPECT_EQ(ReadWholeFile(files.world), theirs);
}

TEST(WorldFile, ALinkAPipeOrAnotherUsersFileIsRefusedByNameAndAWorldIsTheOwnersAlone)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path, const std::string& beside)> make;
        const char* why;
    } cases[] = {
        {"a link to no file",
         [](const std::string& path, const std::string& beside) { fs::create_symlink(beside, path); }, "symbolic link"},
        {"a link to a file",
         [](const std::string& path, const std::string& beside) {
             WriteBytes(beside, "");
             fs::create_symlink(beside, path);
         },
         "symbolic link"},
        {"a named pipe", [](const std::string& path, const std::string&) { ASSERT_CALL(::mkfifo(path.c_str(), 0600)); },
         "not a regular file"},
        {"its log, a link",
         [](const std::string& path, const std::string& beside) {
             WriteBytes(path, "");
             fs::create_symlink(beside, path + "-wal");
         },
         "-wal cannot be used: it is a symbolic link"},
        {"the index of its log, a link",
         [](const std::string& path, const std::string& beside) {
             Database(path).WriteBack();
             fs::create_symlink(beside, path + "-shm");
         },
         "-shm cannot be used: it is a symbolic link"},
        {"the index of its log, a named pipe",
         [](const std::string& path, const std::string&) {
             Database(path).WriteBack();
             ASSERT_CALL(::mkfifo((path + "-shm").c_str(), 0600));
         },
         "-shm cannot be used: it is not a regular file"},
        {"the index of its log, another user's file",
         [](const std::string& path, const std::string&) {
             Database(path).WriteBack();
             WriteBytes(path + "-shm", "");
             if (::geteuid() == 0) {
                 ASSERT_CALL(::chown((path + "-shm").c_str(), 12345, 12345));
             }
         },
         "-shm cannot be used: it belongs to another user"},
        {"another user's file",
         [](const std::string& path, const std::string&) {
             WriteBytes(path, "");
             if (::geteuid() == 0) {
                 ASSERT_CALL(::chown(path.c_str(), 12345, 12345));
             }
         },
         "belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name).ends_with("another user's file") && ::geteuid() != 0)
            continue;  // only root can give a file away
        TempDir folder;
        const std::string path = folder.Path("world.sqlite");
        const std::string beside = folder.Path("elsewhere");
        c.make(path, beside);
        const auto entries = [&] {
            std::map<std::string, fs::file_type> found;
            for (const auto& entry : fs::directory_iterator(folder.Path("")))
                found[entry.path().filename()] = entry.symlink_status().type();
            return found;
        };
        const auto before = entries();
        const std::string refusal = RefusalOf(path);
        EXPECT_THAT(refusal, testing::HasSubstr(path));
        EXPECT_THAT(refusal, testing::HasSubstr(c.why));
        EXPECT_EQ(fs::exists(beside) ? fs::file_size(beside) : 0, 0u) << "nothing made or written where it leads";
        EXPECT_EQ(entries(), before) << "what lies beside the world is left there";
    }

    // An empty file is a new world, made private whatever it was.
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    WriteBytes(path, "");
    ASSERT_CALL(::chmod(path.c_str(), 0644));
    {
        Database world(path);
    }
    struct stat status {};
    ASSERT_CALL(::stat(path.c_str(), &status));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(WorldFile, AFileThatCannotBeWrittenIsRefusedSayingSo)
{
    // Root writes on any file: the owner of the file tries, in a process of its own.
    constexpr uid_t kOwner = 12345;
    if (TestChild::Role() == "owner")
        TellRefusal([] { return ::setuid(kOwner) == 0; });
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    {
        Database world(path);
    }
    const std::string before = ReadWholeFile(path);
    ASSERT_CALL(::chmod(path.c_str(), 0400));
    if (::geteuid() != 0) {
        EXPECT_THAT(RefusalOf(path), testing::HasSubstr("cannot be written"));
    } else {
        ASSERT_CALL(::chown(folder.Path("").c_str(), kOwner, kOwner));
        ASSERT_CALL(::chown(path.c_str(), kOwner, kOwner));
        const std::string refusal = RefusalInAProcessOfItsOwn("owner", folder, path);
        EXPECT_THAT(refusal, testing::HasSubstr(path));
        EXPECT_THAT(refusal, testing::HasSubstr("cannot be written"));
    }
    EXPECT_EQ(ReadWholeFile(path), before);
}

namespace {

/// Runs SQL on a file of its own, as another program would, whose commit stays in the log: nothing of it is copied
/// into the file when it closes, and the log's index stays beside it.
void RunSqlInLog(const std::string& path, const std::string& sql)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}

uint32_t BigEndianAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// Where the frames of a log stand, from its header: those that carry its salts, which a log begun again writes over
/// the start of the last one's.
struct LogLayout {
    static constexpr size_t kHeader = 32, kFrameHeader = 24;
    size_t frameSize = 0;
    std::vector<size_t> frames;

    explicit LogLayout(const std::string& log) : frameSize(kFrameHeader + BigEndianAt(log, 8))
    {
        for (size_t at = kHeader; at + frameSize <= log.size(); at += frameSize) {
            if (log.compare(at + 8, 8, log, 16, 8) != 0)
                break;
            frames.push_back(at);
        }
    }
    size_t Last() const { return frames.back(); }
    size_t End() const { return Last() + frameSize; }
    bool IsCommit(const std::string& log, size_t frame) const { return BigEndianAt(log, frame + 4) != 0; }
};

/// The refusal that starting a server on the file gives; empty when it starts.
std::string ServerRefusalOf(const std::string& path)
{
    return StoreRefusalOf([&] { PracticeServer server = Restart(path); });
}

}  // namespace

TEST_F(KeptWorld, ALogThatACrashCutShortIsTakenUpToItsLastWholeCommitAndKeptAsItWas)
{
    for (int step = 0; step < 6; ++step)
        m_server.RunCommand("mail", std::vector<std::string>{"Ann", "Hello", std::to_string(step)});
    const std::string crashed = CopyAsCrashed();
    const std::string log = ReadWholeFile(crashed + "-wal");
    const LogLayout layout(log);
    ASSERT_TRUE(layout.IsCommit(log, layout.Last()));
    const struct {
        const char* name;
        std::function<std::string()> cut;
        int mails;
        const char* leftOut;
    } cases[] = {
        {"half a frame written after its last commit",
         [&] {
             // A frame's header and half its page, as a kill -9 between the two writes leaves it.
             std::string next = log.substr(layout.Last(), layout.frameSize / 2);
             next.replace(4, 4, 4, '\0');  // ends no commit
             return log.substr(0, layout.End()) + next;
         },
         6, "1 frame after"},
        {"cut inside its last frame", [&] { return log.substr(0, layout.Last() + layout.frameSize / 2); }, 5,
         "after its last whole commit"},
        {"a salt of its last commit damaged",
         [&] {
             std::string bytes = log.substr(0, layout.End());
             bytes[layout.Last() + 9] = static_cast<char>(bytes[layout.Last() + 9] ^ 1);
             return bytes;
         },
         5, "after its last whole commit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = CopyAsCrashed("case.sqlite");
        fs::remove(path + "-wal.cut");
        const std::string cut = c.cut();
        WriteBytes(path + "-wal", cut);
        {
            PracticeServer again = Restart(path);
            EXPECT_THAT(again.GetStore().GetLogNote(), testing::HasSubstr(c.leftOut));
            EXPECT_THAT(again.GetStore().GetLogNote(), testing::HasSubstr("left out"));
            EXPECT_THAT(again.GetStore().GetLogNote(), testing::HasSubstr(path + "-wal.cut"));
            EXPECT_EQ(again.RunCommand("mails", std::vector<std::string>{"Ann"}), std::to_string(c.mails));
        }
        EXPECT_TRUE(ReadWholeFile(path + "-wal.cut") == cut) << "the log as it was";
        EXPECT_EQ(NumberIn(path, "SELECT count(*) FROM mail"), c.mails);
    }
    // A log that ends with its last commit has nothing to say.
    PracticeServer whole = Restart(crashed);
    EXPECT_EQ(whole.GetStore().GetLogNote(), "");
    EXPECT_FALSE(fs::exists(crashed + "-wal.cut"));
}

TEST_F(KeptWorld, ADamagedFrameWithWholeCommitsAfterItIsRefused)
{
    for (int step = 0; step < 6; ++step)
        m_server.RunCommand("mail", std::vector<std::string>{"Ann", "Hello", std::to_string(step)});
    const std::string path = CopyAsCrashed();
    std::string log = ReadWholeFile(path + "-wal");
    const LogLayout layout(log);
    ASSERT_GT(layout.frames.size(), 2u);
    // One byte of the first frame's page: every commit after it is whole, and would be dropped.
    const size_t at = layout.frames[0] + LogLayout::kFrameHeader + 100;
    log[at] = static_cast<char>(log[at] ^ 0x10);
    WriteBytes(path + "-wal", log);
    const std::string file = ReadWholeFile(path);
    EXPECT_THAT(RefusalOf(path), testing::HasSubstr("the frame at byte 32 is damaged"));
    EXPECT_TRUE(ReadWholeFile(path) == file);
    EXPECT_TRUE(ReadWholeFile(path + "-wal") == log);
    EXPECT_FALSE(fs::exists(path + "-wal.cut"));
}

TEST_F(KeptWorld, ALogWrittenForAnotherFileIsRefusedNamingBoth)
{
    // The file records its log from its first copy on.
    m_server.Pump();
    m_server.GetStore().WaitForCheckpoint();
    const std::string backup = folder.Path("backup.sqlite");
    Database::BackUp(world, backup);
    EXPECT_EQ(NumberIn(backup, "SELECT count(*) FROM mail"), 0);
    // A later log: the world's log begins again, and is added to.
    m_server.GetStore().Checkpoint();
    for (int step = 0; step < 3; ++step)
        m_server.RunCommand("mail", std::vector<std::string>{"Ann", "Hello", std::to_string(step)});
    const std::string crashed = CopyAsCrashed();

    // Another world's log.
    const std::string other = folder.Path("other.sqlite");
    const std::string otherLog = folder.Path("other-log");
    {
        PracticeServer elsewhere = Restart(other);
        elsewhere.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        elsewhere.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "0"});
        elsewhere.GetStore().WaitForCheckpoint();
        fs::copy_file(other + "-wal", otherLog);
    }
    // And the log that it begins at its next start, after a stop, as this world does.
    const std::string otherStartedLog = folder.Path("other-started-log");
    {
        PracticeServer again = Restart(other);
        again.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "1"});
        fs::copy_file(other + "-wal", otherStartedLog);
    }
    const struct {
        const char* name;
        std::string file, log;
    } cases[] = {
        {"another world's log", crashed, otherLog},
        {"another world's log, begun at its start after a stop", crashed, otherStartedLog},
        {"a backup put back beside a later log", backup, crashed + "-wal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path("case.sqlite");
        for (const char* part : {"", "-wal", "-shm"})
            fs::remove(path + part);
        fs::copy_file(c.file, path);
        fs::copy_file(c.log, path + "-wal");
        const std::string file = ReadWholeFile(path);
        const std::string log = ReadWholeFile(path + "-wal");
        const std::string refusal = ServerRefusalOf(path);
        EXPECT_THAT(refusal, testing::HasSubstr("its log " + path + "-wal was not written for " + path));
        EXPECT_TRUE(ReadWholeFile(path) == file);
        EXPECT_TRUE(ReadWholeFile(path + "-wal") == log);
    }
    // The file's own log, begun again after the one that it records, is its own.
    EXPECT_EQ(ServerRefusalOf(crashed), "");
    EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM mail"), 3);
    // The backup alone is the world as it was.
    fs::remove(backup + "-wal");
    EXPECT_EQ(ServerRefusalOf(backup), "");
}

TEST(WorldFile, TwoWorldsMadeAlikeBeginLogsThatTellThemApart)
{
    // A world's next log is known by the first salt of its header, one past the one that the file records: worlds
    // whose logs counted that salt up from the same start would take each other's logs for their own.
    TempDir folder;
    std::set<uint32_t> firstSalts;
    for (const char* name : {"one.sqlite", "two.sqlite"}) {
        const std::string path = folder.Path(name);
        PracticeServer server = Restart(path);
        server.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        const std::string log = ReadWholeFile(path + "-wal");
        ASSERT_GE(log.size(), LogLayout::kHeader);
        firstSalts.insert(BigEndianAt(log, 16));
    }
    EXPECT_EQ(firstSalts.size(), 2u);
}

/// A log that holds a commit as the server left it: taken while it lives.
std::string LogWithACommit(PracticeServer& server, const std::string& path)
{
    server.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "9"});
    EXPECT_GT(Practice::Store::ReadLog(path + "-wal").committed, 0);
    return ReadWholeFile(path + "-wal");
}

/// Whether the world at `path` refuses the log `log` put beside it, naming both, and leaves both as they were.
void ExpectRefusedBeside(const std::string& path, const std::string& log)
{
    for (const char* part : {"-wal", "-shm"})
        fs::remove(path + part);
    WriteBytes(path + "-wal", log);
    const std::string file = ReadWholeFile(path);
    EXPECT_THAT(ServerRefusalOf(path), testing::HasSubstr("its log " + path + "-wal was not written for " + path));
    EXPECT_TRUE(ReadWholeFile(path) == file);
    EXPECT_TRUE(ReadWholeFile(path + "-wal") == log);
}

TEST(WorldFile, AWorldStartedAndStoppedWithoutAChangeTellsItsOwnLogFromAnyOther)
{
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    for (int start = 0; start < 2; ++start) {
        PracticeServer unchanged = Restart(path);
    }
    // A copy made while no server runs, which a later run's log does not follow: two runs on.
    const std::string copy = folder.Path("copy.sqlite");
    fs::copy_file(path, copy);
    std::string laterLog;
    for (int start = 0; start < 2; ++start) {
        PracticeServer later = Restart(path);
        if (start == 0)
            later.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        else
            laterLog = LogWithACommit(later, path);
    }
    std::string otherLog;
    {
        const std::string other = folder.Path("other.sqlite");
        PracticeServer elsewhere = Restart(other);
        elsewhere.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        otherLog = LogWithACommit(elsewhere, other);
    }
    {
        SCOPED_TRACE("another world's log");
        const std::string unchanged = folder.Path("unchanged.sqlite");
        fs::copy_file(copy, unchanged);
        ExpectRefusedBeside(unchanged, otherLog);
    }
    {
        SCOPED_TRACE("a later run's log beside a copy put back");
        ExpectRefusedBeside(copy, laterLog);
    }
}

TEST(WorldFile, OlderWorldsWhoseLogsCountedTheirSaltsUpTakeTheirLogAndThenOnlyTheirOwnLogs)
{
    // Servers of that schema began a world's first log with its first salt counted up from none, and each log after
    // it with the next, in every world alike: a world took the logs of another some runs behind or ahead for its own.
    constexpr int kCountingSchema = 9;
    TempDir folder;
    const std::string one = folder.Path("one.sqlite");
    const std::string two = folder.Path("two.sqlite");
    for (const std::string& path : {one, two}) {
        {
            PracticeServer made = Restart(path);
            made.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
            made.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "0"});
        }
        // A run apart.
        const uint32_t counted = path == one ? 2 : 3;
        RunSql(path, "UPDATE world_log SET salt1 = " + std::to_string(counted) +
                         ", salt2 = 7, followed_by_next = 1; PRAGMA user_version = " + std::to_string(kCountingSchema));
        // A commit in its log that its file lacks, as a crash of such a server leaves it; then its first start by
        // this server, and its stop.
        WriteBytes(path + "-wal", Practice::Store::BegunLog(4096, {counted + 1, 11}));
        RunSqlInLog(path, "INSERT INTO mail (role, sent_at, sender, text, gold, flags) "
                          "SELECT role, sent_at, sender, text, gold, flags FROM mail");
        {
            PracticeServer first = Restart(path);
        }
        EXPECT_EQ(NumberIn(path, "SELECT count(*) FROM mail"), 2) << "what its log held";
        EXPECT_EQ(NumberIn(path, "PRAGMA user_version"), Practice::Store::Schema::Version());
    }
    // From now on, the logs of the one are not the other's.
    std::string log;
    {
        PracticeServer again = Restart(one);
        log = LogWithACommit(again, one);
    }
    ExpectRefusedBeside(two, log);
}

/// A world with a role and two mails, as a stop leaves it: its log copied into the file and gone.
std::string StoppedWorldWithMail(const TempDir& folder, const std::string& name = "world.sqlite")
{
    const std::string path = folder.Path(name);
    PracticeServer server = Restart(path);
    server.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
    for (int mail = 0; mail < 2; ++mail)
        server.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", std::to_string(mail)});
    return path;
}

/// What backing the world at `path` up into `backup` answers; empty when it is backed up.
std::string BackUpRefusalOf(const std::string& path, const std::string& backup)
{
    return StoreRefusalOf([&] { Database::BackUp(path, backup); });
}

TEST(WorldFile, ABackupUnderTheNameOfAFileBesideTheWorldIsRefusedAndMakesNothing)
{
    TempDir folder;
    const std::string path = StoppedWorldWithMail(folder);
    fs::create_directory(folder.Path("sub"));
    const auto before = FilesIn(folder.Path(""));
    const struct {
        std::string backup;
        const char* why;
    } cases[] = {
        {path + "-wal", "that is the name of its log, not a backup's"},
        {path + "-shm", "that is the name of its log's index, not a backup's"},
        {path + "-journal", "that is the name of its journal, not a backup's"},
        {folder.Path("sub/../world.sqlite-wal"), "that is the name of its log, not a backup's"},
        {folder.Path("backup.sqlite") + std::string(".unfinished"), "is a backup's until it is whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backup);
        EXPECT_THAT(BackUpRefusalOf(path, c.backup), testing::HasSubstr(c.why));
        EXPECT_EQ(FilesIn(folder.Path("")), before);
    }
    EXPECT_EQ(ServerRefusalOf(path), "");
    EXPECT_EQ(NumberIn(path, "SELECT count(*) FROM mail"), 2);
}

TEST(WorldFile, WhatABackupThatWasKilledLeftIsNoWorldAndTheNextBackupIntoItsNameTakesItOver)
{
    TempDir folder;
    const std::string path = StoppedWorldWithMail(folder);
    const std::string backup = folder.Path("backup.sqlite");
    const std::string unfinished = backup + std::string(".unfinished");
    // A whole copy of the world without the backup's mark, and beside it what SQLite was writing when it was killed:
    // a journal that would roll the next copy back, were it taken for that copy's.
    fs::copy_file(path, unfinished);
    WriteBytes(unfinished + "-journal", std::string(4096, 'j'));
    WriteBytes(unfinished + "-wal", std::string(100, 'w'));
    EXPECT_THAT(RefusalOf(unfinished), testing::HasSubstr("it is a backup that was cut short before it was whole"));
    EXPECT_THAT(ServerRefusalOf(unfinished), testing::HasSubstr("cut short"));
    {
        // Held by a backup under way, it is left to it.
        const int held = ::open(unfinished.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_CALL(::flock(held, LOCK_EX));
        const auto before = FilesIn(folder.Path(""));
        EXPECT_THAT(BackUpRefusalOf(path, backup), testing::HasSubstr("another backup into it is under way"));
        EXPECT_EQ(FilesIn(folder.Path("")), before);
        ::close(held);
    }
    EXPECT_EQ(BackUpRefusalOf(path, backup), "");
    for (const char* part : {"", "-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(unfinished + part)) << part;
    EXPECT_FALSE(fs::exists(backup + "-wal"));
    EXPECT_EQ(NumberIn(backup, "SELECT count(*) FROM mail"), 2);
    EXPECT_EQ(ServerRefusalOf(backup), "");
}

TEST(WorldFile, ABackupOfAStoppedWorldRefusesADamagedOrForeignLogAndLeavesItsFilesAsTheyAre)
{
    TempDir folder;
    const std::string path = StoppedWorldWithMail(folder);
    std::string foreign;
    {
        PracticeServer elsewhere = Restart(folder.Path("other.sqlite"));
        elsewhere.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        foreign = LogWithACommit(elsewhere, folder.Path("other.sqlite"));
    }
    std::string damaged;
    {
        // The world's own log, of commits that a killed server left, with a byte of its first frame changed: every
        // whole commit after it would be dropped.
        PracticeServer again = Restart(path);
        for (int mail = 0; mail < 4; ++mail)
            again.RunCommand("mail", std::vector<std::string>{"Zed", "Later", std::to_string(mail)});
        again.GetStore().WaitForCheckpoint();
        damaged = ReadWholeFile(path + "-wal");
        const LogLayout layout(damaged);
        EXPECT_GT(layout.frames.size(), 2u);
        const size_t at = layout.frames[0] + LogLayout::kFrameHeader + 100;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const struct {
        const char* name;
        std::string log;
        const char* why;
    } cases[] = {
        {"another world's log", foreign, "-wal was not written for it"},
        {"its own log, damaged", damaged, "-wal is damaged (the frame at byte 32 is damaged)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path + "-wal", c.log);
        const auto before = FilesIn(folder.Path(""));
        EXPECT_THAT(BackUpRefusalOf(path, folder.Path("backup.sqlite")), testing::HasSubstr(c.why));
        EXPECT_EQ(FilesIn(folder.Path("")), before);
        fs::remove(path + "-wal");
    }
}

TEST(WorldFile, ABackupPutBackTakesNotEvenTheVeryNextLogOfItsWorld)
{
    // A backup records salts of its own: the world's record, copied, would take the log that the world had at the
    // backup's moment, or the one begun after it, for the backup's.
    TempDir folder;
    const std::string path = StoppedWorldWithMail(folder);
    const std::string ofTheStopped = folder.Path("of-the-stopped.sqlite");
    Database::BackUp(path, ofTheStopped);
    std::string nextLog, sameLog, laterLog, ofTheRunning = folder.Path("of-the-running.sqlite");
    {
        PracticeServer again = Restart(path);
        nextLog = LogWithACommit(again, path);
        // While it runs, in the midst of a log, which goes on after the backup.
        Database::BackUp(path, ofTheRunning);
        sameLog = LogWithACommit(again, path);
        again.GetStore().Checkpoint();
        laterLog = LogWithACommit(again, path);
    }
    const struct {
        const char* name;
        std::string backup, log;
    } cases[] = {
        {"of the stopped world, the log begun at its next start", ofTheStopped, nextLog},
        {"of the running world, the log that it was in the midst of", ofTheRunning, sameLog},
        {"of the running world, the log begun after that one", ofTheRunning, laterLog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string restored = folder.Path("restored.sqlite");
        fs::remove(restored);
        fs::copy_file(c.backup, restored);
        ExpectRefusedBeside(restored, c.log);
    }
    // Alone, each is the world of its moment.
    EXPECT_EQ(ServerRefusalOf(ofTheStopped), "");
    EXPECT_EQ(NumberIn(ofTheStopped, "SELECT count(*) FROM mail"), 2);
    EXPECT_EQ(ServerRefusalOf(ofTheRunning), "");
    EXPECT_EQ(NumberIn(ofTheRunning, "SELECT count(*) FROM mail"), 3);
}

TEST(WorldFile, AWorldRefusedForAnotherUsersLogKeepsTheIndexBesideIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    TempDir folder;
    const std::string path = StoppedWorldWithMail(folder);
    WriteBytes(path + "-wal", "");
    ASSERT_CALL(::chown((path + "-wal").c_str(), 12345, 12345));
    WriteBytes(path + "-shm", std::string(32768, 'i'));
    const auto before = FilesIn(folder.Path(""));
    EXPECT_THAT(RefusalOf(path), testing::HasSubstr("-wal cannot be used: it belongs to another user"));
    EXPECT_EQ(FilesIn(folder.Path("")), before);
}

TEST_F(KeptOnATestDisk, AStartThatACrashEndsRightAfterItsFirstCommitIsTakenWithEveryChange)
{
    // A world stopped as the server stops: its log copied into it and gone. And backups of it, put back alone.
    const std::string stopped = folder.Path("stopped.sqlite");
    {
        PracticeServer first = Restart(stopped);
        first.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        for (int step = 0; step < 3; ++step)
            first.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", std::to_string(step)});
    }
    ASSERT_FALSE(fs::exists(stopped + "-wal"));
    const std::string backup = folder.Path("backup.sqlite");
    Database::BackUp(stopped, backup);
    // One that an earlier server made, which recorded the log that the world stood in the midst of, followed by none.
    const std::string olderBackup = folder.Path("older-backup.sqlite");
    fs::copy_file(backup, olderBackup);
    RunSql(olderBackup, "UPDATE world_log SET followed_by_next = 0; PRAGMA user_version = 9");
    // And the world as an earlier server left it, its first salt counted up from none, whose first start by this
    // server takes its log into the file and records salts of its own.
    const std::string olderWorld = folder.Path("older-world.sqlite");
    fs::copy_file(stopped, olderWorld);
    RunSql(olderWorld, "UPDATE world_log SET salt1 = 2; PRAGMA user_version = 9");
    for (const std::string& path : {stopped, backup, olderBackup, olderWorld}) {
        SCOPED_TRACE(path);
        // Something that the start puts anew, as it does for content or a server that changed: its counter of GUIDs.
        RunSql(path, "DELETE FROM counters WHERE name = 'world_serial'");
        // As a kill -9 leaves them once the start has committed into a log that the file does not hold yet.
        const std::string crashed = folder.Path("crashed.sqlite");
        CopyAtTheNextSyncOfALog(path, crashed);
        {
            PracticeServer again = Restart(path);
        }
        ASSERT_TRUE(fs::exists(crashed + "-wal")) << "no log was synced";
        ASSERT_GT(Practice::Store::ReadLog(crashed + "-wal").committed, 0);
        fs::remove(crashed + "-shm");
        EXPECT_EQ(ServerRefusalOf(crashed), "");
        EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM mail"), 3);
        EXPECT_EQ(NumberIn(crashed, "SELECT count(*) FROM roles"), 1);
    }
    // A new world, which is given a record of its own before its log is begun.
    {
        const std::string made = folder.Path("new.sqlite");
        const std::string crashed = folder.Path("crashed-new.sqlite");
        CopyAtTheNextSyncOfALog(made, crashed);
        {
            PracticeServer first = Restart(made);
        }
        ASSERT_GT(Practice::Store::ReadLog(crashed + "-wal").committed, 0) << "no log was synced";
        EXPECT_EQ(ServerRefusalOf(crashed), "");
    }
    // A start that is refused leaves no log that it began, and an empty one empty.
    RunSql(stopped, "PRAGMA user_version = " + std::to_string(Practice::Store::Schema::Version() + 1));
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty log" : "no log");
        if (empty)
            WriteBytes(stopped + "-wal", "");
        EXPECT_THAT(ServerRefusalOf(stopped), testing::HasSubstr("newer server"));
        EXPECT_EQ(fs::exists(stopped + "-wal"), empty);
        EXPECT_EQ(empty ? fs::file_size(stopped + "-wal") : 0, 0u);
        EXPECT_FALSE(fs::exists(stopped + "-shm"));
    }
}

TEST_F(KeptOnATestDisk, TheFirstCommitAfterAStopTornByACrashIsLeftOutAndItsLogKeptAsItWasFound)
{
    const std::string stopped = folder.Path("stopped.sqlite");
    {
        PracticeServer first = Restart(stopped);
        first.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        first.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "0"});
    }
    ASSERT_FALSE(fs::exists(stopped + "-wal"));
    RunSql(stopped, "DELETE FROM counters WHERE name = 'world_serial'");  // for the start to put anew
    const std::string crashed = folder.Path("crashed.sqlite");
    CopyAtTheNextSyncOfALog(stopped, crashed);
    {
        PracticeServer again = Restart(stopped);
    }
    const std::string log = ReadWholeFile(crashed + "-wal");
    const LogLayout layout(log);
    ASSERT_FALSE(layout.frames.empty()) << "no log was synced";
    // Its first frame half written, as a kill -9 amid the start's first commit leaves it: no commit is whole.
    const std::string torn = log.substr(0, layout.frames[0] + layout.frameSize / 2);
    WriteBytes(crashed + "-wal", torn);
    fs::remove(crashed + "-shm");
    {
        PracticeServer taken = Restart(crashed);
        EXPECT_THAT(taken.GetStore().GetLogNote(), testing::HasSubstr("1 frame after its last whole commit"));
        EXPECT_EQ(taken.RunCommand("mails", std::vector<std::string>{"Zed"}), "1");
    }
    EXPECT_TRUE(ReadWholeFile(crashed + "-wal.cut") == torn) << "as the crash left the log, not as the start began it";
}

TEST_F(KeptWorld, ALogThatAnotherProgramLeftWhileWritingTheWorldIsRefusedSayingHowToTakeIt)
{
    const std::string path = CopyAsCrashed();
    {
        PracticeServer stopped = Restart(path);
    }
    // Another SQLite program, killed in the midst of writing the world while no server ran.
    RunSqlInLog(path, "UPDATE players SET gold = 777 WHERE guid = " + std::to_string(m_ann.Guid()));
    const std::string refusal = ServerRefusalOf(path);
    EXPECT_THAT(refusal, testing::HasSubstr("its log " + path + "-wal was not written for " + path));
    EXPECT_THAT(refusal,
                testing::HasSubstr("If another SQLite program stopped in the midst of writing this world, open "
                                   "the world once with that program"));
    // As the refusal says: that program, opened once and closed, copies its log into the file.
    RunSql(path, "SELECT count(*) FROM players");
    EXPECT_EQ(ServerRefusalOf(path), "");
    EXPECT_EQ(GoldIn(path, m_ann.Guid()), 777);
}

TEST_F(KeptWorld, ARefusedWorldWithALogIsLeftByteForByteAndLetGo)
{
    for (int step = 0; step < 6; ++step)
        m_server.RunCommand("mail", std::vector<std::string>{"Ann", "Hello", std::to_string(step)});
    const std::string owner = std::to_string(GuidOf("Ann"));
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    } cases[] = {
        {"its log ends in a newer server's step",
         [](const std::string& path) {
             RunSqlInLog(path, "PRAGMA user_version = " + std::to_string(Practice::Store::Schema::Version() + 1));
         },
         "newer server"},
        {"its log holds a row that the features refuse",
         [&](const std::string& path) {
             RunSqlInLog(path, "INSERT OR REPLACE INTO avatar_attributes VALUES (" + owner + ", 500, 1)");
         },
         "names an attribute"},
        {"its log holds an index that its table does not fill, which only a whole check finds",
         [](const std::string& path) {
             RunSqlInLog(path, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX mail_by_role "
                               "ON mail (role) WHERE role < 0' WHERE name = 'mail_by_role'");
         },
         "wrong # of entries in index mail_by_role"},
        {"a page of the file damaged",
         [](const std::string& path) {
             RunSqlInLog(path, "SELECT count(*) FROM sqlite_master");  // its index beside it, as a crash leaves it
             // A page of a table that the log does not hold: its cells' pointers.
             const std::string log = ReadWholeFile(path + "-wal");
             std::set<uint32_t> logged;
             for (const size_t frame : LogLayout(log).frames)
                 logged.insert(BigEndianAt(log, frame));
             std::string bytes = ReadWholeFile(path);
             for (uint32_t page = 2; page * 4096 <= bytes.size(); ++page) {
                 const size_t at = (page - 1) * 4096;
                 if (logged.contains(page) || bytes[at] != 0x0d || bytes[at + 4] == 0)
                     continue;
                 for (size_t i = at + 8; i < at + 40; ++i)
                     bytes[i] = static_cast<char>(0xa5);
                 WriteBytes(path, bytes);
                 return;
             }
             ADD_FAILURE() << "no page to damage";
         },
         "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = CopyAsCrashed("case.sqlite");
        c.make(path);
        ASSERT_TRUE(fs::exists(path + "-shm"));
        const std::string file = ReadWholeFile(path);
        const std::string log = ReadWholeFile(path + "-wal");
        const std::string index = ReadWholeFile(path + "-shm");
        // Twice: the first refusal lets go of the file.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            const std::string refusal = ServerRefusalOf(path);
            EXPECT_THAT(refusal, testing::HasSubstr(path));
            EXPECT_THAT(refusal, testing::HasSubstr(c.why));
            EXPECT_TRUE(ReadWholeFile(path) == file) << "the file is changed";
            EXPECT_TRUE(ReadWholeFile(path + "-wal") == log) << "the log is changed";
            EXPECT_TRUE(ReadWholeFile(path + "-shm") == index) << "the log's index is changed";
        }
    }
}

TEST(WorldFile, AWorldUnderALinkedFolderIsTakenAndOnlyItsOwnFilesMustNotBeLinks)
{
    StarterTables tables;
    TempDir folder;
    fs::create_directory(folder.Path("real"));
    fs::create_directory_symlink(folder.Path("real"), folder.Path("linked"));
    const std::string path = folder.Path("linked/world.sqlite");
    {
        PracticeServer server = Restart(path);
        server.RunCommand("add_role", std::vector<std::string>{"tester", "Zed", "1", "1"});
        server.RunCommand("mail", std::vector<std::string>{"Zed", "Hello", "0"});
    }
    EXPECT_EQ(RefusalOf(path), "");
    EXPECT_EQ(NumberIn(folder.Path("real/world.sqlite"), "SELECT count(*) FROM mail"), 1);
    // A backup into the linked folder too, as `--backup ~/FILE` makes one in a home reached through a link.
    EXPECT_NO_THROW(Database::BackUp(path, folder.Path("linked/backup.sqlite")));
    EXPECT_EQ(NumberIn(folder.Path("real/backup.sqlite"), "SELECT count(*) FROM mail"), 1);
    fs::create_symlink(folder.Path("elsewhere"), path + "-wal");
    EXPECT_THAT(RefusalOf(path), testing::HasSubstr("-wal cannot be used: it is a symbolic link"));
}

TEST_F(KeptWorld, HeldAnswersOfALostWorldAreDroppedOnceThePlayersAreTold)
{
    Settle();
    ASSERT_CALL(::unlink(world.c_str()));
    const int linesBefore = m_ann.bot.CountReceived("CSSysMsgNtf");
    Run("mail Ann Lost 0");  // its notice to Ann waits for a write that fails
    ASSERT_TRUE(m_server.IsWorldLost());
    EXPECT_EQ(m_server.CountUnkeptMessages(), 0u);
    auto chat = MakeMessage<Proto::ChatReq>();
    Send(m_ann, chat);
    EXPECT_EQ(m_server.CountUnkeptMessages(), 0u);
    EXPECT_EQ(m_ann.bot.CountReceived("CSSysMsgNtf"), linesBefore + 1) << "told once";
    EXPECT_THAT(LastSystemLine(m_ann), testing::HasSubstr("It takes no more of them"));
}

TEST_F(KeptOnATestDisk, ACopyThatFailsDuringPlaySaysWhyAndIsTriedAgain)
{
    Settle();
    Practice::Store::Database& store = m_server.GetStore();
    store.WaitForCheckpoint();  // none under way, so that the next one begins with the disk full
    m_server.RunCommand("gold", std::vector<std::string>{"Ann", "1629"});
    m_full = true;
    store.CheckpointIfDue(true);
    store.WaitForCheckpoint();
    try {
        store.CheckpointIfDue(true);
        ADD_FAILURE() << "the copy's failure is not told";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("could not have its log copied into it: the disk is full"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("cannot be used")));
    }
    m_full = false;
    store.CheckpointIfDue(true);
    store.WaitForCheckpoint();
    EXPECT_NO_THROW(store.CheckpointIfDue(true));
}

TEST(WorldFile, AStartOnAFullDiskSaysSoAndLeavesNothingBehind)
{
    if (TestChild::Role() == "full-disk")
        TellRefusal([] {
            // Not a byte more in any file, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{0, RLIM_INFINITY};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        });
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    Database(path).WriteBack();
    const std::string before = ReadWholeFile(path);
    const std::string refusal = RefusalInAProcessOfItsOwn("full-disk", folder, path);
    EXPECT_THAT(refusal, testing::HasSubstr(path + " cannot be used: the disk is full"));
    EXPECT_TRUE(ReadWholeFile(path) == before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
}
