/*
 * Plays a role's belongings through client messages: picking up, using, wearing, moving,
 * splitting, dropping and handing over, up to the prizes of a wheel. Console commands set the
 * scene, the requests go through the fixture's helpers, and the checks read the items, gold and
 * attributes that the visitor's bot has gathered from the server's answers. The refusal tests
 * share one routine that runs a table of cases in turn on the same Ann. What one case gives her or
 * does to her is therefore still there in the next, and the order of the cases counts.
 */
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/AppearMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Items/LootRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

using enum RoleAttr;

namespace {

// Ids of rows in the item table, as the lookup of kJadeRing in ItemConfig shows. The console's
// give command takes names such as jade_ring instead, so an id here and the name in a command have
// to mean the same item.
constexpr uint16_t kHealthPotion = 1;
constexpr uint16_t kManaPotion = 4;
constexpr uint16_t kTownScroll = 8;
constexpr uint16_t kSword = 101;
constexpr uint16_t kStaff = 102;
constexpr uint16_t kWardenSword = 111;
constexpr uint16_t kJadeRing = 302;
constexpr uint16_t kIronOre = 402;
constexpr uint16_t kMoonleaf = 501;
constexpr uint16_t kPony = 601;

// Fits any request that has an itemGuid. Fields beyond that one are left for the caller to fill
// in.
template <class Request>
Request About(uint64_t itemGuid)
{
    auto request = MakeMessage<Request>();
    request.itemGuid = itemGuid;
    return request;
}

class PracticeItems : public WorldFixture {
protected:
    void Use(uint16_t id) { Send(m_ann, About<Proto::ItemApply>(m_ann.FindItem(id))); }
    void PickUp() { Send(m_ann, MakeMessage<Proto::ItemPickUp>()); }
    // Throws if Ann does not hold the item, which ends the test instead of giving a site that
    // means nothing.
    int SiteOf(uint16_t id) const { return m_ann.items.at(m_ann.FindItem(id)).site; }

    void MoveItem(uint64_t guid, uint16_t site)
    {
        auto request = About<Proto::ItemMove>(guid);
        request.position = site;
        Send(m_ann, request);
    }

    /// What the client believes Ann holds, item by item, and her gold.
    std::string Holdings()
    {
        // A change of guid, kind, site, count, owner or gold gives another string, so comparing
        // two of them catches a swap or a split that leaves the totals as they were.
        std::ostringstream held;
        for (const auto& [guid, item] : m_ann.items)
            held << guid << ":" << item.id << "@" << item.site << "x" << item.count << "/" << item.owner << " ";
        held << "gold " << m_ann.wealth[RoleExtAttr::Gold];
        return held.str();
    }

    void FillPackage()
    {
        // Counts the cells in use among the package's 80 and asks for a sword for each free one.
        // With five taken it gives 75 swords. Worn and stored things lie at other sites and do not
        // count.
        int used = 0;
        for (const auto& [guid, held] : m_ann.items)
            used += held.site >= Practice::Site::kPackage && held.site < Practice::Site::kPackage + 80 ? 1 : 0;
        Run("give Ann iron_sword " + std::to_string(80 - used));
    }

    // Prepare runs before the holdings are noted, so it may give items, wound Ann or move things.
    // Only the request has to leave no trace.
    struct Refused {
        const char* what;
        std::function<void()> prepare;  // what brings Ann where the request is refused
        std::function<void()> request;
        std::string told;
    };
    /// Each request tells Ann why, and leaves what she holds as it was, in the world's file too: the keep puts no more
    /// than in as many pumps where nothing happens, so nothing of her bag was taken for change.
    void ExpectEachRefused(std::span<const Refused> cases)
    {
        const auto rowsPut = [this] { return m_server.GetStore().CountRowsPut(); };
        for (const Refused& c : cases) {
            SCOPED_TRACE(c.what);
            // The first Settle lets the changes made by prepare be written. Without it, those rows
            // would be counted with the idle ones and spoil the measure.
            c.prepare();
            Settle();
            const int64_t idleFrom = rowsPut();
            Settle();
            Settle();
            // The world writes some rows even when nothing happens. Two quiet pumps show how many,
            // and the request has to add exactly that number: an item taken from the bag and put
            // back would leave the holdings equal but add a row.
            const int64_t idle = rowsPut() - idleFrom;
            const std::string before = Holdings();
            const int64_t puts = rowsPut();
            EXPECT_EQ(ToldAfter(m_ann, c.request), c.told);
            EXPECT_EQ(Holdings(), before);
            EXPECT_EQ(rowsPut() - puts, idle);
        }
    }

    // Ann enters while the fixture is built, so each test starts with her in the world and with
    // her starter package.
    Visitor& m_ann = Enter("Ann");
};

}  // namespace

TEST_F(PracticeItems, LootIsPickedUpFromUnderfootAndJoinsItsStack)
{
    // The inner command gives the slime's guid, which the outer one uses to strike it on Ann's
    // behalf. It falls one cell away from her, so the first attempt to pick up must find nothing.
    Run("hurt " + Run("spawn slime village 11 10") + " 99 Ann");
    const size_t stacks = m_ann.items.size();
    PickUp();
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 10);
    ASSERT_TRUE(Move(m_ann, {11, 10}));
    PickUp();
    PickUp();
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 11);
    // The potion from the loot went onto the stack of ten. A stack of its own would have made one
    // entry more.
    EXPECT_EQ(m_ann.items.size(), stacks);
}

TEST_F(PracticeItems, WhatAFullPackageCannotTakeStaysAndRots)
{
    // The starter package takes five cells, and 75 swords fill the rest of the 80.
    Run("give Ann iron_sword 75");
    const uint64_t pelt = RunForGuid("drop wolf_pelt village 10 10");
    PickUp();
    EXPECT_TRUE(m_ann.inView.contains(pelt));
    EXPECT_EQ(m_ann.bot.CountReceived("ErrorNtf"), 1);
    // Potions still fit a full package as long as their stack has room: 10 and 89 make 99, the
    // most a stack holds. The next one would need a free cell, so the command throws.
    Run("give Ann health_potion_s 89");
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 99);
    EXPECT_THROW(Run("give Ann health_potion_s"), std::runtime_error);
    Wait(Practice::LootRules::kLifeMs);
    EXPECT_FALSE(m_ann.inView.contains(pelt));
}

TEST_F(PracticeItems, PotionsAndScrollsWorkOnce)
{
    Run("hurt Ann 50");
    Use(kHealthPotion);
    EXPECT_EQ(m_ann.Attribute(Hp), 40);
    EXPECT_EQ(m_ann.CountItems(kHealthPotion), 9);
    // Ann is sent to another map first, or the scroll's journey to the village would not show. One
    // of the three scrolls is spent.
    Run("place Ann forest 6 40");
    Use(kTownScroll);
    EXPECT_EQ(m_ann.map, "village");
    EXPECT_EQ(m_ann.CountItems(kTownScroll), 2);
}

TEST_F(PracticeItems, WearingChangesNumbersAndLooksWithinTheItemsLimits)
{
    Visitor& bea = Enter("Bea");
    Run("give Ann oak_staff");
    Run("give Ann warden_sword");
    // Three refusals, each for its own reason: the staff is for another class, the warden's sword
    // is above her level, and site 2 is no place for a sword. Each brings one ErrorNtf.
    Use(kStaff);
    Use(kWardenSword);
    MoveItem(m_ann.FindItem(kSword), 2);
    EXPECT_EQ(m_ann.bot.CountReceived("ErrorNtf"), 3);

    Use(kSword);
    EXPECT_EQ(SiteOf(kSword), 1);
    // Five of her own and five from the sword. Bea's bot must have heard of the new look as well,
    // since others see what Ann wears.
    EXPECT_EQ(m_ann.Attribute(MaxPhyAtk), 5 + 5);
    EXPECT_EQ(bea.bot.LastReceived<Proto::RoleAppNtf>()->param4, kSword);
    // Taking it off onto a potion would put the potion in the hand.
    MoveItem(m_ann.FindItem(kSword), static_cast<uint16_t>(SiteOf(kHealthPotion)));
    EXPECT_EQ(SiteOf(kSword), 1);

    Run("set Ann level 5");
    Use(kWardenSword);
    // The package begins at site 22, so the old sword went back into the bag when the new one took
    // its place.
    EXPECT_GE(SiteOf(kSword), 22);
    EXPECT_EQ(m_ann.Attribute(MaxHp), 132 + 20);  // two pieces of a suit
}

TEST_F(PracticeItems, ASuitsBonusComesWithTheLastPieceItAsksForAndGoesWithTheFirstTakenOff)
{
    Run("set Ann level 5");
    Run("give Ann warden_sword");
    Run("give Ann jade_ring");
    Settle();
    Use(kWardenSword);
    Settle();
    // The armour and the sword: the kit's first bonus, 20 health; its second asks for the ring as well.
    const int health = m_ann.Attribute(MaxHp);
    const int attack = m_ann.Attribute(MaxPhyAtk);
    Use(kJadeRing);
    Settle();
    // The ring's own attack is read from the table, so the 3 in the check below is the suit's
    // second bonus alone. A new value in the table does not break the test.
    const int ring = Practice::FindRow<DATA::ItemConfig>(kJadeRing)->combat.maxPhyAtk;
    EXPECT_EQ(m_ann.Attribute(MaxPhyAtk), attack + ring + 3);
    // Sites 60 and 61 are cells of the bag. The ring goes first and takes only the second bonus
    // with it; the sword then leaves too few pieces for the first bonus, and the 20 health go.
    MoveItem(m_ann.FindItem(kJadeRing), 60);
    Settle();
    EXPECT_EQ(m_ann.Attribute(MaxPhyAtk), attack);
    MoveItem(m_ann.FindItem(kWardenSword), 61);
    Settle();
    EXPECT_EQ(m_ann.Attribute(MaxHp), health - 20);
}

TEST_F(PracticeItems, ASecondRingGoesOnTheOtherHandAndAThirdTakesTheFirstsPlace)
{
    Run("set Ann level 5");
    for (int ring = 0; ring < 3; ++ring)
        Run("give Ann jade_ring");
    // The three rings have the same id, so only their guids can tell which one sits on which hand.
    std::vector<uint64_t> rings;
    for (const auto& [guid, item] : m_ann.items) {
        if (item.id == kJadeRing)
            rings.push_back(guid);
    }
    ASSERT_EQ(rings.size(), 3u);
    const auto use = [&](uint64_t guid) { Send(m_ann, About<Proto::ItemApply>(guid)); };
    const auto siteOf = [&](uint64_t guid) { return m_ann.items.at(guid).site; };
    use(rings[0]);
    use(rings[1]);
    EXPECT_EQ(siteOf(rings[0]), 8);
    EXPECT_EQ(siteOf(rings[1]), 9);
    use(rings[2]);
    EXPECT_EQ(siteOf(rings[2]), 8);
    EXPECT_GE(siteOf(rings[0]), 22) << "back in the bag";
    EXPECT_EQ(siteOf(rings[1]), 9);
}

TEST_F(PracticeItems, RidingNeedsAWornMount)
{
    auto ride = MakeMessage<Proto::RideReq>();
    ride.ride = 1;
    // Without a worn mount the server answers that she is not riding. Carrying the pony in the bag
    // is not enough; using it puts it on.
    Send(m_ann, ride);
    EXPECT_FALSE(m_ann.bot.LastReceived<Proto::RideNtf>()->ride);
    Use(kPony);
    Send(m_ann, ride);
    EXPECT_EQ(m_ann.bot.LastReceived<Proto::RoleAppNtf>()->rideState, kPony);
    // Taking the mount off into the bag ends the ride without a request to dismount.
    MoveItem(m_ann.FindItem(kPony), 60);
    EXPECT_FALSE(m_ann.bot.LastReceived<Proto::RideNtf>()->ride);
}

TEST_F(PracticeItems, RandomSplitsAndMovesLoseNothingAndSortingPacksTheRest)
{
    Run("give Ann health_potion_s 200");
    // A fixed seed gives the same 200 turns in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int turn = 0; turn < 200; ++turn) {
        const uint64_t guid = std::next(m_ann.items.begin(), static_cast<int>(random() % m_ann.items.size()))->first;
        if (turn % 2 == 0) {
            // Sites run from 0 to 109, past the last valid one, 101, so refused moves are part of
            // the walk. The splits likewise ask for 0 to 11, and 0 has to be refused.
            MoveItem(guid, static_cast<uint16_t>(random() % 110));
        } else {
            auto split = About<Proto::ItemSplit>(guid);
            split.amount = static_cast<uint16_t>(random() % 12);
            Send(m_ann, split);
        }
        std::set<int> sites;
        // Holds after every turn: no two items share a site, no stack is empty or above 99, and no
        // site lies past the package, whose 80 cells from 22 on end at 101.
        for (const auto& [each, held] : m_ann.items)
            ASSERT_TRUE(sites.insert(held.site).second && held.count > 0 && held.count <= 99 && held.site < 102);
        ASSERT_EQ(m_ann.CountItems(kHealthPotion), 210);
    }

    Send(m_ann, MakeMessage<Proto::ItemArrange>());
    std::map<int, std::pair<int, int>> package;
    for (const auto& [guid, held] : m_ann.items)
        package[held.site] = {held.id, held.count};
    // The 210 potions make two full stacks of 99 and one of 12, and the other stacks follow in
    // order of id. The comparison starts at site 22, the first cell of the package.
    const std::pair<int, int> expected[] = {
        {kHealthPotion, 99}, {kHealthPotion, 99}, {kHealthPotion, 12}, {kManaPotion, 10}, {kTownScroll, 3}};
    for (int site = 22; const auto& stack : expected)
        EXPECT_EQ(package[site++], stack);
}

TEST_F(PracticeItems, DroppedThingsCanBeTakenBackUnlessBound)
{
    auto gold = MakeMessage<Proto::GoldDrop>();
    // She starts with 500 gold, so -5 and 501 are refused and only the 200 leave her purse.
    for (const int amount : {-5, 501, 200}) {
        gold.gold = amount;
        Send(m_ann, gold);
    }
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], 300);
    PickUp();
    EXPECT_EQ(m_ann.wealth[RoleExtAttr::Gold], 500);

    Run("give Ann moonleaf");
    Run("give Ann oak_staff 1 1");
    // Each pair is an item and how many she has after trying to pick it up again. The potions come
    // back, the leaf never leaves the bag, and the staff, given with an extra argument, is gone
    // for good once dropped.
    for (const auto& [id, countAfter] : {std::pair(kManaPotion, 10), {kMoonleaf, 1}, {kStaff, 0}}) {
        Send(m_ann, About<Proto::ItemDrop>(m_ann.FindItem(id)));
        EXPECT_EQ(m_ann.CountItems(id) > 0, id == kMoonleaf);
        PickUp();
        EXPECT_EQ(m_ann.CountItems(id), countAfter);
    }
}

TEST_F(PracticeItems, TheHeroIsHandedAnItemAndWearsIt)
{
    const uint64_t sword = m_ann.FindItem(kSword);
    auto handOver = MakeMessage<Proto::DummyItemMove>();
    handOver.fromRoleId = m_ann.Guid();
    handOver.toRoleId = RunForGuid("hero Ann");
    handOver.itemId = sword;
    handOver.toSlot = 22;
    Send(m_ann, handOver);
    // The wrapper carries a whole encoded message, which the server carries out for the hero. The
    // same ItemApply sent bare would be Ann's own request.
    auto wrapper = MakeMessage<Proto::DummyPackage>();
    wrapper->innerBody.Assign(wrapper->innerLength, Proto::EncodeMessage(About<Proto::ItemApply>(sword)));
    Send(m_ann, wrapper);
    // The bot keeps the hero's things in the same map as Ann's, told apart by owner. The guid does
    // not change when the sword is handed over.
    EXPECT_EQ(m_ann.items.at(sword).owner, handOver.toRoleId);
    EXPECT_EQ(m_ann.attributes[handOver.toRoleId][MaxPhyAtk], 5 + 5);
}

TEST_F(PracticeItems, TheQuickBarIsKeptForItsRole)
{
    auto request = MakeMessage<Proto::QuickBarSet>();
    // Slot 7 is set, slot 4 is emptied by the id 0, and slot 30 is refused. That is why 4 and 30
    // are missing from the bar that comes back.
    for (const auto& [slot, id] : {std::pair<uint8_t, uint16_t>(7, kTownScroll), {4, 0}, {30, kTownScroll}}) {
        request.entryType = id != 0;
        request.slot = slot;
        request.entryId = id;
        Send(m_ann, request);
    }
    Send(m_ann, MakeMessage<Proto::ExitGSReq>());

    // Ann enters anew after leaving, so the bar must come from what the server kept for the role
    // and not from the bot of her first visit.
    const auto* bar = Enter("Ann").bot.LastReceived<Proto::QuickBarSetNtf>();
    std::map<int, int> ids;
    for (const Proto::QUICK_BAR_INFO& entry : bar->entries.View(bar->entryCount))
        ids[entry.param2] = entry.param3;
    EXPECT_EQ(ids, (std::map<int, int>{{1, 101}, {7, kTownScroll}, {20, kManaPotion}}));
}

TEST_F(PracticeItems, EachRefusedMoveSplitOrHandOverTellsThePlayerWhyAndMovesNothing)
{
    using namespace Practice;
    const auto none = [] {};
    // The item is looked up when the request runs, not when the table is built. At that time
    // prepare has not yet given her the staff or the sword.
    const auto move = [this](uint16_t id, uint16_t site) { return [=, this] { MoveItem(m_ann.FindItem(id), site); }; };
    // The amount is a function for the same reason: the size of the whole stack is read at the
    // moment of the request.
    const auto splitOff = [this](std::function<uint32_t()> amount) {
        return [=, this] {
            auto request = About<Proto::ItemSplit>(m_ann.FindItem(kHealthPotion));
            request.amount = amount();
            Send(m_ann, request);
        };
    };
    const auto split = splitOff([] { return 1u; });
    const char* kSplitAmount = "Split off at least one, and less than the whole stack.";
    // Filled in by the prepare of its case. The request captures it by reference, so it sees the
    // hero's guid and not this 0.
    uint64_t hero = 0;
    const auto handOver = [&] {
        auto request = MakeMessage<Proto::DummyItemMove>();
        request.fromRoleId = m_ann.Guid();
        request.toRoleId = hero;
        request.itemId = m_ann.FindItem(kManaPotion);
        Send(m_ann, request);
    };
    // The full package comes last, since the swords that fill it would leave no free cell for the
    // staff and the sword that earlier cases give.
    const Refused cases[] = {
        {"a potion on the head", none, move(kHealthPotion, Site::kHelmet), "That is not worn there."},
        {"the worn sword swapped with a potion", [&] { Use(kSword); },
         [&] { MoveItem(m_ann.FindItem(kSword), SiteOf(kHealthPotion)); }, "That is not worn there."},
        {"another class's staff", [&] { Run("give Ann oak_staff"); }, move(kStaff, Site::kWeapon),
         "That is made for another class."},
        {"a sword above the level", [&] { Run("give Ann warden_sword"); }, move(kWardenSword, Site::kWeapon),
         "Your level is too low."},
        {"a cell past the package", none, move(kHealthPotion, Site::kPackage + 80), "That slot is locked."},
        {"a stored stack handed to the hero",
         [&] {
             hero = RunForGuid("hero Ann");
             MoveItem(m_ann.FindItem(kManaPotion), Site::kWarehouse);
         },
         handOver, "That cannot be handed over now."},
        {"a split of none", none, splitOff([] { return 0u; }), kSplitAmount},
        {"a split of the whole stack", none,
         splitOff([this] { return m_ann.items.at(m_ann.FindItem(kHealthPotion)).count; }), kSplitAmount},
        {"a split in a full package", [&] { FillPackage(); }, split, ItemRules::kPackageFull},
    };
    ExpectEachRefused(cases);
}

TEST_F(PracticeItems, EachRefusedUseTellsThePlayerWhyAndSpendsNothing)
{
    // The death comes last, because from then on Ann would be refused as dead, whatever she tried
    // to use.
    const Refused cases[] = {
        {"ore", [&] { Run("give Ann iron_ore"); }, [&] { Use(kIronOre); }, "That cannot be used."},
        {"another class's staff put on", [&] { Run("give Ann oak_staff"); }, [&] { Use(kStaff); },
         "That is made for another class."},
        {"a sword above the level put on", [&] { Run("give Ann warden_sword"); }, [&] { Use(kWardenSword); },
         "Your level is too low."},
        {"a potion by the dead", [&] { Run("hurt Ann 100000"); }, [&] { Use(kHealthPotion); },
         "The dead cannot use items."},
    };
    ExpectEachRefused(cases);
}

TEST_F(PracticeItems, EachRefusedPickUpOrDropTellsThePlayerWhyAndMovesNothing)
{
    // The amount is 64 bits wide, so a case can ask for 65536, one more than fits in 16 bits. Ann
    // gets 100000 gold before that one, so it is the size of the pile and not her purse that
    // refuses it.
    const auto dropGold = [this](int64_t amount) {
        return [=, this] {
            auto request = MakeMessage<Proto::GoldDrop>();
            request.gold = amount;
            Send(m_ann, request);
        };
    };
    const auto none = [] {};
    uint64_t pelt = 0;
    const Refused cases[] = {
        {"a leaf that cannot be thrown away", [&] { Run("give Ann moonleaf"); },
         [&] { Send(m_ann, About<Proto::ItemDrop>(m_ann.FindItem(kMoonleaf))); }, "That cannot be thrown away."},
        {"no gold", none, dropGold(0), "You cannot drop that much gold."},
        {"less than no gold", none, dropGold(-5), "You cannot drop that much gold."},
        {"more gold than the purse", none, dropGold(501), "You cannot drop that much gold."},
        {"more gold than a pile", [&] { Run("gold Ann 100000"); }, dropGold(int64_t{UINT16_MAX} + 1),
         "You cannot drop that much gold."},
        {"loot for a full package",
         [&] {
             // The package is filled before the pelt falls, and the pelt lands on the cell where
             // Ann stands. So neither distance nor an empty spot but only the full bag can be the
             // reason.
             FillPackage();
             pelt = RunForGuid("drop wolf_pelt village " + std::to_string(m_ann.Cell().x) + " " +
                               std::to_string(m_ann.Cell().y));
         },
         [&] { PickUp(); }, Practice::ItemRules::kPackageFull},
    };
    ExpectEachRefused(cases);
    EXPECT_TRUE(m_ann.inView.contains(pelt)) << "the loot stays where it lies";
}

TEST_F(PracticeItems, EachRefusedTurnOfAWheelOfFortuneTellsThePlayerWhyAndGivesNothing)
{
    // The wheel's buttons, as the client sends them.
    enum Action : char { kSpin = 1, kNextLap = 2, kTake = 3 };
    // Gives back the request without sending it, which is what the table wants. Without a visitor
    // it speaks for Ann, whom a default argument could not name as a reference.
    const auto turn = [this](Action action, Visitor* who = nullptr) {
        return [=, this] {
            auto form = MakeMessage<Proto::SubmitForm>();
            form->formName = Gbk("天机宝箱大转盘");
            form->functionName = "main";
            Proto::PARAM_INFO param{};
            param.paramType = Proto::kFormParamByte;
            // The form wants a byte, so the action goes in as a string of one character whose
            // value is 1, 2 or 3.
            param.paramValue = std::string(1, action);
            form->params.Append(form->paramCount, param);
            Send(who ? *who : m_ann, *form);
        };
    };
    const auto none = [] {};
    // Only the first case spins with success, in its prepare. Its prize stays untaken through the
    // other two, which rely on it, so this case has to stay first.
    const Refused cases[] = {
        {"a spin before the prize is taken", turn(kSpin), turn(kSpin), "Take your prize first."},
        {"a new lap before the prize is taken", none, turn(kNextLap), "Take your prize first."},
        // No prize is one of the starter package's.
        {"a prize for a full package", [&] { FillPackage(); }, turn(kTake), Practice::ItemRules::kPackageFull},
    };
    ExpectEachRefused(cases);
    EXPECT_EQ(ToldAfter(m_ann, turn(kSpin)), "Take your prize first.") << "the prize still waits";

    Visitor& bea = Enter("Bea");
    // Each spin is followed by taking the prize, or the next spin would be refused. Eight rounds
    // empty the lap, and the ninth spin is told so. The trailing brackets call the request that
    // turn has just made.
    for (int slot = 0; slot < 8; ++slot) {
        turn(kSpin, &bea)();
        turn(kTake, &bea)();
    }
    EXPECT_EQ(ToldAfter(bea, turn(kSpin, &bea)), "Every prize is won. Start the next lap.");
}
