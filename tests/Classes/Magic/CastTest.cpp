#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

TEST(Cast, TheClientsFramesCarryAFireballFromTheCircleToTheBlast)
{
    constexpr int kFireball = 201;
    TestClient client;
    client.EnterWorld({.job = 2});
    client.Wait(500);
    const TerrainPoint cell = ActorStage::Self().GetCurPosition();
    const auto monster = ActorStage::AddMonster(ActorStage::kMonsterId + 9999, 1, {cell.x + 4, cell.y});
    ASSERT_TRUE(ActorStage::Scene().GetPlayerSelf()->UseSkill(kFireball, false, monster));

    const auto& magics = CMagicManagerCL::GetInstance()->GetActiveMagics();
    for (const int templateId : {20, 2010, 2011}) {
        const auto isThat = [templateId](const auto& entry) {
            return entry.second->GetInfo().templateId == templateId;
        };
        ASSERT_TRUE(client.WaitUntil([&] { return std::ranges::any_of(magics, isThat); })) << templateId;
    }
    EXPECT_TRUE(client.WaitUntil([&] { return magics.empty(); }));
}

}  // namespace
