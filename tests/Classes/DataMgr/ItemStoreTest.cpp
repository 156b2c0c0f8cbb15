/*
 * Drives the item store, the slot model and the item windows with server notices and checks what
 * the slots show, what Lua hears and which requests go out. Most tests add items through the
 * stage, call UpdataItemToUI or step the client so that the slots follow the store, and then read
 * slots, events or sent messages. A long random run compares the slots with a simple model of what
 * was sent. Two plain tests at the end need no stage: one maps positions to windows, the other
 * destroys an observer during a notification.
 */
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"

#include <gtest/gtest.h>

#include <random>
#include <ranges>

using Proto::ITEM_INFO;

namespace {

using Events = std::vector<CLuaValue>;

class ItemStore : public testing::Test, public ItemStage {
protected:
    // Returns an edit for Add, which applies it to the item before the notice goes out. The owner
    // travels in param1, and the store tells the player's, the hero's and strangers' items apart
    // by it.
    static auto OwnedBy(uint64_t owner)
    {
        return [owner](ITEM_INFO& item) { item.param1 = owner; };
    }
    static MessageBoxCL* Box() { return dynamic_cast<MessageBoxCL*>(FindWindow("MessageBox")); }
};

/// Owner, site -> GUID, template, count.
using Placement = std::map<std::pair<uint64_t, int>, std::tuple<uint64_t, int, int>>;

// Flattens the player's and the hero's slot containers into one map, so that a single comparison
// finds missing, surplus and misplaced items. Empty slots are left out, and the key uses the
// position stored in the slot, not its index in the container.
Placement ReadSlots(uint64_t player, uint64_t hero)
{
    Placement shown;
    const auto read = [&shown](uint64_t owner, const auto& slots) {
        for (const ItemGUIData& slot : slots) {
            if (slot.HasData())
                shown[{owner, slot.m_nPos}] = {slot.m_nGUID, slot.m_nConfigID, slot.m_nCount};
        }
    };
    GUIDataManager& slots = ItemStage::Slots();
    read(player, slots.GetPackageData());
    read(player, slots.GetPackToolData());
    read(player, slots.GetWareHouseData());
    read(player, slots.GetAdvWareHouseData());
    read(player, std::views::values(slots.GetRoleEquiment()));
    read(hero, slots.GetHeroPackageData());
    read(hero, std::views::values(slots.GetHeroEquiment()));
    return shown;
}

// Sends random notices and keeps in `sent` what the client should now know. The fixed seed makes a
// failing round repeatable.
TEST_F(ItemStore, AgreesWithTheServerAfterRandomNotices)
{
    struct Sent {
        uint64_t owner;
        uint16_t itemId;
        int site;
        int count;
    };
    const uint64_t hero = SummonHero();
    Store().ResetData();  // of the clothes that the hero came in
    std::map<uint64_t, Sent> sent;
    std::mt19937 random(11);
    const auto below = [&random](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // Draws until no known item has the site, whoever owns it, so two items never compete for one
    // slot in the model. With at most 60 GUIDs and 470 sites the loop finds one.
    const auto freeSite = [&] {
        for (;;) {
            // One draw in three stays below 70, where the hero has slots too. Drawn evenly from
            // 470 sites, the hero's items would seldom be visible.
            const int site = below(3) == 0 ? below(70) : below(470);  // also 0 and those beyond the last
            if (std::ranges::none_of(sent, [site](const auto& entry) { return entry.second.site == site; }))
                return site;
        }
    };

    for (int round = 0; round < 1500; ++round) {
        const uint64_t guid = Guid(static_cast<uint64_t>(below(60)));
        const uint16_t itemId = std::array{kPotion, kSword, kUnknownItem}[static_cast<size_t>(below(3))];
        // Braced initialisers are evaluated from left to right, so the random draws keep their
        // order and the seed gives the same run everywhere.
        const Sent next{below(4) == 0 ? hero : self, itemId, freeSite(), 1 + below(99)};
        Sent unknown{};
        // For a GUID that was not sent, `known` is a scratch entry. The cases below can then write
        // to it freely, and the model still expects a notice about an unknown item to change
        // nothing.
        Sent& known = sent.contains(guid) ? sent[guid] : unknown;
        switch (below(7)) {
        case 0:
            Destroy(guid);
            sent.erase(guid);
            break;
        case 1:
            // The assignment inside the call updates the model and yields the value that is sent,
            // so the two cannot differ.
            Change(guid, kItemFieldSite, known.site = next.site);
            break;
        case 2:
            Change(guid, kItemFieldCount, known.count = next.count);
            break;
        case 3: {
            auto split = MakeMessage<Proto::ItemSplit>();
            split.itemGuid = guid;
            // A split notice sets both the count and the site of the item it names; it creates no
            // second item here.
            split.amount = static_cast<uint16_t>(known.count = next.count);
            split.position = static_cast<uint16_t>(known.site = next.site);
            handlers.OnRecv_ItemSplit(split);
            break;
        }
        // An update may change owner, template, site and count together, but it adds nothing when
        // the GUID is unknown: `known` is then the scratch entry.
        case 4: {
            auto update = MakeMessage<Proto::ItemUpdateNtf>();
            update->item.itemGuid = guid;
            update->item.itemId = next.itemId;
            update->item.param1 = next.owner;
            update->item.position = static_cast<uint16_t>(next.site);
            update->item.amount = static_cast<uint16_t>(next.count);
            handlers.OnRecv_ItemUpdateNtf(*update);
            known = next;
            break;
        }
        // Draws 5 and 6 both land here, so adding is twice as likely as any other notice. A GUID
        // that is already known is replaced as a whole.
        default:
            Add(guid, next.itemId, next.site, next.count, OwnedBy(next.owner));
            sent[guid] = next;
        }
        // Comparing in about one round of ten lets several notices pile up before the step that
        // brings the slots up to date.
        if (below(10) != 0)
            continue;

        client.Step();
        Placement expected;
        for (const auto& [id, item] : sent) {
            // The player has slots at sites 1 to 453, the hero at 1 to 61 and 411 to 453. A hero's
            // item at 222 therefore shows nowhere, while the player's does.
            const bool hasSlot =
                item.site >= 1 && item.site <= 453 && (item.owner == self || item.site <= 61 || item.site >= 411);
            if (hasSlot && item.itemId != kUnknownItem)
                expected[{item.owner, item.site}] = {id, item.itemId, item.count};
        }
        ASSERT_EQ(ReadSlots(self, hero), expected) << "round " << round;
        // The store keeps items that have no slot as well, such as those with an unknown template
        // or at site 0, so its size equals the whole model.
        ASSERT_EQ(Store().GetItemList().size(), sent.size());
    }
}

TEST_F(ItemStore, AnnouncesOnlyKnownItemsThatComeIntoThePackageOnAMap)
{
    // All 128 bytes are filled but the length says 5. The checks below want byte 4 kept and byte 5
    // cleared, so nothing beyond the stated length reaches the store.
    Add(Guid(1), kPotion, 22, 3, [](ITEM_INFO& item) {
        std::memset(item.ext.data(), 0xEE, 128);
        item.extLength = 5;
    });
    Add(Guid(2), kUnknownItem, 23);
    Add(Guid(3), kPotion, 222);
    Add(Guid(4), kPotion, 24, 1, OwnedBy(777));
    // Off the map, an item for the package is stored without an announcement. The other silent
    // ones have an unknown template, a site past the package, or a stranger as owner.
    GameStatus::GetInstance()->m_mapEntered = false;
    Add(Guid(5), kPotion, 25);

    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemAdded), Events{LuaList("Small Health Potion", Guid(1), 1, 3)});
    EXPECT_EQ(Store().GetItemInfoByID(Guid(1))->ext[4], 0xEE);
    EXPECT_EQ(Store().GetItemInfoByID(Guid(1))->ext[5], 0);
    // A stranger's item is kept among the temporary ones, so a lookup that excludes those must not
    // find it.
    EXPECT_TRUE(Store().GetTempItemInfoByID(Guid(4)));
    EXPECT_FALSE(Store().GetEncodeItemInfoByIDNoTemp(Guid(4)));

    // The refresh leaves the slot of an item held by the mouse empty. Sites 22, 23 and 25 are
    // taken in the store, but 22 is held and 23 has no template, so one is counted.
    MouseManagerCL::GetInstance()->GetMouseGUIItemData().m_nGUID = Guid(1);
    Store().UpdataItemToUI();
    EXPECT_EQ(Store().GetCurPakageSize(), 1);
    EXPECT_FALSE(Slots().GetPackageData()[0].HasData());
}

TEST_F(ItemStore, FollowsThePracticeServerFromAGiftToItsUse)
{
    static constexpr uint16_t kLargePotion = 3;  // which no role starts with
    client.Server().RunCommand("give", std::array<std::string, 3>{"Hero", std::to_string(kLargePotion), "2"});
    const auto potions = [] {
        // Finds the stack by template, because the server picks the site. No stack counts as 0,
        // which lets the waits below poll before the gift has arrived.
        const PackData& package = Slots().GetPackageData();
        const auto found = std::ranges::find(package, kLargePotion, &ItemGUIData::m_nConfigID);
        return found != package.end() ? found->m_nCount : 0;
    };
    ASSERT_TRUE(client.WaitUntil([&] { return potions() == 2; }));
    EXPECT_TRUE(Store().UseItemByItemID(kLargePotion));
    EXPECT_TRUE(client.WaitUntil([&] { return potions() == 1; }));
}

TEST_F(ItemStore, CustomVariablesAreMergedOrReplacedByTheKindOfNotice)
{
    Add(Guid(1), kSword, 22);
    const auto stored = [] {
        CCustomMap variables;
        variables.deserialize(Store().GetItemInfoByID(Guid(1))->custom);
        return variables.GetIntVars();
    };
    auto notice = MakeMessage<Proto::ItemCustomNtf>();
    notice->itemId = Guid(1);
    for (const char* name : {"a", "b"}) {
        // A fresh map on each pass makes each payload carry one name. Both surviving in the store
        // proves the merge, and the notice ends up holding b alone, which the replacement below
        // relies on.
        CCustomMap variables;
        variables.SetVarInt(name, 1);
        variables.serialize(notice->customData);
        NetDataGS::ParseCustomData(notice->customData, Guid(1));
    }
    EXPECT_EQ(stored(), (CCustomMap::IntVars{{"a", 1}, {"b", 1}}));
    handlers.OnRecv_ItemCustomNtf(*notice);
    EXPECT_EQ(stored(), (CCustomMap::IntVars{{"b", 1}}));
}

TEST_F(ItemStore, BatchesAreAppliedInOrder)
{
    auto destroyed = MakeMessage<Proto::ItemBatchDestroyNtf>();
    // Descending GUIDs tell the order of the batch from an order sorted by GUID.
    for (const uint64_t guid : {Guid(2), Guid(1)}) {
        Add(guid, kPotion, 22);
        destroyed.itemIds.Append(destroyed.itemCount, guid);
    }
    handlers.OnRecv_ItemBatchDestroyNtf(destroyed);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemDestroyed), (Events{LuaList(Guid(2)), LuaList(Guid(1))}));
    EXPECT_TRUE(Store().GetItemList().empty());

    auto titles = MakeMessage<Proto::TitleAddAck>();
    // Zero is no title and the second 7 is a duplicate, so the list becomes 7, 3, 5 and loses 3
    // below.
    for (const uint16_t id : std::array<uint16_t, 5>{7, 0, 3, 7, 5})
        titles.titles.Append(titles.titleCount, {id, 0});
    handlers.OnRecv_TitleAddAck(titles);
    auto lost = MakeMessage<Proto::TitleRemove>();
    lost.titleId = 3;
    handlers.OnRecv_TitleRemove(lost);
    EXPECT_EQ(Slots().GetPlayerTitles(), (std::vector{7, 5}));
}

TEST_F(ItemStore, ReplacingEquipmentIsNoTakingOff)
{
    Add(Guid(1), kSword, 1);
    Store().UpdataItemToUI();
    // Both notices arrive between two refreshes, so site 1 goes from one sword to the other
    // without being seen empty. Refreshing in between would show it empty, as the destruction
    // below does, and that counts as taking off.
    Change(Guid(1), kItemFieldSite, 22);
    Add(Guid(2), kSword, 1);
    Store().UpdataItemToUI();
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemEquipped),
              (Events{LuaList("Thing", Guid(1), 101, 1), LuaList("Thing", Guid(2), 101, 1)}));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemUnequipped), Events{});

    Destroy(Guid(2));
    Store().UpdataItemToUI();
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemUnequipped), Events{LuaList(Guid(2))});
}

TEST_F(ItemStore, ListsEquipmentThatIsAboutToBreak)
{
    // A fifth of the maximum is still listed, 1600 of 8000 or 2000 of 10000, and one point more is
    // not. 1600 of 2000 is listed too, so the share is not the whole rule. Zero durability, site 6
    // and the package are left out.
    const struct {
        int site, durability, max;
        bool listed;
    } cases[] = {
        {1, 1600, 8000, true},   {1, 1601, 8000, false}, {1, 1600, 2000, true}, {411, 2000, 10000, true},
        {1, 2001, 10000, false}, {1, 0, 8000, false},    {6, 5, 8000, false},   {22, 5, 8000, false},
    };
    for (const auto& c : cases) {
        // The same GUID is added for each case, so it replaces the item of the case before and the
        // list never holds more than one.
        Add(Guid(1), kSword, c.site, 1, [&c](ITEM_INFO& item) {
            item.durability = c.durability;
            item.maxDurability = c.max;
        });
        Store().UpdataItemToUI();
        const std::string hint = "Thing " + std::to_string(c.durability) + " / " + std::to_string(c.max);
        EXPECT_EQ(TestLua::Ret("UI:Lua_GetBrokenEquiment()"), c.listed ? LuaList(1, hint) : LuaList(0)) << c.site;
    }
}

TEST_F(ItemStore, TheSkillBarCountsThePlayersPackage)
{
    auto bar = MakeMessage<Proto::QuickBarSetNtf>();
    bar.entries.Append(bar.entryCount, {kItemDataItem, 29, kPotion, 0});
    bar.entries.Append(bar.entryCount, {kItemDataSkill, 7, 101, 0});
    bar.entries.Append(bar.entryCount, {kItemDataItem, 30, kPotion, 0});
    handlers.OnRecv_QuickBarSetNtf(bar);
    Add(Guid(1), kPotion, 22, 5);
    Add(Guid(2), kPotion, 221, 7);
    Add(Guid(3), kPotion, 222, 50);
    Store().UpdataItemToUI();

    const SkillBarData& slots = Slots().GetSkillBarData();
    // 5 at site 22 and 7 at 221 make 12. The 50 at site 222 lie just past the package and do not
    // count.
    EXPECT_EQ(slots[29].m_nCount, 12);
    EXPECT_EQ(slots[29].m_nIconID, 1890000001u);
    EXPECT_EQ(slots[7].m_nGUID, 7u);
    EXPECT_EQ(TestLua::Ret("UI:Lua_SkillBarGetItemIdByPos(7)"), CLuaValue(101));
    // An entry was sent for position 30, but the bar ends before it, so the script gets nil.
    EXPECT_EQ(TestLua::Ret("UI:Lua_SkillBarGetItemIdByPos(30)"), CLuaValue());
}

TEST_F(ItemStore, APickedUpItemJoinsAStackOfItsOwnerWhileItsMarkLasts)
{
    GameSettingParse::GetInstance()->GetGameBasicSetting()->SetSwitch(GameBasicSetting::kAutoStackItems, true);
    // Potions 1 and 2 are decoys: the first belongs to the hero and the second is bound. The
    // arriving potion may join just the third, at site 32.
    Add(Guid(1), kPotion, 30, 1, OwnedBy(SummonHero()));
    Add(Guid(2), kPotion, 31, 1, [](ITEM_INFO& item) { item.bindState = 1; });
    Add(Guid(3), kPotion, 32);

    Store().AddItemOverlap(Guid(4));
    Store().AddItemOverlap(Guid(5));
    Add(Guid(4), kPotion, 22);
    const auto move = TakeSent<Proto::ItemMove>();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->itemGuid, Guid(4));
    EXPECT_EQ(move->position, 32);

    // The mark for item 5 was set together with that for item 4. After this wait it has expired,
    // so the same kind of arrival sends no move.
    client.Wait(10000);
    Add(Guid(5), kPotion, 23);
    EXPECT_FALSE(TakeSent<Proto::ItemMove>());
}

TEST_F(ItemStore, OpensABundleAtMostOnceASecondAndOnlyWithRoom)
{
    constexpr uint16_t kBundle = 2;
    // The potion's template names the bundle that yields it. Unpacking is therefore asked for by
    // the potion's id, while the request names the bundle item.
    Template(kPotion).bundleDstId = kBundle;
    Add(Guid(1), kBundle, 22);
    client.Wait(1100);
    EXPECT_EQ(Store().UNPackItemByItemID(kPotion), 1);
    EXPECT_EQ(Store().UNPackItemByItemID(kPotion), 0);
    EXPECT_EQ(TakeSent<Proto::ItemApply>().value().itemGuid, Guid(1));

    // One more than all the sites of the package can never fit. The call still returns 1, so that
    // result does not tell whether a request went out.
    Template(kPotion).bundle = static_cast<uint8_t>(Store().GetPackSiteCount() + 1);
    client.Wait(1100);
    EXPECT_EQ(Store().UNPackItemByItemID(kPotion), 1);
    EXPECT_FALSE(TakeSent<Proto::ItemApply>());
}

// Covers the ways to use an item: by template, which fails here although a second sword lies in
// the package, and by mouse, which respects the lock and depends on the open window.
TEST_F(ItemStore, UsesOnlyWhatLiesUnlockedInThePackage)
{
    Add(Guid(1), kSword, 1);
    Add(Guid(2), kSword, 22);
    Store().UpdataItemToUI();
    EXPECT_FALSE(Store().UseItemByItemID(kSword));

    ItemGUIDataCL& slot = Slots().GetPackageData()[0];
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndPackage);
    slot.m_bLocked = true;
    slot.OnMouseUseItem();
    EXPECT_FALSE(TakeSent<Proto::ItemApply>());
    slot.m_bLocked = false;
    slot.OnMouseUseItem();
    EXPECT_EQ(TakeSent<Proto::ItemApply>().value().itemGuid, Guid(2));

    // With the warehouse window open, the same click sends a move instead of an apply.
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndWareHouse);
    slot.OnMouseUseItem();
    EXPECT_EQ(TakeSent<Proto::ItemMove>().value().position, 23);
}

// The three requests for one GUID take three paths: a free item is dropped at once, a bound one
// opens a box that carries its GUID, and one whose template forbids dropping gets a plain box.
TEST_F(ItemStore, DropsFreeItemsAndAsksAboutBoundOnes)
{
    Add(Guid(1), kPotion, 22);
    Store().OnReqItem(Guid(1));
    EXPECT_EQ(TakeSent<Proto::ItemDrop>().value().itemGuid, Guid(1));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ItemDropped), Events{LuaList("Small Health Potion", Guid(1), Guid(1))});

    Change(Guid(1), kItemFieldBind, 1);
    Store().OnReqItem(Guid(1));
    ASSERT_TRUE(Box());
    EXPECT_EQ(Box()->GetMessageBoxType(), MessageBoxCL::kDestroyItem);
    EXPECT_EQ(std::get<uint64_t>(Box()->GetMessageParam()), Guid(1));

    Template(kPotion).dropable = 0;
    Store().OnReqItem(Guid(1));
    EXPECT_FALSE(TakeSent<Proto::ItemDrop>());
    EXPECT_EQ(Box()->GetMessageBoxType(), MessageBoxCL::kPlain);
}

TEST_F(ItemStore, ACoolDownReachesItsSkillItsChainAndItsItems)
{
    const auto& skills = DATA::SkillConfig::sm_poInstance->byId;
    skills.at(101)->clientCD = 4000;
    skills.at(101)->chainCD = 900;
    // All three skills share chain 5. The length for the others comes from the skill that was
    // used: 102 cools for the 900 of 101, not for its own 1. A chainCD of 0 keeps 103 out.
    skills.at(101)->chain = skills.at(102)->chain = skills.at(103)->chain = 5;
    skills.at(102)->chainCD = 1;
    skills.at(103)->chainCD = 0;
    Template(kPotion).skillId = 101;

    std::array<ItemGUIDataCL, 4> slots;
    for (uint16_t index = 0; index < 3; ++index) {
        slots[index].m_nKind = kItemDataSkill;
        slots[index].m_nConfigID = 101 + index;
    }
    slots[3].m_nConfigID = kPotion;
    // 300 ms have already passed for the skill itself and for the item that casts it, whereas the
    // chained skill starts counting now.
    GameDataObsever::GetInstance()->CDTimeNotify(101, 300);

    // Compares the elapsed time exactly, so the tick must not advance between the notification and
    // these checks.
    const auto state = [&](size_t index) {
        return std::pair(slots[index].m_nCDLength, RDGetTickCount() - slots[index].m_dwCDStart);
    };
    EXPECT_EQ(state(0), std::pair(4000, 300u));
    EXPECT_EQ(state(1), std::pair(900, 0u));
    EXPECT_FALSE(slots[2].m_bCooling);
    EXPECT_EQ(state(3), std::pair(4000, 300u));
}

TEST_F(ItemStore, HotKeysGoBackToTheServerOnLeaving)
{
    auto keys = MakeMessage<Proto::ShortcutNtf>();
    // The keys travel as bytes, low byte first: bytes 2 and 3 form entry 1, 0x1234.
    keys.hotKeys[2] = 0x34;
    keys.hotKeys[3] = 0x12;
    handlers.OnRecv_ShortcutNtf(keys);
    EXPECT_EQ(Slots().GetSkillHotKeyData()[1], 0x1234);

    Add(Guid(1), kPotion, 222);
    Store().UpdataItemToUI();
    // ResetData keeps the warehouse slots; leaving the game clears them and sends the hot keys
    // back as they came.
    Slots().ResetData();
    EXPECT_TRUE(Slots().GetWareHouseData()[0].HasData());
    Slots().OnQuteGame(false);
    EXPECT_FALSE(Slots().GetWareHouseData()[0].HasData());
    EXPECT_EQ(TakeSent<Proto::ShortcutSet>().value().hotKeys, keys.hotKeys);
}

// A window whose free place the test sets directly: -1 stands for none, and 0 or more is an index.
struct Receiver : ItemWindowBase {
    using ItemWindowBase::ItemWindowBase;
    int NoUseSiteIndex() override { return freeIndex; }

    int freeIndex = 3;
};

TEST_F(ItemStore, AnItemWindowRefusesWhatHasNoPlaceOrIsNoItem)
{
    Add(Guid(1), kPotion, 22);
    Store().UpdataItemToUI();
    ItemGUIData* item = &Slots().GetPackageData()[0];

    Receiver window(kItemWndRoleEquiment);
    EXPECT_EQ(window.MoveItemIn(item), ItemWindowBase::kMoveTaken) << "takes nothing, so refuses nothing";
    EXPECT_EQ(window.MoveItemIn(nullptr), ItemWindowBase::kMoveRefused);
    window.freeIndex = -1;
    EXPECT_EQ(window.MoveItemIn(item), ItemWindowBase::kMoveRefused);
    window.freeIndex = 0;
    // A copy of the item slot that differs in its kind, so with a free place at 0 the refusal can
    // come from nothing else.
    ItemGUIDataCL skill(*item);
    skill.m_nKind = kItemDataSkill;
    EXPECT_EQ(window.MoveItemIn(&skill), ItemWindowBase::kMoveRefused);
    EXPECT_TRUE(window.GetRefusal().empty());
}

TEST(SlotModel, KnowsItsWindowByItsPosition)
{
    // The pairs sit on the edges of the ranges: 21 gives 3 but 22 gives 1, and 453 gives 3 but 454
    // gives 0. One slot is reused, so the answer must follow the position alone.
    const std::pair<int, int> cases[] = {{0, 0},      {21, 3},     {22, 1},     {222, 0},    {453, 3},   {454, 0},
                                         {100030, 2}, {100031, 0}, {300125, 4}, {300225, 5}, {300226, 0}};
    ItemGUIDataCL slot;
    for (const auto& [position, window] : cases) {
        slot.m_nPos = position;
        EXPECT_EQ(slot.GetItemPos(), window) << position;
    }
}

TEST(PropertyObservers, OneThatAnotherDestroysIsNotTold)
{
    struct Observer : RolePropertyObsever {
        // Registers once `act` is set, so a notification never meets an empty function.
        explicit Observer(std::function<void()> action) : act(std::move(action))
        {
            GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
        }
        void UpdataRoleProperty() override { act(); }
        std::function<void()> act;
    };
    std::string heard;
    // Declared before `first`, whose action refers to it, but created after it. The order of
    // registration is thus first, second, third, and `second` is destroyed while its turn is still
    // to come. The loop must neither call it nor skip `third`.
    std::unique_ptr<Observer> second;
    const Observer first([&] { second.reset(); });
    second = std::make_unique<Observer>([&] { heard += "second"; });
    const Observer third([&] { heard += "third"; });
    GameDataObsever::GetInstance()->RolePropertyUpdata();
    EXPECT_EQ(heard, "third");
}

}  // namespace
