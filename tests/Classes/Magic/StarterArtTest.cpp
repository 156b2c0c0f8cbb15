// The starter tables, templates and pictures agree with each other.
#include "Classes/Actors/AvatarPartCL.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Magic/CMagicTemplateManagerCL.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Tables/SkillConfig.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

// Checks a magic and, by recursion, all that it sets off. It ends at templates without children,
// so the starter templates must not form a loop. An ID of 0 means no magic and passes.
void ExpectMagicDrawn(int id)
{
    if (id == 0)
        return;
    SCOPED_TRACE(id);
    const auto magic = CMagicTemplateManagerCL::GetInstance()->GetTemplateByID(id);
    // Leaves only this call, so the other magics are still checked.
    ASSERT_TRUE(magic);
    // The first image after the last frame. With image 1000 and 4 frames it is 1004: 1003 must
    // exist and 1004 must not. The image is read unsigned because IDs may exceed the range of int.
    const int64_t end = magic->Get<uint32_t>(CMagicNewTemplateCL::kImage) + magic->Get(CMagicNewTemplateCL::kFrames);
    EXPECT_TRUE(ImageSprite::Exists(end - 1));
    EXPECT_FALSE(ImageSprite::Exists(end)) << "a frame is left out";
    for (const auto& child : magic->GetChildren())
        ExpectMagicDrawn(child.templateId);
}

void ExpectPartDrawn(uint32_t id)
{
    if (id == 0)
        return;
    const AvatarPartCL part(id, 0, 0);
    int frames = 0;
    for (int action = 0; action < kAvatarActionCount; ++action) {
        // Every part counts as having a walk, but characters and mounts never take one.
        if (action == kActionWalk && part.GetFrameCount(kActionAttack) == 0)
            continue;
        for (int frame = 0; frame < part.GetFrameCount(action); ++frame, ++frames) {
            for (int direction = 0; direction < kDirectionCount; ++direction) {
                const int64_t image = part.GetPicture(action, direction, frame).imageId;
                // Stops at the first missing picture, so a part without art reports one failure
                // instead of one for each frame and direction.
                ASSERT_TRUE(ImageSprite::Exists(image)) << image;
            }
        }
    }
    // A part with no frames at all would pass the loops above without a single check.
    EXPECT_GT(frames, 0) << "part " << id;
}

TEST(StarterArt, EverySkillBuffAndFigureHasItsPictures)
{
    TestClient client;
    DBManager& tables = *DBManager::GetInstance();
    for (const auto& [id, skill] : tables.GetSkillConfig()->byId) {
        // Looked up by the row's skillId; the key of the table only labels a failure.
        const auto* magics = CMagicTemplateManagerCL::GetInstance()->GetSkillTemplate(skill->skillId);
        ASSERT_TRUE(magics) << "skill " << id;
        ExpectMagicDrawn(skill->begEffectID);
        for (const SkillMagic& magic : *magics)
            ExpectMagicDrawn(magic.templateId);
    }
    for (const auto& [id, buff] : tables.GetBuffConfig()->byId) {
        ExpectMagicDrawn(static_cast<int>(buff->magicEffect));
        ExpectMagicDrawn(static_cast<int>(buff->disappearEffect));
    }

    // Listed by hand, since the loops below reach only the parts that items, monsters and NPCs
    // name.
    for (const uint32_t part : {8100u, 8150u, 27000u, 27001u, 27002u, 27500u, 27501u, 27502u, 11001u, 12001u, 13001u})
        ExpectPartDrawn(part);
    for (const auto& [id, item] : tables.GetItemConfig()->byId) {
        // Items that are not worn may have 0 here, which passes.
        ExpectPartDrawn(item->avatarMan);
        ExpectPartDrawn(item->avatarWomen);
    }
    for (const auto& [id, monster] : tables.GetMonsterConfig()->byId)
        ExpectPartDrawn(monster->model);
    for (const auto& [id, npc] : tables.GetNPCConfig()->byId)
        ExpectPartDrawn(npc->model);
}

}  // namespace
