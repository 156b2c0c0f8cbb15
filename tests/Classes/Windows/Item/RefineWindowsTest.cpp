/*
 * Checks the workbench windows that refine, identify, change, transfer and restore items, from
 * placing an item to the form that the server receives. Put adds an item to the package, Offer
 * hands its record to a bench, and the test then presses a button or calls the request. The
 * outcome is read from the message box, the last submitted form or the slots. Item locks are
 * followed through closing the windows, because the package and the Sell list share the same
 * records. The last test compares the costs and types that the scripts report with the practice
 * server's rules.
 */
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/CShowFromDataMgr.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Item/HorseIdentify.h"
#include "Classes/Windows/Item/HorseRestore.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tools/PracticeServer/Items/RefineRules.h"

#include <gtest/gtest.h>

namespace {

// Template ids of the stage's items, passed to Put.
constexpr uint16_t kHelmet = 301;
constexpr uint16_t kStones = 411;
constexpr uint16_t kLuckStone = 421;
constexpr uint16_t kCommonEssence = 452;
constexpr uint16_t kMinorTransferStone = 441;
constexpr uint16_t kFoal = 461;
constexpr uint16_t kMountScroll = 462;
constexpr uint16_t kWarhorse = 471;
constexpr uint16_t kPill = 481;
constexpr uint32_t kSmith = 3;
// Numbers of the refine types as they go into the form's last parameter. Guard is 2 and is
// declared in the tests that need it.
constexpr int kMight = 1;
constexpr int kVigour = 3;

// Site of the package's cell 0. Sites in the expected forms are this plus the cell, so "24" means
// cell 2.
constexpr int kFirstSite = 22;

class RefineWindows : public testing::Test, public ItemStage {
protected:
    // Enough gold that the gold check stays out of the way until a test lowers it.
    RefineWindows() { Role()[RoleExtAttr::Gold] = 100000; }

    static SRoleProp& Role() { return GameSence::GetInstance()->GetSelfRole()->GetRoleProperty(); }

    /// An item in the package's cell, refined as asked.
    void Put(uint64_t guid, uint16_t id, int cell, int count = 1, int level = 0, int type = 0)
    {
        // The callback edits the item record as it is added, so the client sees the refined state
        // from the start.
        Add(guid, id, kFirstSite + cell, count, [=](Proto::ITEM_INFO& item) {
            if (level == 0 && type == 0)
                return;
            // Of gives a separate ItemData, so the changes reach the item only through StoreIn.
            ItemData data = ItemData::Of(item);
            data.refineLevel = static_cast<uint8_t>(level);
            data.refined.type = static_cast<uint8_t>(type);
            data.StoreIn(item);
        });
        // Lets the new item reach the package records, which Offer reads by cell.
        client.Wait(50);
    }

    /// Hands the package's item over as the package does for the window in front, and lets the window show it, which
    /// offers its refine types.
    void Offer(ItemWindowBase& window, uint64_t guid)
    {
        // The item must have been added with Put before, since its stored position gives the cell.
        // Site 24, for example, gives 24 - 22 = cell 2.
        const int cell = static_cast<int>(Store().GetItemInfoByID(guid)->position) - kFirstSite;
        window.MoveItemIn(&Slots().GetPackageData()[static_cast<size_t>(cell)]);
        client.Wait(50);
    }

    void StandBySmith()
    {
        // Selecting the smith needs the character to be known on the client, so the player is
        // placed near first and the test waits until the smith appears. A failed ASSERT here ends
        // this helper, not the test that called it.
        client.Server().RunCommand("place", std::vector<std::string>{std::to_string(self), "village", "18", "15"});
        ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetNPCByTemplateID(kSmith) != nullptr; }));
        GameSence::GetInstance()->GetPlayerSelf()->SelectNPCByTemplateID(kSmith);
        ASSERT_TRUE(client.WaitUntil([] { return GUIPublicApi::GetInstance()->CheckShowNPCWndForm(); }));
    }

    template <class Window>
    Window* Open()
    {
        auto* window = ShowWnd<Window>();
        // Without this the bench would close by itself, as the tests that use Open mostly have no
        // smith selected.
        window->SetCloseWithNpc(false);
        return window;
    }

    /// The text of the open box, UTF-8, which its Cancel closes; empty when there is none.
    static std::string TakeNotice(const char* name = "MessageBox")
    {
        MessageBoxCL* box = MessageBoxCL::Find(name);
        if (!box)
            return {};
        // The text is read before Cancel closes the box. Closing it also means that a later call
        // returns empty unless a new box has come up, and that a question is answered with no.
        const std::string text = StringHelper::convertGBKToUTF8(box->Child("MessageText")->GetTextM());
        box->Cancle_OnLButtonUp();
        return text;
    }

    /// The form that reached the server within a moment, or null; forgets it.
    const Proto::SubmitForm* SentForm()
    {
        // Null when no such form has arrived, so tests call ClearReceived before the step that
        // they judge.
        client.Wait(200);
        const auto* form = client.Server().LastReceived<Proto::SubmitForm>();
        return form;
    }
    std::vector<std::string> ParamsOf(const Proto::SubmitForm& form)
    {
        std::vector<std::string> texts;
        // The view is cut to paramCount, so unused entries of the parameter array do not show up
        // as empty texts.
        for (const Proto::PARAM_INFO& param : form.params.View(form.paramCount))
            texts.push_back(param.paramValue.Str());
        return texts;
    }

    static std::string TextOf(const GameWnd& window, std::string_view control)
    {
        return window.Child(control)->GetTextM();
    }

    static void Type(GameWnd& window, std::string_view control, const std::string& text)
    {
        // Controls hold GBK while the tests are written in UTF-8.
        window.Child(control)->SetTextM(Gbk(text));
    }

    // For button handlers that are called directly, without a control behind the event.
    EventDataD m_none;
};

TEST_F(RefineWindows, ARefineIsCheckedInOrderAndGoesWithTheSitesAndTheType)
{
    auto* window = Open<EquimentEnhance>();
    // Each step repairs what the step before was refused for and leaves the next fault in place,
    // so the notices prove the order of the checks. The steps build on one another and can't be
    // reordered alone.
    const struct {
        const char* what;
        std::function<void()> prepare;
        int notice;
    } steps[] = {
        {"no equipment", [] {}, 225},
        {"no stones", [&] { Offer(*window, Guid(1)); }, 224},
        {"too few stones", [&] { Offer(*window, Guid(2)); }, 222},
        {"too little gold",
         [&] {
             // Five stones take the place of the single one, so the count is no longer the reason
             // and the gold is.
             Offer(*window, Guid(3));
             Role()[RoleExtAttr::Gold] = 10;
         },
         162},
        {"no type",
         [&] {
             Role()[RoleExtAttr::Gold] = 100000;
             // Placing the sword has already filled in a type, so it has to be emptied for this
             // check.
             Type(*window, "EnhaceTypeEdit", "");
         },
         220},
        {"no target",
         [&] {
             Type(*window, "EnhaceTypeEdit", "Might");
             Type(*window, "AutoEnhanceLevelEdit", "");
         },
         218},
    };
    // The items are added after the steps are written down but before their lambdas run.
    Put(Guid(1), kSword, 0, 1, 2);
    Put(Guid(2), kStones, 1, 1);
    Put(Guid(3), kStones, 2, 5);
    client.Server().ClearReceived();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.prepare();
        window->ItemRefineReq(false);
        EXPECT_EQ(TakeNotice(), Text(step.notice));
    }
    // Six refusals in a row must not have sent a form.
    EXPECT_FALSE(SentForm());

    Type(*window, "AutoEnhanceLevelEdit", "12");
    window->ItemRefineReq(false);
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->formName.View(), "精炼表单") << "the name goes as UTF-8";
    // The sword's site 22, the site 24 of the five stones in cell 2, and type 1 for Might. The
    // single stone in cell 1 was replaced, so 23 does not appear.
    EXPECT_EQ(ParamsOf(*form), (std::vector<std::string>{"22", "24", "1"}));
    // The window remembers the item until its update arrives, which later decides between success
    // and failure.
    EXPECT_EQ(window->GetPendingGUID(), Guid(1));
}

TEST_F(RefineWindows, AnotherTypeAsksFirstAndOnlyOkSends)
{
    auto* window = Open<EquimentEnhance>();
    // Already refined with Vigour, so asking for Might would replace a type.
    Put(Guid(1), kSword, 0, 1, 3, kVigour);
    Put(Guid(2), kStones, 1, 9);
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    Type(*window, "EnhaceTypeEdit", "Might");
    client.Server().ClearReceived();

    window->ItemRefineReq(false);
    // TakeNotice answers with Cancel, so nothing may be sent and no item may be left pending.
    EXPECT_NE(TakeNotice().find("Vigour"), std::string::npos);
    EXPECT_FALSE(SentForm());
    EXPECT_EQ(window->GetPendingGUID(), 0u);

    window->ItemRefineReq(false);
    // The same request again, this time accepted; the form must carry the newly chosen type.
    MessageBoxCL::Find("MessageBox")->OK_OnLButtonUp();
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(ParamsOf(*form).back(), std::to_string(kMight));
}

TEST_F(RefineWindows, TheResultIsASuccessOnlyWhenTheLevelRose)
{
    auto* window = Open<EquimentEnhance>();
    Put(Guid(1), kSword, 0, 1, 2, kMight);
    Put(Guid(2), kStones, 1, 9);
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    Type(*window, "EnhaceTypeEdit", "Might");
    // The sword starts at level 2. An update that still says 2 is a failure and one that says 3 a
    // success, so the failing round has to come first.
    for (const auto& [level, shown] : {std::pair{2, "EnhanceFail"}, {3, "EnhanceOK"}}) {
        SCOPED_TRACE(shown);
        window->ItemRefineReq(false);
        ASSERT_EQ(window->GetPendingGUID(), Guid(1));
        // The update is built from the stored item and given straight to the handler, so the test
        // sets the result and does not depend on the server's chance.
        auto update = MakeMessage<Proto::ItemUpdateNtf>();
        update->item = *Store().GetItemInfoByID(Guid(1));
        ItemData data = ItemData::Of(update->item);
        data.refineLevel = static_cast<uint8_t>(level);
        data.StoreIn(update->item);
        handlers.OnRecv_ItemUpdateNtf(*update);
        EXPECT_TRUE(window->Child(shown)->GetVisibleM());
        // Either result ends the wait; an item left pending would have later updates taken for
        // refine results.
        EXPECT_EQ(window->GetPendingGUID(), 0u);
        // Lets the first result pass from view before the next round looks for its own.
        client.Wait(1600);
    }
}

TEST_F(RefineWindows, PlacingRefusesWhatTheSlotCannotTake)
{
    auto* window = Open<EquimentEnhance>();
    // At the top level already, so it can't be refined further and is refused with its own notice.
    Put(Guid(1), kSword, 0, 1, window->GetMaxLevel());
    Put(Guid(2), kStones, 1, 9);
    Put(Guid(3), kSword, 2);
    // A separate record, so that changing the marker or the kind leaves the package's data as it
    // was. The marker says which slot the item is aimed at: 0 for the equipment, 1 for the stones.
    ItemGUIDataCL stones(Slots().GetPackageData()[1]);
    stones.m_nMarker = 0;
    window->Item_MoveIn(&stones);
    EXPECT_EQ(TakeNotice(), Text(228));
    Offer(*window, Guid(1));
    EXPECT_EQ(TakeNotice(), Text(227));
    ItemGUIDataCL sword(Slots().GetPackageData()[2]);
    sword.m_nMarker = 1;
    window->Item_MoveIn(&sword);
    EXPECT_EQ(TakeNotice(), "") << "equipment on the stones' slot is ignored";
    // The kind is looked at even for an item aimed at the wrong slot: what was ignored a moment
    // ago now gets a notice.
    sword.m_nKind = kItemDataHeroItem;
    window->Item_MoveIn(&sword);
    EXPECT_EQ(TakeNotice(), Text(229));
    EXPECT_EQ(window->GetHeldItems(), std::vector<uint64_t>());
}

TEST_F(RefineWindows, EachBenchSendsAMovedInItemToItsOwnSlot)
{
    Put(Guid(1), kSword, 0);
    Put(Guid(2), kStones, 1, 9);
    Put(Guid(3), kLuckStone, 2);
    Put(Guid(4), kMountScroll, 3);
    auto* fine = Open<EquimentEnhance2>();
    for (const size_t cell : {0, 1, 2})
        EXPECT_EQ(fine->MoveItemIn(&Slots().GetPackageData()[cell]), ItemWindowBase::kMoveTaken) << cell;
    // The held items come in slot order: equipment, stones, luck stone.
    EXPECT_EQ(fine->GetHeldItems(), (std::vector<uint64_t>{Guid(1), Guid(2), Guid(3)}));
    CloseWnd<EquimentEnhance2>();

    auto* mount = Open<HorseIdentify>();
    Offer(*mount, Guid(4));
    EXPECT_EQ(mount->Slot(1).m_nGUID, Guid(4)) << "the scroll goes to the material's slot";
}

TEST_F(RefineWindows, ABenchThatRefusesAnItemAnswersSoWithWhatItSaid)
{
    auto* window = Open<EquimentEnhance>();
    Put(Guid(1), kSword, 0, 1, window->GetMaxLevel());
    Put(Guid(2), kLuckStone, 1);
    Put(Guid(3), kStones, 2, 9);

    EXPECT_EQ(window->MoveItemIn(&Slots().GetPackageData()[0]), ItemWindowBase::kMoveRefused);
    // The refusal is kept in GBK, as the controls hold it, and is converted to compare with the
    // UTF-8 text.
    EXPECT_EQ(StringHelper::convertGBKToUTF8(window->GetRefusal()), Text(227));
    EXPECT_EQ(TakeNotice(), Text(227)) << "as a tap shows it";
    EXPECT_EQ(window->MoveItemIn(&Slots().GetPackageData()[1]), ItemWindowBase::kMoveRefused)
        << "no stone for the stones' slot";
    // The refusal for the sword must be gone by now, or the caller would show an old reason for a
    // new item.
    EXPECT_TRUE(window->GetRefusal().empty());
    EXPECT_EQ(window->MoveItemIn(&Slots().GetPackageData()[2]), ItemWindowBase::kMoveTaken);
    EXPECT_TRUE(window->GetRefusal().empty());
    EXPECT_EQ(TakeNotice(), "");
}

TEST_F(RefineWindows, TheFineRefineCapsItsChanceAndNeedsNoTargetByHand)
{
    auto* window = Open<EquimentEnhance2>();
    Put(Guid(1), kSword, 0);
    Put(Guid(2), kStones, 1, 9);
    Put(Guid(3), kLuckStone, 2);
    for (const uint64_t guid : {Guid(1), Guid(2), Guid(3)})
        Offer(*window, guid);
    window->UpdataProperty();
    // The luck stone's bonus is part of this figure, which must not go beyond 100%.
    EXPECT_EQ(window->Child("EditSuccessPct")->GetTextM(), "100%");
    Type(*window, "EnhaceTypeEdit", "Might");
    // The plain refine refuses an empty target with text 218; here the same request must go
    // through.
    Type(*window, "AutoEnhanceLevelEdit", "");
    client.Server().ClearReceived();
    window->ItemRefineReq(false);
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    // Sites of the sword, the stones and the luck stone in cells 0 to 2, then the type.
    EXPECT_EQ(ParamsOf(*form), (std::vector<std::string>{"22", "23", "24", "1"}));
}

TEST_F(RefineWindows, AWorkbenchClosesOnceAwayFromTheSmithUnlessItsFreeFormOpenedIt)
{
    StandBySmith();
    // Shown with ShowWnd rather than Open, so the bench keeps its tie to the smith. The handle
    // lets the test see the window go without holding a pointer to it.
    const WndHandle<EquimentEnhance> bound(ShowWnd<EquimentEnhance>());
    client.Wait(100);
    EXPECT_TRUE(bound.GetLive());
    GameSence::GetInstance()->GetPlayerSelf()->ClearSelctNpc();
    // With the selection gone, two updates called by hand are enough to close the bench. GetLive
    // reports that at once, while the handle itself may need more client time to become empty.
    bound.Get()->UpDatedataM();
    bound.Get()->UpDatedataM();
    EXPECT_FALSE(bound.GetLive());
    EXPECT_TRUE(client.WaitUntil([&] { return !bound; }));

    auto free = MakeMessage<Proto::ShowFormNtf>();
    // This form name opens the bench free of a character, so it must still stand after 200 with
    // nobody selected.
    free.formName = Gbk("精炼表单Ex");
    handlers.OnRecv_ShowFormNtf(free);
    client.Wait(200);
    EXPECT_TRUE(GetWnd<EquimentEnhance>());
}

TEST_F(RefineWindows, TheTypeRowOffersTheTypesOfTheEquipmentInTheSlotSideBySideAndChoosesOne)
{
    constexpr int kGuard = 2;
    const auto open = [this](std::string_view bench) -> RefineWnd* {
        if (bench == "refine")
            return Open<EquimentEnhance>();
        if (bench == "fine refine")
            return Open<EquimentEnhance2>();
        return Open<EnhanceChange>();
    };
    // An unrefined item gets the first type offered and a refined one keeps its own. The change
    // bench instead picks a type other than the present one: a Guard helmet gets Vigour.
    const struct {
        const char* bench;
        const char* label;
        uint16_t item;
        int level, type;
        std::vector<std::string> offered;
        std::string chosen;
    } cases[] = {
        {"refine", "EnhaceTypeEdit", kHelmet, 0, 0, {"Guard", "Vigour"}, "Guard"},
        {"refine", "EnhaceTypeEdit", kHelmet, 2, kVigour, {"Guard", "Vigour"}, "Vigour"},
        {"refine", "EnhaceTypeEdit", kSword, 0, 0, {"Might", "Vigour"}, "Might"},
        {"fine refine", "EnhaceTypeEdit", kHelmet, 0, 0, {"Guard", "Vigour"}, "Guard"},
        {"change", "EnhanceType", kHelmet, 3, kGuard, {"Guard", "Vigour"}, "Vigour"},
    };
    int cell = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bench) + " " + c.chosen);
        const uint64_t guid = Guid(static_cast<uint64_t>(cell + 1));
        Put(guid, c.item, cell++, 1, c.level, c.type);
        RefineWnd* window = open(c.bench);
        // Taken while the buttons are still hidden, because offering equipment moves them along
        // the row.
        const int rowStart = window->Child("Type1")->GetWindowRectM().left;
        for (const char* button : {"Type1", "Type2", "Type3"})
            EXPECT_FALSE(window->Child(button)->GetVisibleM()) << button << " with no equipment";

        Offer(*window, guid);
        EXPECT_TRUE(client.WaitUntil([&] { return TextOf(*window, c.label) == c.chosen; })) << TextOf(*window, c.label);
        // Paired with the left edge, so that sorting gives the names in the order seen on screen,
        // whichever button carries them.
        std::vector<std::pair<int, std::string>> shown;
        for (const char* button : {"Type1", "Type2", "Type3"}) {
            const RDWnd2DBaseCL* control = window->Child(button);
            if (control->GetVisibleM())
                shown.emplace_back(control->GetWindowRectM().left, control->GetTextM());
        }
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [left, name] : shown)
            names.push_back(name);
        EXPECT_EQ(names, c.offered);
        ASSERT_FALSE(shown.empty());
        // Guard must move up to where Type1 stood, leaving no gap for a type that the helmet does
        // not take.
        EXPECT_EQ(shown.front().first, rowStart) << "the first offered type stands at the row's start";

        EventDataD emptied(window->Child("Item0"));
        // A right click on the slot takes the equipment out, which must clear both the type and
        // its buttons.
        window->Item_OnRButtonUp(emptied);
        EXPECT_TRUE(client.WaitUntil([&] { return TextOf(*window, c.label).empty(); }));
        for (const char* button : {"Type1", "Type2", "Type3"})
            EXPECT_FALSE(window->Child(button)->GetVisibleM()) << button << " once the slot is emptied";
        window->CloseM();
        client.Wait(50);
    }
}

TEST_F(RefineWindows, AHelmetPutInIsRefinedWithATypeThatItTakesWithoutChoosingOne)
{
    constexpr int kGuard = 2;
    auto* window = Open<EquimentEnhance>();
    Put(Guid(1), kHelmet, 0);
    Put(Guid(2), kStones, 1, 9);
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    client.Server().ClearReceived();
    // The type is filled in some time after the helmet is placed, so pressing the button at once
    // could find it empty.
    ASSERT_TRUE(client.WaitUntil([&] { return !TextOf(*window, "EnhaceTypeEdit").empty(); }));
    window->Enhance_OnLButtonUp(m_none);
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    // Guard comes from the offer itself; nothing was typed or chosen.
    EXPECT_EQ(ParamsOf(*form).back(), std::to_string(kGuard));
}

TEST_F(RefineWindows, AnItemThatABenchHeldIsInUseNoLongerOnceTheBenchClosesWithOrWithoutTheBag)
{
    // The tag argument carries the window type into the lambda, so that opening and closing agree
    // on it. The result is held as a RefineWnd, which the benches share.
    const auto open = [this]<class Bench>(std::type_identity<Bench>) {
        return std::pair<RefineWnd*, std::function<void()>>{Open<Bench>(), [] { CloseWnd<Bench>(); }};
    };
    const struct {
        const char* bench;
        std::function<std::pair<RefineWnd*, std::function<void()>>()> open;
        uint16_t item;
        int level;
    } benches[] = {
        {"refine", [&] { return open(std::type_identity<EquimentEnhance>()); }, kHelmet, 0},
        {"fine refine", [&] { return open(std::type_identity<EquimentEnhance2>()); }, kHelmet, 0},
        {"identify", [&] { return open(std::type_identity<EquimentIdentify>()); }, kSword, 0},
        {"change", [&] { return open(std::type_identity<EnhanceChange>()); }, kSword, 3},
        {"transfer", [&] { return open(std::type_identity<EnhanceTransfer>()); }, kSword, 3},
        {"mount identify", [&] { return open(std::type_identity<HorseIdentify>()); }, kFoal, 0},
        {"mount restore", [&] { return open(std::type_identity<HorseRestore>()); }, kWarhorse, 0},
    };
    StandBySmith();
    int cell = 0;
    for (const auto& bench : benches) {
        // Both orders count, because the lock must go whether or not the package window is there
        // to see the bench close.
        for (const bool bagFirst : {true, false}) {
            SCOPED_TRACE(std::string(bench.bench) + (bagFirst ? ", the bag closed first" : ", the bag left open"));
            const uint64_t guid = Guid(static_cast<uint64_t>(100 + cell));
            // The change and transfer benches work on refined items, so theirs get a level
            // together with a type.
            Put(guid, bench.item, cell, 1, bench.level, bench.level > 0 ? kMight : 0);
            // The lock is read from the record and not from a cell, so it can still be checked
            // after the package window has closed.
            ItemGUIData& record = Slots().GetPackageData()[static_cast<size_t>(cell++)];
            ShowWnd<Package>();
            const auto [window, close] = bench.open();
            Offer(*window, guid);
            // Without this check a bench that refused the item would make the unlocking below
            // prove nothing.
            ASSERT_EQ(window->Slot(0).m_nGUID, guid);
            client.Wait(100);
            EXPECT_TRUE(record.m_bLocked) << "in use while the bench holds it";
            if (bagFirst)
                CloseWnd<Package>();
            close();
            client.Wait(100);
            EXPECT_FALSE(record.m_bLocked);
            CloseWnd<Package>();
            client.Wait(50);
        }
    }
}

TEST_F(RefineWindows, ARefinedHelmetIsForSaleOnceTheRefineWindowIsClosed)
{
    Put(Guid(1), kHelmet, 0);
    Put(Guid(2), kStones, 1, 9);
    ShowWnd<Package>();
    auto* window = Open<EquimentEnhance>();
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    Type(*window, "EnhaceTypeEdit", "Guard");
    window->ItemRefineReq(false);
    ASSERT_EQ(window->GetPendingGUID(), Guid(1));
    auto update = MakeMessage<Proto::ItemUpdateNtf>();
    update->item = *Store().GetItemInfoByID(Guid(1));
    ItemData data = ItemData::Of(update->item);
    // Level 1 with type 2, Guard, is what a successful refine of this helmet brings.
    data.refineLevel = 1;
    data.refined.type = 2;
    data.StoreIn(update->item);
    handlers.OnRecv_ItemUpdateNtf(*update);
    client.Wait(100);
    // The package goes first, so the bench has to give the helmet back with no package window
    // open.
    CloseWnd<Package>();
    CloseWnd<EquimentEnhance>();
    client.Wait(100);

    auto* sale = ShowWnd<FixSellItemGUI>();
    sale->SetType(0);
    client.Wait(100);
    // The Sell list shows the package's items in rows of its own, so the row is checked as well as
    // the record.
    const auto* row = sale->Child<RDItemCtrlCL>("ItemList\\Item0");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->GetItemData()->m_nGUID, Guid(1));
    EXPECT_FALSE(row->IsItemLock()) << "not in use in the Sell list";
    EXPECT_FALSE(Slots().GetPackageData()[0].m_bLocked) << "nor in the bag";

    // The Sell window holds what it is about to sell, as long as it is open.
    sale->MoveItemIn(row->GetItemData());
    client.Wait(100);
    EXPECT_TRUE(Slots().GetPackageData()[0].m_bLocked) << "chosen for sale";
    CloseWnd<FixSellItemGUI>();
    client.Wait(100);
    EXPECT_FALSE(Slots().GetPackageData()[0].m_bLocked) << "the Sell window gone";
}

TEST_F(RefineWindows, TheTypeChangeGradesTheMaterialByItsName)
{
    auto* window = Open<EnhanceChange>();
    Put(Guid(1), kSword, 0, 1, 7, kMight);
    Put(Guid(2), kCommonEssence, 1);
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    // The sword already has Might, so changing to it is refused before the material is considered.
    Type(*window, "EnhanceType", "Might");
    window->ChangeBtn_OnLButtonUp(m_none);
    EXPECT_EQ(TakeNotice(), Text(264));
    Type(*window, "EnhanceType", "Vigour");
    window->ChangeBtn_OnLButtonUp(m_none);
    // With a real change asked for, the refusal names the sword's level 7 and, in text 274, the
    // material wanted instead of the common essence.
    EXPECT_EQ(TakeNotice(), Text(262) + "7" + Text(263) + Text(274) + ".");
}

TEST_F(RefineWindows, ATransferTakesTheRefinedSourceAndSwapsItWhenOfferedAgain)
{
    auto* window = Open<EnhanceTransfer>();
    Put(Guid(1), kSword, 0, 1, 4, kMight);
    Put(Guid(2), kSword, 1);
    Put(Guid(3), kMinorTransferStone, 2);
    Put(Guid(4), kWarhorse, 3);
    // The unrefined sword is offered first and still ends up as the destination: the refine level
    // decides the slot, not the order.
    for (const uint64_t guid : {Guid(2), Guid(1), Guid(3)})
        Offer(*window, guid);
    EXPECT_EQ(window->Slot(EnhanceTransfer::kSource).m_nGUID, Guid(1));
    EXPECT_EQ(window->Slot(EnhanceTransfer::kDestination).m_nGUID, Guid(2));
    window->Transfer_OnLButtonUp(m_none);
    // The refusal names the source's level 4 and, in text 253, what the minor stone falls short
    // of.
    EXPECT_EQ(TakeNotice(), Text(245) + "4" + Text(246) + Text(253) + ".");

    Offer(*window, Guid(4));
    window->Transfer_OnLButtonUp(m_none);
    EXPECT_EQ(TakeNotice(), Text(248));
    // The sword is the source already. Offering it again moves it to the destination and leaves
    // the source empty, so one item does not fill both slots.
    Offer(*window, Guid(1));
    EXPECT_EQ(window->Slot(EnhanceTransfer::kSource).m_nGUID, 0u);
    EXPECT_EQ(window->Slot(EnhanceTransfer::kDestination).m_nGUID, Guid(1));
}

TEST_F(RefineWindows, TheRestorationPillReachesItsSlotFromThePackage)
{
    StandBySmith();
    auto* window = ShowWnd<HorseRestore>();
    Put(Guid(1), kWarhorse, 0);
    Put(Guid(2), kPill, 1);
    Put(Guid(3), kFoal, 2);
    Offer(*window, Guid(3));
    // The foal is turned away with a notice, and the slot stays free for the warhorse.
    EXPECT_EQ(TakeNotice(), Text(160));
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    EXPECT_EQ(window->GetHeldItems(), (std::vector<uint64_t>{Guid(1), Guid(2)}));
    client.Server().ClearReceived();
    window->Restore_OnLButtonUp(m_none);
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->formName.View(), "归元表单");
}

TEST_F(RefineWindows, AWornMountIsConfirmedAndGoesToTheSecondStep)
{
    auto* window = Open<HorseIdentify>();
    Put(Guid(1), kWarhorse, 0);
    Put(Guid(2), kMountScroll, 1);
    Offer(*window, Guid(1));
    Offer(*window, Guid(2));
    EXPECT_TRUE(window->IsMountEquip());
    client.Server().ClearReceived();
    window->Identify_OnLButtonUp(m_none);
    EXPECT_FALSE(SentForm()) << "asks first";
    // This question has a box name of its own, so looking for the usual "MessageBox" would not
    // find it.
    MessageBoxCL::Find(HorseIdentify::kBoxName)->OK_OnLButtonUp();
    const Proto::SubmitForm* form = SentForm();
    ASSERT_TRUE(form);
    // A worn mount goes to "main2" once the question is accepted.
    EXPECT_EQ(form->functionName.Str(), "main2");

    // Five pages of forty give indexes 0 to 199, so 200 is the first one outside and must leave
    // the slot untouched.
    window->MoveToHorseCtrl(5 * 40);
    EXPECT_EQ(window->Slot(0).m_nGUID, Guid(1)) << "an index beyond the package";
    window->MoveToHorseCtrl(1);
    // A valid index with the wrong item empties the slot instead of keeping the old mount.
    EXPECT_EQ(window->Slot(0).m_nGUID, 0u) << "a scroll is no mount";
}

TEST_F(RefineWindows, AProposalIsAnsweredWithItsTextAndTheChoice)
{
    // The box keeps the server's GBK as it came, here a name whose bytes also form UTF-8 (CA B0 C8 A1).
    const std::string proposal = Gbk("拾取 asks you to marry them.");
    // The choice travels as a single byte, 1 for OK and 0 for Cancel, so declining sends a form as
    // well.
    for (const auto& [button, answer] : {std::pair{"MessageBox_OK", '\1'}, {"MessageBox_Cancle", '\0'}}) {
        SCOPED_TRACE(button);
        client.Server().ClearReceived();
        CShowFromDataMgr::GetInstance()->AckMarry(proposal);
        MessageBoxCL* box = MessageBoxCL::Find("MessageBox");
        ASSERT_TRUE(box);
        if (answer)
            box->OK_OnLButtonUp();
        else
            box->Cancle_OnLButtonUp();
        const Proto::SubmitForm* form = SentForm();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->formName.View(), Gbk("结婚表单"));
        const auto params = form->params.View(form->paramCount);
        ASSERT_EQ(params.size(), 2u);
        // Compared byte for byte: treating the text as UTF-8 along the way would change the name.
        EXPECT_EQ(params[0].paramValue.Str(), proposal);
        EXPECT_EQ(params[1].paramType, 1);
        // A zero byte can read as an empty text, so an empty view counts as the answer 0.
        EXPECT_EQ(params[1].paramValue.View().empty() ? '\0' : params[1].paramValue.View()[0], answer);
    }
    client.Server().ClearReceived();
    CShowFromDataMgr::GetInstance()->AckMarry("");
    MessageBoxCL::Find("MessageBox")->OK_OnLButtonUp();
    EXPECT_FALSE(SentForm()) << "a proposal without text";
}

TEST_F(RefineWindows, TheScriptsAskWhatThePracticeServerCharges)
{
    using Practice::RefineRules;
    EXPECT_EQ(LuaHelp::GetEquipmentEnhanceLevels(), RefineRules::kTopLevel);
    EXPECT_EQ(LuaHelp::GetEquipmentEnhance2Levels(), RefineRules::kTopLevel);
    // The entry at a level is the cost of going from it to the next, so the top level itself has
    // none.
    for (int level = 0; level < RefineRules::kTopLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LuaHelp::GetEquipmentEnhanceStoneByLevel(level), RefineRules::kSteps[level].stones);
        EXPECT_EQ(LuaHelp::GetEquipmentEnhanceGoldByLevel(level), RefineRules::kSteps[level].gold);
        EXPECT_EQ(LuaHelp::GetEquipmentEnhance2StoneByLevel(level), RefineRules::kFineSteps[level].stones);
        EXPECT_EQ(LuaHelp::GetEquipmentEnhance2GoldByLevel(level), RefineRules::kFineSteps[level].gold);
        EXPECT_EQ(LuaHelp::GetEquipmentEnhance2SuccessPctByLevel(level), RefineRules::kFineSteps[level].chance);
    }
    EXPECT_EQ(LuaHelp::GetXinyunPctAddByItemID(kLuckStone), RefineRules::kLuckBonus);
    EXPECT_EQ(LuaHelp::GetEquipmentIdentifyGold(), RefineRules::kIdentifyGold);
    EXPECT_EQ(LuaHelp::GetEnhanceTransferGold(), RefineRules::kTransferGold);
    EXPECT_EQ(LuaHelp::GetEnhanceChangeGold(), RefineRules::kChangeGold);
    EXPECT_EQ(LuaHelp::GetHorseIdentifyGold(), RefineRules::kMountIdentifyGold);
    EXPECT_EQ(LuaHelp::GetHorseRestoreGold(), RefineRules::kMountRestoreGold);
    std::vector<ItemCanEnhanceType> kinds;
    ASSERT_TRUE(LuaHelp::GetItemCanEnhanceTypes(kinds));
    std::vector<EnhanceType> types;
    ASSERT_TRUE(LuaHelp::GetEnhanceTypeStr(types));
    for (const ItemCanEnhanceType& kind : kinds) {
        std::vector<int> numbers;
        for (const std::string& name : kind.typeNames)
            numbers.push_back(std::ranges::find(types, Gbk(name), &EnhanceType::name)->type);
        EXPECT_EQ(numbers, RefineRules::TypesFor(kind.subType)) << kind.subType;
    }
}

}  // namespace
