/*
 * Drives the hero's bag, panel, protection page and head picture in a staged client, and checks
 * what they show and which requests they send. The fixture summons a hero first, since the tests
 * need its role, bag and guid. A test puts items in through the server side, calls a window's
 * handlers directly, then reads the slot models or takes the message that came out. Requests in
 * the hero's own name travel wrapped inside a DummyPackage, while moves between player and hero go
 * out as a DummyItemMove. The mouse pointer's state is shared by the windows, so what one step
 * leaves on it matters to the next.
 */
#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Item/HeroEquiment.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroHeaderInfo.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/HeroPropertyGUI.h"
#include "Classes/Windows/Item/HeroProtectSetting.h"
#include "Classes/Windows/Item/HeroSkill.h"
#include "Classes/Windows/Item/ItemSplitDlg.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameProtectSettingData.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/HeroConfig.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

namespace {

/// Holds one item, which the hero's bag locks meanwhile.
struct Workbench : ItemWindowBase {
    Workbench() : ItemWindowBase(kItemWndEquimentEnhance) {}
    std::vector<uint64_t> GetHeldItems() const override { return held; }

    // Tests edit this list in place and then wait 100 before they read m_bLocked. The bench is
    // never shown: existing and naming a guid is enough to lock that item.
    std::vector<uint64_t> held;
};

// Adds to the item stage a summoned hero and the means to fill its bag and to read what it sends.
class HeroWindows : public testing::Test, public ItemStage {
protected:
    HeroWindows() { heroGuid = SummonHero(); }

    // A reference to the live properties, so a test can write an attribute straight into the hero,
    // as with the cell counts and MaxMp below.
    static SRoleProp& Hero() { return GameSence::GetInstance()->GetHeroRole()->GetRoleProperty(); }

    /// An item in the hero's bag, at a cell of it.
    void AddToHero(uint64_t guid, uint16_t itemId, int cell, int count = 1, uint8_t bound = 0)
    {
        // The cell is turned into a site of the hero's bag, and param1 names the hero as owner.
        // Both are set before the record goes out.
        Add(guid, itemId, kHeroPackageSites.SiteOf(cell), count, [this, bound](Proto::ITEM_INFO& item) {
            item.param1 = heroGuid;
            item.bindState = bound;
        });
        // Gives the item time to arrive, so that callers can read its slot as soon as this
        // returns.
        client.Wait(100);
    }

    /// The last request of that type that the hero sent, unwrapped.
    template <class Inner>
    std::optional<Inner> TakeSentThroughHero()
    {
        // Takes the outer message first, then decodes its body as a message of its own. No wrapper
        // gives nullopt, which is how the tests see that nothing was sent.
        const auto wrapper = TakeSent<Proto::DummyPackage>();
        if (!wrapper)
            return std::nullopt;
        Proto::RecordMemory area;
        // The view is as long as innerLength says, whatever the size of innerBody itself.
        const std::string_view inner(reinterpret_cast<const char*>(wrapper->innerBody.data()),
                                     static_cast<size_t>(wrapper->innerLength));
        const auto* message = static_cast<Inner*>(Proto::DecodeMessage(inner, area));
        // The cast above checks nothing, so the id has to match before the message is used as an
        // Inner. A wrapped message of another type therefore also reads as nullopt.
        if (!message || message->msgId != Proto::IdOf<Inner>::kHeader.msgId)
            return std::nullopt;
        // Copied out, because the memory given to the decoder ends with this call.
        return *message;
    }

    uint64_t heroGuid = 0;
};

// A window that does not exist counts as not shown, so an expected false does not prove that the
// window is there.
bool Shows(const RDWndBaseCL* window)
{
    return window && window->GetVisibleM();
}

TEST_F(HeroWindows, PanelShowsTheEquipmentBesideOnePageButTheProtectionAlone)
{
    auto* panel = ShowWnd<HeroGUI>();
    ASSERT_TRUE(panel);
    auto* protect = panel->FindChild<HeroProtectSetting>("HeroProtectSetting");
    const auto marked = [panel](const char* button) {
        return panel->FindChild<RDWnd2DButtonCL>(button)->GetIsActivePageBtn();
    };
    EXPECT_TRUE(Shows(panel->GetHeroEquiment()) && Shows(panel->GetHeroPropertyGUI()));

    panel->SelectPage(HeroGUI::kProtect);
    EXPECT_TRUE(Shows(protect));
    EXPECT_FALSE(Shows(panel->GetHeroEquiment()) || Shows(panel->GetHeroPropertyGUI()));

    client.Tap("HeroGUI/HeroPackagePage");
    EXPECT_TRUE(Shows(panel->GetHeroEquiment()));
    EXPECT_FALSE(Shows(protect) || Shows(panel->GetHeroSkillGUI()) || Shows(panel->GetHeroPropertyGUI()));
    EXPECT_FALSE(marked("HeroProtectPage"));
    EXPECT_TRUE(marked("HeroPackagePage"));
    // The bag's button takes the mark but leaves the page index alone: it still names the page
    // last chosen through SelectPage.
    EXPECT_EQ(panel->GetActivePageIdx(), HeroGUI::kProtect);

    // A number without a page is ignored, and the former page stays active.
    panel->SelectPage(7);
    EXPECT_EQ(panel->GetActivePageIdx(), HeroGUI::kProtect);

    // The menu command turns to the first page, and closes only from there.
    panel->SelectPage(HeroGUI::kSkill);
    // Called twice on purpose. From the skill page the first call just turns to the properties;
    // the second finds them in front and closes the panel.
    GameWndLibAPI::OnHeroPropWindow();
    EXPECT_EQ(panel->GetActivePageIdx(), HeroGUI::kProperty);
    EXPECT_TRUE(Shows(panel->GetHeroPropertyGUI()));
    GameWndLibAPI::OnHeroPropWindow();
    EXPECT_TRUE(client.WaitUntil([] { return !GetWnd<HeroGUI>(); }));
}

TEST_F(HeroWindows, BagOpensTheFirstThreePagesCountsAndLocksHeldItems)
{
    auto* bag = ShowWnd<HeroPackage>();
    ASSERT_TRUE(bag);
    // Five neighbouring attributes give the cells open on each page. The first three make 10 + 10
    // + 4 = 24, so cells 0 to 23 are open and 24 is the first closed one. Were the two 40s
    // counted, cell 39 would be open too.
    std::ranges::copy(std::array{10, 10, 4, 40, 40}, &Hero()[RoleAttr::FirstPackageSlotCount]);
    // The attributes were written behind the client's back, so the observer has to be told before
    // the bag counts again.
    GameDataObsever::GetInstance()->HeroPropertyUpdata();
    for (const auto& [cell, open] : {std::pair{0, true}, {23, true}, {24, false}, {39, false}})
        EXPECT_EQ(Slots().GetHeroPackageData()[cell].m_bFilled, open) << cell;

    AddToHero(Guid(1), kSword, 0);
    // The sword fills cell 0, which leaves 1 as the first open and empty cell. m_bFilled marks a
    // cell as open, not as occupied.
    EXPECT_EQ(bag->NoUseSiteIndex(), 1);
    // Only open cells count: with the first one closed and the second full, the third is the first free one.
    Slots().GetHeroPackageData()[1].m_bFilled = false;
    EXPECT_EQ(bag->NoUseSiteIndex(), 2);
    // Three bare cells of which just the last is open: the move has to pass over 0 and 1 and name
    // the site of cell 2, here in the player's bag.
    std::vector<ItemGUIDataCL> closed(3);
    closed[2].m_bFilled = true;
    client.Server().ClearReceived();
    EXPECT_TRUE(Tools::MoveItemToEmptySlot(Guid(1), 1, 2, closed));
    const auto moved = TakeSent<Proto::DummyItemMove>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->toSlot, kPackageSites.SiteOf(2));
    closed[2].m_bFilled = false;
    EXPECT_FALSE(Tools::MoveItemToEmptySlot(Guid(1), 1, 2, closed)) << "closed cells are no room";
    // Opens the cell again that was closed for the count above.
    Slots().GetHeroPackageData()[1].m_bFilled = true;
    Workbench bench;
    bench.held = {Guid(1)};
    client.Wait(100);
    EXPECT_TRUE(Slots().GetHeroPackageData()[0].m_bLocked);
    bench.held.clear();
    client.Wait(100);
    EXPECT_FALSE(Slots().GetHeroPackageData()[0].m_bLocked);

    // Once the hero has gone, the next update closes the bag.
    auto gone = MakeMessage<Proto::HeroDestroyNtf>();
    // The notice goes straight to the handler, without a server sending it.
    gone.heroId = heroGuid;
    handlers.OnRecv_HeroDestroyNtf(gone);
    EXPECT_TRUE(client.WaitUntil([] { return !GetWnd<HeroPackage>(); }));
}

TEST_F(HeroWindows, AnItemThatAWindowHeldIsInUseNoLongerOnceItLetsGoWithTheBagOpenOrClosed)
{
    AddToHero(Guid(1), kSword, 0);
    // A reference into the slot data, so it shows the lock's current state on both passes, even
    // while no bag window is open.
    const ItemGUIData& record = Slots().GetHeroPackageData()[0];
    // The two orders differ in who is left to undo the lock: on the first pass the bag has already
    // closed when the bench goes, on the second it is still open.
    for (const bool bagFirst : {true, false}) {
        SCOPED_TRACE(bagFirst ? "the bag closed first" : "the bag left open");
        ShowWnd<HeroPackage>();
        auto bench = std::make_unique<Workbench>();
        bench->held = {Guid(1)};
        client.Wait(100);
        EXPECT_TRUE(record.m_bLocked) << "in use while the window holds it";
        if (bagFirst)
            CloseWnd<HeroPackage>();
        // Destroying the bench is the sole release here; its list still names the item at that
        // moment.
        bench.reset();
        client.Wait(100);
        EXPECT_FALSE(record.m_bLocked);
        CloseWnd<HeroPackage>();
        client.Wait(50);
    }
}

TEST_F(HeroWindows, BagUsesTheItemChosenForEnhancementOnAnotherThroughTheHero)
{
    AddToHero(Guid(1), kPotion, 0);
    AddToHero(Guid(2), kSword, 1);
    auto* bag = ShowWnd<HeroPackage>();
    ASSERT_TRUE(bag);
    client.Step(2);
    MouseManagerCL& pointer = *MouseManagerCL::GetInstance();
    // Chooses an item on the pointer, clears earlier traffic and then acts on a cell, so whatever
    // is returned stems from this one call.
    const auto applied = [&](uint64_t chosen, int cell) {
        pointer.SetMouseEnhanceEquipGUID(chosen);
        client.Server().ClearReceived();
        HeroPackage::DORBtnEnhanceStatus(cell, bag->GetItemCtrl(cell));
        return TakeSentThroughHero<Proto::ItemApplyOnTarget>();
    };
    EXPECT_FALSE(applied(0, 1)) << "nothing chosen";
    EXPECT_FALSE(applied(Guid(1), 0)) << "not on itself";
    EXPECT_FALSE(applied(Guid(1), 2)) << "an empty cell";
    const auto sent = applied(Guid(1), 1);
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::pair(sent->itemGuid, sent->targetGuid), std::pair(Guid(1), Guid(2)));
    // The pointer is a singleton and outlives the test, so the choice is taken back.
    pointer.SetMouseEnhanceEquipGUID(0);
}

TEST_F(HeroWindows, BagDropsWhatThePointerCarriesOntoACellAndPicksUpOrLinksAClickedItem)
{
    AddToHero(Guid(1), kPotion, 0, 3);
    // Two potions, bound, next to three unbound ones in cell 0: the pair for the question about
    // binding below.
    AddToHero(Guid(2), kPotion, 1, 2, 1);
    AddToHero(Guid(3), kSword, 2);
    Add(Guid(4), kSword, kPackageSites.SiteOf(0));
    client.Wait(100);
    auto* bag = ShowWnd<HeroPackage>();
    ChatWindow* chat = ChatWindow::Find();
    ASSERT_TRUE(bag && chat);
    client.Step(2);
    // A reference to what the pointer holds now, so each check after a click sees the latest
    // state.
    ItemGUIDataCL& carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    // Received messages are cleared before every click, so a later check speaks of the last click
    // alone.
    const auto click = [&](int cell) {
        client.Server().ClearReceived();
        HeroPackage::DORBtnNormalStatus(cell, bag->GetItemCtrl(cell));
    };

    // With the chat hidden, a click picks the item up, and a click on another cell moves it there.
    chat->SetVisibleM(false);
    click(2);
    EXPECT_EQ(carried.m_nGUID, Guid(3));
    click(5);
    auto moved = TakeSentThroughHero<Proto::ItemMove>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(std::pair(moved->itemGuid, int{moved->position}), std::pair(Guid(3), kHeroPackageSites.SiteOf(5)));
    EXPECT_FALSE(carried.HasData());

    // Dropped back where it lay, it only goes down.
    click(2);
    click(2);
    EXPECT_FALSE(TakeSent<Proto::DummyPackage>());
    EXPECT_FALSE(carried.HasData());

    // A bound stack onto an unbound one of its kind asks first, and the answer sends the hero's move.
    click(1);
    click(0);
    EXPECT_FALSE(TakeSent<Proto::DummyPackage>());
    MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetMessageBoxType(), MessageBoxCL::kOtherRequest);
    // The move is held back until this answer; up to here the server has received nothing for the
    // click.
    box->DOOK();
    moved = TakeSentThroughHero<Proto::ItemMove>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(std::pair(moved->itemGuid, int{moved->position}), std::pair(Guid(2), kHeroPackageSites.SiteOf(0)));

    // The player's own item comes into the cell from the player.
    carried = Slots().GetPackageData()[0];
    click(6);
    const auto handed = TakeSent<Proto::DummyItemMove>();
    ASSERT_TRUE(handed);
    EXPECT_EQ(std::tuple(handed->fromRoleId, handed->toRoleId, int{handed->toSlot}, handed->itemId),
              std::tuple(self, heroGuid, kHeroPackageSites.SiteOf(6), Guid(4)));
    EXPECT_FALSE(carried.HasData());

    // With the chat shown, a click writes a link to the item into its line instead, by way of the cell's name.
    chat->SetVisibleM(true);
    chat->ClearInputEdit();
    // The event carries nothing but the control, so the bag has to find the cell from that.
    EventDataD event;
    event.m_pWnd = bag->GetItemCtrl(2);
    bag->DBL_DOLBtn(event);
    EXPECT_FALSE(carried.HasData());
    EXPECT_NE(chat->GetInputText().find('&'), std::string::npos) << chat->GetInputText();
    chat->ClearInputEdit();
}

TEST_F(HeroWindows, BagSplitsOnlyAStackOfMoreThanOne)
{
    AddToHero(Guid(1), kPotion, 0, 5);
    AddToHero(Guid(2), kPotion, 1, 1);
    auto* bag = ShowWnd<HeroPackage>();
    ASSERT_TRUE(bag);
    client.Step(2);
    // Searches anew on every call, because the dialog is closed in between and a kept pointer
    // would dangle.
    const auto dialog = [] { return RDGetWndDeskTop()->FindChild<ItemSplitDlg>(ItemSplitDlg::kName); };

    HeroPackage::DORBtnSplitStatus(0, bag->GetItemCtrl(0));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(std::pair(dialog()->GetPosM().x, dialog()->GetPosM().y), std::pair(300, 300));
    dialog()->CloseM();
    client.Step(2);

    // Cell 1 holds a single potion and cell 2 nothing. Both get a plain message in place of the
    // dialog.
    for (const int single : {1, 2}) {
        HeroPackage::DORBtnSplitStatus(single, bag->GetItemCtrl(single));
        EXPECT_FALSE(dialog()) << single;
        const MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
        ASSERT_TRUE(box) << single;
        EXPECT_EQ(box->GetMessageBoxType(), MessageBoxCL::kPlain);
        // Closed before the next pass, which would otherwise find this box and not its own.
        const_cast<MessageBoxCL*>(box)->CloseM();
        client.Step(2);
    }
}

TEST_F(HeroWindows, ProtectionWritesTheHerosRowsAndCutsPercentages)
{
    auto* panel = ShowWnd<HeroGUI>();
    ASSERT_TRUE(panel);
    panel->SelectPage(HeroGUI::kProtect);
    auto* page = panel->FindChild<HeroProtectSetting>("HeroProtectSetting");
    GameProtectSettingData& data = *GameSettingParse::GetInstance()->GetHeroProtectSettingData();
    // The percentages below rest on this setting, so the test stops here if it is off.
    ASSERT_TRUE(data.m_UseHPRate);
    const auto edit = [page](const char* name) { return page->FindChild<RDWnd2DEditCL>(name); };

    page->FindChild<RDWnd2DCheckCL>("Check0")->SetCheckM(true);
    page->FindChild<RDWnd2DCheckCL>("Check1")->SetCheckM(false);
    // Both entries lie outside their range: the delay of 20 is raised to kMinInterval, and 150
    // percent is cut to 100. The cut value must appear in the edit, the settings and the hero's
    // row alike, along with a hint.
    edit("DelayEdit0")->SetInt(20);
    edit("HPEdit0")->SetInt(150);
    page->UpdataPlayerProtectData();

    // Held by reference: the second UpdataPlayerProtectData below changes these same rows.
    const ProtectDataList& rows = GameSence::GetInstance()->GetPlayerHero()->GetProtectData();
    EXPECT_EQ(edit("HPEdit0")->GetInt(), 100);
    EXPECT_EQ(data.m_HPRateData[0], 100);
    EXPECT_TRUE(MessageBoxCL::Find("ProtectHint"));
    EXPECT_EQ(rows[0].kind, ProtectData::kHealth);
    EXPECT_EQ(rows[0].interval, ProtectData::kMinInterval);
    EXPECT_EQ(rows[0].rate, 100);
    EXPECT_EQ(rows[1].kind, ProtectData::kOff);

    // A hero cannot flee: its last two rows guard health and mana.
    for (const char* check : {"Check8", "Check9"})
        page->FindChild<RDWnd2DCheckCL>(check)->SetCheckM(true);
    page->UpdataPlayerProtectData();
    EXPECT_EQ(rows[8].kind, ProtectData::kHealth);
    EXPECT_EQ(rows[9].kind, ProtectData::kMana);
}

TEST_F(HeroWindows, HeadPanelTakesTouchesOnItsPictureAndDropsOnlyOwnItems)
{
    auto* head = GetWnd<GameMainInterface>()->GetHeroHeaderInfo();
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->PtInWindowM(30, 20));
    EXPECT_FALSE(head->PtInWindowM(60, 20));

    std::vector<std::string> lines;
    head->GetHintMessage(lines);
    EXPECT_EQ(lines.size(), 3u);
    // A level that leads nowhere shows none of the way, and still its health and mana.
    auto& level = const_cast<DATA::Hero&>(
        *DBManager::GetInstance()->GetHeroConfig()->Get(Hero()[RoleAttr::Level], Hero()[RoleAttr::Job]));
    const auto needed = std::exchange(level.upgradeExp, 0);
    lines.clear();
    head->GetHintMessage(lines);
    // Put back before the assertion, which would leave the test on failure and keep the zero in
    // the table for later tests.
    level.upgradeExp = needed;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].ends_with("0.00%")) << lines[2];
    // Without a maximum of mana the hint is empty altogether, not just short of one line.
    Hero()[RoleAttr::MaxMp] = 0;
    lines.clear();
    head->GetHintMessage(lines);
    EXPECT_TRUE(lines.empty());

    // The hero's own item, carried onto its head, stays where it is.
    AddToHero(Guid(2), kSword, 3);
    ASSERT_EQ(Slots().GetHeroPackageData()[3].m_nGUID, Guid(2));
    ItemGUIDataCL& carried = MouseManagerCL::GetInstance()->GetMouseGUIItemData();
    carried = Slots().GetHeroPackageData()[3];
    head->HeaderImage_OnLButtonUp();
    EXPECT_FALSE(TakeSent<Proto::DummyItemMove>());

    // Site 22 is the first cell of the player's bag, which is why slot 0 is read below.
    Add(Guid(3), kSword, 22);
    client.Wait(100);
    carried = Slots().GetPackageData()[0];
    head->HeaderImage_OnLButtonUp();
    const auto sent = TakeSent<Proto::DummyItemMove>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fromRoleId, self);
    EXPECT_EQ(sent->toRoleId, heroGuid);
    EXPECT_EQ(sent->itemId, Guid(3));
    // The hero's sword lies in cell 3, so the first free cell, 0, is the target.
    EXPECT_EQ(sent->toSlot, kHeroPackageSites.SiteOf(0));
    EXPECT_FALSE(carried.HasData());
}

}  // namespace
