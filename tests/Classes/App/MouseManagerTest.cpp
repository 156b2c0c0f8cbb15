/*
 * Checks what the mouse manager does with a carried item released over the world, which class its
 * instance has, and how a picture follows the pointer. The drops are judged by the message that
 * reaches the server or by the box that appears instead.
 */
#include "Classes/App/MouseManagerCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

namespace {

class Pointer : public ItemStage, public testing::Test {
protected:
    // Calls the release handler directly, with just the item's id and site filled in, so no real
    // drag is needed.
    void DropOnTheWorld(uint64_t guid, int site)
    {
        ItemGUIDataCL carried;
        carried.m_nGUID = guid;
        carried.m_nPos = site;
        MouseManager::GetInstance()->GameSenceOnLBtnUp(&carried);
    }

    MouseManagerCL& mouse = *MouseManagerCL::GetInstance();
};

TEST_F(Pointer, OnlyAPackageItemCanBeDroppedAndAHerosGoesToThePlayer)
{
    const uint64_t hero = SummonHero();
    Add(Guid(1), kSword, 1);
    Add(Guid(2), kPotion, 22);
    // Lies at the same site number as the potion before it, but its param1 holds the hero's id,
    // which makes it the hero's item.
    Add(Guid(3), kPotion, 22, 1, [hero](Proto::ITEM_INFO& item) { item.param1 = hero; });
    Store().UpdataItemToUI();

    // The hero's potion is moved and not dropped: it goes from the hero to the player, into slot
    // 23, as the player's own potion is at 22.
    DropOnTheWorld(Guid(3), 22);
    const auto move = TakeSent<Proto::DummyItemMove>();
    ASSERT_TRUE(move);
    EXPECT_EQ(std::tuple(move->fromRoleId, move->toRoleId, move->toSlot, move->itemId),
              std::tuple(hero, self, 23, Guid(3)));

    // The sword at site 1 only brings up a box. The box is closed again before the next drop, so
    // that it can't get in the way.
    DropOnTheWorld(Guid(1), 1);
    EXPECT_TRUE(MessageBoxCL::Find(MessageBoxCL::kDefaultName));
    EXPECT_FALSE(TakeSent<Proto::ItemDrop>());
    client.Tap("MessageBox_OK");

    DropOnTheWorld(Guid(2), 22);
    const auto drop = TakeSent<Proto::ItemDrop>();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->itemGuid, Guid(2));
}

// Uses no fixture, because Pointer fetches MouseManagerCL while it is built, and here the base
// accessor has to come first.
TEST(MouseManagerInstance, IsTheGamesOwnWhicheverAccessorComesFirst)
{
    ResetSingletons();
    MouseManager* first = MouseManager::GetInstance();
    EXPECT_EQ(first, MouseManagerCL::PeekInstance());
    EXPECT_NE(dynamic_cast<MouseManagerCL*>(first), nullptr);
}

TEST_F(Pointer, CarriesAPictureUntilItIsCleared)
{
    constexpr int64_t kOpaquePicture = 1904500013;
    mouse.SetMousePos(400, 200);
    // Samples 8 pixels up and left of the pointer at (400, 200), where the carried picture is
    // drawn. Each call captures a new image, so the colours can be compared over time.
    const auto underPointer = [&] { return client.Capture().At(392, 192).ToArgb(); };
    const auto ground = underPointer();
    mouse.GetMouseImageInfo().imageId = kOpaquePicture;
    client.Wait(200);
    EXPECT_NE(underPointer(), ground);
    mouse.GetMouseImageInfo().imageId = 0;
    EXPECT_EQ(underPointer(), ground);
}

}  // namespace
