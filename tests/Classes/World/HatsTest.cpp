// What players wear on their heads, in the running client: the hat layer of a figure, and the option to hide hats.
#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/AvatarTypes.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/TerrainRenderItemCL.h"
#include "Classes/World/GameSence.h"
#include "GameData/Roles/RoleAttr.h"
#include "Platform/Engine/Node.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kManPointedHat = 27101;
constexpr uint32_t kWomanPointedHat = 27601;
constexpr uint32_t kWarriorHair = 27000;
constexpr uint32_t kWomanTaoistHair = 27502;

int CountNodes(const Engine::Node& node)
{
    int count = 1;
    for (const auto& child : node.GetChildren())
        count += CountNodes(*child);
    return count;
}

TEST(Hats, AMagesPointedHatIsAHatThatTheOptionTakesOff)
{
    TestClient client;
    client.EnterWorld({.name = "Merlin", .job = kJobMage, .gender = kSexMan});
    client.AddBot({.name = "Morgana", .job = kJobMage, .gender = kSexWoman, .account = "ann"});
    client.AddBot({.name = "Brand", .job = kJobWarrior, .gender = kSexMan, .account = "bob"});
    client.AddBot({.name = "Lin", .job = kJobTaoist, .gender = kSexWoman, .account = "cat"});
    GameSence& scene = *GameSence::GetInstance();
    ASSERT_TRUE(client.WaitUntil([&] { return scene.GetNearbyPlayers().size() >= 3; }));

    const struct {
        std::string name;
        uint32_t hat, hair;
    } cases[] = {
        {"Merlin", kManPointedHat, 0},  // a hat takes the place of the hair, and carries what shows under it
        {"Morgana", kWomanPointedHat, 0},
        {"Brand", 0, kWarriorHair},
        {"Lin", 0, kWomanTaoistHair},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RDSmartPtr<AvatarCL> avatar;
        if (c.name == "Merlin")
            avatar = scene.GetPlayerSelf()->GetAvatar();
        for (const auto& player : scene.GetNearbyPlayers()) {
            if (player->GetPlayerName() == c.name)
                avatar = player->GetAvatar();
        }
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->GetPartID(kSlotHat), c.hat);
        EXPECT_EQ(avatar->GetPartID(kSlotHair), c.hair);
    }

    // The two mages' hats leave the figures' layers, and come back.
    const Engine::Node& bodies = *scene.GetRenderLayers()->bodies;
    client.Step(2);
    const int worn = CountNodes(bodies);
    scene.SetHideHats(true);
    client.Step(2);
    EXPECT_EQ(CountNodes(bodies), worn - 2);
    scene.SetHideHats(false);
    client.Step(2);
    EXPECT_EQ(CountNodes(bodies), worn);
}

}  // namespace
