/*
 * Loads a small skeleton from temporary files and checks it by the pixels it draws, the notices it
 * sends and the errors it logs. The fixture holds the screen and the files, and `Load` picks the
 * format from the file's suffix, with one atlas for both formats. One test lets the screen's
 * frozen clock drive the node; the others call `Update` themselves, so their times are exact.
 */
#include "Platform/Engine/SkeletonNode.h"
#include "tests/Platform/Support/TestScreen.h"
#include "tests/Platform/Support/TestSkeleton.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Skeleton : public testing::Test {
protected:
    RefPtr<SkeletonNode> Load(const std::string& file) const
    {
        const auto format = file.ends_with(".json") ? SkeletonFormat::Json : SkeletonFormat::Binary;
        return SkeletonNode::FromFiles(file, format, m_files.atlas, 1);
    }

    TestScreen m_screen{300, 300};
    TestSkeleton m_files;
};

TEST_F(Skeleton, PlaysInTheSceneFromEitherFormat)
{
    for (const std::string& file : {m_files.json, m_files.binary}) {
        const auto node = Load(file);
        ASSERT_TRUE(node);
        node->SetPosition(150, 150);
        m_screen.Root()->AddChild(node);
        EXPECT_EQ(m_screen.Pixel(250, 150), 0xFFFF0000);
        EXPECT_TRUE(node->SetSkin("cold"));
        node->SetAnimation(0, "turn", false);
        node->SetTimeScale(2);
        // 31 frames of 17 ms make 527 ms, or 1.054 s at double speed, just past the end of the
        // one-second turn. The hand then points down the screen, from (250, 150) to (150, 250).
        m_screen.Step(31);
        EXPECT_EQ(m_screen.Pixel(150, 250), 0xFF0000FF);
        // Otherwise the first node would still paint these pixels while the second format is
        // checked.
        node->RemoveFromParent();
    }
}

TEST_F(Skeleton, QueuesMixesAndReports)
{
    const auto node = Load(m_files.json);
    std::string log;
    for (int kind = 0; kind < SkeletonNotice::kKindCount; ++kind) {
        node->SetListener(SkeletonNotice::Kind(kind), [&](const SkeletonNotice& notice) {
            // The names are indexed by kind, so they must stand in the order of the enum and be as
            // many as `kKindCount`.
            log += std::array{"start ", "end ", "complete ", "event "}[notice.kind] + notice.animation + ';';
        });
    }
    node->SetMix("reach", "turn", 1);
    node->SetAnimation(0, "reach", true);
    node->AddAnimation(0, "turn", false, 0.5f);
    node->Update(1.25f);
    EXPECT_EQ(std::exchange(log, {}), "start reach;complete reach;");
    // The delay counts from the end of the one-second "reach", so "turn" starts at 1.5 s. At 2.0 s
    // it is 0.5 s old, which is where its event lies.
    node->Update(0.75f);
    EXPECT_EQ(std::exchange(log, {}), "end reach;start turn;event turn;");
    const Transform& hand = node->GetBoneTransform(1);
    // Halfway through the one-second mix, the hand is between 200 from "reach" and its resting
    // 100, at 150. The length is measured because the root is turning as well.
    EXPECT_NEAR(std::hypot(hand.tx, hand.ty), 150, 0.01);
    node->Update(5);
    EXPECT_EQ(log, "complete turn;end turn;");
}

TEST_F(Skeleton, ADamagedFileIsNamedInAnError)
{
    const std::pair<const char*, std::string> damagedAndRead[] = {
        {"figure.json", m_files.json}, {"figure.skel", m_files.binary}, {"figure.atlas", m_files.json}};
    for (const auto& [damaged, read] : damagedAndRead) {
        const std::string good = m_files.folder.Read(damaged);
        ForEachDamagedCopy(good, [&](const std::string& bytes) {
            m_files.folder.Write(damaged, bytes);
            const ExpectedErrors errors;
            // A damaged copy may still load, and then it must play past the event at 0.5 s; if it
            // does not load, the error must name the file.
            if (const auto node = Load(read)) {
                node->SetAnimation(0, "turn", true);
                node->Update(0.7f);
            } else {
                EXPECT_TRUE(errors.Contains(damaged)) << damaged;
            }
        });
        // The next row may read this file again and needs it whole.
        m_files.folder.Write(damaged, good);
    }
}

}  // namespace
