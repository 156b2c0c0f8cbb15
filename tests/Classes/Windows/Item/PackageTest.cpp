/*
 * Drives the package window on a running client stage and checks which data slot stands behind a
 * cell, what using or dropping an item does, and how rich text links act. The PackageWindow tests
 * change role attributes or send item notices, let the client run, then read the cells back.
 * Workbench stands in for an item window that accepts things, so its list shows what the package
 * handed over and decides what is in use. The Links tests instead call the public API with parsed
 * link data and look at the form that the server received or at the player's position.
 */
#include "Classes/Windows/Item/Package.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/MouseManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Item/ItemDrag.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Item/PackageMouseRButtonUPCtrl.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/GUIStringParse.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"

#include <gtest/gtest.h>
#include <random>

namespace {

/// Holds whatever it was last given.
struct Workbench : ItemWindowBase {
    // The id matters: the hand-over test opens this same id in GUIFormManager to bring the bench
    // to the front.
    Workbench() : ItemWindowBase(kItemWndEquimentEnhance) {}
    int NoUseSiteIndex() override { return 0; }
    // Items pass through HandOn to index 0 unless FreeIndexFor answers -1, so the refusal path of
    // the base class stays in play.
    int MoveItemIn(ItemGUIData* item) override { return FreeIndexFor(item) == -1 ? kMoveRefused : HandOn(*item, 0); }
    void Item_MoveIn(ItemGUIData* item) override { held.push_back(item->m_nGUID); }
    std::vector<uint64_t> GetHeldItems() const override { return held; }

    // Tests also write this directly, to make an item count as held without handing it over.
    std::vector<uint64_t> held;
};

class PackageWindow : public testing::Test, public ItemStage {
protected:
    static SRoleProp& Role() { return GameSence::GetInstance()->GetSelfRole()->GetRoleProperty(); }

    // The five page sizes lie in consecutive role attributes, so one copy from the first fills
    // them. The package learns of the change through RolePropertyUpdata, not from the write
    // itself.
    static void SetPageSizes(const std::array<int, 5>& sizes)
    {
        std::ranges::copy(sizes, &Role()[RoleAttr::FirstPackageSlotCount]);
        GameDataObsever::GetInstance()->RolePropertyUpdata();
    }

    void Use(int cell)
    {
        // Gives the cell time to take up the latest items and locks before the click is judged.
        client.Wait(100);
        EventDataD event(package->GetItemCtrl(cell));
        package->PackItem_OnRButtonUp(event);
    }

    // Runs after the ItemStage base is constructed, so the client is already there when the window
    // is shown.
    Package* package = ShowWnd<Package>();
};

TEST_F(PackageWindow, ShowsOnlyOpenSlotsPageAfterPage)
{
    // Shown indexes count open slots, while data pages start forty apart. The third page is
    // closed, so shown 80 is the first slot of the fourth page, 3 * 40 = 120, and shown 100 is
    // past the 100 open slots.
    SetPageSizes({40, 40, 0, 20, 0});
    for (const auto& [shown, data] : {std::pair{-1, -1}, {39, 39}, {79, 79}, {80, 120}, {99, 139}, {100, -1}})
        EXPECT_EQ(package->ConverUIIndexToDataIndex(shown), data) << shown;
    // Three pages have slots, so they are shown as 0, 1 and 2, and a request for 3 is turned down
    // with 0.
    EXPECT_EQ(package->DoActivePage(3), 0);
    ASSERT_EQ(package->DoActivePage(2), 1);
    EXPECT_EQ(package->GetItemCtrl(0)->GetItemData(), &Slots().GetPackageData()[120]);

    // A short first page still counts as forty.
    SetPageSizes({10, 0, 0, 0, 0});
    package->OnActivePage(0);
    EXPECT_TRUE(package->GetItemCtrl(9)->GetItemData()->m_bFilled);
    // A cell past the ten open slots carries position -1 instead of a data slot.
    EXPECT_EQ(package->GetItemCtrl(10)->GetItemData()->m_nPos, -1);
}

TEST_F(PackageWindow, ConvertsIndexesWithAnotherNumberOfCells)
{
    package->CloseM();
    // The first page opens five slots, so the next open one is data slot 40, where the second data
    // page starts.
    SetPageSizes({5, 40, 0, 0, 0});
    client.Eval("LuaGlobal.PakagePageSize = 20");
    package = ShowWnd<Package>();
    package->OnActivePage(1);
    client.Wait(100);
    EXPECT_EQ(package->GetItemCtrl(5)->GetItemData(), &Slots().GetPackageData()[40]);
    EXPECT_EQ(GUIFormManager::GetInstance()->GetCurItemWindow(), kItemWndPackage);
}

TEST_F(PackageWindow, TheWeightBarIsEmptyWithoutALimit)
{
    const auto* bar = package->Child<RDWnd2DImageCL>("PackageWeight");
    // Shares are quarters of the bar: 50 of 100 gives 2, half the width. The zero limit comes
    // second, so it must empty a bar that was half full, and without dividing by zero.
    for (const auto& [limit, share] : {std::pair{100, 2}, {0, 0}}) {
        Role()[RoleAttr::Weight] = 50;
        Role()[RoleAttr::MaxWeight] = limit;
        package->UpdataRoleProperty();
        EXPECT_EQ(bar->GetDrawRect().right, bar->GetSizeM().width * share / 4);
    }
}

TEST_F(PackageWindow, HandsItemsToTheWindowInFrontAndLocksWhatThatHolds)
{
    Add(Guid(1), kSword, 22);
    Workbench bench;
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndEquimentEnhance);
    Use(0);
    // The item is already held by now, so neither this second use nor the mobile path may add it
    // again. Guid(2) was not added to the store and must be ignored.
    Use(0);
    PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(Guid(1));
    PackageMouseRButtonUPCtrl::MobilePackItem_OnRButtonUp(Guid(2));
    EXPECT_EQ(bench.held, std::vector{Guid(1)});
    EXPECT_TRUE(package->GetItemCtrl(0)->IsItemLock());

    bench.held.clear();
    GUIFormManager::GetInstance()->CloseItemWindow(kItemWndEquimentEnhance);
    // With no bench in front, a template of this type and subtype makes the use leave the item's
    // GUID with the mouse manager.
    Template(kSword).type = 4;
    Template(kSword).subType = 14;
    Use(0);
    EXPECT_EQ(MouseManagerCL::GetInstance()->GetMouseEnhanceEquipGUID(), Guid(1));
}

TEST_F(PackageWindow, ItsCellsFollowARandomRunOfNotices)
{
    // The fixed seed makes a failing step come back in the next run.
    std::mt19937 random(11);
    // The model that the window is compared with: which GUID should stand at which shown index.
    std::map<int, uint64_t> sent;  // by shown index
    for (uint64_t step = 1; step <= 300; ++step) {
        const int from = random() % 80;
        const int to = random() % 80;
        if (!sent.contains(from)) {
            // The GUID comes from the step, so an item added later does not repeat an earlier one.
            Add(sent[from] = Guid(step), kSword, kPackageSites.SiteOf(from));
        } else if (const uint64_t guid = sent.extract(from).mapped(); sent.contains(to)) {
            // Extracting has already taken the item out of the model, so an occupied target turns
            // the step into a removal. When from equals to, the target counts as free and the item
            // is sent to its own site.
            Destroy(guid);
        } else {
            Change(sent[to] = guid, kItemFieldSite, kPackageSites.SiteOf(to));
        }
        Store().UpdataItemToUI();
        package->OnActivePage(to / kPackagePageSize);

        for (int cell = 0; cell < kPackagePageSize; ++cell) {
            const auto item = sent.find(package->GetCurPage() * kPackagePageSize + cell);
            // An empty place must read GUID 0, which catches a cell that keeps an item after it
            // moved or was destroyed.
            ASSERT_EQ(package->GetItemCtrl(cell)->GetItemData()->m_nGUID, item != sent.end() ? item->second : 0)
                << step;
        }
    }
}

class Links : public testing::Test, public ItemStage {
protected:
    /// As "form.function(first,second,)".
    std::string TakeForm()
    {
        client.Wait(200);
        const auto* form = client.Server().LastReceived<Proto::SubmitForm>();
        if (!form)
            return {};
        std::string text = std::string(form->formName.View()) + "." + std::string(form->functionName.View()) + "(";
        for (int index = 0; index < form->paramCount; ++index)
            text += std::string(form->params[index].paramValue.View()) + ",";
        // Cleared after the text is copied, so the next call does not report the same form again.
        client.Server().ClearReceived();
        return text + ")";
    }

    static TerrainPoint Position() { return GameSence::GetInstance()->GetSelfRole()->GetServerPos(); }

    GUIPublicApi& api = *GUIPublicApi::GetInstance();
};

TEST_F(Links, ATappedPlaceIsWalkedTo)
{
    client.Eval(R"(
        local text = Widgets.Screen():RichText { "Text", text = "#LINK<STR:well,MAP:village,POSX:16,POSY:12>#",
                                                 x = 500, y = 300, w = 40, links = true }
        text:On(Widgets.Event.tap, function() Temporary = text.handle; UI:Lua_RichEditLinkControl() end))");
    client.Wait(200);
    // The point lies 15 right and 10 down from the text's corner, on the link's first line.
    client.Tap(Engine::Vec2{515, 310});
    EXPECT_TRUE(client.WaitUntil([] { return Position() == TerrainPoint{16, 12}; }));
}

TEST_F(Links, ACharacterIsFoundByIdFirstAndOnAnotherMap)
{
    // The id and the key name disagree on purpose: getting "ranger" rather than "elder" shows that
    // the id wins.
    const RichEditScripData link{"NPCLINK", {{"NPCID", "4"}, {"NPCKEYNAME", "elder"}}};
    EXPECT_EQ(api.GetNPCLinkKeyName(&link), "ranger");
    client.Server().RunCommand("clear_monsters", std::array{std::string("village")});
    api.OnRichEditNPCLinkControl(&link);
    // The limit is long because the walk leads from the village to another map.
    EXPECT_TRUE(client.WaitUntil([this] { return api.CheckShowNPCWndForm(); }, 90'000));
    EXPECT_EQ(GameSence::GetInstance()->GetMapKeyName(), "forest");
}

TEST_F(Links, TransfersNeedAnItemAndFormsAreSubmitted)
{
    const RichEditScripData transfer{"LINK", {{"MAP", "forest"}, {"POSX", "12"}, {"QUESTID", "3"}, {"TRANSFER", "1"}}};
    client.Eval("function OnAutoMoveItemFaild() failed = true end; LuaGlobal.AutoMoveItemsStr = 'Iron Sword'");
    api.OnRichEditLinkControlAutoMove(&transfer);
    EXPECT_EQ(TakeForm(), "");
    EXPECT_TRUE(client.Eval("failed").GetBool());

    Add(Guid(1), kSword, 22);
    client.Step(2);
    api.OnRichEditLinkControlAutoMove(&transfer);
    // The link has no POSY, which goes as 0, between POSX 12 and QUESTID 3.
    EXPECT_EQ(TakeForm(), "Hyperlink.main(,forest,12,0,3,1,)");

    // The first two parts of PARAM name the form and its function, and the rest become parameters;
    // the leading space must not end up in the name.
    const RichEditScripData form{"UILINK", {{"WND", Gbk("提交表单")}, {"PARAM", " form;main;a;b;"}}};
    api.OnRichEditUILinkControl(&form);
    EXPECT_EQ(TakeForm(), "form.main(a,b,)");
}

TEST_F(Links, AnItemLinkOpensATipWithoutActions)
{
    Add(Guid(1), kSword, 22);
    const RichEditScripData link{"ITEMLINK", {{"ITEMGUID", std::to_string(Guid(1))}, {"ID", "101"}}};
    api.OnRichEditItemLinkControl(&link);
    EXPECT_TRUE(client.WaitUntil([] { return FindText("Iron Sword").has_value(); }, 1000));
    // The player owns this sword, yet a tip opened from a link must not offer to use it.
    EXPECT_FALSE(FindWindow("GUITipBase0/Use"));
}

TEST(FixUILinkUrl, AddsOrMendsTheScheme)
{
    for (auto [url, fixed] : {std::pair<std::string, const char*>{"a.test", "http://a.test"},
                              {"HTTP://a.test", "HTTP://a.test"},
                              {"http//a.test", "http://a.test"}}) {
        FixUILinkUrl(url);
        EXPECT_EQ(url, fixed);
    }
}

}  // namespace

TEST_F(PackageWindow, AnItemDroppedOnAnItemWindowGoesInOrTheWindowSaysWhyNot)
{
    GameStatus::GetInstance()->m_remoteWarehouse = true;
    Add(Guid(1), kSword, 22);
    Add(Guid(2), kSword, 23);
    Store().UpdataItemToUI();
    Workbench holder;
    // Enough to make the second sword count as in use, though this bench is not opened as an item
    // window.
    holder.held = {Guid(2)};
    const struct {
        const char* what;
        int cell;
        int wareHouseSize;
        std::optional<uint16_t> movedTo;
        const char* said;
    } cases[] = {
        {"into the first open cell", 0, 20, 222, nullptr},
        {"a full warehouse", 0, 0, std::nullopt, "There is no room for it there."},
        {"an item that another window holds", 1, 20, std::nullopt, "That item is in use."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Role()[RoleAttr::WareHouseSize] = c.wareHouseSize;
        auto* wareHouse = ShowWnd<WareHouse>();
        ASSERT_TRUE(wareHouse);
        client.Wait(100);
        // Drops a move left from before, so that the one read after the drop belongs to this case.
        TakeSent<Proto::ItemMove>();
        const RDRect place = wareHouse->GetWindowRectM();
        const RDPoint inside{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        // The drop goes to whatever window lies at the point, so nothing may cover the warehouse
        // there.
        ASSERT_EQ(RDGetUIManager()->FindWindowAt(inside), wareHouse);
        // True in the refused cases too: it tells that an item window took care of the drop, not
        // that the item moved.
        EXPECT_TRUE(ItemDrag::DropPackageItem(*package->GetItemCtrl(c.cell), *package, inside));
        const auto moved = TakeSent<Proto::ItemMove>();
        EXPECT_EQ(moved ? std::optional(moved->position) : std::nullopt, c.movedTo);
        if (c.said) {
            EXPECT_TRUE(client.WaitUntil([&] { return FindText(c.said).has_value(); }));
        }
        CloseWnd<WareHouse>();
        client.Wait(100);
    }
    EXPECT_FALSE(ItemDrag::DropPackageItem(*package->GetItemCtrl(0), *package, {1, 1})) << "not over an item window";
}
