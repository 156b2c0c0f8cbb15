/*
 * Checks which part ids share one avatar list in the pool, and how many frames an action ends up
 * listing.
 */
#include "Classes/Actors/AvatarPartCachePool.h"

#include "tests/Foundation/Support/WorkPath.h"

#include <gtest/gtest.h>

namespace {

TEST(AvatarFrames, AreSharedWithinAFamilyOfParts)
{
    // The shared id need not lie below: 9050 gives 9100 and 25000 gives 25001, while 8050 and 1234
    // stay as they are.
    const std::pair<int, int> cases[] = {{7123, 7000}, {26999, 26000}, {9050, 9100}, {25000, 25001},
                                         {8999, 8100}, {8050, 8050},   {1234, 1234}};
    for (const auto& [id, inner] : cases)
        EXPECT_EQ(AvatarPartCachePool::GetInnerAvatarID(id), inner);

    const WorkPath work;
    AvatarPartCachePool* pool = AvatarPartCachePool::GetInstance();
    const auto list = pool->GetAvatarActionList(nullptr, 7123);
    EXPECT_EQ(pool->GetAvatarActionList(nullptr, 7999), list);
    EXPECT_EQ(pool->GetAvatarActionListCount(7001)->m_counts[1][3], 6);  // fixed among the new avatars
    EXPECT_EQ(list->m_frames[1][3][5], 1305);
    EXPECT_FALSE(pool->GetAvatarActionList(nullptr, 40000) || pool->GetAvatarActionListCount(40000));
}

TEST(AvatarFrames, GetTheirAddedFramesButNeverMoreThanThirty)
{
    // Action 6 adds one frame and action 7 two, but an empty count stays empty and a negative one
    // lists as 0. With 29 frames, action 7 would reach 31 and stops at 30.
    const struct {
        int action, frameCount, listed;
    } cases[] = {{0, 4, 4}, {6, 4, 5}, {7, 4, 6}, {7, 0, 0}, {0, -3, 0}, {7, 29, 30}, {24, INT32_MAX, 30}};
    for (const auto& c : cases) {
        AvatarActionList list;
        AvatarActionListCount counts;
        AvatarPartCachePool::FillAction(list, counts, c.action, c.frameCount);
        EXPECT_EQ(counts.m_counts[c.action][7], c.listed) << c.action << " " << c.frameCount;
    }
}

}  // namespace
