// The big map in the real client. Scenario "BigMap" plays it by touch.
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/World/GameSence.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

std::string GoalOf(const BigMapWindow& map)
{
    const RDWndBaseCL* goal = map.Child("MousePosEdit");
    return goal ? goal->GetTextM() : "<missing>";
}

}  // namespace

TEST(BigMap, AGoalGoesWithTheMapOnWhichItLay)
{
    TestClient client;
    const uint64_t self = client.EnterWorld();
    BigMapWindow::Open();
    auto* map = GetWnd<BigMapWindow>();
    ASSERT_TRUE(map);
    map->NPCListBox_OnLButtonUp("Mira");
    ASSERT_NE(GoalOf(*map), "") << "the merchant's cell as the goal";

    // The window stays open while the player goes to another map, and shows that one.
    client.Server().RunCommand("place", std::vector<std::string>{std::to_string(self), "forest", "12", "36"});
    ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetMapKeyName() == "forest"; }));
    client.Wait(200);
    map = GetWnd<BigMapWindow>();
    ASSERT_TRUE(map);
    EXPECT_EQ(GoalOf(*map), "") << "a cell of the village is no goal in the forest";
}
