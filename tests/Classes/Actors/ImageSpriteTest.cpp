// Sprites that show pictures by id, also while a crowd shares their lookups.
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/ActorImages.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/TextureCache.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kMissing = ActorImages::kShadow + 999;

/// Shows the picture on a new child of `parent`, waiting for it to load.
ImageSprite& Show(Engine::Node& parent, int64_t id)
{
    ImageSprite& sprite = *ImageSprite::AddTo(parent);
    while (!sprite.SetImage(id))
        Engine::TextureCache::Get().WaitForLoads();
    return sprite;
}

Engine::SpriteFrame* CanvasFrame(int64_t id)
{
    const auto texture = CanvasManagerCL::GetInstance()->GetScreenCanvas()->GetTexture(id);
    return texture ? texture->GetSpriteFrame() : nullptr;
}

TEST(ImageSprite, SharedLookupsShowWhatTheCanvasGivesAndNothingOfAnEarlierFrame)
{
    TestClient client;
    const auto parent = Engine::MakeRef<Engine::Node>();
    ASSERT_FALSE(ImageSprite::Exists(kMissing));
    {
        const ImageSprite::SharedLookups lookups;
        const ImageSprite::SharedLookups nested;
        Engine::SpriteFrame* first = Show(*parent, ActorImages::kShadow).GetFrame();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Show(*parent, ActorImages::kShadow).GetFrame(), first);
        EXPECT_EQ(first, CanvasFrame(ActorImages::kShadow));
        EXPECT_EQ(Show(*parent, kMissing).GetFrame(), nullptr);
    }

    // Once the lookups are over, the caches may let the picture go; a later crowd gets the one loaded anew.
    RDSetTickCount(RDGetTickCount() + 60000);
    CollectTextures(true);
    const ImageSprite::SharedLookups lookups;
    Engine::SpriteFrame* again = Show(*parent, ActorImages::kShadow).GetFrame();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, CanvasFrame(ActorImages::kShadow));
    EXPECT_EQ(Show(*parent, ActorImages::kShadow).GetFrame(), again);
}

}  // namespace
