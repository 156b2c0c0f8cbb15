/*
 * Carries one fireball from cast to blast through a running client and its practice server: the
 * server spawns a monster, the local player casts at it, and the active magics are watched until
 * they have come and gone.
 */
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

TEST(Cast, TheClientsFramesCarryAFireballFromTheCircleToTheBlast)
{
    constexpr int kFireball = 201;
    TestClient client;
    client.EnterWorld({.job = 2});
    client.Wait(500);
    const TerrainPoint cell = ActorStage::Self().GetCurPosition();
    // The fireball flies once the server has taken the cast, at a monster that it knows.
    const std::string guid = client.Server().RunCommand(
        "spawn", std::vector<std::string>{"slime", "village", std::to_string(cell.x + 4), std::to_string(cell.y)});
    // The command gives the GUID, but the scene may not have the monster yet, so the lambda keeps
    // looking and leaves what it finds here for the cast.
    RDSmartPtr<CMonster> monster;
    ASSERT_TRUE(
        client.WaitUntil([&] { return (monster = ActorStage::Scene().GetMonster(std::stoull(guid))) != nullptr; }));
    ASSERT_TRUE(ActorStage::Scene().GetPlayerSelf()->UseSkill(kFireball, false, monster));

    // Held by reference so that each poll sees the current map. The templates are awaited one
    // after the other.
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
