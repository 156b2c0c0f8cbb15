// What players wear on their heads, in the running client: the hat layer of a figure, and the option to hide hats.
#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/AvatarTypes.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/TerrainRenderItemCL.h"
#include "Classes/World/GameSence.h"
#include "GameData/Roles/RoleAttr.h"
#include "Platform/Engine/Node.h"
#include "tests/Classes/Support/TestClient.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr uint32_t kManPointedHat = 27101;
constexpr uint32_t kWomanPointedHat = 27601;
constexpr uint32_t kWarriorHair = 27000;
constexpr uint32_t kManMageHair = 27001;
constexpr uint32_t kWomanMageHair = 27501;
constexpr uint32_t kWomanTaoistHair = 27502;

int CountNodes(const Engine::Node& node)
{
    int count = 1;
    for (const auto& child : node.GetChildren())
        count += CountNodes(*child);
    return count;
}

/// The avatar parts whose pictures the figures' layer shows.
std::set<uint32_t> ShownParts(const Engine::Node& node)
{
    std::set<uint32_t> parts;
    if (const auto* sprite = dynamic_cast<const ImageSprite*>(&node); sprite && sprite->GetShownId() != 0)
        parts.insert(static_cast<uint32_t>(sprite->GetShownId() / 100'000));
    for (const auto& child : node.GetChildren())
        parts.merge(ShownParts(*child));
    return parts;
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
        // A hat takes the place of the hair, and carries what shows under it; the hair stays for hats hidden.
        {"Merlin", kManPointedHat, kManMageHair},
        {"Morgana", kWomanPointedHat, kWomanMageHair},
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

    // The two mages' hats leave the figures' layers, and their own hair shows in their place; then the hats come back.
    const Engine::Node& bodies = *scene.GetRenderLayers()->bodies;
    client.Step(2);
    const int worn = CountNodes(bodies);
    const auto shows = [&](uint32_t part) { return ShownParts(bodies).contains(part); };
    for (const uint32_t hat : {kManPointedHat, kWomanPointedHat})
        EXPECT_TRUE(shows(hat)) << hat;
    for (const uint32_t hair : {kManMageHair, kWomanMageHair})
        EXPECT_FALSE(shows(hair)) << hair;
    scene.SetHideHats(true);
    // The hair under a hat may be read from its pack and loaded only now, a frame or two apart.
    constexpr uint32_t kHairs[] = {kManMageHair, kWomanMageHair, kWarriorHair, kWomanTaoistHair};
    (void)client.WaitUntil([&] { return std::ranges::all_of(kHairs, shows); });
    EXPECT_EQ(CountNodes(bodies), worn);
    for (const uint32_t hat : {kManPointedHat, kWomanPointedHat})
        EXPECT_FALSE(shows(hat)) << hat;
    for (const uint32_t hair : kHairs)
        EXPECT_TRUE(shows(hair)) << hair;
    scene.SetHideHats(false);
    client.Step(2);
    EXPECT_EQ(CountNodes(bodies), worn);
    EXPECT_TRUE(shows(kWomanPointedHat));
    EXPECT_FALSE(shows(kWomanMageHair));
}

}  // namespace
