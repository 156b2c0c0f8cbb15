/*
 * Plays the practice world through its protocol: a visitor sends the requests a client would, and
 * the tests compare the answers, the visitor's picture of the world and sometimes the server's own
 * player or its count of stored rows. Quests 1, 2 and 3 form a chain, so a test that needs a later
 * one first completes those before it. Accept and HandIn both judge by whether an answer arrived,
 * while Kill supplies the deaths that quests count. The later tests turn to the fortune teller,
 * the picture question, campaigns and travel links, several of them by moving the clock forward.
 */
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/QuestTemplate.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "Platform/Engine/Clock.h"
#include "tests/Support/TestFiles.h"
#include "tests/Tools/PracticeServer/WorldFixture.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/RefineRules.h"
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Quests/QuestionRules.h"
#include "tools/PracticeServer/World/World.h"

#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <zlib.h>

namespace {

constexpr uint16_t kEmberStaff = 112;
constexpr uint16_t kMoonleaf = 501;
constexpr uint16_t kRefineStone = 411;

class ServerQuests : public WorldFixture {
protected:
    // Runs for each test, because gtest builds the fixture anew. The quests are loaded before any
    // player enters, so a test may still change them through sm_poInstance first. EXPECT is used
    // because an ASSERT does not compile in a constructor.
    ServerQuests()
    {
        QuestTemplate::CreateInstance();
        EXPECT_TRUE(QuestTemplate::sm_poInstance->parse(ContentDir() + "task/MainLine.xml"));
    }

    /// These tell whether the server agreed.
    bool Accept(Visitor& visitor, uint16_t questId)
    {
        auto request = MakeMessage<Proto::QuestAccept>();
        request.questId = questId;
        return IsAnswered(visitor, request, "QuestAddNtf");
    }

    // The default choice of 0xFFFF stands for none. That suits quests 1 and 2, while quest 3 is
    // refused without a choice.
    bool HandIn(Visitor& visitor, uint16_t questId, uint16_t choice = 0xFFFF)
    {
        auto request = MakeMessage<Proto::QuestAccomplish>();
        request.questId = questId;
        request.param1 = choice;
        return IsAnswered(visitor, request, "QuestCompleteNtf");
    }

    // Settles first, so that an answer still on its way from an earlier step is not counted for
    // this request. The second count follows directly on Send, so Send itself has to bring the
    // answer in.
    bool IsAnswered(Visitor& visitor, const Proto::Message& request, std::string_view answer)
    {
        Settle();
        const int before = visitor.bot.CountReceived(answer);
        Send(visitor, request);
        return visitor.bot.CountReceived(answer) > before;
    }

    // The inner command runs first and returns the name of the monster it made, which the outer
    // one then hurts. The kill is credited to Ann, so tests with other roles write the command out
    // themselves.
    void Kill(const std::string& monster, int count)
    {
        for (int i = 0; i < count; ++i)
            Run("hurt " + Run("spawn " + monster + " village 60 80") + " 10000 Ann");
    }
};

TEST_F(ServerQuests, TheChainGoesInOrderAndPaysOnce)
{
    Visitor& ann = Enter("Ann");
    // The operators stop at the first request that is agreed to, so all three are tried only as
    // long as each is refused.
    EXPECT_FALSE(Accept(ann, 2) || Accept(ann, 999) || HandIn(ann, 1));
    EXPECT_TRUE(Accept(ann, 1));
    EXPECT_FALSE(Accept(ann, 1));
    EXPECT_TRUE(HandIn(ann, 1));
    EXPECT_FALSE(HandIn(ann, 1) || Accept(ann, 1));
    // Still 600 after the second attempt to hand the quest in, so it paid once.
    EXPECT_EQ(ann.wealth[RoleExtAttr::Gold], 600);

    EXPECT_TRUE(Accept(ann, 2));
    // Two slimes and a boar are three kills, but the quest wants three slimes, so it is refused
    // until one more slime falls.
    Kill("slime", 2);
    Kill("boar", 1);
    EXPECT_FALSE(HandIn(ann, 2));
    Kill("slime", 1);
    EXPECT_TRUE(HandIn(ann, 2));

    // The leaves are given before the quest is taken and count all the same. Handing it in takes
    // two of the three, which leaves one.
    Run("give Ann moonleaf 3");
    EXPECT_TRUE(Accept(ann, 3));
    Kill("spider", 2);
    EXPECT_FALSE(HandIn(ann, 3, 1)) << "the ranger is in the forest";
    Run("place Ann forest 10 38");
    EXPECT_TRUE(HandIn(ann, 3, 1));
    EXPECT_EQ(ann.CountItems(kEmberStaff), 1);
    EXPECT_EQ(ann.CountItems(kMoonleaf), 1);
}

// Walks the path of a new player: finish quest 1, stay where it ends and refine a piece of the
// starting gear with the stone it paid. Ann is neither moved nor given anything by command, so a
// change to the quest's rewards or its place shows here.
TEST_F(ServerQuests, TheFirstQuestLeavesANewRoleAtTheSmithWithWhatItsFirstRefineTakes)
{
    constexpr uint16_t kSmith = 3;
    Visitor& ann = Enter("Ann", kJobMage);
    ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1));
    Settle();

    // Whatever gear the role began with, and only what the quest paid.
    const auto gear = std::ranges::find_if(ann.items, [](const auto& held) {
        // Looks for any piece that the refine rules have a type for, instead of a fixed item, so
        // the test still holds if the starting gear changes.
        const DATA::Item* data = DATA::ItemConfig::sm_poInstance->Get(held.second.id);
        return data && data->type == 1 && data->canRefine && !Practice::RefineRules::TypesFor(data->subType).empty();
    });
    ASSERT_NE(gear, ann.items.end());
    const uint16_t gearId = gear->second.id;
    const DATA::Item& data = *DATA::ItemConfig::sm_poInstance->Get(gearId);
    // The smith works on what the package holds, so the role takes off what it wears.
    if (gear->second.site < Practice::Site::kPackage) {
        std::set<uint16_t> used;
        for (const auto& [guid, held] : ann.items)
            used.insert(held.site);
        // Takes the lowest cell that holds nothing: with kPackage and the cell after it in use,
        // the piece goes to kPackage + 2.
        uint16_t free = Practice::Site::kPackage;
        while (used.contains(free))
            ++free;
        auto takeOff = MakeMessage<Proto::ItemMove>();
        takeOff.itemGuid = gear->first;
        takeOff.position = free;
        Send(ann, takeOff);
        Settle();
        // The iterator found before the move is read again here, so the move has to change the
        // entry in place instead of erasing it and adding another.
        ASSERT_EQ(gear->second.site, free);
    }
    const auto stones = std::ranges::find(ann.items, kRefineStone, [](const auto& held) { return held.second.id; });
    ASSERT_NE(stones, ann.items.end()) << "the first quest gives a refine stone";

    const auto smith = std::ranges::find(ann.inView, kSmith, [](const auto& seen) { return seen.second.templateId; });
    ASSERT_NE(smith, ann.inView.end()) << "the quest is handed in at the smith";
    auto talk = MakeMessage<Proto::NpcTalkReq>();
    talk.npcId = smith->first;
    talk.link = "refine";
    Send(ann, talk);
    // The form's values go in this order: the cell of the gear, the cell of the stones and the
    // type of refine.
    const auto form = FormOf("精炼表单", {std::to_string(gear->second.site), std::to_string(stones->second.site),
                                          std::to_string(Practice::RefineRules::TypesFor(data.subType).front())});
    Send(ann, *form);
    Settle();
    // Looked up afresh by its id, so the check does not depend on the refine leaving the old entry
    // in place.
    const auto refined = std::ranges::find(ann.items, gearId, [](const auto& held) { return held.second.id; });
    ASSERT_NE(refined, ann.items.end());
    EXPECT_EQ(refined->second.refineLevel, 1) << ann.LastError();
}

// Sends the same form as the test before, but with the cell of the stones left empty. The refusal
// has to name the place where stones can be had.
TEST_F(ServerQuests, TheSmithRefusesARefineWithoutStonesSayingWhereTheyComeFrom)
{
    constexpr uint16_t kSword = 101;
    Visitor& ann = Enter("Ann");
    Run("give Ann iron_sword");
    Run("place Ann village 18 15");
    Settle();
    const auto smith =
        std::ranges::find(ann.inView, uint16_t{3}, [](const auto& seen) { return seen.second.templateId; });
    const auto sword = std::ranges::find(ann.items, kSword, [](const auto& held) { return held.second.id; });
    ASSERT_NE(smith, ann.inView.end());
    ASSERT_NE(sword, ann.items.end());
    auto talk = MakeMessage<Proto::NpcTalkReq>();
    talk.npcId = smith->first;
    talk.link = "refine";
    Send(ann, talk);
    const auto form = FormOf("精炼表单", {std::to_string(sword->second.site), "", "1"});
    EXPECT_THAT(ToldAfter(ann, [&] { Send(ann, *form); }), testing::HasSubstr("Wheel of Heaven"));
}

// The name must reach the chat with its bytes untouched. Code that took it for UTF-8 because it
// looks valid would read CA B0 as U+02B0 and C8 A1 as U+0221, and convert them into something
// else.
TEST_F(ServerQuests, AHandInNamesTheQuestInTheGbkOfItsFile)
{
    // GBK "拾取" is CA B0 C8 A1, whose bytes also form UTF-8. Without rewards the name's line is the last one told.
    QuestHolder& quest = QuestTemplate::sm_poInstance->quests.at(1);
    quest.name = Gbk("拾取");
    quest.rewards = {};
    Visitor& ann = Enter("Ann");
    ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1));
    const auto* line = ann.bot.LastReceived<Proto::CSSysMsgNtf>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text.Str(), "Quest done: " + Gbk("拾取") + ".");
}

// The pay is two rings, which take a cell each, and ten potions, which take one more cell unless a
// stack is there to join. So three free cells are needed, or two with potions held, and each of
// these limits is tried with one cell less as well.
TEST_F(ServerQuests, AHandInThatTheBagCannotHoldWhollyIsRefusedAndLosesNothing)
{
    // The charcoal burner's pay, with rings that take a cell each.
    QuestTemplate::sm_poInstance->quests.at(2).rewards.awards.at(1).count = 2;
    constexpr uint16_t kPotion = 2;
    constexpr uint16_t kRing = 302;
    const struct {
        int freeCells;
        bool potionsHeld;  // a stack for the potions to join
        bool handedIn;
    } cases[] = {
        {2, false, false},
        {3, false, true},
        {2, true, true},
        {1, true, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeCells << " free, potions held " << c.potionsHeld);
        // Makes Anna, Annb and so on. Each case needs a role of its own, because a quest done once
        // cannot be taken again.
        const std::string name = "Ann" + std::string(1, static_cast<char>('a' + index++));
        Visitor& ann = Enter(name);
        ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1) && Accept(ann, 2));
        for (int i = 0; i < 3; ++i)
            Run("hurt " + Run("spawn slime village 60 80") + " 10000 " + name);
        // Given before the used cells are counted, so that the potion's own cell is among them.
        if (c.potionsHeld)
            Run("give " + name + " health_potion_m 1");
        // Reads the server's player, since the size of the package and the journal are needed as
        // the server keeps them.
        const Practice::Player& player =
            Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view(name)));
        int used = 0;
        for (const Practice::Item& item : player.items.All())
            used += player.items.IsInPackage(item.site) ? 1 : 0;
        // With 80 cells, 5 of them used and 2 to stay free, this gives 73 swords.
        Run("give " + name + " iron_sword " + std::to_string(player.items.packageSize - used - c.freeCells));
        Settle();
        const int potions = ann.CountItems(kPotion);

        EXPECT_EQ(HandIn(ann, 2), c.handedIn);
        // A refused quest has to remain in the journal, so that it can be handed in once there is
        // room.
        EXPECT_EQ(Practice::QuestJournal::Of(player).taken.contains(2), !c.handedIn);
        EXPECT_EQ(ann.CountItems(kPotion), c.handedIn ? potions + 10 : potions);
        EXPECT_EQ(ann.CountItems(kRing), c.handedIn ? 2 : 0);
    }
}

TEST_F(ServerQuests, AClaimedAchievementSaysInTheChatWhatItGaveAndWaitsForRoomInThePackage)
{
    constexpr uint16_t kSlimeSquasher = 3;  // 100 gold, 50 experience and two potions
    const auto lastLine = [](Visitor& visitor) {
        const auto* line = visitor.bot.LastReceived<Proto::CSSysMsgNtf>();
        return line ? line->text.Str() : std::string();
    };
    auto claim = MakeMessage<Proto::GloryAwardGet>();
    claim.gloryId = kSlimeSquasher;
    // Each round has its own role, Bob with a full package and Ann with room, and one slime is
    // enough to finish the achievement for either.
    for (const bool bagFull : {true, false}) {
        SCOPED_TRACE(bagFull ? "a full package" : "room in the package");
        const std::string name = bagFull ? "Bob" : "Ann";
        Visitor& visitor = Enter(name);
        Run("hurt " + Run("spawn slime village 60 80") + " 10000 " + name);
        Settle();
        if (bagFull) {
            const Practice::Player& player =
                Practice::World::PlayerOf(*m_server.GetAccounts().FindRole(std::string_view(name)));
            int used = 0;
            for (const Practice::Item& item : player.items.All())
                used += player.items.IsInPackage(item.site) ? 1 : 0;
            Run("give " + name + " iron_sword " + std::to_string(player.items.packageSize - used));
            Settle();
        }
        // Read after the kill has settled, so that from here on only the claim can change the
        // gold.
        const int64_t gold = visitor.wealth[RoleExtAttr::Gold];
        Send(visitor, claim);
        Settle();
        if (bagFull) {
            EXPECT_EQ(lastLine(visitor), "Your package is full.");
            EXPECT_EQ(visitor.wealth[RoleExtAttr::Gold], gold);
            EXPECT_EQ(visitor.bot.CountReceived("GloryFinishNtf"), 1) << "finished, not claimed";
        } else {
            EXPECT_EQ(lastLine(visitor), "You receive 50 experience, 100 gold and Health Potion (2).");
            EXPECT_EQ(visitor.wealth[RoleExtAttr::Gold], gold + 100);
        }
    }
}

// Giving up has to drop the progress along with the quest. Two slimes before and two after would
// make four, more than the three wanted, yet the hand-in is still refused until a third falls
// after the quest is taken again.
TEST_F(ServerQuests, AQuestGivenUpIsNamedInTheChatAndStartsAfreshWhenTakenAgain)
{
    constexpr uint16_t kSlimeTrouble = 2;  // three slimes
    Visitor& ann = Enter("Ann");
    ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1) && Accept(ann, kSlimeTrouble));
    Kill("slime", 2);
    auto drop = MakeMessage<Proto::QuestDrop>();
    drop.questId = kSlimeTrouble;
    EXPECT_TRUE(IsAnswered(ann, drop, "QuestDropNtf"));
    const auto* line = ann.bot.LastReceived<Proto::CSSysMsgNtf>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text.Str(), "You give up Slime Trouble.");

    // Giving up a quest that is no longer taken must bring neither the answer nor another line in
    // the chat.
    const int lines = ann.bot.CountReceived("CSSysMsgNtf");
    EXPECT_FALSE(IsAnswered(ann, drop, "QuestDropNtf")) << "a quest no longer taken";
    EXPECT_EQ(ann.bot.CountReceived("CSSysMsgNtf"), lines);

    ASSERT_TRUE(Accept(ann, kSlimeTrouble));
    Kill("slime", 2);
    EXPECT_FALSE(HandIn(ann, kSlimeTrouble)) << "the slimes before count no more";
    Kill("slime", 1);
    EXPECT_TRUE(HandIn(ann, kSlimeTrouble));
}

TEST_F(ServerQuests, EachRefusedRequestTellsThePlayerWhy)
{
    Visitor& ann = Enter("Ann");
    ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1) && Accept(ann, 2));
    for (int i = 0; i < 3; ++i)
        Run("hurt " + Run("spawn slime village 60 80") + " 10000 Ann");
    Run("give Ann moonleaf 3");
    // These two build the request without sending it, since Accept and HandIn report only yes or
    // no and here the text of the refusal matters.
    const auto accepting = [](uint16_t quest) {
        auto request = MakeMessage<Proto::QuestAccept>();
        request.questId = quest;
        return request;
    };
    const auto handing = [](uint16_t quest, uint16_t choice) {
        auto request = MakeMessage<Proto::QuestAccomplish>();
        request.questId = quest;
        request.param1 = choice;
        return request;
    };
    // A row with accept at 0 sends its hand-in; the others send the request to take that quest.
    // Quest 3 counts as too early because quest 2 is only taken, though its slimes are already
    // dead.
    const struct {
        const char* what;
        Proto::QuestAccomplish handIn;
        uint16_t accept;
        const char* told;
    } refused[] = {
        {"a quest not in the content", {}, 999, "You cannot take that quest."},
        {"a quest before its prologue", {}, 3, "You cannot take that quest."},
        {"a quest done already", {}, 1, "You cannot take that quest."},
        {"a quest not taken", handing(3, 0), 0, "That quest is not done yet."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToldAfter(ann, [&] { c.accept != 0 ? Send(ann, accepting(c.accept)) : Send(ann, c.handIn); }),
                  c.told);
    }
    // The ranger's quest, with a choice of rewards, is handed in in the forest.
    ASSERT_TRUE(HandIn(ann, 2));
    ASSERT_TRUE(Accept(ann, 3));
    Kill("spider", 2);
    // Both goals are met and the choice is valid, so the distance is the only thing left to
    // refuse.
    Send(ann, handing(3, 1));
    EXPECT_EQ(ann.LastError(), "You are too far away to hand that quest in.");
    Run("place Ann forest 10 38");
    Settle();
    // 3 names no reward and 0xFFFF means that none was chosen. Choice 2 works afterwards, so the
    // refusals have cost Ann nothing.
    for (const uint16_t choice : {uint16_t{3}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(choice);
        Send(ann, handing(3, choice));
        EXPECT_EQ(ann.LastError(), "Choose one of the rewards first.");
    }
    EXPECT_TRUE(HandIn(ann, 3, 2));
}

TEST_F(ServerQuests, AQuestsItemFallsOnlyWhileAQuestUnderWayStillWantsIt)
{
    Visitor& ann = Enter("Ann");
    // The cell where Ann entered, kept because quests 1 and 2 are taken and handed in from there.
    const Practice::Cell home = ann.Cell();
    const auto place = [&](const std::string& where) {
        Run("place Ann " + where);
        Settle();
    };
    const std::string atTheSpiders = "village 60 80";
    place(atTheSpiders);
    // Whether one spider more leaves a leaf in Ann's view.
    const auto moonleafFalls = [&] {
        const auto lying = [&] {
            return std::ranges::count(ann.inView, kMoonleaf, [](const auto& seen) { return seen.second.templateId; });
        };
        const auto before = lying();
        Kill("spider", 1);
        return lying() > before;
    };
    EXPECT_FALSE(moonleafFalls()) << "before the quest";

    place("village " + std::to_string(home.x) + " " + std::to_string(home.y));
    ASSERT_TRUE(Accept(ann, 1) && HandIn(ann, 1) && Accept(ann, 2));
    Kill("slime", 3);
    Kill("boar", 1);
    ASSERT_TRUE(HandIn(ann, 2) && Accept(ann, 3));
    place(atTheSpiders);
    EXPECT_TRUE(moonleafFalls());
    // Two leaves are all that the quest wants. The one that fell before still lies on the ground
    // and is not counted as carried.
    Run("give Ann moonleaf 2");
    EXPECT_FALSE(moonleafFalls()) << "enough is carried";
    place("forest 10 38");
    ASSERT_TRUE(HandIn(ann, 3, 1));
    place(atTheSpiders);
    EXPECT_FALSE(moonleafFalls()) << "after the quest";
}

// The kill gives Ann one honour, so there is a row that a careless request would write again. The
// test then counts the rows that each request puts into the store.
TEST_F(ServerQuests, ARequestThatChangesNoHonourPutsNoneOfTheRolesHonours)
{
    Visitor& ann = Enter("Ann");
    Run("hurt " + Run("spawn slime village 60 80") + " 10000 Ann");
    ASSERT_EQ(ann.bot.CountReceived("GloryFinishNtf"), 1) << "the honour of a slime, a row to put again";
    const Practice::Store::Database& store = m_server.GetStore();
    // Settles on both sides of the act: before, so that rows of earlier steps are not counted, and
    // after, so that all rows of this one are.
    const auto rowsPutBy = [&](const std::function<void()>& act) {
        Settle();
        const int64_t before = store.CountRowsPut();
        act();
        Settle();
        return store.CountRowsPut() - before;
    };
    auto join = MakeMessage<Proto::CampaignJoinNtf>();
    join.campaignId = 999;  // no campaign
    // A request that reads nothing of Ann's costs what each request's keep costs.
    auto noGlory = MakeMessage<Proto::GloryAwardGet>();
    noGlory.gloryId = 999;
    // The measure for the others. They are compared with this cost, not with 0, because any
    // request has rows of its own to keep.
    const int64_t idle = rowsPutBy([&] { Send(ann, noGlory); });
    EXPECT_EQ(rowsPutBy([&] { Send(ann, MakeMessage<Proto::GloryStateQuery>()); }), idle) << "a look at the honours";
    EXPECT_EQ(rowsPutBy([&] { Send(ann, join); }), idle) << "a refused join";
    // Shows that the look at the honours was answered, so its low cost does not come from being
    // ignored.
    EXPECT_EQ(ann.bot.CountReceived("GloryStateAck"), 1);
}

TEST_F(ServerQuests, AnEventPutsTheJournalsRowsAgainOnlyWhenAQuestCountsIt)
{
    // Twins but for the moonleaf quest, which Ann has taken: its row, its two goals' and the two quests done.
    constexpr int kAnnsJournalRows = 5;
    Visitor& ann = Enter("Ann");
    Visitor& bob = Enter("Bob");
    for (auto [visitor, name] : {std::pair{&ann, "Ann"}, std::pair{&bob, "Bob"}}) {
        ASSERT_TRUE(Accept(*visitor, 1) && HandIn(*visitor, 1) && Accept(*visitor, 2));
        for (int i = 0; i < 3; ++i)
            Run("hurt " + Run("spawn slime village 60 80") + " 10000 " + name);
        ASSERT_TRUE(HandIn(*visitor, 2));
    }
    ASSERT_TRUE(Accept(ann, 3));
    Settle();
    const Practice::Store::Database& store = m_server.GetStore();
    const auto rowsPutBy = [&](const std::string& name, const std::function<void(const std::string&)>& act) {
        const int64_t before = store.CountRowsPut();
        act(name);
        Settle();
        return store.CountRowsPut() - before;
    };
    const auto give = [&](const char* item) {
        // Item and this are captured by value because the inner function outlives the call of give
        // that makes it.
        return [=, this](const std::string& name) { Run("give " + name + " " + item + " 1"); };
    };
    const auto kill = [&](const char* monster) {
        return [=, this](const std::string& name) {
            Run("hurt " + Run("spawn " + std::string(monster) + " village 60 80") + " 10000 " + name);
        };
    };
    const struct {
        const char* event;
        std::function<void(const std::string&)> act;
        int journalRows;  // that Ann puts more than Bob
    } cases[] = {
        {"a potion", give("health_potion_s"), 0},
        {"a slime", kill("slime"), 0},
        {"a moonleaf", give("moonleaf"), kAnnsJournalRows},
        {"a spider", kill("spider"), kAnnsJournalRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The same event costs both roles the same rows apart from the journal, so the difference
        // is the journal's share: if a leaf put 2 rows for Bob, it would put 7 for Ann. C++ leaves
        // open which call runs first, which does no harm, as each measures only its own act and
        // settles before it returns.
        EXPECT_EQ(rowsPutBy("Ann", c.act) - rowsPutBy("Bob", c.act), c.journalRows);
    }
}

}  // namespace

// Asks the fortune teller for her page, looks for the link of each wheel in it, and then follows
// each link to the form it opens.
TEST_F(ServerQuests, TheFortuneTellerOffersBothWheels)
{
    Visitor& ann = Enter("Ann");
    Run("place Ann village 16 12");
    Settle();
    const auto nessa = std::ranges::find(ann.inView, 5, [](const auto& seen) { return seen.second.templateId; });
    ASSERT_NE(nessa, ann.inView.end()) << "nobody tells fortunes in the village";
    auto select = MakeMessage<Proto::NpcSelect>();
    select.npcId = nessa->first;
    Send(ann, select);
    const auto* page = ann.bot.LastReceived<Proto::NpcTalkAck>();
    ASSERT_NE(page, nullptr);
    const std::string talk(page->talk.Chars(page->talkLength));
    EXPECT_NE(talk.find("<@gods *"), std::string::npos) << talk;
    EXPECT_NE(talk.find("<@lucky *"), std::string::npos) << talk;

    // Pairs each link with the form it must open. Both rounds read the last form received, so the
    // name also tells the second form from the first. It is compared in GBK, the encoding in which
    // it is sent.
    for (const auto& [line, form] : {std::pair("gods", "天机宝箱大转盘"), std::pair("lucky", "幸运转盘")}) {
        auto choose = MakeMessage<Proto::NpcTalkReq>();
        choose.npcId = nessa->first;
        choose.link = line;
        Send(ann, choose);
        const auto* shown = ann.bot.LastReceived<Proto::ShowFormNtf>();
        ASSERT_NE(shown, nullptr) << line;
        EXPECT_EQ(shown->formName.Str(), StringHelper::convertUTF8ToGBK(form)) << line;
    }
}

TEST_F(ServerQuests, APlayerWhoKeepsOnFightingIsPutThePictureQuestionMinutesApart)
{
    using Practice::QuestionRules;
    Visitor& ann = Enter("Ann");
    constexpr int kEveryMs = 20'000;
    // The number of kills whose gaps add up to kFightingMs. If that were ten minutes, it would be
    // 30.
    constexpr int kKillsInAStretch = QuestionRules::kFightingMs / kEveryMs;
    // A kill every twenty seconds.
    const auto fight = [&](int kills) {
        for (int kill = 0; kill < kills; ++kill) {
            Engine::Clock::Advance(kEveryMs);
            Kill("slime", 1);
        }
        return ann.bot.CountReceived("CaptchaReq");
    };
    // The first kill only starts the time, so this many kills span one gap too few and the
    // question comes with the next kill. After a question the time runs from the question itself,
    // so one kill fewer is enough for the second.
    EXPECT_EQ(fight(kKillsInAStretch), 0) << "the first kill starts the fighting";
    EXPECT_EQ(fight(1), 1);
    EXPECT_EQ(fight(kKillsInAStretch - 1), 1) << "counted from the question";
    EXPECT_EQ(fight(1), 2);

    // A long pause starts the count anew.
    EXPECT_EQ(fight(kKillsInAStretch / 2), 2);
    // With the time that fight adds, the next kill comes more than kPauseMs after the last. The
    // half stretch is forgotten, and a full stretch and one more kill are needed again.
    Engine::Clock::Advance(QuestionRules::kPauseMs);
    EXPECT_EQ(fight(kKillsInAStretch), 2);
    EXPECT_EQ(fight(1), 3);
}

// Unpacks the image as a client would and looks at each pixel: none that is set may lie within
// four pixels of the edge of its cell.
TEST_F(ServerQuests, EveryPictureOfTheQuestionKeepsClearOfItsCellsEdges)
{
    constexpr int kSide = Proto::kCaptchaCellSide;
    constexpr int kMargin = 4;
    Visitor& ann = Enter("Ann");
    // Each question shows seven of the eight pictures: a few show them all.
    for (int question = 0; question < 6; ++question) {
        m_server.RunCommand("question", std::vector<std::string>{"Ann", "30"});
        Wait(100);
        const auto* asked = ann.bot.LastReceived<Proto::CaptchaReq>();
        ASSERT_NE(asked, nullptr);
        // A copy, because the unscrambling below works in place on the bytes and is keyed by the
        // question's own imageParam.
        std::string packed(asked->image.Chars(asked->imageLength));
        Proto::CaptchaScramble(asked->imageParam, {reinterpret_cast<uint8_t*>(packed.data()), packed.size()});
        // Room for the unpacked image. uncompress fails instead of writing past it, so a larger
        // image shows up as a result other than Z_OK.
        std::string picture(16384, '\0');
        uLongf length = static_cast<uLongf>(picture.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(picture.data()), &length,
                             reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
                  Z_OK);
        size_t at = 2;  // past the count of cells
        for (int cell = 0; cell < Proto::kCaptchaCells; ++cell) {
            SCOPED_TRACE(cell);
            at += 2;  // the length of the cell's bits
            int onTheEdge = 0;
            for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
                const int x = pixel % kSide, y = pixel / kSide;
                // One bit for each pixel, row by row, lowest bit first: pixel 10 is bit 2 of byte
                // 1.
                const bool set =
                    (static_cast<uint8_t>(picture[at + static_cast<size_t>(pixel / 8)]) >> (pixel % 8)) & 1;
                const bool inside = x >= kMargin && y >= kMargin && x < kSide - kMargin && y < kSide - kMargin;
                onTheEdge += set && !inside ? 1 : 0;
            }
            EXPECT_EQ(onTheEdge, 0);
            // Each cell takes two bytes of length and then its bits. Both steps are needed, or all
            // cells after the first would be read from the wrong place.
            at += kSide * kSide / 8;
        }
    }
}

TEST_F(ServerQuests, ACampaignKeepsItsTimesAndRunsWhenTheClockReachesThem)
{
    Visitor& ann = Enter("Ann");
    Run("exp Ann 20000");
    constexpr uint32_t kTreantHunt = 2;
    // Asks for the list anew on each call and returns the hunt's start and its state at that
    // moment. The braces around param7 give both returns the same type, which the lambda needs.
    const auto treantHunt = [&] {
        Send(ann, MakeMessage<Proto::CampaignListReq>());
        const auto* list = ann.bot.LastReceived<Proto::CampaignListAck>();
        EXPECT_NE(list, nullptr);
        for (const Proto::CAMPAIGN_INFO& info : list->campaigns.View(list->campaignCount)) {
            if (info.param1 == kTreantHunt)
                return std::pair(info.text2.Str(), uint32_t{info.param7});
        }
        ADD_FAILURE() << "no Treant Hunt";
        return std::pair(std::string(), uint32_t{});
    };
    // A join that is agreed to is answered with a fresh list, so one list more means yes.
    const auto join = [&] {
        auto request = MakeMessage<Proto::CampaignJoinNtf>();
        request.campaignId = kTreantHunt;
        const int lists = ann.bot.CountReceived("CampaignListAck");
        Send(ann, request);
        return ann.bot.CountReceived("CampaignListAck") > lists;
    };
    // Whole minutes at once: the campaigns read only the clock.
    const auto pass = [&](int minutes) {
        Engine::Clock::Advance(int64_t{minutes} * 60 * 1000);
        Settle();
    };
    constexpr uint32_t kWaiting = 1, kRunning = 2, kEnded = 3;
    // The hunt is seen waiting at the start and after 2 minutes, running after 4, and ended after
    // 64.
    const auto [start, waiting] = treantHunt();
    EXPECT_EQ(waiting, kWaiting);
    EXPECT_FALSE(join());

    pass(2);
    // The start must be a fixed time. One reckoned from the present would have moved on by two
    // minutes.
    EXPECT_EQ(treantHunt(), std::pair(start, kWaiting)) << "its start stays where it was";
    EXPECT_EQ(ann.bot.CountReceived("CampaignRunNtf"), 0);
    pass(2);
    // The players are told as it begins, so that an open activity window asks again; and sent the list as it ends.
    ASSERT_EQ(ann.bot.CountReceived("CampaignRunNtf"), 1);
    EXPECT_EQ(ann.bot.LastReceived<Proto::CampaignRunNtf>()->param1, kTreantHunt);
    EXPECT_EQ(treantHunt(), std::pair(start, kRunning));
    EXPECT_TRUE(join());
    // Counted after the join and before the clock moves, since treantHunt and join bring lists too
    // and only the unasked one is wanted.
    const int lists = ann.bot.CountReceived("CampaignListAck");
    pass(60);
    EXPECT_EQ(ann.bot.CountReceived("CampaignListAck"), lists + 1) << "the list, unasked, as the hunt ends";
    EXPECT_EQ(ann.bot.CountReceived("CampaignRunNtf"), 1);
    EXPECT_EQ(treantHunt().second, kEnded);
}

TEST_F(ServerQuests, EachRefusedJourneyOfALinkTellsThePlayerWhyAndLeavesThemWhereTheyStand)
{
    Visitor& ann = Enter("Ann");
    const auto travel = [&](std::vector<std::string> place) {
        // The form has four values: a character, a map and two coordinates. Shorter lists are
        // filled with empty strings, so {"nobody"} becomes the name and three empty values.
        place.resize(4);  // the quest's two, which these links have not
        return [&, place] { Send(ann, *FormOf("Hyperlink", place)); };
    };
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> request;
    } refused[] = {
        {"a character that stands nowhere", none, travel({"nobody"})},
        {"a place that is no pair of numbers", none, travel({"", "village", "x", "9"})},
        {"a map that is not in the world", none, travel({"", "nowhere", "5", "5"})},
        {"a dead player", [&] { Run("hurt Ann 100000"); }, travel({"", "forest", "10", "38"})},
    };
    // The dead player comes last because nothing here brings her back to life. Her destination is
    // a valid one, so only her death can be the reason.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        c.prepare();
        Settle();
        // Read after the preparation has settled, so the comparison covers the refused journey
        // alone.
        const std::string map = ann.map;
        const Practice::Cell cell = ann.Cell();
        EXPECT_EQ(ToldAfter(ann, c.request), "You cannot travel there.");
        EXPECT_EQ(ann.map, map);
        EXPECT_EQ(ann.Cell(), cell);
    }
}

TEST_F(ServerQuests, EachAnswerOfThePictureQuestionThatFailsTellsThePlayerWhyAndClosesIt)
{
    Visitor& ann = Enter("Ann");
    constexpr int kSide = Proto::kCaptchaCellSide;
    // As the client answers: the mark, then the two touched points, masked by the question's seed.
    const auto answer = [&](uint8_t first, uint8_t second, bool inTheCells) {
        return [&, first, second, inTheCells] {
            const int mask = Proto::CaptchaPointMask(ann.bot.LastReceived<Proto::CaptchaReq>()->imageParam);
            std::string body(1, static_cast<char>(Proto::kCaptchaAnswerMark));
            for (const uint8_t cell : {first, second}) {
                // The cells stand in rows of four, so cell 6 is column 2 of row 1. The point is
                // the middle of the cell with the mask added. The other branch sends a bare 0
                // without the mask.
                const int x = inTheCells ? cell % 4 * kSide + kSide / 2 + mask : 0;
                const int y = inTheCells ? cell / 4 * kSide + kSide / 2 + mask : 0;
                // Each coordinate is written as four bytes, lowest first: 300 becomes 2C 01 00 00.
                // With the mark, the body has 1 + 4 * 4 = 17 bytes.
                for (const int coordinate : {x, y})
                    for (int shift = 0; shift < 32; shift += 8)
                        body += static_cast<char>(coordinate >> shift & 0xFF);
            }
            auto reply = MakeMessage<Proto::CaptchaAck>();
            reply.cell1 = first;
            reply.answer.Assign(reply.answerLength, body);
            reply.cell2 = second;
            Send(ann, reply);
        };
    };
    const auto none = [] {};
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        std::function<void()> request;
        const char* told;
    } failed[] = {
        {"one picture twice", none, answer(2, 2, true), "Wrong: those two are not alike."},
        {"points outside the pictures", none, answer(0, 1, false), "Wrong: those two are not alike."},
        {"an answer too late", [&] { Wait(Practice::QuestionRules::kDefaultSeconds * 1000 + 1000); },
         answer(0, 1, true), "Too late: the question has timed out."},
    };
    // Each case gets a new question, because a failed answer closes the one before.
    for (const auto& c : failed) {
        SCOPED_TRACE(c.what);
        const int asked = ann.bot.CountReceived("CaptchaReq");
        m_server.RunCommand("question", std::vector<std::string>{"Ann", "30"});
        Wait(100);
        ASSERT_EQ(ann.bot.CountReceived("CaptchaReq"), asked + 1);
        c.meanwhile();
        EXPECT_EQ(ToldAfter(ann, c.request), c.told);
        // The same answer sent again must draw no reply at all, so a player cannot go on guessing
        // at one question.
        EXPECT_EQ(ToldAfter(ann, c.request), "<0 boxes and 0 error lines>") << "the question is closed";
    }
}
