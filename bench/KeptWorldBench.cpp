// The practice server's tick, pumped as `tarnix-server` pumps it, with a crowd of players in view of each other, each
// walking, buying at the merchant's and trading with a partner, who is its friend; all are of one family and have mail:
// with its world kept in a file, and with it kept in memory only, and in a world that remembers many other roles. A
// hundred players must take at most 20 ms a tick and two hundred 40 ms, and ten thousand roles away at most a fifth
// more; no tick may wait more than 5 ms on the disk ("longest_commit_ms"; "longest_write_ms" adds the comparing of what
// is held with what was written, which the world in memory does too). Within a second of a change, after a pump's
// answers have left, the log is copied into the file beside the server, on a connection of its own
// ("longest_checkpoint_ms"), and the pumps go on committing meanwhile: what the server waited for such a copy is
// "longest_checkpoint_wait_ms", which must stay under 5 ms, and a commit beside it is held to the 5 ms of
// "longest_commit_ms" like any other. The copy starts a log that it has wholly copied again itself, so that no pump
// waits for the disk to sync ("syncs_on_pump", "longest_sync_on_pump_ms"); a pump that would wait for that leaves its
// write to the next ("put_off"). "longest_pump_ms" is the longest pump without its wait for the network. IdleWorld is
// the server with nobody online: its pump, in CPU time, must cost at most a fifth more with ten thousand roles than
// with none, and such a world must be listening within a second of the start ("start_ms"). CrowdOnAFullDisk is the
// crowd while every write fails as on a full disk: each pump puts every role anew after its failed write, and looks
// through the rows carried from it for those of each role ("carried_rows_sought", a pump, beside "rows_put"): those
// are about as many as it puts, and its pump costs about what the crowd's does with room on the disk.
//
// A crowd's bags fill as it plays, a potion bought a tick, so `CrowdTick` with "stacks" starts each player where some
// forty seconds of a real run leave it: that many full stacks of the potion that it buys, ahead of the one that its
// purchases fill, and the gold that it would have left. Its ticks cost what the steady state of a long run costs;
// the cases without start from empty bags.
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/Store/ForwardingDisk.h"
#include "tools/PracticeServer/Store/KeptTable.h"
#include "tools/PracticeServer/World/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <sqlite3.h>

namespace {

/// As `tarnix-server` pumps.
constexpr uint32_t kTickMs = 20;
constexpr int kRolesPerAccount = 3;
constexpr uint16_t kMerchant = 2;
constexpr uint16_t kFirstShop = 1;
constexpr uint16_t kPotionRow = 1;
/// What that row sells, as the item table names it, and what one costs there.
constexpr const char* kPotion = "health_potion_s";
constexpr int kPotionPrice = 10;
constexpr int kPotionStack = 99;
constexpr int kStartingGold = 1000000;
/// Around the merchant, within the distance of its service.
constexpr Practice::Cell kCentre{18, 9};
constexpr int kTradeStages = 5;

Practice::Options OptionsFor(const std::string& world)
{
    Practice::Options options;
    options.resourceDir = ContentDir();
    options.timedNotices = false;
    options.keepReceived = false;
    options.world = world;
    return options;
}

/// Roles that the world remembers, on accounts of their own, all away; made as a script would.
void AddRolesAway(PracticeServer& server, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string account = "away" + std::to_string(i / kRolesPerAccount);
        if (i % kRolesPerAccount == 0)
            server.RunCommand("add_account", std::vector<std::string>{account, "secret123"});
        server.RunCommand("add_role", std::vector<std::string>{account, "Away" + std::to_string(i), "1", "1"});
    }
}

class Crowd {
public:
    /// `stacks` full stacks of the potion in each player's package, bought before the first tick.
    Crowd(int players, int away, bool kept, int stacks = 0) : m_players(players)
    {
        m_server = std::make_unique<PracticeServer>(
            OptionsFor(kept ? m_folder.Path("world.sqlite") : std::string(Practice::Store::Database::kInMemory)));
        AddRolesAway(*m_server, away);
        if (!m_server->Start())
            throw std::runtime_error("the practice server cannot listen");
        Practice::Accounts& accounts = m_server->GetAccounts();
        for (int i = 0; i < m_players; ++i) {
            const std::string name = "Crowd" + std::to_string(i);
            m_server->RunCommand("add_account", std::vector<std::string>{name, name});
            m_server->RunCommand("add_role", std::vector<std::string>{name, name, "1", "1"});
            Practice::Account& account = *accounts.Find(name);
            m_bots.push_back(std::make_unique<PracticeBot>(m_server->GetPort(), account, account.roles.front().Guid()));
        }
        Settle([&] { return std::ranges::all_of(m_bots, &PracticeBot::IsInWorld); });
        m_server->RunCommand("clear_monsters", std::vector<std::string>{"village"});
        for (int i = 0; i < m_players; ++i) {
            const std::string name = "Crowd" + std::to_string(i);
            Place(name, {kCentre.x - 10 + i % 20, kCentre.y - 5 + i / 20});
            const int bought = stacks * kPotionStack;
            m_server->RunCommand("gold",
                                 std::vector<std::string>{name, std::to_string(kStartingGold - bought * kPotionPrice)});
            if (bought > 0)
                m_server->RunCommand("give", std::vector<std::string>{name, kPotion, std::to_string(bought)});
        }
        for (int i = 0; i < m_players; ++i) {
            const Practice::Role& role = *accounts.FindRole(std::string_view("Crowd" + std::to_string(i)));
            m_homes.push_back(Practice::World::PlayerOf(role).cell);
        }
        OpenShops();
        JoinUp();
        Settle([] { return false; }, 20);
    }

    /// One tick: every player asks for its next step, purchase and stage of its trade, and the server answers.
    void Tick()
    {
        for (int i = 0; i < m_players; ++i)
            Ask(i);
        ++m_tick;
    }

    /// Not inlined, so that a profile can count the timed pump alone.
    [[gnu::noinline]] void PumpServer() { m_server->Pump(kTickMs); }
    void PumpBots()
    {
        for (const auto& bot : m_bots)
            bot->Pump();
    }
    double TakeLongestWriteMs() { return m_server->GetStore().TakeLongestWrite() / 1000.0; }
    double TakeLongestCommitMs() { return m_server->GetStore().TakeLongestCommit() / 1000.0; }
    double TakeLongestCheckpointMs() { return m_server->GetStore().TakeLongestCheckpoint() / 1000.0; }
    double TakeLongestCheckpointWaitMs() { return m_server->GetStore().TakeLongestCheckpointWait() / 1000.0; }
    double TakeLongestPumpMs() { return m_server->TakeLongestPump() / 1000.0; }
    double TakeLongestServerSyncMs() { return m_server->GetStore().TakeLongestServerSync() / 1000.0; }
    int64_t CountServerSyncs() { return m_server->GetStore().CountServerSyncs(); }
    int64_t CountPutOff() { return m_server->GetStore().CountPutOff(); }
    int64_t CountRowsPut() { return m_server->GetStore().CountRowsPut(); }
    void WaitForCheckpoint() { m_server->GetStore().WaitForCheckpoint(); }
    int64_t CountCarriedRowsSought() { return m_server->GetStore().CountCarriedRowsSought(); }

private:
    /// On the cell, or the nearest free one along its row.
    void Place(const std::string& name, Practice::Cell cell)
    {
        for (int step = 0; step < 40; ++step) {
            const int x = cell.x + (step % 2 == 0 ? step / 2 : -(step / 2 + 1));
            try {
                m_server->RunCommand(
                    "place", std::vector<std::string>{name, "village", std::to_string(x), std::to_string(cell.y)});
                return;
            } catch (const std::runtime_error&) {
                continue;  // somebody or something stands there
            }
        }
        throw std::runtime_error("the village has no room for " + name);
    }

    void Settle(const std::function<bool()>& done, int passes = 2000)
    {
        for (int pass = 0; pass < passes && !done(); ++pass) {
            PumpBots();
            m_server->Pump(kTickMs);
            PumpBots();
        }
    }

    /// Each befriends its partner and has a mail; the first founds a family, and takes in all the others.
    void JoinUp()
    {
        auto found = MakeMessage<Proto::FamilyNameInputAck>();
        found.familyName = "Crowd";
        m_bots[0]->Send(found);
        Settle([] { return false; }, 20);
        const uint64_t family = std::stoull(m_server->RunCommand("family_id", std::vector<std::string>{"Crowd"}));
        for (int i = 0; i < m_players; ++i) {
            if (const int partner = PartnerOf(i); partner >= 0) {
                auto befriend = MakeMessage<Proto::FriendAddReq>();
                befriend.roleName = "Crowd" + std::to_string(partner);
                m_bots[static_cast<size_t>(i)]->Send(befriend);
            }
            auto apply = MakeMessage<Proto::FamilyJoinReq>();
            apply.familyGuid = family;
            if (i > 0)
                m_bots[static_cast<size_t>(i)]->Send(apply);
            m_server->RunCommand("mail", std::vector<std::string>{"Crowd" + std::to_string(i), "Welcome", "10"});
        }
        Settle([] { return false; }, 50);
        for (size_t i = 1; i < m_bots.size(); ++i) {
            auto accept = MakeMessage<Proto::FamilyJoinAck>();
            accept.roleGuid = m_bots[i]->Guid();
            accept.accept = 1;
            m_bots[0]->Send(accept);
        }
        Settle([] { return false; }, 50);
    }

    void OpenShops()
    {
        const auto& world = m_server->GetRules<Practice::World>();
        uint64_t merchant = 0;
        for (const Practice::Entity* npc : world.All<Practice::Entity>()) {
            if (npc->GetKind() == Practice::Kind::Npc && npc->templateId == kMerchant)
                merchant = npc->guid;
        }
        if (merchant == 0)
            throw std::runtime_error("the village has no merchant");
        for (const auto& bot : m_bots) {
            auto talk = MakeMessage<Proto::NpcTalkReq>();
            talk.npcId = merchant;
            talk.link = "shop";
            bot->Send(talk);
        }
    }

    /// Partners are neighbours; the last of an odd crowd has none, and trades with nobody.
    int PartnerOf(int index) const
    {
        const int partner = index % 2 == 0 ? index + 1 : index - 1;
        return partner < m_players ? partner : -1;
    }

    void Ask(int index)
    {
        PracticeBot& bot = *m_bots[static_cast<size_t>(index)];
        const Practice::Cell home = m_homes[static_cast<size_t>(index)];
        auto step = MakeMessage<Proto::MoveReq>();
        step.moveFlag = 1;
        step.x = static_cast<uint16_t>(m_tick % 2 == 0 ? home.x : home.x + 1);
        step.y = static_cast<uint16_t>(home.y);
        bot.Send(step);

        auto buy = MakeMessage<Proto::TradeNpcBuy>();
        buy.shopId = kFirstShop;
        buy.itemId = kPotionRow;
        buy.count = 1;
        bot.Send(buy);

        // The even partner asks; a trade takes five ticks from the request to both confirming.
        const int partnerIndex = PartnerOf(index);
        if (partnerIndex < 0)
            return;
        const bool asker = index % 2 == 0;
        PracticeBot& partner = *m_bots[static_cast<size_t>(partnerIndex)];
        switch (m_tick % kTradeStages) {
        case 0:
            if (asker) {
                auto request = MakeMessage<Proto::TradeP2PRequest>();
                request.targetId = partner.Guid();
                bot.Send(request);
            }
            break;
        case 1:
            if (!asker) {
                auto answer = MakeMessage<Proto::TradeP2PResponse>();
                answer.requesterId = partner.Guid();
                answer.accept = 1;
                bot.Send(answer);
            }
            break;
        case 2: {
            auto gold = MakeMessage<Proto::TradeP2PGold>();
            gold.gold = 1 + index % 7;
            bot.Send(gold);
            break;
        }
        case 3: {
            auto lock = MakeMessage<Proto::TradeP2PLock>();
            lock.lockState = 1;
            bot.Send(lock);
            break;
        }
        default:
            bot.Send(MakeMessage<Proto::TradeP2PConfirme>());
            break;
        }
    }

    int m_players;
    StarterTables m_tables;
    TempDir m_folder;
    std::unique_ptr<PracticeServer> m_server;
    std::vector<std::unique_ptr<PracticeBot>> m_bots;
    std::vector<Practice::Cell> m_homes;  // where each paces from
    uint64_t m_tick = 0;
};

void PumpEachTick(benchmark::State& state, Crowd& crowd)
{
    crowd.TakeLongestWriteMs();
    crowd.TakeLongestCommitMs();
    crowd.TakeLongestCheckpointMs();
    crowd.TakeLongestCheckpointWaitMs();
    crowd.TakeLongestPumpMs();
    crowd.TakeLongestServerSyncMs();
    const int64_t syncs = crowd.CountServerSyncs();
    const int64_t putOff = crowd.CountPutOff();
    const int64_t put = crowd.CountRowsPut();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Tick();
        crowd.PumpBots();
        Engine::Clock::Advance(20);
        state.ResumeTiming();
        crowd.PumpServer();
        state.PauseTiming();
        crowd.PumpBots();
        state.ResumeTiming();
    }
    state.counters["longest_write_ms"] = crowd.TakeLongestWriteMs();
    state.counters["longest_commit_ms"] = crowd.TakeLongestCommitMs();
    state.counters["longest_checkpoint_wait_ms"] = crowd.TakeLongestCheckpointWaitMs();
    state.counters["longest_checkpoint_ms"] = crowd.TakeLongestCheckpointMs();
    state.counters["longest_pump_ms"] = crowd.TakeLongestPumpMs();
    state.counters["syncs_on_pump"] = static_cast<double>(crowd.CountServerSyncs() - syncs);
    state.counters["longest_sync_on_pump_ms"] = crowd.TakeLongestServerSyncMs();
    state.counters["put_off"] = static_cast<double>(crowd.CountPutOff() - putOff);
    state.counters["rows_put"] =
        benchmark::Counter(static_cast<double>(crowd.CountRowsPut() - put), benchmark::Counter::kAvgIterations);
}

void CrowdTick(benchmark::State& state)
{
    Engine::Clock::Freeze();
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0,
                static_cast<int>(state.range(3)));
    PumpEachTick(state, crowd);
    Engine::Clock::Unfreeze();
}

/// SQLite's own file system, but one whose writes fail as on a full disk while `full` holds. The default while it
/// lives.
class FullDisk : public Practice::Store::ForwardingDisk {
public:
    FullDisk() : ForwardingDisk("full-disk", true) {}

    std::atomic<bool> full = false;

protected:
    int Write(File& file, const void* from, int size, sqlite3_int64 at) override
    {
        return full ? SQLITE_FULL : file.Write(from, size, at);
    }
};

void CrowdOnAFullDisk(benchmark::State& state)
{
    FullDisk disk;  // beneath the world's, for as long as it is open
    Engine::Clock::Freeze();
    {
        Crowd crowd(static_cast<int>(state.range(0)), 0, true);
        crowd.WaitForCheckpoint();
        disk.full = true;
        const int64_t sought = crowd.CountCarriedRowsSought();
        PumpEachTick(state, crowd);
        state.counters["carried_rows_sought"] = benchmark::Counter(
            static_cast<double>(crowd.CountCarriedRowsSought() - sought), benchmark::Counter::kAvgIterations);
        disk.full = false;  // for the stop's keep
    }
    Engine::Clock::Unfreeze();
}

}  // namespace

void IdleWorld(benchmark::State& state)
{
    StarterTables tables;
    TempDir folder;
    const std::string path = folder.Path("world.sqlite");
    {
        PracticeServer maker(OptionsFor(path));
        AddRolesAway(maker, static_cast<int>(state.range(0)));
    }
    const auto start = std::chrono::steady_clock::now();
    PracticeServer server(OptionsFor(path));
    if (!server.Start())
        throw std::runtime_error("the practice server cannot listen");
    state.counters["start_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state)
        server.Pump(kTickMs);
}

// Kept 0: in memory only; 1: in a file. Stacks: full stacks of the potion in each package at the start, twenty of
// its 80 cells as about forty seconds of a run leave them. A purchase fills the package, so the run is bounded.
BENCHMARK(CrowdTick)
    ->ArgNames({"players", "away", "kept", "stacks"})
    ->Args({10, 0, 1, 0})
    ->Args({10, 10000, 1, 0})
    ->Args({25, 0, 1, 0})
    ->Args({50, 0, 1, 0})
    ->Args({100, 0, 0, 0})
    ->Args({100, 0, 1, 0})
    ->Args({100, 0, 1, 20})
    ->Args({150, 0, 1, 0})
    ->Args({200, 0, 0, 0})
    ->Args({200, 0, 1, 0})
    ->Args({200, 0, 1, 20})
    ->Args({100, 10000, 1, 0})
    ->Args({200, 10000, 1, 0})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdOnAFullDisk)->ArgName("players")->Arg(100)->Arg(200)->Iterations(100)->Unit(benchmark::kMillisecond);
// The CPU time is what counts: the pump waits for the tick.
BENCHMARK(IdleWorld)->ArgName("away")->Arg(0)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);

namespace {

/// What a pump costs while the disk is full: every role in the world is put anew after a write that failed, whose
/// rows are carried to the next. Each role has its bag of rows; the write fails as a full disk's would.
void RolesPutAnewAfterAFailedWrite(benchmark::State& state)
{
    const int roles = static_cast<int>(state.range(0));
    constexpr int kRowsOfARole = 40;
    Practice::Store::Database world{std::string(Practice::Store::Database::kInMemory)};
    world.Execute("CREATE TABLE bags (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, count INTEGER)");
    Practice::Store::KeptTable& bags =
        world.Keep("bags", {"id"}, {"owner", "count"}, Practice::Store::Rows::OfRole("owner"));
    bags.Load();
    const auto putAll = [&](int64_t count) {
        for (int64_t role = 0; role < roles; ++role) {
            bags.Restate(role);
            for (int64_t row = 0; row < kRowsOfARole; ++row)
                bags.Put({role * kRowsOfARole + row}, {role, count});
        }
    };
    putAll(0);
    world.WriteBack();
    world.Execute("CREATE TEMP TRIGGER full BEFORE UPDATE ON bags BEGIN SELECT RAISE(ABORT, 'full'); END");
    int64_t count = 1;
    const int64_t sought = world.CountCarriedRowsSought();
    for (auto _ : state) {
        putAll(count++);
        try {
            world.WriteBack();
        } catch (const Practice::Store::KeepError&) {
            continue;  // as on a full disk: carried to the next
        }
    }
    state.counters["carried_rows_sought"] = benchmark::Counter(
        static_cast<double>(world.CountCarriedRowsSought() - sought), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(RolesPutAnewAfterAFailedWrite)->ArgName("roles")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
