/*
 * Checks the item cell control and the tips it opens: its marks, cool-down, events, JSON items,
 * script access and tip layout. The fixture creates one cell through a script, which keeps it in
 * the Lua variable cell, while the C++ side finds the same control by name. Tests hand the cell a
 * model by item id, by JSON or from a bag slot, let some frames pass, and then look for child
 * nodes by tag or for text on the screen. Waiting matters, because the marks follow the model at a
 * later draw and not at the moment a field is set. Tips are checked both through a cell and on
 * their own, down to the parser of their layout text.
 */
#include "Classes/DataMgr/ItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Item/GUITip.h"
#include "Classes/Windows/Item/GUITipParser.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Support/ExpectedErrors.h"
#include "tools/PracticeServer/Items/Inventory.h"

#include <gtest/gtest.h>

namespace {

// Numbers under which the cell files its parts among its node's children; Shows and the size check
// look them up by these.
constexpr int kTagBack = 101;
constexpr int kTagCoolDown = 110;
constexpr int kTagLockShade = 118;
// A wait for the cell to draw again. Checks that need a settled picture wait three times as long,
// 600 ms.
constexpr int kNextDrawMs = 200;

class ItemCell : public testing::Test, public ItemStage {
protected:
    ItemCell()
    {
        // Without Lua's local the name cell is global, so later scripts in a test can use it. A
        // cell created afresh in C++ tests is not assigned to it again.
        client.Eval("cell = GUI:ItemCtrlCreate(0, 'Cell', Skin.Slot, 500, 300, 72, 72)");
        // The cast gives null if the window is missing or of another type.
        cell = dynamic_cast<RDItemCtrlCL*>(FindWindow("Cell"));
    }

    // A part that has not been created counts as hidden, just like one that is there but
    // invisible.
    bool Shows(int tag) const
    {
        const Engine::Node* part = cell->GetNode()->GetChildByTag(tag);
        return part && part->IsVisible();
    }

    static std::string JsonOf(uint64_t guid, int itemId)
    {
        // The guid is written in hexadecimal and the item id in decimal. The field a is the count,
        // which is why a cell filled from this holds 12.
        return Format(R"({"g":"%llx","i":%d,"n":"Thing","s":0,"a":12})", guid, itemId);
    }

    RDItemCtrlCL* cell;
};

TEST_F(ItemCell, AnnouncesEachChangeOfItemOnce)
{
    std::vector<WndEvent> events;
    for (const WndEvent event : {WndEvent::ItemMoveIn, WndEvent::ItemMoveOut})
        cell->SetEventM(event, [&events, event](EventDataD&) { events.push_back(event); });

    // With guid 0 the cell gets a model from the item id alone, and no such item has to be in a
    // bag.
    ASSERT_TRUE(cell->SetItemInfoByID(0, 0, kPotion));
    // Long enough for several draws, so an event repeated at each draw would show up in the list.
    client.Wait(3 * kNextDrawMs);
    client.Eval("GUI:ItemCtrlClearItemData(cell)");
    client.Wait(3 * kNextDrawMs);
    EXPECT_EQ(events, (std::vector{WndEvent::ItemMoveIn, WndEvent::ItemMoveOut}));
}

TEST_F(ItemCell, HidesTheCoolDownEvenWhenItsLastFramesWereSkipped)
{
    cell->SetItemInfoByID(0, 0, kPotion);
    ItemGUIData& model = *cell->GetItemData();
    // A length of 100 seconds cannot run out while the test waits for the shade to appear.
    model.m_nCDLength = 100'000;
    model.m_dwCDStart = RDGetTickCount();
    model.m_bCooling = true;
    client.Capture();
    ASSERT_TRUE(client.WaitUntil([this] { return Shows(kTagCoolDown); }));

    // Shortened to 1 ms, the cool-down is over before the next frame, so no frame shows its end.
    // The cell must still hide the shade and clear m_bCooling.
    model.m_nCDLength = 1;
    client.Step(2);
    EXPECT_FALSE(Shows(kTagCoolDown));
    EXPECT_FALSE(model.m_bCooling);
}

TEST_F(ItemCell, ACellSmallerThanTheSlotArtKeepsItsBackInside)
{
    // The warehouse's cells are smaller than the slot art; a back drawn at its own size would reach under the
    // neighbouring cells, which would then hide this one's right and lower edges.
    constexpr float kSmall = 56;
    client.Eval("GUI:ItemCtrlCreate(0, 'Small', Skin.Slot, 300, 300, 56, 56)");
    auto* small = dynamic_cast<RDItemCtrlCL*>(FindWindow("Small"));
    ASSERT_TRUE(small);
    ASSERT_TRUE(small->SetItemInfoByID(0, 0, kPotion));
    client.Capture();
    const Engine::Node* back = nullptr;
    // The back is created in a later frame, so the search repeats until it is found, and the
    // pointer is kept for the size checks.
    ASSERT_TRUE(client.WaitUntil([&] { return (back = small->GetNode()->GetChildByTag(kTagBack)) != nullptr; }));
    // The content size is the art's own, before scaling, so it is the product that has to fit the
    // cell.
    EXPECT_LE(back->GetContentSize().width * back->GetScale().x, kSmall);
    EXPECT_LE(back->GetContentSize().height * back->GetScale().y, kSmall);
}

TEST_F(ItemCell, RemovesOnlyTheTemporaryItemsThatItAdded)
{
    // Three inputs that must be refused with 0: broken JSON, a guid of zero and an item id that is
    // not in the table.
    for (const std::string& refused : {std::string("{"), JsonOf(0, kPotion), JsonOf(Guid(1), kUnknownItem)})
        EXPECT_EQ(cell->SetItemJson(refused), 0) << refused;

    ASSERT_EQ(cell->SetItemJson(JsonOf(Guid(1), kPotion)), 1);
    EXPECT_EQ(cell->GetItemData()->m_nCount, 12);
    EXPECT_TRUE(Store().GetTempItemInfoByID(Guid(1)));

    // This item really lies in the bag. Showing it drops the temporary item 1, which the cell had
    // added itself, but clearing the cell afterwards must leave item 2 in the store, since it was
    // not the cell's to remove.
    Add(Guid(2), kPotion, 22);
    cell->SetItemJson(JsonOf(Guid(2), kPotion));
    EXPECT_FALSE(Store().GetTempItemInfoByID(Guid(1)));
    cell->ClearItemInfo();
    EXPECT_TRUE(Store().GetItemInfoByID(Guid(2)));
}

TEST_F(ItemCell, AnItemOnTheStallHasOneMarkWithinTheCell)
{
    cell->SetItemInfoByID(0, 0, kPotion);
    // The model stays locked through both passes, so being on the stall has to replace the lock's
    // word and not join it.
    cell->GetItemData()->m_bLocked = true;
    cell->SetItemType(RDItemCtrlCL::kStallSlot);
    for (const auto& [inStall, shown, hidden] :
         {std::tuple{true, "On sale", "In use"}, std::tuple{false, "In use", "On sale"}}) {
        SCOPED_TRACE(shown);
        cell->SetInStall(inStall);
        client.Wait(3 * kNextDrawMs);
        const auto mark = FindText(shown);
        ASSERT_TRUE(mark);
        EXPECT_FALSE(FindText(hidden));
        const RDRect box = cell->GetWindowRectM();
        EXPECT_GE(mark->center.x - mark->size.width / 2, box.left);
        EXPECT_LE(mark->center.x + mark->size.width / 2, box.right);
        EXPECT_LT(mark->center.y, box.top + box.Height() / 2.0f) << "above the icon's middle";
    }
}

TEST_F(ItemCell, ARefinedPieceThatIsHeldShowsBothMarksApartWithinTheCell)
{
    // Where the equipment block keeps the refine level.
    constexpr size_t kRefineLevel = 58;
    constexpr int kBagSite = 22;
    Add(Guid(1), kSword, kBagSite, 1, [](Proto::ITEM_INFO& record) {
        // The extra block is sent at its full length, so that the byte set below is part of it.
        record.extLength = record.ext.kCapacity;
        record.ext.data()[kRefineLevel] = 1;
    });
    client.Step();
    const struct {
        int side;  // the bag's cells and the warehouse's smaller ones
        bool inStall;
        const char* mark;
    } cases[] = {{72, false, "In use"}, {56, false, "In use"}, {72, true, "On sale"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s in %d", c.mark, c.side));
        // The new cell has the same name, so the old one must go first or FindWindow could return
        // it.
        RDWndBaseCL::SafeDelete(cell);
        client.Eval(Format("GUI:ItemCtrlCreate(0, 'Cell', Skin.Slot, 500, 300, %d, %d)", c.side, c.side));
        cell = dynamic_cast<RDItemCtrlCL*>(FindWindow("Cell"));
        ASSERT_TRUE(cell);
        // A model of the cell's own, which the bag does not unlock.
        ASSERT_TRUE(cell->SetItemInfoByID(Guid(1), 0, kSword));
        cell->GetItemData()->m_bLocked = true;
        cell->SetItemType(c.inStall ? RDItemCtrlCL::kStallSlot : 0);
        cell->SetInStall(c.inStall);
        client.Wait(3 * kNextDrawMs);
        const auto word = FindText(c.mark);
        const auto level = FindText("+1");
        ASSERT_TRUE(word && level);
        const RDRect box = cell->GetWindowRectM();
        for (const ScreenText* mark : {&*word, &*level}) {
            SCOPED_TRACE(mark->text);
            // Sideways the marks keep 3 pixels off the edge for the frame; above and below they
            // may reach the edge itself.
            EXPECT_GE(mark->center.x - mark->size.width / 2, box.left + 3);
            EXPECT_LE(mark->center.x + mark->size.width / 2, box.right - 3);
            EXPECT_GE(mark->center.y - mark->size.height / 2, box.top);
            EXPECT_LE(mark->center.y + mark->size.height / 2, box.bottom);
        }
        // Positions are centres, so half a size goes to either side, and touching edges count as
        // apart: 10 and 30 with sizes of 20 meet at 20 and pass. The marks are clear of each other
        // if this holds along at least one axis.
        const auto apart = [](float a, float aSize, float b, float bSize) {
            return a + aSize / 2 <= b - bSize / 2 || b + bSize / 2 <= a - aSize / 2;
        };
        EXPECT_TRUE(apart(word->center.x, word->size.width, level->center.x, level->size.width) ||
                    apart(word->center.y, word->size.height, level->center.y, level->size.height))
            << "the marks overlap";
        EXPECT_EQ(Shows(kTagLockShade), !c.inStall) << "the lock's word has its shade";
    }
}

TEST_F(ItemCell, TheStallsMarksFitTheNarrowestCellWhole)
{
    client.Eval("GUI:ItemCtrlCreate(0, 'Narrow', Skin.Slot, 500, 400, 66, 66)");
    auto* narrow = dynamic_cast<RDItemCtrlCL*>(FindWindow("Narrow"));
    ASSERT_TRUE(narrow);
    narrow->SetItemInfoByID(0, 0, kPotion);
    ItemGUIData& model = *narrow->GetItemData();
    // The first case is an empty stack at a position of a visited stall, the second a locked stack
    // of five on one's own. Both words must fit within 66 pixels less the frame.
    for (const auto& [inStall, count, shown] : {std::tuple{false, 0, "Sold out"}, std::tuple{true, 5, "On sale"}}) {
        SCOPED_TRACE(shown);
        narrow->SetItemType(inStall ? RDItemCtrlCL::kStallSlot : 0);
        narrow->SetInStall(inStall);
        model.m_bLocked = inStall;
        model.m_nCount = count;
        model.m_nPos = inStall ? 0 : kVisitedStallPositions.first;
        client.Wait(3 * kNextDrawMs);
        const auto mark = FindText(shown);
        ASSERT_TRUE(mark);
        // Inside the cell's frame.
        const RDRect box = narrow->GetWindowRectM();
        EXPECT_GE(mark->center.x - mark->size.width / 2, box.left + 3);
        EXPECT_LE(mark->center.x + mark->size.width / 2, box.right - 3);
    }
}

TEST_F(ItemCell, ScriptsReachOnlyLiveModels)
{
    auto other = std::make_unique<ItemGUIDataCL>();
    other->m_nConfigID = kSword;
    // The handle goes into the script as a number, so the same text can be run again after its
    // model has been destroyed.
    const std::string show = Format("GUI:ItemCtrlSetGUIData(cell, %d)", other->GetHandle());
    client.Eval(show);
    other.reset();
    // Property 3 is the item id, and the getter leaves its value in LuaRet. The sword is still
    // there after the model's end, so the cell does not depend on that model living on.
    EXPECT_EQ(client.Eval("GUI:ItemCtrlGetGUIDataPropByType(cell, 3) and LuaRet"), CLuaValue(kSword));

    // Changes the cell's id to the potion first. Had the dead handle still worked, the next call
    // would bring the sword back.
    client.Eval("LuaArg = 1; GUI:ItemCtrlSetGUIDataPropByType(cell, 3)");
    client.Eval(show);
    EXPECT_EQ(cell->GetItemData()->m_nConfigID, kPotion);
    // An unknown property number is no script error; the call still returns true.
    EXPECT_EQ(client.Eval("GUI:ItemCtrlGetGUIDataPropByType(cell, 99)"), CLuaValue(true));
}

TEST_F(ItemCell, OpensItsTipOnATapButNotOnASwipe)
{
    cell->SetItemInfoByID(0, 0, kSword);
    // The swipe comes first, so that a tip left open by the tap cannot spoil the check that there
    // is none. A slip of 30 pixels is a swipe, one of 10 still a tap.
    for (const auto& [slip, opens] : {std::pair{30, false}, {10, true}}) {
        cell->LButtonDownM(0, {5, 5}, 0);
        cell->LButtonUpM(0, {5 + slip, 5}, 0);
        client.Wait(kNextDrawMs);
        EXPECT_EQ(FindWindow("GUITipPanel/GUITipBase0") != nullptr, opens) << slip;
    }
    EXPECT_TRUE(FindText("Iron Sword"));
    EXPECT_FALSE(FindWindow("GUITipBase0/Use"));
}

TEST_F(ItemCell, AsksForALinkedItemAndShowsItsTipWhenItArrives)
{
    const auto show = Format("UI:Lua_RDItemCtrlShowTipUIByItemID(cell, '%llu', '77', '101')", Guid(5));
    client.Eval(show);
    client.Eval(show);
    const auto request = TakeSent<Proto::ItemTip>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::pair(request->itemGuid, request->ownerId), std::pair(Guid(5), uint64_t{77}));

    // The item arrives with the owner that the request named, 77, and this opens the tip without
    // another call.
    Add(Guid(5), kSword, 22, 1, [](Proto::ITEM_INFO& item) { item.param1 = 77; });
    EXPECT_TRUE(client.WaitUntil([] { return FindText("Iron Sword").has_value(); }, 1000));
}

TEST_F(ItemCell, AnItemThatArrivesAfterItsWaitingCellHasGoneIsOnlyStored)
{
    client.Eval(Format("UI:Lua_RDItemCtrlShowTipUIByItemID(cell, '%llu', '77', '101')", Guid(5)));
    // The request is still open when the cell goes, so the arrival must not reach for the deleted
    // control.
    RDWndBaseCL::SafeDelete(cell);
    Add(Guid(5), kSword, 22, 1, [](Proto::ITEM_INFO& item) { item.param1 = 77; });
    client.Wait(300);
    EXPECT_TRUE(Store().GetTempItemInfoByID(Guid(5)));
    EXPECT_FALSE(FindWindow("GUITipPanel"));
}

TEST_F(ItemCell, EveryKindOfEquipmentInTheBagIsComparedWithWhatIsWornInItsPlace)
{
    constexpr int kBagSite = 22;
    uint64_t number = 0;
    // Runs through the whole item table, so a new piece of equipment is covered without a change
    // here.
    for (const DATA::Item* item : DATA::ItemConfig::sm_poInstance->records) {
        if (item->type != ItemData::kEquipmentType)
            continue;
        SCOPED_TRACE(item->keyName);
        // Each kind takes two guids, the worn piece first: 1 and 2, then 3 and 4.
        const uint64_t worn = Guid(++number), carried = Guid(++number);
        // The same item is worn at the site of its subtype and carried in the bag. The second tip
        // must therefore be told by guid, and a third one would mean a comparison with some other
        // place.
        Add(worn, item->id, Practice::Site::OfSubType(item->subType));
        Add(carried, item->id, kBagSite);
        client.Step();
        cell->SetItemInfo(&Slots().GetPackageData()[0]);
        cell->InitItemTip(nullptr);
        auto* compared = dynamic_cast<GUITipBase*>(FindWindow("GUITipPanel/GUITipBase1"));
        ASSERT_TRUE(compared);
        EXPECT_EQ(compared->GetParam("GUID"), std::to_string(worn));
        EXPECT_FALSE(FindWindow("GUITipPanel/GUITipBase2"));

        // Everything is taken away again, so that the next kind is alone in slot 0 of the bag and
        // alone in its place on the body.
        FindWindow("GUITipPanel")->CloseM();
        Destroy(worn);
        Destroy(carried);
        client.Step();
    }
    // Two guids per kind, so more than 10 means at least six kinds were tried; an empty table
    // would otherwise pass unnoticed.
    EXPECT_GT(number, 10u);
}

TEST_F(ItemCell, ARefinedItemsTipSaysWhatItsRefineAdds)
{
    // Where the equipment block keeps the refine level and its type.
    constexpr size_t kRefineLevel = 58;
    constexpr size_t kRefineType = 60;
    constexpr int kBagSite = 22;
    const struct {
        uint16_t item;
        uint8_t type, level;
        std::vector<const char*> rows;
    } cases[] = {
        {kSword, 1, 2, {"2 - 7 (+2)", "Might +2"}},
        {kSword, 3, 1, {"2 - 5", "+10", "Vigour +1"}},
        {201, 2, 3, {"1 - 6 (+3)", "0 - 4 (+3)", "Guard +3"}},  // the leather armour's defence and resistance
    };
    uint64_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.back());
        const uint64_t guid = Guid(++number);
        Add(guid, c.item, kBagSite, 1, [&](Proto::ITEM_INFO& record) {
            record.extLength = record.ext.kCapacity;
            record.ext.data()[kRefineLevel] = c.level;
            record.ext.data()[kRefineType] = c.type;
        });
        client.Step();
        cell->SetItemInfo(&Slots().GetPackageData()[0]);
        cell->InitItemTip(nullptr);
        // The tip's text can be found on the screen once a frame has drawn it.
        client.Step();
        for (const char* row : c.rows)
            EXPECT_TRUE(FindText(row)) << row;
        FindWindow("GUITipPanel")->CloseM();
        Destroy(guid);
        client.Step();
    }
}

TEST_F(ItemCell, TipsLayTheirPartsOut)
{
    // A Latin letter of the system font is 9 pixels wide, and the margins are 8.
    const struct {
        const char* parts;
        const char* placed;  // text@x:line
        int width;
    } cases[] = {
        {R"({"type":"text","info":"a\nbb\nc"})", "a@8:0 bb@8:1 c@8:2 ", 34},
        {R"({"type":"all","width":300},{"type":"text","info":"a"})", "a@8:0 ", 300},
        {R"({"type":"text","info":"abcdefg","autoline":1,"width":40})", "abcd@8:0 efg@8:1 ", 56},
        {R"({"type":"text","info":"ab","autoline":1,"width":0})", "a@8:0 b@8:1 ", 16},
        {R"({"type":"text","info":"x"},{"type":"text","info":"abcde","autoline":1,"left":0,"width":27})",
         "x@8:0 ab@17:0 cde@8:1 ", 52},
        {R"({"type":"img","imgid":1890000001,"animate":true},{"type":"text","info":"a"})", "a@8:0 ", 25},
        {R"({"type":"img","imgid":1890000001},{"type":"set","offx":4},{"type":"text","info":"a"})", "a@68:0 ", 85},
    };
    // A line is the font's height plus a gap of 2. Dividing an entry's distance from the top
    // margin by this gives its line number.
    const int pitch = RDGetUIManager()->GetCanvas()->GetFont("system")->FontHeight + 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        auto* tip = new GUITip("Tip", RDGetWndDeskTop(), 0, 0, {});
        tip->SetStaticInfo(Format("[%s]", c.parts));
        tip->LayoutText();
        std::string placed;
        for (const GUITipBase::DrawEntry& entry : tip->GetDrawList()) {
            if (const auto* text = std::get_if<GUITipBase::Text>(&entry.what))
                placed += Format("%s@%d:%d ", text->text, entry.at.x, (entry.at.y - 8) / pitch);
        }
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(tip->GetSizeM().width, c.width);
        RDWndBaseCL::SafeDelete(tip);
    }
    // The last tip has just been deleted, so the script is told false instead of a width.
    EXPECT_EQ(client.Eval("UI:Lua_TipGetWidth()"), CLuaValue(false));
}

TEST_F(ItemCell, ASkillHasATipLayoutAndScriptsAddToIt)
{
    ItemGUIDataCL skill;
    skill.m_nKind = kItemDataSkill;
    skill.m_nConfigID = 201;
    const GUITip* tip = GUITip::OpenForItem(*RDGetWndDeskTop(), 0, {}, skill);
    const size_t entries = tip->GetDrawList().size();
    // The calls differ in the third argument alone, and one new entry is expected: the line with 0
    // there adds nothing.
    client.Eval("UI:Lua_TipAddLine(0, 10, 0, 1, 0xFFFFFFFF); UI:Lua_TipAddLine(0, 10, 100, 1, 0xFFFFFFFF)");
    EXPECT_EQ(tip->GetDrawList().size(), entries + 1);
    client.Step(2);
    EXPECT_TRUE(FindText("Fireball"));
}

TEST(GUITipParser, TakesBareLineFeedsAndReportsWhatItCannotRead)
{
    std::vector<TipInfo> parts;
    // The \n here is a real line feed inside the JSON string. Strict JSON forbids that, but the
    // parser has to take it as part of the text.
    GUITipParser::parseTipLayout("[{\"type\":\"text\",\"info\":\"a\nb\"}]", parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].text, "a\nb");

    // Announced before the call, so that the error it reports counts as expected.
    const ExpectedErrors expected("not a json array");
    GUITipParser::parseTipLayout("{}", parts);
    // The list still holds the part from the first call: unreadable input neither adds to it nor
    // clears it.
    EXPECT_EQ(parts.size(), 1u);
}

}  // namespace
