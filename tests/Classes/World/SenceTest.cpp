/*
 * Runs the real scene without a server: the fixture marks the game as entered, loads a map, and
 * hands the scene the records that announce players, monsters, NPCs and items. The tests then ask
 * who stands where, what can be selected, reached or picked up, and what is drawn. Each starts in
 * the village with the player at (30, 30), from which the distances in the tests are counted.
 */
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameStatus.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/TerrainCL.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/Sprite.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kSelf = 1;
// The kind takes the bits from 60 up, so a small number added to it cannot clash with ids of
// another kind. The shift needs the 64-bit type, as int is too narrow for it.
constexpr uint64_t kMonster = uint64_t{2} << 60;
constexpr uint64_t kNpc = uint64_t{3} << 60;
constexpr uint64_t kItem = uint64_t{4} << 60;

/// The real client, with a scene that the test fills in place of a server.
class Sence : public testing::Test {
protected:
    Sence()
    {
        GameStatus::GetInstance()->m_inGame = true;
        scene.SetPlayer(MakeSmart<CPlayer>());
        scene.SetPlayerSelfID(kSelf);
        Enter("village", {30, 30});
    }

    void Enter(const std::string& map, TerrainPoint cell)
    {
        scene.OnEnterMap();
        scene.ClearNodeTree();
        ASSERT_TRUE(scene.LoadTerrain(map));
        scene.SetRoleMapSize(scene.GetTerrain()->GetWidth(), scene.GetTerrain()->GetHeight());
        AddPlayer(kSelf, cell);
    }

    RDSmartPtr<RoleCL> AddPlayer(uint64_t guid, TerrainPoint cell)
    {
        SRoleProp prop;
        prop.roleId = guid;
        prop.x = static_cast<uint16_t>(cell.x);
        prop.y = static_cast<uint16_t>(cell.y);
        scene.OnPlayerAppear(guid == kSelf ? scene.GetSelfRole() : nullptr, prop, false);
        return scene.GetRoleByID(guid);
    }

    // The record goes into one of two views, and the lookup has to ask the same one: a monster put
    // in with heroView is not found by GetRoleByID.
    RDSmartPtr<CMonster> AddMonster(uint64_t number, uint16_t x, uint16_t y, bool heroView = false)
    {
        _SMonsterAppear record;
        record.guid = kMonster + number;
        record.templateId = 1;
        record.x = x;
        record.y = y;
        scene.OnMonsterAppear(record, heroView);
        return scene.GetMonster(record.guid, heroView);
    }

    // Declared before scene, whose initialiser already asks for the GameSence instance, so the
    // client is set up first.
    TestClient client;
    GameSence& scene = *GameSence::GetInstance();
};

TEST_F(Sence, KeepsTheTwoViewsAndTheGridInStep)
{
    AddMonster(1, 31, 30);
    AddMonster(2, 33, 30, true);
    EXPECT_FALSE(scene.GetRoleByID(kMonster + 2));
    EXPECT_FALSE(scene.CanStandOn({31, 30}, scene.GetSelfRole()));
    EXPECT_TRUE(scene.CanStandOn({33, 30}, scene.GetSelfRole()));
    // The straight way leads through (31, 30), where the first monster stands, so the first step
    // must go round it.
    EXPECT_NE(scene.FindPath({30, 30}, {32, 30}, 0, scene.GetSelfRole()).value().front(), (TerrainPoint{31, 30}));

    scene.SetCurSelect(scene.GetMonster(kMonster + 1));
    // The same guid appears again elsewhere: the old cell must be freed, and the selection must
    // name the role that is now there.
    const auto again = AddMonster(1, 10, 10);
    EXPECT_FALSE(scene.GetRoleOnGrid(31, 30));
    EXPECT_EQ(scene.GetRoleOnGrid(10, 10), again);
    EXPECT_EQ(scene.GetCurSelect(), again);
    EXPECT_TRUE(scene.CanStandOn({10, 10}, nullptr)) << "in a through region";

    // Set before the NPC is there: the status is kept for its template and must be on it when it
    // appears.
    scene.SetNPCQuestStatus(1, kQuestAcceptable);
    scene.OnNPCAppear({kNpc, "", 1, 14, 7}, false);
    EXPECT_EQ(scene.GetNPCByTemplateID(1)->GetQuestStatus(), kQuestAcceptable);

    scene.ClearSence();
    EXPECT_TRUE(scene.GetAllMonsters(true).empty());
    EXPECT_FALSE(scene.GetRoleOnGrid(10, 10));
    EXPECT_EQ(scene.GetSelectObjGUID(), 0u);
    EXPECT_EQ(scene.GetAliveRoleOnServerGrid(30, 30), scene.GetSelfRole());
}

TEST_F(Sence, GoesThroughTheLivingTargetsByDistance)
{
    const auto far = AddMonster(1, 35, 30);
    const auto near = AddMonster(2, 32, 30);
    // Dead, and only one cell away; the next monster is as near but has the player as its master.
    // Both must be skipped, so the round goes near (2 cells), far (5 cells), near again.
    AddMonster(3, 31, 30)->OnRoleDie();
    scene.GetSelfRole()->SetName("Ann");
    AddMonster(4, 30, 31)->SetMasterName("Ann");
    EXPECT_FALSE(scene.OnSelectTargetPlayer());
    for (const auto& expected : {near, far, near}) {
        EXPECT_TRUE(scene.OnSelectTargetMonster());
        EXPECT_EQ(scene.GetCurSelect(), expected);
    }
    EXPECT_EQ(scene.GetNearestMonster(RDRect::FromSize(0, 0, 100, 100), true), near);

    // Six cells off, farther than both living monsters, and still the one that must be chosen.
    const auto player = AddPlayer(2, {36, 36});
    EXPECT_TRUE(scene.SelectTargetByType(GameSence::kSelectOpponent));
    EXPECT_EQ(scene.GetCurSelect(), player);

    const auto inTheLake = AddMonster(5, 28, 73);
    EXPECT_TRUE(scene.CheckCanReachMonster(inTheLake, false));
    EXPECT_FALSE(scene.CheckCanReachMonster(inTheLake, true));
}

TEST_F(Sence, LeavesARefusedItemAloneForAWhile)
{
    GameStatus::GetInstance()->m_pickAllItems = true;
    scene.ItemAppear(MakeSmart<SenceItem>(kItem + 1, 1, TerrainPoint{33, 30}));
    scene.ItemAppear(MakeSmart<SenceItem>(kItem + 2, 1, TerrainPoint{31, 30}));
    EXPECT_FALSE(scene.GetNearestSenceItem(0));
    // The nearer item, one cell away, is now passed over for the one three cells away, until the
    // wait below has run out.
    scene.InsertDirtyItem(kItem + 2);
    EXPECT_EQ(scene.GetNearestSenceItem(8, true), scene.GetSenceItem(kItem + 1));
    client.Wait(10'100);
    EXPECT_EQ(scene.GetNearestSenceItem(8, true), scene.GetSenceItem(kItem + 2));
    GameStatus::GetInstance()->m_noAutoPickup = true;
    EXPECT_FALSE(scene.GetNearestSenceItem(8, true));
}

TEST_F(Sence, ShowsOnlyWhatIsNearTheCameraAtEveryScale)
{
    const auto near = AddPlayer(2, {32, 30});
    // Nine cells of 64 pixels are 576: from the middle at 640 that gives 1216 at scale 1, still on
    // the screen, but 1792 at scale 2.
    const auto atTheEdge = AddMonster(1, 39, 30);
    for (const float scale : {1.0f, 2.0f}) {
        GameStatus::GetInstance()->SetSceneScale(scale);
        scene.SetSceneScale();
        client.Step(2);
        EXPECT_TRUE(near->IsShown());
        EXPECT_EQ(atTheEdge->IsShown(), scale == 1);
        const RDPoint point{640 + static_cast<int>(128 * scale), 360};
        EXPECT_EQ(scene.MapPixelToScreen(near->GetCurPos()), point);
        EXPECT_EQ(near->getSprite()->ToWorld({}), Engine::Vec2(point.x, point.y));
        EXPECT_EQ(scene.ScreenToGrid(point), (TerrainPoint{32, 30}));
    }
    scene.SetHideOtherPlayer(true);
    client.Step(2);
    EXPECT_FALSE(near->IsShown());
}

TEST_F(Sence, ShowsThePlayerThroughTheTreeInFrontOfIt)
{
    // The village's blossom tree stands on this cell.
    constexpr TerrainPoint kTree{19, 26};
    const RDPoint foot = GameUtilty::GetCellCenter(kTree);
    // Looked up afresh at each call, since Enter clears the node tree and an older pointer could
    // dangle.
    const auto tree = [&]() -> const Engine::Node* {
        const RenderLayers& layers = *scene.GetRenderLayers();
        // Map rows count downwards and node positions upwards, so y is taken from the map's
        // height.
        const Engine::Vec2 place(foot.x, layers.mapHeight - float(foot.y + MapObject::kFootRise));
        for (const auto& node : layers.bodies->GetChildren()) {
            if (dynamic_cast<const Engine::Sprite*>(node.Get()) && node->GetPosition() == place)
                return node.Get();
        }
        return nullptr;
    };
    const struct {
        TerrainPoint self;
        bool seeThrough;
    } cases[] = {
        {{kTree.x, kTree.y - 1}, true},   // behind it
        {{kTree.x, kTree.y + 1}, false},  // in front of it
        {{kTree.x + 6, kTree.y - 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.self.x << "," << c.self.y);
        Enter("village", c.self);
        client.Capture();  // the tree's picture has loaded
        client.Step(2);
        ASSERT_TRUE(tree());
        EXPECT_EQ(tree()->GetOpacity() < 255, c.seeThrough);
    }
}

TEST_F(Sence, DrawsBothMapsAndKeepsNoNodesOfTheLast)
{
    const auto look = [&](const std::string& map, TerrainPoint cell) {
        Enter(map, cell);
        const Engine::Image shot = client.Capture();
        // Only x goes into the name, so the second visit to (10, 10) overwrites the picture of the
        // first.
        if (const char* folder = std::getenv("TARNIX_SHOTS"))
            shot.Save(std::string(folder) + "/" + map + std::to_string(cell.x) + ".png");
        return Engine::GetCounters().nodesAlive;
    };
    const auto nodesAtFirst = look("village", {10, 10});
    look("village", {44, 47});
    look("forest", {7, 39});
    // Compared at the same map and cell as at first, since the number of nodes may differ from
    // place to place.
    EXPECT_EQ(look("village", {10, 10}), nodesAtFirst);
}

}  // namespace
