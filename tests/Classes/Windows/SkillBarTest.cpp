// The skill bars and the notices in the running client. The scenarios play the joysticks and the casts.
#include "Classes/Windows/Hud/SkillBar.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/ActAnnRollWindow.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Hud/SkillBarItemCtrl.h"
#include "Classes/Windows/Hud/SkillHotKey.h"
#include "Classes/Windows/Hud/SysAnnWindow.h"
#include "Classes/Windows/Hud/SysMsgWindow.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Plays the skill bar in a running client and reads the outcome from the client's own data, the
// texts on the screen and the messages the practice server has received. Tests put the client into
// a state, clear the server's record where they count, tap or swipe, and let client time pass
// before they look. The village is emptied first, so the monsters a test needs are the ones it
// spawns itself.
class SkillBars : public testing::Test {
protected:
    SkillBars()
    {
        client.EnterWorld();
        client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
        client.Wait(500);
    }

    /// From the middle of the attack button.
    void Swipe(int right, int down)
    {
        // The offsets are screen pixels, negative for left and up. The press has to land on the
        // attack button, as the direction is measured from there.
        const RDWnd2DBaseCL* button = SkillBar::Find()->FindChild("Skill0");
        const RDPoint from = button->GetPosInScreenM(button->GetSizeM().width / 2, button->GetSizeM().height / 2);
        RDGetUIManager()->PostMessageM({.id = WndMessage::LButtonDown, .point = {from.x, from.y}});
        // Move and release carry the same point, so the swipe is one jump without steps between.
        for (const WndMessage id : {WndMessage::MouseMove, WndMessage::LButtonUp})
            RDGetUIManager()->PostMessageM({.id = id, .point = {from.x + right, from.y + down}});
        client.Wait(1000);
    }

    TestClient client;
};

// Adds the notices: the system lines, the banner at the top and the rolling band. It builds on the
// skill bar's fixture for the world already entered and the emptied village.
class Notices : public SkillBars {
protected:
    /// Sends the world a notice whose `param3` is `repeats`; true once the banner shows it.
    bool ShowNotice(uint8_t repeats, const char* text = "The practice world restarts at midnight.")
    {
        auto notice = MakeMessage<Proto::TopMsgNtf>();
        notice.param3 = repeats;
        notice.text = text;
        client.Server().SendToAll(notice);
        // The wait is needed because the notice travels through the server. A test that goes on
        // without the banner would look up a window that does not exist.
        return client.WaitUntil([] { return IsShown(GetWnd<SysAnnWindow>()); });
    }
};

TEST_F(SkillBars, ScriptsSetOnlyItemsAndSkillsAndEverySlotIsSaved)
{
    // Type 3 is neither item (1) nor skill (2), and 30 and -1 lie outside the slots 0 to 29.
    for (const char* refused : {"0, 3, 1", "30, 1, 1", "-1, 2, 101"})
        EXPECT_EQ(client.Eval(std::string("CL:SkillBarSetDataByPos(") + refused + ")"), CLuaValue(false)) << refused;
    EXPECT_EQ(client.Eval("CL:SkillBarGetItemIdByPos(30)").GetInt(), 0);

    // A leftover item id, to show that clearing the slot with skill 0 also clears the id that is
    // sent.
    GUIDataManager::GetInstance()->GetSkillBarData()[29].m_nGUID = 777777;
    EXPECT_EQ(client.Eval("CL:SkillBarSetDataByPos(29, 2, 0)"), CLuaValue(true));
    client.Wait(300);
    // One change sends all 30 slots, in order, so the last message is about slot 29. The refused
    // calls above must have sent nothing, or the count would be higher.
    EXPECT_EQ(client.Server().CountReceived<Proto::QuickBarSet>(), 30);
    const auto last = client.Server().LastReceived<Proto::QuickBarSet>();
    EXPECT_EQ(last->slot, 29);
    EXPECT_EQ(last->entryType, 0);
    EXPECT_EQ(last->itemGuid, 0u);
}

TEST_F(SkillBars, WithARepeatSetATappedCellFiresOnUntilNothingIsSelected)
{
    const TerrainPoint here = GameSence::GetInstance()->GetPlayerSelf()->GetServerPos();
    // A cast can go out at a cell or at a target, so both kinds of message count.
    const auto casts = [&] {
        return client.Server().CountReceived<Proto::SpellGrid>() + client.Server().CountReceived<Proto::SpellTarget>();
    };
    // Zero milliseconds means no repeat. The wolf stands one cell beside the player and is
    // selected before the tap, since the repeated casts need a selection.
    const auto castsAfterATap = [&](int repeatMs) {
        CPlayerSelf::AUTOUSESKILL_CLICKTICK = repeatMs;
        const std::string guid = client.Server().RunCommand(
            "spawn", std::vector<std::string>{"wolf", "village", std::to_string(here.x + 1), std::to_string(here.y)});
        client.Wait(200);
        GameSence::GetInstance()->SetCurSelect(GameSence::GetInstance()->GetMonster(std::stoull(guid)));
        // Cleared just before the tap, so that the casts of an earlier round are not counted.
        client.Server().ClearReceived();
        client.Tap("Skill1");
        client.Wait(8000);  // longer than the skill's cool-down and the answer to a cast
        return casts();
    };
    EXPECT_EQ(castsAfterATap(0), 1);
    EXPECT_GT(castsAfterATap(500), 1);

    GameSence::GetInstance()->SetCurSelect(nullptr);
    // Longer than the repeat of 500 ms, so that a cast already due is over before the counting
    // starts.
    client.Wait(600);
    client.Server().ClearReceived();
    client.Wait(8000);
    EXPECT_EQ(casts(), 0);
    // The value is static and outlives this client. Left at 500, it would make later tests in the
    // process repeat their casts.
    CPlayerSelf::AUTOUSESKILL_CLICKTICK = 0;
}

// Needs a character of another job, so it enters the world itself and not through the fixture.
TEST(CastersSkillBar, TheFirstSkillOnACellFightsOnAsTheAttackButtonDoesAndAnotherSkillIsCastOnce)
{
    TestClient client;
    client.EnterWorld({.name = "Mia", .job = 2, .gender = 2});
    client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
    client.Server().RunCommand("set", std::vector<std::string>{"Mia", "level", "5"});
    client.Wait(500);
    const CPlayerSelfCL& player = *GameSence::GetInstance()->GetPlayerSelf();
    const TerrainPoint here = player.GetServerPos();
    // Puts the skill on cell 1, taps it with a fresh boar selected three cells away and tells
    // whether the player has taken that boar as the target of a lasting attack.
    const auto fightsOnAfterATap = [&](int skill) {
        client.Eval("CL:SkillBarSetDataByPos(1, 2, " + std::to_string(skill) + ")");
        const std::string guid = client.Server().RunCommand(
            "spawn", std::vector<std::string>{"boar", "village", std::to_string(here.x + 3), std::to_string(here.y)});
        client.Wait(200);
        const RDSmartPtr<CMonster> boar = GameSence::GetInstance()->GetMonster(std::stoull(guid));
        GameSence::GetInstance()->SetCurSelect(boar);
        client.Server().ClearReceived();
        client.Tap("Skill1");
        client.Wait(100);
        const bool fightsOn = player.GetAttacObj().get() == boar.get();
        // Without the boar the fight ends, and the next skill starts with a new target and no
        // cool-down left over.
        client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
        client.Wait(3000);  // the skills cool down
        return fightsOn;
    };
    EXPECT_TRUE(fightsOnAfterATap(201)) << "the fireball, her first skill";
    EXPECT_FALSE(fightsOnAfterATap(202));
    // The record was cleared before the second tap, so the fireball's casts are not in this count.
    EXPECT_EQ(client.Server().CountReceived<Proto::SpellTarget>() + client.Server().CountReceived<Proto::SpellGrid>(),
              1)
        << "the frost burst, once";
}

TEST_F(SkillBars, AMissingItemStaysOnTheMainBarButLeavesTheSecond)
{
    // The same item, which the player does not carry, goes into slot 2 of the main bar and slot 21
    // of the second.
    client.Eval("CL:SkillBarSetDataByPos(2, 1, 3) CL:SkillBarSetDataByPos(21, 1, 3)");
    client.Wait(300);
    client.Tap("Skill2");
    // Tapped without the item, the main bar opens the skill page, which lies over the second bar.
    GUIFormManager::GetInstance()->CloseWndByClassName("RoleGUI");
    // Lets the closing of the skill page take effect, as otherwise the tap would land on the page.
    client.Step();
    client.Tap("Skill21");
    const SkillBarData& slots = GUIDataManager::GetInstance()->GetSkillBarData();
    EXPECT_EQ(slots[2].m_nConfigID, 3);
    EXPECT_EQ(slots[21].m_nConfigID, 0);
}

TEST_F(SkillBars, ATwoStageSkillIsPreparedAndPutAwayAgain)
{
    // Changed in the loaded table itself, because the client reads the same record when the cell
    // is tapped. It has to happen before the first tap.
    const_cast<DATA::Skill*>(DBManager::GetInstance()->GetSkillData(101))->useTwoStage = 2;
    const auto* cell = dynamic_cast<SkillBarItemCtrl*>(FindWindow("Skill1"));
    // The first tap prepares the skill and the second puts it away. Cell and message must agree
    // each time.
    for (const bool prepared : {true, false}) {
        client.Tap("Skill1");
        client.Wait(200);
        EXPECT_EQ(cell->IsPrepared(), prepared);
        EXPECT_EQ(FindText("Power Strike is ready").has_value(), prepared);
    }
}

TEST_F(SkillBars, OnlyADiagonalSwipeOnTheAttackButtonPicksATarget)
{
    // Set before the bar is built again, so that the new bar is made with this way of picking a
    // target.
    client.Eval("LuaGlobal.TargetSelectType = 0");
    GetWnd<GameMainInterface>()->ReCreateSkillBar();
    client.Wait(300);

    // Down to the right picks nothing and must not attack either.
    Swipe(40, 40);
    EXPECT_EQ(client.Server().CountReceived<Proto::SpellGrid>(), 0);
    // Three pixels up in forty is nearly level, so this counts as an attack and not as a diagonal.
    Swipe(40, -3);
    EXPECT_EQ(client.Server().CountReceived<Proto::SpellGrid>(), 1);

    client.Server().RunCommand("spawn", std::vector<std::string>{"slime", "village", "16", "12"});
    // Up to the right looks for a player. The slime is near but must not be taken in a player's
    // place.
    Swipe(40, -40);
    EXPECT_TRUE(FindText("No player is near."));
    EXPECT_FALSE(GameSence::GetInstance()->GetCurSelect());
    // Down to the left looks for a monster and finds the slime.
    Swipe(-40, 40);
    EXPECT_TRUE(GameSence::GetInstance()->GetCurSelect());
}

TEST_F(SkillBars, AHotKeyMovesItsSkillAndTheLastKeyFreesIt)
{
    SkillHotKeyData& keys = GUIDataManager::GetInstance()->GetSkillHotKeyData();
    const auto bind = [&](const char* key) {
        // The desktop is the dialog's parent. The parameter names the skill to bind and is set
        // before a key is tapped.
        auto* dialog = new SkillHotKey("SkillHotKey", RDGetWndDeskTop());
        dialog->AttachNode();
        dialog->SetWndParam(101);
        client.Tap(key);
    };
    // Skill 101 lies on two keys at once, at index 0 and index 2.
    keys = {101, 102, 101};
    bind("Key1");
    // Key1 is index 1: 102 gives way to 101 there, index 0 is emptied, and the entry at index 2
    // stays.
    EXPECT_EQ(keys, (SkillHotKeyData{0, 101, 101}));
    // The last key holds no skill. It takes 101 off both keys that still have it.
    bind("Key16");
    EXPECT_EQ(keys, SkillHotKeyData{});
}

TEST_F(Notices, OfTenLinesTheFirstIsDroppedAndTheOthersPass)
{
    for (char letter = 'a'; letter <= 'j'; ++letter)
        Tools::AddSysMsg(std::string("line ") + letter);
    // A line with colour marks joins the plain ones in the queue, and its words must come up like
    // theirs.
    client.Eval("CL:AddSystemMessage2('rich #COLORCOLOR_RED#words#COLOREND#')");
    ASSERT_TRUE(client.WaitUntil([] { return FindText("line ").has_value(); }));
    // By the time a line can be seen, the second is among those on the screen.
    EXPECT_TRUE(FindText("line b"));
    EXPECT_TRUE(client.WaitUntil([] { return FindText("words").has_value(); }));
    EXPECT_TRUE(client.WaitUntil([] { return FindText("line j").has_value(); }));
    // Five seconds after the last line came up, all of them must have faded, the coloured one too.
    client.Wait(5000);
    EXPECT_FALSE(FindText("line "));
    EXPECT_FALSE(FindText("words"));
}

TEST_F(Notices, ALongLineStaysOnTheScreenWholeAndBesideACentredDialog)
{
    std::string overlong = "A notice wider than the screen:";
    // The numbered words make the text wider than the screen, so it has to be broken into rows,
    // and its end, "word29", can be told from its beginning.
    for (int word = 0; word < 30; ++word)
        overlong += " word" + std::to_string(word);
    MessageBoxCL::Show("A question in the middle of the screen", MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
    const RDWnd2DBaseCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
    ASSERT_TRUE(box);
    // The right edge of the centred dialog. No row may begin left of it.
    const float boxRight = static_cast<float>(box->GetPosInScreenM().x + box->GetSizeM().width);
    const RDWnd2DBaseCL& lines = *GetWnd<GameMainInterface>()->GetSysMsgWindow();
    for (const std::string& text : {std::string("ElmMarekTheTall has added you as a friend."), overlong}) {
        SCOPED_TRACE(text);
        Tools::AddSysMsg(text);
        // The rows of the line come up one after the other, and the first fade before the last come.
        std::set<std::string> rows;
        // Eighty looks, 100 ms apart, cover eight seconds. The set keeps a row once, however often
        // it was seen.
        for (int step = 0; step < 80; ++step) {
            client.Wait(100);
            for (const ScreenText& row : VisibleTextsOf(lines)) {
                // A row's place is given by its centre, so half the width is taken off for the
                // left edge and added for the right.
                EXPECT_GE(row.center.x - row.size.width / 2, boxRight) << row.text;
                EXPECT_LE(row.center.x + row.size.width / 2, static_cast<float>(SystemUtil::win_width)) << row.text;
                rows.insert(row.text);
            }
        }
        std::string shown;
        for (const std::string& row : rows)
            shown += row + " ";
        // The set sorts the rows by their letters and not by their place on the screen. Hence the
        // search for two short pieces, the first ten and the last six characters, which each lie
        // within one row.
        for (const std::string& word : {text.substr(0, 10), text.substr(text.size() - 6)})
            EXPECT_NE(shown.find(word), std::string::npos) << word << " in " << shown;
        // The rows of this text must be gone before the next is added, or they would be gathered
        // with it.
        client.Wait(6000);
    }
}

TEST_F(Notices, TheBannerRepeatsANoticeAndLosesTheFourth)
{
    for (const char* text : {"first", "second", "third", "fourth"}) {
        auto notice = MakeMessage<Proto::TopMsgNtf>();
        // Of the four texts just "first" has an "i" in second place. It gets 2 and passes twice,
        // while the others get 0 and pass once.
        notice.param3 = text[1] == 'i' ? 2 : 0;
        notice.text = text;
        client.Server().SendToAll(notice);
    }
    ASSERT_TRUE(client.WaitUntil([] { return GetWnd<SysAnnWindow>() != nullptr; }));

    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    std::vector<std::string> passes;
    // The updates are called by hand, without frames between them, so that no position of the text
    // is skipped.
    for (int update = 0; update < 3000; ++update) {
        banner.UpDatedataM();
        // Looked up anew: a stretch that moves brings a new text.
        const RDWnd2DBaseCL* text = banner.Text();
        ASSERT_TRUE(text);
        // A pass is counted at the one update in which the text's left edge stands exactly 400
        // pixels into the banner.
        if (banner.GetVisibleM() && text->GetPosInScreenM().x == banner.GetPosInScreenM().x + 400)
            passes.push_back(text->GetTextM());
    }
    EXPECT_EQ(passes, (std::vector<std::string>{"first", "first", "second", "third"}));
    EXPECT_FALSE(banner.GetVisibleM());
}

/// Where each node of the scene comes in its drawing: a later one is drawn over an earlier one.
void DrawingOrder(Engine::Node& node, std::vector<const Engine::Node*>& order)
{
    // The children are read in drawing order below, so they have to be sorted first.
    node.SortChildren();
    const auto& children = node.GetChildren();
    auto child = children.begin();
    // Children with a negative order are drawn before their parent, the others after it. With
    // children at -1, 0 and 2 the list reads: -1, the node, 0, 2.
    for (; child != children.end() && (*child)->GetZOrder() < 0; ++child)
        DrawingOrder(**child, order);
    order.push_back(&node);
    for (; child != children.end(); ++child)
        DrawingOrder(**child, order);
}

TEST_F(Notices, TheBannerLiesAtTheTopUnderTheInterfacesPlatesAndEveryOpenedWindowAndNeverShowsIdle)
{
    ASSERT_TRUE(ShowNotice(0));
    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    EXPECT_EQ(banner.GetPosM().y, 2);

    // Both windows open after the banner is already there, so they have to come out above it.
    ShowWnd<Package>();
    MessageBoxCL::Ask("Sure?", [] {});
    client.Step(2);
    Engine::Node* scene = RDGetWndDeskTop()->GetNode();
    // Climbs to the root, because the windows compared below may hang on different branches and
    // need one common order.
    while (scene->GetParent())
        scene = scene->GetParent();
    std::vector<const Engine::Node*> order;
    DrawingOrder(*scene, order);
    // Gives the place in the drawing. A node that is not in the list gets the list's length, and a
    // missing window fails the test and counts as 0.
    const auto drawnAt = [&](const RDWndBaseCL* window) {
        EXPECT_TRUE(window);
        return window ? std::ranges::find(order, window->GetNode()) - order.begin() : 0;
    };
    // The player's name, the lock and the map stay readable over it.
    for (const char* plate : {"PlayerHeaderInfo", "DefendIcon", "LittleMap"})
        EXPECT_LT(drawnAt(&banner), drawnAt(FindWindow(plate))) << plate;
    EXPECT_LT(drawnAt(&banner), drawnAt(GetWnd<Package>()));
    EXPECT_LT(drawnAt(&banner), drawnAt(MessageBoxCL::Find(MessageBoxCL::kDefaultName)));
    // Shows that the banner itself was found in the list, so that the comparisons above rest on a
    // real place.
    EXPECT_LT(drawnAt(&banner), static_cast<long>(order.size()));

    // Its text runs through the stretch of it that the plates and the bag leave clear, and is not drawn outside it.
    const RDRect band = banner.GetTextBandRect();
    const RDRect whole = banner.GetWindowRectM();
    EXPECT_TRUE(band.left >= whole.left && band.right <= whole.right && band.right - band.left > 100);
    for (const char* plate : {"PlayerHeaderInfo", "DefendIcon", "MenuWnd/MenuToggle", "LittleMap", "Package"}) {
        const RDRect box = FindWindow(plate)->GetWindowRectM();
        // Two rectangles meet when they overlap both across and down. Edges that merely touch are
        // allowed.
        EXPECT_FALSE(box.left < band.right && band.left < box.right && box.top < band.bottom && band.top < box.bottom)
            << plate << " lies over the text's stretch";
    }
    const RDWndBaseCL* textBand = FindWindow("SysAnnWindow/TextBand");
    // The text must be a child of the band, since the band's flag clips its children and nothing
    // else.
    ASSERT_TRUE(textBand && banner.Text()->GetParentM() == textBand);
    EXPECT_TRUE(textBand->FlagsMask(kWndClipChildren));

    // Runs the notice out by hand. What follows needs a banner with nothing left to show.
    for (int update = 0; update < 3000 && banner.GetVisibleM(); ++update)
        banner.UpDatedataM();
    ASSERT_FALSE(banner.GetVisibleM());
    banner.SetVisibleM(true);  // as a window that shows the interface again does
    // Made visible from outside with no notice waiting, the banner has to hide itself again at its
    // next update.
    banner.UpDatedataM();
    EXPECT_FALSE(banner.GetVisibleM()) << "an empty bar";
}

TEST_F(Notices, TheBannersTextRunsClearOfTheTargetsPanelWhileARoleIsPicked)
{
    // Five repeats keep the banner running for as long as the test needs it.
    ASSERT_TRUE(ShowNotice(5));
    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    const RDRect alone = banner.GetTextBandRect();

    const uint64_t slime =
        std::stoull(client.Server().RunCommand("spawn", std::vector<std::string>{"slime", "village", "16", "12"}));
    // The client must know the slime before the panel is given its id.
    ASSERT_TRUE(client.WaitUntil([&] { return GameSence::GetInstance()->GetRoleByID(slime) != nullptr; }));
    ShowWnd<OtherRoleHeadInfo>()->SetRoleGUID(slime);
    // The text keeps its place on the screen as its stretch moves; only what of it shows changes. The moved stretch
    // is a new band with a new text, so the text is looked up anew.
    const RDRect wide = banner.GetTextBandRect();
    const int before = banner.Text()->GetPosInScreenM().x;
    // A single update moves both the stretch and the text. The text goes on by its usual two
    // pixels and does not jump along with the stretch.
    banner.UpDatedataM();
    ASSERT_NE(banner.GetTextBandRect(), wide) << "the stretch moves";
    EXPECT_EQ(banner.Text()->GetPosInScreenM().x, before - 2);
    client.Step(2);
    const RDWnd2DBaseCL& panel = *GetWnd<OtherRoleHeadInfo>();
    ASSERT_TRUE(IsShown(&panel));
    const RDRect box = panel.GetWindowRectM();
    const RDRect band = banner.GetTextBandRect();
    EXPECT_TRUE(band.right <= box.left || band.left >= box.right)
        << "the text's stretch " << band.left << " to " << band.right << " meets the panel's " << box.left << " to "
        << box.right;
    // The wider of the two sides beside the panel, which still shows a few words at a time.
    EXPECT_GE(band.Width(), std::max(box.left - alone.left, alone.right - box.right) - 8);
    EXPECT_GE(band.Width(), 180);

    CloseWnd<OtherRoleHeadInfo>();
    // With the panel closed, the stretch has to return to exactly its first place.
    EXPECT_TRUE(client.WaitUntil([&] { return banner.GetTextBandRect() == alone; }));
}

TEST_F(Notices, TheBannersTextShowsOnlyInItsStretchOnceThePanelHasNarrowedIt)
{
    ASSERT_TRUE(ShowNotice(5, "The practice world restarts at midnight, and the market closes an hour before it."));
    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    client.Step(3);  // the stretch is drawn the width of the banner
    const RDRect alone = banner.GetTextBandRect();

    const uint64_t slime =
        std::stoull(client.Server().RunCommand("spawn", std::vector<std::string>{"slime", "village", "16", "12"}));
    ASSERT_TRUE(client.WaitUntil([&] { return GameSence::GetInstance()->GetRoleByID(slime) != nullptr; }));
    ShowWnd<OtherRoleHeadInfo>()->SetRoleGUID(slime);
    client.Step(2);
    const RDRect box = GetWnd<OtherRoleHeadInfo>()->GetWindowRectM();
    // The rest of the test looks at the gap left of the panel, which is without text only if the
    // stretch lies on the right.
    ASSERT_GE(banner.GetTextBandRect().left, box.right) << "the stretch right of the panel is the wider";
    // Between the plate on the left and the panel the text has no stretch: it passes there unseen.
    const RDRect between = RDRect::FromEdges(alone.left + 2, alone.top, box.left - 10, alone.bottom);
    // The text has to reach back across the gap, or there would be nothing to be hidden there. It
    // moves slowly, hence the long limit.
    ASSERT_TRUE(client.WaitUntil([&] { return banner.Text()->GetPosInScreenM().x < between.left; }, 40000));
    const Engine::Image running = client.Capture();
    // The second picture is taken with the text switched off. A pixel of the gap that differs
    // between the two would be text drawn outside its stretch.
    banner.Text()->SetVisibleM(false);
    const Engine::Image hidden = client.Capture();
    int differing = 0;
    for (int y = between.top; y < between.bottom; ++y) {
        for (int x = between.left; x < between.right; ++x)
            differing += running.At(x, y) != hidden.At(x, y);
    }
    EXPECT_EQ(differing, 0) << "the text shows between " << between.left << " and " << between.right;
}

TEST_F(Notices, TheBannersTextRunsClearOfTheMenusPanelWhileItIsOpen)
{
    ASSERT_TRUE(ShowNotice(5));
    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    const RDRect alone = banner.GetTextBandRect();

    // The button opens the panel and, tapped again below, closes it.
    client.Tap("MenuWnd/MenuToggle");
    const RDWnd2DBaseCL* panel = FindWindow("MenuWnd/MenuPanel");
    ASSERT_TRUE(IsShown(panel));
    client.Step(2);
    const RDRect box = panel->GetWindowRectM();
    const RDRect band = banner.GetTextBandRect();
    // If the panel did not reach the banner, the check after this would hold without proving
    // anything.
    ASSERT_TRUE(box.top < band.bottom && box.left < alone.right) << "the panel opens over the banner";
    EXPECT_TRUE(band.right <= box.left || band.left >= box.right)
        << "the text's stretch " << band.left << " to " << band.right << " meets the panel's " << box.left << " to "
        << box.right;

    client.Tap("MenuWnd/MenuToggle");
    EXPECT_TRUE(client.WaitUntil([&] { return banner.GetTextBandRect() == alone; }));
}

TEST_F(Notices, TheBannersTextRunsClearOfTheWindowsOpenedOverItAndHidesWhileTheyCoverItWhole)
{
    ASSERT_TRUE(ShowNotice(5));
    SysAnnWindow& banner = *GetWnd<SysAnnWindow>();
    const RDRect alone = banner.GetTextBandRect();

    // The bag stands at the right, its top edge across the banner.
    auto* bag = ShowWnd<Package>();
    ASSERT_TRUE(bag);
    client.Step(2);
    const RDRect box = bag->GetWindowRectM();
    RDRect band = banner.GetTextBandRect();
    ASSERT_TRUE(box.top < alone.bottom && box.left < alone.right) << "the bag lies over the banner";
    // The bag covers the right end, so the stretch must end before it and still have some width.
    EXPECT_TRUE(band.right <= box.left && band.right > band.left)
        << "the text's stretch " << band.left << " to " << band.right << " meets the bag from " << box.left;

    // Dragged to the left, it leaves the stretch at its right.
    bag->SetPosM(0, box.top);
    client.Step(2);
    band = banner.GetTextBandRect();
    // With the bag at the left edge the free part is on its other side, and the stretch has to
    // change over.
    EXPECT_GE(band.left, bag->GetWindowRectM().right);
    EXPECT_GT(band.right, band.left);

    // A window as wide as the screen leaves no stretch: the text shows nowhere rather than cut by its edge.
    bag->SetSizeM(1280, box.bottom - box.top);
    client.Step(2);
    band = banner.GetTextBandRect();
    // No room is told by a stretch of zero width, and the text is then hidden as a whole.
    EXPECT_EQ(band.right, band.left);
    EXPECT_FALSE(IsShown(banner.Text()));

    CloseWnd<Package>();
    EXPECT_TRUE(client.WaitUntil([&] { return banner.GetTextBandRect() == alone; }));
    EXPECT_TRUE(IsShown(banner.Text()));
}

TEST_F(Notices, ARollingNoticeHasTwoLinesAtMostAndRisesOutOfSight)
{
    auto* band = new ActAnnRollWindow("Roll", RDGetWndDeskTop());
    band->AttachNode();
    // The x and y characters fill two lines of 64, and the three z would need a third, which must
    // not appear.
    band->AddActAnnString(std::string(64, 'x') + std::string(64, 'y') + "zzz");
    client.Wait(2500);
    EXPECT_TRUE(FindText("xxx") && FindText("yyy"));
    EXPECT_FALSE(FindText("zzz"));
    // Seven seconds more, in which the lines rise out of the band and none is left standing.
    client.Wait(7000);
    EXPECT_FALSE(FindText("yyy"));
}

TEST_F(Notices, WornEquipmentLightsTheIconOfItsState)
{
    // The icon depends on the share that is left: 1600 of 8000 is 20 percent and yellow, 1000 of
    // 8000 is 12.5 and red, 1999 of 20000 is just under 10 and red. Full equipment lights neither.
    const struct {
        int durability, maximum;
        bool yellow, red;
    } cases[] = {
        {1600, 8000, true, false}, {1000, 8000, false, true}, {1999, 20000, false, true}, {8000, 8000, false, false}};
    const uint64_t clothes = GUIDataManager::GetInstance()->GetRoleEquiment().at(5).m_nGUID;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.durability);
        // Maximum and durability are both changed before the client runs on, so the icons are
        // judged by the new pair and not by a mixture with the case before.
        GameItemData::GetInstance()->ChangeItem(clothes, kItemFieldMaxDurability, c.maximum);
        GameItemData::GetInstance()->ChangeItem(clothes, kItemFieldDurability, c.durability);
        client.Wait(200);
        EXPECT_EQ(IsShown(FindWindow("YellowIcon")), c.yellow);
        EXPECT_EQ(IsShown(FindWindow("RedIcon")), c.red);
    }
}

}  // namespace
