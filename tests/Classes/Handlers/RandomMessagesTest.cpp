// Every message of every module, with random fields. What it finds are crashes, hangs and the sanitizers' reports.
#include "Classes/Actors/CNpc.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CProtocolMgr.h"
#include "Classes/World/GameSence.h"
#include "Network/Protocol/Catalogue.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Network/Support/RandomBody.h"
#include "tests/Support/ExpectedErrors.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSeeds = 4;

class RandomMessages : public testing::Test, public TestClient {
protected:
    /// `prepare` runs before each message, and tells which objects and names exist.
    void SendAll(const std::function<RandomBodyOptions()>& prepare)
    {
        for (const Proto::ModuleCodec* module : Proto::AllModules()) {
            for (const Proto::MessageCodec& codec : module->messages) {
                SCOPED_TRACE(codec.name);
                RandomBodyOptions options = prepare();
                for (uint32_t seed = 0; seed < kSeeds; ++seed) {
                    options.extremes = seed == 0;
                    CProtocolMgr::GetInstance()->HandlePkg(RandomBody(codec.header, seed, options));
                }
                Step();
            }
        }
    }

    ExpectedErrors m_anyErrors;
};

TEST_F(RandomMessages, DoNoHarmBeforeLogin)
{
    SendAll([] { return RandomBodyOptions{}; });
}

TEST_F(RandomMessages, DoNoHarmInTheWorld)
{
    const auto isInVillage = [](uint64_t guid) {
        const GameSence* scene = GameSence::GetInstance();
        return GameStatus::GetInstance()->m_inGame && scene->GetRoleByID(guid) && scene->GetTerrain() &&
               !scene->GetNpcList().empty();
    };
    uint64_t self = 0;
    std::vector<uint64_t> guids;
    SendAll([&] {
        // Some messages end the session or leave the map; the ones after them deserve a world too.
        if (!isInVillage(self)) {
            Restart();
            self = EnterWorld();
            Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
            guids = {self};
            guids.push_back(std::stoull(Server().RunCommand("hero", std::vector<std::string>{"Hero"})));
            guids.push_back(
                std::stoull(Server().RunCommand("spawn", std::vector<std::string>{"1", "village", "12", "12"})));
            Step(3);
        }
        return RandomBodyOptions{.knownGuids = guids, .knownTexts = {"Hero", "village"}};
    });
}

}  // namespace
