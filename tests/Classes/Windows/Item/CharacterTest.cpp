/*
 * Plays the character window and its pages against a practice server: worn items, the figure,
 * attribute points, titles and skills, for the player, the hero and other players. Most tests
 * change the role or the item store, let the client take a step or announce the change through the
 * observer, and then read the controls by name. Where a page asks something of the server, the
 * test clears the server's log, presses the button and looks at the message that arrived. The
 * figure tests start a client for each job and sex instead of sharing a fixture.
 */
#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Classes/Windows/Item/AvatarShowContainer.h"
#include "Classes/Windows/Item/AvatarShowCtrl.h"
#include "Classes/Windows/Item/EnhanceProperty.h"
#include "Classes/Windows/Item/EquipmentCells.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/HeroOther.h"
#include "Classes/Windows/Item/HeroPropertyGUI.h"
#include "Classes/Windows/Item/HeroSkill.h"
#include "Classes/Windows/Item/HeroStatus.h"
#include "Classes/Windows/Item/HeroTitle.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Item/PlayerTitle.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Item/RoleEquiment.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Classes/Windows/Item/RoleStatusGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Text/Format.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeBot.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kArmour = 201;
// The attribute lines lie directly behind the free points in the role's attributes, so line n of
// the window is attribute kFirstPointLine + n.
constexpr int kFirstPointLine = EnhanceProperty::kFreePointsAttr + 1;

// The live properties of the player's own role, open to writing. The role must be in the world
// already.
SRoleProp& Role()
{
    return GameSence::GetInstance()->GetSelfRole()->GetRoleProperty();
}

// How many windows of one kind are registered to receive items; a window registered twice would
// count as 2.
int CountKind(int kind)
{
    const auto& windows = GUIFormManager::GetInstance()->GetItemwWindowList();
    return static_cast<int>(std::ranges::count(windows, kind, &GUIFormManager::ItemWindow::kind));
}

// The base class is built before the member, so the client is already in the world when the
// character window opens. The tests that need it check the pointer first.
class CharacterPanel : public testing::Test, public ItemStage {
protected:
    RoleGUI* panel = ShowWnd<RoleGUI>();
};

/// The skills of every row that the page buttons reach, in order, and whether the last page was reached.
template <class Page>
std::pair<std::vector<uint16_t>, bool> SkillsByTheButtons(Page& page, int rows, const std::string& rowPrefix)
{
    std::vector<uint16_t> shown;
    // Reads the page that is showing before it turns, and turns once less than there are pages, so
    // a page that starts at its first ends on its last.
    for (int turned = 0; turned < page.GetPageCount(); ++turned) {
        for (int row = 0; row < rows; ++row) {
            // The prefix is there because the two pages nest their rows differently: the player's
            // lie in a clip window, the hero's directly in the page.
            auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(page.GetChildM(rowPrefix + "Skill" + std::to_string(row)));
            const ItemGUIData* model = cell ? cell->GetItemData() : nullptr;
            // A row without a skill either has no model or has one with id 0; neither is listed.
            if (model && model->m_nConfigID != 0)
                shown.push_back(static_cast<uint16_t>(model->m_nConfigID));
        }
        if (turned + 1 < page.GetPageCount())
            page.GetChildM("RightBtn")->RaiseEventM(WndEvent::LButtonUp);
    }
    // Two signs of the end must agree: the page number is the last one and the button to the right
    // is disabled.
    const bool atTheEnd = page.GetCurPage() == page.GetPageCount() - 1 && !page.GetChildM("RightBtn")->GetEnableM();
    return {shown, atTheEnd};
}

/// The same, from the page's model.
template <class Page>
std::vector<uint16_t> SkillsOfTheModel(Page& page, int rows)
{
    std::vector<uint16_t> listed;
    // Counts through all rows of all pages in one go. With 4 rows to a page, index 9 is row 1 of
    // page 2. Whether a skill is learned makes no difference to this list.
    for (int index = 0; index < page.GetPageCount() * rows; ++index) {
        bool learned = false;
        const ItemGUIData* model = page.GetItemGUIData(index / rows, index % rows, learned);
        if (model && model->m_nConfigID != 0)
            listed.push_back(static_cast<uint16_t>(model->m_nConfigID));
    }
    return listed;
}

// The window is registered as a taker of items by ShowEquipment alone. Opening it, or turning to
// the equipment page with SelectPage, does not register it, and turning away removes the entry.
TEST_F(CharacterPanel, TakesItemsFromThePackageOnlyWhileTheEquipmentShows)
{
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CountKind(kItemWndRoleEquiment), 0);
    panel->ShowEquipment();
    panel->ShowEquipment();
    EXPECT_EQ(GUIFormManager::GetInstance()->GetCurItemWindow(), kItemWndRoleEquiment);
    EXPECT_EQ(CountKind(kItemWndRoleEquiment), 1) << "one entry, however often it is shown";

    panel->SelectPage(RoleGUI::kSkill);
    EXPECT_EQ(panel->GetActivePageIdx(), RoleGUI::kSkill);
    EXPECT_EQ(CountKind(kItemWndRoleEquiment), 0);
    EXPECT_TRUE(panel->GetRoleSkill()->GetVisibleM());
    EXPECT_FALSE(panel->GetRoleEquiment()->GetVisibleM());
    // The numbers just outside the range are ignored and leave the current page as it was.
    for (const int beyond : {-1, static_cast<int>(RoleGUI::kPageCount)}) {
        panel->SelectPage(beyond);
        EXPECT_EQ(panel->GetActivePageIdx(), RoleGUI::kSkill) << beyond;
    }

    panel->SelectPage(RoleGUI::kEquipment);
    EXPECT_TRUE(panel->GetRoleEquiment()->GetVisibleM());
    EXPECT_EQ(CountKind(kItemWndRoleEquiment), 0);
    // Closing takes effect with the next step, so the window is looked up only after it.
    panel->CloseM();
    client.Step();
    EXPECT_EQ(GetWnd<RoleGUI>(), nullptr);
}

TEST_F(CharacterPanel, TheMedalsTipTellsTheRefineLevelAndHowManyLevelsThereAre)
{
    ASSERT_NE(panel, nullptr);
    RDWnd2DBaseCL* medal = FindWindow("RoleEquiment/EnhanceLv");
    ASSERT_NE(medal, nullptr);
    GUITip* tip = GUITip::OpenForWindow(*medal);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetParam("LEVEL"), "0");
    EXPECT_NE(tip->GetParam("ITEMCOUNT"), "");
    // The tip is laid out as a list of texts and other things. Only the texts are joined, so the
    // sentence is found even if it is spread over several entries.
    std::string laidOut;
    for (const GUITipBase::DrawEntry& entry : tip->GetDrawList()) {
        if (const auto* text = std::get_if<GUITipBase::Text>(&entry.what))
            laidOut += text->text;
    }
    EXPECT_NE(laidOut.find("Refine medal, level 0"), std::string::npos) << laidOut;
}

// From cell 21 on the site is the cell's number plus 390, as 21 gives 411 and 63 gives 453; the
// cells before that follow no such sum. A number outside 0 to 63 gives 0, which stands for no
// site.
TEST_F(CharacterPanel, ShowsEachWornItemInTheCellOfItsSite)
{
    const struct {
        int cell;
        int site;
    } cases[] = {{0, 2}, {13, 1}, {14, 5}, {20, 21}, {21, 411}, {63, 453}, {64, 0}, {-1, 0}};
    for (const auto& [cell, site] : cases)
        EXPECT_EQ(EquipmentCells::SiteOfCell(cell), site) << cell;

    Add(Guid(1), kSword, 1);
    Add(Guid(2), kArmour, 5);
    client.Step();
    const RoleEquiment* page = panel->GetRoleEquiment();
    // The item that a control shows, or 0 when the control is missing or empty. A misspelt name
    // therefore also reads as 0, which is why the tests expect a real item in the same control
    // before they expect none.
    const auto shown = [&](const char* name) {
        const auto* cell = dynamic_cast<RDItemCtrlCL*>(page->GetChildM(name));
        const ItemGUIData* model = cell ? cell->GetItemData() : nullptr;
        return model ? model->m_nGUID : 0;
    };
    // Each item appears twice: in the cell of its site, 13 for site 1 and 14 for site 5, and as a
    // layer of the figure.
    EXPECT_EQ(shown("Equiment13"), Guid(1));
    EXPECT_EQ(shown("WeapShow"), Guid(1));
    EXPECT_EQ(shown("Equiment14"), Guid(2));
    EXPECT_EQ(shown("BodyShow"), Guid(2));

    // The item still exists but has left its site, so the cell has to let go of it after the next
    // step.
    Change(Guid(1), kItemFieldSite, 30);
    client.Step();
    EXPECT_EQ(shown("Equiment13"), 0u);
}

// The switch changes what the figure wears, not what the role wears: with hats hidden the helmet
// leaves the figure's head, while cell 0, the one for site 2, keeps showing it.
TEST_F(CharacterPanel, TheFigureShowsTheHairUnderTheHelmetWhileHatsAreHidden)
{
    constexpr uint16_t kHelmet = 301;
    constexpr int kHelmetSite = 2;
    Add(Guid(1), kHelmet, kHelmetSite);
    client.Step();
    const RoleEquiment* page = panel->GetRoleEquiment();
    const auto shown = [&](const char* name) {
        const auto* cell = dynamic_cast<RDItemCtrlCL*>(page->GetChildM(name));
        const ItemGUIData* model = cell ? cell->GetItemData() : nullptr;
        return model ? model->m_nGUID : 0;
    };
    EXPECT_EQ(shown("HairShow"), Guid(1));

    // As the world does, while the page is open; the helmet's own cell keeps it.
    GameWndLibAPI::BasicCheckChange(GameBasicSetting::kAvatarDrawOption, true);
    // No step lies between the switch and this reading, so the open page must follow the setting
    // within the call itself.
    EXPECT_EQ(shown("HairShow"), 0u);
    EXPECT_EQ(shown("Equiment0"), Guid(1));
    GameWndLibAPI::BasicCheckChange(GameBasicSetting::kAvatarDrawOption, false);
    EXPECT_EQ(shown("HairShow"), Guid(1));
}

TEST(CharacterFigure, AWomansFigureWearsTheWomansCutOfHerStarterClothesAndHat)
{
    constexpr uint32_t kBigIcons = 1891000000;
    // A head of 0 marks a case whose head is not checked. Icons are the base plus a number, so the
    // mage woman's body is 1891000206.
    const struct {
        int job, sex;
        uint32_t body, head;  ///< the big icons of the figure's body and head
    } cases[] = {
        {kJobMage, kSexWoman, kBigIcons + 206, kBigIcons + 304},
        {kJobMage, kSexMan, kBigIcons + 202, kBigIcons + 303},
        {kJobWarrior, kSexWoman, kBigIcons + 205, 0},
        {kJobTaoist, kSexWoman, kBigIcons + 207, 0},
    };
    // Job and sex are fixed on entering the world, so every case starts a client and opens the
    // window anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("job %d, sex %d", c.job, c.sex));
        TestClient client;
        client.EnterWorld({.job = c.job, .gender = c.sex});
        RoleGUI* panel = ShowWnd<RoleGUI>();
        ASSERT_TRUE(panel);
        client.Step(2);
        // A missing control gives 0, which no expected body or head icon equals, so it fails the
        // check and does not crash the test.
        const auto icon = [&](const char* name) {
            const auto* cell = dynamic_cast<RDWnd2DItemCtrl*>(panel->GetRoleEquiment()->GetChildM(name));
            return cell ? cell->GetBigIconImageID() : 0;
        };
        EXPECT_EQ(icon("BodyShow"), c.body);
        if (c.head != 0) {
            EXPECT_EQ(icon("HairShow"), c.head);
        }
    }
}

// Compares two drawings of the same head: the part that the avatar wears in the world, and the
// icon of the figure in the window. The figure's icon is the base plus the world's part, so hair
// 27502 is 1891227502.
TEST(CharacterFigure, TheFiguresHairIsTheHairThatTheWorldDrawsForEveryClassAndSex)
{
    constexpr uint32_t kHairFigures = 1891200000;
    constexpr uint32_t kWomansBuns = 27502;  // the taoist woman's, as her portrait has them
    for (const int job : {kJobWarrior, kJobMage, kJobTaoist}) {
        for (const int sex : {kSexMan, kSexWoman}) {
            TestClient client;
            client.EnterWorld({.job = job, .gender = sex});
            RoleGUI* panel = ShowWnd<RoleGUI>();
            ASSERT_TRUE(panel);
            client.Step(2);
            const auto player = GameSence::GetInstance()->GetSelfRole();
            ASSERT_TRUE(player);
            // Taken once, before the hats are switched: it is the measure for both rounds of the
            // loop below. The check against 0 rules out a figure that matches only because neither
            // has any hair.
            const uint32_t worldHair = player->GetAvatar()->GetPartID(kSlotHair);
            ASSERT_NE(worldHair, 0u);
            if (job == kJobTaoist && sex == kSexWoman) {
                EXPECT_EQ(worldHair, kWomansBuns);
            }
            // The mage's hat covers it until hats are hidden; the others show it either way.
            for (const bool hatsHidden : {false, true}) {
                SCOPED_TRACE(Format("job %d, sex %d, hats hidden %d", job, sex, hatsHidden));
                GameWndLibAPI::BasicCheckChange(GameBasicSetting::kAvatarDrawOption, hatsHidden);
                client.Step();
                const auto* head = dynamic_cast<RDWnd2DItemCtrl*>(panel->GetRoleEquiment()->GetChildM("HairShow"));
                ASSERT_TRUE(head);
                // With hats shown, the mage's HairShow holds the hat's icon, so the comparison
                // would fail for a reason that is not under test.
                if (job == kJobMage && !hatsHidden)
                    continue;
                EXPECT_EQ(head->GetBigIconImageID(), kHairFigures + worldHair);
                EXPECT_NE(MPackDataServer::GetInstance()->GetHashInfo(kHairFigures + worldHair), nullptr)
                    << "the content paints that hair for the figure";
            }
            // Leaves the setting as it was before this character, with hats shown.
            GameWndLibAPI::BasicCheckChange(GameBasicSetting::kAvatarDrawOption, false);
        }
    }
}

TEST(CharacterFigure, AnotherPlayersFigureWearsTheHairThatTheWorldDrawsForThatPlayer)
{
    constexpr uint32_t kHairFigures = 1891200000;
    TestClient client;
    client.EnterWorld();
    const uint64_t other =
        client.AddBot({.name = "Bea", .job = kJobTaoist, .gender = kSexWoman, .account = "bea"}).Guid();
    // Waits for the hair as well as for the player. A player already known but still without that
    // part would give 0 as the number to compare with.
    ASSERT_TRUE(client.WaitUntil([&] {
        const auto player = GameSence::GetInstance()->GetOtherPlayer(other);
        return player && player->GetAvatar()->GetPartID(kSlotHair) != 0;
    }));
    const uint32_t worldHair = GameSence::GetInstance()->GetOtherPlayer(other)->GetAvatar()->GetPartID(kSlotHair);
    // As the player menu's look at the equipment asks.
    CFriendDataMgr::ReqForPlayerInfoEx(other);
    // The window opens once the server has answered, so the test waits for it and then steps
    // before it reads the figure.
    ASSERT_TRUE(client.WaitUntil([] { return GetWnd<OtherRoleEquiment>() != nullptr; }));
    client.Step(2);
    const auto* head = dynamic_cast<RDWnd2DItemCtrl*>(GetWnd<OtherRoleEquiment>()->GetChildM("HairShow"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->GetBigIconImageID(), kHairFigures + worldHair);
}

TEST(RoleStatusPage, ShowsSignedAndRecoveryPercentages)
{
    EXPECT_EQ(RoleStatusGUI::SignedPercent(12), "+12%");
    EXPECT_EQ(RoleStatusGUI::SignedPercent(0), "+0%");
    EXPECT_EQ(RoleStatusGUI::SignedPercent(-7), "-7%");
    // Recovery is shown as the distance from the base in percent of the base: 5 of 10 is 50 less,
    // 15 of 10 is 50 more. A base of 0 gives +0% and no division.
    const struct {
        int value, base;
        const char* shown;
    } cases[] = {{10, 10, "+0%"}, {5, 10, "-50%"}, {15, 10, "+50%"}, {0, 10, "-100%"}, {3, 0, "+0%"}};
    for (const auto& [value, base, shown] : cases)
        EXPECT_EQ(RoleStatusGUI::RecoveryPercent(value, base), shown) << value << " of " << base;
}

// Opens the points window for a role with 300 free points and 2 already spent on the first line.
// The values are written before the window opens, because that is when it takes its starting
// numbers.
class AttributePoints : public testing::Test, public ItemStage {
protected:
    AttributePoints()
    {
        Role().attributes[EnhanceProperty::kFreePointsAttr] = 300;
        Role().attributes[kFirstPointLine] = 2;
        window = ShowWnd<EnhanceProperty>();
    }

    // Acts as a click on the button without going through the screen, so a button's place or cover
    // does not matter. The name must be one that the window has.
    void Press(const std::string& button) { window->GetChildM(button)->RaiseEventM(WndEvent::LButtonUp); }

    EnhanceProperty* window;
};

// Prepared values are a draft: they start from the player's own, move within the free points, and
// nothing is sent here. The first line may not fall below the 2 that the player already has.
TEST_F(AttributePoints, PreparesWithinTheFreePointsAndNeverBelowThePlayersValue)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPrepared(0), 2);
    Press("Sub0");
    EXPECT_EQ(window->GetPrepared(0), 2);
    Press("Add0");
    Press("Add0");
    Press("Add0");
    EXPECT_EQ(window->GetPrepared(0), 5);
    // The index behind the last line stands for the free points that are left: 300 less the 3 just
    // added.
    EXPECT_EQ(window->GetPrepared(EnhanceProperty::kLineCount), 297);
    // Gives back what was added, however many a quick step could take.
    Press("ESub0");
    EXPECT_EQ(window->GetPrepared(0), 2);
    EXPECT_EQ(window->GetPrepared(EnhanceProperty::kLineCount), 300);

    // The draft has to survive an update that does not concern points, such as lost health, since
    // every change of the role comes through the same call. A change of the free points makes the
    // draft meaningless, and it is dropped.
    Press("Add3");
    Role()[RoleAttr::Hp] -= 1;
    GameDataObsever::GetInstance()->RolePropertyUpdata();
    EXPECT_EQ(window->GetPrepared(3), 1) << "kept over an unrelated change";
    Role().attributes[EnhanceProperty::kFreePointsAttr] = 0;
    GameDataObsever::GetInstance()->RolePropertyUpdata();
    EXPECT_EQ(window->GetPrepared(3), 0) << "dropped when the points change";
    // With no free points left, neither the single nor the quick step adds anything.
    Press("Add3");
    Press("EAdd3");
    EXPECT_EQ(window->GetPrepared(3), 0);
}

// One press of OK sends the same request in two messages. The short one has a byte for each line
// and keeps only the low part, 300 - 256 = 44; the long one carries the whole 300.
TEST_F(AttributePoints, SendsTheDifferencesCutAndWhole)
{
    client.Server().ClearReceived();
    ASSERT_EQ(window->GetPrepared(EnhanceProperty::kLineCount), 300);
    for (int step = 0; step < 3; ++step)
        Press("EAdd1");
    // The three quick steps have used up every point, so this press must add nothing, and the
    // third line stays 0 in both messages.
    Press("Add2");
    Press("OK");
    client.Wait(200);
    ASSERT_TRUE(client.Server().LastReceived<Proto::RoleAddPoint>());
    // Copied out of the server's log before the second message is taken from it, so it does not
    // depend on what becomes of the log.
    const Proto::RoleAddPoint brief = *client.Server().LastReceived<Proto::RoleAddPoint>();
    const auto full = TakeSent<Proto::RoleAddPointEx>();
    ASSERT_TRUE(full);
    EXPECT_EQ(brief.points1, 0);
    EXPECT_EQ(brief.points2, 300 % 256);
    EXPECT_EQ(brief.points3, 0);
    EXPECT_EQ(full->points2, 300);
    EXPECT_EQ(full->points3, 0);
}

// The role has 5 free points. Twice 6 is simply too much; twice INT32_MAX wraps to -2 in 32 bits,
// and a check of the sum alone would let that pass.
TEST_F(CharacterPanel, TheServerRefusesMorePointsThanAreFreeEvenWhenTheSumWraps)
{
    for (const int32_t each : {6, INT32_MAX}) {
        auto request = MakeMessage<Proto::RoleAddPointEx>();
        request.points1 = each;
        request.points2 = each;
        CNetMgr::GetInstance()->SendPkg(request);
    }
    // A negative amount would give points back, so it has to be refused too, although it asks for
    // less than is free.
    auto negative = MakeMessage<Proto::RoleAddPointEx>();
    negative.points1 = -4;
    CNetMgr::GetInstance()->SendPkg(negative);
    client.Wait(300);
    // A request that can be met comes last. Once it has arrived, the earlier ones have been dealt
    // with, and the totals prove that they left nothing behind: 5 - 2 = 3 points are free and the
    // first two lines are still 0.
    auto fair = MakeMessage<Proto::RoleAddPointEx>();
    fair.points4 = 2;
    CNetMgr::GetInstance()->SendPkg(fair);
    ASSERT_TRUE(client.WaitUntil([] { return Role().attributes[kFirstPointLine + 3] == 2; }));
    EXPECT_EQ(Role().attributes[kFirstPointLine], 0);
    EXPECT_EQ(Role().attributes[kFirstPointLine + 1], 0);
    EXPECT_EQ(Role().attributes[EnhanceProperty::kFreePointsAttr], 3);
}

TEST_F(CharacterPanel, AppliesOnlyAnOwnedTitle)
{
    // The title is given by the server, so the list is filled only once its message has arrived;
    // the page is refreshed after that.
    client.Server().RunCommand("title", std::array{std::to_string(self), std::string("village_friend")});
    ASSERT_TRUE(client.WaitUntil([] { return !GUIDataManager::GetInstance()->GetPlayerTitles().empty(); }));
    panel->SelectPage(RoleGUI::kTitle);
    PlayerTitle* titles = panel->GetPlayerTitle();
    titles->TitleDataUpdata();
    // Does by hand what a click in the list and then one on the button would do. The event carries
    // the title's control, from which the page learns which title is meant.
    const auto choose = [&](int button) {
        RDWndBaseCL* control = titles->GetChildM("titleList")->GetChildM("TitleBtn" + std::to_string(button));
        EventDataD event(control);
        titles->TitleLB_OnSelectChange(event);
        titles->ShowTitle_OnLButtonUp();
    };
    client.Server().ClearReceived();
    // A title not yet won can be selected and looked at, but applying it sends nothing.
    choose(2);
    EXPECT_EQ(titles->GetSelected(), 2);
    EXPECT_FALSE(TakeSent<Proto::TitleApply>()) << "a title still to win";
    choose(1);
    const auto sent = TakeSent<Proto::TitleApply>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->titleId, 1);
    // The role wears the title only after the server has answered.
    ASSERT_TRUE(client.WaitUntil([] { return Role()[RoleAttr::TitleId] == 1; }));
}

// Drives the figure through the Lua calls that the interface scripts use. Layer 0 is the body,
// which is drawn even when bare, and layer 1 is the hand, which stays hidden while empty.
TEST_F(CharacterPanel, FiguresDrawnFromItemIdsRedrawOnlyOnAChange)
{
    client.Eval("figure = CL:AvatarContainerCreate(0, 'Figure', 100, 100, false)");
    client.Eval("GUI:WndSetUserData(figure, 1990401001, 0)");
    auto* figure = dynamic_cast<AvatarShowCtrl*>(FindWindow("Figure"));
    ASSERT_NE(figure, nullptr);
    client.Eval("CL:AvatarContainerSetInfo(figure, 1, 1)");
    const auto layer = [&](int index) {
        return dynamic_cast<RDWnd2DImageCL*>(figure->GetChildM("Avatar" + std::to_string(index)));
    };
    EXPECT_TRUE(layer(0)->GetVisibleM()) << "the bare body";
    EXPECT_FALSE(layer(1)->GetVisibleM()) << "the empty hand";

    // Counted from here, since setting the figure up may have drawn it already. Of the three calls
    // only the first changes anything: the second repeats it, and the one for index 5 adds no
    // drawing either.
    const int before = figure->GetRedrawCount();
    client.Eval("CL:AvatarContainerSetData(figure, 1, 101)");
    client.Eval("CL:AvatarContainerSetData(figure, 1, 101)");
    client.Eval("CL:AvatarContainerSetData(figure, 5, 101)");
    EXPECT_EQ(figure->GetRedrawCount(), before + 1);
    EXPECT_EQ(figure->GetAvatarItemID(1), 101);
    EXPECT_TRUE(layer(1)->GetVisibleM());

    // The scale is given in ten-thousandths, so 15000 is 1.5.
    client.Eval("CL:AvatarContainerSetWingData(figure, 15000, 0, 0)");
    EXPECT_FLOAT_EQ(figure->GetWingScale(), 1.5f);
    // The figure was created without a parent and does not close with the character window, so the
    // test closes it.
    client.Eval("GUI:WndClose(figure)");
}

// Goes through three bodies, each with its own rules for the other layers. The scale of the hair
// can depend on the body's picture, and that of the weapon on its own, so all the layers are read
// together after every change.
TEST_F(CharacterPanel, TheLaidOutFigureScalesEachLayerByTheKindsOfItsPictures)
{
    constexpr uint32_t kTallBody = 1890900500;   // pack types by the pack key: 2
    constexpr uint32_t kWideBody = 1894600500;   // 4
    constexpr uint32_t kSmallHair = 1894800500;  // 6
    constexpr uint16_t kSword = 101;             // a big icon of no listed kind
    std::array<RDItemCtrlCL*, AvatarShowContainer::kLayerCount> cells{};
    AvatarShowContainer figure;
    figure.SetAutoPos(true);
    for (int layer = 0; layer < AvatarShowContainer::kLayerCount; ++layer) {
        cells[layer] = new RDItemCtrlCL("Layer" + std::to_string(layer), panel, 0, kOpaqueWhite, 0, 0, 72, 72, 0);
        cells[layer]->SetBigIconType(1);
        figure.SetItemCtrl(cells[layer], layer);
    }
    // The order matters: first every cell takes up its new picture, then the container works out
    // the scales from those pictures, and only then are they read.
    const auto scales = [&] {
        for (RDItemCtrlCL* cell : cells)
            cell->UpDatedataM();
        figure.UpdataCtr();
        std::vector<float> seen;
        for (const RDItemCtrlCL* cell : cells)
            seen.push_back(cell->GetImageScaleX());
        return seen;
    };
    using Layer = AvatarShowContainer::Layer;
    const auto at = [](const std::vector<float>& seen, Layer layer) { return seen[layer]; };

    // A body of this kind is enlarged to 1.5 and the hair goes with it. Layers without an item
    // stay at 1.
    cells[Layer::kBody]->SetDefaultID(kTallBody);
    std::vector<float> seen = scales();
    EXPECT_FLOAT_EQ(at(seen, Layer::kBody), 1.5f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kHair), 1.5f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kWeapon), 1.0f) << "an empty hand";
    EXPECT_FLOAT_EQ(at(seen, Layer::kShield), 1.0f);

    // A body of this kind keeps its size, and so does the hair. The weapon does not follow the
    // body: with no row of its own it gets 1.5.
    cells[Layer::kBody]->SetDefaultID(kWideBody);
    ASSERT_TRUE(cells[Layer::kWeapon]->SetItemInfoByID(0, 0, kSword));
    seen = scales();
    EXPECT_FLOAT_EQ(at(seen, Layer::kBody), 1.0f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kHair), 1.0f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kWeapon), 1.5f) << "an unlisted weapon";

    // A body of no kind of its own: the small hair keeps its size, a listed weapon takes the scale of its row.
    cells[Layer::kBody]->SetDefaultID(0);
    cells[Layer::kHair]->SetDefaultID(kSmallHair);
    // Adds a row for exactly the icon that the weapon shows. Its last number is the scale in
    // ten-thousandths, so 12000 gives 1.2 in place of the 1.5 for an unlisted weapon.
    client.Eval(Format("CL:SetWeapBigIconData(%u, 0, 0, 12000)", cells[Layer::kWeapon]->GetBigIconImageID()));
    seen = scales();
    EXPECT_FLOAT_EQ(at(seen, Layer::kBody), 1.5f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kHair), 1.0f);
    EXPECT_FLOAT_EQ(at(seen, Layer::kWeapon), 1.2f);
    // The rows are shared by all figures of the program, so they are removed for the tests that
    // follow.
    AvatarShowContainer::m_WeapBigIconData.clear();
}

TEST_F(CharacterPanel, HeroPagesShowTheHeroWhenTheirOwnRoleChanges)
{
    SummonHero();
    ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetHeroRole() != nullptr; }));
    // Empties the record of missing controls, so that the next reading names only those that the
    // three hero pages looked for in vain.
    MissingControls::Take();
    auto* status = new HeroStatus("HeroStatus", panel);
    auto* numbers = new HeroPropertyGUI("HeroPropertyGUI", panel);
    auto* other = new HeroOther("HeroOther", panel);
    for (RDWnd2DBaseCL* page : std::initializer_list<RDWnd2DBaseCL*>{status, numbers, other})
        page->AttachNode();
    EXPECT_EQ(MissingControls::Take(), std::vector<std::string>());

    SRoleProp& hero = GameSence::GetInstance()->GetHeroRole()->GetRoleProperty();
    hero[RoleAttr::BonusPercent1] = -7;
    hero[RoleAttr::Hp] = 12;
    // The hero's properties were written directly, so the pages learn of it only from this call.
    GameDataObsever::GetInstance()->HeroPropertyUpdata();
    EXPECT_EQ(numbers->GetChildM("HPEdit")->GetTextM(), Format("12/%d", hero[RoleAttr::MaxHp]));
    EXPECT_EQ(status->GetChildM("Edit8")->GetTextM(), "-7%") << "the hero's own change";
    // The status page also refreshes when the player's role changes, and even then it must show
    // the hero's number and not the player's.
    hero[RoleAttr::BonusPercent1] = 4;
    GameDataObsever::GetInstance()->RolePropertyUpdata();
    EXPECT_EQ(status->GetChildM("Edit8")->GetTextM(), "+4%") << "the player's change";
}

// Owned titles are listed first, so title 2 stands in row 0 and title 1, still to be won, in row
// 1. A row's number is therefore not its title, and the page has to send the title of the chosen
// row.
TEST_F(CharacterPanel, TheHerosTitleListAppliesOnlyAnOwnedTitle)
{
    SummonHero();
    ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetHeroRole() != nullptr; }));
    // Given to the hero before the page is made, as the page fills its list from what is owned at
    // that time.
    GUIDataManager::GetInstance()->AddHeroTitle(2);
    MissingControls::Take();
    auto* titles = new HeroTitle("HeroTitle", panel);
    titles->AttachNode();
    EXPECT_EQ(MissingControls::Take(), std::vector<std::string>());
    auto* list = dynamic_cast<RDWnd2DListBoxCL*>(titles->GetChildM("TitlesLB"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetStrNum(), 2);
    EXPECT_EQ(list->GetTextID(0), 2u) << "the owned one first";
    EXPECT_EQ(list->GetTextID(1), 1u);

    client.Server().ClearReceived();
    list->SetCurSel(1, 0);
    titles->ShowTitle_OnLButtonUp();
    EXPECT_FALSE(TakeSent<Proto::TitleApply>()) << "a title still to win";
    list->SetCurSel(0, 0);
    titles->ShowTitle_OnLButtonUp();
    const auto sent = TakeSent<Proto::TitleApply>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->titleId, 2);
}

TEST_F(CharacterPanel, TheSkillPagesReachTheirLastSkill)
{
    // Must be set before the page is made, which reads it as its number of rows. With one row to a
    // page even a few skills make several pages to turn.
    LuaAux::SetLuaGlobal("RoleSkillItemCount", 1);
    auto* skills = new RoleSkill("RoleSkill", panel);
    skills->AttachNode();
    ASSERT_EQ(skills->GetRowsPerPage(), 1);
    ASSERT_GE(skills->GetPageCount(), 3) << "pages enough to turn";
    const std::vector<uint16_t> listed = SkillsOfTheModel(*skills, 1);
    // The rows as shown must equal the rows of the model in content and order, so a skill skipped
    // or shown twice by the paging is noticed.
    const auto [shown, atTheEnd] = SkillsByTheButtons(*skills, 1, "RoleSkillClipWnd\\");
    EXPECT_EQ(shown, listed);
    EXPECT_TRUE(atTheEnd);
    EXPECT_EQ(skills->GetChildM("PageEdit")->GetTextM(),
              Format("%d / %d", skills->GetPageCount(), skills->GetPageCount()));
    // A raised event gets past the disabled state of the button, so the page itself has to hold at
    // its last number.
    skills->GetChildM("RightBtn")->RaiseEventM(WndEvent::LButtonUp);
    EXPECT_EQ(skills->GetCurPage(), skills->GetPageCount() - 1) << "no page past the last";

    SummonHero();
    ASSERT_TRUE(client.WaitUntil([] {
        const auto hero = GameSence::GetInstance()->GetPlayerHero();
        return hero && !hero->GetPlayerSkillList().empty();
    }));
    auto* heroSkills = new HeroSkill("HeroSkill", panel);
    heroSkills->AttachNode();
    const auto [heroShown, heroAtTheEnd] = SkillsByTheButtons(*heroSkills, HeroSkill::kRowsPerPage, "");
    EXPECT_EQ(heroShown, SkillsOfTheModel(*heroSkills, HeroSkill::kRowsPerPage));
    // Two empty lists would also be equal; this makes sure that there was something to compare.
    EXPECT_FALSE(heroShown.empty());
    EXPECT_TRUE(heroAtTheEnd);
}

TEST_F(CharacterPanel, ASkillThatTheTableLacksTakesNoRowMarkedLearned)
{
    MissingControls::Take();
    auto* skills = new RoleSkill("RoleSkill", panel);
    skills->AttachNode();
    MissingControls::Take();
    // Counts the learned rows from the top of page 0 and stops at the first that is not learned.
    // The counter also steps over that row, hence the 1 taken off: with 3 learned skills the loop
    // ends at 4.
    const auto learnedRows = [&] {
        skills->UpdataSkill();
        int rows = 0;
        for (bool learned = true; learned; ++rows) {
            const ItemGUIData* model = skills->GetItemGUIData(0, rows, learned);
            if (learned) {
                EXPECT_TRUE(model && model->m_nConfigID != 0) << rows;
            }
        }
        return rows - 1;
    };
    const int known = learnedRows();
    ASSERT_GT(known, 0);

    auto& list = GameSence::GetInstance()->GetPlayerSelf()->GetPlayerSkillList();
    // A skill under an id that the table lacks goes to the front of the list, where a row reserved
    // for it would come first and push the known ones down.
    PlayerSkillInfo unknown;
    unknown.skillId = 60000;
    list.insert(list.begin(), unknown);
    EXPECT_EQ(learnedRows(), known);

    // Only a learned skill's row shows a level and a proficiency.
    skills->UpdataPage(0);
    // The caption of the key belongs to every row with a skill. The level, the proficiency text
    // and its bar appear only when that skill is learned too, so a row without a skill shows none
    // of the five.
    for (int row = 0; row < skills->GetRowsPerPage(); ++row) {
        bool learned = false;
        const ItemGUIData* model = skills->GetItemGUIData(0, row, learned);
        const bool filled = model && model->m_nConfigID != 0;
        for (const char* stem : {"LevelCaption", "Des", "ImageBack", "Image", "KeyCaption"}) {
            const RDWndBaseCL* control = skills->GetChildM(Format("RoleSkillClipWnd\\%s%d", stem, row));
            ASSERT_TRUE(control) << stem << row;
            EXPECT_EQ(control->GetVisibleM(), std::string_view(stem) == "KeyCaption" ? filled : learned && filled)
                << stem << row;
        }
    }
}

// The window puts another player's items into the shared store for as long as it shows them. Each
// new answer removes the items of the one before, but only those that the window itself still
// holds.
TEST_F(CharacterPanel, AnotherPlayersNextItemsLeaveTheEarlierOnesToTheirNewHolders)
{
    auto* window = ShowWnd<OtherRoleEquiment>();
    ASSERT_TRUE(window);
    GameItemData& store = *GameItemData::GetInstance();
    Proto::ITEM_INFO first{};
    first.itemGuid = Guid(71);
    first.itemId = kArmour;
    first.position = 5;
    // The second item is a copy in the same place with another guid, so it replaces the first in
    // its cell while the store can tell the two apart.
    Proto::ITEM_INFO second = first;
    second.itemGuid = Guid(72);
    window->SetEquiement(std::span(&first, 1));
    window->SetEquiement(std::span(&second, 1));
    EXPECT_FALSE(store.GetItemInfoByID(Guid(71))) << "the earlier item leaves with its answer";
    EXPECT_TRUE(store.GetItemInfoByID(Guid(72)));

    // Another window holds the first item now; the next answer does not take it from there.
    Proto::ITEM_INFO held = first;
    store.AddTempItem(held);
    // The window gave the first item up with the answer before, so this one may remove nothing
    // that another holder has since put there.
    window->SetEquiement(std::span(&second, 1));
    EXPECT_TRUE(store.GetItemInfoByID(Guid(71)));
}

// The button sends the opposite of the state that the hero's skill has now, together with the
// hero's id and the skill's.
TEST_F(CharacterPanel, TheHerosSkillSwitchAsksForTheOtherState)
{
    const uint64_t heroId = SummonHero();
    ASSERT_TRUE(client.WaitUntil([] {
        const auto hero = GameSence::GetInstance()->GetPlayerHero();
        return hero && !hero->GetPlayerSkillList().empty();
    }));
    MissingControls::Take();
    auto* skills = new HeroSkill("HeroSkill", panel);
    skills->AttachNode();
    EXPECT_EQ(MissingControls::Take(), std::vector<std::string>());
    bool learned = false;
    const ItemGUIData* first = skills->GetItemGUIData(0, 0, learned);
    ASSERT_TRUE(first && learned);
    // One row past the end of a page gives no model, rather than the first row of the next page.
    EXPECT_FALSE(skills->GetItemGUIData(0, HeroSkill::kRowsPerPage, learned));

    const auto& list = GameSence::GetInstance()->GetPlayerHero()->GetPlayerSkillList();
    const auto info = std::ranges::find(list, first->m_nConfigID, &PlayerSkillInfo::skillId);
    ASSERT_NE(info, list.end());
    // Kept by value before the press, as the server's answer may change the entry that it was read
    // from.
    const bool wasEnabled = info->heroEnabled;
    client.Server().ClearReceived();
    skills->GetChildM("SkillEnable0")->RaiseEventM(WndEvent::LButtonUp);
    const auto sent = TakeSent<Proto::HeroSkillSwitchReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->heroId, heroId);
    EXPECT_EQ(sent->skillId, first->m_nConfigID);
    EXPECT_EQ(sent->enabled != 0, !wasEnabled);
}

}  // namespace
