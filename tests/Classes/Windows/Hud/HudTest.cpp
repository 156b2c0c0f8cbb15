// The head-up display in the real client. Scenario "Hud" plays it by touch.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/QuestTemplate.h"
#include "GameData/Tables/RoleConfig.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

constexpr uint64_t kMonster = ActorStage::kMonsterId + 0x100000;  // none of the server's
constexpr uint16_t kMight = 1;
constexpr uint16_t kShield = 2;

// Each test gets its own client, already in the world, with the village cleared of monsters so
// that the ones a test adds are the ones it meets. The command needs an entered world, and the
// wait lets the removal reach the client before the test body runs.
class Hud : public testing::Test {
protected:
    Hud()
    {
        client.EnterWorld();
        client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
        client.Wait(500);
    }

    // A reference to the live properties, so a test can write values straight into the player.
    // Such a write announces nothing by itself; a test that needs the windows to follow calls the
    // observer afterwards.
    static SRoleProp& Self() { return ActorStage::Self().GetRoleProperty(); }
    static GameMainBar& Bar() { return *GameMainInterface::FindMainBar(); }
    // The part of the picture that is drawn, which is how a gauge shows its share. The window must
    // exist and be an image: the cast to a reference throws std::bad_cast for another kind of
    // control.
    static RDRect DrawnPart(std::string_view path)
    {
        return dynamic_cast<RDWnd2DImageCL&>(*FindWindow(path)).GetDrawRect();
    }
    static std::string TextOf(std::string_view path) { return FindWindow(path)->GetTextM(); }
    // Hands out the table's own record, not a copy. What a test writes here changes every later
    // lookup of that buff.
    static DATA::Buff& BuffRecord(uint16_t id) { return *DBManager::GetInstance()->GetBuffConfig()->Get(id); }

    // Counts the item moves that reach the server within the wait after the command. The log is
    // cleared before the command and left filled afterwards, so a caller can go on to read the
    // last message or count another type.
    int MovesSentBy(const std::function<void()>& command)
    {
        client.Server().ClearReceived();
        command();
        client.Wait(200);
        return client.Server().CountReceived<Proto::ItemMove>();
    }

    TestClient client;
};

// A share is held between 0 and 1, so 300 of 100 is a full gauge and -5 of 100 an empty one. A
// maximum of 0 also reads as empty, with no division by it.
TEST_F(Hud, GaugesShowTheirShareAndAreEmptyWithoutAMaximum)
{
    // Adds a second gauge named PlayerHP, this one inside the main bar and 80 high. The paths
    // below tell it from the one in PlayerHeaderInfo.
    client.Eval(R"(Widgets.Wrap(GUI:WndFindWindow(0, "GameMainInterface,GameMainBar"))
                       :Image { "PlayerHP", w = 80, h = 80 })");
    // The experience gauge takes its maximum from this record, not from the player's properties,
    // so each case writes it into the table.
    DATA::Role& level = *DBManager::GetInstance()->GetRoleConfig()->Get(1, 1);
    const struct {
        int value, maximum;
        float share;
    } cases[] = {{25, 100, 0.25f}, {300, 100, 1}, {-5, 100, 0}, {25, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.maximum);
        Self()[RoleAttr::Hp] = Self()[RoleAttr::Mp] = c.value;
        Self()[RoleAttr::MaxHp] = Self()[RoleAttr::MaxMp] = c.maximum;
        // The property is unsigned, so -5 is stored as 2^64 - 5. The gauge is still expected to be
        // empty, not full.
        Self()[RoleExtAttr::Exp] = static_cast<uint64_t>(c.value);
        level.upgradeExp = c.maximum;
        // The values were written behind the windows' backs, so the change is announced by hand.
        // Drawing the bar once afterwards brings the rectangles read below up to this case.
        GameDataObsever::GetInstance()->RolePropertyUpdata();
        Bar().DrawM(RDGetUIManager()->GetCanvas());

        // These three gauges are cut at the right edge, and the fraction of a pixel is dropped: a
        // width of 90 at a share of 0.25 would end at 22.
        for (const char* path : {"PlayerHeaderInfo/PlayerHP", "PlayerHeaderInfo/PlayerMP", "PlayerEXPNew"})
            EXPECT_EQ(DrawnPart(path).right, int(FindWindow(path)->GetSizeM().width * c.share)) << path;
        // The gauge in the bar fills from the bottom, so its top edge moves instead: at a share of
        // 0.25 it starts at 60 of 80, and an empty one starts at 80.
        EXPECT_EQ(DrawnPart("GameMainBar/PlayerHP").top, 80 * (1 - c.share));
    }
}

// The control only supplies the picture and is itself hidden. What is seen is a node with tag 1010
// under the bar, and there must be no second one with the next tag.
TEST_F(Hud, TheBackgroundIsTiledAcrossTheBar)
{
    client.Eval(R"(Widgets.Wrap(GUI:WndFindWindow(0, "GameMainInterface,GameMainBar"))
                       :Image { "BackImage", image = Skin.Slot })");
    client.Capture();
    EXPECT_FALSE(Bar().FindChild("BackImage")->GetVisibleM());
    EXPECT_TRUE(Bar().GetNode()->GetChildByTag(1010));
    EXPECT_FALSE(Bar().GetNode()->GetChildByTag(1011));
}

// An offset of 63 across and 31 up is still too near and adds no control; 64 across is just
// enough. The flying picture is a child of the bar while it flies, so the child count rises by one
// and must fall back once the flight of 300 is over.
TEST_F(Hud, OnlyAnItemThatLiesACellAwayFlies)
{
    constexpr uint32_t kPicture = 1893000001;
    const int controls = Bar().GetChildCount();
    const Engine::Vec2 feet = ActorStage::Self().GetCurPos();
    Bar().FlySenceItemToPlayer(kPicture, {feet.x + 63, feet.y - 31}, 1, 300);
    EXPECT_EQ(Bar().GetChildCount(), controls);
    Bar().FlySenceItemToPlayer(kPicture, {feet.x + 64, feet.y}, 1, 300);
    EXPECT_EQ(Bar().GetChildCount(), controls + 1);
    EXPECT_TRUE(client.WaitUntil([&] { return Bar().GetChildCount() == controls; }, 1000));
}

TEST_F(Hud, TheMiniMapDotsOnlyWhatItShows)
{
    // The capture draws a frame first, so the dots match the monsters just added. Dots are the
    // parts tagged 206 and up, and hidden ones do not count.
    const auto countDots = [&] {
        client.Capture();
        const auto& parts = FindWindow("LittleMap")->GetNode()->GetChildren();
        return std::ranges::count_if(parts,
                                     [](const auto& part) { return part->GetTag() >= 206 && part->IsVisible(); });
    };
    // From the village's corner the view reaches over 25 cells across and 34 down.
    uint64_t guid = kMonster;
    // Only the first cell is in view. The second is one column too far and the third one row too
    // far, which pins both limits as exclusive.
    for (const TerrainPoint cell : {TerrainPoint{24, 33}, {25, 10}, {10, 34}})
        ActorStage::AddMonster(guid++, 1, cell);
    EXPECT_EQ(countDots(), 1);

    // Fills columns 4 to 18 of rows 15 to 18, all within the view, so that only the limit on the
    // number of monsters can keep a dot away. The first 50 are the three above and 47 of these,
    // and two of those three are out of view: 1 + 47 = 48.
    for (int i = 0; i < 60; ++i)
        ActorStage::AddMonster(guid++, 1, {4 + i % 15, 15 + i / 15});
    EXPECT_EQ(countDots(), 48);  // of the first 50

    client.Tap("ShowLittleMap");
    EXPECT_EQ(countDots(), 0);
}

TEST_F(Hud, TheReadingsUnderTheMiniMapStayRightUnderItWhenItFolds)
{
    const RDWnd2DBaseCL* map = FindWindow("LittleMap");
    const RDWnd2DBaseCL* readings = FindWindow("DownLoadWnd");
    ASSERT_TRUE(map && readings);
    // Distance from the map's lower edge to the readings, in screen coordinates because the two
    // windows need not share a parent. It is measured anew at each call, as the fold changes the
    // map's height.
    const auto gap = [&] {
        return readings->GetPosInScreenM().y - (map->GetPosInScreenM().y + map->GetSizeM().height);
    };
    const int unfolded = gap();
    const int height = map->GetSizeM().height;
    client.Tap("ShowLittleMap");
    const RDWnd2DBaseCL* title = FindWindow("LittleMap/ShowLittleMap");
    EXPECT_LE(map->GetSizeM().height, title->GetPosM().y + title->GetSizeM().height + 2) << "folded to its title";
    EXPECT_EQ(gap(), unfolded);
    client.Tap("ShowLittleMap");
    EXPECT_EQ(map->GetSizeM().height, height);
    EXPECT_EQ(gap(), unfolded);
}

TEST_F(Hud, TheReadingsUnderTheMiniMapLieOnABandThatHidesTheWorld)
{
    // Beneath the line of the zone and the cell the band is of one colour, whatever of the world lies under it.
    const Engine::Image screen = client.Capture();
    const RDWnd2DBaseCL* map = FindWindow("LittleMap");
    const RDWnd2DBaseCL* zone = FindWindow("LittleMap/ZoneInfo");
    // Samples a single row of pixels, 2 below the zone's line, leaving out 12 at either end of the
    // map. If the world shone through anywhere along it, the set would hold more than one colour.
    const int y = zone->GetPosInScreenM().y + zone->GetSizeM().height + 2;
    std::set<std::tuple<int, int, int>> colours;
    for (int x = map->GetPosInScreenM().x + 12; x < map->GetPosInScreenM().x + map->GetSizeM().width - 12; ++x) {
        const Engine::Color pixel = screen.pixels[static_cast<size_t>(y * screen.width + x)];
        colours.emplace(pixel.r, pixel.g, pixel.b);
    }
    EXPECT_EQ(colours.size(), 1u);
}

// Of a numeric address only the last two parts are named, with the port after them. A host given
// by name is left out of the hint altogether, port included.
TEST_F(Hud, TheDelayHintNamesHalfOfTheGatesAddress)
{
    GameStatus& status = *GameStatus::GetInstance();
    status.m_gatePort = "7000";
    for (const auto& [host, hint] : {std::pair{"10.20.30.40", "*.*.30.40 : 7000Good connection: -- ms"},
                                     std::pair{"gate.example.org", "Good connection: -- ms"}}) {
        status.m_gateHost = host;
        FindWindow("NetworkStatus")->SetHintWidth(1000);
        // The hint is not rewritten at the moment the host changes, so the wait comes before the
        // reading.
        client.Wait(1100);
        EXPECT_EQ(FindWindow("NetworkStatus")->GetHintString(), hint);
    }
}

// Follows one target from selection to removal. Lua handlers write what they hear into one string,
// so the last check proves the number and the order of the announcements together: selecting the
// same monster twice is heard once.
TEST_F(Hud, TheTargetPanelAnnouncesEasesAndClosesWithItsTarget)
{
    client.Eval(R"(heard = ""
                   GameEvent.On("TargetSelected", "Test", function(kind) heard = heard .. "selected " .. kind end)
                   GameEvent.On("TargetLost", "Test", function() heard = heard .. ", lost" end))");
    const auto monster = ActorStage::AddMonster(kMonster, 1, {15, 15});
    const auto select = [] { ShowWnd<OtherRoleHeadInfo>()->SetRoleGUID(kMonster); };
    select();
    select();
    OtherRoleHeadInfo& panel = *GetWnd<OtherRoleHeadInfo>();
    // The rate has a memory, so the order of these calls matters. The first takes the true value,
    // and each later one covers 8 in 100 of the way that is left: 1 - 0.08 * 0.5 = 0.96, then 0.96
    // - 0.08 * 0.46 = 0.9232.
    EXPECT_FLOAT_EQ(panel.GetHPRate(100, 100), 1);
    EXPECT_FLOAT_EQ(panel.GetHPRate(100, 50), 0.96f);
    EXPECT_FLOAT_EQ(panel.GetHPRate(100, 50), 0.9232f);

    monster->GetRoleProperty()[RoleAttr::MaxHp] = 0;
    // Seven buffs under ids of their own, each a copy of a known record entered in the table
    // before the monster receives the state. The panel has icons for five, BuffInfo0 to BuffInfo4;
    // with three ended, four buffs are left and the fifth icon goes.
    for (uint16_t id = 100; id < 107; ++id) {
        DATA::Buff record = BuffRecord(kMight);
        record.id = id;
        DBManager::GetInstance()->GetBuffConfig()->FillMapping(record);
        monster->AddBuffState({.buffId = id, .remainSeconds = 30});
    }
    client.Step(2);
    EXPECT_EQ(DrawnPart("RoleHP").right, 0);
    EXPECT_TRUE(IsShown(FindWindow("BuffInfo4")));
    EXPECT_FALSE(FindWindow("BuffInfo5"));
    monster->EndBuffState(100), monster->EndBuffState(101), monster->EndBuffState(102);
    client.Step(2);
    EXPECT_FALSE(IsShown(FindWindow("BuffInfo4")));

    // Under every window, the quest dialog that lies lowest among them too, whichever opened first.
    TaskOperationDlg::Open(QuestTemplate::sm_poInstance->quests.begin()->first, kQuestOffer, 0);
    ASSERT_TRUE(GetWnd<TaskOperationDlg>());
    EXPECT_LT(panel.GetNode()->GetZOrder(), GetWnd<TaskOperationDlg>()->GetNode()->GetZOrder());
    CloseWnd<TaskOperationDlg>();

    // Nobody closes the panel here: it has to notice by itself that its monster has left the
    // scene.
    ActorStage::Scene().DelMonsterByID(kMonster, false);
    EXPECT_TRUE(client.WaitUntil([] { return !FindWindow("OtherRoleHeadInfo"); }));
    EXPECT_EQ(client.Eval("heard").GetString(), "selected 2, lost");
}

// The time is cut down to one whole unit: 86460 seconds are a day and a minute and read 1D, 3599
// are 59 full minutes and read 59M. With 0 seconds left the text is not rewritten, so the last
// case expects the 59S of the case before it and must follow it.
TEST_F(Hud, ABuffIconShowsItsLargestUnitOfTimeAndOnlyItsOwnCount)
{
    auto* icon = new BuffInfo("Icon", RDGetWndDeskTop());
    const auto show = [&](uint16_t id, int seconds) {
        icon->UpdataByBuffState(
            {.buffId = id, .stackCount = 3, .remainSeconds = seconds, .startTick = RDGetTickCount()});
        return TextOf("Icon/BuffTime");
    };
    const std::pair<int, const char*> cases[] = {{86460, "1D"}, {3600, "1H"}, {3599, "59M"}, {59, "59S"}, {0, "59S"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(show(kMight, seconds), text);
    // A buff that the table lacks changes nothing either: the old 59S stays, not 5S.
    EXPECT_EQ(show(999, 5), "59S");

    // A buff without a time limit shows the endless sign whatever seconds come with it, and one
    // that stacks shows its count. The next buff also arrives with a count of 3 but must clear the
    // number, as its record is not one that stacks.
    BuffRecord(kShield).stack = 5;
    BuffRecord(kShield).timeLimit = 0;
    EXPECT_EQ(show(kShield, 5), Gbk("∞"));
    EXPECT_EQ(TextOf("Icon/BuffCount"), "3");
    show(kMight, 5);
    EXPECT_EQ(TextOf("Icon/BuffCount"), "");
}

TEST_F(Hud, LeavingPeaceWaitsForTheWarningWhichKeepsThePeaceOrIsDismissedForGoodWhileItsBoxIsTicked)
{
    constexpr int kPeace = 0;
    const auto mode = [] { return Self()[RoleAttr::AttackMode]; };
    // Asks for the next attack mode and tells whether the warning came up. Once the warning has
    // been dismissed for good, the same call changes the mode directly.
    const auto warn = [&] {
        GameWndLibAPI::OnAttackMode();
        client.Wait(300);
        return FindWindow("PKNotic") != nullptr;
    };
    ASSERT_EQ(mode(), kPeace);
    ASSERT_TRUE(warn());
    EXPECT_EQ(mode(), kPeace) << "switched before the warning was read";
    client.Tap("PKNotic/Cancel");
    client.Wait(300);
    EXPECT_FALSE(FindWindow("PKNotic"));
    EXPECT_EQ(mode(), kPeace);
    // Escape is its Cancel.
    ASSERT_TRUE(warn());
    client.Press(Engine::Key::Escape);
    client.Wait(300);
    EXPECT_FALSE(FindWindow("PKNotic"));
    EXPECT_EQ(mode(), kPeace);

    // The order of the rounds matters. With the box unticked, confirming changes the mode but the
    // warning will come again, which the second round needs; with the box left ticked, confirming
    // dismisses it for good.
    for (const bool untick : {true, false}) {
        ASSERT_TRUE(warn());
        if (untick)
            client.Tap("PKNotic/CheckBox");
        client.Tap("PKNotic/Btn");
        EXPECT_TRUE(client.WaitUntil([&] { return !FindWindow("PKNotic") && mode() != kPeace; }));
        EXPECT_EQ(GameStatus::GetInstance()->m_pkNoticeDismissed, !untick);
        // Back to peace for the next round. The mode does not change at once, so the test waits
        // for it before it asks again.
        Tools::ChangeAttacMode(kPeace);
        ASSERT_TRUE(client.WaitUntil([&] { return mode() == kPeace; }));
    }
    EXPECT_FALSE(warn()) << "read for good";
    EXPECT_TRUE(client.WaitUntil([&] { return mode() != kPeace; }));
}

TEST_F(Hud, TheAutoButtonShowsAndStopsWhateverThePlayerDoesByItself)
{
    AutoQuest& questing = GameMain::GetInstance()->GetAutoQuest();
    CPlayerSelfCL& player = *ActorStage::Scene().GetPlayerSelf();
    const auto image = [] { return FindWindow("SkillBar/AutoFightImage")->GetImageID(); };
    const uint32_t resting = image();
    // Sets the quest state directly, so the button shows its busy picture without any fighting.
    // The first click must therefore stop the quest and not start an attack; the next two switch
    // the attack on and off.
    questing.ChangeStatus(AutoQuest::kAwaitsStep);
    client.Step(2);
    const uint32_t busy = image();
    EXPECT_NE(busy, resting) << "the button shows the quest followed by itself";

    client.Click(CenterOf(*FindWindow("SkillBar/AutoFightImage")));
    client.Step(2);
    EXPECT_FALSE(questing.IsAutoQuesting());
    EXPECT_FALSE(player.IsAutoAttac());
    EXPECT_EQ(image(), resting);

    client.Click(CenterOf(*FindWindow("SkillBar/AutoFightImage")));
    client.Step(2);
    EXPECT_TRUE(player.IsAutoAttac());
    EXPECT_EQ(image(), busy);
    client.Click(CenterOf(*FindWindow("SkillBar/AutoFightImage")));
    client.Step(2);
    EXPECT_FALSE(player.IsAutoAttac());
}

// Package places run from 0 to 63 and equipment places from 0 to 199. A number beyond either end
// sends nothing, while the last pair that exists sends one move.
TEST_F(Hud, EquipmentMovesOnlyBetweenPlacesThatExist)
{
    EXPECT_EQ(MovesSentBy([] {
                  GameWndLibAPI::PutPackageItemToRoleEquipment(64, 0);
                  GameWndLibAPI::PutPackageItemToRoleEquipment(1, 200);
                  GameWndLibAPI::PutPackageItemToRoleEquipment(1, -1);
              }),
              0);
    EXPECT_EQ(MovesSentBy([] { GameWndLibAPI::PutPackageItemToRoleEquipment(63, 199); }), 1);

    const PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    // Index of the first empty package place. The item goes there, and the message counts package
    // places from 22: with 5 places filled, the position sent is 27.
    const auto firstFree = std::ranges::find_if_not(package, &ItemGUIData::HasData) - package.begin();
    ASSERT_GT(firstFree, 0);
    ASSERT_EQ(MovesSentBy([&] { GameWndLibAPI::RoleEquimentOnRBtnUp(&package[0]); }), 1);
    EXPECT_EQ(client.Server().LastReceived<Proto::ItemMove>()->position, 22 + firstFree);

    client.Server().RunCommand("hero", std::vector<std::string>{"Hero"});
    ASSERT_TRUE(client.WaitUntil([] { return bool(ActorStage::Scene().GetPlayerHero()); }));
    // A hero's move travels inside another message, so the helper is used only to clear, run and
    // wait, and the wrapper is what gets counted. Place 39 is the hero's last.
    const auto wrappedMoves = [&](int index) {
        MovesSentBy([&] { GameWndLibAPI::PutPackageItemToHeroEquipment(1, index); });
        return client.Server().CountReceived<Proto::DummyPackage>();
    };
    EXPECT_EQ(wrappedMoves(39), 1);
    EXPECT_EQ(wrappedMoves(40), 0);
}

// Switching on the second joystick also fixes both, even just after fixing was switched off. The
// other way round, giving up the fixed ones switches the second off.
TEST_F(Hud, TwoJoysticksAreAlwaysFixedOnes)
{
    using enum GameBasicSetting::Switch;
    const GameBasicSetting& setting = *GameSettingParse::GetInstance()->GetGameBasicSetting();
    GameWndLibAPI::BasicCheckChange(kFixedRocker, false);
    GameWndLibAPI::BasicCheckChange(kTwoRockers, true);
    EXPECT_TRUE(setting.IsOn(kFixedRocker) && setting.IsOn(kTwoRockers) && setting.m_SettedTwoRocker);
    GameWndLibAPI::BasicCheckChange(kFixedRocker, false);
    EXPECT_FALSE(setting.IsOn(kTwoRockers));
}

// One press goes through the waiting requests until one shows itself, and releases each that it
// tried. The first press therefore uses up two and leaves the third; the second press finds that
// one stale, empties the queue and opens the search box.
TEST_F(Hud, TheTradeButtonShowsOneWaitingRequestOrElseLooksForAPartner)
{
    std::string log;
    for (const bool shows : {false, true, false}) {
        // The comma writes to the log and then returns whether this request shows. The log is held
        // by reference while the queue is shared by the program, so the queue has to be empty
        // before the test ends.
        const auto show = [&log, shows](void*) { return log += shows ? "shown " : "stale ", shows; };
        const auto release = [&log](void*&, uint32_t) { return log += "freed ", true; };
        ZCallBackMgr::s_instance.AddCallBack("交易请求消息", {"", show, release, &log});
    }
    GameWndLibAPI::OnTradeBtn();
    EXPECT_EQ(log, "stale freed shown freed ");
    EXPECT_FALSE(FindWindow("MessageBox"));
    GameWndLibAPI::OnTradeBtn();
    EXPECT_EQ(ZCallBackMgr::s_instance.GetCallBackCount("交易请求消息"), 0);
    EXPECT_TRUE(FindWindow("MessageBox"));
}

TEST(HudPortrait, ThePlayersOwnPortraitIsTheManOrTheWomanChosenForEveryClass)
{
    // The portrait as drawn on the screen, in design pixels.
    const auto portrait = [](int job, int sex) {
        TestClient client;
        client.EnterWorld({.job = job, .gender = sex});
        client.Step(2);
        const auto* picture = dynamic_cast<const RDWnd2DImageCL*>(FindWindow("PlayerHeaderInfo/HeaderImage"));
        EXPECT_TRUE(picture);
        if (!picture)
            return std::vector<Engine::Color>{};
        EXPECT_NE(MPackDataServer::GetInstance()->GetHashInfo(picture->GetImageID()), nullptr) << "a picture to show";
        const Engine::Image screen = client.Capture();
        const RDPoint at = picture->GetPosInScreenM();
        std::vector<Engine::Color> pixels;
        // Walks the control in design pixels, 1280 by 720, and picks the matching pixel of the
        // capture whatever its size. In a capture 1920 wide, column 100 is read at 150. Both
        // portraits thus give lists of equal length.
        for (int y = at.y; y < at.y + picture->GetSizeM().height; ++y) {
            for (int x = at.x; x < at.x + picture->GetSizeM().width; ++x)
                pixels.push_back(screen.pixels[static_cast<size_t>(y * screen.height / 720) * screen.width +
                                               x * screen.width / 1280]);
        }
        return pixels;
    };
    for (const int job : {kJobWarrior, kJobMage, kJobTaoist}) {
        SCOPED_TRACE(Format("job %d", job));
        const auto man = portrait(job, kSexMan);
        const auto woman = portrait(job, kSexWoman);
        // Equal sizes let one index serve both lists, and a list that is not empty keeps the
        // division below from dividing by zero.
        ASSERT_EQ(man.size(), woman.size());
        ASSERT_FALSE(man.empty());
        // Her hair and face, not his with a few strokes changed (his eyes and lips alone are about 3 in 100).
        const auto apart = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > 24; };
        int differing = 0;
        // A pixel counts once, however many of its channels are more than 24 apart.
        for (size_t i = 0; i < man.size(); ++i)
            differing += apart(man[i].r, woman[i].r) || apart(man[i].g, woman[i].g) || apart(man[i].b, woman[i].b);
        // Whole percent, rounded down, so more than 6 means at least 7 in 100: of 4096 pixels, 287
        // are enough and 286 are not.
        EXPECT_GT(differing * 100 / std::ssize(man), 6) << differing << " of " << man.size() << " pixels differ";
    }
}

}  // namespace
