/*
 * Drives the workbenches of the practice server's smith the way a client would, and checks what
 * each request takes, gives or refuses. The fixture enters one player and fills her bag, each test
 * asks the smith for a bench, submits forms that name items by their sites, lets the server
 * settle, and compares what the player's client then holds. State lives on two sides, the server
 * and the client's view in m_ann, so figures are read after a Settle. Two tests go straight to the
 * tables and the rules instead, without sending a form.
 */
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/RefineRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <gmock/gmock.h>

namespace {

using Practice::RefineRules;

// These numbers are ids in the starter content: kSmith is matched against the template of an NPC
// in view, the item ids against held stacks and table rows. They have to change together with that
// content.
constexpr uint16_t kSmith = 3;
constexpr uint16_t kSword = 101;
constexpr uint16_t kWardenSword = 111;
constexpr uint16_t kStones = 411;
constexpr uint16_t kLuckStone = 421;
constexpr uint16_t kScroll = 431;
constexpr uint16_t kTransferStone = 441;
constexpr uint16_t kGrandTransferStone = 444;
constexpr uint16_t kEssence = 451;
constexpr uint16_t kFoal = 461;
constexpr uint16_t kMountScroll = 462;
constexpr uint16_t kWarhorse = 471;
constexpr uint16_t kPill = 481;
// The refine type travels as a number in the form's parameters. Might raises attack and guard
// raises defence; type 3, vigour, raises health and is named in the one test that gives it a
// constant.
constexpr int kMight = 1;
constexpr int kGuard = 2;
constexpr int kWealth = 100000;

// Each test gets its own player, stocked alike, so the counts the tests expect (8 refining stones,
// 1 luck stone, 2 mount scrolls) come from the constructor's gifts.
class PracticeRefine : public WorldFixture {
protected:
    PracticeRefine()
    {
        // m_ann is usable here because its member initializer, which enters the player, runs
        // before the constructor's body.
        Run("gold Ann " + std::to_string(kWealth));
        for (const char* gift :
             {"refine_stone 8", "luck_stone", "identify_scroll", "transfer_stone_1", "transfer_stone_4", "451",
              "iron_sword", "foal_charm", "mount_scroll 2", "warhorse", "restoration_pill"})
            Run(std::string("give Ann ") + gift);
        // The gifts have to reach the client's view before a test looks up sites in it; Site would
        // otherwise give "0" for an item not yet seen.
        Settle();
    }

    // Gold as the client's view has it, so it is compared after a Settle.
    int64_t Gold() { return m_ann.wealth[RoleExtAttr::Gold]; }

    /// Stands by the smith and asks for a workbench, as the client would before its form.
    void AtTheSmith(const char* line = "refine", Practice::Cell cell = {18, 15})
    {
        Run("place Ann village " + std::to_string(cell.x) + " " + std::to_string(cell.y));
        Settle();
        // The view is keyed by the id of each creature, while the tests know the smith by his
        // template, so the search goes by template and the request then carries the key that was
        // found.
        const auto npc =
            std::ranges::find(m_ann.inView, kSmith, [](const auto& seen) { return seen.second.templateId; });
        // Stops before the end iterator is read. ASSERT_NE leaves with a plain return, so this
        // helper has to return void.
        ASSERT_NE(npc, m_ann.inView.end());
        auto request = MakeMessage<Proto::NpcTalkReq>();
        request.npcId = npc->first;
        // The link chooses the bench: "refine", "fine", "identify", "transfer", "change", "mount"
        // or "restore" in these tests.
        request.link = line;
        Send(m_ann, request);
    }

    /// The site of the n-th stack of an item, as a parameter.
    std::string Site(uint16_t id, int nth = 0)
    {
        // The && keeps nth from counting down on other items. With nth = 1 the first match
        // compares 1 with 0 and leaves nth at 0, and the second match is returned.
        for (const auto& [guid, held] : m_ann.items) {
            if (held.id == id && nth-- == 0)
                return std::to_string(held.site);
        }
        // An item that is not held still yields a parameter, so the form goes out and the server
        // has to judge it.
        return "0";
    }
    // Walks the stacks in the same order as Site, so the same id and nth mean the same stack as
    // long as the bag has not changed between the calls. The result refers into m_ann.items, so
    // read it afresh after a Settle.
    const Visitor::Held& Held(uint16_t id, int nth = 0)
    {
        for (const auto& [guid, held] : m_ann.items) {
            if (held.id == id && nth-- == 0)
                return held;
        }
        // A reference cannot stand for "none", so a missing item ends the test with an exception
        // where Site gives "0".
        throw std::runtime_error("no such item");
    }

    /// The client sends the workbenches' names as the bytes of their UTF-8 texts.
    void Submit(std::string_view name, const std::vector<std::string>& params, std::string_view function = "main")
    {
        Send(m_ann, *FormOf(name, params, function));
    }

    // Sends the equipment's site, the stones' site and the type, in that order. It does not
    // settle, so the caller does so before checking.
    void Refine(int type = kMight, std::string_view form = "精炼表单")
    {
        Submit(form, {Site(kSword), Site(kStones), std::to_string(type)});
    }

    // Putting an item on goes by its guid, not its site, and this helper settles itself, so
    // attributes can be read straight after it.
    void Wear(uint64_t guid)
    {
        auto request = MakeMessage<Proto::ItemApply>();
        request.itemGuid = guid;
        Send(m_ann, request);
        Settle();
    }

    Visitor& m_ann = Enter("Ann");
};

}  // namespace

TEST(PracticeRefineContent, OnlyWhatTheSmithTakesAsStonesSaysThatHeRefinesWithIt)
{
    // Needs no server or player, just the tables, which this object provides for the lookups
    // below.
    StarterTables tables;
    const DATA::Item* stones = Practice::FindRow<DATA::ItemConfig>(kStones);
    ASSERT_NE(stones, nullptr);
    for (const DATA::Item* row : Practice::AllRows<DATA::ItemConfig>()) {
        if (TextOf(row->desc).find("refines equipment") == std::string_view::npos)
            continue;
        SCOPED_TRACE(TextOf(row->name));
        // Type and subtype are compared as a pair, so a row that shares one of them with the
        // stones still fails. The check runs one way: a row of the stones' kind may leave the
        // phrase out.
        EXPECT_EQ(std::pair(row->type, row->subType), std::pair(stones->type, stones->subType));
    }
}

TEST_F(PracticeRefine, RefusesWhatIsNotTheOwnRightItemInItsSiteAndTakesNothing)
{
    AtTheSmith();
    const int64_t gold = Gold();
    const struct {
        const char* what;
        // Each request is a function so that its sites are looked up when the case runs, not when
        // the table is built.
        std::function<void()> ask;
    } cases[] = {
        {"a site outside the package",
         [&] {
             Submit("精炼表单", {"1", Site(kStones), "1"});
         }},
        {"a site that is not a number",
         [&] {
             // The text begins with a valid site, so reading just its leading digits would let it
             // through; the whole parameter has to be a number.
             Submit("精炼表单", {Site(kSword) + "x", Site(kStones), "1"});
         }},
        {"stones where the equipment goes",
         [&] {
             Submit("精炼表单", {Site(kStones), Site(kStones), "1"});
         }},
        {"a sword where the stones go",
         [&] {
             Submit("精炼表单", {Site(kSword), Site(kSword, 1), "1"});
         }},
        {"an empty site",
         [&] {
             Submit("精炼表单", {"221", Site(kStones), "1"});
         }},
        {"a type that swords do not take", [&] { Refine(kGuard); }},
        {"a name sent as GBK", [&] { Refine(kMight, Gbk("精炼表单")); }},
    };
    // The keep puts no more than in pumps where nothing happens: a refusal takes nothing of the bag for change.
    const auto rowsPut = [this] { return m_server.GetStore().CountRowsPut(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Measures how many rows are put with no request under way. If that is 2, the request and
        // its Settle must also put 2; a stack taken and then given back would show as more, though
        // the final counts look untouched.
        const int64_t idleFrom = rowsPut();
        Settle();
        Settle();
        const int64_t idle = rowsPut() - idleFrom;
        // Counting the updates catches a change that was sent and then undone, which the gold and
        // level checks below would miss.
        const int updates = m_ann.bot.CountReceived("ItemUpdateNtf");
        const int64_t puts = rowsPut();
        c.ask();
        Settle();
        EXPECT_EQ(rowsPut() - puts, idle);
        EXPECT_EQ(m_ann.bot.CountReceived("ItemUpdateNtf"), updates);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Held(kSword).refineLevel, 0);
    }
    EXPECT_EQ(m_ann.CountItems(kStones), 8);

    Run("setrefine Ann iron_sword 11");
    Settle();
    Refine(kMight, "精炼表单2");
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 11) << "too few stones for the fine refine";
    EXPECT_EQ(m_ann.CountItems(kStones), 8);
}

TEST_F(PracticeRefine, RefusesWithoutGoldPastTheCapAndAwayFromTheSmith)
{
    AtTheSmith();
    // The gold line adds a signed amount, so the negative of what she holds leaves her with
    // nothing.
    Run("gold Ann -" + std::to_string(Gold()));
    Settle();
    Refine();
    Settle();
    EXPECT_EQ(m_ann.CountItems(kStones), 8) << "without gold";

    // The gold comes back first, so that the level is the one reason left for the next refusal.
    Run("gold Ann 100000");
    Run("setrefine Ann iron_sword " + std::to_string(RefineRules::kTopLevel));
    Settle();
    Refine();
    Settle();
    EXPECT_EQ(m_ann.CountItems(kStones), 8) << "past the cap";
    EXPECT_EQ(Held(kSword).refineLevel, RefineRules::kTopLevel);

    // Level 0 with gold in hand could be refined again, which leaves the distance as the reason.
    // The bench was asked for while she stood by the smith, so the refusal shows that having
    // opened it is not enough.
    Run("setrefine Ann iron_sword 0");
    Run("place Ann village 30 30");
    Settle();
    Refine();
    Settle();
    EXPECT_EQ(m_ann.CountItems(kStones), 8) << "away from the smith";
}

TEST_F(PracticeRefine, AFailureCostsItsStonesAndGoldAndAboveLevelSixALevel)
{
    AtTheSmith();
    const int64_t gold = Gold();
    // The outcomes are used up one an attempt, in order: the first Refine loses and the second
    // wins.
    Run("refineluck lose win");
    Refine();
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 0);
    EXPECT_EQ(m_ann.CountItems(kStones), 7);
    // The steps are indexed by the level before the attempt, so kSteps[0] is the price of going
    // from 0 to 1. The stones go from 8 to 7 here and to 6 after the win.
    EXPECT_EQ(Gold(), gold - RefineRules::kSteps[0].gold);

    Refine();
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 1);
    EXPECT_EQ(Held(kSword).refineType, kMight);

    // At level 7 a loss costs a level as well, so 7 becomes 6, while the loss at level 0 above
    // left the level alone. The price is that of kSteps[7], taken from the 6 stones left.
    Run("setrefine Ann iron_sword 7");
    Run("refineluck lose");
    Refine();
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 6);
    EXPECT_EQ(m_ann.CountItems(kStones), 6 - RefineRules::kSteps[7].stones);
}

TEST_F(PracticeRefine, EachLevelRaisesTheEquipmentsOwnNumbersOfItsTypesKindOrElseAllOfThem)
{
    constexpr int kVigour = 3;
    using enum RoleAttr;
    // Type and level decide the gain, and the item's own numbers decide where it goes. The staff
    // has both attacks, so one level of might raises each by 1; vigour gives 10 health a level, so
    // level 2 gives 20. Level 0 or type 0 gives nothing.
    const struct {
        const char* item;
        int type, level;
        std::map<RoleAttr, int> raised;
    } cases[] = {
        {"iron_sword", kMight, 2, {{MaxPhyAtk, 2}}},
        {"oak_staff", kMight, 1, {{MaxPhyAtk, 1}, {MaxMagAtk, 1}}},
        {"jade_ring", kGuard, 3, {{MaxPhyDef, 3}, {MaxMagDef, 3}}},  // a ring has no defence of its own
        {"bronze_helmet", kGuard, 1, {{MaxPhyDef, 1}}},
        {"leather_armour", kVigour, 2, {{MaxHp, 20}}},
        {"iron_sword", kMight, 0, {}},
        {"iron_sword", 0, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.type) + " " + std::to_string(c.level));
        const DATA::Item* data = DATA::ItemConfig::sm_poInstance->GetByKeyName(c.item);
        ASSERT_TRUE(data);
        // Built by hand and passed straight to AddGain, so no bench, luck or worn item plays a
        // part.
        Practice::Item item;
        item.id = data->id;
        item.refineType = static_cast<uint8_t>(c.type);
        item.refineLevel = static_cast<uint8_t>(c.level);
        Practice::Attributes sum;
        RefineRules::AddGain(sum, item, *data);
        // Gathers each attribute that is not zero, not just the expected ones, so a gain in the
        // wrong place fails too. The index into the values is the attribute's number.
        std::map<RoleAttr, int> raised;
        for (size_t id = 0; id < sum.values.size(); ++id) {
            if (sum.values[id] != 0)
                raised[static_cast<RoleAttr>(id)] = sum.values[id];
        }
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(PracticeRefine, ARefinedSwordThatIsPutOnRaisesTheAttackByItsGain)
{
    AtTheSmith();
    Refine();
    Settle();
    // Without a refined sword the search for level 1 below would throw, so the test stops here
    // with a clearer failure.
    ASSERT_EQ(Held(kSword).refineLevel, 1);
    // Both swords share one id, so the refine level tells them apart.
    const auto wear = [this](int refineLevel) {
        for (const auto& [guid, held] : m_ann.items) {
            if (held.id == kSword && held.refineLevel == refineLevel) {
                auto request = MakeMessage<Proto::ItemApply>();
                request.itemGuid = guid;
                Send(m_ann, request);
                Settle();
                return m_ann.Attribute(RoleAttr::MaxPhyAtk);
            }
        }
        throw std::runtime_error("no such sword");
    };
    // Read in a statement of its own because the order in which a call's arguments are evaluated
    // is not fixed, and the plain sword has to be measured before the refined one replaces it. One
    // level of might is worth 1 attack.
    const int plain = wear(0);
    EXPECT_EQ(wear(1), plain + 1);
}

TEST_F(PracticeRefine, AWornPiecesIdentifiedPropertiesAddToTheFiguresOnceAcrossAReentry)
{
    Run("give Ann iron_sword");
    AtTheSmith("identify");
    Submit("鉴定表单", {Site(kSword), Site(kScroll)});
    Settle();
    const auto identified = std::ranges::find_if(m_ann.items, [](const auto& each) { return each.second.identified; });
    ASSERT_NE(identified, m_ann.items.end());
    // Copied, so that later updates of the client's items cannot change what the test expects.
    const std::map<RoleAttr, int> added = identified->second.added;
    ASSERT_FALSE(added.empty());
    const auto plain = std::ranges::find_if(
        m_ann.items, [](const auto& each) { return each.second.id == kSword && each.second.identified == 0; });
    ASSERT_NE(plain, m_ann.items.end());
    // Puts the sword on and reads the figures that an identified property may raise.
    const auto wear = [this](uint64_t guid) {
        Wear(guid);
        std::map<RoleAttr, int> figures;
        for (RoleAttr id : {RoleAttr::MaxHp, RoleAttr::MaxPhyDef, RoleAttr::MaxPhyAtk, RoleAttr::MaxMagAtk,
                            RoleAttr::Hit, RoleAttr::Miss})
            figures[id] = m_ann.Attribute(id);
        return figures;
    };
    const std::map<RoleAttr, int> without = wear(plain->first);
    // If the plain sword gives 100 health and the property adds 5, 105 is expected. A property
    // outside the six figures listed above would start from 0 here and make the maps differ, so
    // that list has to cover whatever identification can add to a sword.
    std::map<RoleAttr, int> expected = without;
    for (const auto& [id, value] : added)
        expected[id] += value;
    EXPECT_EQ(wear(identified->first), expected);

    auto enter = MakeMessage<Proto::EnterGSReqEx>();
    enter.roleId = m_ann.Guid();
    enter.enterFlag = 2;
    Send(m_ann, enter);
    Settle();
    // Entering again makes the server work the figures out anew; a property counted twice would
    // show up here as a higher figure.
    EXPECT_EQ(wear(identified->first), expected) << "after entering again";
    EXPECT_EQ(wear(plain->first), without);
}

TEST_F(PracticeRefine, TheMedalOfTheLowestRefineLevelWornGivesWhatItsTableLists)
{
    Run("set Ann level 5");
    Run("give Ann warden_sword");
    Settle();
    Wear(m_ann.FindItem(kWardenSword));
    // Takes the key names of the other worn pieces, since the setrefine line names items by key.
    std::vector<std::string> others;
    for (const auto& [guid, held] : m_ann.items) {
        if (Practice::Site::IsWorn(held.site) && held.id != kWardenSword)
            others.emplace_back(TextOf(Practice::FindRow<DATA::ItemConfig>(held.id)->keyName));
    }
    ASSERT_FALSE(others.empty()) << "a new warrior wears more than the sword";
    // The baseline is read after the sword is on, so the differences below come from refining
    // alone.
    const int health = m_ann.Attribute(RoleAttr::MaxHp);
    const int defence = m_ann.Attribute(RoleAttr::MaxPhyDef);
    // Vigour gives health alone, so that what the medal gives stands out: 10 health and 1 defence a level.
    for (const std::string& other : others)
        Run("setrefine Ann " + other + " 2 3");
    Settle();
    const int vigour = m_ann.Attribute(RoleAttr::MaxHp) - health;
    // With three other pieces this is 3 * 2 levels * 10 = 60 health. One worn piece without a
    // refine keeps the lowest level at 0.
    EXPECT_EQ(vigour, std::ssize(others) * 2 * 10) << "the sword has no refine: no medal";
    EXPECT_EQ(m_ann.Attribute(RoleAttr::MaxPhyDef), defence);
    // Level 1 of might raises a sword's attack, not health or defence, so the extra 10 health and
    // 1 defence are the medal's. The lowest level is now min(1, 2) = 1.
    Run("setrefine Ann warden_sword 1 1");
    Settle();
    EXPECT_EQ(m_ann.Attribute(RoleAttr::MaxHp), health + vigour + 10);
    EXPECT_EQ(m_ann.Attribute(RoleAttr::MaxPhyDef), defence + 1);
    // The sword passes the others, so min(3, 2) = 2 sets the medal: twice the gain of level 1, not
    // three times.
    Run("setrefine Ann warden_sword 3 1");
    Settle();
    EXPECT_EQ(m_ann.Attribute(RoleAttr::MaxHp), health + vigour + 20) << "the others' level is now the lowest";
    EXPECT_EQ(m_ann.Attribute(RoleAttr::MaxPhyDef), defence + 2);
}

TEST_F(PracticeRefine, TheFineRefineSpendsTheLuckStoneWhenGiven)
{
    AtTheSmith("fine");
    Run("refineluck win");
    // The fine form carries the luck stone's site between the stones and the type.
    Submit("精炼表单2", {Site(kSword), Site(kStones), Site(kLuckStone), "1"});
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 1);
    // The luck stone is spent even though the win was already arranged.
    EXPECT_EQ(m_ann.CountItems(kLuckStone), 0);
    EXPECT_EQ(m_ann.CountItems(kStones), 8 - RefineRules::kFineSteps[0].stones);
}

TEST_F(PracticeRefine, IdentificationGivesOneToThreeProperties)
{
    AtTheSmith("identify");
    const int64_t gold = Gold();
    Submit("鉴定表单", {Site(kSword), Site(kScroll)});
    Settle();
    // One scroll buys a random number of properties, so the test checks the range and not a fixed
    // result.
    EXPECT_THAT(Held(kSword).identified, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(m_ann.CountItems(kScroll), 0);
    EXPECT_EQ(Gold(), gold - RefineRules::kIdentifyGold);
}

TEST_F(PracticeRefine, ATransferMovesTheRefineBetweenEquipmentOfOneKindForAStoneOfItsGrade)
{
    AtTheSmith("transfer");
    Run("setrefine Ann iron_sword 4 1");
    Settle();
    // The parameters are the piece that gives the refine, the stone, and the piece that receives
    // it.
    Submit("精炼转移表单", {Site(kSword), Site(kTransferStone), Site(kSword, 1)});
    Settle();
    EXPECT_EQ(Held(kSword).refineLevel, 4) << "a minor stone moves only levels 1 to 3";

    // The grander stone suits level 4, so the kinds of the two pieces are what is refused here.
    Submit("精炼转移表单", {Site(kSword), Site(kGrandTransferStone), Site(kWarhorse)});
    Settle();
    EXPECT_EQ(m_ann.CountItems(kGrandTransferStone), 1) << "a sword and a mount";

    Submit("精炼转移表单", {Site(kSword), Site(kGrandTransferStone), Site(kSword, 1)});
    Settle();
    // The sum shows that the level was neither lost nor doubled, whichever sword holds it; the
    // spent stone below shows that the transfer was made.
    EXPECT_EQ(Held(kSword).refineLevel + Held(kSword, 1).refineLevel, 4);
    EXPECT_EQ(std::max(Held(kSword).refineType, Held(kSword, 1).refineType), 1);
    EXPECT_EQ(m_ann.CountItems(kGrandTransferStone), 0);
}

TEST_F(PracticeRefine, ChangingTheTypeAnswersTheFormAndNeedsAnotherTypeThatSuits)
{
    AtTheSmith("change");
    Run("setrefine Ann iron_sword 2 1");
    Settle();
    const auto answer = [&] {
        Settle();
        const auto* ack = m_ann.bot.LastReceived<Proto::SubmitFormAck2>();
        return ack ? ack->result.Str() : std::string("<none>");
    };
    Submit("精炼改变表单", {Site(kSword), Site(kEssence), "1"});
    EXPECT_NE(answer(), "") << "the type it has";
    // Type 3 differs from the present type 1 and suits a sword; the level stays at 2 and the
    // essence is spent.
    Submit("精炼改变表单", {Site(kSword), Site(kEssence), "3"});
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(Held(kSword).refineType, 3);
    EXPECT_EQ(Held(kSword).refineLevel, 2);
    EXPECT_EQ(m_ann.CountItems(kEssence), 0);
}

TEST_F(PracticeRefine, AWornMountIsIdentifiedOnlyInTheSecondStepAndRestoredForAPill)
{
    AtTheSmith("mount");
    Submit("开光表单", {Site(kWarhorse), Site(kMountScroll)});
    Settle();
    EXPECT_EQ(m_ann.CountItems(kMountScroll), 2) << "a worn mount without the confirmed step";
    // "main2" is the confirmed step for a mount being worn. The foal is not worn, so "main" is
    // enough for it, and the two requests use up one scroll each.
    Submit("开光表单", {Site(kWarhorse), Site(kMountScroll)}, "main2");
    Submit("开光表单", {Site(kFoal), Site(kMountScroll)});
    Settle();
    EXPECT_EQ(m_ann.CountItems(kMountScroll), 0);
    EXPECT_GE(Held(kWarhorse).identified, 1);
    EXPECT_GE(Held(kFoal).identified, 1);
    const auto* back = m_ann.bot.LastReceived<Proto::ShowFormNtf>();
    ASSERT_TRUE(back);
    // The server sends form names in GBK, whereas the client submits them as UTF-8, so the
    // expected text is converted here.
    EXPECT_EQ(back->formName.View(), Gbk("开光成功表单"));
    // The data is read by its length. It holds the site of the warhorse although the foal was
    // submitted later, so the last form shown belongs to the confirmed step.
    EXPECT_EQ(std::string(back->data.Chars(back->dataLength)), Site(kWarhorse));

    AtTheSmith("restore");
    Submit("归元表单", {Site(kFoal), Site(kPill)});
    Settle();
    EXPECT_EQ(m_ann.CountItems(kPill), 1) << "only a worn mount";
    Submit("归元表单", {Site(kWarhorse), Site(kPill)});
    Settle();
    EXPECT_EQ(Held(kWarhorse).identified, 0);
    EXPECT_EQ(m_ann.CountItems(kPill), 0);
}

TEST_F(PracticeRefine, AnItemWhoseTemplateHasLeftTheContentIsRefusedAtEveryBenchWithThePlayerTold)
{
    // Runs while the sword still has its template, because the line finds the item by its key
    // name.
    Run("setrefine Ann iron_sword 2 1");
    AtTheSmith();
    // The content of a later start no longer has these.
    auto& templates = DATA::ItemConfig::sm_poInstance->byId;
    // Extracting keeps each row alive inside its node, so the same rows can go back at the end
    // without being copied.
    std::vector<decltype(templates.extract(kSword))> removed;
    // These three are enough for every form below to name a missing item: the sword as equipment
    // in five of them, the mount scroll and the pill as what is spent in the other two.
    for (const uint16_t id : {kSword, kMountScroll, kPill})
        removed.push_back(templates.extract(id));
    const struct {
        const char* form;
        std::vector<std::string> params;
        const char* function;
        // Two of the benches report through the form's own answer, so the loop has to look for the
        // message in a different place for them.
        bool answersTheForm;  // else it tells in a box
    } cases[] = {
        {"精炼表单", {Site(kSword), Site(kStones), "1"}, "main", false},
        {"精炼表单2", {Site(kSword), Site(kStones), Site(kLuckStone), "1"}, "main", false},
        {"鉴定表单", {Site(kSword), Site(kScroll)}, "main", false},
        {"精炼改变表单", {Site(kSword), Site(kEssence), "3"}, "main", true},
        {"精炼转移表单", {Site(kSword, 1), Site(kTransferStone), Site(kSword)}, "main", false},
        {"开光表单", {Site(kFoal), Site(kMountScroll)}, "main", true},
        {"归元表单", {Site(kWarhorse), Site(kPill)}, "main", false},
    };
    const int64_t gold = Gold();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const int updates = m_ann.bot.CountReceived("ItemUpdateNtf");
        const int answers = m_ann.bot.CountReceived("SubmitFormAck2");
        // The counts are taken before the submit, which runs inside ToldAfter, so what follows
        // belongs to this case alone.
        const std::string told = ToldAfter(m_ann, [&] { Submit(c.form, c.params, c.function); });
        if (c.answersTheForm) {
            // One more answer than before proves that the text read next is not left over from an
            // earlier case, and that there is one to read.
            ASSERT_EQ(m_ann.bot.CountReceived("SubmitFormAck2"), answers + 1);
            EXPECT_EQ(m_ann.bot.LastReceived<Proto::SubmitFormAck2>()->result.Str(),
                      "That item is no longer in the game.");
        } else {
            EXPECT_EQ(told, "That item is no longer in the game.");
        }
        EXPECT_EQ(m_ann.bot.CountReceived("ItemUpdateNtf"), updates);
        EXPECT_EQ(Gold(), gold);
    }
    EXPECT_EQ(Held(kSword).refineLevel, 2);
    // These are the amounts the constructor gave, so nothing was spent across all seven refusals.
    for (const auto& [id, count] : std::initializer_list<std::pair<uint16_t, int>>{{kStones, 8},
                                                                                   {kLuckStone, 1},
                                                                                   {kScroll, 1},
                                                                                   {kEssence, 1},
                                                                                   {kTransferStone, 1},
                                                                                   {kMountScroll, 2},
                                                                                   {kPill, 1}})
        EXPECT_EQ(m_ann.CountItems(id), count) << id;
    // The table is reached through a static instance and does not belong to this test, so the rows
    // are moved back into it.
    for (auto& node : removed)
        templates.insert(std::move(node));
}
