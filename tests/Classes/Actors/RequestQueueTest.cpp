// The local player's requests on their way, and which cast each answer of the server is for.
#include "Classes/Actors/RequestQueue.h"

#include "Platform/Engine/Clock.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPlainBlow = 25;
constexpr int kFireball = 201;

Proto::SpellGrid Cast(int skillId)
{
    auto request = MakeMessage<Proto::SpellGrid>();
    request.skillId = static_cast<uint16_t>(skillId);
    return request;
}

TEST(RequestQueue, AnAnswerIsForTheOldestCastOfItsSkillThatWentAndACastDroppedUnsentIsNeverAnswered)
{
    // The clock moves again when the test ends, whether it passed or not.
    const struct Frozen {
        Frozen() { Engine::Clock::Freeze(); }
        ~Frozen() { Engine::Clock::Unfreeze(); }
    } frozen;
    RequestQueue queue;
    queue.Add(Cast(kPlainBlow), 0);     // a blow that holds no magic
    queue.Add(Cast(kPlainBlow), 0, 7);  // and one that does
    ASSERT_TRUE(queue.TakeDue());
    queue.OnCastSent(kFireball, 8);  // past the queue
    EXPECT_EQ(queue.TakeAnsweredCast(kFireball), 8u);
    EXPECT_EQ(queue.TakeAnsweredCast(kFireball), 0u) << "answered already";
    EXPECT_EQ(queue.TakeAnsweredCast(kPlainBlow), 0u) << "the first blow, which holds nothing";
    queue.OnSpellAnswered();

    queue.Add(Cast(kFireball), 0, 9);
    EXPECT_EQ(queue.DropPending(), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(queue.TakeAnsweredCast(kPlainBlow), 0u) << "it never went";

    queue.OnCastSent(kFireball, 10);
    queue.Add(Cast(kPlainBlow), 0, 11);
    EXPECT_EQ(queue.Clear(), (std::vector<uint32_t>{11, 10})) << "no answer will come to either";
    EXPECT_EQ(queue.TakeAnsweredCast(kFireball), 0u);
    Engine::Clock::Unfreeze();
}

TEST(RequestQueue, AStepIsStampedAsItGoesOutNotWhenItWasQueued)
{
    // The clock moves again when the test ends, whether it passed or not.
    const struct Frozen {
        Frozen() { Engine::Clock::Freeze(); }
        ~Frozen() { Engine::Clock::Unfreeze(); }
    } frozen;
    RequestQueue queue;
    queue.Add(MakeMessage<Proto::MoveReq>(), 0);
    queue.Add(MakeMessage<Proto::MoveReq>(), 0);
    const auto stampOf = [](const Proto::Message* sent) { return static_cast<const Proto::MoveReq*>(sent)->sendTime; };
    const auto* first = queue.TakeDue();
    ASSERT_TRUE(first);
    const uint32_t firstStamp = stampOf(first);
    EXPECT_EQ(firstStamp, static_cast<uint32_t>(Engine::Clock::Milliseconds()));

    Engine::Clock::Advance(400);  // the second waits for the answer to the first
    EXPECT_TRUE(queue.OnMoveAnswered(firstStamp));
    const auto* second = queue.TakeDue();
    ASSERT_TRUE(second);
    EXPECT_EQ(stampOf(second), static_cast<uint32_t>(Engine::Clock::Milliseconds()));
    EXPECT_FALSE(queue.OnMoveAnswered(firstStamp)) << "a late answer to the first is not the second's";
}

}  // namespace
