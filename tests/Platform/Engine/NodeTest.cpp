/*
 * Checks the node tree and the actions that run on it: finding children, their order, ownership,
 * conversion of points, and what ends with a node. Nodes are counted references, so several tests
 * watch the number of nodes alive or a reference count to see that nothing is kept too long.
 * Timers and actions advance only with the frames of a TestScreen, so those tests need one, while
 * the plain tree tests do without.
 */
#include "Platform/Engine/Action.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Scheduler.h"
#include "tests/Platform/Support/TestScreen.h"
#include "tests/Support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Engine;

namespace {

TEST(Node, FindsChildrenByTagAsTheyComeChangeAndGo)
{
    for (const int others : {0, 50}) {  // without and with the index
        SCOPED_TRACE(others);
        const auto parent = MakeRef<Node>();
        const auto first = MakeRef<Node>();
        const auto second = MakeRef<Node>();
        // Two children share the tag 7, and the one added first is the answer.
        parent->AddChild(first, 0, 7);
        for (int i = 0; i < others; ++i)
            parent->AddChild(MakeRef<Node>(), 0, 100 + i);
        parent->AddChild(second, 0, 7);
        parent->AddChild(MakeRef<Node>(), 0, "named");
        EXPECT_EQ(first, parent->GetChildByTag(7));
        EXPECT_EQ(parent->GetChildByTag(Node::kNoTag), nullptr);

        // A new tag must take effect at once: 8 finds this child, and 7 falls to the second one.
        first->SetTag(8);
        EXPECT_EQ(second, parent->GetChildByTag(7));
        EXPECT_EQ(first, parent->GetChildByTag(8));
        // Adding a child elsewhere moves it, so the old parent must stop finding it.
        parent->GetChildByName("named")->AddChild(first);
        EXPECT_EQ(parent->GetChildByTag(8), nullptr);
        EXPECT_EQ(first, parent->GetChildByName("named")->GetChildByTag(8));
        parent->RemoveChildByTag(7);
        EXPECT_EQ(parent->GetChildByTag(7), nullptr);
        // Only the local variable still holds the removed node, so no reference is left behind in
        // the list or the index.
        EXPECT_EQ(second->GetRefCount(), 1);

        parent->RemoveAllChildren();
        EXPECT_EQ(parent->GetChildByTag(100), nullptr);
        // The node "named" was held by the parent alone and dies with the removal. Its child lives
        // on through the local variable and must not keep a pointer to the dead parent.
        EXPECT_EQ(first->GetParent(), nullptr);
    }
}

TEST(Node, SortsFewAndManyChangesAlike)
{
    // The fixed seed makes each run use the same changes.
    std::mt19937 random(1);
    const auto parent = MakeRef<Node>();
    for (int i = 0; i < 200; ++i)
        parent->AddChild(MakeRef<Node>(), i / 4);
    for (const int changes : {1, 3, 400}) {
        for (int i = 0; i < changes; ++i)
            parent->GetChildren()[random() % 200]->SetZOrder(random() % 50);
        parent->SortChildren();
        // Within one layer the order of adding decides, so the pair of both values must be sorted.
        EXPECT_TRUE(std::ranges::is_sorted(parent->GetChildren(), {}, [](const RefPtr<Node>& child) {
            return std::pair(child->GetZOrder(), child->GetInsertionOrder());
        }));
    }
}

TEST(Node, RefusesCyclesAndDiesWithItsLastHolder)
{
    const int64_t alive = GetCounters().nodesAlive;
    {
        const auto top = MakeRef<Node>();
        top->AddChild(MakeRef<Node>(), 0, 1);
        const ExpectedErrors cycle("below itself");
        // If this were allowed, parent and child would hold each other and neither would be freed,
        // which the count after the block would show.
        top->GetChildByTag(1)->AddChild(top);
        EXPECT_EQ(GetCounters().nodesAlive, alive + 2);
    }
    EXPECT_EQ(GetCounters().nodesAlive, alive);
}

TEST(Node, ConvertsPointsThroughItsAncestors)
{
    const auto parent = MakeRef<Node>();
    const auto child = MakeRef<Node>();
    parent->SetPosition(100, 50);
    parent->SetRotation(90);
    parent->AddChild(child);
    child->SetScale(2, 3);
    // The scale turns (1, 1) into (2, 3), the quarter turn clockwise makes that (3, -2), and the
    // parent's position gives (103, 48). FromWorld goes the same way back.
    EXPECT_NEAR(child->ToWorld({1, 1}).x, 103, 1e-3);
    EXPECT_NEAR(child->ToWorld({1, 1}).y, 48, 1e-3);
    EXPECT_NEAR(child->FromWorld({103, 48}).x, 1, 1e-3);
    EXPECT_NEAR(child->FromWorld({103, 48}).y, 1, 1e-3);
}

TEST(Node, OnlyCleanupEndsTheTimersAndActionsOfASubtree)
{
    TestScreen screen(4, 4);
    const auto branch = MakeRef<Node>();
    const auto leaf = MakeRef<Node>();
    branch->AddChild(leaf);
    Scheduler::Get().Every(leaf.Get(), "tick", 0, [](float) {});
    leaf->RunAction(Action::RotateTo(9, 90));

    // The pass without clean-up comes first, so the same timer and action are still there for the
    // second pass to end.
    for (const auto cleanup : {Node::Cleanup::No, Node::Cleanup::Yes}) {
        screen.Root()->AddChild(branch);
        EXPECT_TRUE(leaf->IsRunning());
        branch->RemoveFromParent(cleanup);
        EXPECT_FALSE(leaf->IsRunning());
        EXPECT_EQ(leaf->HasActions(), cleanup == Node::Cleanup::No);
        EXPECT_EQ(Scheduler::Get().IsScheduled(leaf.Get(), "tick"), cleanup == Node::Cleanup::No);
    }
}

TEST(Action, PlaysItsStepsInTurnAndCarriesSpareTimeOver)
{
    TestScreen screen(4, 4);
    const auto node = MakeRef<Node>();
    node->SetRotation(350);
    const auto other = MakeRef<Node>();
    screen.Root()->AddChild(other);
    int calls = 0;
    // This node is in no scene, yet its actions run.
    node->RunAction(Action::RotateTo(1, 10).Then(Action::RotateTo(1, 50)).Then([&] { ++calls; }));
    other->RunAction(Action::RotateTo(2, 90));

    screen.Step(1, 750);
    EXPECT_EQ(node->GetRotation(), 5);  // through north, not the long way round
    EXPECT_FLOAT_EQ(other->GetRotation(), 33.75f);
    screen.Step(1, 750);
    // After 1.5 s the first step has used 1 s, and the spare 0.5 s is half of the way from 10 to
    // 50.
    EXPECT_EQ(node->GetRotation(), 30);
    EXPECT_FLOAT_EQ(other->GetRotation(), 67.5f);
    EXPECT_EQ(calls, 0);
    // Frames go on past the end of the 2 seconds, and the callback must still have been called
    // only once.
    screen.Step(3, 750);
    EXPECT_EQ(node->GetRotation(), 50);
    EXPECT_EQ(other->GetRotation(), 90);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->HasActions());
}

TEST(Action, ACallbackMayDestroyItsNode)
{
    TestScreen screen(4, 4);
    const int64_t alive = GetCounters().nodesAlive;
    Node* node = screen.AddTopLeftNode();
    // Removing the node drops its last holder while its own action is running, and the step after
    // that must not be played. A counted reference in the callback would keep the node alive
    // through its own action.
    node->RunAction(Action::RotateTo(0, 0).Then([=] { node->RemoveFromParent(); }).Then([] { ADD_FAILURE(); }));
    screen.Step(2);
    EXPECT_EQ(GetCounters().nodesAlive, alive);
}

}  // namespace
