// The practice server's tick with a hundred players in view of each other, each walking, buying at the merchant's and
// trading with a partner, who is its friend; all are of one family and have mail: with its world kept in a file, and
// with it kept in memory only. Keeping must cost at most half as much again, and no tick may wait more than 5 ms on the
// disk ("longest_commit_ms"; "longest_write_ms" adds the comparing of what is held with what was written, which the
// world in memory does too). Within a second of a change, after a pump's answers have left, the log is copied into the
// file beside the server ("longest_checkpoint_ms"); what a later pump waited for such a copy is
// "longest_checkpoint_wait_ms", which must stay under 5 ms.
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
#include "tools/PracticeServer/World/World.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kPlayers = 100;
constexpr uint16_t kMerchant = 2;
constexpr uint16_t kFirstShop = 1;
constexpr uint16_t kPotionRow = 1;
/// Around the merchant, within the distance of its service.
constexpr Practice::Cell kCentre{18, 9};
constexpr int kTradeStages = 5;

class Crowd {
public:
    explicit Crowd(bool kept)
    {
        Practice::Options options;
        options.resourceDir = ContentDir();
        options.timedNotices = false;
        options.keepReceived = false;
        if (kept)
            options.world = m_folder.Path("world.sqlite");
        m_server = std::make_unique<PracticeServer>(options);
        if (!m_server->Start())
            throw std::runtime_error("the practice server cannot listen");
        Practice::Accounts& accounts = m_server->GetAccounts();
        for (int i = 0; i < kPlayers; ++i) {
            const std::string name = "Crowd" + std::to_string(i);
            Practice::Account& account = accounts.Add(name, name);
            const Practice::Role& role = accounts.AddRole(account, name);
            m_bots.push_back(std::make_unique<PracticeBot>(m_server->GetPort(), account, role.Guid()));
        }
        Settle([&] { return std::ranges::all_of(m_bots, &PracticeBot::IsInWorld); });
        m_server->RunCommand("clear_monsters", std::vector<std::string>{"village"});
        auto& world = m_server->GetRules<Practice::World>();
        for (int i = 0; i < kPlayers; ++i) {
            const std::string name = "Crowd" + std::to_string(i);
            Practice::Player& player = Practice::World::PlayerOf(*accounts.FindRole(std::string_view(name)));
            const Practice::Cell around{kCentre.x - 5 + i % 10, kCentre.y - 5 + i / 10};
            world.Put(player, world.FindFreePlace({player.map, around}));
            m_homes.push_back(player.cell);
            m_server->RunCommand("gold", std::vector<std::string>{name, "1000000"});
        }
        OpenShops();
        JoinUp();
        Settle([] { return false; }, 20);
    }

    /// One tick: every player asks for its next step, purchase and stage of its trade, and the server answers.
    void Tick()
    {
        for (int i = 0; i < kPlayers; ++i)
            Ask(i);
        ++m_tick;
    }

    void PumpServer() { m_server->Pump(); }
    void PumpBots()
    {
        for (const auto& bot : m_bots)
            bot->Pump();
    }
    double TakeLongestWriteMs() { return m_server->GetStore().TakeLongestWrite() / 1000.0; }
    double TakeLongestCommitMs() { return m_server->GetStore().TakeLongestCommit() / 1000.0; }
    double TakeLongestCheckpointMs() { return m_server->GetStore().TakeLongestCheckpoint() / 1000.0; }
    double TakeLongestCheckpointWaitMs() { return m_server->GetStore().TakeLongestCheckpointWait() / 1000.0; }

private:
    static Practice::Cell HomeOf(int index) { return {kCentre.x - 5 + index % 10, kCentre.y - 5 + index / 10}; }

    void Settle(const std::function<bool()>& done, int passes = 2000)
    {
        for (int pass = 0; pass < passes && !done(); ++pass) {
            m_server->Pump(1);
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
        for (int i = 0; i < kPlayers; ++i) {
            auto befriend = MakeMessage<Proto::FriendAddReq>();
            befriend.roleName = "Crowd" + std::to_string(i % 2 == 0 ? i + 1 : i - 1);
            m_bots[static_cast<size_t>(i)]->Send(befriend);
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

        // Partners are neighbours, the even one asks; a trade takes five ticks from the request to both confirming.
        const bool asker = index % 2 == 0;
        PracticeBot& partner = *m_bots[static_cast<size_t>(asker ? index + 1 : index - 1)];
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

    StarterTables m_tables;
    TempDir m_folder;
    std::unique_ptr<PracticeServer> m_server;
    std::vector<std::unique_ptr<PracticeBot>> m_bots;
    std::vector<Practice::Cell> m_homes;  // where each paces from
    uint64_t m_tick = 0;
};

void CrowdTick(benchmark::State& state)
{
    Engine::Clock::Freeze();
    Crowd crowd(state.range(0) != 0);
    crowd.TakeLongestWriteMs();
    crowd.TakeLongestCommitMs();
    crowd.TakeLongestCheckpointMs();
    crowd.TakeLongestCheckpointWaitMs();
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
    Engine::Clock::Unfreeze();
}

}  // namespace

// 0: kept in memory only; 1: kept in a file. A purchase fills the package, so the run is bounded.
BENCHMARK(CrowdTick)->ArgName("kept")->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);
