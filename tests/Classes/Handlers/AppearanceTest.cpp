/*
 * Feeds hand-built server messages to the network handlers and checks what becomes of them in the
 * scene, in the actors' properties and in the events that scripts receive. The fixture adds item
 * and fashion rows to shared tables, and its helpers build or send the messages that several tests
 * need. A test sets the stage, calls a handler directly, then reads the actor or takes the
 * recorded Lua events. Several cases send the same message for the local player and for others,
 * because the handlers treat them differently.
 */
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/AppearNotices.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/FashionConfig.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/TestLua.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using Events = std::vector<CLuaValue>;

constexpr uint16_t kRobe = 9001;
constexpr uint16_t kSword = 9002;
constexpr uint16_t kCostume = 9003;
constexpr uint16_t kBoss = 5;
// No item row has this number; it reaches the avatar through the fashion row alone.
constexpr int32_t kHat = 7900;

// ActorStage is a base, so it is complete before the constructor body adds its rows to the tables.
class Appearance : public testing::Test, public ActorStage {
protected:
    Appearance()
    {
        AddItem(kRobe, 25010, 25011);
        AddItem(kSword, 9105, 9105);
        // The 99 ties the costume to the fashion row below, whose cloth model 8120 is then worn in
        // place of the item's own 8110.
        AddItem(kCostume, 8110, 8160, 99);
        DATA::Fashion fashion{};
        fashion.id = 99;
        fashion.clothModelID = 8120;
        fashion.hatShow = fashion.sheildShow = 1;
        // Copies all four bytes of the number, so hatID must be at least that wide.
        std::memcpy(&fashion.hatID, &kHat, sizeof kHat);
        fashion.sheildID = 11001;
        DATA::FashionConfig::sm_poInstance->FillMapping(fashion);
    }

    // A fashionId of 0 means that the item has no fashion row, as with the robe and the sword.
    static void AddItem(uint16_t id, uint16_t man, uint16_t woman, uint16_t fashionId = 0)
    {
        DATA::Item item{};
        item.id = id;
        item.avatarMan = man;
        item.avatarWomen = woman;
        item.fashionId = fashionId;
        DATA::ItemConfig::sm_poInstance->FillMapping(item);
    }

    // Callers append buffs from the message's own buffCount, so the message must start out empty.
    // The level travels in param5 and the sex in param1.
    static std::unique_ptr<Proto::PlayerAppearNtf> PlayerMessage(uint64_t guid, const CCustomMap& custom = {})
    {
        auto message = std::make_unique<Proto::PlayerAppearNtf>();
        message->objectId = guid;
        message->name = "Ann";
        message->param1 = kSexMan;
        message->param5 = 12;
        message->x = message->y = 30;
        custom.serialize(message->custom);
        return message;
    }

    // Goes straight to the static parser, so the player must already be in the scene for the data
    // to have an effect.
    static void SendCustom(uint64_t guid, const CCustomMap& custom)
    {
        const auto data = std::make_unique<Proto::CUSTOM_INFO>();
        custom.serialize(*data);
        NetDataGS::ParseCustomData(*data, guid);
    }

    void Vanish(uint64_t guid)
    {
        Proto::ObjDisappearNtf message{};
        message.objectId = guid;
        m_handlers.OnRecv_ObjDisappearNtf(message);
    }

    // Declared before the handlers, so it is built before them and destroyed after them.
    TestLua m_lua;
    NetDataGS m_handlers;
};

TEST_F(Appearance, ItemsBecomeAvatarParts)
{
    // Inputs are item ids and a hair number, outputs are avatar parts. Without clothes a man gets
    // body 8100 and a woman 8150; in the first two rows hair 3 becomes 7003 and 7053. Weapon 7777
    // has no item row and gives part 0.
    const struct {
        int sex;
        bool newAvatar;
        uint16_t clothes, weapon, hair;
        uint32_t body, weaponPart, hairPart, hairColor;
    } cases[] = {
        {kSexMan, false, 0, 0, 3, 8100, 0, 7003, 0},
        {kSexWoman, false, 0, kSword, 3, 8150, 9105, 7053, 0},
        {kSexMan, false, kRobe, 7777, 3, 25010, 0, 27001, 0},
        {kSexWoman, true, 0, 0, 3, 8150, 0, 27501, 0},
        {kSexMan, true, 0, 0, 300, 8100, 0, 300, 28},            // a hat that is no item
        {kSexMan, true, kCostume, kSword, 3, 8120, 0, kHat, 0},  // the fashion hides the weapon and has a hat
    };
    for (const auto& c : cases) {
        // The distance from the array's start is the row's index. This needs c to be a reference;
        // a copy would lie outside the array.
        SCOPED_TRACE(&c - cases);
        GameStatus::GetInstance()->m_newAvatar = c.newAvatar;
        SRoleProp prop{.clothesId = c.clothes, .weaponId = c.weapon, .weaponItemId = c.weapon, .hairId = c.hair};
        prop[RoleAttr::Sex] = c.sex;
        prop[RoleAttr::Job] = kJobMage;
        // Converts in place: clothesId, weaponId and hairId hold part ids afterwards, so each row
        // starts from a fresh property.
        NetDataGS::ConvertPropertyByDB(prop);
        EXPECT_EQ(prop.clothesId, c.body);
        EXPECT_EQ(prop.weaponId, c.weaponPart);
        EXPECT_EQ(prop.hairId, c.hairPart);
        EXPECT_EQ(prop.hairColor, c.hairColor);
        // The sword has the same part, 9105, for both sexes. The flag is expected only for a woman
        // holding it, which is the second row alone.
        EXPECT_EQ(prop.sharedWeapon, c.sex == kSexWoman && c.weapon == kSword);
    }
}

TEST_F(Appearance, ANewLookDropsTheOldShieldAndWaitsForATransformationToEnd)
{
    const auto player = AddPlayer(PlayerRecord(kOtherId, "Ann", {22, 20}));
    Proto::RoleAppNtf message{};
    message.objectId = kOtherId;
    message.param3 = kCostume;
    m_handlers.OnRecv_RoleAppNtf(message);
    EXPECT_EQ(player->GetAvatar()->GetPartID(kSlotShield), 11001u);

    // While this buff lasts, the new look is held back. Ending the buff applies it without another
    // message.
    player->AddBuffState({.buffId = 4});
    message.param3 = kRobe;
    m_handlers.OnRecv_RoleAppNtf(message);
    EXPECT_NE(player->GetAvatar()->GetPartID(kSlotClothes), 25010u);
    player->EndBuffState(4);
    EXPECT_EQ(player->GetAvatar()->GetPartID(kSlotClothes), 25010u);
    // The robe has no fashion and so brings no shield; 0 shows that the costume's 11001 was
    // removed and not merely left in place.
    EXPECT_EQ(player->GetAvatar()->GetPartID(kSlotShield), 0u);
}

TEST_F(Appearance, TheLocalPlayerClearsTheSceneKeepsItsNumbersAndSkipsOneBuff)
{
    Self().GetRoleProperty()[RoleAttr::Mp] = 33;
    AddMonster(kMonsterId, 1, {21, 20});
    // The local player goes first: that message clears the scene, and the other player, added
    // afterwards, is still there to be checked.
    for (const uint64_t guid : {kSelfId, kOtherId}) {
        const auto message = PlayerMessage(guid);
        message->buffs.Append(message->buffCount, {.buffId = 71, .param1 = 0, .param2 = 0, .param3 = 0});
        message->buffs.Append(message->buffCount, {.buffId = 1, .param1 = 0, .param2 = 0, .param3 = 0});
        m_handlers.OnRecv_PlayerAppearNtf(*message);
    }
    EXPECT_FALSE(Scene().GetMonster(kMonsterId));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Self().GetCurPosition(), (TerrainPoint{30, 30}));
    EXPECT_EQ(Self().GetRoleProperty()[RoleAttr::Level], 12);
    EXPECT_EQ(Self().GetRoleProperty()[RoleAttr::Mp], 33);
    EXPECT_FALSE(Self().HasBuff(71));
    EXPECT_TRUE(Scene().GetOtherPlayer(kOtherId)->HasBuff(71));
    // Four buffs were sent but one event is expected: buff 71 is skipped for the local player, and
    // the other player's buffs are not reported.
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::BuffAdded), Events{LuaList(1)});
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::PlayerAppeared), (Events{LuaList("1"), LuaList("2")}));
}

TEST_F(Appearance, LongRelationNamesAreCutAndStallNamesFiltered)
{
    CCustomMap custom;
    custom.SetVarStr("master_name", std::string(300, 'm'));
    custom.SetVarStr(Gbk("配偶姓名"), std::string(300, 'l'));
    const auto message = PlayerMessage(kOtherId, custom);
    message->stallState = 2;
    message->stallName = "Buy cheapgold";
    m_handlers.OnRecv_PlayerAppearNtf(*message);

    const auto player = Scene().GetOtherPlayer(kOtherId);
    // Of 300 characters 47 are kept. The master's name is checked as the appearance message
    // brought it, the lover's after separate custom data.
    EXPECT_EQ(player->GetPlayerMasterName(), std::string(47, 'm'));
    // Each of the nine letters of the filtered word becomes one asterisk, so the length stays the
    // same.
    EXPECT_EQ(player->GetStallName(), "Buy *********");
    SendCustom(kOtherId, custom);
    EXPECT_EQ(player->GetPlayerLoverName(), std::string(47, 'l'));
}

TEST_F(Appearance, CustomDataTellsOfAFirstMasterAndLocksOnlyForTheLocalPlayer)
{
    AddPlayer(PlayerRecord(kOtherId, "Ann", {22, 20}));
    CCustomMap custom;
    custom.SetVarStr("master_name", "Old Wu");
    custom.SetVarInt("set_lock_pwd", 0);
    SendCustom(kOtherId, custom);
    // The second sending finds the master already known, so it must not raise the event again.
    SendCustom(kOtherId, custom);
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::MasterGained).size(), 1u);
    EXPECT_FALSE(GameStatus::GetInstance()->m_accountLocked);
    // The same map with set_lock_pwd at 0 left the account unlocked when it came for another
    // player; here it locks it.
    SendCustom(kSelfId, custom);
    EXPECT_TRUE(GameStatus::GetInstance()->m_accountLocked);
}

TEST_F(Appearance, AHerosMonsterGoesToItsViewWithoutBuffs)
{
    Proto::MonsterAppearNtf message{};
    message.objectId = kMonsterId;
    message.templateId = 1;
    message.buffs.Append(message.buffCount, {.buffId = 3, .param1 = 0, .param2 = 0, .param3 = 0});
    // The flag decides which view receives the monster; the second argument of GetMonster picks
    // the view to search. Both views can hold the same id.
    CNetMgr::GetInstance()->SetHeroPackage(true);
    m_handlers.OnRecv_MonsterAppearNtf(message);
    EXPECT_FALSE(Scene().GetMonster(kMonsterId, false));
    EXPECT_FALSE(Scene().GetMonster(kMonsterId, true)->HasBuff(3));

    CNetMgr::GetInstance()->SetHeroPackage(false);
    m_handlers.OnRecv_MonsterAppearNtf(message);
    EXPECT_TRUE(Scene().GetMonster(kMonsterId, false)->HasBuff(3));
}

TEST_F(Appearance, NoticesPointTheWayWhenThereIsOne)
{
    const TerrainPoint here{5, 5};
    // From (5, 5) to (9, 1) is four right and four up, as y grows downwards. A target on the same
    // spot gets no arrow.
    EXPECT_TRUE(GetMonsterNotice(kBoss, {9, 1}, here).ends_with(" has appeared at (9, 1) ↗"));
    EXPECT_TRUE(GetMonsterNotice(kBoss, here, here).ends_with("(5, 5)"));
    EXPECT_EQ(GetMonsterNotice(1, {9, 1}, here), "");

    // Only an item mapped to true is announced. The map is static, so it is emptied at the end,
    // which failed EXPECT checks do not prevent.
    SenceItem::m_HighLevelItemMap = {{101, true}, {102, false}};
    EXPECT_EQ(GetItemNotice(101, {1, 5}, here), "Iron Sword has dropped at (1, 5)←");
    EXPECT_EQ(GetItemNotice(101, {1, 5}, std::nullopt), "Iron Sword has dropped at (1, 5)");
    EXPECT_EQ(GetItemNotice(102, {1, 5}, here), "");
    SenceItem::m_HighLevelItemMap.clear();
}

TEST_F(Appearance, OnlyTheThirdItemMessageDrops)
{
    Proto::ItemAppearNtf3 third{};
    Proto::ItemAppearNtf4 fourth{};
    third.objectId = kItemId;
    fourth.objectId = kItemId + 1;
    // Both messages ask for the animation, so the difference below comes from the message type
    // alone.
    third.dropAnimation = fourth.dropAnimation = 1;
    m_handlers.OnRecv_ItemAppearNtf3(third);
    m_handlers.OnRecv_ItemAppearNtf4(fourth);
    EXPECT_TRUE(Scene().GetSenceItem(kItemId)->HasDropAnimation());
    EXPECT_FALSE(Scene().GetSenceItem(kItemId + 1)->HasDropAnimation());
}

TEST_F(Appearance, TheLivingVanishAtOnceAndCorpsesLinger)
{
    AddMonster(kMonsterId, 1, {21, 20});
    // Killed before the disappear message arrives, so this monster must stay in the scene as a
    // corpse.
    AddMonster(kMonsterId + 1, 1, {22, 20})->OnRoleDie();
    for (const uint64_t guid : {kMonsterId, kMonsterId + 1, kNpcId})
        Vanish(guid);
    EXPECT_FALSE(Scene().GetMonster(kMonsterId));
    EXPECT_TRUE(Scene().GetMonster(kMonsterId + 1));
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::NpcDisappeared), Events{LuaList(std::to_string(kNpcId))});
}

TEST_F(Appearance, AttributesAreStoredAndRaisedWithinTheirBounds)
{
    Proto::RoleAttrNtf message{};
    message.roleId = kSelfId;
    const auto ids = message.attrIds.View(2);
    ids[0] = 500;
    ids[1] = 18;
    message.attrValues.View(2)[1] = 300;
    // A count beyond what the message can hold rejects it whole: the step duration stays at 440
    // and no event is raised.
    message.attrCount = 500;
    m_handlers.OnRecv_RoleAttrNtf(message);
    EXPECT_EQ(Self().GetStepDuration(), 440u);
    // With a true count, the unknown id 500 is passed over and the entry after it still takes
    // effect.
    message.attrCount = 2;
    m_handlers.OnRecv_RoleAttrNtf(message);
    EXPECT_EQ(Self().GetStepDuration(), 300u);
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::RoleAttrChanged), Events{LuaList("1", 18, 300)});

    Proto::RoleAttrExtNtf extended{};
    extended.roleId = kSelfId;
    // Here an excessive count is cut to the 20 entries instead. Entry 19, with id 0, is read and
    // sets Exp to 77; entry 0, with id 8, raises no event, which leaves 19.
    extended.attrCount = 60000;
    extended.attrIds.View(20)[0] = 8;
    extended.attrValues.View(20)[19] = 77;
    m_handlers.OnRecv_RoleAttrExtNtf(extended);
    EXPECT_EQ(Self().GetRoleProperty()[RoleExtAttr::Exp], 77u);
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::RoleExtAttrSet).size(), 19u);
}

TEST_F(Appearance, GainsLossesAndLevelsReachTheScripts)
{
    Proto::RoleAttrExtRefNtf change{};
    change.attrId = 4;
    for (const int64_t delta : {0, -25}) {
        change.delta = delta;
        m_handlers.OnRecv_RoleAttrExtRefNtf(change);
    }
    // A change of 0 is silent. The loss of 25 arrives as its amount in text, the attribute id and
    // the sign.
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::ExtAttrChanged), Events{LuaList("25", 4, -1)});

    AddPlayer(PlayerRecord(kOtherId, "Ann", {22, 20}));
    const auto monster = AddMonster(kMonsterId, 1, {21, 20});
    Proto::LevelUpNtf levelUp{};
    levelUp.level = 6;
    for (const uint64_t guid : {kSelfId, kOtherId, kMonsterId}) {
        levelUp.roleId = guid;
        m_handlers.OnRecv_LevelUpNtf(levelUp);
    }
    // Three level-ups give one event, the local player's, though the monster's level is stored
    // too.
    EXPECT_EQ(m_lua.TakeEvents(LuaEvent::LevelUp), Events{LuaList(6)});
    EXPECT_EQ(monster->GetRoleProperty()[RoleAttr::Level], 6);
}

}  // namespace
